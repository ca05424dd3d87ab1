#include "scoreboard/windows/layout_editor.h"

#include "common/text.h"
#include "scoreboard/windows/monitors.h"
#include "ui/controls.h"
#include "ui/tabs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

namespace brivol::scoreboard {

LayoutEditor::LayoutEditor(ui::Desktop& desktop, LayoutEditorHost host, QWidget* parent)
    : Window(desktop, "RestringPanel", parent), m_host(host) {
    setWindowTitle(text(Text::OptionsMenu).remove(u'&'));
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("TbOpcions");
    m_tabs->addTab(makeGeneralTab(), text(Text::GeneralTab));
    m_tabs->addTab(makeScoreTab(), "&" + text(Text::Panel) + " " + text(Text::Results));
    auto* list = new QWidget;
    m_listPlace = new QVBoxLayout(list);
    m_listPlace->setContentsMargins({});
    m_tabs->addTab(list, "&" + text(Text::Panel) + " " + text(Text::ClassificationHeading));
    m_tabs->addTab(makeClockTab(), "Training Time");
    addListTab();

    const EditorTab shown = m_host.shown == Pane::FrNotes   ? EditorTab::List
                            : m_host.shown == Pane::PnCrono ? EditorTab::Clock
                                                            : EditorTab::Score;
    for (const EditorTab tab : {EditorTab::Score, EditorTab::List, EditorTab::Clock})
        ui::setTabShown(*m_tabs, int(tab), tab == shown);
    m_tabs->setCurrentIndex(int(shown));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(makeBottomRow());
}

void LayoutEditor::setListTab(QWidget* tab) {
    m_listPlace->addWidget(tab);
}

QWidget* LayoutEditor::makeGeneralTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(ui::makeButton("BtImportar", "&Importar Dades", [this] { BtImportar(); }));
    layout->addWidget(ui::makeButton("BtVideo", text(Text::Images) + ", " + text(Text::Video) + " ...",
                                     [this] { emit resourcesAsked(); }));
    layout->addWidget(ui::makeButton("BtTest", "&Test Monitors", [this] {
        Monitors monitors(desktop());
        monitors.exec();
    }));
    layout->addStretch();
    return tab;
}

QWidget* LayoutEditor::makeScoreTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    m_SgNotes = new LayoutGrid(station().prompts(), station().locale(), scoreGridTable());
    m_SgNotes->setObjectName("SgNotes");
    layout->addWidget(m_SgNotes);
    return tab;
}

QWidget* LayoutEditor::makeClockTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    m_SgLlistatC = new LayoutGrid(station().prompts(), station().locale(), clockGridTable());
    m_SgLlistatC->setObjectName("SgLlistatC");
    layout->addWidget(m_SgLlistatC);
    return tab;
}

QLayout* LayoutEditor::makeBottomRow() {
    auto* row = new QHBoxLayout;
    auto* CbResult = new QComboBox;
    CbResult->setObjectName("CbResult");
    CbResult->addItems({" Screen Scale      4:3", " Screen Scale    16:9", " Screen Scale  16:10"});
    CbResult->setCurrentIndex(-1);
    CbResult->setVisible(m_host.shown != Pane::PnCrono);
    row->addWidget(CbResult);
    row->addWidget(ui::makeButton("BtDefecte", text(Text::ByDefaultButton)));
    row->addStretch();
    QPushButton* BtSortir = ui::makeButton("BtSortir", text(Text::OkButton), [this] { accept(); });
    row->addWidget(BtSortir);
    row->addWidget(ui::makeButton("BtCancelar", text(Text::CancelButton), [this] { reject(); }));
    setEnterButton(BtSortir);
    return row;
}

} // namespace brivol::scoreboard
