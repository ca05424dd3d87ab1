#pragma once

#include "common/language.h"

#include <QDateTime>

#include <optional>
#include <stdexcept>

namespace brivol {

/// What the user must know of the lock file beside a shared file (data/lock_file.h) to act on a failure.
struct LockAdvice {
    enum class Case {
        NotKept,    ///< The folder's share does not keep the lock file.
        CannotMake, ///< No lock file can be made in the folder.
        HeldBy,     ///< Another computer holds it.
    };
    Case what = Case::HeldBy;
    QString lockFile;
    QString host;     ///< HeldBy's.
    qint64 process{}; ///< HeldBy's.
    QDateTime since;  ///< HeldBy's, by the holder's clock; invalid when its lock file does not say.

    bool operator==(const LockAdvice&) const = default;
};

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

    DatabaseError(Kind kind, const QString& description, const QString& path,
                  std::optional<LockAdvice> advice = {});

    Kind kind() const { return m_kind; }
    int number() const { return int(m_kind); }
    /// What the engine said, in English.
    QString description() const { return QString::fromUtf8(what()); }
    const QString& path() const { return m_path; }
    const std::optional<LockAdvice>& advice() const { return m_advice; }

    /// For the user: what went wrong, what to do about the lock file if that is the cause, with which file,
    /// and the technical detail.
    QString explanation(Language language) const;

private:
    Kind m_kind;
    QString m_path;
    std::optional<LockAdvice> m_advice;
};

} // namespace brivol
