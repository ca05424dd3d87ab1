#pragma once

// The rules of the four record cards: what a save checks, what it writes, and what a delete removes.

#include "data/database.h"
#include "lists/list_kind.h"

namespace brivol::lists {

enum class CardKind { Gymnast, Judge, Coach, Club };

CardKind cardOf(ListKind kind);
QString tableOf(CardKind card);

/// "Cognom1, Nom"; a club's full name is its name.
QString fullName(const QString& Cognom1, const QString& Nom);

/// The names that mean "(None)" in one of the four languages, which no club or person may take.
bool isPlaceholderName(const QString& name);

/// A record as the card holds it: the fields that the user edits, by name, and the values that identify it
/// as it was loaded or last saved.
struct CardRecord {
    std::optional<RowKey> key; ///< Nothing for a new record.
    qint64 licencia = 0;
    QString Nom;     ///< A club's name.
    QString Cognom1; ///< Empty for a club.
    QString LicenciaFed;
    Fields others; ///< Every other edited field.

    qint64 loadedCode = 0; ///< For a new record, the code offered.
    QString loadedName;    ///< The full name; "" for a new record.
    QString loadedLicence;
};

/// What a save must do next, as the card's checks decide it.
struct SaveCheck {
    enum class Outcome {
        Write,
        CodeMissing,
        FirstNameMissing,
        LastNamesMissing,
        NameTooLong,
        CodeTaken,       ///< The code reverts; a record being edited may still be written without it.
        NameTaken,       ///< Another of this discipline has the name: refused.
        NameShared,      ///< Another gymnast of this discipline has the name: asked.
        OtherDiscipline, ///< Only another discipline's row has the name: asked whether to adopt it.
    };
    Outcome outcome = Outcome::Write;
    std::optional<RowKey> other; ///< The row that has the name.
    QString disciplines;         ///< That row's other disciplines, for the adoption question.
    bool licenceTaken = false;   ///< Another row has the federation licence: only told.
};

/// The checks of a save, in their order, over the rows of any discipline; the record itself is left out of
/// every look-up, so changing only the capitals of a name finds nobody. Throws DatabaseError.
SaveCheck checkSave(Database& general, CardKind card, const CardRecord& record);
/// The same checks for the name, when a taken code has reverted and the other edits are to be written.
SaveCheck checkName(Database& general, CardKind card, const CardRecord& record);

/// The message of a refusal or the question of `check`, and its title.
struct CardMessage {
    QString title;
    QString text;
};
CardMessage saveMessage(Language language, CardKind card, const CardRecord& record, const SaveCheck& check);
CardMessage licenceMessage(Language language, const QString& LicenciaFed);

/// Writes the record, with its full name and the discipline flag, and returns its key. Only what changed is
/// written. A club's new code moves its teams with it. Call it inside a transaction. Throws DatabaseError.
RowKey writeRecord(Database& general, CardKind card, const CardRecord& record);

/// Makes another discipline's row this discipline's too, and takes the record being edited, if any, out of
/// this discipline; an edited club's gymnasts and teams stay as they are. Call it inside a transaction.
/// Throws DatabaseError.
void adopt(Database& general, CardKind card, RowKey other, std::optional<RowKey> editing);

/// The gymnasts of any discipline whose club is `Club`.
int gymnastsOfClub(Database& general, const QString& Club);

/// What goes with a club's row when it is deleted.
enum class ClubTeams { Deleted, Kept };

/// Takes the record out of this discipline: a row that another discipline uses only loses its flag, any
/// other is deleted, a club's with its teams unless they are `Kept`. A club's gymnasts move to
/// `Independent` when asked to. Call it inside a transaction. Throws DatabaseError (RowGone when the row has
/// gone meanwhile).
void removeRecord(Database& general, CardKind card, RowKey key, const QString& Independent = {},
                  ClubTeams teams = ClubTeams::Deleted);

/// The fields that New takes over from the record shown.
std::span<const char* const> carriedFields(CardKind card);

} // namespace brivol::lists
