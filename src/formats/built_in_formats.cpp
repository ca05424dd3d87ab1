/*
 * Builds the formats once, without a language, and translates them when they are written to a
 * store. `layOutAll` joins the families, sorts them and marks the defaults; `builtInFormats` keeps
 * the result, and `writeBuiltInFormats` passes each format through `in` before adding it.
 */
#include "formats/built_in_formats.h"

#include "formats/built_in/layouts.h"
#include "formats/format_store.h"

namespace brivol::formats {
namespace {

std::vector<Element> elementsIn(const std::vector<BuiltInFormat::Piece>& pieces, Language language) {
    std::vector<Element> elements;
    for (const BuiltInFormat::Piece& piece : pieces) {
        Element& element = elements.emplace_back(piece.element);
        element.Tipus = piece.Tipus.in(language);
        element.Titol = piece.Titol.in(language);
    }
    return elements;
}

std::vector<BuiltInFormat> layOutAll() {
    std::vector<BuiltInFormat> formats;
    for (const auto family :
         {built_in::classifications, built_in::competitionListings, built_in::generalListings})
        std::ranges::move(family(), std::back_inserter(formats));
    std::ranges::sort(formats, {},
                      [](const BuiltInFormat& format) { return std::pair(format.kind, format.Id); });

    std::set<std::pair<DocumentKind, Audience>> served;
    // Must follow the sort: `emplace` succeeds only for the first format of a kind and audience,
    // so the lowest number becomes the default.
    for (BuiltInFormat& format : formats)
        format.isDefault = served.emplace(format.kind, format.audience).second;
    return formats;
}

} // namespace

Format BuiltInFormat::in(Language language) const {
    // The values are matched by position, so they must keep the order of the members of `Format`.
    return {{Id, name.in(language), captionOf(orientation, language), isDefault, audience},
            descriptor,
            elementsIn(page, language),
            elementsIn(body, language)};
}

const std::vector<BuiltInFormat>& builtInFormats() {
    static const std::vector<BuiltInFormat> formats = layOutAll();
    return formats;
}

void writeBuiltInFormats(Database& store, Language language) {
    Transaction write(store);
    for (const BuiltInFormat& format : builtInFormats())
        addFormat(store, format.kind, format.in(language));
    // An exception from `addFormat` skips this commit.
    write.commit();
}

} // namespace brivol::formats
