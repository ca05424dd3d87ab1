/*
 * Runs the editable grids of pane elements from static tables that give the columns and, through
 * `kindOf`, the kind of a row. The constructor sets four hooks: `onKey` notes whether a cell is
 * being entered by keyboard, `onMoved` uses that note to pass over a cell or open the colour
 * dialog, `onCheckCell` corrects values, and `styleAt` gives the greys and swatches. A colour
 * number lives in a hidden column that its swatch mirrors, so `restyle` has to follow a change.
 * Rows come in through `elementGridRows` and leave through `elementLayoutRows`, both indexed by
 * `ElementColumn`.
 */
#include "scoreboard/windows/layout_grid.h"

#include "scoreboard/layout_editing.h"
#include "scoreboard/placement.h"
#include "scoreboard/windows/panel_look.h"
#include "ui/controls.h"
#include "ui/units.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace brivol::scoreboard {
namespace {

bool contains(const std::vector<int>& columns, int column) {
    return std::ranges::find(columns, column) != columns.end();
}

// The order must match `ElementColumn`, since cells are read and written by that index.
std::vector<ui::GridColumn> elementColumns(const QString& widthCaption) {
    using ui::CellKind;
    const auto number = [](const char* field, const QString& caption, int digits) {
        return ui::GridColumn{.field = field,
                              .caption = caption,
                              .kind = CellKind::Integer,
                              .width = ui::pixelsFromTwips(800),
                              .alignment = Qt::AlignCenter,
                              .maxLength = digits};
    };
    const auto check = [](const char* field, const char* caption) {
        return ui::GridColumn{.field = field,
                              .caption = caption,
                              .kind = CellKind::Check,
                              .width = ui::pixelsFromTwips(250),
                              .alignment = Qt::AlignCenter};
    };
    // A swatch has no field and no value of its own: its colour is read from the hidden column
    // named by `ColourCell::storedIn`.
    const auto swatch = [](const char* caption) {
        // Wider than 300 twips, so that the caption is not cut.
        return ui::GridColumn{.caption = caption, .width = ui::pixelsFromTwips(390), .editable = false};
    };
    const auto hidden = [](const char* field) { return ui::GridColumn{.field = field, .visible = false}; };
    // Whole numbers of the store: the positions take nine digits, the sizes five.
    return {number("Left", "Left", 9),
            number("Top", "Top", 9),
            number("Tamany", "H./Size", 5),
            number("Llarg", widthCaption, 5),
            check("Bold", "B."),
            check("Italic", "I."),
            check("Under", "U."),
            swatch("CB"),
            swatch("CF"),
            {.field = "Font", .caption = "Font", .width = ui::pixelsFromTwips(1360), .choiceOnly = true},
            check("Visible", "V."),
            hidden("CFons"),
            hidden("CFont"),
            hidden("NomObjecte")};
}

// The kinds of rows of the element grids.
const CellPass overColours{{ColCB, ColCF, ColFont}, ColUnder, ColVisible, ColUnder};
// Right from `ColUnder` enters CB and lands on `ColVisible`; Left from `ColVisible` enters Font
// and lands on `ColUnder`.
const CellPass overBackgroundAndFont{{ColCB, ColFont}, ColUnder, ColVisible, ColUnder};
// Right from `ColTamany` lands on `ColBold`, and Left from `ColBold` lands on `ColTamany`, as does
// a click on the width from any other cell.
const CellPass overWidth{{ColLlarg}, ColTamany, ColBold, ColTamany};
// No columns are listed because this serves only as `ColourCell::keyed`, where the column is
// matched already. Both swatches are passed in one move: Right from `ColUnder` reaches `ColFont`,
// Left from `ColFont` reaches `ColUnder`.
const CellPass overColourCell{{}, ColUnder, ColFont, ColUnder};

// With `takesBackground` off, `setPaneBackground` leaves the hidden colour number of a picture
// alone.
const RowKind pictureRow{
    .shaded = {ColCB, ColCF, ColFont}, .passes = {overColours}, .takesBackground = false};
// After a choice the cursor goes to `ColVisible`, because the font cell between does not apply to
// a line.
const RowKind lineRow{.shaded = {ColCB, ColFont},
                      .passes = {overBackgroundAndFont},
                      .colours = {{ColCF, ColCFont, ColVisible, overBackgroundAndFont}}};
// Must stay above the kinds that copy it: objects at file scope are initialised in the order of
// their definition.
const std::vector<ColourCell> textColours{{ColCB, ColCFons, ColFont, overColourCell},
                                          {ColCF, ColCFont, ColFont, overColourCell}};
const RowKind textRow{.shaded = {ColLlarg}, .passes = {overWidth}, .colours = textColours};

// Works on a copy, so the kind passed in can still be hidden.
RowKind alwaysVisible(RowKind kind) {
    kind.alwaysVisible = true;
    return kind;
}

const RowKind shownPictureRow = alwaysVisible(pictureRow);
const RowKind shownTextRow = alwaysVisible(textRow);
/// The competition title keeps its width, which is its font size.
const RowKind titleRow = alwaysVisible({.colours = textColours});

/// The kind of a row of an element grid; the elements `shown` cannot be hidden.
const RowKind& elementRowKind(LayoutTable table, int row, const QString& key, const QStringList& shown) {
    // Both conditions are needed: from the first free text on, a row can be hidden even if its key
    // is in `shown`.
    const bool alwaysShown = row < firstFreeText(table) && shown.contains(key);
    switch (elementKind(table, row, key)) {
    case ElementKind::Picture: return alwaysShown ? shownPictureRow : pictureRow;
    case ElementKind::Line: return lineRow;
    case ElementKind::Text: break;
    }
    // Only texts get here, as pictures and lines have returned above. In the list table an
    // always-shown text has an editable width, so it gets `titleRow`, which neither shades nor
    // passes over that cell.
    if (alwaysShown)
        return table == LayoutTable::Llistats ? titleRow : shownTextRow;
    return textRow;
}

// The lambda holds its own copies of `stored` and `shown`, as the table outlives this call. Its
// explicit reference return type is essential: without it the lambda would return a copy, and the
// `std::function` would hand out a reference to a destroyed temporary.
LayoutGridTable elementTable(const QString& widthCaption, LayoutTable stored, QStringList shown) {
    return {.columns = elementColumns(widthCaption),
            .keyboardColumns = {ColUnder, ColCB, ColCF, ColFont},
            .zeroWhenEmpty = {ColLeft, ColTop, ColTamany},
            .kindOf = [stored, shown = std::move(shown)](int row, const QString& key) -> const RowKind& {
                return elementRowKind(stored, row, key, shown);
            }};
}

// Keeps an empty cell apart from a stored 0, so that each caller can choose its own fallback.
std::optional<int> storedNumber(const Value& value) {
    if (value.isEmpty())
        return std::nullopt;
    return value.toInt();
}

} // namespace

