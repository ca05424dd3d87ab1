/*
 * Writes catalogue texts into a generated format store in one language, translates the store and
 * checks what has become of them. A Wording is composed by small functions such as T, U and join
 * and rendered only when it is given a language, so one definition yields both the text put in and
 * the text expected. The lists below group such wordings by store table. Placer inserts them and
 * remembers the row keys, and expectTranslations runs fill, translate and check, which must keep
 * that order.
 */
#include "translation/format_translation.h"

#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "support/test_computer.h"

#include <functional>

namespace brivol::translation {
namespace {

using enum Language;

/// A composition of catalogue texts, rendered in one language.
using Wording = std::function<QString(Language)>;

// Only the number is captured; the catalogue is read when the wording is called. The lists at
// namespace scope can therefore be built before main without touching it.
Wording T(int number) {
    return [number](Language language) { return text(language, Text(number)); };
}
// The same in every language. The pointer is captured, not the characters, so it must point to a
// literal or to something that lives as long as the wording.
Wording Q(const char* literal) {
    return [literal](Language) { return QString::fromUtf8(literal); };
}
Wording U(Wording x) {
    return [x](Language language) { return x(language).toUpper(); };
}
Wording Lower(Wording x) {
    return [x](Language language) { return x(language).toLower(); };
}
// chopped needs a text of at least three characters in whatever language is asked for.
Wording Cut3(Wording x) {
    return [x](Language language) { return x(language).chopped(3); };
}
// Keeps the first character as it is and lowers the rest, so "NUM DORSAL" would become "Num
// dorsal"; an empty text stays empty.
Wording S(Wording x) {
    return [x](Language language) {
        const QString whole = x(language);
        return whole.left(1) + whole.mid(1).toLower();
    };
}
// Serves where Catalan elides: in "categories d'entrenadors" no space follows the apostrophe,
// while the other languages need one at that place.
Wording catalanOr(Wording catalan, Wording other) {
    return [catalan, other](Language language) {
        return language == Catalan ? catalan(language) : other(language);
    };
}
// Puts nothing between the parts, so spaces have to be parts themselves. The parts are rendered in
// the language given to the whole, which lets joins nest and take part in other wordings.
Wording join(std::vector<Wording> parts) {
    return [items = std::move(parts)](Language language) {
        QString joined;
        for (const Wording& item : items)
            joined += item(language);
        return joined;
    };
}

/// An element label: it is translated in `Tipus`, and in `Titol` unless it names the user's own text.
struct Label {
    Wording wording;
    // False for text 663 alone, whose title must come through the translation unchanged.
    bool titleToo = true;
};
using Labels = std::vector<Label>;

// The left side is taken by value, so a chain of sums grows a copy and leaves shared lists such as
// bodyBlock as they are. Duplicates are kept and simply tested twice.
Labels operator+(Labels first, const Labels& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Labels numbered(std::initializer_list<int> numbers) {
    Labels labels;
    for (const int number : numbers)
        labels.push_back({T(number)});
    return labels;
}

const Labels bodyBlock{{T(663), false}, {U(T(674))}, {U(T(675))}, {U(T(109))}};

// For the page tables of the eight listings that do not use generalPage().
const Labels competitionPage = Labels{{join({U(T(109)), Q(" "), U(T(63))})}} + numbered({63, 678, 682, 683}) +
                               Labels{{T(663), false}, {U(T(674))}, {U(T(675))}, {U(T(109))}} +
                               numbered({680, 681, 684, 685, 686, 687, 688, 689});

Labels generalPage() {
    Labels labels{{join({U(T(109)), Q(" "), U(T(146))})}, {join({U(T(773)), Q(" ...")})}};
    labels = labels + numbered({774, 775, 776}) +
             Labels{{T(663), false}, {U(T(674))}, {U(T(675))}, {U(T(109))}} + numbered({680, 681});
    // Gives "[", text 146, "] : " and then the field; the brackets and spaces belong to the label.
    const auto club = [](Wording field) { return Label{join({Q("["), T(146), Q("] : "), field})}; };
    for (const int field : {562, 419, 268, 428, 421, 422, 423})
        labels.push_back(club(T(field)));
    labels.push_back(club(join({T(431), Q(" "), T(425)})));
    labels.push_back(club(join({T(432), Q(" "), T(425)})));
    for (const int field : {429, 426, 427})
        labels.push_back(club(T(field)));
    return labels;
}

// 6 apparatus, 12 seats and 3 fields give 216 labels. A seat brings its own spaces, so a label has
// two after the colon, and one more closes it, as in "[CORDA] :  D-1-1 Nom ".
Labels judgeSeats() {
    Labels labels;
    for (const int apparatus : {65, 831, 833, 68, 67, 66}) {
        for (const char* seat : {" D-1-1 ", " D-1-2 ", " D-2-1 ", " D-2-2 ", " A-1 ", " A-2 ", " A-3 ",
                                 " A-4 ", " E-1 ", " E-2 ", " E-3 ", " E-4 "}) {
            for (const int field : {562, 117, 268})
                labels.push_back({join({Q("["), U(T(apparatus)), Q("] : "), Q(seat), T(field), Q(" ")})});
        }
    }
    return labels;
}

struct ListingTable {
    const char* name;
    Labels labels;
};

// Two entries per listing: the Format table with the labels of the page and the Cos table with
// those of the body.
std::vector<ListingTable> listingTables() {
    const Labels gymnastsBody = bodyBlock + numbered({232, 234, 695, 419, 93, 117, 268, 696}) +
                                Labels{{join({T(235), Q(" "), Lower(T(63))})},
                                       {join({T(736), Q(" ("), T(737), Q("/...)")})},
                                       {T(1007)}};
    // The page of these two listings has one label more: text 227 in capitals, without its last
    // three characters.
    const Labels gymnastsPage = competitionPage + Labels{{Cut3(U(T(227)))}};
    return {
        {"FormatLlistatGim", gymnastsPage},
        {"CosLlistatGim", gymnastsBody},
        {"FormatLlistatBaixes", gymnastsPage},
        {"CosLlistatBaixes", gymnastsBody},
        {"FormatLlistatEquip", competitionPage},
        {"CosLlistatEquip", bodyBlock + numbered({117, 268, 1007})},
        {"FormatLlistatEntrena", competitionPage},
        {"CosLlistatEntrena",
         bodyBlock + numbered({419, 117, 268, 145}) + Labels{{join({T(269), Q(" "), T(268)})}, {T(1007)}}},
        {"FormatLlistatJut", competitionPage},
        {"CosLlistatJut", bodyBlock + numbered({144, 753, 747, 117, 268}) + judgeSeats() + numbered({1007})},
        {"FormatLlistatGrup", competitionPage},
        {"CosLlistatGrup", bodyBlock + numbered({235})},
        {"FormatLlistatPenal", competitionPage},
        {"CosLlistatPenal", bodyBlock + numbered({742, 743, 744, 745})},
        {"FormatLlistatPaper",
         competitionPage +
             Labels{{join({T(319), Q(" - "), T(753)})}, {join({T(757), Q(" "), T(319)})}, {U(T(708))}}},
        {"CosLlistatPaper", bodyBlock + numbered({232, 93, 117, 696})},
        {"FormatGeneralFed", generalPage()},
        {"CosGeneralFed", bodyBlock + Labels{{T(268)}, {join({T(269), Q(" "), T(268)})}, {T(1007)}}},
        {"FormatGeneralCateJut", generalPage()},
        {"CosGeneralCateJut", bodyBlock + Labels{{join({T(93), Q(" "), T(194)})}}},
        {"FormatGeneralCateEnt", generalPage()},
        {"CosGeneralCateEnt", bodyBlock + Labels{{join({T(93), Q(" "), T(270)})}}},
    };
}

/// What the page table of a listing holds of its built-in layouts alone: their names, and the header texts.
struct BuiltInTexts {
    const char* table;
    std::vector<Wording> names;
    std::vector<Wording> headers;
};

// Puts the texts in the order 664, `between`, 665 and 666 in capitals with a colon, `after`. For
// FormatLlistatEquip that makes six: 664, 738 in capitals, 665, 666, 117 and 268. The tests do not
// depend on the order, as they place each header in rows of its own.
std::vector<Wording> headersOf(std::initializer_list<Wording> between, std::initializer_list<Wording> after) {
    std::vector<Wording> headers{T(664)};
    headers.insert(headers.end(), between);
    headers.push_back(join({U(T(665)), Q(":")}));
    headers.push_back(join({U(T(666)), Q(":")}));
    headers.insert(headers.end(), after);
    return headers;
}

// A name is a prefix, text 658 or 1014, directly followed by the listing; a space between them has
// to come from the catalogue texts.
std::vector<Wording> bothNames(const Wording& listing) {
    return {join({T(658), listing}), join({T(1014), listing})};
}

// Starts with text 384, a space, text 376 and a space. `what` follows and must supply the spaces
// between its own parts.
Wording listingOf(std::initializer_list<Wording> what) {
    std::vector<Wording> parts{T(384), Q(" "), T(376), Q(" ")};
    parts.insert(parts.end(), what);
    return join(std::move(parts));
}

std::vector<BuiltInTexts> builtInTexts() {
    const std::vector<Wording> general{join({T(770), Q(" :")})};
    // This listing is named with and without text 278 in brackets, so the two prefixes give it
    // four names.
    const Wording judges = join({T(746), Q(" ("), T(278), Q(")")});
    return {
        {"FormatLlistatGim", bothNames(listingOf({Lower(T(130))})),
         headersOf({U(T(735)), T(233)}, {S(T(232)), T(117), T(93), T(227)})},
        {"FormatLlistatBaixes", bothNames(T(817)),
         headersOf({U(T(817)), T(233)}, {S(T(232)), T(117), T(93), T(227)})},
        {"FormatLlistatEquip", bothNames(T(738)), headersOf({U(T(738))}, {T(117), T(268)})},
        {"FormatLlistatEntrena", bothNames(T(739)), headersOf({U(T(739))}, {T(419), T(145), T(117), T(268)})},
        {"FormatLlistatJut",
         {join({T(658), T(746)}), join({T(658), judges}), join({T(1014), T(746)}), join({T(1014), judges})},
         headersOf({U(T(746))}, {T(144), T(117), T(753), join({T(751), Q(" D")}), join({T(751), Q(" E")}),
                                 join({T(751), Q(" A")}), join({T(751), Q(" D-1")}),
                                 join({T(751), Q(" D-2")}), T(276), T(752)})},
        {"FormatLlistatGrup", bothNames(T(740)), headersOf({U(T(740))}, {T(305)})},
        {"FormatLlistatPenal", bothNames(T(741)), headersOf({U(T(741))}, {T(595), T(117), T(474), T(307)})},
        {"FormatLlistatPaper",
         {join({T(658), T(586)})},
         headersOf({U(T(761)), T(233)}, {T(562), T(117), T(93), join({U(T(757)), Q(":")}), T(125),
                                         join({T(511), Q(" "), T(596)}), T(976)})},
        {"FormatGeneralFed", bothNames(listingOf({Lower(T(409))})), general},
        {"FormatGeneralCateJut", bothNames(listingOf({Lower(T(99)), Q(" "), T(376), Q(" "), Lower(T(194))})),
         general},
        {"FormatGeneralCateEnt",
         bothNames(
             listingOf({Lower(T(99)), Q(" "), catalanOr(T(383), join({T(383), Q(" ")})), Lower(T(270))})),
         general},
    };
}

/// Texts written into a store in one language, each in one field of a new row, with what they must become.
class Placer {
public:
    // Holds a reference to the store, which must outlive the placer.
    Placer(Database& store, Language from, Language to) : from(from), to(to), m_store(store) {}

    const Language from;
    const Language to;

    // The expected text is fixed here: rendered in `to`, or in `from` when `translated` is false
    // and the row must stay as written. Each call makes a row of its own with one text field
    // filled, so a failure points at one text. Call it before the store is translated.
    void place(const QString& table, const char* field, int Id, const Wording& wording,
               bool translated = true) {
        m_placed.push_back({table, field, m_store.insert(table, {{"Id", Id}, {field, wording(from)}}),
                            wording(translated ? to : from)});
    }

    // Finds the rows by the keys kept at insertion, so it does not matter what else the table
    // holds. EXPECT lets one run report all the mismatches, each with its table.
    void check() const {
        for (const Placed& each : m_placed) {
            const QString sql = "SELECT " + QString(each.field) + " FROM " + each.table + " WHERE IdAuto = ?";
            EXPECT_EQ(m_store.queryValue(sql, {each.key}).toText(), each.expected)
                << each.table.toStdString();
        }
    }

private:
    struct Placed {
        QString table;
        const char* field;
        RowKey key;
        QString expected;
    };
    Database& m_store;
    std::vector<Placed> m_placed;
};

/// Translates what `fill` places into a store, from each language of a few pairs into the other.
void expectTranslations(const std::function<void(Placer&)>& fill) {
    test::TestComputer pc;
    generateMissingFormatStores(pc.station.folder(), pc.station.access(), Catalan,
                                formats::writeBuiltInFormats);
    // A sample of the pairs in which all four languages take part, Portuguese only as a target.
    for (const auto& [from, to] : {std::pair{Catalan, English}, {Spanish, Portuguese}, {English, Catalan}}) {
        Database store = pc.station.open(pc.station.folder().formatTemplate(from));
        // Nothing commits it, so the placed rows and their translation are taken back at the end
        // of the pass. It is declared after the store and so ends before the store goes.
        const Transaction undone(store);
        Placer placer(store, from, to);
        fill(placer);
        translateFormatStore(store, from, to);
        placer.check();
    }
}

// The labels of the elements of the eleven listings, as a layout of the user carries them, are rewritten into
// the other language: in `Tipus` always, and in `Titol` unless the element is the user's own text.
TEST(ListingTexts, EveryElementLabelOfAUserLayoutIsTranslated) {
    expectTranslations([](Placer& placer) {
        for (const ListingTable& table : listingTables()) {
            for (const Label& label : table.labels) {
                // The two columns get separate rows: for text 663 the Tipus row must read in the
                // new language and the Titol row in the old one.
                placer.place(table.name, "Tipus", 12, label.wording);
                placer.place(table.name, "Titol", 12, label.wording, label.titleToo);
            }
        }
    });
}

// The names of the built-in layouts and the paper orientations are translated wherever they stand, while the
// header texts are translated on the built-in layouts alone: a layout of the user keeps the headers it was
// given.
TEST(ListingTexts, NamesOrientationsAndHeadersOfTheBuiltInLayoutsAreTranslated) {
    expectTranslations([](Placer& placer) {
        for (const BuiltInTexts& table : builtInTexts()) {
            for (const int orientation : {614, 615})
                placer.place(table.table, "PosicioPaper", 12, T(orientation));
            for (const Wording& name : table.names) {
                placer.place(table.table, "Nom", 3, name);
                placer.place(table.table, "Nom", 12, name);
            }
            for (const Wording& header : table.headers) {
                // The same header goes in twice: under Id 3, a built-in layout, it must end in
                // `to`; under Id 12, a layout of the user, it must stay in `from`.
                placer.place(table.table, "Titol", 3, header);
                placer.place(table.table, "Titol", 12, header, false);
            }
        }
    });
}

} // namespace
} // namespace brivol::translation
