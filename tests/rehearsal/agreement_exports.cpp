// What the unprotected copy and the workbook hold, exported through the export window and read for
// agreement.h.

#include "rehearsal/agreement.h"

#include "app/windows/main_window.h"
#include "classification/standings.h"
#include "common/text.h"
#include "exporting/access_copy.h"
#include "exporting/sheets.h"
#include "rehearsal/agreement_reading.h"
#include "support/scripted_prompts.h"
#include "support/windows/modal_script.h"
#include "support/windows/user.h"
#include "support/workbook_reader.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QFileInfo>

namespace brivol::rehearsal::agreement {
namespace {

using test::find;
using test::processEvents;
using test::trigger;

using test::CellKind;
using test::ReadSheet;

std::optional<double> numberAt(const ReadSheet& sheet, int row, int column) {
    const test::ReadCell* found = sheet.cell(row, column);
    if (!found || (found->kind != CellKind::Number && found->kind != CellKind::Formula))
        return std::nullopt;
    if (found->kind == CellKind::Formula && !found->text.isEmpty())
        return std::nullopt;
    return found->number;
}

std::optional<Score> scoreAt(const ReadSheet& sheet, int row, int column) {
    const std::optional<double> number = numberAt(sheet, row, column);
    if (!number)
        return std::nullopt;
    return Score::fromThousandths(std::llround(*number * 1000));
}

/// The number of an entry's row; nothing on a heading, a club's row or an empty one.
std::optional<int> dorsalAt(const ReadSheet& sheet, int row, int column) {
    const std::optional<double> number = numberAt(sheet, row, column);
    return number ? std::optional(int(*number)) : std::nullopt;
}

/// A list of entries that begins at `first`: place, name, number, category, club, and the score at `score`.
void entriesOfSheet(const ReadSheet& sheet, int first, int score, std::optional<Apparatus> apparatus,
                    bool byCategory, const Figures& database, Figures& figures) {
    std::optional<int> place;
    QString category;
    for (int row = 1; row <= sheet.lastRow(); ++row) {
        const std::optional<int> dorsal = dorsalAt(sheet, row, first + 2);
        if (!dorsal) {
            place.reset();
            continue;
        }
        const QString rowCategory = byCategory ? sheet.text(row, first + 3) : QString();
        if (rowCategory != category)
            place.reset();
        category = rowCategory;
        if (const std::optional<double> shown = numberAt(sheet, row, first))
            place = int(*shown);
        const QString who = QString::number(*dorsal);
        const bool group = holdsGroups({{who, {}}}, database, category);
        Line& line = figures[{category, group ? Kind::Groups : Kind::Individuals, apparatus}][who];
        line = {sheet.text(row, first + 1), place, scoreAt(sheet, row, score), {}, {}, {}, {}};
        // The all-around sheet has the six apparatus after the club.
        if (!apparatus) {
            std::vector<std::optional<Score>> scores;
            for (int column = first + 5; column < first + 5 + int(allApparatus.size()); ++column)
                scores.push_back(scoreAt(sheet, row, column));
            line.onApparatus = nonZero(scores);
        }
    }
}

/// The team sheet: a heading row, then each club's row, its place (none when tied), its name, sums,
/// penalty and total, followed by its entries' rows, each with her number and her share in the total column.
void teamsOfSheet(const ReadSheet& sheet, Language language, bool byCategory, Figures& figures) {
    int total = 0;
    int penalty = 0;
    std::optional<int> place;
    std::optional<Line> team;
    QString category;
    // The entries without a club are listed as a team of their own, which no other output has, and so is a
    // club of groups alone; neither has a place, which a tie would take from the row above.
    std::optional<Score> above;
    const auto finish = [&] {
        if (team && !team->name.isEmpty() && team->place)
            figures[{category, Kind::Teams, {}}][teamKey(team->name)] = *team;
        team.reset();
    };
    for (int row = 1; row <= sheet.lastRow(); ++row) {
        if (sheet.text(row, 2) == text(language, Text::Gymnast)) {
            finish();
            place.reset();
            above.reset();
            for (int column = 3; column <= 13; ++column) {
                if (sheet.text(row, column) == text(language, Text::Total))
                    total = column;
            }
            // The penalties' column has no heading, and is left out when no club has a penalty.
            penalty = sheet.text(row, total - 1).isEmpty() ? total - 1 : 0;
            continue;
        }
        if (!total || !sheet.cell(row, total))
            continue;
        if (dorsalAt(sheet, row, 3)) {
            if (byCategory)
                category = sheet.text(row, 4);
            if (const std::optional<Score> share = scoreAt(sheet, row, total); team && share)
                (*team->shares)[teamKey(sheet.text(row, 2))] = *share;
            continue;
        }
        finish();
        const std::optional<Score> score = scoreAt(sheet, row, total);
        if (const std::optional<double> position = numberAt(sheet, row, 1))
            place = int(*position);
        else if (score != above)
            place.reset();
        above = score;
        std::vector<std::optional<Score>> sums;
        for (int column = 5; column < 5 + int(allApparatus.size()); ++column)
            sums.push_back(scoreAt(sheet, row, column));
        team = Line{sheet.text(row, 2),
                    place,
                    score,
                    penalty ? scoreAt(sheet, row, penalty).value_or(Score()) : Score(),
                    std::map<QString, Score>(),
                    nonZero(sums)};
    }
    finish();
}

/// What names the tables and columns of the copy and the sheets of the workbook.
exporting::ExportRequest namingRequest(Workstation& station) {
    return exporting::initialRequest(station);
}

} // namespace

void exportThroughTheWindow(const Outputs& outputs, const QString& copy, const QString& book) {
    QFile::remove(copy);
    QFile::remove(book);
    outputs.modals.expect("Exportar", [&](QWidget& window) {
        for (int box = 0; box < exporting::boxCount; ++box) {
            if (!find<QCheckBox>(window, ui::indexedName("ChExel", box)).isChecked())
                test::click(window, ui::indexedName("ChExel", box));
        }
        if (find<QCheckBox>(window, "ChCat").isChecked() != perCategory(outputs.station))
            test::click(window, "ChCat");
        outputs.prompts.chooseFile(book);
        test::click(window, "BtExel");
        outputs.prompts.chooseFile(copy);
        test::click(window, "BtAcces");
        test::click(window, "BtSortir");
    });
    trigger(outputs.mainWindow, "MnuFitxerExportar");
    processEvents();
}

Figures readCopy(Workstation& station, const QString& path) {
    Database& file = station.competition();
    const exporting::ExportRequest request = namingRequest(station);
    const std::vector<exporting::CopiedTable> tables = exporting::copiedTables(file, request);
    const auto entries = std::ranges::find(tables, QString("gim"), &exporting::CopiedTable::source);
    if (entries == tables.end() || !QFileInfo::exists(path))
        return {};
    DatabaseAccess keyless = file.access();
    keyless.password.clear();
    keyless.unencrypted = true;
    Database copy = Database::open(path, keyless);
    return figuresOf(readEntries(copy, entries->name,
                                 [&](const QString& field) {
                                     const auto found = std::ranges::find(entries->columns, field,
                                                                          &exporting::CopiedColumn::source);
                                     return found == entries->columns.end() ? field : found->name;
                                 }),
                     perCategory(station), true, marks(station));
}

Figures readWorkbook(Workstation& station, const QString& path, const Figures& database) {
    if (!QFileInfo::exists(path))
        return {};
    const test::ReadWorkbook book(path);
    const Language language = namingRequest(station).Idioma;
    const bool byCategory = perCategory(station);
    Figures figures;
    constexpr int allAroundTotal = 12;
    entriesOfSheet(book.sheet(exporting::sheetName(exporting::Box::Individual, language)), 1, allAroundTotal,
                   std::nullopt, byCategory, database, figures);
    const ReadSheet& apparatus = book.sheet(exporting::sheetName(exporting::Box::Apparatus, language));
    for (int list = 0; const Apparatus each : allApparatus) {
        const int first = 7 * list++ + 1;
        entriesOfSheet(apparatus, first, first + 5, each, byCategory, database, figures);
    }
    teamsOfSheet(book.sheet(exporting::sheetName(exporting::Box::Teams, language)), language, byCategory,
                 figures);
    return figures;
}

} // namespace brivol::rehearsal::agreement
