#include "scoring/follow_up.h"

#include "common/text.h"

#include <algorithm>

namespace brivol::scoring {
namespace {

constexpr auto selectPending = "SELECT Num, Aparell FROM Rot WHERE Control = 0 AND Aparell BETWEEN 1 AND 6";

std::vector<Exercise> exercisesOf(const Rows& sheets) {
    std::vector<Exercise> exercises;
    for (const Row& sheet : sheets)
        exercises.push_back({sheet[0].toInt(), Apparatus(sheet[1].toInt())});
    return exercises;
}

std::vector<Exercise> pendingExercises(Database& competition) {
    return exercisesOf(competition.query(selectPending + QString(" ORDER BY +OrdrePas, RowKey")));
}

/// In the order of exercises; read from an index alone.
std::vector<Exercise> sortedPendingExercises(Database& competition) {
    std::vector<Exercise> exercises = exercisesOf(competition.query(selectPending));
    std::ranges::sort(exercises);
    return exercises;
}

/// A sheet whose entry is gone cannot be accepted, and would hold up those after it.
bool isValidated(Database& competition, Exercise exercise) {
    return competition
               .queryValue("SELECT Control FROM Rot WHERE Num = ? AND Aparell = ? AND "
                           "EXISTS (SELECT 1 FROM gim WHERE Dorsal = Num) ORDER BY +OrdrePas, RowKey",
                           {exercise.Num, exercise.Aparell})
               .toInt() == 1;
}

} // namespace

bool confirmFollowing(const Workstation& station) {
    const QString question =
        station.text(Text::AutomaticRefreshAdvice) + "\t\n\n" + station.text(Text::AcceptToActivate);
    return station.prompts().show({controlTitle, question, Severity::Information, Buttons::OkCancel,
                                   Answer::Cancel}) == Answer::Ok;
}

void FollowUp::CREARMATRIUACTUALITZAR(Database& competition) {
    FileWatch watch = m_watch;
    watch.start();
    m_GdRed = pendingExercises(competition);
    m_watch = watch;
}

void FollowUp::clear() {
    m_GdRed.clear();
}

void FollowUp::putFirst(Exercise exercise) {
    remove(exercise);
    m_GdRed.insert(m_GdRed.begin(), exercise);
    m_watch.wake();
}

void FollowUp::remove(Exercise exercise) {
    std::erase(m_GdRed, exercise);
}

std::optional<Exercise> FollowUp::nextValidated(Database& competition) {
    std::optional<Exercise> found;
    m_watch.pass([&] {
        const Transaction read(competition, Transaction::Mode::Read);
        // One scan leaves the few that are worth a query of their own. The passes that follow a change
        // mostly find the file as it was.
        const FileVersion version = fileVersion(competition);
        if (!m_pending || m_pending->version != version)
            m_pending = {version, sortedPendingExercises(competition)};
        const auto first = std::ranges::find_if(m_GdRed, [&](Exercise awaited) {
            return !std::ranges::binary_search(m_pending->exercises, awaited) &&
                   isValidated(competition, awaited);
        });
        if (first != m_GdRed.end())
            found = *first;
        return found.has_value();
    });
    return found;
}

} // namespace brivol::scoring
