/*
 * Lets the user edit a copy of the organizer options on three pages and stores it on OK. A click
 * changes the copy, and where one option affects others CarregarOpcions() then brings the controls
 * into line with it. The rules between options are kept in setServed() and setRole(), not in the
 * controls. save() writes the copy to the settings, then fits the list's columns to it and asks
 * for the scores to be shown.
 */
#include "organizer/windows/options_dialog.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "organizer/list_columns.h"
#include "scoreboard/windows/monitors.h"
#include "ui/controls.h"

#include <QGridLayout>
#include <QTabWidget>

namespace brivol::organizer {
namespace {

// In seconds. The check while typing and the validation both fall back on it.
constexpr int leastInterval = 3;
constexpr int intervalDigits = 4;
constexpr int optionIndent = 22;

// Looked up by the number of the permission, so the captions must stand in the order of
// Permission. A caption too few would still compile and leave a default value.
constexpr std::array<Text, allPermissions.size()> permissionCaptions{
    Text::ListingOptions,      Text::Coaches,       Text::Judges,
    Text::PassageOrderCommand, Text::GroupsCommand, Text::PenalizeTeamsCommand,
    Text::ExitCommand};

// In the order of the apparatus, as above.
constexpr PerApparatus<Text> resultCaptions{{Text::RopeResult, Text::HoopResult, Text::BallResult,
                                             Text::ClubsResult, Text::RibbonResult, Text::FreeHandsResult}};

// The stretch keeps the controls at the top. The page has no parent until the tab widget takes it.
QWidget* makePage(QBoxLayout* contents) {
    auto* page = new QWidget;
    contents->addStretch();
    page->setLayout(contents);
    return page;
}

// SenseAcces marks the apparatus without access, so the false ones are counted: two marked out of
// six leave four served.
int servedCount(const OrganizerOptions& options) {
    return int(std::ranges::count(options.SenseAcces, false));
}

// An apparatus column is hidden only when hiding is on and the apparatus is not served; hiding
// also takes away the total. Columns not set here keep the choice already stored.
void restrictColumns(Settings& settings, const OrganizerOptions& options) {
    ShownColumns shown = readShownColumns(settings);
    for (const Apparatus apparatus : allApparatus)
        shown[columnOf(apparatus)] = !options.OcultarAparells || options.serves(apparatus);
    shown[TotalColumn] = !options.OcultarAparells;
    writeShownColumns(settings, shown);
}

} // namespace

Restring::Restring(ui::Desktop& desktop, const OrganizerOptions& options)
    : Window(desktop, "Restring"), m_options(options) {
    setWindowTitle(withoutAccessKey(text(Text::OptionsMenu)));
    auto* pages = new QTabWidget;
    pages->setObjectName("TbOpcions");
    pages->addTab(makeGeneralPage(), text(Text::GeneralTab));
    pages->addTab(makePermissionsPage(), text(Text::PermissionsTab));
    pages->addTab(makeNetworkPage(), text(Text::NetworkTab));

    auto* buttons = new QHBoxLayout;
    // Replaces just the copy; the settings change on OK.
    buttons->addWidget(ui::makeButton("BtDefecte", text(Text::ByDefaultButton), [this] {
        m_options = {};
        CarregarOpcions();
    }));
    buttons->addLayout(makeOkCancelRow("BtSortir", "BtCancelar", [this] { save(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);

    // Stepping through the order of passage belongs to an apparatus terminal, so it is cleared for
    // another role before the controls are filled.
    m_options.PasarOrdrePas &= m_options.Terminal == TerminalRole::Apparatus;
    // Must come after the pages, which create the controls that it fills.
    CarregarOpcions();
}

// `clicked` is sent for the user's clicks and not for setChecked(), so CarregarOpcions() can fill
// the boxes without setting off these handlers. Boxes registered in m_switches are filled by it
// without further code.
QCheckBox* Restring::addSwitch(QBoxLayout* page, const QString& name, const QString& caption,
                               bool OrganizerOptions::*value) {
    QCheckBox* box = ui::makeCheckBox(name, caption);
    connect(box, &QCheckBox::clicked, this, [this, value](bool on) { m_options.*value = on; });
    page->addWidget(box);
    m_switches.emplace_back(box, value);
    return box;
}

QWidget* Restring::makeGeneralPage() {
    auto* page = new QVBoxLayout;
    addSwitch(page, "ChCon", text(Text::ConvertDeductionsToScore), &OrganizerOptions::ConvertDeduccio);
    addSwitch(page, "ChRes", text(Text::ForbidModifyingResults), &OrganizerOptions::NoModificarNotes);
    addSwitch(page, "ChSolicitar", text(Text::AskToVerifyResults), &OrganizerOptions::Solicitar);
    addSwitch(page, "ChSumarA", "Sumar Notas Artistico", &OrganizerOptions::SumarNotesArtistic);
    addSwitch(page, "ChSumarE", "Sumar Notas Ejecución", &OrganizerOptions::SumarNotesExecucio);
    addSwitch(page, "ChPanel", text(Text::ShowScorePanelAfterValidating), &OrganizerOptions::MostrarPanel);
    QCheckBox* monitor =
        addSwitch(page, "ChExtens", text(Text::ScoreboardOnSecondMonitor), &OrganizerOptions::Monitor);
    connect(monitor, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            return;
        station().settings().setFlagText("LlistatCompe/Editor", true);
        station().settings().set("LlistatCompe/PnClasTab", 2);
    });
    return makePage(page);
}

QWidget* Restring::makePermissionsPage() {
    int index = 0;
    // One count runs through the page: with seven permissions and six apparatus, the box for
    // hiding gets index 13. Adding a permission shifts the names after it.
    const auto nextName = [&] { return ui::indexedName("ChGim", index++); };

    auto* functions = new QVBoxLayout;
    for (const Permission permission : allPermissions) {
        QCheckBox* box =
            ui::makeCheckBox(nextName(), withoutAccessKey(text(permissionCaptions.at(int(permission)))));
        // The options hold what is denied, so ticking a box removes the permission from the set.
        connect(box, &QCheckBox::clicked, this, [this, permission](bool allowed) {
            if (allowed)
                m_options.denied.erase(permission);
            else
                m_options.denied.insert(permission);
        });
        functions->addWidget(m_permissions[permission] = box);
    }

    auto* results = new QVBoxLayout;
    for (const Apparatus apparatus : allApparatus) {
        QCheckBox* box = ui::makeCheckBox(nextName(), text(resultCaptions[apparatus]));
        connect(box, &QCheckBox::clicked, this, [this, apparatus](bool on) { setServed(apparatus, on); });
        results->addWidget(m_served[apparatus] = box);
    }
    QCheckBox* hide =
        addSwitch(results, nextName(), text(Text::HideApparatuses), &OrganizerOptions::OcultarAparells);
    // Qt calls handlers in the order of connection, so the one from addSwitch() has already set
    // the option. Hiding needs an apparatus that is not served: with all six served, 6 < 6 is
    // false and the box is unticked again.
    connect(hide, &QCheckBox::clicked, this, [this] {
        m_options.OcultarAparells &= servedCount(m_options) < int(allApparatus.size());
        CarregarOpcions();
    });

    auto* columns = new QHBoxLayout;
    columns->addLayout(functions);
    columns->addLayout(results);
    auto* page = new QVBoxLayout;
    page->addWidget(ui::makeLabel("LbUsers", text(Text::UserAccess)));
    page->addLayout(columns);
    return makePage(page);
}

QWidget* Restring::makeNetworkPage() {
    // Has no caption yet, as CarregarOpcions() writes it with the current state. Switching on
    // starts as a control terminal.
    m_refresh = ui::makeCheckBox("ChAct", {}, [this] {
        setRole(m_refresh->isChecked() ? TerminalRole::Control : TerminalRole::StandAlone);
    });
    m_control = ui::makeOption("OpXarxa(0)", text(Text::CompetitionControlTerminal),
                               [this] { setRole(TerminalRole::Control); });
    m_terminal = ui::makeOption("OpXarxa(1)", text(Text::ApparatusControlTerminal),
                                [this] { setRole(TerminalRole::Apparatus); });

    m_interval = new ui::NumberBox("TxEquip", intervalDigits, &station().prompts());
    m_interval->setWidthInCharacters(intervalDigits);
    m_interval->setSelectOnFocus(true);
    connect(m_interval, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (!typed.isEmpty() && m_interval->value() < 2)
            m_interval->setValue(leastInterval);
    });
    // Corrects the number instead of refusing it, and is where it reaches the options: 2 becomes
    // max(2, 3) = 3, while 20 stays.
    m_interval->setValidation([this] {
        m_options.ActualitzarIntervar = std::max(m_interval->value(), leastInterval);
        m_interval->setValue(m_options.ActualitzarIntervar);
        return true;
    });
    m_intervalLabel = ui::makeLabel("LbEquip", text(Text::IntervalInSeconds), m_interval);

    auto* page = new QVBoxLayout;
    // Each level indents by optionIndent, so level 2 starts 44 pixels in and shows which choice a
    // control depends on.
    const auto addRow = [page](int level) {
        auto* row = new QHBoxLayout;
        row->addSpacing(level * optionIndent);
        page->addLayout(row);
        return row;
    };
    page->addWidget(m_refresh);
    addRow(1)->addWidget(m_control);
    QHBoxLayout* interval = addRow(2);
    interval->addWidget(m_intervalLabel);
    interval->addWidget(m_interval);
    interval->addStretch();
    addRow(1)->addWidget(m_terminal);
    m_stepping =
        addSwitch(addRow(2), "ChPas", text(Text::AutomaticWorkingOrder), &OrganizerOptions::PasarOrdrePas);
    return makePage(page);
}

// Copies from the options to the controls, never back, so it can be called after any change.
void Restring::CarregarOpcions() {
    for (const auto& [box, value] : m_switches)
        box->setChecked(m_options.*value);
    for (const auto& [permission, box] : m_permissions)
        box->setChecked(m_options.allows(permission));
    for (const Apparatus apparatus : allApparatus)
        m_served[apparatus]->setChecked(m_options.serves(apparatus));

    const bool refreshes = m_options.Actualitzar();
    const bool isTerminal = m_options.Terminal == TerminalRole::Apparatus;
    m_refresh->setChecked(refreshes);
    m_refresh->setText(text(Text::Refresh) + ": " + text(refreshes ? Text::Activated : Text::Disabled));
    (isTerminal ? m_terminal : m_control)->setChecked(true);
    // Unless the role is Apparatus, m_control is the one ticked, even while refreshing is off and
    // both choices are disabled.
    m_control->setEnabled(refreshes);
    m_terminal->setEnabled(refreshes);
    m_interval->setValue(m_options.ActualitzarIntervar);
    // The interval is open to a control terminal that refreshes, the stepping to an apparatus
    // terminal.
    m_interval->setEnabled(refreshes && !isTerminal);
    m_intervalLabel->setEnabled(refreshes && !isTerminal);
    m_stepping->setEnabled(isTerminal);
}

// The last served apparatus cannot be taken away: the count is still 1 when it is unticked, 1 > 1
// is false, and the reload ticks it again.
void Restring::setServed(Apparatus apparatus, bool served) {
    m_options.SenseAcces[apparatus] = !served && servedCount(m_options) > 1;
    const int unserved = int(allApparatus.size()) - servedCount(m_options);
    // With all served, hiding goes off; with exactly one unserved it comes on. From two on, the
    // user's own choice stands.
    if (unserved <= 1)
        m_options.OcultarAparells = unserved == 1;
    CarregarOpcions();
}

// Choosing the present role again changes nothing, so switches set by hand survive. A real change
// sets all three for an apparatus terminal and clears them for the others.
void Restring::setRole(TerminalRole role) {
    if (std::exchange(m_options.Terminal, role) == role)
        return;
    m_options.PasarOrdrePas = m_options.Solicitar = m_options.NoModificarNotes =
        role == TerminalRole::Apparatus;
    CarregarOpcions();
}

void Restring::save() {
    // The first time that the scoreboard is given a screen of its own, whether the desktop has one.
    if (m_options.Monitor && !OrganizerOptions::read(station().settings()).Monitor)
        scoreboard::Monitors(desktop()).exec();
    // Has to follow the check above, which compares the copy with what the settings still hold.
    m_options.write(station().settings());
    restrictColumns(station().settings(), m_options);
    // Is handed the settings, so it runs after they have been written.
    BuscarPrimerOrdrePas(station().competition(), station().settings(), station().state());
    station().state().PeticioOrganitzador = OrganizerRequest::ShowScores;
    accept();
}

} // namespace brivol::organizer
