/*
 * Builds the editor's tabs, carries layout rows between the store and the widgets, and saves them.
 * Rows come in through refill() and fill(); edited() collects them again, saveAndApply() stores
 * them and hands the stored rows to the host's apply, which lays the pane out. The pane the
 * scoreboard shows, as paneTab() reports it, decides which tab is offered and what OK and the
 * defaults act on. The list pane has its own tab object, reached through saveList and
 * restoreListDefaults.
 */
#include "scoreboard/windows/layout_editor.h"

#include "common/text.h"
#include "scoreboard/clocks.h"
#include "scoreboard/placement.h"
#include "scoreboard/windows/monitors.h"
#include "ui/controls.h"
#include "ui/tabs.h"
#include "ui/units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

namespace brivol::scoreboard {
namespace {

// Both are kept in twips: W holds the x position and H the y position. An empty W stands for no
// stored place.
constexpr auto PosRestringW = "Pantalla/PosRestringW", PosRestringH = "Pantalla/PosRestringH";

QComboBox* makeTimeBox(const QString& name) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

} // namespace

LayoutEditor::LayoutEditor(ui::Desktop& desktop, LayoutEditorHost host, QWidget* parent)
    : Window(desktop, "RestringPanel", parent), m_host(std::move(host)) {
    // The menu text carries a mnemonic mark, which a window title would show as a plain "&".
    setWindowTitle(text(Text::OptionsMenu).remove(u'&'));
    const Language language = station().state().Idioma;
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("TbOpcions");
    // Tabs are added in the order of EditorTab, because its values are used as tab indexes below;
    // a new tab in between has to change both.
    m_tabs->addTab(makeGeneralTab(), text(Text::GeneralTab));
    m_tabs->addTab(makePaneTab(m_score, "", scoreRowCaptions(language),
                               {"TxPredeN", "TxPredeN2", "TxPredeN3", "TxPredeN4"}, "s.  Time Go"),
                   "&" + text(Text::Panel) + " " + text(Text::Results));
    auto* list = new QWidget;
    m_listPlace = new QVBoxLayout(list);
    m_listPlace->setContentsMargins({});
    m_tabs->addTab(list, "&" + text(Text::Panel) + " " + text(Text::ClassificationHeading));
    m_tabs->addTab(makePaneTab(m_clock, "C", clockRowCaptions(language), {"TxPredeC"}, "s. Training Time"),
                   "Training Time");
    // Needs m_listPlace, so it follows the creation of the list page. It also loads the list rows
    // itself, which is why the loading further down leaves the list pane out.
    addListTab();

    const EditorTab shown = paneTab();
    for (const EditorTab tab : {EditorTab::Score, EditorTab::List, EditorTab::Clock}) {
        ui::setTabShown(*m_tabs, int(tab), tab == shown);
        m_tabs->widget(int(tab))->setEnabled(tab == shown);
    }
    m_tabs->setCurrentIndex(int(shown));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    layout->addLayout(makeBottomRow());

    // Each step of the loading that fails is reported, and the window opens all the same.
    if (shown != EditorTab::List) {
        // For the clock, refill() fills the time box before it reads the store. For the score the
        // box is filled here, after the attempt, so that a failed read still leaves a time to
        // choose.
        PaneTab& pane = paneOf(shown == EditorTab::Clock ? LayoutTable::Crono : LayoutTable::Notes);
        station().attempt([&] { refill(pane.table); });
        if (pane.table == LayoutTable::Notes)
            showTime(pane);
    }
    place();
}

// The media pane has no tab of its own and gives Score, like PnLocal. General is not returned.
EditorTab LayoutEditor::paneTab() const {
    return m_host.shown == Pane::FrNotes   ? EditorTab::List
           : m_host.shown == Pane::PnCrono ? EditorTab::Clock
                                           : EditorTab::Score;
}

void LayoutEditor::setListTab(QWidget* tab) {
    m_listPlace->addWidget(tab);
}

QWidget* LayoutEditor::makeGeneralTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    const std::initializer_list<QPushButton*> buttons{
        ui::makeButton("BtImportar", "&Importar Dades", [this] { BtImportar(); }),
        ui::makeButton("BtVideo", text(Text::Images) + ", " + text(Text::Video) + " ...",
                       [this] { emit resourcesAsked(); }),
        ui::makeButton("BtTest", "&Test Monitors", [this] {
            Monitors monitors(desktop());
            monitors.exec();
        })};
    int width = 0;
    for (QPushButton* button : buttons)
        width = std::max(width, button->sizeHint().width() + 40);
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(width);
        layout->addWidget(button, 0, Qt::AlignLeft);
    }
    layout->addStretch();
    return tab;
}

