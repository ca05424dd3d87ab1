#pragma once

// The definition page at the start of an Access file, read without the database engine: enough to tell an
// Access file and whether it has a password, before anything opens it.

#include <QByteArray>
#include <QString>

#include <optional>

namespace brivol {

struct AccessHeader {
    int version = 0; ///< 0 for Jet 3, 1 for Jet 4, higher for the later engines.
    bool hasPassword = false;
    /// The database password as stored, which the library does not check; empty when there is none. Only
    /// Jet 3 and Jet 4 store it in the clear under their masks: a later engine's encrypted file has another.
    QString password;
    /// The pages are encoded with a key of the file's own. The library undoes that for Jet 3 and Jet 4; a
    /// later engine encodes them only under a password, in a way that the library cannot read.
    bool encoded = false;
};

/// The header of the Access file at `path`; none when the file cannot be read or is no Access file.
std::optional<AccessHeader> readAccessHeader(const QString& path);

/// The same for the first bytes of a file.
std::optional<AccessHeader> accessHeaderOf(const QByteArray& start);

/// Masks a definition page whose password and creation date are in the clear, as the engine stores it: the
/// reverse of what accessHeaderOf() undoes. For writing Access files.
void maskAccessHeader(QByteArray& page, int version);

} // namespace brivol
