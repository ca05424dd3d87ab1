// What the printed classifications say, read for agreement.h from the text of their PDF files.

#include "rehearsal/agreement.h"

#include "app/windows/main_window.h"
#include "common/text.h"
#include "printing/windows/printers.h"
#include "rehearsal/agreement_reading.h"
#include "support/scripted_prompts.h"
#include "support/windows/modal_script.h"
#include "support/windows/user.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <set>

namespace brivol::rehearsal::agreement {
namespace {

using test::find;
using test::processEvents;
using test::trigger;

QStringList pdfLines(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error(("pdftotext did not read " + path).toStdString());
    QStringList lines;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
        lines << line.simplified();
    return lines;
}

const QRegularExpression& scoreForm() {
    static const QRegularExpression form(R"(^-?\d+[.,]\d{1,3}$|^0$)");
    return form;
}

/// The figures of one printed line: its words, and which of them are scores.
struct PrintedLine {
    QStringList words;
    std::vector<Score> scores; ///< In their order, the "(2)" ranks left out.
};

PrintedLine printed(const QString& line) {
    PrintedLine found{line.split(u' ', Qt::SkipEmptyParts), {}};
    for (const QString& word : found.words) {
        if (scoreForm().match(word).hasMatch())
            found.scores.push_back(*Score::parse(word));
    }
    return found;
}

/// A printed row begins with its finals mark, if any: the position of the word after it.
int afterMark(const QStringList& words) {
    return !words.isEmpty() && (words[0] == "Q" || words[0] == "R") ? 1 : 0;
}

bool isWhole(const QString& word) {
    static const QRegularExpression digits(R"(^\d+$)");
    return digits.match(word).hasMatch();
}

/// The entries of a printed list: "Q 1 13 Dana ... 48.750 0", or "14 Eva ..." on a tied row. The total is
/// the last score but the difference.
List entriesOfPrintout(const QStringList& lines, const List& expected, bool allAround) {
    List list;
    std::optional<int> place;
    for (const QString& line : lines) {
        const PrintedLine row = printed(line);
        const int at = afterMark(row.words);
        if (row.scores.size() < 2 || row.words.size() < at + 2 || !isWhole(row.words[at]))
            continue;
        const bool placed = isWhole(row.words[at + 1]);
        const QString number = row.words[at + (placed ? 1 : 0)];
        if (!expected.contains(number))
            continue;
        if (placed)
            place = row.words[at].toInt();
        Line& shown = list[number];
        shown = {expected.at(number).name, place, row.scores[row.scores.size() - 2], {}, {}, {}, {}};
        // On an all-around row the scores of the apparatus come before the total and the difference.
        if (allAround)
            shown.onApparatus =
                nonZero(std::vector<std::optional<Score>>(row.scores.begin(), row.scores.end() - 2));
        if (expected.at(number).mark)
            shown.mark = at == 1 ? row.words[0] : QString();
    }
    return list;
}

/// The teams of a printed list: "Q 2 Girona 46.200 46.663 0.6 92.263 -0.087", then each member,
/// "10 Ana 23.500 23.163 46.663", whose last score is her share.
List teamsOfPrintout(const QStringList& lines, const List& expected,
                     const std::map<QString, QString>& names) {
    List list;
    std::optional<int> place;
    Line* team = nullptr;
    const auto begins = [](const QStringList& words, int at, const QString& name) {
        return teamKey(words.mid(at).join(u' ') + u' ').startsWith(teamKey(name) + u' ');
    };
    for (const QString& line : lines) {
        const PrintedLine row = printed(line);
        if (row.scores.empty())
            continue;
        const int at = afterMark(row.words);
        const bool placed = at < row.words.size() && isWhole(row.words[at]);
        const int named = at + (placed ? 1 : 0);
        const auto club = std::ranges::find_if(
            expected, [&](const auto& each) { return begins(row.words, named, each.second.name); });
        if (club != expected.end() && row.scores.size() >= 2) {
            if (placed)
                place = row.words[at].toInt();
            team = &list[club->first];
            // A penalty has fewer decimals than the scores around it.
            static const QRegularExpression penaltyForm(R"(^\d+[.,]\d{1,2}$)");
            const QString penaltyWord = row.words.value(row.words.size() - 3);
            const bool penalised = row.scores.size() >= 3 && penaltyForm.match(penaltyWord).hasMatch();
            const std::optional<Score> penalty = penalised ? Score::parse(penaltyWord) : Score();
            // The sums come before the penalty, the total and the difference.
            const auto sums = row.scores.end() - (penalised ? 3 : 2);
            *team = {club->second.name,
                     place,
                     row.scores[row.scores.size() - 2],
                     penalty,
                     std::map<QString, Score>(),
                     nonZero(std::vector<std::optional<Score>>(row.scores.begin(), sums))};
        } else if (const auto member = names.find(row.words.value(0));
                   team && member != names.end() && begins(row.words, 1, member->second)) {
            (*team->shares)[teamKey(member->second)] = row.scores.back();
        }
    }
    return list;
}

/// The category that a page heading names: "Category : Junior", and more after it on a list of teams.
std::optional<QString> categoryHeading(const QString& line, const QStringList& categories) {
    const qsizetype colon = line.indexOf(" : ");
    if (colon <= 0 || line.left(colon).contains(u' '))
        return std::nullopt;
    const QString rest = line.mid(colon + 3) + u' ';
    for (const QString& category : categories) {
        if (!category.isEmpty() && rest.startsWith(category.simplified() + u' '))
            return category;
    }
    return std::nullopt;
}

/// Prints one classification, of every category, through File > Print to the PDF file `path`.
void printThroughTheDialog(const Outputs& outputs, Kind kind, std::optional<Apparatus> apparatus,
                           const QString& path) {
    outputs.modals.expect("Form19", [&](QWidget& dialog) {
        test::click(dialog, kind == Kind::Teams ? "OpClas(2)" : apparatus ? "OpClas(1)" : "OpClas(0)");
        if (kind == Kind::Groups)
            trigger(dialog, "TbClas(1)");
        for (const Apparatus each : allApparatus) {
            const QString name = ui::indexedName("ChAparell", int(each) - 1);
            if (apparatus && find<QCheckBox>(dialog, name).isChecked() != (each == *apparatus))
                test::click(dialog, name);
        }
        outputs.prompts.chooseFile(path);
        test::click(dialog, "BtImprimir");
        test::click(dialog, "BtAnular");
    });
    trigger(outputs.mainWindow, "MnuFitxerImprimir");
    processEvents();
}

} // namespace

Figures readPrintouts(const Outputs& outputs, const Figures& database) {
    Workstation& station = outputs.station;
    QDir().mkpath(outputs.folder);
    std::map<QString, QString> names; // Of every entry, by her number.
    std::set<std::pair<Kind, std::optional<Apparatus>>> documents;
    QStringList categories;
    for (const auto& [key, list] : database) {
        documents.emplace(key.kind, key.apparatus);
        if (!categories.contains(key.category))
            categories << key.category;
        if (key.kind != Kind::Teams) {
            for (const auto& [who, line] : list)
                names[who] = line.name;
        }
    }
    // The longest first, so that a category is not taken for another that begins its name.
    std::ranges::sort(categories, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    station.settings().set("Preferencies/Impresora", printing::pdfPrinterName);
    chooseCategory(outputs.mainWindow, station.text(Text::AllCategories), entryCount(station));

    Figures figures;
    int printout = 0;
    for (const auto& [kind, apparatus] : documents) {
        // A printout of groups always goes by category, and would not hold the lists of such a file.
        if (kind == Kind::Groups && !perCategory(station))
            continue;
        const QString path = QDir(outputs.folder).filePath(QString("printout %1.pdf").arg(++printout));
        QFile::remove(path);
        printThroughTheDialog(outputs, kind, apparatus, path);
        std::map<QString, QStringList> sections;
        QString category;
        for (const QString& line : QFileInfo::exists(path) ? pdfLines(path) : QStringList()) {
            if (const std::optional<QString> heading = categoryHeading(line, categories))
                category = *heading;
            sections[category] << line;
        }
        for (const auto& [section, lines] : sections) {
            const auto expected = database.find({section, kind, apparatus});
            if (expected == database.end())
                continue;
            List list = kind == Kind::Teams ? teamsOfPrintout(lines, expected->second, names)
                                            : entriesOfPrintout(lines, expected->second, !apparatus);
            if (!list.empty())
                figures[{section, kind, apparatus}] = std::move(list);
        }
    }
    return figures;
}

} // namespace brivol::rehearsal::agreement