// The table in pane has to be set beforehand, since it picks the grid, the names and what the
// button saves. The connected lambdas hold a reference to pane, so it must live as long as the
// editor, as m_score and m_clock do.
QWidget* LayoutEditor::makePaneTab(PaneTab& pane, const QString& suffix, const QStringList& captions,
                                   const QStringList& freeTextNames, const QString& timeCaption) {
    Prompts& prompts = station().prompts();
    const LayoutGridTable& table = pane.table == LayoutTable::Crono ? clockGridTable() : scoreGridTable();
    pane.grid = new LayoutGrid(prompts, station().locale(), table);
    pane.grid->setObjectName(pane.table == LayoutTable::Crono ? "SgLlistatC" : "SgNotes");

    auto* captionColumn = new RowCaptions(*pane.grid, "LbObjec" + suffix, captions);
    for (const QString& name : freeTextNames) {
        auto* box = new ui::LineEdit(name, freeTextLength);
        box->setSelectOnFocus(true);
        captionColumn->add(box);
        pane.freeTexts.push_back(box);
    }
    // One grid row for each caption and each free text box, so both columns end level: the score
    // tab adds 4 rows to its captions, the clock tab 1.
    pane.grid->fitRows(int(captions.size() + freeTextNames.size()));

    pane.swatch = new BackgroundSwatch("SpCFont" + suffix, prompts, *pane.grid);
    pane.time = makeTimeBox(pane.table == LayoutTable::Crono ? "CbTimeC" : "CbTime");
    pane.apply = ui::makeButton(pane.table == LayoutTable::Crono ? "BtAplicarCrono" : "BtAplicar",
                                text(Text::Save) + " &" + text(Text::And) + " " + text(Text::Apply),
                                [this, &pane] { saveAndApply(pane.table); });
    const auto toApply = [&pane] { pane.apply->setFocus(); };
    connect(pane.grid, &LayoutGrid::colourChosen, this, toApply);
    connect(pane.swatch, &BackgroundSwatch::colourChosen, this, toApply);
    // activated is sent for the operator's choice only, so filling the box from the settings does
    // not move the focus.
    connect(pane.time, &QComboBox::activated, this, toApply);

    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    auto* grids = new QHBoxLayout;
    // No gap, so that each caption reads as the head of its grid row.
    grids->setSpacing(0);
    grids->addWidget(captionColumn, 0, Qt::AlignTop);
    grids->addWidget(pane.grid, 0, Qt::AlignTop);
    grids->addStretch();
    layout->addLayout(grids, 0, 0, 1, 5);
    layout->setRowStretch(1, 1);
    layout->addWidget(ui::makeLabel("LbFons" + suffix, text(Text::BackgroundColour), pane.swatch), 2, 0);
    layout->addWidget(pane.swatch, 2, 1);
    layout->addWidget(pane.time, 3, 0, Qt::AlignRight);
    layout->addWidget(ui::makeLabel("LbTime" + suffix, timeCaption, pane.time), 3, 1, 1, 2);
    layout->setColumnStretch(3, 1);
    layout->addWidget(pane.apply, 3, 4);
    return tab;
}

QLayout* LayoutEditor::makeBottomRow() {
    auto* row = new QHBoxLayout;
    m_CbResult = new QComboBox;
    m_CbResult->setObjectName("CbResult");
    m_CbResult->addItems({" Screen Scale      4:3", " Screen Scale    16:9", " Screen Scale  16:10"});
    m_CbResult->setCurrentIndex(-1);
    // Nothing is picked until the defaults are wanted for a ratio; meanwhile the box says what it offers.
    m_CbResult->setPlaceholderText(" Screen Scale");
    m_CbResult->setVisible(paneTab() != EditorTab::Clock);
    // Setting index -1 above does not send activated; the question about the defaults comes only
    // when the operator picks a ratio.
    connect(m_CbResult, &QComboBox::activated, this, [this] {
        m_ratio.picked();
        restoreDefaults();
    });
    row->addWidget(m_CbResult);
    row->addWidget(ui::makeButton("BtDefecte", text(Text::ByDefaultButton), [this] { restoreDefaults(); }));
    row->addStretch();
    // Goes through ok() instead of accept(), so that a failed save keeps the window open.
    QPushButton* BtSortir = ui::makeButton("BtSortir", text(Text::OkButton), [this] { ok(); });
    row->addWidget(BtSortir);
    QPushButton* BtCancelar = ui::makeButton("BtCancelar", text(Text::CancelButton), [this] { reject(); });
    row->addWidget(BtCancelar);
    setEnterButton(BtSortir);
    setEscapeButton(BtCancelar);
    return row;
}

