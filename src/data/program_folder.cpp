/*
 * Places the program's folder under the user's generic data location, numbers format templates by
 * language, and recognizes reserved names from the last part of a path alone, whatever its folder.
 */
#include "data/program_folder.h"

#include "data/lock_file.h"

#include <QStandardPaths>

namespace brivol {

ProgramFolder ProgramFolder::ofUser() {
    return ProgramFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         "/Brivol/RG");
}

QString ProgramFolder::formatTemplate(Language language) const {
    // A language numbered 2 gives `NewFor2.mdb`.
    return file(QString("NewFor%1.mdb").arg(int(language)));
}

bool ProgramFolder::isReservedName(const QString& path) {
    const QStringList reserved{"consulta.mdb", "format.mdb", "general.mdb", "Gim~¬.mdb", "temp.mdb"};
    const QString name = QFileInfo(path).fileName();
    // A lock file is never taken for a competition.
    return reserved.contains(name, Qt::CaseInsensitive) || name.endsWith(lockFileSuffix, Qt::CaseInsensitive);
}

} // namespace brivol
