#pragma once

#include <QString>

#include <filesystem>

namespace brivol::test {

/// Makes a file look changed, however coarse the clock of its folder is.
inline void advanceFileTime(const QString& path) {
    const std::filesystem::path file = path.toStdU16String();
    last_write_time(file, last_write_time(file) + std::chrono::seconds(10));
}

} // namespace brivol::test
