/*
 * Keeps the rules for storing the cards of gymnasts, judges, coaches and clubs in the general
 * database. checkSave() finds the first obstacle to a save, saveMessage() and tellsOfLicence()
 * decide what the user is told about it, and storeRecord() either writes the card or adopts the
 * row that the check found. The `cards` array names the table for each kind, so the same queries
 * serve all four. A row may be shared between disciplines through flag columns: `Rit` marks this
 * program's use of it, and adoption and removal change that flag where deleting or duplicating the
 * row would disturb the others.
 */
#include "lists/cards.h"
#include "common/text.h"

namespace brivol::lists {
namespace {

using enum Text;
using Outcome = SaveCheck::Outcome;

/// The longest full name that a name field holds.
constexpr int longestName = 255;

struct CardFacts {
    CardKind card;
    // Also the name of the column that holds the full name: the checks and writeRecord() use it in
    // both roles, as with column Gimnasta of table Gimnasta.
    const char* table;
    std::vector<const char*> carried;
    const char* trampoline; ///< How the adoption question names that discipline.
};

// factsOf() indexes this array with the enum value, so the entries have to stay in the order of
// CardKind.
const CardFacts cards[] = {
    {CardKind::Gymnast,
     "Gimnasta",
     {"Categoria", "Categoria2", "Club", "Fed", "Direccio", "ciutat", "codipostal"},
     "Trampolin"},
    {CardKind::Judge,
     "Jutges",
     {"Categoria", "Federacio", "Fed", "ciutat", "codipostal", "Provincia"},
     "Trampoli"},
    {CardKind::Coach,
     "Entrenador",
     {"Categoria", "Club", "Fed", "ciutat", "codipostal", "Provincia"},
     "Trampoli"},
    {CardKind::Club,
     "Club",
     {"Federacio", "Territorial", "NIF", "Fed", "Ter", "Direccio", "ciutat", "codipostal"},
     "Trampoli"},
};

const CardFacts& factsOf(CardKind card) {
    return cards[int(card)];
}

// The name comes first in each query, because readPickList() compares the first column with the
// text to leave out.
const char* sqlOf(PickList list) {
    switch (list) {
    case PickList::GymnastCategories:
        return "SELECT Categoria FROM Categoria WHERE Rit <> 0 AND Grup = 0 AND Selec <> 0 ORDER BY Categoria";
    case PickList::JudgeCategories:
        return "SELECT CategoriaJut FROM CategoriaJut WHERE Selec <> 0 AND TRIM(IFNULL(CategoriaJut, '')) <> '' "
               "ORDER BY CategoriaJut";
    case PickList::CoachCategories:
        return "SELECT CategoriaEntrena FROM CategoriaEntrena WHERE Selec <> 0 AND "
               "TRIM(IFNULL(CategoriaEntrena, '')) <> '' ORDER BY CategoriaEntrena";
    case PickList::Clubs: return "SELECT Club, Fed FROM Club WHERE Rit <> 0 AND Selec <> 0 ORDER BY Club";
    case PickList::AllFederations: return "SELECT Federacio, abre FROM Federacio ORDER BY Federacio";
    case PickList::Federations:
        return "SELECT Federacio, abre FROM Federacio WHERE Selec <> 0 ORDER BY Federacio";
    }
    return "";
}

QString nameOf(CardKind card, const CardRecord& record) {
    // A club has a single name, held in Nom. For people, Cognom1 "A" and Nom "B" give "A, B", the
    // form stored in the name column.
    return card == CardKind::Club ? record.Nom : fullName(record.Cognom1, record.Nom);
}

RowKey keyOrNone(const CardRecord& record) {
    // A new record has no key yet. With 0, the condition `RowKey <> ?` leaves out no stored row,
    // as long as no row has key 0.
    return record.key.value_or(0);
}

/// The other disciplines of a row, as the adoption question lists them.
QString disciplinesOf(const Row& row, CardKind card) {
    QStringList names;
    const std::pair<const char*, QString> flags[] = {
        {"Mas", "Masculina"}, {"Fem", "Femenina"}, {"Air", "Aeròbic"}, {"Tra", factsOf(card).trampoline}};
    for (const auto& [flag, name] : flags) {
        if (row.valueOrNull(flag).toBool())
            names << name;
    }
    return names.join(", ");
}

// Tests the same four flags that disciplinesOf() lists. removeRecord() keeps a row for which one
// of them is set.
bool usedElsewhere(const Row& row) {
    return std::ranges::any_of(std::array{"Mas", "Fem", "Air", "Tra"},
                               [&](const char* flag) { return row.valueOrNull(flag).toBool(); });
}

bool licenceTaken(Database& general, CardKind card, const CardRecord& record) {
    // An empty licence may be shared by many records, and one that has not changed since loading
    // is not questioned again.
    if (record.LicenciaFed.isEmpty() || record.LicenciaFed == record.loadedLicence)
        return false;
    return general
               .queryValue("SELECT COUNT(*) FROM " + quoted(tableOf(card)) +
                               " WHERE LicenciaFed = ? AND RowKey <> ?",
                           {record.LicenciaFed, keyOrNone(record)})
               .toInt() > 0;
}

} // namespace

CardKind cardOf(ListKind kind) {
    switch (kind) {
    case ListKind::Clubs: return CardKind::Club;
    case ListKind::Jutges: return CardKind::Judge;
    case ListKind::Entrenadors: return CardKind::Coach;
    // Other kinds of list fall back to the gymnast card.
    default: return CardKind::Gymnast;
    }
}

QString tableOf(CardKind card) {
    return factsOf(card).table;
}

Text subjectOf(CardKind card) {
    switch (card) {
    case CardKind::Gymnast: return Gymnast;
    case CardKind::Judge: return Judge;
    case CardKind::Coach: return Coach;
    case CardKind::Club: return Team;
    }
    return Gymnast;
}

// All columns are read, because callers also need the discipline flags and the fields that a list
// is sorted by. The result is empty when the row is gone.
std::optional<Row> readRecord(Database& general, CardKind card, RowKey key) {
    return general.queryRow("SELECT * FROM " + quoted(tableOf(card)) + " WHERE RowKey = ?", {key});
}

std::vector<QStringList> readPickList(Database& general, PickList list, const QString& TextCap) {
    std::vector<QStringList> rows;
    for (const Row& row : general.query(sqlOf(list))) {
        QStringList texts;
        for (int column = 0; column < int(row.names().size()); ++column)
            texts << row[column].toText();
        // The comparison is exact, capitals included, and looks at the first column only.
        if (texts.front() != TextCap)
            rows.push_back(texts);
    }
    return rows;
}

QString fullName(const QString& Cognom1, const QString& Nom) {
    return Cognom1 + ", " + Nom;
}

// Spaces around the name and its capitals do not matter: " (cap) " is recognised as "(CAP)".
bool isPlaceholderName(const QString& name) {
    // Each language's "(None)", which a change of language would turn into another's placeholder.
    static const QStringList placeholders{"(NONE)", "(NINGUNO)", "(CAP)", "(NENHUM)"};
    return placeholders.contains(name.trimmed().toUpper());
}

SaveCheck checkName(Database& general, CardKind card, const CardRecord& record) {
    SaveCheck check;
    const QString name = nameOf(card, record);
    // A stored record whose name is as loaded is not compared with others, so a shared name
    // accepted earlier does not raise the question at each save.
    if (name != record.loadedName || !record.key) {
        // The record itself is left out, so that a change of capitals alone finds nobody.
        const std::optional<Row> other =
            general.queryRow("SELECT * FROM " + quoted(tableOf(card)) + " WHERE " + quoted(tableOf(card)) +
                                 " = ? AND RowKey <> ? ORDER BY RowKey",
                             {name, keyOrNone(record)});
        if (other) {
            check.other = other->key();
            // The row found is not in use here, only in other disciplines, so it can be taken over
            // instead of entering the same name again.
            if (!other->valueOrNull("Rit").toBool()) {
                check.outcome = Outcome::OtherDiscipline;
                check.disciplines = disciplinesOf(*other, card);
            } else {
                // Two gymnasts may share a name once the user confirms it; for judges, coaches and
                // clubs the name is refused.
                check.outcome = card == CardKind::Gymnast ? Outcome::NameShared : Outcome::NameTaken;
            }
        }
    }
    // Kept apart from the outcome: a licence already in use does not block the save, and
    // tellsOfLicence() decides whether it is mentioned.
    check.licenceTaken = licenceTaken(general, card, record);
    return check;
}

SaveCheck checkSave(Database& general, CardKind card, const CardRecord& record) {
    const QString name = nameOf(card, record);
    // A zero code never counts as unchanged, so an old record without a code is still stopped by
    // the next test.
    const bool unchanged = record.key && name == record.loadedName && record.licencia != 0 &&
                           record.licencia == record.loadedCode && record.LicenciaFed == record.loadedLicence;
    if (unchanged)
        return {};
    // The first obstacle found is the one reported. Tests on the card alone come before those that
    // query the database.
    if (record.licencia == 0)
        return {Outcome::CodeMissing};
    if (record.Nom.trimmed().isEmpty())
        return {Outcome::FirstNameMissing};
    if (card != CardKind::Club && record.Cognom1.trimmed().isEmpty())
        return {Outcome::LastNamesMissing};
    // The limit is for the composed name, separator included: 120 characters of Cognom1, 2 for ",
    // " and 133 of Nom make 255 and pass, one more is refused.
    if (name.size() > longestName)
        return {Outcome::NameTooLong};
    // Counts rows of every discipline, as there is no condition on Rit: a code held by a row that
    // is not in use here is taken too.
    const int holders = general
                            .queryValue("SELECT COUNT(*) FROM " + quoted(tableOf(card)) +
                                            " WHERE licencia = ? AND RowKey <> ?",
                                        {record.licencia, keyOrNone(record)})
                            .toInt();
    if (holders > 0)
        return {Outcome::CodeTaken};
    return checkName(general, card, record);
}

// Decides whether the notice about a licence already in use is shown. With the outcome Write it
// is, for any card; when a question was put, only if `agreed` is false; and for clubs in no case
// but Write. Outcomes that stop the save earlier return false, since checkSave() leaves before the
// licence is looked up.
bool tellsOfLicence(CardKind card, const SaveCheck& check, bool agreed) {
    if (!check.licenceTaken)
        return false;
    switch (check.outcome) {
    case Outcome::Write: return true;
    case Outcome::NameShared:
    case Outcome::OtherDiscipline: return !agreed && card != CardKind::Club;
    case Outcome::NameTaken: return card != CardKind::Club;
    default: return false;
    }
}

CardMessage saveMessage(Language language, CardKind card, const CardRecord& record, const SaveCheck& check) {
    const auto t = [&](Text id) { return text(language, id); };
    const QString name = nameOf(card, record).toUpper();
    switch (check.outcome) {
    // An empty message means that there is nothing to tell.
    case Outcome::Write: return {};
    case Outcome::CodeMissing: return {t(DataControlTitle), t(CodeRequired)};
    case Outcome::FirstNameMissing: return {t(DataControlTitle), t(FirstNameRequired)};
    case Outcome::LastNamesMissing: return {t(DataControlTitle), t(LastNamesRequired)};
    case Outcome::NameTooLong: return {t(DataControlTitle), t(FailureTextTooLong)};
    case Outcome::CodeTaken:
        return {t(DuplicationControlTitle),
                (t(CodeNumberPrefix) + ' ' + QString::number(record.licencia) + ' ' + t(AlreadyExistsSuffix))
                    .toUpper()};
    case Outcome::NameTaken:
        switch (card) {
        case CardKind::Judge:
            return {t(NameCheckTitle),
                    t(FeminineArticle) + ' ' + t(Judge) + ' ' + name + ' ' + t(AlreadyExistsSuffix)};
        case CardKind::Coach:
            return {t(NameCheckTitle),
                    t(MasculineArticle) + ' ' + t(Coach) + ' ' + name + ' ' + t(AlreadyExistsSuffix)};
        // Serves the clubs: checkName() gives gymnasts NameShared, not NameTaken.
        default: return {t(NameCheckTitle), t(TheTeam) + "  " + name + ' ' + t(AlreadyExistsSuffix)};
        }
    case Outcome::NameShared:
        return {t(NameCheckTitle),
                t(TheGymnast) + ' ' + name + ' ' + t(AlreadyExistsSuffix) + "\t\n\n" + t(SaveQuestion)};
    case Outcome::OtherDiscipline:
        // The same words in every language, as the sibling programs ask it.
        return {"Control gravar fitxa", "La fitxa " + name + " està associada a altres disciplines (" +
                                            check.disciplines.toUpper() +
                                            "). Voleu incloure-la també en aquesta disciplina?"};
    }
    return {};
}

CardMessage licenceMessage(Language language, const QString& LicenciaFed) {
    return {text(language, DuplicationControlTitle), (text(language, LicenceNumberPrefix) + ' ' +
                                                      LicenciaFed + ' ' + text(language, AlreadyExistsSuffix))
                                                         .toUpper()};
}

// Inserts the card or updates its row and returns the row's key. A changed club touches up to
// three other tables before its own row, so the writes belong together; storeRecord() runs them in
// one transaction.
RowKey writeRecord(Database& general, CardKind card, const CardRecord& record) {
    const QString table = tableOf(card);
    Fields fields;
    for (const Field& field : record.others)
        fields.push_back({field.name, field.value.orNull()});
    fields.push_back({"licencia", record.licencia});
    fields.push_back({table, nameOf(card, record)});
    fields.push_back({"LicenciaFed", brivol::Value(record.LicenciaFed).orNull()});
    if (card != CardKind::Club) {
        fields.push_back({"Nom", brivol::Value(record.Nom).orNull()});
        fields.push_back({"Cognom1", brivol::Value(record.Cognom1).orNull()});
    }
    // Saving a card always puts the record in use in this discipline.
    fields.push_back({"Rit", true});
    if (!record.key) {
        // A new club starts out selected; otherwise the Clubs pick list, which asks for both Rit
        // and Selec, would not offer it.
        if (card == CardKind::Club)
            fields.push_back({"Selec", true});
        return general.insert(table, fields);
    }
    if (card == CardKind::Club) {
        // The old code and name have to be read before the update at the end overwrites them, as
        // they are the only link to the teams and people that must follow.
        const std::optional<Row> stored =
            general.queryRow("SELECT licencia, Club FROM Club WHERE RowKey = ?", {*record.key});
        // The teams are the club's by its code.
        if (stored && !(*stored)[0].isNull() && (*stored)[0].toInt64() != record.licencia)
            general.execute("UPDATE Equips SET Id = ? WHERE Id = ?", {record.licencia, (*stored)[0]});
        // Gymnasts and coaches of every discipline are the club's by its name, which they keep with it.
        if (const QString old = stored ? (*stored)[1].toText() : QString();
            !old.isEmpty() && old != record.Nom) {
            for (const char* people : {"Gimnasta", "Entrenador"})
                general.execute(QString("UPDATE %1 SET Club = ? WHERE Club = ?").arg(people),
                                {record.Nom, old});
        }
    }
    general.update(table, *record.key, fields);
    return *record.key;
}

// Takes over a row that another discipline already uses. Only its flag is set, so the values typed
// on the card are not written to it.
void adopt(Database& general, CardKind card, RowKey other, std::optional<RowKey> editing) {
    general.update(tableOf(card), other, {{"Rit", true}});
    // The record being edited gives way to the adopted one. Comparing the keys keeps the adopted
    // row from being removed when both are the same; Kept and the empty name leave a club's teams
    // and gymnasts as they are.
    if (editing && *editing != other)
        removeRecord(general, card, *editing, {}, ClubTeams::Kept);
}

// Returns the key of the row that the card stands for from now on: the adopted one, or the one
// written.
RowKey storeRecord(Database& general, CardKind card, const CardRecord& record,
                   std::optional<RowKey> adopted) {
    // Covers all the writes, so that none stands without the others. On adoption removeRecord()
    // opens its own Transaction inside this one, so the class has to allow nesting.
    Transaction write(general);
    RowKey stored = 0;
    if (adopted) {
        adopt(general, card, *adopted, record.key);
        stored = *adopted;
    } else {
        stored = writeRecord(general, card, record);
    }
    write.commit();
    return stored;
}

// Tells whether a saved card may have changed its place in the list, or dropped out of it. Only
// the name, the field of the current order and the selection field are compared; changes to other
// fields do not matter here.
bool movesInList(const GeneralList& list, CardKind card, const CardRecord& record, const Row& loaded) {
    const QString name = tableOf(card);
    QStringList fields{name};
    if (const auto orders = ordersOf(list.kind); !orders.empty())
        fields << orders[std::clamp(list.order, 0, int(orders.size()) - 1)].field;
    if (const auto selection = selectionFieldOf(list.kind))
        fields << *selection;
    // Gives a field's value as the card has it now. Column names are matched without regard to
    // capitals, and a field that the card does not carry takes its loaded value, so it cannot
    // count as changed.
    const auto now = [&](const QString& field) -> brivol::Value {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return nameOf(card, record);
        if (field.compare("licencia", Qt::CaseInsensitive) == 0)
            return record.licencia;
        if (field.compare("LicenciaFed", Qt::CaseInsensitive) == 0)
            return record.LicenciaFed;
        const auto found = std::ranges::find_if(record.others, [&](const Field& other) {
            return other.name.compare(field, Qt::CaseInsensitive) == 0;
        });
        return found == record.others.end() ? loaded.valueOrNull(field) : found->value;
    };
    return std::ranges::any_of(fields, [&](const QString& field) {
        // Compared as text, so that a number on one side and the same digits stored as text on the
        // other are equal.
        return now(field).toText() != loaded.valueOrNull(field).toText();
    });
}

int gymnastsOfClub(Database& general, const QString& Club) {
    // Gymnasts point to their club by its name, not by a key, and those of all disciplines are
    // counted.
    return general.queryValue("SELECT COUNT(*) FROM Gimnasta WHERE Club = ?", {Club}).toInt();
}

ClubInUse clubInUse(Database& general, RowKey club) {
    const std::optional<Row> row = general.queryRow("SELECT Club FROM Club WHERE RowKey = ?", {club});
    // The club may have been deleted since the list was read; without this test the name below
    // would be read from no row.
    if (!row)
        throw DatabaseError(DatabaseError::Kind::RowGone, "Club", general.path());
    const QString name = (*row)[0].toText();
    return {name, gymnastsOfClub(general, name)};
}

QString deleteQuestion(Language language, CardKind card) {
    if (card == CardKind::Gymnast)
        return text(language, EraseGymnastQuestion);
    return text(language, DeleteQuestion) + ' ' + text(language, This).toLower() + ' ' +
           text(language, subjectOf(card)) + " ?";
}

QString clubGymnastsQuestion(Language language, const ClubInUse& club) {
    const auto t = [&](Text id) { return text(language, id); };
    // The count and the club's name come from clubInUse(). The usual delete question closes the
    // text, so one answer covers both the gymnasts and the club.
    return t(ThereAre) + ' ' + QString::number(club.gymnasts) + ' ' + t(GymnastsWithThisTeamSuffix) + "\t\n" +
           t(IfTeamDeletedPrefix) + ' ' + club.Club.toUpper() + ' ' + t(BecomesIndependentSuffix) + "\t\n\n" +
           deleteQuestion(language, CardKind::Club);
}

void removeRecord(Database& general, CardKind card, RowKey key, const QString& Independent, ClubTeams teams) {
    Transaction write(general);
    const QString table = tableOf(card);
    // Read before anything changes: the club's name, its code and the discipline flags of this row
    // steer the steps below.
    const std::optional<Row> row = readRecord(general, card, key);
    if (!row)
        throw DatabaseError(DatabaseError::Kind::RowGone, table, general.path());
    // Done even if the club's row stays for other disciplines. An empty `Independent` means that
    // the gymnasts keep the club's name, as adopt() wants.
    if (card == CardKind::Club && !Independent.isEmpty())
        general.execute("UPDATE Gimnasta SET Club = ? WHERE Club = ?", {Independent, (*row)["Club"]});
    if (usedElsewhere(*row)) {
        // Other disciplines still use the row, so it is only taken out of this one. Its teams stay
        // as well, whatever `teams` says.
        general.update(table, key, {{"Rit", false}});
    } else {
        // The teams are found by the club's code, so they have to be deleted while the code is at
        // hand; a null code links none.
        if (card == CardKind::Club && teams == ClubTeams::Deleted && !(*row)["licencia"].isNull())
            general.execute("DELETE FROM Equips WHERE Id = ?", {(*row)["licencia"]});
        general.remove(table, key);
    }
    write.commit();
}

std::span<const char* const> carriedFields(CardKind card) {
    // The span points into the constant `cards` array, which lasts as long as the program, so
    // callers may keep it.
    return factsOf(card).carried;
}

} // namespace brivol::lists