/// The Go picture and the final score are always shown.
const LayoutGridTable& scoreGridTable() {
    // Built on the first call and kept until the program ends, which the reference held by a
    // `LayoutGrid` relies on.
    static const LayoutGridTable table = elementTable("Width", LayoutTable::Notes, {notes::Go, notes::NF});
    return table;
}

/// The competition title is always shown, and its width is its font size.
const LayoutGridTable& listElementGridTable() {
    static const LayoutGridTable table = elementTable("W./Siza", LayoutTable::Llistats, {lists::Compe});
    return table;
}

/// The countdown's digits are always shown.
const LayoutGridTable& clockGridTable() {
    static const LayoutGridTable table = elementTable("Width", LayoutTable::Crono, {clock::Crono});
    return table;
}

// Keeps references to `prompts` and `table`, so both must outlive the grid.
LayoutGrid::LayoutGrid(Prompts& prompts, const QLocale& locale, const LayoutGridTable& table, QWidget* parent)
    : Grid(prompts, locale, parent), m_prompts(prompts), m_table(table) {
    // The columns are copied because the font choices are bound to this grid, while the table is
    // constant and may be shared.
    std::vector<ui::GridColumn> columns = table.columns;
    columns.at(table.fontColumn).choices = [this] { return fontChoices(); };
    setColumns(std::move(columns));
    setMode(ui::GridMode::Edit);
    // A row holds a line of text inside the sunken frame of its caption beside it (RowCaptions), whatever the
    // desktop's font.
    setUniformRowHeight(std::max(ui::pixelsFromTwips(layoutRowHeight), fontMetrics().height() + 2));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    hooks.keyPressed = [this](const QKeyEvent& key) { return onKey(key); };
    hooks.moved = [this](int row, int column) { onMoved(row, column); };
    hooks.checkCell = [this](int column, const Value& old) { return onCheckCell(column, old); };
    hooks.style = [this](int row, int column) { return styleAt(row, column); };
}

