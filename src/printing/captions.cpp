/*
 * Builds the captions of documents, of their orders and of the classification options from Text
 * ids, in the language of `state` or of the caller. The helpers at the top join the words, and
 * documentCaption() also supplies the first order of the judges' document. Positions in the order
 * lists matter as much as the words: the printing code takes a chosen order as a number, so a
 * caption that is moved or inserted changes what is printed.
 */
#include "printing/captions.h"

#include "classification/selection.h"
#include "common/text.h"
#include "printing/listings.h"

namespace brivol::printing {
namespace {

// The words keep the order of the list, with one blank between them, so languages that differ in
// word order need different lists.
QString phrase(Language language, std::initializer_list<Text> words) {
    QStringList texts;
    for (const Text word : words)
        texts << text(language, word);
    return texts.join(u' ');
}

// Only the subject is put in lower case. The result of ofBeforeVowel() is followed directly by the
// subject, while other forms of `of` get a blank here, so any separation after the vowel form must
// come with it.
QString listingOf(Language language, std::initializer_list<Text> subject, Text of = Text::Of) {
    const QString ofAndBlank =
        of == Text::OfBeforeVowel ? ofBeforeVowel(language) : text(language, of) + u' ';
    return text(language, Text::Listing) + u' ' + ofAndBlank + phrase(language, subject).toLower();
}

bool ranksByPoints(const GIM11& state) {
    return state.ModeConsulta && state.ConsultaPerPunts;
}

} // namespace

QString documentCaption(DocumentKind kind, const GIM11& state, bool EsConjunts) {
    const Language language = state.Idioma;
    const Text entries = EsConjunts ? Text::Ensembles : Text::Individual;
    switch (kind) {
    // English puts the kind of entries before the noun, the other languages after it.
    case DocumentKind::Individual:
        return language == Language::English ? phrase(language, {entries, Text::Classification})
                                             : phrase(language, {Text::Classification, entries});
    case DocumentKind::Aparells:
        return phrase(language, {Text::Classification, Text::For, Text::Apparatuses});
    case DocumentKind::Equips: return phrase(language, {Text::Classification, Text::For, Text::Teams});
    case DocumentKind::Jutgesses:
        return state.ModeConsulta ? phrase(language, {Text::QueryResults, Text::Of, Text::Competitions})
                                  : text(language, Text::JudgesScores);
    case DocumentKind::LlistatGim: return listingOf(language, {Text::Gymnasts});
    case DocumentKind::LlistatEquip: return listingOf(language, {Text::Teams}, Text::OfBeforeVowel);
    case DocumentKind::LlistatEntrena: return listingOf(language, {Text::Coaches}, Text::OfBeforeVowel);
    case DocumentKind::LlistatJut: return listingOf(language, {Text::JudgesLowerCase});
    case DocumentKind::LlistatGrup: return listingOf(language, {Text::Groups});
    case DocumentKind::LlistatPenal: return listingOf(language, {Text::PenaltiesToDelete, Text::Teams});
    case DocumentKind::LlistatPas: return text(language, Text::OrderOfPassage);
    case DocumentKind::LlistatPaper: return text(language, Text::ScoresCertificate);
    case DocumentKind::LlistatBaixes: return text(language, Text::WithdrawnGymnasts);
    // A kind without a caption gives an empty text, not an error.
    default: return {};
    }
}

QStringList orderCaptions(DocumentKind kind, const GIM11& state, bool EsConjunts) {
    const Language language = state.Idioma;
    QStringList captions;
    if (kind == DocumentKind::Jutgesses) {
        const QStringList orders{documentCaption(DocumentKind::Individual, state, EsConjunts),
                                 text(language, Text::AlphabeticalOrder)};
        captions = orders;
        for (const Text grouping : {Text::Categories, Text::Teams}) {
            // Outside a consultation the inner loop runs over an empty list, and two captions
            // remain. In one there are six: 0 and 1 ungrouped, 2 and 3 by category, 4 and 5 by
            // team. The SQL orders of the consultation's results have to match these positions.
            for (const QString& order : state.ModeConsulta ? orders : QStringList())
                captions << text(language, grouping) + ", " + order;
        }
    } else if (tablesOf(kind).family == DocumentFamily::Classification) {
        // Results stay at position 0, because rankedBy() takes any other position in a
        // consultation as ranking by points.
        if (ranksByPoints(state))
            captions << text(language, Text::Results) << text(language, Text::Points);
        else
            captions << text(language, Text::Classification);
    } else {
        for (const ListingOrder& order : listingOrders(kind, language))
            captions << order.caption;
    }
    return captions;
}

QStringList valueCaptions(const GIM11& state) {
    // Points come last, so leaving them out does not shift the other two positions.
    QStringList captions{text(state.Idioma, Text::Results), text(state.Idioma, Text::Ranking)};
    if (ranksByPoints(state))
        captions << text(state.Idioma, Text::Points);
    return captions;
}

QString subdivisionCaption(std::optional<int> subdivision, Language language) {
    if (!subdivision)
        return u'(' + text(language, Text::NoSubdivisions) + u')';
    if (*subdivision == 0)
        return text(language, Text::Final);
    return QString::number(*subdivision) + "ª " + text(language, Text::Subdivision);
}

QStringList optionSummary(const GIM11& state, int gymnasts, const std::optional<QString>& category) {
    const auto say = [&](Text id) { return text(state.Idioma, id); };
    const auto counted = [&](Text before, int number) {
        return say(before) + u' ' + QString::number(number);
    };
    // What counts is whether `category` is set, not whether it has text: even an empty one
    // replaces the category in `state`.
    const classification::Selection selection{category ? category : state.CategoriaSeleccio,
                                              state.ClubSeleccio};
    return classification::selectionCaptions(selection, gymnasts, state.Idioma) +
           QStringList{
               counted(Text::TeamSizePrefix, state.GimnastesEquip) + u' ' + say(Text::Gymnasts).toLower(),
               counted(Text::CompetingPrefix, state.ParticipantsEquip),
               counted(Text::BestScoresPrefix, state.NotesEquip) + u' ' + say(Text::BestScoresSuffix)};
}

} // namespace brivol::printing
