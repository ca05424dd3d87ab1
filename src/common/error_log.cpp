/*
 * Writes each error record to a file of its own, which NewOnly refuses to open if the name is
 * taken.
 */
#include "common/error_log.h"

#include <QFile>

namespace brivol {

bool writeErrorLog(const QDir& folder, const QDateTime& moment, const QString& record) {
    QFile file(folder.filePath(moment.toString(u"dd-MM-yyyy-HH-mm-ss") + ".log"));
    // Line feeds become blanks to keep the record on one line.
    const QString line = u'"' + QString(record).replace(u'\n', u' ') + "\"\n";
    return file.open(QFile::WriteOnly | QFile::NewOnly | QFile::Text) && file.write(line.toLocal8Bit()) > 0 &&
           file.flush();
}

} // namespace brivol