/// At the place where the operator left it, when that is on the operator's screen; else as usual.
void LayoutEditor::place() {
    const Settings& settings = station().settings();
    if (settings.text(PosRestringW).isEmpty())
        return;
    const QPoint stored(ui::pixelsFromTwips(settings.number(PosRestringW)),
                        ui::pixelsFromTwips(settings.number(PosRestringH)));
    // The screen of the active window counts as the operator's; without such a window, the
    // editor's own screen is taken.
    const QWidget* below = desktop().activeWindow();
    const QScreen* home = below ? below->screen() : screen();
    // Only the top left point is tested, so the rest of the window may still reach past the
    // screen's edge.
    if (home && home->availableGeometry().contains(stored))
        move(stored);
}

void LayoutEditor::refill(LayoutTable table) {
    PaneTab& pane = paneOf(table);
    // The training countdown is shown afresh too, as the organizer keeps it.
    if (table == LayoutTable::Crono)
        showTime(pane);
    fill(pane, readLayout(station().folder(), station().access(), table));
}

void LayoutEditor::fill(PaneTab& pane, const LayoutRows& rows) {
    // No rows means there is nothing to show: the grid, the swatch and the free texts stay as they
    // were.
    if (rows.empty())
        return;
    pane.grid->setUpdatesEnabled(false);
    pane.grid->load(elementGridRows(rows));
    const int freeTexts = firstFreeText(pane.table);
    for (int position = 0; position < int(rows.size()); ++position) {
        const LayoutRow& row = rows[position];
        // The pane has one swatch for all its lines; where several rows are of kind Line, the last
        // one's colour stays.
        if (position < freeTexts && elementKind(pane.table, position, row.NomObjecte) == ElementKind::Line)
            pane.swatch->setColour(row.CFons);
        // Free texts follow the elements in the table. If they began at row 10, row 12 would go to
        // box 2, while row 4 gives -6 and is skipped.
        const int box = position - freeTexts;
        if (box >= 0 && box < int(pane.freeTexts.size()))
            pane.freeTexts[box]->setText(row.NomObjecte.isEmpty() ? freeTextName(box) : row.NomObjecte);
    }
    pane.grid->setUpdatesEnabled(true);
}

void LayoutEditor::showTime(PaneTab& pane) {
    const QString stored = station().settings().text(timeSetting(pane.table));
    TimeChoices choices = withStored(secondsChoices(5, 95, 5), stored.isEmpty() ? "30" : stored);
    // A negative index means that the stored text cannot be shown as it is; the number that
    // countLength() makes of it is offered in its place.
    if (choices.shown < 0)
        choices = withStored(std::move(choices.choices), QString::number(countLength(stored)));
    // Emptied first because refill() can come here again for the clock, after an import, and the
    // entries would otherwise double.
    pane.time->clear();
    pane.time->addItems(choices.choices);
    pane.time->setCurrentIndex(choices.shown);
}

LayoutRows LayoutEditor::edited(PaneTab& pane) {
    // With the row being typed: the defaults fill the grid anew, which would drop it.
    pane.grid->commitRow();
    LayoutRows rows = elementLayoutRows(pane.grid->records());
    const int freeTexts = firstFreeText(pane.table);
    for (int box = 0; box < int(pane.freeTexts.size()); ++box) {
        ui::LineEdit& text = *pane.freeTexts[box];
        // The default is written into the box too, so that the operator sees the text that gets
        // saved.
        if (text.text().isEmpty())
            text.setText(freeTextName(box));
        // A table may hold fewer rows than there are boxes. With free texts from row 10 and 12
        // rows in all, boxes 0 and 1 are stored and boxes 2 and 3 are passed over.
        if (freeTexts + box < int(rows.size()))
            rows[freeTexts + box].NomObjecte = text.text();
    }
    return rows;
}

