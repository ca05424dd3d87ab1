#pragma once

#include "common/language.h"

#include <QDir>

namespace brivol {

/// Where the program keeps its own stores, templates and error logs.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& path) : m_folder(path) {}
    /// `Brivol/RG` in the user's data folder.
    static ProgramFolder ofUser();

    const QDir& dir() const { return m_folder; }
    QString path() const { return m_folder.absolutePath(); }

    QString general() const { return file("General.mdb"); }
    QString competitionTemplate() const { return file("Gim~¬.mdb"); }
    QString consultationTemplate() const { return file("Consulta.mdb"); }
    QString federationTemplate() const { return file("NewGener.mdb"); }
    QString formatStore() const { return file("Format.mdb"); }
    QString formatTemplate(Language language) const;
    /// The folder of the federations' flags, beside the program folder.
    QString flags() const { return QDir::cleanPath(file("../Flags")); }

    /// Whether the file at `path` has, in any case, a name that the program keeps for its own files, lock
    /// files included.
    static bool isReservedName(const QString& path);

private:
    QString file(const QString& name) const { return m_folder.absoluteFilePath(name); }

    QDir m_folder;
};

} // namespace brivol