// Looked up anew at each call from the row's position and key cell, so nothing has to be updated
// when the rows change.
const RowKind& LayoutGrid::kindOf(int row) const {
    return m_table.kindOf(row, value(row, m_table.keyColumn).toText());
}

void LayoutGrid::fitRows(int rows) {
    QHeaderView& header = *horizontalHeader();
    // Fixed at its size hint, the height that `RowCaptions` also leaves free above the first
    // caption.
    header.setFixedHeight(header.sizeHint().height());
    // The row header as wide as it stands, whatever rows it will hold.
    int width = verticalHeader()->width() + 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        // No caption is cut, in any language.
        const QString caption = model()->headerData(column, Qt::Horizontal).toString();
        // A column is widened but never narrowed: a caption of 50 pixels makes a column of 40 into
        // 62, while one of 80 stays.
        setColumnWidth(column,
                       std::max(columnWidth(column), header.fontMetrics().horizontalAdvance(caption) + 12));
        width += columnWidth(column);
    }
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // `rows` need not be the number of records. With a header of 20, 5 rows of 18 and a frame of
    // 1, the height is 20 + 90 + 2 = 112.
    setFixedSize(width, header.height() + rows * uniformRowHeight() + 2 * frameWidth());
}

std::optional<int> LayoutGrid::colourAt(int row, int column) const {
    return storedNumber(value(row, column));
}

// Returning true keeps the key from the cell. The key arrives before the cursor moves, so
// `currentColumn` is still the cell being left, and `m_keyed` tells the following `onMoved` how
// the next one was entered.
bool LayoutGrid::onKey(const QKeyEvent& key) {
    const int column = currentColumn();
    const int code = key.key();
    const bool sideways =
        code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Tab || code == Qt::Key_Backtab;
    // Any other key in these columns clears the mark, so entering a swatch after it opens the
    // colour choice.
    if (contains(m_table.keyboardColumns, column))
        m_keyed = sideways;
    // Escape too, which undoes the cell and then reaches the window's Cancel, as in every other cell.
    if (column == m_table.fontColumn)
        return !sideways && code != Qt::Key_Up && code != Qt::Key_Down && code != Qt::Key_Escape;

    const QString text = key.text();
    // Keys without printable text, such as arrows and control combinations, go through. A minus
    // sign is printable and no digit, so it is refused and a negative number cannot be typed.
    if (text.isEmpty() || !text.front().isPrint() || text.front().isDigit())
        return false;
    // A space turns a check box, as everywhere.
    if (text == u" " && column >= 0 && this->column(column).kind == ui::CellKind::Check)
        return false;
    m_prompts.beep();
    return true;
}

// Decides where the cursor may rest after each move. Swatches are tried first, then the cells to
// be passed over; any other cell keeps the cursor.
void LayoutGrid::onMoved(int /*previousRow*/, int previousColumn) {
    const int row = currentRow();
    const int column = currentColumn();
    // A position outside the records has no kind to look up.
    if (row < 0 || row >= recordCount())
        return;
    const RowKind& kind = kindOf(row);
    const auto target = [&](const CellPass& pass) {
        return previousColumn == pass.comingFrom ? pass.onward : pass.back;
    };
    for (const ColourCell& colour : kind.colours) {
        if (colour.column != column)
            continue;
        // Reading the mark also clears it, so one key press counts for one swatch and a later
        // click on it opens the dialog.
        if (std::exchange(m_keyed, false)) {
            moveToColumn(target(colour.keyed));
        } else {
            // The result is not needed: the cursor leaves the swatch after a cancelled choice too.
            chooseColour(colour.storedIn);
            moveToColumn(colour.after);
        }
        return;
    }
    for (const CellPass& pass : kind.passes) {
        if (contains(pass.columns, column)) {
            moveToColumn(target(pass));
            return;
        }
    }
    // A mark that no swatch used up ends here, for example after Right from the font to the
    // visibility cell.
    m_keyed = false;
}

