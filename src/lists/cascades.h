#pragma once

// What renaming or deleting a value of a lookup list does to the rows that refer to it by that value.

#include "data/database.h"
#include "lists/list_kind.h"

namespace brivol::lists {

/// Which value of a lookup row changes: its name, or a federation's abbreviation.
enum class LookupField { Name, Abreviatura };

/// A change of a key cell. It is a rename when the two differ exactly, case included, and the old value is
/// not empty: the referring rows are then found by the old value, ignoring case as names compare.
struct Rename {
    ListKind kind = ListKind::CategoriesGim;
    LookupField field = LookupField::Name;
    QString old;
    QString now;

    bool isRename() const { return !old.isEmpty() && old != now; }
};

/// The rows that hold a value.
struct Users {
    int people = 0; ///< Gymnasts, judges or coaches of a category.
    int teams = 0;  ///< Clubs of a federation.
    int judges = 0; ///< Judges of a federation.

    bool any() const { return people + teams + judges > 0; }
};

/// Those that the question before a rename counts: the gymnasts of this discipline in either category,
/// the clubs and judges of any discipline for a federation. Throws DatabaseError.
Users usersOfRename(Database& general, const Rename& rename);
/// The question, or "" when nobody is counted (the rename then asks nothing).
QString renameQuestion(Language language, const Rename& rename, const Users& users);

/// Carries a rename into every table that refers to the value, whether the user was asked or not: for a
/// category also its age rules and group members, for an abbreviation also the territorial federations and
/// every gymnast and coach. Call it inside the transaction that stores the row. Throws DatabaseError.
void applyRename(Database& general, const Rename& rename);

/// A row of a lookup list about to be deleted.
struct Deletion {
    ListKind kind = ListKind::CategoriesGim;
    QString name;
    QString abre;             ///< A federation's abbreviation.
    bool Grup = false;        ///< A category group.
    bool territorial = false; ///< A federation of a territory, on which nothing depends.
};

/// Those that a deletion takes the value from: this discipline's gymnasts, clubs and judges; every coach.
Users usersOfDeletion(Database& general, const Deletion& deletion);
/// The confirmation for the rows chosen: by name for one, by number for several.
QString deleteConfirmation(Language language, const std::vector<Deletion>& rows);
/// The second question, for a row whose value is in use; "" when nobody uses it.
QString deleteQuestion(Language language, const Deletion& deletion, const Users& users);

/// Deletes the row of `key` with what depends on it, and empties the references of this discipline's rows
/// (every coach's, for a coach category). Call it inside the caller's transaction. Throws DatabaseError.
void applyDeletion(Database& general, const Deletion& deletion, RowKey key);

/// Whether another row of `Federacio` (a territorial one too) has the abbreviation under another name.
bool abbreviationTaken(Database& general, const QString& abre, const QString& Federacio, RowKey except);
/// The message that refuses it.
QString abbreviationTakenMessage(Language language, const QString& abre);

/// Whether another gymnast category of this discipline has the name, in any case.
bool categoryNameTaken(Database& general, const QString& Categoria, RowKey except);
/// "The Category NAME it already exists."
QString categoryTakenMessage(Language language, const QString& Categoria);

} // namespace brivol::lists
