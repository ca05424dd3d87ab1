/*
 * Builds the two tables of the details popup. For the history, historySources() first settles the
 * columns, each with the `Notes` field that it shows and the field that decides on greying.
 * resultHistory() then walks that one list for the headings and again for every result, so cells
 * and headings cannot get out of step. teamPenalties() has two fixed columns and needs no such
 * list.
 */
#include "classification/details.h"

#include "classification/standings.h"
#include "common/text.h"

namespace brivol::classification {
namespace {

/// A column of the history and the fields of `Notes` behind it.
struct Source {
    Column column;
    QString field;
    QString usageMark; ///< The value is greyed when this field is False.
    // Marks the column by whose value the classification is ordered.
    bool bold = false;
};

// Finds the field of a value and its usage mark. The mark joins the kind of value with the
// apparatus suffix, or with "Total" when there is no apparatus: the total's points look at
// `SiNoPuntsTotal`. Only the results of Masses are read from `Salt`; its other values have their
// regular fields.
Source valueSource(Column column, std::optional<Apparatus> apparatus, ShownValue value, bool bold = false) {
    const bool underOldName = apparatus == Apparatus::Masses && value == ShownValue::Results;
    const QString mark = value == ShownValue::Points ? "SiNoPunts" : "SiNoNota";
    return {std::move(column), underOldName ? "Salt" : resultFields(apparatus).field(value),
            mark + (apparatus ? namesOf(*apparatus).suffix : "Total"), bold};
}

// Shortens three of the names to five characters to keep their columns narrow; the others stay
// whole.
QString apparatusHeading(Language language, Apparatus apparatus) {
    using enum Apparatus;
    const QString name = text(language, namesOf(apparatus).name);
    return apparatus == Aro || apparatus == Pilota || apparatus == Cinta ? name.left(5) : name;
}

std::vector<Source> historySources(const GIM11& state, std::optional<Apparatus> apparatus, const View& view,
                                   const QString& name) {
    const auto caption = [&](Text id) { return text(state.Idioma, id); };
    const bool byPoints = view.ModeOrdre == Order::Points;

    std::vector<Source> sources{
        {{ColumnKind::Name, caption(Text::CompetitionsOfPrefix) + ' ' + name}, "Competicio"},
        {{ColumnKind::Contest, caption(Text::ContestColumn)}, "Concurs"}};
    // Without an apparatus, one column for each comes before the rank. These follow the value the
    // window shows, while the score column below has the results whatever is shown.
    if (!apparatus) {
        for (const Apparatus each : allApparatus)
            sources.push_back(valueSource({ColumnKind::ApparatusValue, apparatusHeading(state.Idioma, each)},
                                          each, view.ValorMostrat));
    }
    sources.push_back({{ColumnKind::Rank, caption(Text::Ranking).left(3)}, resultFields(apparatus).rank});
    sources.push_back(valueSource({ColumnKind::Score, caption(apparatus ? Text::Results : Text::Total)},
                                  apparatus, ShownValue::Results, !byPoints));
    // The points column exists only where the state counts by points. When the order is by points,
    // it is bold in place of the score.
    if (state.ConsultaPerPunts)
        sources.push_back(valueSource({ColumnKind::Points, caption(Text::Points)}, apparatus,
                                      ShownValue::Points, byPoints));
    return sources;
}

// The name and contest columns have no usage mark. The contest is therefore always plain, and the
// name is caught by the first test.
Ink inkOf(const Source& source, const Row& result) {
    if (source.column.kind == ColumnKind::Name)
        return Ink::Competition;
    if (source.column.kind == ColumnKind::Rank)
        return podiumInk(result[source.field].toInt());
    return source.usageMark.isEmpty() || result[source.usageMark].toBool() ? Ink::Plain : Ink::NotCounted;
}

} // namespace

Table resultHistory(Database& consultation, const GIM11& state, std::optional<Apparatus> apparatus,
                    const View& view, int Licencia, const QString& name) {
    const std::vector<Source> sources = historySources(state, apparatus, view, name.trimmed());
    // The name is trimmed here as it is for the heading. It is passed as a parameter, so quotes in
    // it do no harm to the statement.
    const Condition entry =
        Licencia != 0 ? Condition{"Licencia = ?", {Licencia}} : Condition{"Cognoms = ?", {name.trimmed()}};

    Table table;
    for (const Source& source : sources)
        table.columns.push_back(source.column);
    // Excluded results are left out altogether, unlike those not counted, which stay and are
    // greyed. All fields are fetched because the sources decide which are used.
    for (const Row& result : consultation.query("SELECT * FROM Notes WHERE Exclou = 0 AND " + entry.sql +
                                                    " ORDER BY Competicio, RowKey",
                                                entry.params)) {
        Cells& cells = table.rows.emplace_back();
        for (const Source& source : sources)
            cells.push_back({result[source.field].toText(), inkOf(source, result), source.bold});
    }
    return table;
}

Table teamPenalties(Database& competition, const QString& club) {
    Table table{{{ColumnKind::Penalty}, {ColumnKind::Name}}, {}};
    // The penalties come in the order of their row keys; the value has its own ink, the
    // description the default one.
    for (const Row& penalty :
         competition.query("SELECT VarPen, Descripcio FROM PenEquip WHERE Club = ? ORDER BY RowKey", {club}))
        table.rows.push_back({{penalty["VarPen"].toText(), Ink::Penalty}, {penalty["Descripcio"].toText()}});
    return table;
}

} // namespace brivol::classification
