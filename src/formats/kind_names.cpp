/*
 * Words the names of document kinds in one language. copySources() takes the classifications from
 * classificationName() and composes most other names with small local helpers. Phrases are put
 * together in all languages and narrowed to the requested one only at the end, by in().
 */
#include "formats/kind_names.h"

#include "common/text.h"
#include "formats/phrase.h"

namespace brivol::formats {

using enum DocumentKind;

QString classificationName(DocumentKind kind, Language language, bool consultation, bool adjectiveFirst) {
    const Text noun = consultation ? Text::Query : Text::Classification;
    // This kind has one fixed name, so neither `consultation` nor `adjectiveFirst` affects it.
    if (kind == Jutgesses)
        return text(language, Text::JudgesScores);
    // Whatever is not Equips is worded as apparatuses here, so callers must pass only
    // classification kinds: a listing would get the apparatus name.
    if (kind != Individual)
        return spaced({noun, Text::For, lower(kind == Equips ? Text::Teams : Text::Apparatuses)})
            .in(language);
    if (adjectiveFirst && language == Language::English)
        return spaced({Text::Individual, noun}).in(language);
    return spaced({noun, Text::Individual}).in(language);
}

std::vector<NamedKind> copySources(Language language) {
    const auto competition = [&](const Phrase& list) {
        return spaced({Text::Competition, ":", list}).in(language);
    };
    // Adds no "of" itself; the subject has to bring it.
    const auto listing = [&](const Phrase& subject) { return spaced({Text::Listing, subject}).in(language); };
    const auto of = [](Text subject) { return spaced({Text::Of, lower(subject)}); };
    // Added with + and not with spaced(), because ofBeforeVowel() already carries a blank in the
    // languages that want one.
    const Phrase ofCoaches = ofBeforeVowel() + lower(Text::Coaches);
    // The trailing blank lets another "of" phrase follow directly, as in the category listings
    // below.
    const Phrase ofCategories = of(Text::Categories) + " ";

    std::vector<NamedKind> kinds;
    // Passes no consultation but the adjective first, so in English the noun follows "Individual".
    for (const DocumentKind kind : {Individual, Aparells, Equips, Jutgesses})
        kinds.push_back({kind, classificationName(kind, language, false, true)});
    // Entries keep this order in the result, after the four classifications. A new kind has to be
    // added here by hand, or it cannot be chosen as a source.
    kinds.insert(kinds.end(), {{LlistatGim, competition(Text::Gymnasts)},
                               {LlistatEquip, competition(Text::Teams)},
                               {LlistatEntrena, competition(Text::Coaches)},
                               {LlistatJut, competition(Text::Judges)},
                               {LlistatGrup, competition(Text::Groups)},
                               {LlistatPenal, competition(Text::TeamPenaltiesListing)},
                               {LlistatPas, competition(Text::OrderOfPassage)},
                               {LlistatPaper, competition(Text::ScoresCertificate)},
                               {LlistatBaixes, competition(Text::WithdrawnGymnasts)},
                               {Timing, competition("Timing")},
                               {GeneralGim, listing(of(Text::Gymnasts))},
                               {GeneralEquip, text(language, Text::TeamsListing)},
                               {GeneralJutges, listing(of(Text::Judges))},
                               {GeneralEntrena, listing(ofCoaches)},
                               {GeneralCateGim, listing(ofCategories + of(Text::Gymnasts))},
                               {GeneralFed, listing(of(Text::Federations))},
                               {GeneralCateJut, listing(ofCategories + of(Text::Judges))},
                               {GeneralCateEnt, listing(ofCategories + ofCoaches)}});
    return kinds;
}

} // namespace brivol::formats
