/*
 * Shows the stored folders, language and team sizes in three tabs and writes the user's changes
 * back through the station. The tabs are filled before their change signals are connected to
 * enableApply(), so an enabled Apply button means that something is still to be written. OK relies
 * on that: confirm() runs apply() only while the button is enabled, and keeps the dialog open when
 * a step fails. Cancel discards just what has not been applied yet.
 */
#include "app/windows/preferences_dialog.h"

#include "app/installation.h"
#include "app/preferences.h"
#include "app/windows/folder_dialog.h"
#include "common/text.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/cursors.h"
#include "ui/icons.h"
#include "ui/tabs.h"

#include <QButtonGroup>
#include <QTabWidget>

namespace brivol::app {
namespace {

// The values are tab positions, so they must follow the order of the addTab() calls in the
// constructor.
enum Tab { FoldersTab, LanguageTab, TeamsTab };

} // namespace

Preferencies::Preferencies(ui::Desktop& desktop, Mode mode)
    : Window(desktop, "Preferencies"), m_mode(mode), TbOpcions(new QTabWidget),
      OpIdioma(new QButtonGroup(this)),
      m_teams(new ui::TeamSizeBoxes(station(), ui::TeamSizeBoxes::Use::Options)),
      BtAcord(ui::makeButton("BtAcord", {}, [this] { confirm(); })),
      BtCancelar(ui::makeButton("BtCancelar", {})),
      BtAplica(ui::makeButton("BtAplica", {}, [this] { apply(); })) {
    TbOpcions->setObjectName("TbOpcions");
    // The tabs are made here and not among the initializers because the path boxes need BtAcord,
    // and the others need OpIdioma and m_teams, to exist already.
    TbOpcions->addTab(makeFoldersTab(), {});
    TbOpcions->addTab(makeLanguageTab(), {});
    TbOpcions->addTab(makeTeamsTab(), {});
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    setEnterButton(BtAcord);
    setEscapeButton(BtCancelar);
    BtAplica->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TbOpcions);
    layout->addLayout(ui::makeButtonRow({BtAcord, BtCancelar, BtAplica}));
    setMinimumWidth(mode == Mode::Full ? 560 : 360);
    Strings();

    // The hidden tabs are still built: apply() reads the path boxes and the team sizes in this
    // mode too.
    if (mode == Mode::FirstStart) {
        ui::setTabShown(*TbOpcions, FoldersTab, false);
        ui::setTabShown(*TbOpcions, TeamsTab, false);
        TbOpcions->setCurrentIndex(LanguageTab);
        BtCancelar->hide();
        BtAplica->hide();
        // Needs a checked option, which makeLanguageTab() provides when the station's language is
        // one of allLanguages.
        OpIdioma->checkedButton()->setFocus();
    }
}

QWidget* Preferencies::makeFoldersTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    for (const DefaultFolder kind : allDefaultFolders) {
        const int index = int(kind);
        // The handler looks the box up at the click, not now: the button is made first, and
        // TxCompe[index] is still null here.
        QPushButton* button = ui::makeButton(ui::indexedName("BtDir", index), {},
                                             [this, index] { chooseFolder(*TxCompe[index]); });
        button->setIcon(ui::icon("document-open-folder"));
        PathBox* box = TxCompe[index] = new PathBox(ui::indexedName("TxCompe", index), *button, *BtAcord);
        box->setText(preferredFolder(station(), kind));
        connect(box, &QLineEdit::textChanged, this, &Preferencies::enableApply);
        m_folderLabels[index] = ui::makeLabel(ui::indexedName("LbCompe", index));

        // Each folder takes two grid rows: folder 1 has its label in row 2, across both columns,
        // and its box and button in row 3.
        layout->addWidget(m_folderLabels[index], 2 * index, 0, 1, 2);
        layout->addWidget(box, 2 * index + 1, 0);
        layout->addWidget(button, 2 * index + 1, 1);
    }
    // rowCount() is one past the last row in use, so an empty row takes the spare height and the
    // folders stay at the top.
    layout->setRowStretch(layout->rowCount(), 1);
    return tab;
}

