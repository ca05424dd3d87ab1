/*
 * Composes messages and labels from translated fragments, adding the order, spacing and case that
 * join them. The functions keep no state and take the language with each call. `ordinal` also
 * serves the subdivision header and the question about deleting one, so a change to its words
 * shows in both.
 */
#include "entries/passage/wording.h"

#include "common/text.h"

namespace brivol::entries {

QString ordinal(Language language, int number) {
    using enum Text;
    // Sized by mostSubdivisions: if that is raised without new words here, the added places
    // silently hold the zero value of Text and pass the range check below. If it is lowered, the
    // list no longer compiles.
    static constexpr std::array<Text, mostSubdivisions> ordinals{
        First,     Second,    Third,       Fourth,     Fifth,      Sixth,      Seventh,
        Eighth,    Ninth,     Tenth,       Eleventh,   Twelfth,    Thirteenth, Fourteenth,
        Fifteenth, Sixteenth, Seventeenth, Eighteenth, Nineteenth, Twentieth};
    // 0 and 21 come back as plain digits; 20 is the last with a word.
    if (number < 1 || number > int(ordinals.size()))
        return QString::number(number);
    return text(language, ordinals[size_t(number - 1)]);
}

QString subdivisionHeader(Language language, int Subdivisio) {
    return (ordinal(language, Subdivisio) + u' ' + text(language, Text::Subdivision)).toUpper();
}

QString subdivisionItem(Language language, int Subdivisio) {
    return QString(Subdivisio < 10 ? "  %1ª %2" : "%1ª %2")
        .arg(Subdivisio)
        .arg(text(language, Text::Subdivision));
}

Message refusalMessage(Language language, const InsertRefusal& refusal) {
    const auto word = [language](Text id) { return text(language, id); };
    // Brings its own spaces, so the fragments around it are joined without any.
    const QString number = u' ' + QString::number(refusal.Num) + u' ';
    // Without a name the number belongs to no entry; with one, the entry has no apparatus left to
    // add.
    if (!refusal.Nom)
        return {word(Text::WorkingOrderControlTitle),
                word(Text::TheNumber) + number + word(Text::DoesNotExistSuffix), Severity::Critical};
    return {word(Text::ControlOfPrefix) + u' ' + word(Text::Apparatuses),
            word(Text::TheGymnast) + number + refusal.Nom->toUpper() + u' ' +
                word(Text::HasAllApparatusesSuffix),
            Severity::Critical};
}

Message deleteSubdivisionQuestion(Language language, int Subdivisio) {
    // The ordinal stands inside a sentence here, hence the lower case. Joining also puts a space
    // before the question mark.
    const QStringList words{text(language, Text::EraseAssociatedPrefix), text(language, Text::ToThe),
                            ordinal(language, Subdivisio).toLower(), text(language, Text::Subdivision), "?"};
    return {text(language, Text::WorkingOrderControlTitle), words.join(u' '), Severity::Question,
            Buttons::YesNoCancel, Answer::No};
}

QString ungroupedWarning(Language language, Grouping grouping, int count) {
    return text(language, Text::CannotDrawByPrefix) + u' ' +
           text(language, groupingNames(grouping).plural).toUpper() + ". " +
           text(language, Text::DrawThereArePrefix) + u' ' + QString::number(count) + u' ' +
           text(language, Text::GymnastsUndefinedSuffix);
}

QString leftOutQuestion(Language language, Grouping grouping, int count) {
    const GroupingNames& names = groupingNames(grouping);
    const bool one = count == 1;
    QString phrase = text(language, one ? names.singular : names.plural).toLower() + u'.';
    // The word after the full stop opens the closing question and agrees with the grouping: one
    // feminine group takes FeminineArticle, three masculine ones MasculinePluralPronoun. English
    // goes without.
    if (language != Language::English) {
        const Text feminine = one ? Text::FeminineArticle : Text::FemininePluralArticle;
        const Text masculine = one ? Text::MasculinePronoun : Text::MasculinePluralPronoun;
        phrase += u' ' + text(language, names.feminine ? feminine : masculine);
    }
    return text(language, Text::NotSelectedPrefix) + u' ' + QString::number(count) + u' ' + phrase + u' ' +
           text(language, Text::IncludeInListingQuestionSuffix);
}

} // namespace brivol::entries
