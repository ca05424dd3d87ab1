#include "classification/live_classification.h"

#include "classification/live_tables.h"
#include "data/category_apparatus.h"
#include "ranking/teams.h"

namespace brivol::classification {
namespace {

/// With all categories selected, the leading group's category stands for the list.
std::optional<int> compositionOf(Database& file, const GIM11& state, Apparatus apparatus,
                                 const std::vector<Standing>& groups) {
    const QString leaders = groups.empty() ? QString() : groups.front().entry["Categoria"].toText();
    const ApparatusByCategory categories = readCategoryApparatus(file);
    const auto category = categories.find(state.CategoriaSeleccio.value_or(leaders));
    return category == categories.end() ? std::nullopt : category->second.groups[apparatus];
}

/// Forgets a reference that is no longer listed.
template <typename Listed>
Score takeReference(const std::vector<Listed>& list, View& view) {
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
    m_view.VeureConjunts = !subject.isTeams() && station.state().Composicio == Composition::Groups;
}

void LiveClassification::present() {
    if (m_subject.isTeams()) {
        Database& file = m_station.competition();
        const ranking::TeamRun run = ranking::teamWindowRun(m_station);
        Transaction write(file);
        ranking::CreraMillorEquipResultats(file, run);
        if (m_station.state().ConsultaPerPunts)
            ranking::CreraMillorEquipPunts(file, run);
        write.commit();
    }
    select(freshView());
}

View LiveClassification::freshView() const {
    return {m_view.VeureConjunts, m_station.state().ConsultaPerPunts ? Order::Points : Order::Results,
            ShownValue::Results, m_subject.apparatus ? m_view.NomDiferencial : QString()};
}

void LiveClassification::clear() {
    m_entries.clear();
    m_teams.clear();
    m_composition.reset();
    m_view = freshView();
    tabulate();
}

void LiveClassification::switchKind() {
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
    const int kinds = m_station.state().ConsultaPerPunts ? 3 : 2;
    return ShownValue((int(m_view.ValorMostrat) + 1) % kinds);
}

void LiveClassification::showNextValue() {
    m_view.ValorMostrat = nextValue();
    tabulate();
}

void LiveClassification::chooseReference(int row) {
    const std::optional<Line> chosen = line(row);
    if (!chosen || !chosen->value || chosen->value == m_ValorDiferencial)
        return;
    m_view.NomDiferencial = chosen->name.trimmed();
    m_ValorDiferencial = *(m_view.NomDiferencial.isEmpty() ? m_lines.front() : *chosen).value;
    tabulate();
}

std::optional<LiveClassification::Line> LiveClassification::line(int row) const {
    return row >= 0 && row < std::ssize(m_lines) ? std::optional(m_lines[row]) : std::nullopt;
}

bool LiveClassification::lacksPoints() const {
    return m_view.ModeOrdre == Order::Points && !m_teams.empty() && m_teams.front().value.isZero();
}

void LiveClassification::select(View view) {
    if (m_subject.isTeams()) {
        const GIM11& state = m_station.state();
        m_teams = readTeamStandings(m_station.competition(), state, {state.FiltreGimnastes, view.ModeOrdre});
        m_ValorDiferencial = takeReference(m_teams, view);
    } else {
        selectEntries(view);
        m_ValorDiferencial = takeReference(m_entries, view);
    }
    m_view = std::move(view);
    tabulate();
}

void LiveClassification::selectEntries(View& view) {
    Database& file = m_station.competition();
    const GIM11& state = m_station.state();
    const auto read = [&] {
        return readStandings(file, state,
                             {state.FiltreGimnastes, m_subject.apparatus, view.VeureConjunts, view.ModeOrdre,
                              state.NumClassificats});
    };

    std::vector<Standing> entries = read();
    const bool fallsBack = entries.empty() && !state.ModeConsulta;
    if (fallsBack) {
        view.VeureConjunts = !view.VeureConjunts;
        entries = read();
    }
    m_composition = m_subject.apparatus && view.VeureConjunts
                        ? compositionOf(file, state, *m_subject.apparatus, entries)
                        : std::nullopt;
    m_canSwitchKind = !state.ModeConsulta && state.Composicio == Composition::Both && !fallsBack;
    m_entries = std::move(entries);
}

void LiveClassification::tabulate() {
    const GIM11& state = m_station.state();
    const Presentation how{state, m_view, m_ValorDiferencial, m_station.decimalSeparator()};
    m_table = {columnsOf(m_subject, state), {}};
    m_lines.clear();
    const auto add = [this](Cells cells, Line line) {
        m_table.rows.push_back(std::move(cells));
        m_lines.push_back(std::move(line));
    };

    for (const Standing& standing : m_entries)
        add(m_subject.apparatus ? apparatusCells(standing, *m_subject.apparatus, how)
                                : individualCells(standing, how),
            lineOf(standing.entry, standing.value));

    Place shown;
    for (const TeamStanding& team : m_teams) {
        if (!team.place.tied)
            shown = team.place;
        add(teamCells(team, shown, how),
            {team.name(), 0, team.value, !team.members.front()["PenEquip"].isEmpty()});
        for (const Row& member : team.members | std::views::take(std::max(state.GimnastesEquip, 0)))
            add(memberCells(team, member, how), lineOf(member, std::nullopt));
    }
}

} // namespace brivol::classification
