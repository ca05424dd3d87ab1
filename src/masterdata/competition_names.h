#pragma once

// A person's competition name, composed from her master row by the name format of the general database.

#include "common/language.h"
#include "data/database.h"

#include <functional>

namespace brivol::masterdata {

/// What the name of a person of a master list is composed from.
struct PersonName {
    QString listed; ///< The full name as the list shows it: surnames, a comma, a blank and the first name.
    QString Nom;
    QString Cognom1;       ///< All her surnames, words separated by blanks.
    QString BuscarCognom;  ///< Her first surname as once chosen; empty until then.
    QString BuscarCognom2; ///< Her second surname as once chosen.
};

/// Asks which of `candidates` is the first surname (or the second); the answer is always one of them.
using SurnameQuestion = std::function<QString(bool first, const QStringList& candidates)>;

/// The items of the name format, in the table's order. Throws DatabaseError.
QStringList readNameFormat(Database& general);
/// The rows of the name format, with their keys, in the table's order. Throws DatabaseError.
Rows nameFormatRows(Database& general);
/// Empties the name format. Throws DatabaseError.
void clearNameFormat(Database& general);

/// The eighteen items that a format is made of, in code order, labelled in `language`: " 1 - " and its label.
QStringList nameFormatItems(Language language);

/// The first surname's candidates: the text before each blank of `Cognom1`; the second's, the text after
/// each one. At most 101 of them; none when there are fewer than two blanks.
QStringList surnameCandidates(const QString& Cognom1, bool first);

/// Where a name is composed, which decides the two points on which the enrolment and the import differ.
enum class Composing {
    /// A stored surname choice that is a candidate is used without asking; a blank or a mark is always
    /// appended.
    Enrolment,
    /// Every surname item asks again, as nothing is remembered of an imported row; a blank or a mark is
    /// appended only after some text.
    Import,
};

/// Her name by `format`: an item's code is its first two characters, and those outside 1 to 11 append
/// their text from the sixth character. No format, or one that begins with the full name, gives the full
/// name. A surname that cannot be told from `Cognom1` is asked, unless the stored choice is a candidate
/// and `composing` is the enrolment; the answer is left in `person`. Asks nothing else.
QString composeName(const QStringList& format, PersonName& person, const SurnameQuestion& ask,
                    Composing composing = Composing::Enrolment);

/// The longest competition name.
inline constexpr int competitionNameSize = 60;

/// A composed name that is empty or too long gives way to the full name, cut to fit.
QString fittedName(const QString& composed, const QString& listed);

} // namespace brivol::masterdata
