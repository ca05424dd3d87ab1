/*
 * Counts the rows that refer to a lookup value by its text, words the questions about them, and
 * carries a rename or a deletion into them. A count from countUsers feeds a question, and
 * applyRename or applyDeletion then changes the rows. A rename follows the reference arrays while
 * a deletion follows its own switch, so a new referring column belongs in both, and in countUsers
 * if it is to be counted. Nothing is kept between calls and no transaction is opened here.
 */
#include "lists/cascades.h"
#include "common/text.h"

namespace brivol::lists {
namespace {

using enum Text;

/// A field that refers to a lookup value, and whether only this discipline's rows take part.
struct Reference {
    const char* table;
    const char* field;
    bool ownDiscipline = false;
};

// All six carry the flag condition, so renaming a category leaves the rows of other disciplines
// with the old text. CategoriaGrup is listed under both columns because the renamed value may be a
// group or one of its members.
const Reference categoryReferences[] = {
    {"Gimnasta", "Categoria", true},       {"Gimnasta", "Categoria2", true},
    {"CategoriaAuto", "Categoria1", true}, {"CategoriaAuto", "Categoria2", true},
    {"CategoriaGrup", "Grup", true},       {"CategoriaGrup", "Categoria", true},
};
// No flag condition here: clubs and judges of any discipline follow the new name, which is why
// usersOfRename also counts them with `own` false.
const Reference federationNameReferences[] = {
    {"Club", "Federacio"}, {"Club", "Territorial"}, {"Jutges", "Federacio"}};
// Federacio refers to itself: the Ter of a territorial row holds the abbreviation of the
// federation that it belongs to, so it must follow a change of that abbreviation.
const Reference abbreviationReferences[] = {{"Club", "Fed"},     {"Club", "Ter"},       {"Jutges", "Fed"},
                                            {"Gimnasta", "Fed"}, {"Entrenador", "Fed"}, {"Federacio", "Ter"}};
const Reference judgeCategoryReferences[] = {{"Jutges", "Categoria"}};
const Reference coachCategoryReferences[] = {{"Entrenador", "Categoria"}};

// The spans point into the constant arrays above, so they stay valid after the return. A kind
// without references gets an empty span, and the loop in applyRename then does nothing.
std::span<const Reference> referencesOf(const Rename& rename) {
    switch (rename.kind) {
    case ListKind::CategoriesGim: return categoryReferences;
    case ListKind::Federacions:
        // The two arrays differ in length and so in type; the explicit span gives both branches of
        // the conditional a common type.
        return rename.field == LookupField::Name ? std::span<const Reference>(federationNameReferences)
                                                 : abbreviationReferences;
    case ListKind::CategoriesJut: return judgeCategoryReferences;
    case ListKind::CategoriesEnt: return coachCategoryReferences;
    default: return {};
    }
}

// The text begins with AND, so it can only follow a condition already written, and a condition
// with OR in it must be in parentheses first.
QString own(bool ownDiscipline) {
    return ownDiscipline ? " AND Rit <> 0" : "";
}

/// The rows of `table` in which any of `fields` holds `value`.
int count(Database& general, const QString& table, const QStringList& fields, const QString& value,
          bool ownDiscipline) {
    // One term and one parameter for each field, in step. `fields` must not be empty, or the
    // parentheses of the WHERE would hold nothing.
    QStringList terms;
    Params params;
    for (const QString& field : fields) {
        terms << quoted(field) + " = ?";
        params.push_back(value);
    }
    // The OR terms are in parentheses because AND binds tighter: without them the flag would
    // restrict only the last field. A row that holds the value in both fields counts once, so a
    // gymnast with the same category twice is one person.
    return general
        .queryValue("SELECT COUNT(*) FROM " + quoted(table) + " WHERE (" + terms.join(" OR ") + ")" +
                        own(ownDiscipline),
                    params)
        .toInt();
}

// Empties all of `fields` in the rows where the single field `where` holds `value`. One statement
// does it, so `where` may itself be among the fields emptied.
void clear(Database& general, const QString& table, const QStringList& fields, const QString& where,
           const QString& value, bool ownDiscipline) {
    QStringList sets;
    for (const QString& field : fields)
        sets << quoted(field) + " = NULL";
    general.execute("UPDATE " + quoted(table) + " SET " + sets.join(", ") + " WHERE " + quoted(where) +
                        " = ?" + own(ownDiscipline),
                    {value});
}

QString number(int count) {
    return QString::number(count);
}

/// "There are 3 teams and 2 judges", or with only one of the two.
QString clubsAndJudges(Language language, const Users& users) {
    // With 3 teams and 2 judges the second part is joined by "and"; with judges alone it brings
    // the opening words itself. With neither the result is empty, so callers check any() first.
    const auto t = [&](Text id) { return text(language, id); };
    QString part;
    if (users.teams > 0)
        part = t(RenameThereArePrefix) + ' ' + number(users.teams) + ' ' + t(Teams).toLower();
    if (users.judges > 0) {
        part += users.teams > 0 ? ' ' + t(And) + ' ' : t(RenameThereArePrefix) + ' ';
        part += number(users.judges) + ' ' + t(Judges).toLower();
    }
    return part;
}

/// Those that hold `value`: gymnasts of this discipline; clubs and judges of this discipline only when
/// `own`, else of any; coaches of any discipline.
Users countUsers(Database& general, ListKind kind, LookupField field, const QString& value, bool own) {
    Users users;
    const bool name = field == LookupField::Name;
    // Only the counters that belong to the kind are filled, people for categories and teams and
    // judges for federations; the others stay 0 and any() can add up all three.
    switch (kind) {
    case ListKind::CategoriesGim:
        // The flag applies whatever `own` says, because both a rename and a deletion change only
        // this discipline's gymnasts.
        users.people = count(general, "Gimnasta", {"Categoria", "Categoria2"}, value, true);
        break;
    case ListKind::Federacions:
        users.teams =
            count(general, "Club", name ? QStringList{"Federacio", "Territorial"} : QStringList{"Fed", "Ter"},
                  value, own);
        users.judges = count(general, "Jutges", {name ? "Federacio" : "Fed"}, value, own);
        break;
    case ListKind::CategoriesJut: users.people = count(general, "Jutges", {"Categoria"}, value, own); break;
    case ListKind::CategoriesEnt:
        // Coaches are counted without the flag whatever `own` says, matching the updates, which
        // reach every coach with the category.
        users.people = count(general, "Entrenador", {"Categoria"}, value, false);
        break;
    default: break;
    }
    return users;
}

} // namespace

// A change that is no rename counts nobody, so renameQuestion returns "" for it and nothing is
// asked.
Users usersOfRename(Database& general, const Rename& rename) {
    return rename.isRename() ? countUsers(general, rename.kind, rename.field, rename.old, false) : Users();
}

QString renameQuestion(Language language, const Rename& rename, const Users& users) {
    if (!users.any())
        return {};
    const auto t = [&](Text id) { return text(language, id); };
    // The old value closes the first sentence of every question; the line break puts the
    // consequence on a line of its own.
    const QString old = rename.old.toUpper() + ".\r\n";
    const auto people = [&](Text with, Text consequence) {
        return t(RenameThereArePrefix) + ' ' + number(users.people) + ' ' + t(with) + ' ' + old +
               t(consequence);
    };
    switch (rename.kind) {
    case ListKind::CategoriesGim: return people(GymnastsWithCategory, GymnastCategoryWillChange);
    case ListKind::CategoriesJut: return people(JudgesWithCategory, JudgeCategoryWillChange);
    case ListKind::CategoriesEnt: return people(TrainersWithCategory, TrainerCategoryWillChange);
    case ListKind::Federacions:
        return rename.field == LookupField::Name
                   ? clubsAndJudges(language, users) + ' ' + t(WithFederation) + ' ' + old +
                         t(FederationWillChange)
                   : clubsAndJudges(language, users) + ' ' + t(WithFederationInitials) + ' ' + old +
                         t(InitialsWillChange);
    default: return {};
    }
}

void applyRename(Database& general, const Rename& rename) {
    if (!rename.isRename())
        return;
    // Each column has its own UPDATE, so a gymnast with the value in Categoria alone keeps
    // Categoria2, and one with it in both gets both changed.
    for (const Reference& reference : referencesOf(rename)) {
        // A name changed to empty is stored as NULL, not as "", the same state that a deletion
        // leaves in the referring rows.
        general.execute("UPDATE " + quoted(reference.table) + " SET " + quoted(reference.field) +
                            " = ? WHERE " + quoted(reference.field) + " = ?" + own(reference.ownDiscipline),
                        {rename.now.isEmpty() ? brivol::Value() : brivol::Value(rename.now), rename.old});
    }
}

// An empty name refers to nobody; looking it up would count rows whose field merely holds "".
// Federations are looked up by name, as applyDeletion does, and not by abbreviation.
Users usersOfDeletion(Database& general, const Deletion& deletion) {
    return deletion.name.isEmpty()
               ? Users()
               : countUsers(general, deletion.kind, LookupField::Name, deletion.name, true);
}

QString deleteConfirmation(Language language, const std::vector<Deletion>& rows) {
    const auto t = [&](Text id) { return text(language, id); };
    const auto lower = [&](Text id) { return t(id).toLower(); };
    // Any number but one is worded by count, zero included, so front() below is reached only with
    // exactly one row.
    if (rows.size() != 1)
        return t(DeleteQuestion) + ' ' + number(int(rows.size())) + ' ' + lower(Records) + " ?.";
    const Deletion& row = rows.front();
    const QString name = row.name.toUpper() + " ?.";
    // A category and a category group share one kind; `Grup` tells them apart and also changes the
    // article.
    if (row.kind == ListKind::CategoriesGim && !row.Grup)
        return t(DeleteQuestion) + ' ' + lower(FeminineArticle) + ' ' + lower(Category) + ' ' + name;
    if (row.kind == ListKind::CategoriesGim)
        return t(DeleteQuestion) + ' ' + lower(MasculineArticle) + ' ' + lower(Group) + ' ' + lower(Of) +
               ' ' + lower(Categories) + ' ' + name;
    return t(DeleteQuestion) + ' ' + lower(MasculineArticle) + ' ' + t(Record) + ' ' + t(Of) + ' ' + name;
}

QString deleteQuestion(Language language, const Deletion& deletion, const Users& users) {
    if (!users.any())
        return {};
    const auto t = [&](Text id) { return text(language, id); };
    const QString line = "\t\n";
    const auto people = [&](Text with, Text consequence) {
        return t(ThereAre) + ' ' + number(users.people) + ' ' + t(with) + line + t(consequence) + line +
               t(DeleteQuestion) + " ?.";
    };
    switch (deletion.kind) {
    case ListKind::CategoriesGim:
        return t(ThereAre) + ' ' + number(users.people) + ' ' + t(GymnastsWithThisCategorySuffix) + ' ' +
               line + t(GymnastsWillLoseCategory) + line + t(DeleteQuestion) + "?.";
    case ListKind::CategoriesJut: return people(JudgesWithThisCategorySuffix, JudgesWillLoseCategory);
    case ListKind::CategoriesEnt: return people(TrainersWithThisCategorySuffix, TrainersWillLoseCategory);
    case ListKind::Federacions: {
        // Somebody is counted, as checked above, and countUsers fills only teams and judges for a
        // federation, so without teams there must be judges.
        if (users.teams == 0)
            return t(ThereAre) + ' ' + number(users.judges) + ' ' + t(JudgesWithThisFederationSuffix) + line +
                   t(JudgesWillLoseFederation) + line + t(DeleteQuestion) + " ?.";
        const QString judges = users.judges > 0 ? t(ThereAreAlsoPrefix) + ' ' + number(users.judges) + ' ' +
                                                      t(JudgesWithThisFederationSuffix)
                                                : QString();
        return t(ThereAre) + ' ' + number(users.teams) + ' ' + t(TeamsWithThisFederationSuffix) + line +
               t(TeamsWillLoseFederation) + line + judges + line + t(DeleteQuestion) + " ?.";
    }
    default: return {};
    }
}

// `deletion` must describe the row of `key`: the references are found by its name, the row itself
// by the key.
void applyDeletion(Database& general, const Deletion& deletion, RowKey key) {
    const QString& name = deletion.name;
    if (!name.isEmpty()) {
        switch (deletion.kind) {
        case ListKind::CategoriesGim:
            // Two statements, because each column is tested alone. For a gymnast with Categoria
            // "A" and Categoria2 "B", deleting "B" empties only the second; one joint update would
            // lose "A" as well.
            clear(general, "Gimnasta", {"Categoria"}, "Categoria", name, true);
            clear(general, "Gimnasta", {"Categoria2"}, "Categoria2", name, true);
            if (deletion.Grup)
                general.execute("DELETE FROM CategoriaGrup WHERE Grup = ? AND Rit <> 0", {name});
            else
                general.execute("DELETE FROM CategoriaAuto WHERE Categoria1 = ? AND Rit <> 0", {name});
            break;
        case ListKind::Federacions:
            // The abbreviation and the name go in the same UPDATE, since the name is what finds
            // the row: once it is emptied, a second statement could not find the club to empty its
            // abbreviation.
            clear(general, "Club", {"Fed", "Federacio"}, "Federacio", name, true);
            clear(general, "Club", {"Ter", "Territorial"}, "Territorial", name, true);
            clear(general, "Jutges", {"Fed", "Federacio"}, "Federacio", name, true);
            // Deletes the territorial federations under this one. The abbreviation must not be
            // empty, because "" in Ter can mark a federation that belongs to no other, and such
            // rows would be deleted too.
            if (!deletion.territorial && !deletion.abre.isEmpty())
                general.execute("DELETE FROM Federacio WHERE Ter = ?", {deletion.abre});
            break;
        case ListKind::CategoriesJut: clear(general, "Jutges", {"Categoria"}, "Categoria", name, true); break;
        case ListKind::CategoriesEnt:
            clear(general, "Entrenador", {"Categoria"}, "Categoria", name, false);
            break;
        default: break;
        }
    }
    // Runs for a row without a name too, which has no references to empty.
    general.remove(tableOf(deletion.kind), key);
}

bool abbreviationTaken(Database& general, const QString& abre, const QString& Federacio, RowKey except) {
    if (abre.isEmpty())
        return false;
    const Rows found =
        general.query("SELECT Federacio FROM Federacio WHERE abre = ? AND RowKey <> ?", {abre, except});
    // The names are compared here, exactly and with case, so rows that share both abbreviation and
    // name do not clash, while a name that differs only in capitals does.
    return std::ranges::any_of(found, [&](const Row& row) { return row[0].toText() != Federacio; });
}

// Borrows the words of the rename question with a fixed count of 1, so a change to those texts
// shows here as well.
QString abbreviationTakenMessage(Language language, const QString& abre) {
    return text(language, RenameThereArePrefix) + " 1 " + text(language, Federation) + ' ' +
           text(language, WithFederationInitials) + ' ' + abre.toUpper() + '.';
}

// `except` leaves out the row being edited, which would otherwise clash with its own name. The
// flag lets other disciplines have a category of the same name.
bool categoryNameTaken(Database& general, const QString& Categoria, RowKey except) {
    return general
               .queryValue("SELECT COUNT(*) FROM Categoria WHERE Categoria = ? AND Rit <> 0 AND RowKey <> ?",
                           {Categoria, except})
               .toInt() > 0;
}

QString categoryTakenMessage(Language language, const QString& Categoria) {
    return text(language, FeminineArticle) + ' ' + text(language, Category) + ' ' + Categoria.toUpper() +
           text(language, AlreadyExistsSuffix);
}

} // namespace brivol::lists
