/*
 * Holds what a classification window lists and turns it into rows, columns and cells. Changes of
 * kind or order pass an altered copy of the view to select(), which reads the file and then has
 * layOut() rebuild the rows. isOutdated() compares the file's version and the station's state with
 * those of the last reading, and leaves the version it found for the select() that follows. line()
 * and cells() answer from memory, so they show the last reading until the next one.
 */
#include "classification/live_classification.h"

#include "classification/live_tables.h"
#include "data/category_apparatus.h"
#include "ranking/teams.h"

#include <utility>

namespace brivol::classification {
namespace {

/// With all categories selected, the leading group's category stands for the list.
std::optional<int> compositionOf(const ApparatusByCategory& categories, const GIM11& state,
                                 Apparatus apparatus, const std::vector<Standing>& groups) {
    // With several groups listed and no category selected, the first group's category decides. A
    // category missing from the map gives no composition.
    const QString leaders = groups.empty() ? QString() : groups.front().entry["Categoria"].toText();
    const auto category = categories.find(state.CategoriaSeleccio.value_or(leaders));
    return category == categories.end() ? std::nullopt : category->second.groups[apparatus];
}

/// Forgets a reference that is no longer listed.
template <typename Listed>
Score takeReference(const std::vector<Listed>& list, View& view) {
    // Changes the caller's view, so the caller must store that view afterwards.
    if (!valueOfNamed(list, view.NomDiferencial))
        view.NomDiferencial.clear();
    return referenceValue(list, view.NomDiferencial);
}

LiveClassification::Line lineOf(const Row& entry, std::optional<Score> value) {
    return {entry["Cognoms"].toText(), entry.valueOrNull("Licencia").toInt(), value};
}

} // namespace

LiveClassification::LiveClassification(Workstation& station, Subject subject)
    : m_station(station), m_subject(subject) {
    // A window starts with groups only if the competition has nothing but groups; teams have no
    // such kind.
    m_view.VeureConjunts = !subject.isTeams() && station.state().Composicio == Composition::Groups;
}

void LiveClassification::present() {
    select(freshView());
}

// Keeps the kind, and the reference only on a single apparatus. The shown value goes back to the
// results, and the order follows the station's setting.
View LiveClassification::freshView() const {
    return {m_view.VeureConjunts, m_station.state().ConsultaPerPunts ? Order::Points : Order::Results,
            ShownValue::Results, m_subject.apparatus ? m_view.NomDiferencial : QString()};
}

void LiveClassification::clear() {
    // Without a version read, isOutdated() is true until the next reading.
    m_readAt.reset();
    m_foundAt.reset();
    m_entries.clear();
    m_teams.clear();
    m_teamsStoring = 0;
    m_composition.reset();
    m_view = freshView();
    layOut();
}

void LiveClassification::switchKind() {
    // A copy is altered because select() compares it with m_view, which must still hold the old
    // view.
    View view = m_view;
    view.VeureConjunts = !view.VeureConjunts;
    select(view);
}

void LiveClassification::switchOrder() {
    View view = m_view;
    view.ModeOrdre = view.ModeOrdre == Order::Points ? Order::Results : Order::Points;
    select(view);
}

ShownValue LiveClassification::nextValue() const {
    // Points count as a third value only where they are in use: with three kinds 2 is followed by
    // 0, with two 1 is.
    const int kinds = m_station.state().ConsultaPerPunts ? 3 : 2;
    return ShownValue((int(m_view.ValorMostrat) + 1) % kinds);
}

void LiveClassification::showNextValue() {
    // Changes only how cells are made, so nothing is read again.
    m_view.ValorMostrat = nextValue();
}

void LiveClassification::chooseReference(int row) {
    const std::optional<Line> chosen = line(row);
    // Team members have no value and cannot be a reference. A row with the value already in use
    // changes nothing.
    if (!chosen || !chosen->value || chosen->value == m_ValorDiferencial)
        return;
    m_view.NomDiferencial = chosen->name.trimmed();
    m_ValorDiferencial = *chosen->value;
    // A blank name cannot be found again, so the leader's value serves. The list is not empty, or
    // line() would have given nothing.
    if (m_view.NomDiferencial.isEmpty())
        m_ValorDiferencial = m_subject.isTeams() ? m_teams.front().value : m_entries.front().value;
}

std::optional<LiveClassification::Line> LiveClassification::line(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    if (!m_subject.isTeams())
        return lineOf(m_entries[row].entry, m_entries[row].value);
    const auto& [team, member, place] = m_teamRows[row];
    if (member)
        return lineOf(*member, std::nullopt);
    // The last field tells whether the team has a penalty, read from its first member. A listed
    // team must therefore have at least one member.
    return Line{team->name(), 0, team->value, !team->members.front()["PenEquip"].isEmpty()};
}

Cells LiveClassification::cells(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    // Uses the state saved by layOut(), not the station's present one, so that the cells fit the
    // columns made with it.
    const Presentation how{m_state, m_view, m_ValorDiferencial, m_station.decimalSeparator()};
    if (m_subject.apparatus)
        return apparatusCells(m_entries[row], *m_subject.apparatus, how);
    if (!m_subject.isTeams())
        return individualCells(m_entries[row], how);
    const auto& [team, member, place] = m_teamRows[row];
    return member ? memberCells(*team, *member, how) : teamCells(*team, place, how);
}

bool LiveClassification::lacksPoints() const {
    // The first team stands for all: by points it has the most, so zero there means that no team
    // has any.
    return m_view.ModeOrdre == Order::Points && !m_teams.empty() && m_teams.front().value.isZero();
}

bool LiveClassification::isOutdated() {
    m_foundAt = fileVersion(m_station.competition());
    // The test of m_readAt comes first because the next one dereferences it.
    const bool outdated = !m_readAt || *m_readAt != *m_foundAt || m_state != m_station.state();
    // With nothing to read, the version is dropped, or a much later select() would take it for a
    // recent one.
    if (!outdated)
        m_foundAt.reset();
    return outdated;
}

// Puts the team list back to its initial view and tells whether that changed anything. Only
// another order needs a reading; a different shown value or reference is settled with the teams at
// hand.
bool LiveClassification::startTeamsAfresh() {
    View fresh = freshView();
    if (fresh == m_view)
        return false;
    if (fresh.ModeOrdre != m_view.ModeOrdre) {
        select(std::move(fresh));
        return true;
    }
    m_ValorDiferencial = takeReference(m_teams, fresh);
    m_view = std::move(fresh);
    layOut();
    return true;
}

void LiveClassification::select(View view) {
    // A version found earlier is at most older than the file: the next tick then reads again.
    FileVersion readAt =
        m_foundAt ? *std::exchange(m_foundAt, std::nullopt) : fileVersion(m_station.competition());
    if (m_subject.isTeams()) {
        // The teams listed are taken over while their members are as they were, and in the same order.
        std::vector<TeamStanding> none;
        // The storing count belongs to one order, so another order starts it from 0, just as it
        // takes over no teams.
        if (view.ModeOrdre != m_view.ModeOrdre)
            m_teamsStoring = 0;
        // The call returns a function that makes the list, and the final parentheses run it at
        // once.
        m_teams = totalTeamsAgainForLater(
            m_station.competition(), m_station.state(), ranking::teamWindowRun(m_station),
            {m_station.state().FiltreGimnastes, view.ModeOrdre},
            view.ModeOrdre == m_view.ModeOrdre ? m_teams : none, m_teamsStoring)();
        m_ValorDiferencial = takeReference(m_teams, view);
    } else {
        selectEntries(view);
        m_ValorDiferencial = takeReference(m_entries, view);
    }
    // Stored only now: the comparisons above need the old view, and a reading that throws leaves
    // it in place.
    m_view = std::move(view);
    // m_teamRows points into the m_teams replaced above, so the rows must be rebuilt before line()
    // or cells() runs.
    layOut();
    // The team totals are this window's own writes, which the next tick is not to take for a change.
    takeOwnWrites(readAt, m_station.competition());
    m_readAt = readAt;
}

// May change the kind in the view, so the caller takes the reference and stores the view only
// after this.
void LiveClassification::selectEntries(View& view) {
    Database& file = m_station.competition();
    const GIM11& state = m_station.state();
    // The entries that are listed as they were are taken over from the list shown. It stays whole until all
    // is read, as it must when a reading fails: the file is read before any function of the reading runs,
    // and one that lists nothing takes nothing.
    const auto read = [&](bool groups) {
        return readStandingsAgainForLater(
            file, state,
            {state.FiltreGimnastes, m_subject.apparatus, groups, view.ModeOrdre, state.NumClassificats},
            m_entries);
    };
    std::optional<ApparatusByCategory> categories;
    const auto readCategories = [&](bool groups) {
        // Only groups on an apparatus need the composition. It is read once, even when both kinds
        // are tried.
        if (m_subject.apparatus && groups && !categories)
            categories = readCategoryApparatus(file);
    };

    StandingsRead listed = read(view.VeureConjunts);
    readCategories(view.VeureConjunts);
    std::vector<Standing> entries = listed();
    bool fallsBack = false;
    // While neither kind has a result the kind stays, or the window would swap its title at every tick.
    if (entries.empty() && !state.ModeConsulta) {
        // The other kind is tried only when the chosen one lists nothing. If it has entries, the
        // window changes over to it.
        StandingsRead others = read(!view.VeureConjunts);
        readCategories(!view.VeureConjunts);
        std::vector<Standing> listedOthers = others();
        fallsBack = !listedOthers.empty();
        if (fallsBack) {
            view.VeureConjunts = !view.VeureConjunts;
            entries = std::move(listedOthers);
        }
    }
    // The categories are there to dereference: readCategories() has run for whichever kind was
    // kept.
    m_composition = m_subject.apparatus && view.VeureConjunts
                        ? compositionOf(*categories, state, *m_subject.apparatus, entries)
                        : std::nullopt;
    // After a fallback the other kind is known to be empty, so no switch to it is offered.
    m_canSwitchKind = !state.ModeConsulta && state.Composicio == Composition::Both && !fallsBack;
    m_entries = std::move(entries);
}

// Must follow every change of m_teams, because the rows keep pointers to its teams and their
// members. The state saved here is also the one that isOutdated() compares.
void LiveClassification::layOut() {
    m_state = m_station.state();
    m_columns = columnsOf(m_subject, m_state);
    m_teamRows.clear();
    Place shown;
    for (const TeamStanding& team : m_teams) {
        // A tied team shows the place of the last team before it that was not tied: if the second
        // ties with the first, both show the first's place.
        if (!team.place.tied)
            shown = team.place;
        m_teamRows.push_back({&team, nullptr, shown});
        // Lists at most GimnastesEquip members for each team. A negative setting becomes 0, as
        // std::views::take needs a count that is not negative.
        for (const Row& member : team.members | std::views::take(std::max(m_state.GimnastesEquip, 0)))
            m_teamRows.push_back({&team, &member, shown});
    }
}

} // namespace brivol::classification
