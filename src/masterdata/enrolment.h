#pragma once

// Bringing persons of the master lists into a competition file: gymnasts as individual entries or as one
// group, judges and coaches. Every function throws DatabaseError.

#include "common/apparatus.h"
#include "data/gim11.h"
#include "masterdata/competition_names.h"

namespace brivol::masterdata {

enum class PersonList { Gymnasts, Judges, Coaches };

/// What the enrolment window asks for. The persons are keys of the master table, in the order chosen: the
/// first gives dorsals first, and the last gives a group its club and federation.
struct Enrolment {
    PersonList list = PersonList::Gymnasts;
    std::vector<RowKey> persons;
    bool group = false;          ///< One group entry of all of them, else individual entries.
    bool secondCategory = false; ///< Individuals take their second category.
    QString team;                ///< What they compete for; their own club when empty.
    QString groupCategory;
    bool outsideTeam = false; ///< Individuals do not count for their team.
    bool withPassage = true;  ///< Entries get their score sheets in the order of passage.
    bool byCategory = true;   ///< The sheets are those of the category's apparatus, else of `apparatus`.
    PerApparatus<bool> apparatus;
};

/// A person of a master list as the enrolment reads her.
struct Person {
    RowKey key = 0;
    qint64 licencia = 0; ///< 0 when she has no code.
    PersonName name;
    QString competitionName;
    Value Dataneix;
    QString Categoria;
    QString Categoria2;
    QString Club; ///< A gymnast's or coach's club.
    QString Fed;
    QString Federacio; ///< A judge's federation.
};

/// The chosen persons in the order of `keys`, without their pictures; those deleted meanwhile are left out.
std::vector<Person> readPersons(Database& general, PersonList list, const std::vector<RowKey>& keys);

/// Composes their competition names by the format stored now, asking where a surname cannot be told, and
/// stores each answer with its person at once. Call it outside any transaction.
void composeNames(Database& general, PersonList list, std::vector<Person>& persons,
                  const SurnameQuestion& ask);

struct EnrolmentResult {
    int added = 0;
    int present = 0;
    bool addedIndividuals = false;
    bool addedGroup = false;
    /// Score sheets were written, so the file's order of passage wants renumbering.
    bool wroteSheets = false;
};

/// Writes what is missing of `persons` into `target`, in one transaction: entries with the numbers after
/// the highest stored, their score sheets after the last position, a group's members, and the
/// competition's apparatus row for each new entry's category. A person or group already there is counted
/// as present and written nothing. A group needs a name, the caller checks it.
EnrolmentResult enrol(Database& target, Database& general, const Enrolment& request,
                      const std::vector<Person>& persons);

/// A club of the general lists, by its name in any capitals, with its teams.
struct ClubTeams {
    qint64 Licencia = 0;
    Rows teams; ///< `Equip` and `Prefe`, by name.
};
/// Nothing when no club has that name. Throws DatabaseError.
std::optional<ClubTeams> readClubTeams(Database& general, const QString& Club);

/// The composition of a competition after `result` has been written into it.
Composition compositionAfter(Composition composition, const EnrolmentResult& result);

} // namespace brivol::masterdata
