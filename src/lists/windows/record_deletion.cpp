/*
 * Asks before a record is removed, and once more for a club that still has gymnasts, so nothing is
 * written until the questions are answered with Yes. Both database steps run through one wrapper,
 * which notes a row that has already gone and leaves the error itself to the station.
 */
#include "lists/windows/record_deletion.h"

#include "common/text.h"
#include "lists/cards.h"
#include "lists/cascades.h"

namespace brivol::lists {

using enum Text;

bool deleteRecord(ui::Desktop& desktop, const GeneralList& list, RowKey key) {
    Workstation& station = desktop.station();
    const Language language = station.state().Idioma;
    const CardKind card = cardOf(list.kind);
    const auto ask = [&](const QString& question) {
        return station.prompts().show({text(language, DeleteCheckTitle), question, Severity::Warning,
                                       Buttons::YesNo, Answer::No}) == Answer::Yes;
    };
    // A record that another computer has deleted meanwhile is told, and has gone all the same.
    bool gone = false;
    // The error is thrown on once its kind is noted, so that station.attempt still sees the
    // failure.
    const auto attempt = [&](const std::function<void()>& action) {
        return station.attempt([&] {
            try {
                action();
            } catch (const DatabaseError& error) {
                gone = error.kind() == DatabaseError::Kind::RowGone;
                throw;
            }
        });
    };
    if (!ask(deleteQuestion(language, card)))
        return false;
    // Stays null unless the deletion of a club with gymnasts is confirmed; removeRecord then gets
    // the word in the user's language.
    QString Independent;
    if (card == CardKind::Club) {
        ClubInUse club;
        if (!attempt([&] { club = clubInUse(station.general(), key); }))
            return gone;
        if (club.gymnasts > 0) {
            if (!ask(clubGymnastsQuestion(language, club)))
                return false;
            Independent = text(language, Text::Independent);
        }
    }
    return attempt([&] { removeRecord(station.general(), card, key, Independent); }) || gone;
}

} // namespace brivol::lists
