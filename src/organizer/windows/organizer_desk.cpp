// How the judging desk, the score register, the classification tab and the follow-up of the shared file live
// in the organizer.

#include "common/text.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"
#include "scoreboard/windows/monitors.h"
#include "scoreboard/windows/scoreboard_tab.h"
#include "scoring/windows/classification_tab.h"
#include "scoring/windows/follower.h"
#include "scoring/windows/judging_desk.h"
#include "scoring/windows/register_view.h"
#include "scoring/windows/rotation_chooser.h"

#include <QScrollArea>
#include <QStatusBar>

namespace brivol::organizer {

using scoring::JudgingDesk;

void Form2::addDesk() {
    m_register = new scoring::RegisterView(station());
    m_area->add(WorkArea::Part::Register, m_register);
    m_classification = new scoring::ClassificationTab(station());
    m_area->addTab(SideTab::Classification, m_classification,
                   withoutAccessKey(text(Text::ClassificationMenu)));

    m_scoreboard = new scoreboard::ScoreboardTab(station());
    // Its buttons need more height than the side panel keeps while the register is shown.
    auto* scrolled = new QScrollArea;
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(m_scoreboard);
    m_area->addTab(SideTab::Scoreboard, scrolled, text(Text::Panel));
    // Its rounds are read when the tab is built, once the desk is there: until then the button that has them
    // listed is not there either.
    m_scoreboard->addRotationBar([this] {
        auto* rounds = m_rounds = new scoring::RotationChooser(station(), *m_judging);
        const auto round = [rounds] {
            return std::optional(
                scoreboard::Round{rounds->subdivision().value_or(0), rounds->rotation().value_or(0)});
        };
        return scoreboard::ScoreboardTab::RotationBar{rounds, rounds->button(1), round};
    });

    // The desk comes last in the tab order, after every side tab, so that Tab leads from its total round to
    // the list, which accepts.
    m_judging = new JudgingDesk(station(), m_options, this);
    m_area->add(WorkArea::Part::Locator, m_judging->PnLocal());
    m_area->add(WorkArea::Part::Desk, m_judging->FrNotes());
    m_area->add(WorkArea::Part::Desk, m_judging->PnNavegar());
    m_follower = new scoring::Follower(*this, m_options, *m_judging, *m_list);
    statusBar()->addPermanentWidget(m_follower);

    fillDeskHooks();
    connectDesk();
    connectViews();
    connectScoreboard();
}

void Form2::connectScoreboard() {
    serve(Command::ScoreboardTab, [this] {
        toggleView(Command::ScoreboardTab);
        if (m_commands->isChecked(Command::ScoreboardTab)) {
            m_scoreboard->OmplirCategories(m_list->currentEntry().valueOrNull("Categoria").toText());
            scoreboard::Monitors(desktop()).exec();
        } else {
            m_scoreboard->releaseSwitches();
        }
    });
    const auto entryShown = [this] {
        scoreboard::DeskEntry desk;
        const int Dorsal = m_judging->PnLocal()->number().value_or(m_list->currentEntry()["Dorsal"].toInt());
        if (Dorsal != 0)
            desk.Num = Dorsal;
        if (const scoring::ScoreSheet* sheet = m_judging->sheet(); sheet && sheet->exercise.Num == Dorsal) {
            desk.Aparell = int(sheet->apparatus());
            desk.scored = !m_judging->FrNotes()->marks().TOTAL.isEmpty();
        }
        desk.LbNom = m_judging->PnLocal()->heading();
        if (m_list->recordCount() > 0)
            desk.Conjunt = m_list->currentEntry().valueOrNull("Conjunt").toBool();
        return desk;
    };
    m_scoreboard->setEntrySource(entryShown);
    serve(Command::Scoreboard, [this, entryShown] {
        const scoreboard::DeskEntry desk = entryShown();
        showScoreboard(desk.Num, desk.Aparell);
    });
    connect(m_judging, &JudgingDesk::scoreAnnounced, this, [this](scoring::Exercise exercise) {
        showScoreboard(exercise.Num, int(exercise.Aparell));
        m_scoreboard->scoreAnnounced(*this, exercise);
    });
    // No activation follows the scoreboard's closing: the organizer only takes the focus back.
    connect(m_scoreboard, &scoreboard::ScoreboardTab::panelClosed, this, [this] { focusEntry(); });
}

void Form2::showScoreboard(std::optional<int> Num, int apparatus) {
    // Without a tab that drives it, a scoreboard of a computer that follows the file follows it itself.
    const bool opened = !m_scoreboard->panel();
    m_scoreboard->VISUALITZARPANEL(*this, Num, apparatus);
    if (opened && m_scoreboard->panel() && m_options.Terminal == TerminalRole::Control &&
        !m_commands->isChecked(Command::ScoreboardTab))
        m_scoreboard->panel()->followFile(m_options.ActualitzarIntervar);
}

/// With the extended desktop the hall's screen shows the scoreboard while the organizer is open; without
/// it, or without entries, it shows none.
void Form2::showScoreboardOnHall() {
    const bool hall = m_options.Monitor && m_list->recordCount() > 0 &&
                      scoreboard::screenForScoreboard(station().settings(), screen());
    if (hall && !m_scoreboard->panel()) {
        // It starts on the entry of the list's current row.
        const int Dorsal = m_list->currentEntry()["Dorsal"].toInt();
        showScoreboard(Dorsal != 0 ? std::optional(Dorsal) : std::nullopt, 0);
    } else if (!hall && m_scoreboard->panel() && m_scoreboard->panel()->state().SegonMonitor)
        m_scoreboard->closePanel();
    m_scoreboard->applyOptions(m_options);
    m_scoreboard->BURCARRECURSPANEL();
    if (!m_commands->isChecked(Command::ScoreboardTab))
        m_scoreboard->releaseSwitches();
}

void Form2::fillDeskHooks() {
    m_desk.NotaPendent = std::bind_front(&JudgingDesk::NotaPendent, m_judging);
    m_desk.AceptarNota = std::bind_front(&JudgingDesk::AceptarNota, m_judging);
    m_desk.showsSheet = std::bind_front(&JudgingDesk::showsSheet, m_judging);
    m_desk.entryChosen = std::bind_front(&JudgingDesk::followList, m_judging);
    m_desk.focusNumberBox = std::bind_front(&JudgingDesk::focusNumberBox, m_judging);
    m_desk.focusMarks = std::bind_front(&JudgingDesk::focusMarks, m_judging);
    m_desk.activated = std::bind_front(&Form2::activateDesk, this);
    m_desk.entriesChanged = [this] {
        m_judging->refresh();
        refreshViews();
        // The entries changed may leave the competition with one kind of entries, or with both again.
        m_scoreboard->showSwitches();
    };
}

void Form2::connectDesk() {
    connect(m_judging, &JudgingDesk::entryShown, this, [this](const Row& entry) {
        // The desk has just read her, so her row needs no reading of its own.
        Workstation::attemptQuietly([&] { m_list->showEntry(entry); });
        m_classification->setCurrentEntry(entry);
        if (m_commands->isChecked(Command::ScoreboardTab))
            m_scoreboard->followCategory(entry.valueOrNull("Categoria").toText());
    });
    connect(m_judging, &JudgingDesk::listMoveWanted, this, [this](const Row& entry, Apparatus apparatus) {
        // A terminal does not follow the file, so this is when it learns of the other computers' results.
        if (m_options.Terminal == TerminalRole::Apparatus)
            Workstation::attemptQuietly([&] { m_list->refresh(); });
        if (m_list->locate(entry["Dorsal"].toInt(), columnOf(apparatus), entry.key()))
            station().state().PosicioLlistat = m_list->currentRow();
    });
    connect(m_judging, &JudgingDesk::listFocusWanted, m_list, &EntryList::takeFocus);
    connect(m_judging, &JudgingDesk::panelsWanted, this, [this] {
        if (takesMarks() && !m_commands->isChecked(Command::ScoreLayout))
            setScoreLayout(true);
    });
    // Each look at the file takes its lock, and the tab's team totals are a write: both read in the
    // acceptance's transaction, and update their grids once it has ended.
    m_judging->readBeside = [this](const scoring::AcceptedScore& score) {
        if (m_commands->isChecked(Command::Register))
            m_register->readAccepted(score.sheet.key);
        if (m_commands->isChecked(Command::ClassificationTab))
            m_classification->readFollowed(score.entry);
    };
    connect(m_judging, &JudgingDesk::accepted, this, [this](const scoring::AcceptedScore& score) {
        if (m_commands->isChecked(Command::Register))
            m_register->showAccepted(score.sheet.key);
        if (m_commands->isChecked(Command::ClassificationTab))
            m_classification->showFollowed(score.entry);
    });
    connect(m_judging, &JudgingDesk::aborted, this, [this] {
        m_abandonsMarks = true;
        m_abandonsMarks = close();
    });

    const auto refreshList = [this] {
        Workstation::attemptQuietly([&] { m_list->refresh(); });
        focusEntry();
    };
    connect(m_follower, &scoring::Follower::listOutdated, this, refreshList);
    connect(m_follower, &scoring::Follower::switched, this, [this, refreshList] {
        m_commands->applyPermissions();
        m_list->applySettings();
        refreshList();
        m_desk.entriesChanged();
    });
}

void Form2::connectViews() {
    using scoring::RegisterView;
    serve(Command::Register, [this] {
        toggleView(Command::Register);
        refreshViews();
        if (m_register->isVisible() && m_judging->FrNotes()->isVisible())
            m_register->setFocus();
    });
    connect(m_register, &RegisterView::exerciseChosen, this, [this](scoring::Exercise exercise) {
        m_judging->load(exercise.Num, exercise.Aparell);
        if (!m_judging->NotaPendent())
            m_register->setFocus();
    });
    connect(m_register, &RegisterView::numberBoxWanted, m_judging, &JudgingDesk::acceptAndGoOn);
    connect(m_register, &RegisterView::marksWanted, m_judging, &JudgingDesk::focusMarks);

    serve(Command::ClassificationTab, [this] {
        toggleView(Command::ClassificationTab);
        if (m_commands->isChecked(Command::ClassificationTab))
            m_classification->showAllAround();
    });
    connect(m_classification, &scoring::ClassificationTab::numberBoxWanted, m_judging,
            &JudgingDesk::acceptAndGoOn);
}

void Form2::activateDesk(OrganizerRequest request) {
    m_judging->applyOptions();
    m_follower->applyOptions();
    m_judging->refresh();
    if (m_judging->PnLocal()->heading().isEmpty())
        m_classification->setCurrentEntry(m_list->currentEntry());

    const std::optional<RequestedEntry> wanted =
        std::exchange(station().state().EntradaPeticio, std::nullopt);
    const std::optional<int> typed = m_judging->PnLocal()->number();
    const int Dorsal = wanted ? wanted->Dorsal : typed.value_or(station().state().NumActual.value_or(0));
    const std::optional<Apparatus> apparatus = wanted ? std::optional(wanted->apparatus) : std::nullopt;
    const bool isIdle = !m_judging->NotaPendent() && !m_list->isRowChanged();
    if (isIdle && request == OrganizerRequest::EntryLocated) {
        if (wanted && m_list->locate(Dorsal, columnOf(wanted->apparatus))) {
            station().state().PosicioLlistat = m_list->currentRow();
            m_list->takeFocus();
        }
        m_list->presentCurrent();
    } else if (isIdle && takesMarks() && Dorsal != 0 && (!typed || request == OrganizerRequest::ShowScores)) {
        m_judging->load(Dorsal, apparatus);
    }
    refreshViews();
}

void Form2::refreshViews() {
    const bool registerShown = m_commands->isChecked(Command::Register);
    m_judging->setNumbersSheets(registerShown);
    if (registerShown)
        m_register->ActualitzarRegistreNotes();
    if (m_commands->isChecked(Command::ClassificationTab))
        m_classification->ACTUALITZARLLISTATSCOMPETICIONS();
}

/// A click that no control has taken, such as one beside the tool buttons.
void Form2::mousePressEvent(QMouseEvent*) {
    m_judging->TornarFocusEntrada();
}

/// Marks that are still pending are accepted, unless the operator has answered a failure with Abort.
bool Form2::mayLeaveDesk() {
    return m_abandonsMarks || m_judging->AceptarNota(false) || m_abandonsMarks;
}

} // namespace brivol::organizer
