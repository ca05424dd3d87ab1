#include "support/child_processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace brivol::test {

QStringList childProcesses() {
    QStringList found;
    const QString parent = QString::number(QCoreApplication::applicationPid());
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile stat("/proc/" + process + "/stat");
        if (!stat.open(QFile::ReadOnly))
            continue;
        // pid (command) state ppid ...: the command may hold blanks and brackets, but ends at the last ") ".
        const QString line = QString::fromUtf8(stat.readAll());
        const qsizetype start = line.indexOf(u'('), end = line.lastIndexOf(") ");
        if (start > 0 && end > start && line.mid(end + 2).section(u' ', 1, 1) == parent)
            found << line.mid(start + 1, end - start - 1);
    }
    return found;
}

} // namespace brivol::test
