#pragma once

// The rules of the four record cards: what a save checks, what it writes, and what a delete removes.

#include "data/database.h"
#include "lists/general_list.h"

#include <QDate>

namespace brivol::lists {

enum class CardKind { Gymnast, Judge, Coach, Club };

/// A gymnast that the import brings into the general list, as the gymnast card takes it and hands it back.
struct ImportedGymnast {
    qint64 licencia = 0; ///< 0 takes the next free code.
    QString Nom;
    QString Cognom1;
    QString Categoria;
    QString Club;
    QString Fed;
    QDate Dataneix;

    bool operator==(const ImportedGymnast&) const = default;
};

CardKind cardOf(ListKind kind);
QString tableOf(CardKind card);

/// "Cognom1, Nom"; a club's full name is its name.
QString fullName(const QString& Cognom1, const QString& Nom);

/// The names that mean "(None)" in one of the four languages, which no club may take.
bool isPlaceholderName(const QString& name);

/// What a card calls one of its records.
Text subjectOf(CardKind card);

/// The row of a record, its picture included; nothing when it has gone. Throws DatabaseError.
std::optional<Row> readRecord(Database& general, CardKind card, RowKey key);

/// The values that the cards' pick lists offer.
enum class PickList {
    GymnastCategories,
    JudgeCategories,
    CoachCategories,
    Clubs,
    AllFederations,
    Federations
};
/// The rows of a pick list in their order: each its value, and a club's or a federation's abbreviation. The
/// placeholder `TextCap` is left out. Throws DatabaseError.
std::vector<QStringList> readPickList(Database& general, PickList list, const QString& TextCap);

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

/// Whether a save that ended at `check`, its question answered `agreed`, tells of a federation licence that
/// another row has: where the record is written, and where the name rule stopped a person's save. Not after
/// a shared name agreed to or an adoption, which write at once, nor after a club's name refused.
bool tellsOfLicence(CardKind card, const SaveCheck& check, bool agreed);

/// The message of a refusal or the question of `check`, and its title.
struct CardMessage {
    QString title;
    QString text;
};
CardMessage saveMessage(Language language, CardKind card, const CardRecord& record, const SaveCheck& check);
CardMessage licenceMessage(Language language, const QString& LicenciaFed);

/// Writes the record, with its full name and the discipline flag, and returns its key. Only what changed is
/// written. A club's new code moves its teams with it, and its new name its gymnasts and coaches. Call it
/// inside a transaction. Throws DatabaseError.
RowKey writeRecord(Database& general, CardKind card, const CardRecord& record);

/// Makes another discipline's row this discipline's too, and takes the record being edited, if any, out of
/// this discipline; an edited club's gymnasts and teams stay as they are. Call it inside a transaction.
/// Throws DatabaseError.
void adopt(Database& general, CardKind card, RowKey other, std::optional<RowKey> editing);

/// What a save stores: the record, or else the `adopted` row of another discipline in its place. In one
/// transaction; returns the key of the row stored. Throws DatabaseError.
RowKey storeRecord(Database& general, CardKind card, const CardRecord& record, std::optional<RowKey> adopted);

/// Whether writing `record`, loaded as `loaded`, can move it in `list` or out of it: by the fields that order
/// or narrow the list.
bool movesInList(const GeneralList& list, CardKind card, const CardRecord& record, const Row& loaded);

/// The gymnasts of any discipline whose club is `Club`.
int gymnastsOfClub(Database& general, const QString& Club);

/// A club about to be deleted: its name, and how many gymnasts of any discipline it has.
struct ClubInUse {
    QString Club;
    int gymnasts = 0;
};
/// Throws DatabaseError (RowGone when the club has gone meanwhile).
ClubInUse clubInUse(Database& general, RowKey club);

/// The question of a card's delete.
QString deleteQuestion(Language language, CardKind card);
/// The second question before a club with gymnasts is deleted: they become independent.
QString clubGymnastsQuestion(Language language, const ClubInUse& club);

/// What goes with a club's row when it is deleted.
enum class ClubTeams { Deleted, Kept };

/// Takes the record out of this discipline: a row that another discipline uses only loses its flag, any
/// other is deleted, a club's with its teams unless they are `Kept`. A club's gymnasts move to
/// `Independent` when asked to. In one transaction, or in the caller's. Throws DatabaseError (RowGone when
/// the row has gone meanwhile).
void removeRecord(Database& general, CardKind card, RowKey key, const QString& Independent = {},
                  ClubTeams teams = ClubTeams::Deleted);

/// The fields that New takes over from the record shown.
std::span<const char* const> carriedFields(CardKind card);

} // namespace brivol::lists
