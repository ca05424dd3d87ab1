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

} // namespace

DatabaseError::DatabaseError(Kind kind, const QString& description, const QString& path)
    : std::runtime_error(description.toStdString()), m_kind(kind), m_path(path) {}

QString DatabaseError::explanation(Language language) const {
    return QString("%1\n\n%2\n(%3: %4)")
        .arg(text(language, summaryOf(m_kind)), QDir::toNativeSeparators(m_path), QString::number(number()),
             description());
}

} // namespace brivol
