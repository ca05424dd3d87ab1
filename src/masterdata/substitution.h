#pragma once

// Replacing one value of a field by another in every row of a master list. Every function throws
// DatabaseError.

#include "data/database.h"

namespace brivol::masterdata {

/// The lists whose values can be substituted.
enum class SubstitutedList { Gymnasts, Clubs, Judges, Coaches };

/// A field that can be substituted. A choice field takes its old value from those in use and its new one
/// from a lookup list; a typed field takes both as typed.
struct SubstitutedField {
    QString field;
    bool choice = false;
};

/// The fields of a list, in the order of the lists window's entries for them.
std::vector<SubstitutedField> substitutedFields(SubstitutedList list);

/// The distinct non-empty values of a choice field, in ascending order: of this discipline's rows for the
/// gymnasts, of every row for the others.
QStringList valuesInUse(Database& general, SubstitutedList list, const QString& field);
/// The values that a choice field can take: this discipline's categories but `TextCap` and the groups, or
/// the marked clubs, federations, judge or coach categories but `TextCap`, by name.
QStringList valuesOffered(Database& general, SubstitutedList list, const QString& field,
                          const QString& TextCap);

/// The rows that a substitution of `old` would change: this discipline's, but every club. An empty `old`
/// stands for the rows whose field is empty.
int countHolding(Database& general, SubstitutedList list, const QString& field, const QString& old);
/// Gives those rows `now`, or no value when it is empty, in one transaction; a club or federation field also
/// takes the new value's abbreviation when its row exists. Returns how many rows changed.
int substitute(Database& general, SubstitutedList list, const QString& field, const QString& old,
               const QString& now);

} // namespace brivol::masterdata
