/*
 * Works out what the import window offers for a source and turns the lists shown into a mapping.
 * listedTables() filters the tables, preselectedTable() picks a position among such names, and
 * fieldChoices() fills the ten lists in one of four ways: no rows, a competition's fixed columns,
 * the exchange table's fixed columns, or columns matched by kind. mappingOf() reads the chosen
 * columns back. Nothing is kept between calls: remembered choices come in as arguments.
 */
#include "importing/mapping.h"

#include "common/text.h"

#include <algorithm>

namespace brivol::importing {
namespace {

struct FieldShape {
    ColumnKind kind;
    const char* exchangeColumn;
    const char* competitionColumn; ///< Empty: the field is not fed from another competition.
};

// Indexed by Field, so the rows must stand in the enum's order: shapes[1] is Name, fed from
// "cognoms" in a competition and "Name" in an exchange table. The kind counts only for other
// tables, where byColumns() filters by it.
constexpr std::array<FieldShape, fieldCount> shapes{{
    {ColumnKind::LongInteger, "Code Brivol", "Licencia"},
    {ColumnKind::Text, "Name", "cognoms"},
    {ColumnKind::Text, "Surnames", ""},
    {ColumnKind::Text, "Team", "club"},
    {ColumnKind::Text, "Institution", "institucio"},
    {ColumnKind::Text, "Federation", "fed"},
    {ColumnKind::Text, "Category", "categoria"},
    {ColumnKind::DateTime, "Date", "dataneix"},
    {ColumnKind::YesNo, "No Team", "noequip"},
    {ColumnKind::YesNo, "Group", "Conjunt"},
}};

bool named(const QString& name, const char* wanted) {
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// A list of one column that the user cannot change. An empty `column`, as Surnames has for a
// competition, is still selected, but its text is empty, so the field counts as not mapped.
FieldChoice fixed(const QString& column) {
    return {{column}, false, 0, false};
}

/// Whether `remembered` is the placeholder for no column: in the language in use, or in the one that was in
/// use when the choice was remembered.
bool remembersNone(const QString& remembered, const QString& none) {
    if (remembered.compare(none, Qt::CaseInsensitive) == 0)
        return true;
    // The placeholder is remembered as it was shown, so after a change of language it no longer
    // equals `none`.
    return std::ranges::any_of(allLanguages, [&](Language language) {
        return remembered.compare(text(language, Text::NonePlaceholder), Qt::CaseInsensitive) == 0;
    });
}

FieldChoice byColumns(const SourceTable& table, Field field, const QString& remembered, const QString& none) {
    FieldChoice choice;
    choice.offersNone = field != Field::Name;
    if (choice.offersNone)
        choice.entries += none;
    // Where the real columns begin: 1 after the placeholder, 0 for Name. The search below starts
    // here, so the placeholder is not taken for a column.
    const int first = int(choice.entries.size());
    for (const SourceColumn& column : table.columns)
        if (column.kind == shapes[size_t(field)].kind)
            choice.entries += column.name;
    choice.enabled = choice.entries.size() > first;

    const auto found =
        std::find_if(choice.entries.begin() + first, choice.entries.end(), [&](const QString& entry) {
            return entry.compare(remembered, Qt::CaseInsensitive) == 0;
        });
    // With the entries (None), A, B, a remembered "b" selects 2, a remembered placeholder 0, and a
    // name that this table lacks 1, the first column. Without columns of the kind, the placeholder
    // is selected, or nothing for Name.
    if (found != choice.entries.end())
        choice.selected = int(found - choice.entries.begin());
    else if (choice.offersNone && remembersNone(remembered, none))
        choice.selected = 0;
    else if (choice.enabled)
        choice.selected = first;
    else
        choice.selected = choice.offersNone ? 0 : -1;
    return choice;
}

} // namespace

QStringList listedTables(const Source& source) {
    QStringList names;
    for (const SourceTable& table : source.tables) {
        const bool listed = source.kind == SourceKind::Ours
                                ? named(table.name, competitionTable)
                                : !table.name.startsWith("MSys", Qt::CaseInsensitive);
        if (listed)
            names += table.name;
    }
    return names;
}

bool mayChooseTable(const Source& source, const QString& chosen) {
    return source.kind != SourceKind::Ours && chosen != QLatin1String(exchangeTable);
}

std::optional<int> preselectedTable(const QStringList& tables, const QString& remembered) {
    if (tables.isEmpty())
        return std::nullopt;
    int position = 0;
    // The loop goes on after a match, so a later remembered table wins: for A, gim, B with "b"
    // remembered, gim sets 1 and B then sets 2.
    for (int i = 0; i < tables.size(); ++i) {
        if (named(tables[i], competitionTable) && position == 0)
            position = i;
        else if (tables[i].compare(remembered, Qt::CaseInsensitive) == 0)
            position = i;
    }
    return position;
}

FieldChoices fieldChoices(const SourceTable& table, bool hasRows,
                          const std::array<QString, fieldCount>& remembered, const QString& none) {
    FieldChoices choices;
    // Each list, even Name's, then holds the placeholder alone, so mappingOf() maps no field.
    if (!hasRows) {
        choices.fill({{none}, true, 0, false});
        return choices;
    }
    if (named(table.name, competitionTable)) {
        for (size_t n = 0; n < fieldCount; ++n)
            choices[n] = fixed(shapes[n].competitionColumn);
        return choices;
    }
    if (named(table.name, exchangeTable)) {
        for (size_t n = 0; n < fieldCount; ++n)
            choices[n] = fixed(shapes[n].exchangeColumn);
        FieldChoice& surnames = choices[size_t(Field::Surnames)];
        const bool noSurnames = remembersNone(remembered[size_t(Field::Surnames)], none);
        // Surnames alone stay open to the user here. The fixed column's name is read before the
        // assignment replaces it, and becomes entry 1.
        surnames = {{none, surnames.entries.front()}, true, noSurnames ? 0 : 1, true};
        return choices;
    }
    for (size_t n = 0; n < fieldCount; ++n)
        choices[n] = byColumns(table, Field(n), remembered[n], none);
    // Without a name there is nothing for surnames to complete.
    if (choices[size_t(Field::Name)].entries.isEmpty())
        choices[size_t(Field::Surnames)] = {};
    return choices;
}

Mapping mappingOf(const FieldChoices& choices) {
    Mapping mapping;
    for (size_t n = 0; n < fieldCount; ++n)
        mapping.columns[n] = choices[n].column();
    return mapping;
}

QString fieldLabel(Language language, Field field) {
    const auto upper = [&](Text id) { return text(language, id).toUpper(); };
    const auto first = [&](Text id) { return '&' + upper(id); };
    // Capitals come first because they can lengthen a text (a German sharp s becomes SS), and the
    // position must be that of the last letter shown.
    const auto last = [&](Text id) {
        const QString caption = upper(id);
        return withAccessKey(caption, caption.size() - 1);
    };
    QString label;
    switch (field) {
    case Field::Code: label = first(Text::Code); break;
    case Field::Name: label = first(Text::GymnastNameHeading); break;
    case Field::Surnames: label = first(Text::LastNames); break;
    case Field::Team: label = last(Text::Team); break;
    case Field::Institution: label = first(Text::Institution); break;
    case Field::Federation:
        label = language == Language::Spanish || language == Language::Portuguese
                    ? withAccessKey(upper(Text::Initials), 2) + ' ' + upper(Text::Federation)
                    : upper(Text::Initials) + " &" + upper(Text::Federation);
        break;
    case Field::Category: label = last(Text::Category); break;
    case Field::Born: label = first(Text::BirthDate); break;
    case Field::NoTeam: label = upper(Text::ExcludeFromTeamOption); break;
    case Field::Group: label = upper(Text::Ensemble); break;
    }
    return '[' + label + ']';
}

} // namespace brivol::importing
