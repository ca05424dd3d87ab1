#pragma once

#include "common/apparatus.h"
#include "formats/phrase.h"

namespace brivol::formats {

/// The fixed texts of the built-in formats that are more than one plain text of the catalogue. A format may
/// print only those that the translation lists for its kind, or that read the same in every language.
struct Headings {
    Headings();

    // Titles.
    Phrase teamCompetition;
    Phrase finalTeamCompetition;
    Phrase gymnastsResults;
    Phrase orderOfPassage;
    Phrase difficultyPercentages;

    // Captions of a value.
    Phrase day;
    Phrase hour;
    Phrase schedule;
    Phrase totalCaption;
    Phrase consultedCompetitions;
    Phrase totalRecords;
    Phrase conditions;
    Phrase orderedBy;
    Phrase selectedBy;

    // Columns.
    Phrase order;
    Phrase total;
    Phrase penalty;
    Phrase federation;
    Phrase competitionCount;
    Phrase finalValue;
    Phrase teamName;
    Phrase firstCategory;
    Phrase secondCategory;
    Phrase firstTelephone;
    Phrase secondTelephone;
    PerJury<Phrase> value;     ///< "Value D"
    PerJury<Phrase> jury;      ///< "Jury D"
    PerJury<Phrase> juryTitle; ///< "Difficulty - Jury D"
};

const Headings& headings();

} // namespace brivol::formats
