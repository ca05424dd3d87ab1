// What the desk's keys and buttons do: accepting a score, and moving on.

#include "scoring/windows/judging_desk.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "data/file_version.h"
#include "entries/entry.h"

namespace brivol::scoring {

void JudgingDesk::onKey(DeskKey key) {
    switch (key) {
    case DeskKey::Enter: return BtNum();
    case DeskKey::Accept: return acceptAndGoOn();
    case DeskKey::PreviousGymnast: return press(DeskButton::PreviousGymnast);
    case DeskKey::NextGymnast: return press(DeskButton::NextGymnast);
    case DeskKey::NextApparatus:
        // The key is one of the stepping keys, which a desk that steps by itself leaves alone.
        if (!m_options.PasarOrdrePas)
            press(DeskButton::NextApparatus);
        return;
    }
}

void JudgingDesk::press(DeskButton button) {
    using enum DeskButton;
    if (!m_navigation->offers(button) || !m_panel->finishTyping())
        return;
    const bool acceptsFirst = button == Accept || button == PreviousGymnast || button == NextGymnast;
    if (NotaPendent() && !acceptsFirst)
        return;

    switch (button) {
    case FirstGymnast: return goToEnd(Direction::Forward);
    case LastGymnast: return goToEnd(Direction::Back);
    case PreviousGymnast: return PasarGimnastaOrdrePas(Direction::Back);
    case NextGymnast: return PasarGimnastaOrdrePas(Direction::Forward);
    case PreviousApparatus: return stepApparatus(Direction::Back);
    case NextApparatus: return stepApparatus(Direction::Forward);
    case Accept: accept({.forced = m_options.Terminal == TerminalRole::Control, .mayStep = true}); return;
    }
}

void JudgingDesk::acceptAndGoOn() {
    accept({.mayStep = true});
}

bool JudgingDesk::AceptarNota(bool mayStep) {
    return !NotaPendent() || accept({.mayStep = mayStep});
}

void JudgingDesk::takeOver(Exercise exercise) {
    const auto isIt = [exercise](const ScoreSheet& sheet) { return sheet.exercise == exercise; };
    const bool loaded = loadEntry(
        {.Dorsal = exercise.Num, .origin = Origin::Elsewhere, .exactly = isIt, .showsProgress = false});
    // An accepted score shows the progress that it has made.
    if (!(loaded && m_sheet && isIt(*m_sheet) && accept({.forced = true})))
        showProgress();
}

bool JudgingDesk::accept(Manner manner) {
    if (m_inStep || !m_panel->finishTyping())
        return false;
    const bool typed = NotaPendent();
    if (!typed && !(manner.forced && m_sheet)) {
        focusNumberBox();
        return true;
    }
    const bool steps = typed && manner.mayStep && m_options.PasarOrdrePas;
    if (!(manner.forced || confirm()) || !store(manner.forced, steps)) {
        if (!focusMarks())
            focusNumberBox();
        return false;
    }

    focusNumberBox();
    const bool drivesScoreboard = m_options.Terminal == TerminalRole::Control && m_options.Monitor;
    if (m_options.MostrarPanel && (drivesScoreboard || (typed && !m_sheet->marks.results[Jury::D].isEmpty())))
        emit scoreAnnounced(m_sheet->exercise);
    if (steps)
        PasarGimnastaOrdrePas(Direction::Forward);
    else if (m_progressStored)
        showProgress(*m_progressStored);
    else
        showProgress();
    return true;
}

bool JudgingDesk::confirm() const {
    return !m_options.Solicitar ||
           m_station.prompts().show({withoutAccessKey(m_station.text(Text::ValidateButton)),
                                     m_header->heading().toUpper() + " : " + m_panel->marks().TOTAL,
                                     Severity::Question, Buttons::OkCancel}) == Answer::Ok;
}

/// The step "ACEPTAR": the score stored and, while the automatic refresh is on, ranked, in one transaction.
/// With `steps`, the turn that follows is read in it too. Nothing when the score has not been stored.
std::optional<AcceptedScore> JudgingDesk::write(const Marks& known, bool forced, bool steps) {
    const std::optional<Marks> typed = NotaPendent() ? std::optional(m_panel->marks()) : std::nullopt;
    std::optional<AcceptedScore> score;
    std::optional<PassageProgress> progress;
    std::optional<TurnRead> turnRead;
    std::optional<ScoreSheet> overtaken;
    bool deleted = false;
    const bool done = run(acceptStep, [&] {
        score.reset();
        progress.reset();
        turnRead.reset();
        try {
            Database& competition = m_station.competition();
            Transaction write(competition);
            AcceptedScore accepted =
                acceptSheet(competition, {.sheet = currentKey(competition, *m_entrant, *m_sheet),
                                          .typed = typed,
                                          .numbered = m_numbersSheets,
                                          .known = known,
                                          .entryReadAfter = true});
            // A terminal has stored the score already, so a take-over would otherwise never rank. A score of
            // zero given or taken away leaves the total as it was, but not the ranks of that apparatus.
            if (m_options.Actualitzar() && (accepted.scoreChanged || accepted.totalChanged || forced))
                accepted.ranked = rankQuietly(m_station, accepted.entry.key(), servedApparatus(m_options));
            // Her score, total and ranks as they now are, for the list.
            accepted.entry = entries::readEntry(competition, accepted.entry.key());
            if (m_station.state().HiHaJutges)
                progress = CONTROLROTACIO(competition, m_station.state().Idioma, accepted.sheet.Subdivisio);
            readBeside(accepted);
            if (steps)
                turnRead = readNextTurn(accepted.sheet, progress);
            write.commit();
            score = std::move(accepted);
        } catch (const SheetOvertaken& other) {
            overtaken = other.stored;
        } catch (const DatabaseError& error) {
            deleted = error.kind() == DatabaseError::Kind::RowGone;
            throw;
        }
    });
    if (overtaken)
        return mayReplace(*overtaken) ? write(overtaken->marks, forced, steps) : std::nullopt;
    m_progressStored = score ? progress : std::nullopt;
    m_turnRead = score ? std::move(turnRead) : std::nullopt;
    // Marks for a gymnast who has been withdrawn can never be accepted, and would hold the desk for good.
    if (!done && deleted) {
        m_sheetIsGone = true;
        showSheet();
    }
    return score;
}

/// Whether the marks typed here go over those of another computer. If those stay, the desk shows them, unless
/// the operator cancels.
bool JudgingDesk::mayReplace(const ScoreSheet& stored) {
    Answer answer = Answer::No;
    if (stored.validated && m_options.NoModificarNotes)
        refuseProtectedScore(m_station);
    else
        answer = m_station.prompts().show({m_station.text(Text::ModifyControlTitle),
                                           m_header->heading().toUpper() + " : " + stored.marks.TOTAL +
                                               " → " + m_panel->marks().TOTAL + "\n\n" +
                                               m_station.text(Text::ReplaceOtherMarksQuestion),
                                           Severity::Warning, Buttons::YesNoCancel, Answer::Cancel});
    if (answer == Answer::No) {
        present(m_entrant, &stored, m_column, false);
        refresh();
    }
    return answer == Answer::Yes;
}

/// The turn after `from`, inside the caller's transaction; nothing when it cannot be read, which leaves the
/// step to read it itself.
std::optional<JudgingDesk::TurnRead>
JudgingDesk::readNextTurn(const ScoreSheet& from, const std::optional<PassageProgress>& progress) {
    std::optional<TurnRead> read;
    Workstation::attemptQuietly([&] {
        Database& competition = m_station.competition();
        TurnRead next{from.key};
        next.turn = nextTurn(competition, servedApparatus(m_options), &from, Direction::Forward);
        if (next.turn)
            next.entry =
                readEntry({next.turn->Num},
                          progress ? std::optional(std::pair(from.Subdivisio, *progress)) : std::nullopt);
        const FileVersion version = fileVersion(competition);
        next.others = version.others;
        next.own = version.own;
        read = std::move(next);
    });
    return read;
}

/// The turn that the acceptance has read, if the step is the one that follows it and the file has not changed
/// since. It is taken only once.
std::optional<JudgingDesk::TurnRead> JudgingDesk::takeTurnRead(const ScoreSheet* from, Direction direction) {
    std::optional<TurnRead> read = std::exchange(m_turnRead, std::nullopt);
    if (!read || !from || from->key != read->from || direction != Direction::Forward)
        return std::nullopt;
    bool unchanged = false;
    Workstation::attemptQuietly([&] {
        const FileVersion version = fileVersion(m_station.competition());
        unchanged = version.others == read->others && version.own == read->own;
    });
    return unchanged ? read : std::nullopt;
}

bool JudgingDesk::store(bool forced, bool steps) {
    const std::optional<AcceptedScore> score = write(m_sheet->marks, forced, steps);
    if (!score)
        return false;

    // Unranked, it is left to the ranking on closing.
    m_station.state().HiHaCanviResultats = !score->ranked;

    Entrant entrant = *m_entrant;
    entrant.entry = score->entry;
    std::ranges::replace_if(
        entrant.sheets, [this](const ScoreSheet& sheet) { return sheet.key == m_sheet->key; }, score->sheet);
    present(entrant, &score->sheet, m_column);
    restoreNumber();
    emit accepted(*score);
    return true;
}

void JudgingDesk::PasarGimnastaOrdrePas(Direction direction) {
    if (!AceptarNota(false))
        return;
    if (!loadTurn(sheet(), m_sheet ? direction : Direction::Forward, true)) {
        m_station.prompts().beep();
        restoreNumber();
        showProgress();
        focusMarks();
    }
}

void JudgingDesk::goToEnd(Direction from) {
    if (!loadTurn(nullptr, from, false))
        BtNum();
    m_station.prompts().beep();
}

/// False when there is no such turn.
bool JudgingDesk::loadTurn(const ScoreSheet* from, Direction direction, bool onThatSheet) {
    const std::optional<TurnRead> read = takeTurnRead(from, direction);
    std::optional<Turn> turn = read ? read->turn : std::nullopt;
    if (!read && !run(passageStep, [&] {
            turn = nextTurn(m_station.competition(), servedApparatus(m_options), from, direction);
        }))
        return true;
    if (!turn)
        return false;
    Request request{turn->Num};
    if (onThatSheet)
        request.exactly = [key = turn->sheet](const ScoreSheet& sheet) { return sheet.key == key; };
    loadEntry(request, read ? &read->entry : nullptr);
    return true;
}

void JudgingDesk::stepApparatus(Direction direction) {
    if (const ScoreSheet* next = neighbouringSheet(m_entrant->sheets, m_options, m_sheet->key, direction))
        loadEntry({.Dorsal = m_entrant->Dorsal(),
                   .exactly = [key = next->key](const ScoreSheet& sheet) { return sheet.key == key; }});
}

} // namespace brivol::scoring
