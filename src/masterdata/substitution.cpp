/*
 * Replaces one value of a field by another throughout a master table, and supplies the values in
 * use and those on offer. A field name can become SQL text, so the calls that take one pass it
 * through checked first, which accepts only names from substitutedFields; the values compared and
 * stored are bound as parameters. countHolding and substitute build their condition with the same
 * helpers and so select the same rows. Where the field has an abbreviation beside it, one update
 * sets both.
 */
#include "masterdata/substitution.h"

namespace brivol::masterdata {
namespace {

/// This discipline's person, in the form that the index on the flag serves: the flag is stored after the
/// photo, and a scan that reads it reads the photo's pages too.
constexpr auto ownPerson = " AND (Rit < 0 OR Rit > 0)";

struct ListFacts {
    QString table;
    bool byDiscipline; ///< Only this discipline's rows are substituted.
    // Governs valuesInUse alone. It differs from byDiscipline for judges and coaches: their values
    // are listed from all rows, while counting and substituting touch only rows with a nonzero
    // Rit.
    bool inUseByDiscipline;
};

ListFacts factsOf(SubstitutedList list) {
    switch (list) {
    case SubstitutedList::Gymnasts: return {"Gimnasta", true, true};
    case SubstitutedList::Clubs: return {"Club", false, false};
    case SubstitutedList::Judges: return {"Jutges", true, false};
    case SubstitutedList::Coaches: return {"Entrenador", true, false};
    }
    return {};
}

/// Where the new value's abbreviation comes from: the lookup, its name field and its abbreviation, and the
/// field of the list's rows that takes it.
struct Abbreviation {
    QString table;
    QString name;
    QString abbreviation;
    QString field;
};

// Gives nullopt when the field has no abbreviation to keep in step. For the Territorial of a club,
// for example, the new value is looked up in Federacio and its abre goes into the club's Ter.
std::optional<Abbreviation> abbreviationOf(SubstitutedList list, const QString& field) {
    const bool club = field.compare("Club", Qt::CaseInsensitive) == 0;
    const bool federation = field.compare("Federacio", Qt::CaseInsensitive) == 0;
    const bool territorial = field.compare("Territorial", Qt::CaseInsensitive) == 0;
    switch (list) {
    case SubstitutedList::Gymnasts:
        return club ? std::optional<Abbreviation>({"Club", "Club", "Fed", "Fed"}) : std::nullopt;
    case SubstitutedList::Coaches:
        return club ? std::optional<Abbreviation>({"Club", "Club", "Fed", "fed"}) : std::nullopt;
    case SubstitutedList::Judges:
        return federation ? std::optional<Abbreviation>({"Federacio", "Federacio", "abre", "fed"})
                          : std::nullopt;
    case SubstitutedList::Clubs:
        if (federation)
            return Abbreviation{"Federacio", "Federacio", "abre", "Fed"};
        return territorial ? std::optional<Abbreviation>({"Federacio", "Federacio", "abre", "Ter"})
                           : std::nullopt;
    }
    return std::nullopt;
}

/// The field, which only the program names, checked against the list's own.
QString checked(SubstitutedList list, const QString& field) {
    for (const SubstitutedField& known : substitutedFields(list)) {
        // Returns the list's own spelling, not the caller's, so "club" comes back as the quoted
        // form of Club.
        if (known.field.compare(field, Qt::CaseInsensitive) == 0)
            return quoted(known.field);
    }
    throw DatabaseError(DatabaseError::Kind::NoSuchField, field, {});
}

/// The rows holding `old`, as a condition with its one parameter.
QString holding(SubstitutedList list, const QString& field, const QString& old) {
    // An empty `old` matches both NULL and '', and its condition has no placeholder. `field` goes
    // into the text as it is, so it must already have come through checked.
    QString condition = old.isEmpty() ? "IFNULL(" + field + ", '') = ''" : field + " = ?";
    // ownPerson begins with AND, so it can only follow another condition.
    return factsOf(list).byDiscipline ? condition + ownPerson : condition;
}

// Must mirror holding: no parameter for an empty `old`, otherwise exactly one, or placeholders and
// values no longer match in number.
Params holdingParams(const QString& old) {
    return old.isEmpty() ? Params() : Params{old};
}

} // namespace

std::vector<SubstitutedField> substitutedFields(SubstitutedList list) {
    std::vector<SubstitutedField> fields;
    switch (list) {
    case SubstitutedList::Gymnasts:
        fields = {{"Categoria", true}, {"Categoria2", true}, {"Club", true}};
        break;
    case SubstitutedList::Clubs: fields = {{"Federacio", true}, {"Territorial", true}}; break;
    case SubstitutedList::Judges: fields = {{"Categoria", true}, {"Federacio", true}}; break;
    case SubstitutedList::Coaches: fields = {{"Categoria", true}, {"Club", true}}; break;
    }
    // The address fields are common to all the lists and follow each list's own.
    for (const char* typed : {"Direccio", "ciutat", "codipostal", "Provincia"})
        fields.push_back({typed, false});
    return fields;
}

QStringList valuesInUse(Database& general, SubstitutedList list, const QString& field) {
    const ListFacts facts = factsOf(list);
    const QString name = checked(list, field);
    // NULL and '' are both left out, since neither is a value to pick; ORDER BY 1 sorts by the
    // single selected column.
    return general.queryTexts("SELECT DISTINCT " + name + " FROM " + facts.table + " WHERE IFNULL(" + name +
                              ", '') <> ''" + (facts.inUseByDiscipline ? ownPerson : "") + " ORDER BY 1");
}

QStringList valuesOffered(Database& general, SubstitutedList list, const QString& field,
                          const QString& TextCap) {
    // Called only to reject an unknown field; the queries below read lookup tables and do not use
    // its result.
    checked(list, field);
    // The prefix test covers Categoria2 too, which draws on the same list as Categoria.
    const bool category = field.startsWith("Categoria", Qt::CaseInsensitive);
    if (category && list == SubstitutedList::Gymnasts)
        return general.queryTexts("SELECT Categoria FROM Categoria WHERE Grup = 0 AND Rit <> 0 AND "
                                  "IFNULL(Categoria, '') <> '' AND Categoria <> ? ORDER BY Categoria, RowKey",
                                  {TextCap});
    if (category) {
        // In these lookup tables the value's column is called like the table, so one name serves
        // for both.
        const QString table = list == SubstitutedList::Judges ? "CategoriaJut" : "CategoriaEntrena";
        return general.queryTexts("SELECT " + table + " FROM " + table + " WHERE Selec <> 0 AND IFNULL(" +
                                      table + ", '') <> '' AND " + table + " <> ? ORDER BY " + table +
                                      ", RowKey",
                                  {TextCap});
    }
    // Federacio and Territorial both take their values from the federation table.
    const QString table = field.compare("Club", Qt::CaseInsensitive) == 0 ? "Club" : "Federacio";
    // The placeholder row carries the mark, but stands for no value.
    return general.queryTexts("SELECT " + table + " FROM " + table + " WHERE Selec <> 0 AND IFNULL(" + table +
                                  ", '') <> '' AND " + table + " <> ? ORDER BY " + table + ", RowKey",
                              {TextCap});
}

// Tells beforehand how many rows substitute would change for the same arguments.
int countHolding(Database& general, SubstitutedList list, const QString& field, const QString& old) {
    return general
        .queryValue("SELECT COUNT(*) FROM " + factsOf(list).table + " WHERE " +
                        holding(list, checked(list, field), old),
                    holdingParams(old))
        .toInt();
}

int substitute(Database& general, SubstitutedList list, const QString& field, const QString& old,
               const QString& now) {
    const QString name = checked(list, field);
    Transaction write(general);
    // Placeholders are filled by position, so `params` must grow in the order of the text: the new
    // value, the abbreviation if there is one, then `old` if it is not empty. Changing a gymnast's
    // club from A to B binds B, the Fed of B and A.
    QString assignments = name + " = ?";
    Params params{Value(now).orNull()};
    if (const std::optional<Abbreviation> abbreviation = abbreviationOf(list, field)) {
        const std::optional<Row> found =
            general.queryRow("SELECT " + abbreviation->abbreviation + " FROM " + abbreviation->table +
                                 " WHERE " + abbreviation->name + " = ? ORDER BY RowKey",
                             {now});
        // When the lookup does not have the new value, the rows keep the abbreviation they had.
        if (found) {
            assignments += ", " + abbreviation->field + " = ?";
            params.push_back((*found)[0]);
        }
    }
    // Appended last because the WHERE clause follows the assignments.
    const Params condition = holdingParams(old);
    params.insert(params.end(), condition.begin(), condition.end());
    const int changed = general.execute("UPDATE " + factsOf(list).table + " SET " + assignments + " WHERE " +
                                            holding(list, name, old),
                                        params);
    write.commit();
    return changed;
}

} // namespace brivol::masterdata
