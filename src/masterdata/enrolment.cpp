/*
 * Copies people chosen from the master tables of the general database into a competition file,
 * leaving out those already there. readPersons loads the rows, composeNames then fills in
 * competitionName and writes surname answers back to the master row, and enrol relies on those
 * names for its duplicate checks and inserts, all in one transaction on the competition file. For
 * gymnasts, a Target carries the known codes and names and the last number and position from one
 * insert to the next, so a later person is checked against earlier ones. Judges and coaches share
 * one routine that compares names only.
 */
#include "masterdata/enrolment.h"

#include "data/category_apparatus.h"
#include "entries/entry_changes.h"
#include "entries/renumbering.h"

#include <map>
#include <set>

namespace brivol::masterdata {
namespace {

/// The master table of a list, and the field that holds a judge's federation or a gymnast's club.
struct ListTable {
    QString table;
    // Fields that a master table lacks are selected as NULL or '' under the same name, so
    // readPersons can read every list with one loop.
    QString more; ///< The fields read besides the names, as they are named in Person.
};

ListTable tableOf(PersonList list) {
    switch (list) {
    case PersonList::Gymnasts:
        return {"Gimnasta", "Dataneix, Categoria, Categoria2, Club, Fed, '' AS Federacio"};
    case PersonList::Judges:
        return {"Jutges", "NULL AS Dataneix, '' AS Categoria, '' AS Categoria2, '' AS Club, Fed, Federacio"};
    case PersonList::Coaches:
        return {"Entrenador",
                "NULL AS Dataneix, '' AS Categoria, '' AS Categoria2, Club, Fed, '' AS Federacio"};
    }
    return {};
}

/// What one transaction of the enrolment knows of its target, kept up to date as it writes.
class Target {
public:
    // Only keeps the references. readEntries must run before hasEntry, addEntry or addSheet, since
    // until then no entry is known and numbers and positions would count from 0.
    Target(Database& file, Database& general) : m_file(file), m_general(general) {}

    void readEntries() {
        for (const Row& entry : m_file.query("SELECT Licencia, Cognoms FROM gim")) {
            // Code 0 means no code and is left out; such an entry can be found by its name alone.
            if (const qint64 code = entry["Licencia"].toInt64())
                m_codes.insert(code);
            m_names.insert(entry["Cognoms"].toText());
        }
        const Value highest = m_file.queryValue("SELECT max(Dorsal) FROM gim");
        // With no entries max gives NULL, and counting starts one below firstNumber instead of at
        // 0.
        m_dorsal = highest.isNull() ? entries::firstNumber - 1 : highest.toInt();
        m_position = m_file.queryValue("SELECT max(OrdrePas) FROM Rot").toInt();
    }

    bool hasEntry(qint64 code, const QString& name) const {
        // A nonzero code decides alone: two gymnasts of the same name with codes 1201 and 1305
        // both get an entry. The name is compared only for code 0, which is also how a group is
        // looked up.
        return code != 0 ? m_codes.contains(code) : m_names.contains(name);
    }

    /// Adds an entry with the next number, which it returns.
    int addEntry(Fields fields, qint64 code, const QString& name) {
        // Counted on from the last number given, so gim need not be queried again for each person.
        m_dorsal = entries::numberAfter(m_dorsal);
        fields.push_back({"Dorsal", m_dorsal});
        m_file.insert("gim", fields);
        // Recording the new entry makes a second occurrence of the same person in one enrolment
        // count as present.
        if (code != 0)
            m_codes.insert(code);
        m_names.insert(name);
        return m_dorsal;
    }

    void addSheet(Fields fields) {
        // Positions run on across all persons of the enrolment: if the highest stored is 40, the
        // next three sheets take 41, 42 and 43.
        fields.push_back({"OrdrePas", ++m_position});
        fields.push_back({"Subdivisio", 0});
        m_file.insert("Rot", fields);
    }

