#pragma once

#include "data/workstation.h"

namespace brivol {

/// The kinds of file whose usual place the preferences name.
enum class DefaultFolder { Competicio = 0, Consulta = 1, Imatges = 2 };

inline constexpr std::array allDefaultFolders{DefaultFolder::Competicio, DefaultFolder::Consulta,
                                              DefaultFolder::Imatges};

/// The folder that the preferences name, or else the program folder. It may be gone, or out of reach.
QString preferredFolder(const Workstation& station, DefaultFolder kind);
void setPreferredFolder(Workstation& station, DefaultFolder kind, const QString& path);

/// Where a file dialog opens: preferredFolder() if it exists, else the program folder.
QString startFolder(const Workstation& station, DefaultFolder kind);

} // namespace brivol
