#pragma once

#include "classification/places.h"
#include "common/apparatus.h"
#include "data/document_kind.h"

namespace brivol::classification {

/// What a classification window shows, for the print dialog to start from.
struct PrintPreset {
    DocumentKind kind = DocumentKind::Individual; ///< Individual, Aparells or Equips.
    std::optional<Apparatus> apparatus;           ///< The only one to tick, for Aparells.
    /// The window lists groups. When it does not, the dialog keeps the kind that it starts on.
    bool Conjunt = false;
    ShownValue value = ShownValue::Results;
    Order order = Order::Results;
    QString reference; ///< The entry or club that differences are measured from; "" for the leader.

    bool operator==(const PrintPreset&) const = default;
};

} // namespace brivol::classification