QWidget* Preferencies::makeLanguageTab() {
    const QStringList names{"Català", "Español", "English", "Portugues"};
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    for (const Language language : allLanguages) {
        // Languages count from 1 and names from 0: language 3 gets names[2], "English".
        const int index = int(language) - 1;
        QRadioButton* option = ui::makeOption(ui::indexedName("OpIdioma", index), names[index]);
        option->setChecked(language == station().state().Idioma);
        OpIdioma->addButton(option, int(language));
        layout->addWidget(option);
    }
    connect(OpIdioma, &QButtonGroup::idToggled, this, &Preferencies::enableApply);
    return tab;
}

QWidget* Preferencies::makeTeamsTab() {
    // When the reading fails, the boxes are disabled and keep the initial sizes. m_appliedTeams
    // holds the same ones, so apply() finds no difference and leaves the stored sizes alone.
    if (m_mode == Mode::Full)
        m_teams->setEnabled(station().attempt([&] { m_appliedTeams = defaultTeamSizes(station()); }));
    m_teams->setSizes(m_appliedTeams);
    connect(m_teams, &ui::TeamSizeBoxes::changed, this, &Preferencies::enableApply);
    for (const TeamSizes::Size size : {TeamSizes::Size::Gymnasts, TeamSizes::Size::Competing}) {
        ui::NumberBox& box = m_teams->box(size);
        // An emptied box becomes a selected 0, which the next digit typed replaces. textEdited is
        // emitted for the user's edits only, so setValue() does not come back here.
        connect(&box, &QLineEdit::textEdited, this, [&box](const QString& typed) {
            if (typed.isEmpty()) {
                box.setValue(0);
                box.selectAll();
            }
        });
    }

    auto* tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(m_teams, 0, Qt::AlignTop);
    return tab;
}

void Preferencies::Strings() {
    setWindowTitle(withoutAccessKey(text(Text::PreferencesCommand)));
    TbOpcions->setTabText(FoldersTab, text(Text::GeneralTab));
    TbOpcions->setTabText(LanguageTab, text(Text::LanguageTab));
    TbOpcions->setTabText(TeamsTab, text(Text::TeamOptionsLabel));
    // The order is that of the default folders' numbers, by which makeFoldersTab() filed the
    // labels.
    const std::array contents{Text::Competition, Text::Query, Text::Picture};
    for (std::size_t index = 0; index < contents.size(); ++index)
        m_folderLabels[index]->setText(text(Text::DefaultLocationPrefix) + u' ' +
                                       text(contents[index]).toLower());
    m_teams->Strings();
    BtAcord->setText(text(Text::OkButton));
    BtCancelar->setText(text(Text::CancelButton));
    BtAplica->setText(text(Text::ApplyButton));
}

// A newly chosen path enables Apply by way of the box's textChanged signal, as typing does.
void Preferencies::chooseFolder(PathBox& box) {
    PrefeDir chooser(desktop(), box.text());
    if (chooser.exec() == Accepted)
        box.setText(chooser.folder());
}

void Preferencies::enableApply() {
    BtAplica->setEnabled(true);
}

// Writes the folders, then the sizes, then the language, and returns false at the first failed
// attempt. What was written before stays written, and Apply stays enabled for another try.
bool Preferencies::apply() {
    const ui::BusyCursor busy;
    for (const DefaultFolder kind : allDefaultFolders)
        setPreferredFolder(station(), kind, TxCompe[int(kind)]->text());

    if (const TeamSizes teams = m_teams->sizes(); teams != m_appliedTeams) {
        if (!station().attempt([&] { setDefaultTeamSizes(station(), teams); }))
            return false;
        // Noted at once, so that a retry after a failed language switch does not write the same
        // sizes again.
        m_appliedTeams = teams;
    }
    if (const auto language = Language(OpIdioma->checkedId()); language != station().state().Idioma) {
        if (!station().attempt([&] { switchLanguage(station(), language); }))
            return false;
        ui::setToolkitLanguage(language);
        // The dialog is still open after Apply, so it changes its own texts before it tells the
        // listeners.
        Strings();
        emit languageChanged();
    }
    BtAplica->setEnabled(false);
    return true;
}

void Preferencies::confirm() {
    // Apply keeps its enabled state even while hidden, so the test also holds at a first start.
    if (BtAplica->isEnabled() && !apply())
        return;
    // Comes after apply(), so the categories are added in the language just chosen. The dialog
    // closes whether or not they could be added.
    if (m_mode == Mode::FirstStart)
        station().attempt([&] { addDefaultCategories(station().general(), station().state().Idioma); });
    accept();
}

} // namespace brivol::app
