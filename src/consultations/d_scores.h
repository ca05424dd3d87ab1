#pragma once

// The D scores of a consultation and their percentages of the category's reference. Their texts always have
// a point, whatever the system's decimal separator: "8.5", and "87" for a percentage.

#include "common/apparatus.h"
#include "consultations/source.h"
#include "data/database.h"

namespace brivol::consultations {

/// The D fields of `Notes` and of the consultation's `Gim`, and of the general database's `Categoria`.
QString dField(Apparatus apparatus);
/// The percentage fields of `Notes` and of the consultation's `Gim`.
QString percentField(Apparatus apparatus);

/// `numerator` / `denominator` to the nearest whole number, halves away from zero. The denominator is not 0.
qint64 roundedQuotient(qint64 numerator, qint64 denominator);
/// To one decimal, halves away from zero.
Score toTenths(Score value);
/// "8.5": one decimal and a point.
QString dText(Score value);
/// `value` as a whole percentage of `reference`; nothing when the reference is 0.
std::optional<qint64> percentOf(Score value, Score reference);

/// A category's reference D scores.
using Reference = PerApparatus<std::optional<Score>>;

/// The reference D scores of each category in the general database, looked up once for each spelling.
class References {
public:
    explicit References(Database& general) : m_general(general) {}
    /// Nothing for an empty category or one that the general database does not hold. Throws DatabaseError.
    const std::optional<Reference>& of(const QString& category);

private:
    Database& m_general;
    QHash<QString, std::optional<Reference>> m_known;
};

/// The D fields of an entry's `Notes` row from her score sheets, in apparatus order: the D of each apparatus,
/// its percentage of `reference`, the D total and its percentage. A sheet's D is `EXPEXE` and, where that is
/// empty, the desk's `TOTALD`; the clubs' two D values give the greater in contest "C- M" and their mean in
/// any other. None without sheets.
Fields entryDFields(const std::vector<SheetD>& sheets, const QString& contest, const Reference& reference);

} // namespace brivol::consultations
