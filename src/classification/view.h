#pragma once

#include "classification/places.h"
#include "common/apparatus.h"
#include "data/document_kind.h"

namespace brivol::classification {

/// Which classification a window shows.
struct Subject {
    DocumentKind kind = DocumentKind::Individual; ///< Individual, Aparells or Equips.
    std::optional<Apparatus> apparatus;           ///< Only for Aparells.

    static Subject individual() { return {DocumentKind::Individual, std::nullopt}; }
    static Subject teams() { return {DocumentKind::Equips, std::nullopt}; }
    static Subject on(Apparatus apparatus) { return {DocumentKind::Aparells, apparatus}; }

    bool isTeams() const { return kind == DocumentKind::Equips; }
    bool operator==(const Subject&) const = default;
};

/// How the user of a window has chosen to see its classification.
struct View {
    bool VeureConjunts = false; ///< Groups, not individuals.
    Order ModeOrdre = Order::Results;
    ShownValue ValorMostrat = ShownValue::Results;
    QString NomDiferencial; ///< The entry or club that differences are measured from; "" for the leader.

    bool operator==(const View&) const = default;
};

} // namespace brivol::classification
