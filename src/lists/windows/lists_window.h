#pragma once

#include "formats/pictures.h"
#include "lists/cascades.h"
#include "lists/general_list.h"
#include "lists/windows/lookup_editing.h"
#include "ui/grid/grid.h"
#include "ui/tool_bar.h"
#include "ui/window.h"

#include <set>

class QComboBox;
class QLineEdit;

namespace brivol::lists {

/// The picture of the enrolment, on its button and on the rows dragged onto the toolbar.
inline constexpr auto enrolmentIcon = "list-add-user";

/// The general lists window: one master list of the general database at a time. The person and club lists
/// are read-only here and change through their record cards; the lookup lists are edited in the grid, where
/// a rename or a deletion is carried into every row that refers to the value, in the row's transaction.
/// It is modal: `Form7(desktop).exec()`.
class Form7 : public ui::Window {
    Q_OBJECT

public:
    explicit Form7(ui::Desktop& desktop);

    /// The list on screen, as the record cards and printing take it.
    const GeneralList& list() const { return m_list; }
    /// Shows a list, read afresh: also that of the list already shown.
    void showList(ListKind kind);
    ui::Grid& grid() const { return *SgLlistat; }
    /// How the enrolment lets the user choose another competition file: its path, or empty.
    void setFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    /// Enrols the chosen rows, or the current one, of a person list.
    void enrol();

signals:
    /// Print the list on screen, all of it or the rows chosen in it.
    void printRequested(const printing::GeneralListing& listing);
    void ownClubRequested();

protected:
    void activated() override;
    bool mayClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Strings();
    void makeMenus(QLayout* layout);
    void makeToolBar();
    QWidget* makeHelpPanel();
    void setUpGrid();
    void layOut();
    /// What the list reads again: its rows alone, or also its counts, its selection's values and its search.
    enum class Reading { Rows, Everything };
    bool reload(Reading reading = Reading::Everything);
    /// The counts of m_list, the whole list's and the selection's.
    void showCounts();
    void orderChosen();
    void selectionChosen();
    void search(const QString& typed);
    void findAfresh();
    void OrdenarLlistat();
    void toggleMark();
    void markAll();
    void add();
    void openCard(int mode);
    void remove();
    void print();
    void closing();
    void startDrag();
    /// Closes the gaps that the enrolments have left in the order of passage of the files they wrote.
    void renumberEnrolledFiles();

    // The lookup lists' editing.
    bool checkCell(int column, const Value& old);
    void cellChanged(int column);
    bool keyPressed(const QKeyEvent& key);
    ui::CellStyle style(int row, int column);
    void apparatusCommand();
    void askApparatus();
    void openGroups();
    void openTerritories();
    void controlCategories();
    void substituteValues();

    int columnOf(const QString& field) const;
    QString fieldOf(int column) const;
    Value cell(int row, const QString& field) const;
    QString TextCap() const;
    Language language() const { return station().state().Idioma; }

    GeneralList m_list;
    bool m_shown = false;     ///< A list has been shown since the window opened.
    bool m_filling = false;   ///< The combos are being filled from code: their handlers do nothing.
    int m_apparatusAsked = 0; ///< How many times the apparatus of a category have been asked for.
    Finder m_finder;
    formats::Pictures m_pictures;
    FlagCells m_flags{[this](const QString& abre) { return m_pictures.federationFlag(abre); }};

    QMenu* MnuLlistats;
    QMenu* MnuEditar;
    QMenu* MnuEines;
    std::map<ListKind, QAction*> m_listItems;
    ui::ToolBar* TbLlistat;
    ui::Grid* SgLlistat;
    QLineEdit* TxBus;
    QComboBox* CbOrdre;
    QComboBox* CbSelec;
    QLabel* LbBus;
    QLabel* LbOrdre;
    QLabel* LbSelec;
    QLabel* LbOrdreNum;
    QLabel* LbSelecNum;
    LookupEditing m_editing{desktop(), *SgLlistat};
    std::function<QString()> m_chooseFile;
    std::set<QString> m_filesWithNewSheets;
};

} // namespace brivol::lists
