#pragma once

#include "common/language.h"

#include <stdexcept>

namespace brivol {

/// The one error of the data layer. The file is as it was before the failed statement or transaction.
class DatabaseError : public std::runtime_error {
public:
    /// The value is the error's number, which the error log and the judging desk show.
    enum class Kind {
        Other = 3000,
        DuplicateKey = 3022,
        NoSuchFile = 3024,
        CannotWrite = 3051,
        NoSuchField = 3078, ///< A table or a field.
        TextTooLong = 3163,
        RowGone = 3167, ///< The row to be changed has been deleted.
        Locked = 3260,
        NotADatabase = 3343, ///< Also a damaged file, and one with another password.
    };

    DatabaseError(Kind kind, const QString& description, const QString& path);

    Kind kind() const { return m_kind; }
    int number() const { return int(m_kind); }
    /// What the engine said, in English.
    QString description() const { return QString::fromUtf8(what()); }
    const QString& path() const { return m_path; }

    /// For the user: what went wrong, with which file, and the technical detail.
    QString explanation(Language language) const;

private:
    Kind m_kind;
    QString m_path;
};

} // namespace brivol
