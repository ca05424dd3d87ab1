/*
 * Builds the question a list asks before deleting or withdrawing rows, and asks it. The factories
 * translate the wording for one row and the plural at once, while aboutSeveral and title remain
 * text ids that confirm translates when it shows the question. A caller picks a factory and then
 * goes by the answer of confirm.
 */
#include "entries/delete_question.h"

#include "common/text.h"

namespace brivol::entries {

DeleteQuestion DeleteQuestion::ofGymnasts(const Workstation& station) {
    return {station.text(Text::DeleteGymnastQuestion), station.text(Text::Gymnasts), Text::DeleteQuestion,
            Text::DeleteCheckTitle};
}

DeleteQuestion DeleteQuestion::ofCoaches(const Workstation& station) {
    return {station.text(Text::DeleteCoachQuestion), station.text(Text::Coaches), Text::DeleteQuestion,
            Text::DeleteCheckTitle};
}

DeleteQuestion DeleteQuestion::ofWithdrawal(const Workstation& station) {
    return {station.text(Text::WithdrawNamedGymnastQuestion), station.text(Text::Gymnasts),
            Text::WithdrawSeveralQuestion, Text::Control};
}

// For lists without a question of their own: the one for a single row is put together from the
// general question and `one`.
DeleteQuestion DeleteQuestion::of(const Workstation& station, Text one, Text plural) {
    return {station.text(Text::DeleteQuestion) + ' ' + station.text(one), station.text(plural),
            Text::DeleteQuestion, Text::DeleteCheckTitle};
}

bool DeleteQuestion::confirm(const Workstation& station, std::size_t count, const QString& name) const {
    // With 3 rows and the plural "Coaches" it ends in "3 coaches"; the name is not used then. A
    // count of 0 or 1 asks by name.
    const QString question =
        count > 1 ? station.text(aboutSeveral) + ' ' + QString::number(count) + ' ' + plural.toLower()
                  : aboutOne + ' ' + name.toUpper();
    // Whatever the answer, anything but Yes counts as a refusal.
    return station.prompts().show({.title = station.text(title),
                                   .text = question + " ?.",
                                   .severity = Severity::Warning,
                                   .buttons = Buttons::YesNo,
                                   .defaultAnswer = Answer::No}) == Answer::Yes;
}

} // namespace brivol::entries