    /// What entries of `Categoria` perform, as the general database knows it; nothing for an unknown one.
    const CategoryApparatus& apparatusOf(const QString& Categoria) {
        auto found = m_apparatus.find(Categoria);
        if (found == m_apparatus.end()) {
            // `Rit = 0` is 0 for a row with a nonzero Rit and 1 for a row with Rit 0, so the
            // former is preferred when a name occurs in both; RowKey settles ties.
            const auto row = m_general.queryRow(
                "SELECT * FROM Categoria WHERE Categoria = ? ORDER BY Rit = 0, RowKey", {Categoria});
            // An unknown category is cached as well, with a default value, so it is queried once
            // only. The returned reference stays valid when more categories are added, as a
            // std::map does not move its elements.
            found =
                m_apparatus.emplace(Categoria, row ? CategoryApparatus::fromRow(*row) : CategoryApparatus())
                    .first;
        }
        return found->second;
    }

    // The order of the result matters: callers number Rotacio by it. Without byCategory it follows
    // allApparatus, whatever order the choices were made in.
    std::vector<Apparatus> chosenApparatus(const Enrolment& request, const QString& Categoria, bool Conjunt) {
        if (request.byCategory)
            return Categoria.isEmpty() ? std::vector<Apparatus>() : apparatusOf(Categoria).performed(Conjunt);
        std::vector<Apparatus> chosen;
        for (const Apparatus apparatus : allApparatus)
            if (request.apparatus[apparatus])
                chosen.push_back(apparatus);
        return chosen;
    }

    /// The entry dialog offers a category's apparatus from its row, and the order check needs it.
    void ensureCategory(const QString& Categoria) {
        // insert reports true for the first use of a name only, so the two databases are consulted
        // once per category however many entries share it.
        if (m_ensured.insert(Categoria).second)
            entries::addCategoryIfAbsent(m_file, m_general, Categoria);
    }

