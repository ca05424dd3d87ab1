#pragma once

// How the steps of the judging desk fail in the middle of a competition: with a line in the error log and a
// question to the operator.

#include "data/workstation.h"

namespace brivol::scoring {

/// The name of a step, as the log and the prompt give it in every language.
struct Step {
    const char* logText;
    const char* promptText;
};

inline constexpr Step loadStep{" Evento : BUSCAR NUM:", "BUSCAR NUM: "};
inline constexpr Step acceptStep{" Evento : ACEPTAR", "ACEPTAR: "};
inline constexpr Step passageStep{" Evento : PASSARGIMNASTAORDREDEPAS", "PASSARGIMNASTAORDREDEPAS: "};
inline constexpr Step organizerLoadStep{" Evento : MANTEN_LOAD:", "MANTEN_LOAD"};

enum class StepOutcome {
    Done,
    Ignored, ///< It failed, and the operator goes on without it.
    Aborted, ///< It failed, and the operator wants the organizer closed.
};

/// Runs `work`, and runs it again for as long as it throws DatabaseError and the operator answers Retry.
/// `TxNum` is the number on the desk, for the log.
StepOutcome runStep(const Workstation& station, const Step& step, const QString& TxNum,
                    const std::function<void()>& work);

} // namespace brivol::scoring
