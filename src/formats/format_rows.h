#pragma once

// Between the values of a format and the columns of the store. For format_store.cpp alone.

#include "formats/format.h"

namespace brivol::formats {

FormatHeader headerFrom(const Row& row);
BodyDescriptor descriptorFrom(const Row& row);
Element elementFrom(const Row& row);

Fields fieldsOf(const FormatHeader& header, DocumentKind kind);
Fields fieldsOf(const BodyDescriptor& descriptor);
Fields fieldsOf(const Element& element, DocumentKind kind, Section section);

} // namespace brivol::formats
