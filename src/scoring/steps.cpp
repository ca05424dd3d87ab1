/*
 * Runs a step of the desk's work and turns a database failure into a log line and a question,
 * whose answer decides whether the step is repeated, skipped or ends in a request to close.
 */
#include "scoring/steps.h"

#include "common/error_log.h"

namespace brivol::scoring {
namespace {

Answer logAndAsk(const Workstation& station, const Step& step, const QString& TxNum,
                 const DatabaseError& error) {
    const QString number = QString::number(error.number()) + u' ';
    // Written before the question is put, so each failed attempt leaves its own line, retries
    // included.
    writeErrorLog(station.folder().dir(), station.now(),
                  "Gimnasta : " + TxNum + step.logText + " Núm.error i descripció : " + number +
                      error.description());
    // The operator's next key is often Enter, which must not close the organizer.
    return station.prompts().show({controlTitle, step.promptText + number + station.explanation(error),
                                   Severity::Critical, Buttons::AbortRetryIgnore, Answer::Retry});
}

} // namespace

StepOutcome runStep(const Workstation& station, const Step& step, const QString& TxNum,
                    const std::function<void()>& work) {
    // A retry runs `work` again from its beginning, so it must bear being repeated after a partial
    // run. Exceptions other than DatabaseError pass through to the caller.
    for (;;) {
        try {
            work();
            return StepOutcome::Done;
        } catch (const DatabaseError& error) {
            const Answer answer = logAndAsk(station, step, TxNum, error);
            if (answer != Answer::Retry)
                return answer == Answer::Abort ? StepOutcome::Aborted : StepOutcome::Ignored;
        }
    }
}

} // namespace brivol::scoring
