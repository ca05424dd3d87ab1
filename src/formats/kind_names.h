#pragma once

#include "common/language.h"
#include "data/document_kind.h"

#include <vector>

namespace brivol::formats {

/// The name of a classification in the designer's captions: "Classification for teams", or for a
/// consultation "Query for teams". English puts "Individual" first only where `adjectiveFirst` asks for it.
QString classificationName(DocumentKind kind, Language language, bool consultation, bool adjectiveFirst);

struct NamedKind {
    DocumentKind kind;
    QString name;
};

/// Every kind, as the list of those to copy elements from shows them.
std::vector<NamedKind> copySources(Language language);

} // namespace brivol::formats
