#pragma once

#include "common/apparatus.h"
#include "data/program_folder.h"

#include <QHash>
#include <QImage>

namespace brivol::formats {

/// The picture files that formats name, each decoded once. One that is missing or damaged is a null image.
class Pictures {
public:
    explicit Pictures(const ProgramFolder& folder);

    /// A full path, or one relative to the program folder. `Corda.bmp` to `Mans.bmp` give our own pictures
    /// when that folder has no such file.
    QImage file(const QString& path);
    QImage apparatus(Apparatus apparatus);
    /// The flag of a federation, from the folder `Flags` or else from its folder `Country`. The code comes
    /// from a file, so it is looked up among the names in those folders and never becomes part of a path.
    QImage BUSCARBANDERES(const QString& Fed);
    /// Whether either folder holds a flag at all.
    bool hasFlags() const { return !m_flagPaths.isEmpty(); }
    /// The same from one folder alone: `Flags` for a federation, `Country` for a territorial one.
    QImage federationFlag(const QString& abre) { return file(m_federationPaths.value(abre.toUpper())); }
    QImage territoryFlag(const QString& abre) { return file(m_territoryPaths.value(abre.toUpper())); }

private:
    QImage load(const QString& path) const;

    QDir m_folder;
    QHash<QString, QString> m_flagPaths; ///< By the code in capitals.
    QHash<QString, QString> m_federationPaths;
    QHash<QString, QString> m_territoryPaths;
    QHash<QString, QImage> m_decoded;
};

} // namespace brivol::formats
