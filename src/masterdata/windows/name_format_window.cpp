/*
 * Edits the items that make up the format of competition names, in a grid with a single column.
 * The grid calls back into the window: a changed cell commits its row, which reaches `storeRow`,
 * and deletions run in a transaction of their own. The buttons work through the grid or, for
 * clearing, directly on the database followed by `reload`.
 */
#include "masterdata/windows/name_format_window.h"

#include "common/text.h"
#include "masterdata/competition_names.h"
#include "ui/controls.h"
#include "ui/units.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace brivol::masterdata {
namespace {

using enum Text;

// Both widths are in twips and are converted to pixels where they are used.
constexpr int formatWidth = 3815;
constexpr int choiceWidth = 3200;

} // namespace

InscriureOpcions::InscriureOpcions(ui::Desktop& desktop)
    : Window(desktop, "InscriureOpcions"), SgFormat(new ui::Grid(station().prompts(), station().locale())) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(text(NamePresentationTitle));
    SgFormat->setObjectName("SgFormat");
    const QStringList items = nameFormatItems(station().state().Idioma);
    SgFormat->setColumns(
        {{.field = "Format",
          .caption = text(Format),
          .width = ui::pixelsFromTwips(formatWidth),
          .choices =
              [this, items] {
                  ui::GridChoices choices{{{text(Select), ui::pixelsFromTwips(choiceWidth), {}}}, {}};
                  for (const QString& item : items)
                      choices.rows.push_back({item});
                  return choices;
              },
          .choiceOnly = true}});
    SgFormat->setMode(ui::GridMode::EditAndAdd);
    SgFormat->hooks.storeRow = [this](ui::RowChange& change) { return storeRow(change); };
    // A chosen item is stored at once.
    SgFormat->hooks.cellChanged = [this](int) {
        // When the row cannot be committed, the cursor is left where it is.
        if (SgFormat->commitRow())
            SgFormat->moveToColumn(0);
    };
    SgFormat->hooks.deleteRows = [this](std::vector<ui::GridRow>& rows) {
        return station().attempt([&] {
            Database& general = station().general();
            // One transaction covers all the rows, and the commit comes after the last removal, so
            // an error halfway never reaches it.
            Transaction write(general);
            for (const ui::GridRow& row : rows)
                general.remove("FormatCognoms", row.key);
            write.commit();
        });
    };

    QPushButton* BtNetejar = ui::makeButton("BtNetejar", text(CleanButton), [this] { clear(); });
    QPushButton* BtBorrar = ui::makeButton("BtBorrar", text(DeleteButton), [this] { remove(); });
    QPushButton* DtAcord = ui::makeButton("DtAcord", text(OkButton), [this] { close(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SgFormat, 1);
    layout->addLayout(ui::makeButtonRow({BtNetejar, BtBorrar, DtAcord}));
    resize(std::max(SgFormat->columnWidth(0) + 80, ui::titleBarWidth(*this)), 320);
    // Comes last, when the column and the hooks are in place.
    reload();
}

void InscriureOpcions::activated() {
    SgFormat->moveToColumn(0);
    SgFormat->setFocus();
}

// After a failed read `rows` is still empty, and the grid is shown without items.
void InscriureOpcions::reload() {
    Rows rows;
    station().attempt([&] { rows = nameFormatRows(station().general()); });
    SgFormat->reload(rows);
}

// An insertion puts the new record's key into `change`; without it a later edit of the same row
// could not be stored as an update.
bool InscriureOpcions::storeRow(ui::RowChange& change) {
    return station().attempt([&] {
        Database& general = station().general();
        if (change.isNew)
            change.key = general.insert("FormatCognoms", change.fields);
        else
            general.update("FormatCognoms", change.key, change.fields);
    });
}

// A new row is not in the database yet, so it is cancelled rather than deleted. Otherwise the
// selection is first set to the current row, so that exactly this one goes and not an earlier
// selection. An empty grid has nothing to delete.
void InscriureOpcions::remove() {
    if (SgFormat->isOnNewRow()) {
        SgFormat->cancelRow();
    } else if (SgFormat->recordCount() > 0) {
        SgFormat->setSelectedRows({SgFormat->currentRow()});
        SgFormat->deleteSelection();
    }
    SgFormat->moveToColumn(0);
}

void InscriureOpcions::clear() {
    const QString question =
        text(DeleteQuestion) + ' ' + text(MasculineArticle).toLower() + ' ' + text(Format) + " ?";
    // The order of the conditions matters: the format is cleared only after a Yes, and the grid
    // reloaded only after the clearing succeeded. No is the preset answer.
    if (station().prompts().show({text(DeleteCheckTitle), question, Severity::Question, Buttons::YesNo,
                                  Answer::No}) == Answer::Yes &&
        station().attempt([&] { clearNameFormat(station().general()); }))
        reload();
    SgFormat->moveToColumn(0);
    SgFormat->setFocus();
}

} // namespace brivol::masterdata
