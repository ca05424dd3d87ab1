// How a score sheet comes onto the desk, and what the desk shows of it.

#include "scoring/windows/judging_desk.h"

#include "common/text.h"

#include <QScopedValueRollback>

#include <map>

namespace brivol::scoring {
namespace {

// The result points into entrant.sheets, so it holds only as long as that entrant does. present()
// takes a copy.
const ScoreSheet* findSheet(const Entrant& entrant, const std::function<bool(const ScoreSheet&)>& wanted) {
    const auto found = std::ranges::find_if(entrant.sheets, wanted);
    return found == entrant.sheets.end() ? nullptr : &*found;
}

} // namespace

JudgingDesk::JudgingDesk(Workstation& station, const OrganizerOptions& options, QWidget* parent)
    : QObject(parent), m_station(station), m_options(options), m_header(new DeskHeader(station)),
      m_panel(new ScorePanel(station, options)), m_navigation(new NavigationBar(station)) {
    for (DeskStrip* strip : std::initializer_list<DeskStrip*>{m_header, m_panel, m_navigation}) {
        strip->setParent(parent);
        connect(strip, &DeskStrip::clicked, this, &JudgingDesk::TornarFocusEntrada);
    }
    // The list under the panel must not jump when an entry has no sheet.
    keepPlaceWhenHidden(*m_panel);
    m_panel->hide();

    connect(m_header, &DeskHeader::loadRequested, this, &JudgingDesk::BtNum);
    // "+" accepts a mark, so in the number box it does something only while one is pending.
    connect(&m_header->TxNum(), &DeskBox::deskKeyPressed, this, [this](DeskKey key) {
        if (key == DeskKey::Accept && !NotaPendent())
            m_station.prompts().beep();
        else
            onKey(key);
    });
    // Moving to the number box by mouse or Tab accepts a pending mark. focusNumberBox() does not,
    // because its focus reason is not one of the user's.
    connect(&m_header->TxNum(), &DeskBox::enteredByUser, this, [this] {
        if (NotaPendent())
            acceptAndGoOn();
    });
    connect(m_panel, &ScorePanel::deskKeyPressed, this, &JudgingDesk::onKey);
    connect(m_navigation, &NavigationBar::pressed, this, &JudgingDesk::press);
    applyOptions();
}

void JudgingDesk::applyOptions() {
    // A sheet that is gone disables the buttons, but the marks are locked by other rules: no
    // sheet, an apparatus that this computer does not serve, or a validated sheet when
    // NoModificarNotes is set.
    m_navigation->enableButtons(m_sheet && !m_sheetIsGone, m_options.PasarOrdrePas);
    m_panel->setLocked(!m_sheet || !m_options.serves(m_sheet->apparatus()) ||
                       (m_sheet->validated && m_options.NoModificarNotes));
}

// Whether the panel ought to show the sheet. m_panel->isVisible() is another question: it is also
// false while a widget around the panel is hidden.
bool JudgingDesk::showsSheet() const {
    const GIM11& state = m_station.state();
    return m_sheet && !m_sheetIsGone && state.HiHaJutges &&
           state.NumJutges[m_sheet->apparatus()][Jury::D] > 0;
}

bool JudgingDesk::run(const Step& step, const std::function<void()>& work) {
    // Puts back the former value at the end, also after an exception or in a step within another.
    // aborted() is still emitted inside the step.
    const QScopedValueRollback inStep(m_inStep, true);
    const StepOutcome outcome = runStep(m_station, step, m_header->TxNum().text(), work);
    if (outcome == StepOutcome::Aborted)
        emit aborted();
    return outcome == StepOutcome::Done;
}

void JudgingDesk::BtNum() {
    if (const std::optional<int> Dorsal = m_header->number())
        loadEntry({*Dorsal});
    else
        focusNumberBox();
}

// Coming from elsewhere, the entry list is moved to her row but the focus is left alone, as
// LocalitzarGimnasta() moves it only for the operator.
void JudgingDesk::load(int Dorsal, std::optional<Apparatus> apparatus) {
    loadEntry({Dorsal, Origin::Elsewhere, apparatus});
}

// Coming from the list, its row is already right, so it is not moved again, and an unknown number
// is passed over without a message.
void JudgingDesk::followList(int Dorsal, std::optional<Apparatus> apparatus) {
    // An entry without a number cannot be asked for.
    if (Dorsal != 0)
        loadEntry({Dorsal, Origin::EntryList, apparatus});
}

/// The progress of her subdivisions is read with her, since each look at the file takes its lock.
JudgingDesk::EntryRead JudgingDesk::readEntry(const Request& request,
                                              const std::optional<std::pair<int, PassageProgress>>& known) {
    Database& competition = m_station.competition();
    // Held until the return, so the entrant and the progress are read under one lock and belong to
    // the same state of the file.
    const Transaction read(competition, Transaction::Mode::Read);
    EntryRead entry{readEntrant(competition, request.Dorsal), {}};
    // Only a sheet that is judged here shows it.
    if (!entry.entrant || !request.showsProgress || !m_station.state().HiHaJutges)
        return entry;
    // Its failure is the progress's alone, which is then read again when it is shown.
    Workstation::attemptQuietly([&] {
        // Each subdivision is worked out once. With sheets in subdivisions 3, 3 and 5, and 5
        // already in `known`, CONTROLROTACIO() is called for 3 alone.
        for (const ScoreSheet& each : entry.entrant->sheets) {
            if (entry.progress.contains(each.Subdivisio))
                continue;
            entry.progress.emplace(
                each.Subdivisio,
                known && known->first == each.Subdivisio
                    ? known->second
                    : CONTROLROTACIO(competition, m_station.state().Idioma, each.Subdivisio));
        }
    });
    return entry;
}

/// With `read`, the entry as it has just been read.
bool JudgingDesk::loadEntry(const Request& request, const EntryRead* read) {
    // A pending mark belongs to the sheet on the desk, so it must be accepted before another entry
    // takes its place. If it is not, nothing is loaded.
    if (NotaPendent() && !AceptarNota(false))
        return false;
    // Shown before the reading, since run() passes the box's text to the step. The failures below
    // put the former number back.
    m_header->setNumber(request.Dorsal);
    EntryRead loaded;
    if (read)
        loaded = *read;
    else if (!run(loadStep, [&] { loaded = readEntry(request); })) {
        restoreNumber();
        return false;
    }
    const std::optional<Entrant>& entrant = loaded.entrant;
    const std::map<int, PassageProgress>& progress = loaded.progress;
    if (!entrant) {
        // The list may hold a number that has just been typed, and is stored only with its row.
        if (request.origin == Origin::EntryList)
            restoreNumber();
        else
            refuseUnknown(request.Dorsal);
        return false;
    }

    // An exact request comes first. When its sheet is not found, the choice falls to the apparatus
    // that this computer may judge.
    const ScoreSheet* sheet = request.exactly ? findSheet(*entrant, request.exactly) : nullptr;
    if (!sheet)
        sheet = MirarSiUsuariTeAccesAparell(entrant->sheets, m_options, request.apparatus);
    // Moving through the list while the navigation bar is hidden shows such an entry without a
    // sheet, instead of stopping at each with a message. An entry that has no sheets at all is not
    // refused either.
    const bool onlyBrowsing = request.origin == Origin::EntryList && !m_navigation->isVisible();
    if (!sheet && !entrant->sheets.empty() && m_station.state().HiHaJutges && !onlyBrowsing) {
        refuseUnserved(*entrant);
        return false;
    }

    // Must come before the progress, which is shown only for the sheet that is on the desk by
    // then.
    present(entrant, sheet, request.apparatus);
    if (const auto shown = m_sheet ? progress.find(m_sheet->Subdivisio) : progress.end();
        shown != progress.end())
        showProgress(shown->second);
    else if (request.showsProgress)
        showProgress();
    if (request.origin != Origin::EntryList)
        LocalitzarGimnasta(request);
    return true;
}

/// Puts the entry list on the entry that has just been loaded, and the focus where her score is typed.
void JudgingDesk::LocalitzarGimnasta(const Request& request) {
    const Row entry = m_entrant->entry;
    const bool judged = m_sheet && m_station.state().HiHaJutges;
    // A judged or exactly requested sheet fixes the column. Otherwise firstUnscored() chooses it
    // from her scores.
    if (judged || (m_sheet && request.exactly))
        m_column = m_sheet->apparatus();
    else
        m_column = firstUnscored(entry, m_sheet ? m_sheet->apparatus() : Apparatus::Corda);

    // Emitted first, because PresentarGimnastaAparell() and focusMarks() both go by whether the
    // panel is visible, which a receiver may change.
    if (showsSheet())
        emit panelsWanted();
    PresentarGimnastaAparell();
    emit listMoveWanted(entry, *m_column);
    // focusMarks() moves the focus as it is asked. The list is wanted only when the panel is
    // hidden and the sheet is judged here.
    if (request.origin == Origin::Operator && !focusMarks() && judged)
        emit listFocusWanted();
}

void JudgingDesk::refuseUnknown(int Dorsal) {
    m_station.prompts().show({m_station.text(Text::NumberCheckTitle),
                              m_station.text(Text::TheNumber) + u' ' + QString::number(Dorsal) + u' ' +
                                  m_station.text(Text::DoesNotExistSuffix),
                              Severity::Critical});
    // The entry on the desk is no longer in the file, so the desk is emptied. restoreNumber() then
    // has nothing to restore, and the number asked for stays in the box.
    if (m_entrant && m_entrant->Dorsal() == Dorsal)
        present({}, nullptr);
    restoreNumber();
    focusNumberBox();
}

void JudgingDesk::refuseUnserved(const Entrant& entrant) {
    m_station.prompts().show({controlTitle,
                              QString("%1   %2   %3.")
                                  .arg(QString::number(entrant.Dorsal()), entrant.sheets.front().Nom,
                                       m_station.text(Text::NotInThisApparatusSuffix))
                                  .toUpper(),
                              Severity::Critical});
    // Another entry on the desk stays there, and the number and the list go back to it. With
    // nobody, or with this same entry, the desk is emptied and loadTurn() is asked for a turn
    // instead.
    if (m_entrant && m_entrant->Dorsal() != entrant.Dorsal()) {
        restoreNumber();
        emit listMoveWanted(m_entrant->entry, m_sheet ? m_sheet->apparatus() : Apparatus::Corda);
    } else {
        present({}, nullptr);
        loadTurn(nullptr, Direction::Forward, false);
    }
    focusNumberBox();
}

void JudgingDesk::restoreNumber() {
    if (m_entrant)
        m_header->setNumber(m_entrant->entry["Dorsal"].toOptionalInt());
}

void JudgingDesk::refresh() {
    Workstation::attemptQuietly([&] {
        // Leaves only the lambda: with a mark pending the entry is not read again, but
        // showProgress() below still runs.
        if (!m_entrant || NotaPendent())
            return;
        const std::optional<Entrant> entrant = rereadEntrant(m_station.competition(), *m_entrant);
        const ScoreSheet* sheet = entrant ? sheetAgain(entrant->sheets, m_options, this->sheet()) : nullptr;
        present(entrant, sheet, m_column);
        // A number that is being typed is not overwritten. Otherwise the box takes the number as
        // just read, which may have changed.
        if (!m_header->TxNum().isModified())
            m_header->setNumber(entrant ? entrant->entry["Dorsal"].toOptionalInt() : std::nullopt);
    });
    showProgress();
}

void JudgingDesk::present(const std::optional<Entrant>& entrant, const ScoreSheet* sheet,
                          std::optional<Apparatus> column, bool justRead) {
    // Copied before m_entrant is replaced, since `sheet` may point into the entrant held there.
    m_sheet = sheet ? std::optional(*sheet) : std::nullopt;
    m_entrant = entrant;
    m_column = column;
    m_sheetIsGone = false;
    // The order comes from her first sheet, not from the one shown. An entrant without a sheet
    // leaves both values as they were, and only an empty desk sets the number to 0.
    if (m_sheet) {
        m_station.state().OrdrePasActual = m_entrant->sheets.front().OrdrePas;
        m_station.state().NumActual = m_entrant->Dorsal();
    } else if (!m_entrant) {
        m_station.state().NumActual = 0;
    }
    showSheet();
    if (entrant && justRead)
        emit entryShown(entrant->entry);
}

void JudgingDesk::showSheet() {
    if (showsSheet())
        m_panel->showMarks(m_sheet->marks, m_station.state().NumJutges[m_sheet->apparatus()]);
    else
        m_panel->showMarks({}, {});
    // Qt would pass the focus on as if the user had pressed Tab.
    if (!showsSheet() && m_panel->isAncestorOf(m_panel->window()->focusWidget()))
        focusNumberBox();
    // The focus has been moved by now, and the header is filled after this, because it goes by the
    // panel's visibility.
    m_panel->setVisible(showsSheet());
    applyOptions();
    PresentarGimnastaAparell();
}

void JudgingDesk::PresentarGimnastaAparell() {
    if (!m_entrant) {
        m_header->clear();
        return;
    }
    // While the panel is seen, its sheet's apparatus goes before the chosen column, so the header
    // agrees with the marks below it. With neither, the header shows her total.
    const std::optional<Apparatus> apparatus =
        m_panel->isVisible() && m_sheet ? m_sheet->apparatus() : m_column;
    m_header->showEntry(m_entrant->entry, apparatus,
                        apparatus ? m_entrant->compositions[*apparatus] : std::nullopt);
}

void JudgingDesk::showProgress() {
    if (!showsSheet())
        return;
    // When the reading fails, the panel keeps the progress that it shows.
    Workstation::attemptQuietly([&] {
        showProgress(CONTROLROTACIO(m_station.competition(), m_station.state().Idioma, m_sheet->Subdivisio));
    });
}

void JudgingDesk::showProgress(const PassageProgress& progress) {
    if (showsSheet())
        m_panel->showProgress(progress);
}

bool JudgingDesk::focusNumberBox() {
    if (m_header->isVisible())
        m_header->TxNum().startTyping();
    // Tells the caller whether there was a box to go to; a hidden header leaves the focus where it
    // is.
    return m_header->isVisible();
}

bool JudgingDesk::focusMarks() {
    if (m_panel->isVisible())
        m_panel->focusFirstBox();
    return m_panel->isVisible();
}

void JudgingDesk::TornarFocusEntrada() {
    // A pending mark draws the focus back to its boxes. An entry that already has a score leads to
    // the number box, ready for the next one. Without a score the marks come first, and the number
    // box serves when the panel is hidden.
    if (NotaPendent())
        m_panel->TORNARATXNOTES();
    else if (m_header->showsScore() || !focusMarks())
        focusNumberBox();
}

} // namespace brivol::scoring
