#pragma once

#include <functional>

namespace brivol {

/// Told how far a long job has come, from 0 to 100. May be empty. It can run inside a transaction, so it
/// only repaints: it neither prompts nor lets other events run.
using Progress = std::function<void(int percent)>;

} // namespace brivol
