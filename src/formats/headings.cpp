/*
 * Composes the fixed heading texts once, each in every language together, from catalogue texts and
 * literal pieces. The constructor assigns the phrases in sequence, and a few of them reuse earlier
 * ones, so its order matters. headings() then shares one constant instance with all callers.
 */
#include "formats/headings.h"

#include "common/text.h"

namespace brivol::formats {

Headings::Headings() {
    teamCompetition = upper(spaced({Text::Competition, Text::For, Text::Teams}));
    // Reads teamCompetition, which must already be assigned: before that it is an empty phrase.
    finalTeamCompetition = spaced({teamCompetition, upper(Text::Final)});
    gymnastsResults = upper(spaced({Text::QueryResults, Text::Gymnasts}));
    orderOfPassage = upper(spaced({Text::OrderOfPassage, Text::Competition}));
    difficultyPercentages = upper(Text::DScores) + " - %";

    day = upper(Text::Day) + ":";
    hour = upper(Text::Hour) + ":";
    schedule = upper(Text::CompetitionSchedule) + ":";
    totalCaption = upper(Text::Total) + ":";
    // joined() sets the colon directly against the text, while the captions below use spaced() and
    // get a blank before it.
    consultedCompetitions = joined({Text::ConsultedCompetitionsListing, ":"});
    totalRecords = spaced({Text::TotalRecordsHeading, ":"});
    conditions = spaced({Text::Conditions, ":"});
    orderedBy = spaced({Text::OrderedBy, ":"});
    selectedBy = spaced({Text::SelectedBy, ":"});

    // The noun of "Ordre de Pas", which in English comes last.
    order = Phrase(Text::OrderOfPassage).changed([](const QString& wording, Language language) {
        // English keeps what follows the first blank, the others only the first word, so "Ordre de
        // Pas" gives "Ordre". An English wording without a blank would come out empty.
        return language == Language::English ? wording.section(' ', 1) : wording.section(' ', 0, 0);
    });
    total = upper(Text::Total);
    penalty = abbreviated(Text::Penalty, 5);
    federation = abbreviated(Text::Federation, 3);
    competitionCount = joined({Text::NumberShort, Text::CompetitionAbbreviation});
    finalValue = spaced({Text::Value, Text::Final});
    teamName = spaced({Text::Name, Text::Team});
    firstCategory = spaced({"1ª", Text::Category});
    secondCategory = spaced({"2ª", Text::Category});
    firstTelephone = spaced({Text::FirstMasculine, Text::Telephone});
    secondTelephone = spaced({Text::SecondMasculine, Text::Telephone});

    constexpr PerJury<Text> subjects{{Text::Difficulty, Text::Artistry, Text::Execution}};
    for (const Jury each : allJuries) {
        const QString letter = letterOf(each);
        value[each] = spaced({Text::Value, letter});
        jury[each] = spaced({Text::Jury, letter});
        // Needs jury[each] from the line above.
        juryTitle[each] = spaced({subjects[each], "-", jury[each]});
    }
}

const Headings& headings() {
    // Built on the first call, and the reference stays valid until the program ends.
    static const Headings all;
    return all;
}

} // namespace brivol::formats
