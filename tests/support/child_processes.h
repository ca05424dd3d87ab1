#pragma once

#include <QStringList>

namespace brivol::test {

/// The command names of the processes that this one has started and that have not been reaped, as the
/// system's process table gives them.
QStringList childProcesses();

} // namespace brivol::test