bool LayoutEditor::saveAndApply(LayoutTable table) {
    PaneTab& pane = paneOf(table);
    // The result of commitRow() is tested here because edited() commits again without looking at
    // it; a refused row has to stop the save before anything is written.
    if (!validatePendingInput() || !pane.grid->commitRow())
        return false;
    const LayoutRows rows = edited(pane);
    const int seconds = pane.time->currentText().toInt();
    LayoutRows stored;
    // When the save throws, attempt() returns false and the function ends here, so the scoreboard
    // keeps its present layout.
    if (!station().attempt([&] {
            stored =
                savePane(station().folder(), station().access(), station().settings(), table, rows, seconds);
        }))
        return false;
    // Receives the rows that savePane() returned, not the edited ones, so that the scoreboard
    // shows what the store holds.
    m_host.apply(table, stored);
    return true;
}

void LayoutEditor::ok() {
    const EditorTab shown = paneTab();
    const bool saved = shown == EditorTab::List    ? saveList()
                       : shown == EditorTab::Clock ? saveAndApply(LayoutTable::Crono)
                                                   : saveAndApply(LayoutTable::Notes);
    if (!saved)
        return;
    // Set only after a successful save. Cancel keeps the initial VincOpcionsAnular, even when Save
    // and Apply was used before it.
    m_closingWord = shown == EditorTab::List ? Word::VincOpcionsLlistat2 : Word::VincOpcions;
    accept();
}

// Reached from the button and from a pick in the ratio box. After a Yes the score and clock
// defaults are saved and applied at once, so a later Cancel does not bring the old layout back.
void LayoutEditor::restoreDefaults() {
    const Answer answer = station().prompts().show({.title = text(Text::Control) + " Screen",
                                                    .text = text(Text::ChangeScreenSettingsQuestion),
                                                    .severity = Severity::Warning,
                                                    .buttons = Buttons::YesNo,
                                                    .defaultAnswer = Answer::No});
    if (answer != Answer::Yes)
        return;
    Settings& settings = station().settings();
    switch (paneTab()) {
    case EditorTab::List:
        // The ratio is passed on even when there is none, and the list tab decides what to do
        // then.
        restoreListDefaults(m_ratio.take(settings, "Pantalla/ResolucioLlistat", m_CbResult->currentIndex()));
        return;
    case EditorTab::Clock:
        // The clock always takes the 4:3 defaults, and the ratio box is hidden for it.
        fill(m_clock, withDefaults(LayoutTable::Crono, edited(m_clock), Ratio::FourThree));
        m_clock.time->setCurrentText("30");
        saveAndApply(LayoutTable::Crono);
        break;
    // General stands here only to complete the switch, as paneTab() does not return it.
    case EditorTab::General:
    case EditorTab::Score:
        // Without a ratio the rows stay as edited, but the time still goes to 30 and the pane is
        // saved.
        if (const std::optional<Ratio> ratio =
                m_ratio.take(settings, "Pantalla/ResolucioNotes", m_CbResult->currentIndex()))
            fill(m_score, withDefaults(LayoutTable::Notes, edited(m_score), *ratio));
        // The box is not editable, so this selects an entry reading "30" and changes nothing if
        // there is none.
        m_score.time->setCurrentText("30");
        saveAndApply(LayoutTable::Notes);
        break;
    }
    // Found by object name: renaming the button in makeBottomRow() means renaming it here.
    findChild<QPushButton*>("BtSortir")->setFocus();
}

// Static, so that the place can be cleared when no editor is open. place() then finds W empty and
// leaves the window where it is.
void LayoutEditor::forgetPlace(Settings& settings) {
    settings.set(PosRestringW, QString());
    settings.set(PosRestringH, QString());
}

// Accepting and rejecting both end here, so the place is remembered after Cancel as well as after
// OK.
void LayoutEditor::done(int result) {
    // Where its contents stand, which is what move() takes before the window is shown.
    Settings& settings = station().settings();
    settings.set(PosRestringW, QString::number(ui::twipsFromPixels(geometry().x())));
    settings.set(PosRestringH, QString::number(ui::twipsFromPixels(geometry().y())));
    Window::done(result);
}

} // namespace brivol::scoreboard
