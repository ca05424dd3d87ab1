/*
 * Shows a schedule in an editable grid and stores each row through storeScheduleRow. The
 * constructor sets up the columns and hooks before it loads the rows; from then on the hooks keep
 * the cursor out of the subdivision column, tidy the typed text and store what changed. Closing
 * first commits the row still being edited.
 */
#include "entries/windows/passage/schedule_window.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/grid/grid.h"

#include <QHeaderView>

namespace brivol::entries {
namespace {

// Same order as the list given to setColumns, because the hooks address the cells by these
// numbers.
enum Column { Subdivision, Start, Minutes };

// Room for the longest start time, such as 17:30.
constexpr int timeSize = 5;
constexpr auto minutesCaption = "Timing (Minute)";

} // namespace

Horari::Horari(ui::Desktop& desktop, const Schedule& schedule)
    : Window(desktop, "Horari"), m_SgAuto(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(text(Text::Schedule));
    setUpGrid(schedule.NoSubDivisio);
    m_SgAuto->load(schedule.rows);

    const QString startHint =
        text(Text::CompetitionStartHeading) + " : 9:30 ... 17:30  (No 9:30AM ... 5:30PM)";
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_SgAuto, 1);
    layout->addWidget(ui::makeLabel("LbFormat", "Format:"));
    layout->addWidget(ui::makeLabel("LbHE", startHint));
    layout->addWidget(
        ui::makeLabel("LbHC", QString(minutesCaption) + " : 2 or 3 ...  (No 2,15 or 3.45 ...)"));
    layout->addLayout(
        ui::makeButtonRow({ui::makeButton("BtSortir", text(Text::CloseButton), [this] { accept(); })}));
    resize(460, 420);
}

void Horari::setUpGrid(bool NoSubDivisio) {
    // Ignores what the cell already holds: the minutes take only what startTimeCharacter accepts
    // next to an empty text.
    const auto digit = [](QChar typed, const QString&) { return startTimeCharacter(typed, {}); };
    m_SgAuto->setObjectName("SgAuto");
    m_SgAuto->setColumns({
        {.field = "Subdivisio",
         .caption = text(Text::Subdivision),
         .alignment = Qt::AlignHCenter,
         .editable = false,
         .visible = !NoSubDivisio},
        {.field = "HE",
         .caption = text(Text::CompetitionStartHeading),
         .maxLength = timeSize,
         .filter = startTimeCharacter},
        {.field = "HC", .caption = minutesCaption, .maxLength = timeSize, .filter = digit},
    });
    for (const Column column : {Start, Minutes})
        m_SgAuto->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    m_SgAuto->setMode(ui::GridMode::Edit);

    ui::GridHooks& hooks = m_SgAuto->hooks;
    hooks.style = [](int, int column) {
        return column == Subdivision ? ui::CellStyle{Qt::blue, QColor(192, 192, 192), true} : ui::CellStyle();
    };
    hooks.moved = [this](int, int) {
        if (m_SgAuto->currentColumn() == Subdivision)
            m_SgAuto->moveToColumn(Start);
    };
    // Drops one leading colon, so ":30" becomes "30". It corrects the cell but never refuses it.
    hooks.checkCell = [this](int column, const Value&) {
        if (const QString typed = m_SgAuto->cell(column).toText(); typed.startsWith(u':'))
            m_SgAuto->setCell(column, typed.sliced(1));
        return true;
    };
    // The result of attempt goes back to the grid, which thereby learns whether the row was
    // stored.
    hooks.storeRow = [this](const ui::RowChange& change) {
        return station().attempt(
            [&] { storeScheduleRow(station().competition(), change.key, change.fields); });
    };
}

void Horari::activated() {
    m_SgAuto->setFocus();
    m_SgAuto->moveToColumn(Start);
}

bool Horari::mayClose() {
    return m_SgAuto->commitRow();
}

} // namespace brivol::entries
