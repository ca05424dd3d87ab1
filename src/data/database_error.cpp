/*
 * Turns a failed database operation into the text the user reads. The error carries its kind, the
 * file's path and, when a lock file is involved, advice on it; explanation() picks the translated
 * summary for the kind, adds the advice if there is one, and ends with the path, the number and
 * the engine's own description. The language is chosen only then, by whoever shows the error.
 */
#include "data/database_error.h"

#include "common/text.h"

#include <QDir>

namespace brivol {
namespace {

Text summaryOf(DatabaseError::Kind kind) {
    using enum DatabaseError::Kind;
    switch (kind) {
    case DuplicateKey: return Text::FailureDuplicateKey;
    case NoSuchFile: return Text::FailureNoSuchFile;
    case CannotWrite: return Text::FailureCannotWrite;
    case NoSuchField: return Text::FailureNoSuchField;
    case TextTooLong: return Text::FailureTextTooLong;
    case RowGone: return Text::FailureRowGone;
    case Locked: return Text::FailureLocked;
    case NotADatabase: return Text::FailureNotADatabase;
    case Other: break;
    }
    return Text::FailureOther;
}

QString adviceIn(Language language, const LockAdvice& advice) {
    const QString lockFile = QDir::toNativeSeparators(advice.lockFile);
    switch (advice.what) {
    case LockAdvice::Case::NotKept: return text(language, Text::LockFileNotKept).arg(lockFile);
    case LockAdvice::Case::CannotMake: return text(language, Text::LockFileCannotBeMade).arg(lockFile);
    case LockAdvice::Case::HeldBy: break;
    }
    if (!advice.since.isValid())
        return text(language, Text::LockFileHeld).arg(advice.host).arg(advice.process);
    // In this computer's time zone; the holder's clock may be a little off.
    return text(language, Text::LockFileHeldSince)
        .arg(advice.host)
        .arg(advice.process)
        .arg(advice.since.toLocalTime().toString("HH:mm:ss"));
}

} // namespace

// The base class holds the description as UTF-8, which description() decodes again.
DatabaseError::DatabaseError(Kind kind, const QString& description, const QString& path,
                             std::optional<LockAdvice> advice)
    : std::runtime_error(description.toStdString()), m_kind(kind), m_path(path), m_advice(std::move(advice)) {
}

QString DatabaseError::explanation(Language language) const {
    // The blank line comes with the advice, so an error without advice leaves no gap.
    const QString advice = m_advice ? "\n\n" + adviceIn(language, *m_advice) : QString();
    // One arg() call fills all the markers together, so a "%1" within a path or a description
    // stays as it is. A DuplicateKey error ends in "(3022: ...)".
    return QString("%1%2\n\n%3\n(%4: %5)")
        .arg(text(language, summaryOf(m_kind)), advice, QDir::toNativeSeparators(m_path),
             QString::number(number()), description());
}

} // namespace brivol
