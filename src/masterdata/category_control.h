#pragma once

// The age rules of the gymnast categories (`CategoriaAuto`) and the control that applies them to this
// discipline's gymnasts. Every function throws DatabaseError.

#include "data/database.h"

namespace brivol::masterdata {

/// The gymnast field under control: the first category or the second.
enum class ControlledField { Categoria, Categoria2 };
QString fieldName(ControlledField field);

/// This discipline's categories that carry a rule: not groups, not the placeholder `TextCap`, by name.
QStringList listedCategories(Database& general, const QString& TextCap);

/// Gives each listed category without a rule of this discipline an empty one, and deletes this discipline's
/// rules of any other name, in one transaction. The other disciplines' rules are left alone.
void synchroniseRules(Database& general, const QString& TextCap);
/// This discipline's rules, by category: `RowKey`, `Categoria1`, `De`, `A`, `Categoria2`.
Rows readRules(Database& general);
/// Writes a rule's range and follower as given, empty values as none.
void storeRule(Database& general, RowKey rule, const Fields& fields);
/// In one transaction: the rule of each of `categories` that is still listed loses its range and follower,
/// and this discipline's rules of any other are deleted.
void clearRules(Database& general, const QStringList& categories, const QString& TextCap);

/// A rule is either complete or empty: the ages and the follower are all given, or none is.
bool isWholeRule(const Value& De, const Value& A, const Value& Categoria2);

/// Her age in `year`: the year minus that of her birth. Negative for a birth year in the future.
int ageIn(int year, QDate birth);

/// This discipline's gymnasts whose field under control or birth date is empty.
int countIncomplete(Database& general, ControlledField field);

/// What the control did: misfits fit neither their category's range nor the following one's, and are kept
/// here rather than marked in the file.
struct ControlResult {
    int modified = 0;
    int unchanged = 0;
    std::vector<RowKey> misfits;
};

/// Moves, in one transaction, each gymnast of this discipline whose age in `year` is outside her category's
/// range into the following category when her age fits that one. Only this discipline's rules count. A rule
/// without follower leaves its gymnasts unchanged; one without range fits no age, nor does a birth year after
/// `year`; a follower without rule of its own fits nobody; a category without rule counts nowhere.
ControlResult controlCategories(Database& general, ControlledField field, int year);

/// The gymnasts of the completion sheet: with no `misfits`, this discipline's whose field or birth date is
/// empty; otherwise those of `misfits` that are still there. By name: `RowKey`, `Gimnasta`, `Club`,
/// `Categoria`, `Categoria2`, `Dataneix`.
Rows readSheet(Database& general, ControlledField field, const std::vector<RowKey>& misfits);
/// Writes a gymnast's edited category or birth date. RowGone when she has been deleted meanwhile.
void storeSheetRow(Database& general, RowKey gymnast, const Fields& fields);

} // namespace brivol::masterdata
