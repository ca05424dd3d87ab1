#pragma once

// The wording of the print dialog's choices, which a page header can print too.

#include "data/document_kind.h"
#include "data/gim11.h"

namespace brivol::printing {

/// The name of a classification or of a competition listing.
QString documentCaption(DocumentKind kind, const GIM11& state, bool EsConjunts);

/// The orders in which a document can be printed.
QStringList orderCaptions(DocumentKind kind, const GIM11& state, bool EsConjunts);

/// What an apparatus column can show, in the order of classification::ShownValue.
QStringList valueCaptions(const GIM11& state);

/// "2ª Subdivision"; "Final" for 0; without a number, that there are none.
QString subdivisionCaption(std::optional<int> subdivision, Language language);

/// The classification options in words: the category, the club, the number of gymnasts, and the size, the
/// competitors and the counted scores of a team. `category` stands in for the one chosen in the options.
QStringList optionSummary(const GIM11& state, int gymnasts, const std::optional<QString>& category = {});

} // namespace brivol::printing
