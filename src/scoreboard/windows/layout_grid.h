#pragma once

// The grids of the layout editor: one row per element of a pane, with its place, size, font, colours and
// visibility as cells. What the cursor, the keys and the painting do in a row depends on its kind, and each
// grid is described by a table of those kinds and of its columns.

#include "scoreboard/layout_store.h"
#include "ui/grid/grid.h"

#include <QLabel>
#include <QPushButton>

namespace brivol::scoreboard {

/// The columns of the element grids `SgNotes`, `SgLlistat` and `SgLlistatC`.
enum ElementColumn {
    ColLeft,
    ColTop,
    ColTamany, ///< "H./Size"
    ColLlarg,  ///< "Width"
    ColBold,
    ColItalic,
    ColUnder,
    ColCB, ///< Swatch of `ColCFons`.
    ColCF, ///< Swatch of `ColCFont`.
    ColFont,
    ColVisible,
    ColCFons, ///< Hidden: the colour number.
    ColCFont, ///< Hidden: the colour number.
    ColKey,   ///< Hidden: `NomObjecte`.
    ElementColumnCount
};

/// Entering one of `columns` moves the cursor on to `onward` when the cell left was in `comingFrom`, and
/// else back to `back`.
struct CellPass {
    std::vector<int> columns;
    int comingFrom = -1;
    int onward = 0;
    int back = 0;
};

/// A swatch cell whose colour can be chosen: entering it from the keyboard passes over it as `keyed` says;
/// entering it otherwise (a click, or a key that does not pass colours) opens the colour choice, which puts
/// the colour number into `storedIn`, and the cursor then goes to `after`.
struct ColourCell {
    int column = 0;
    int storedIn = 0;
    int after = 0;
    CellPass keyed;
};

/// What applies to the cells of one kind of row.
struct RowKind {
    std::vector<int> shaded; ///< Cells that do not apply, painted grey.
    std::vector<CellPass> passes;
    std::vector<ColourCell> colours;
    bool alwaysVisible = false;  ///< Its visibility cannot be cleared.
    bool ticksNext = false;      ///< Ticking its visibility ticks that of the next row too.
    bool takesBackground = true; ///< The pane's background colour is given to it too.
};

/// A grid's description.
struct LayoutGridTable {
    std::vector<ui::GridColumn> columns;
    int fontColumn = ColFont;
    int visibleColumn = ColVisible;
    int keyColumn = ColKey;
    /// Where the pane's background colour goes; -1 for none.
    int backgroundColumn = ColCFons;
    /// Where Left, Right and Tab mark the next entering of a cell as coming from the keyboard.
    std::vector<int> keyboardColumns;
    /// Left empty, they hold 0.
    std::vector<int> zeroWhenEmpty;
    /// The kind of a row, by its position and its key.
    std::function<const RowKind&(int row, const QString& key)> kindOf;
};

/// The tables of `SgNotes`, `SgLlistat` and `SgLlistatC`.
const LayoutGridTable& scoreGridTable();
const LayoutGridTable& listElementGridTable();
const LayoutGridTable& clockGridTable();

/// The grey of cells that do not apply to their row.
inline constexpr int noColour = 15790320;

/// The least row height of the editor's grids, in twips.
inline constexpr int layoutRowHeight = 244;

/// A grid of pane elements. It keeps its rows itself: saving reads them back by position.
///
/// Only digits can be typed, outside the font column, which is chosen from the installed fonts and takes no
/// typing. A swatch cell that applies to its row opens the colour choice when it is clicked, and the
/// cursor passes over it on Left, Right and Tab; cells that do not apply are grey and the cursor never
/// stays in them.
class LayoutGrid : public ui::Grid {
    Q_OBJECT

public:
    LayoutGrid(Prompts& prompts, const QLocale& locale, const LayoutGridTable& table,
               QWidget* parent = nullptr);

    const LayoutGridTable& table() const { return m_table; }
    const RowKind& kindOf(int row) const;

    /// Sizes the grid to show `rows` rows and every column shown, each wide enough for its caption, with no
    /// scroll bar.
    void fitRows(int rows);

    /// A colour number of a cell; nothing when it is empty.
    std::optional<int> colourAt(int row, int column) const;
    /// Shows the colour dialog for the current cell, as a click on it would; false when cancelled.
    bool chooseColour(int storedIn);
    /// Gives the pane's background colour to every row that takes it, as the background swatch does. Draws
    /// the grid once.
    void setPaneBackground(int colour);

signals:
    /// A colour was chosen for a cell: the place to move the focus to the tab's Save and Apply button.
    void colourChosen();

private:
    bool onKey(const QKeyEvent& key);
    void onMoved(int previousRow, int previousColumn);
    bool onCheckCell(int column, const Value& old);
    ui::CellStyle styleAt(int row, int column) const;
    ui::GridChoices fontChoices() const;

    Prompts& m_prompts;
    const LayoutGridTable& m_table;
    /// The next entering of a cell comes from Left, Right or Tab.
    bool m_keyed = false;
    mutable QStringList m_fonts;
};

/// The captions of a grid's rows, one beside each row, each as high as a row, under a space as high as the
/// grid's header. A box may stand in place of a caption, as the free texts do.
class RowCaptions : public QWidget {
public:
    /// With a sunken panel named `name`(0), `name`(1) ... for each of `captions`, from the first row on.
    RowCaptions(const ui::Grid& grid, const QString& name, const QStringList& captions, int width = 150);
    /// Adds the caption of the next row.
    void add(QWidget* caption);

private:
    const ui::Grid& m_grid;
    int m_width;
};

/// `SpCFont`, `SpCFontLl`, `SpCFontC`: the pane's background colour. A click chooses another, which the
/// grid's rows take too.
class BackgroundSwatch : public QPushButton {
    Q_OBJECT

public:
    BackgroundSwatch(const QString& name, Prompts& prompts, LayoutGrid& grid);

    std::optional<int> colour() const { return m_colour; }
    /// Shows a colour, without giving it to the grid.
    void setColour(std::optional<int> colour);

signals:
    /// A colour was chosen: the place to move the focus to the tab's Save and Apply button.
    void colourChosen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    Prompts& m_prompts;
    LayoutGrid& m_grid;
    std::optional<int> m_colour;
};

/// The rows of an element grid, from a table's rows: a value that is not stored leaves its cell empty.
std::vector<ui::GridRow> elementGridRows(const LayoutRows& rows);
/// The rows as the grid holds them, to save: an empty number is 0, an empty text or colour nothing.
LayoutRows elementLayoutRows(const std::vector<ui::GridRow>& rows);

} // namespace brivol::scoreboard