bool LayoutGrid::chooseColour(int storedIn) {
    // With no colour stored, the dialog starts from colour number 0.
    const std::optional<int> chosen =
        m_prompts.colour({.initial = colourAt(currentRow(), storedIn).value_or(0)});
    if (!chosen)
        return false;
    // The number goes into the hidden column and the row is committed before the repaint and the
    // signal, so a receiver of `colourChosen` finds the new colour in place.
    setCell(storedIn, *chosen);
    commitRow();
    restyle();
    emit colourChosen();
    return true;
}

void LayoutGrid::setPaneBackground(int colour) {
    if (m_table.backgroundColumn < 0)
        return;
    setUpdatesEnabled(false);
    for (int row = 0; row < recordCount(); ++row) {
        // The number is written straight into each row, without moving the cursor or running
        // `onCheckCell` from here.
        if (kindOf(row).takesBackground)
            setStoredValue(row, m_table.backgroundColumn, colour);
    }
    setUpdatesEnabled(true);
    restyle();
}

// Corrects the cell instead of refusing it: the result is true in every case, and the old value
// plays no part.
bool LayoutGrid::onCheckCell(int column, const Value& /*old*/) {
    if (contains(m_table.zeroWhenEmpty, column) && cell(column).isEmpty())
        setCell(column, 0);
    if (column == m_table.visibleColumn) {
        const RowKind& kind = kindOf(currentRow());
        const bool ticked = cell(column).toBool();
        // A row that must stay visible gets its tick back at once.
        if (kind.alwaysVisible && !ticked)
            setCell(column, true);
        // Works one way only: clearing the tick leaves the next row as it is. The last record has
        // no next row to tick.
        if (kind.ticksNext && ticked && currentRow() + 1 < recordCount())
            setStoredValue(currentRow() + 1, column, true);
    }
    return true;
}

ui::CellStyle LayoutGrid::styleAt(int row, int column) const {
    if (row >= recordCount())
        return {};
    const RowKind& kind = kindOf(row);
    // Shading comes before the swatches, so a cell listed in both would be grey.
    if (contains(kind.shaded, column))
        return {.background = colourOf(noColour)};
    for (const ColourCell& colour : kind.colours) {
        if (colour.column == column) {
            // An empty number gives an invalid `QColor`, which keeps "no colour stored" apart from
            // colour 0.
            const std::optional<int> stored = colourAt(row, colour.storedIn);
            return {.swatch = stored ? colourOf(*stored) : QColor()};
        }
    }
    return {};
}

// The installed families are read and sorted once per grid and then kept in the mutable `m_fonts`;
// a font installed later does not appear in a grid that already has its list.
ui::GridChoices LayoutGrid::fontChoices() const {
    if (m_fonts.isEmpty()) {
        m_fonts = QFontDatabase::families();
        std::ranges::sort(m_fonts, [](const QString& one, const QString& other) {
            return QString::localeAwareCompare(one, other) < 0;
        });
    }
    ui::GridChoices choices{.columns = {{.caption = "Font"}}};
    for (const QString& family : m_fonts)
        choices.rows.push_back({family});
    return choices;
}

RowCaptions::RowCaptions(const ui::Grid& grid, const QString& name, const QStringList& captions, int width)
    : m_grid(grid), m_width(width) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The space matches the grid's header and upper frame, so that the first caption lines up with
    // row 0.
    layout->addSpacing(grid.horizontalHeader()->sizeHint().height() + grid.frameWidth());
    // The stretch has to remain the last item, as `add` inserts just before it.
    layout->addStretch();
    for (int row = 0; row < captions.size(); ++row) {
        QLabel* caption = ui::makeLabel(ui::indexedName(name, row), captions[row]);
        caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        caption->setTextFormat(Qt::PlainText);
        add(caption);
    }
}

