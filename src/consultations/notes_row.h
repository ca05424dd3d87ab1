#pragma once

// The `Notes` row of one result: an entry of a listed competition, with its scores in the consultation's text
// forms, its places, the criterion's points for them and its D scores.

#include "consultations/d_scores.h"
#include "consultations/options.h"

#include <map>

namespace brivol::consultations {

/// The `Notes` score field of an apparatus: the clubs are `Salt`.
QString noteScoreField(Apparatus apparatus);

/// A source's apparatus score as `Notes` holds it: a leading "0" becomes a blank ("09.500" is " 9.500"), and
/// "0" is " 0".
QString noteScoreText(const QString& stored);
/// A source's total as `Notes` holds it: a leading blank and "0" become two blanks (" 09.500" is
/// "  9.500"); any other text is kept.
QString noteTotalText(const QString& stored);

/// The contest of an entry of `category`: "C- I" to "C- M", or empty when the source names none.
QString contestText(const Source& source, const QString& category);

/// The former `Exclou` of each result of a consultation, by licence and `Id_Compe`.
using FormerExclusions = QHash<std::pair<qint64, int>, bool>;

/// What every entry of one source shares.
struct SourceContext {
    const ConsultationOptions& options;
    const Source& source;
    int Id_Compe;
    /// Its exclusions carried over from the loaded consultation, under the `Id_Compe` that it had there.
    std::optional<int> carriedFrom;
    const FormerExclusions& former;
    /// The criterion's points by place, by points only.
    const std::map<int, qint64>* points;
    /// With D percentages only.
    References* references;
};

/// The `Notes` fields of an entry, or nothing for one without a total. Throws DatabaseError for a failing
/// look-up of her category's reference.
std::optional<Fields> notesRow(const Row& entry, const SourceContext& context);

} // namespace brivol::consultations