    Database& file() { return m_file; }

private:
    Database& m_file;
    Database& m_general;
    std::set<qint64> m_codes;
    // Holds the names of groups as well as individuals, since both are rows of gim.
    std::set<QString> m_names;
    std::set<QString> m_ensured;
    std::map<QString, CategoryApparatus> m_apparatus;
    int m_dorsal = 0;
    int m_position = 0;
};

// Adds an entry for each person not yet present, in the order given, which therefore decides the
// numbers, and then her sheets if they are wanted.
void enrolIndividuals(Target& target, const Enrolment& request, const std::vector<Person>& persons,
                      EnrolmentResult& result) {
    for (const Person& person : persons) {
        const QString& name = person.competitionName;
        if (target.hasEntry(person.licencia, name)) {
            ++result.present;
            continue;
        }
        const QString Categoria = request.secondCategory ? person.Categoria2 : person.Categoria;
        // A team replaces the club in Club only; Institucio keeps her own. A gymnast of club B
        // entered for team A gets Club A and Institucio B.
        const QString Club = request.team.isEmpty() ? person.Club : request.team;
        // The entry and its sheets start from this same set, so that category and club agree in
        // gim and Rot.
        const Fields shared{{"Categoria", Value(Categoria).orNull()},
                            {"Club", Value(Club).orNull()},
                            {"Institucio", Value(person.Club).orNull()}};
        Fields fields = shared;
        fields.push_back({"Cognoms", name});
        fields.push_back({"Licencia", person.licencia != 0 ? Value(person.licencia) : Value()});
        fields.push_back({"Dataneix", person.Dataneix.orNull()});
        fields.push_back({"Fed", Value(person.Fed).orNull()});
        if (request.outsideTeam)
            fields.push_back({"NoEquip", true});
        const int dorsal = target.addEntry(fields, person.licencia, name);
        ++result.added;
        result.addedIndividuals = true;
        // Done before the check on withPassage, because the category needs its row even when no
        // sheets are written.
        target.ensureCategory(Categoria);
        if (!request.withPassage)
            continue;
        // Rotacio restarts at 1 for each gymnast, unlike OrdrePas, which Target keeps counting:
        // three apparatus give her Rotacio 1, 2 and 3.
        int Rotacio = 0;
        for (const Apparatus apparatus : target.chosenApparatus(request, Categoria, false)) {
            Fields sheet = shared;
            sheet.push_back({"Rotacio", ++Rotacio});
            sheet.push_back({"Nom", name});
            // The number just given to the entry is what ties the sheet to it.
            sheet.push_back({"Num", dorsal});
            sheet.push_back({"Aparell", int(apparatus)});
            sheet.push_back({"Conjunt", false});
            target.addSheet(sheet);
            result.wroteSheets = true;
        }
    }
}

// Inserts the persons who are not yet members of `group` and adds the newly performed apparatus to
// those who are. enrolGroup calls it only after writing a sheet, so at least one apparatus in
// `performed` is set.
void addMembers(Database& file, const QString& group, const std::vector<Person>& persons,
                const PerApparatus<bool>& performed) {
    const Rows members = file.query("SELECT RowKey, Nom, Licencia FROM Conjunts WHERE Conjunt = ?", {group});
    // `members` is read once, before any insert, so the persons inserted by this call are
    // remembered here.
    std::vector<std::pair<qint64, QString>> added;
    for (const Person& person : persons) {
        const QString& name = person.competitionName;
        // The same rule as Target::hasEntry: by code when she has one, otherwise by name.
        const auto same = [&](qint64 code, const QString& Nom) {
            return person.licencia != 0 ? code == person.licencia : Nom == name;
        };
        const auto member = std::ranges::find_if(
            members, [&](const Row& row) { return same(row["Licencia"].toInt64(), row["Nom"].toText()); });
        if (member == members.end() &&
            std::ranges::none_of(added, [&](const auto& other) { return same(other.first, other.second); })) {
            Fields fields{{"Conjunt", group},
                          {"Nom", name},
                          {"Licencia", person.licencia != 0 ? Value(person.licencia) : Value()},
                          {"Categoria", Value(person.Categoria).orNull()}};
            // A new row gets a value for every apparatus, false ones included.
            for (const Apparatus apparatus : allApparatus)
                fields.push_back({namesOf(apparatus).memberField, performed[apparatus]});
            file.insert("Conjunts", fields);
            added.emplace_back(person.licencia, name);
            continue;
        }
        // She occurs twice in `persons` and was inserted earlier in this loop with these same
        // flags, so there is nothing to add.
        if (member == members.end())
            continue;
        // The apparatus of several enrolments add up.
        Fields more;
        // Only true flags are written, as writing false would erase an earlier enrolment: a member
        // stored with the first apparatus and enrolled now for the second ends up with both.
        for (const Apparatus apparatus : allApparatus)
            if (performed[apparatus])
                more.push_back({namesOf(apparatus).memberField, true});
        file.update("Conjunts", member->key(), more);
    }
}

void enrolGroup(Target& target, const Enrolment& request, const std::vector<Person>& persons,
                EnrolmentResult& result) {
    // Cut once here so that the duplicate check, the entry, the sheets and the members all use the
    // same text. A team name of 70 characters is stored and looked up as its first 60.
    const QString name = request.team.left(competitionNameSize);
    if (persons.empty() || target.hasEntry(0, name)) {
        // The group counts as one, however many persons it has. Leaving here for an empty list
        // also protects the call of back() below.
        result.present = persons.empty() ? 0 : 1;
        return;
    }
    // Her own club and federation come from the last one chosen.
    const Person& last = persons.back();
    const Fields shared{{"Categoria", Value(request.groupCategory).orNull()},
                        {"Club", request.team},
                        {"Institucio", Value(last.Club).orNull()}};
    Fields fields = shared;
    fields.push_back({"Cognoms", name});
    fields.push_back({"Fed", Value(last.Fed).orNull()});
    fields.push_back({"Conjunt", true});
    const int dorsal = target.addEntry(fields, 0, name);
    result.added = 1;
    result.addedGroup = true;
    target.ensureCategory(request.groupCategory);
    if (!request.withPassage)
        return;

    PerApparatus<bool> performed;
    int Rotacio = 0;
    for (const Apparatus apparatus : target.chosenApparatus(request, request.groupCategory, true)) {
        // Advanced before the check, so an apparatus that is skipped keeps its place: if the
        // second of three already has a sheet, the new ones get Rotacio 1 and 3.
        ++Rotacio;
        // The entry is new, but Rot can already hold sheets under this name, and an apparatus must
        // not get a second one.
        if (target.file().queryRow("SELECT 1 FROM Rot WHERE Nom = ? AND Aparell = ?", {name, int(apparatus)}))
            continue;
        Fields sheet = shared;
        sheet.push_back({"Rotacio", Rotacio});
        sheet.push_back({"Nom", name});
        sheet.push_back({"Num", dorsal});
        sheet.push_back({"Aparell", int(apparatus)});
        sheet.push_back({"Conjunt", true});
        target.addSheet(sheet);
        performed[apparatus] = true;
        result.wroteSheets = true;
    }
    // Member flags follow the sheets written just now; when there are none, Conjunts is left
    // untouched.
    if (result.wroteSheets)
        addMembers(target.file(), name, persons, performed);
}

/// Adds each person whom no row of `table` names yet in `nameField`, with the fields that `row` gives her.
void enrolStaff(Database& file, const QString& table, const QString& nameField,
                const std::vector<Person>& persons, const std::function<Fields(const Person&)>& row,
                EnrolmentResult& result) {
    // The table and field names go into the SQL text unbound, so callers must pass fixed names,
    // never input.
    const QStringList stored = file.queryTexts(QString("SELECT %1 FROM %2").arg(nameField, table));
    std::set<QString> names(stored.begin(), stored.end());
    for (const Person& person : persons) {
        // One insert both tests and records the name, so a person listed twice is added once and
        // then counted as present.
        if (!names.insert(person.competitionName).second) {
            ++result.present;
            continue;
        }
        Fields fields = row(person);
        fields.push_back({nameField, person.competitionName});
        file.insert(table, fields);
        ++result.added;
    }
}

void enrolJudges(Database& file, const std::vector<Person>& persons, EnrolmentResult& result) {
    enrolStaff(
        file, "Jutges", "Nom", persons,
        [](const Person& person) {
            // In the competition file a judge's federation goes into the Club field.
            return Fields{{"Club", Value(person.Federacio).orNull()}, {"Fed", Value(person.Fed).orNull()}};
        },
        result);
}

void enrolCoaches(Database& file, Database& general, const std::vector<Person>& persons,
                  EnrolmentResult& result) {
    enrolStaff(
        file, "Entrenador", "Entrenador", persons,
        [&](const Person& person) {
            // The master row of a coach gives only the abbreviation, so the federation's name is
            // looked up here; with several matches the lowest RowKey wins, and an empty
            // abbreviation skips the query.
            const QString Federacio =
                person.Fed.isEmpty()
                    ? QString()
                    : general
                          .queryValue("SELECT Federacio FROM Federacio WHERE abre = ? ORDER BY RowKey",
                                      {person.Fed})
                          .toText();
            return Fields{{"Licencia", person.licencia != 0 ? Value(person.licencia) : Value()},
                          {"Equip", Value(person.Club).orNull()},
                          {"Fed", Value(person.Fed).orNull()},
                          {"Federacio", Federacio}};
        },
        result);
}

} // namespace

std::vector<Person> readPersons(Database& general, PersonList list, const std::vector<RowKey>& keys) {
    const ListTable table = tableOf(list);
    // The first argument serves as both column and table, because each master table keeps the full
    // name in a column called like itself. The last argument puts a literal %1 back into the text
    // for queryEach; arg with several arguments replaces in a single pass, so it is not
    // substituted here.
    const QString sql = QString("SELECT RowKey, licencia, %1 AS Listed, Nom, Cognom1, BuscarCognom, "
                                "BuscarCognom2, %2 FROM %1 WHERE RowKey IN (%3)")
                            .arg(table.table, table.more, "%1");
    std::vector<Value> values(keys.begin(), keys.end());
    // The database may return the rows in any order, so they are collected by key and then picked
    // in the order of `keys`.
    std::map<RowKey, Person> found;
    for (const Row& row : queryEach(general, sql, values)) {
        Person person;
        person.key = row.key();
        person.licencia = row["licencia"].toInt64();
        person.name = {row["Listed"].toText(), row["Nom"].toText(), row["Cognom1"].toText(),
                       row["BuscarCognom"].toText(), row["BuscarCognom2"].toText()};
        person.Dataneix = row["Dataneix"];
        person.Categoria = row["Categoria"].toText();
        person.Categoria2 = row["Categoria2"].toText();
        person.Club = row["Club"].toText();
        person.Fed = row["Fed"].toText();
        person.Federacio = row["Federacio"].toText();
        found.emplace(person.key, std::move(person));
    }
    std::vector<Person> persons;
    // Keys without a row are passed over. The person is copied, not moved, so that a key given
    // twice yields a complete person both times.
    for (const RowKey key : keys)
        if (const auto person = found.find(key); person != found.end())
            persons.push_back(person->second);
    return persons;
}

void composeNames(Database& general, PersonList list, std::vector<Person>& persons,
                  const SurnameQuestion& ask) {
    const QStringList format = readNameFormat(general);
    const QString table = tableOf(list).table;
    for (Person& person : persons) {
        // composeName leaves its answers in person.name, so a copy taken beforehand is needed to
        // see which fields were answered.
        const PersonName before = person.name;
        person.competitionName = fittedName(composeName(format, person.name, ask), person.name.listed);
        Fields answers;
        if (person.name.BuscarCognom != before.BuscarCognom)
            answers.push_back({"BuscarCognom", person.name.BuscarCognom});
        if (person.name.BuscarCognom2 != before.BuscarCognom2)
            answers.push_back({"BuscarCognom2", person.name.BuscarCognom2});
        // Written person by person, so answers already given remain stored if a later one fails.
        if (!answers.empty())
            general.update(table, person.key, answers);
    }
}

EnrolmentResult enrol(Database& target, Database& general, const Enrolment& request,
                      const std::vector<Person>& persons) {
    EnrolmentResult result;
    // Opened before readEntries, so that reading the highest number and position and inserting
    // after them belong to the same transaction.
    Transaction write(target);
    Target file(target, general);
    switch (request.list) {
    case PersonList::Gymnasts:
        // Only gymnasts have numbers and positions; the staff lists read their own names in
        // enrolStaff.
        file.readEntries();
        if (request.group)
            enrolGroup(file, request, persons, result);
        else
            enrolIndividuals(file, request, persons, result);
        break;
    case PersonList::Judges: enrolJudges(target, persons, result); break;
    case PersonList::Coaches: enrolCoaches(target, general, persons, result); break;
    }
    write.commit();
    return result;
}

// Only ever widens: individuals added to a groups competition, or a group to an individual one,
// give Both. An enrolment that found everyone present changes nothing.
Composition compositionAfter(Composition composition, const EnrolmentResult& result) {
    if ((result.addedIndividuals && composition == Composition::Groups) ||
        (result.addedGroup && composition == Composition::Individuals))
        return Composition::Both;
    return composition;
}

std::optional<ClubTeams> readClubTeams(Database& general, const QString& Club) {
    const std::optional<Row> club =
        general.queryRow("SELECT Licencia FROM Club WHERE Club = ? ORDER BY RowKey", {Club});
    // An unknown club gives nullopt, whereas a known club without teams gives a value with empty
    // `teams`.
    if (!club)
        return std::nullopt;
    ClubTeams found{.Licencia = (*club)["Licencia"].toInt64()};
    // Equips refers to its club by the club's Licencia, held in Id, and not by RowKey.
    found.teams = general.query("SELECT Equip, Prefe FROM Equips WHERE Id = ? ORDER BY Equip, RowKey",
                                {found.Licencia});
    return found;
}

} // namespace brivol::masterdata