// Takes the row height as it is now, so the grid's height must be settled before captions are
// added. The layout makes the caption a child of this widget, which then owns it.
void RowCaptions::add(QWidget* caption) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    caption->setFixedSize(m_width, m_grid.uniformRowHeight());
    // With only the space and the stretch present, `count()` is 2 and the first caption goes in at
    // 1, the next at 2, and so on.
    layout->insertWidget(layout->count() - 1, caption);
}

BackgroundSwatch::BackgroundSwatch(const QString& name, Prompts& prompts, LayoutGrid& grid)
    : m_prompts(prompts), m_grid(grid) {
    setObjectName(name);
    // A click leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ui::pixelsFromTwips(615), ui::pixelsFromTwips(375));
    connect(this, &QPushButton::clicked, this, &BackgroundSwatch::choose);
}

void BackgroundSwatch::setColour(std::optional<int> colour) {
    m_colour = colour;
    update();
}

// The swatch and the grid's rows both have the new colour before `colourChosen` is emitted; a
// cancelled dialog changes neither.
void BackgroundSwatch::choose() {
    const std::optional<int> chosen = m_prompts.colour({.initial = m_colour.value_or(0)});
    if (!chosen)
        return;
    setColour(chosen);
    m_grid.setPaneBackground(*chosen);
    emit colourChosen();
}

// Replaces the button's usual drawing altogether, so no caption or pressed state shows. Without a
// colour it has the palette's button colour.
void BackgroundSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_colour ? colourOf(*m_colour) : palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the -1,
    // without which the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// `ColCB` and `ColCF` stay empty, because `styleAt` paints them from `ColCFons` and `ColCFont`.
std::vector<ui::GridRow> elementGridRows(const LayoutRows& rows) {
    std::vector<ui::GridRow> records;
    for (const LayoutRow& row : rows) {
        ui::GridRow record{.cells = std::vector<Value>(ElementColumnCount)};
        auto& cells = record.cells;
        cells[ColLeft] = Value(row.Left);
        cells[ColTop] = Value(row.Top);
        cells[ColTamany] = Value(row.Tamany);
        cells[ColLlarg] = Value(row.Llarg);
        // A check box has no third state: a flag that is not stored shows as cleared, and is false
        // when the rows are read back.
        cells[ColBold] = row.Bold.value_or(false);
        cells[ColItalic] = row.Italic.value_or(false);
        cells[ColUnder] = row.Under.value_or(false);
        cells[ColFont] = Value(row.Font);
        cells[ColVisible] = row.Visible.value_or(false);
        cells[ColCFons] = Value(row.CFons);
        cells[ColCFont] = Value(row.CFont);
        cells[ColKey] = row.NomObjecte.isEmpty() ? Value() : Value(row.NomObjecte);
        records.push_back(std::move(record));
    }
    return records;
}

// Reads the rows back by column index. Left, top and size fall back to 0, while width and colours
// stay unset when empty, so a missing colour does not turn into colour 0.
LayoutRows elementLayoutRows(const std::vector<ui::GridRow>& records) {
    LayoutRows rows;
    for (const ui::GridRow& record : records) {
        const auto number = [&](int column) { return storedNumber(record[column]); };
        const QString font = record[ColFont].toText();
        rows.push_back({.NomObjecte = record[ColKey].toText(),
                        .Left = number(ColLeft).value_or(0),
                        .Top = number(ColTop).value_or(0),
                        .Tamany = number(ColTamany).value_or(0),
                        .Llarg = number(ColLlarg),
                        .Bold = record[ColBold].toBool(),
                        .Italic = record[ColItalic].toBool(),
                        .Under = record[ColUnder].toBool(),
                        .Font = font.isEmpty() ? std::nullopt : std::optional(font),
                        .CFons = number(ColCFons),
                        .CFont = number(ColCFont),
                        .Visible = record[ColVisible].toBool()});
    }
    return rows;
}

} // namespace brivol::scoreboard
