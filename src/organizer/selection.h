#pragma once

// Picking out the entries whose value in one field meets a criterion.

#include "data/gim11.h"

#include <set>

namespace brivol::organizer {

/// A field of `gim` that a criterion can test.
struct CriterionField {
    enum class Kind { Listed, Date, Score, Total };

    QString field;
    QString label;
    Kind kind = Kind::Score;
    bool ordered = true; ///< "At least" and "at most" are offered.
};

/// All of them, in the order in which they are offered.
std::vector<CriterionField> criterionFields(Language language);

/// criterionFields() without the category, club or group when no entry has one. Throws DatabaseError.
std::vector<CriterionField> offeredFields(Database& competition, Language language);

/// The values to choose from for a Listed field. Throws DatabaseError.
QStringList listedValues(Database& competition, const QString& field, Language language);

/// A typed value in the form that the criterion keeps: a date as dd/mm/yyyy, a score as it is stored.
/// Nothing when it is no date, or worth 0.
std::optional<QString> criterionValue(CriterionField::Kind kind, const QString& typed);

/// "=", "<>", ">=" or "<=".
QString signOf(Comparison comparison);

/// A criterion, ready to be put to many entries.
class Selection {
public:
    explicit Selection(Criterion criterion = {});

    bool isActive() const { return !m_criterion.ValorCriteri.isEmpty(); }
    /// The list column that shows the tested field. Nothing while inactive, or when no column does.
    std::optional<int> column() const { return m_column; }
    /// What the status line says of it.
    QString caption(Language language) const;

    /// An empty value meets no criterion. Dates and scores compare by value, names as names do.
    bool matches(const Value& value) const;
    /// The entries that meet it, as the file has them. Throws DatabaseError.
    std::set<RowKey> matchingKeys(Database& competition) const;

private:
    std::strong_ordering compare(const Value& value) const;

    Criterion m_criterion;
    CriterionField::Kind m_kind = CriterionField::Kind::Listed;
    std::optional<int> m_column;
    QDate m_date;
    std::optional<Score> m_score;
};

} // namespace brivol::organizer
