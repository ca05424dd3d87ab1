/*
 * Describes the boxes of the four record cards: field, caption, kind, length, place and numbering.
 * Shared blocks for a person's head and for the contact details are put together with each card's
 * own boxes by joined(), which then gives every box its place and numbers by position. The
 * functions at the end choose a card's boxes, size and title, the box to return to after a failed
 * save, and the boxes that refuse an apostrophe. That last rule rests on the numbers given here,
 * so reordering boxes can change it.
 */
#include "lists/windows/card_layout.h"

namespace brivol::lists {
namespace {

using enum Text;

BoxLayout box(const char* field, std::vector<Text> caption, BoxKind kind = BoxKind::Text,
              int maxLength = 255) {
    return {field, std::move(caption), kind, maxLength};
}

// The list supplies the values and no other box is filled from it.
BoxLayout choice(const char* field, std::vector<Text> caption, PickList list) {
    return {field, std::move(caption), BoxKind::Choice, 255, list};
}

/// A pick list of names beside their abbreviations, 800 twips wide, which fills the box `fills`.
BoxLayout choiceWithAbbreviation(const char* field, std::vector<Text> caption, PickList list,
                                 const char* fills, int nameWidth) {
    // `fills` names the field of another box on the same card. On each card here that box is of
    // the kind Shown and comes directly after this one.
    return {field, std::move(caption), BoxKind::Choice, 255, list, fills, {nameWidth, 800}};
}

// A person's code, name, federation licence, identity document and date of birth.
std::vector<BoxLayout> personHead(int licenceLength, const char* identity) {
    // The code takes 8 characters and the identity document 9; the licence's length differs
    // between cards. These six boxes hold positions 0 to 5 on every person's card, and
    // refusesApostrophe() depends on the numbers 1 to 4 among them.
    return {box("licencia", {Code}, BoxKind::Code, 8),
            box("Nom", {NameLabel}),
            box("Cognom1", {LastNames}),
            box("LicenciaFed", {Licence}, BoxKind::Text, licenceLength),
            box(identity, {IdentityNumber}, BoxKind::Text, 9),
            box("Dataneix", {BirthDate}, BoxKind::Date)};
}

// The address and contact boxes, with those of the telephones between.
std::vector<BoxLayout> contact(std::vector<BoxLayout> telephones) {
    std::vector<BoxLayout> boxes{box("Direccio", {Address}), box("ciutat", {Town}),
                                 box("codipostal", {PostalCode}), box("Provincia", {County})};
    // The telephones go between the county and the email, so a card with three of them moves the
    // last two boxes on by two places compared with a card that has one.
    boxes.insert(boxes.end(), telephones.begin(), telephones.end());
    boxes.push_back(box("email", {Email}));
    boxes.push_back(box("web", {WebPage}));
    return boxes;
}

const std::vector<BoxLayout> oneTelephone{box("telefon", {Telephone})};
const std::vector<BoxLayout> twoTelephonesAndFax{box("telefon1", {FirstMasculine, Telephone}),
                                                 box("telefon2", {SecondMasculine, Telephone}),
                                                 box("Fax", {Text::Fax})};

/// The boxes in the order of the keyboard, at their places. The text boxes and the labels are numbered in
/// that order too, unless `numbers` or `labels` say otherwise.
std::vector<BoxLayout> joined(std::initializer_list<std::vector<BoxLayout>> parts,
                              std::span<const QPoint> places, std::span<const int> numbers = {},
                              std::span<const int> labels = {}) {
    // Works on copies, so the shared telephone blocks stay without place or number and can serve
    // several cards.
    std::vector<BoxLayout> boxes;
    for (const std::vector<BoxLayout>& part : parts)
        boxes.insert(boxes.end(), part.begin(), part.end());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // Places, numbers and labels are matched to boxes by position alone. Each array passed
        // must have an entry for every box: 17 for the gymnast and the club, 18 for the judge and
        // 16 for the coach. A box added to a shared block therefore needs a new entry in the
        // arrays of each card that uses it.
        boxes[index].at = places[index];
        boxes[index].number = numbers.empty() ? int(index) : numbers[index];
        boxes[index].label = labels.empty() ? int(index) : labels[index];
    }
    return boxes;
}

// One point for each box, in keyboard order. Points with the same second number form a row on the
// card, and there are five rows, 720 apart.
const QPoint gymnastPlaces[] = {{1440, 360},  {2790, 360},  {4500, 360},  {7200, 360},  {1440, 1080},
                                {3000, 1080}, {4920, 1080}, {6840, 1080}, {1440, 1800}, {3600, 1800},
                                {4680, 1800}, {1440, 2520}, {4800, 2520}, {6120, 2520}, {1440, 3240},
                                {3120, 3240}, {6360, 3240}};
const QPoint judgePlaces[] = {{1440, 360},  {2760, 360},  {4440, 360},  {7560, 360},  {1440, 1080},
                              {2760, 1080}, {4560, 1080}, {6360, 1080}, {8280, 1080}, {1440, 1800},
                              {5880, 1800}, {1440, 2520}, {2760, 2520}, {5880, 2520}, {7560, 2520},
                              {1440, 3240}, {3120, 3240}, {6360, 3240}};
const QPoint coachPlaces[] = {{1440, 360},  {2790, 360},  {4500, 360},  {7200, 360},
                              {1440, 1080}, {3000, 1080}, {4920, 1080}, {1440, 1800},
                              {3600, 1800}, {4680, 1800}, {1440, 2520}, {4800, 2520},
                              {6120, 2520}, {1440, 3240}, {3120, 3240}, {6360, 3240}};
const QPoint clubPlaces[] = {{1440, 360},  {2790, 360},  {6000, 360},  {7500, 360},  {1440, 1080},
                             {4200, 1080}, {5000, 1080}, {7800, 1080}, {1440, 1800}, {5880, 1800},
                             {1440, 2520}, {2760, 2520}, {5880, 2520}, {7560, 2520}, {1440, 3240},
                             {3120, 3240}, {6360, 3240}};

// The gymnast's federation box follows the club's, and its label those of the two categories.
const int gymnastNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 10, 11, 12, 13, 14, 15, 16};
// The judge's federation box has no label.
const int judgeLabels[] = {0, 1, 2, 3, 4, 5, 6, 7, -1, 9, 10, 11, 12, 13, 14, 15, 16, 17};
// A club's two abbreviations are numbered after their pick lists, and their labels are not numbered.
const int clubNumbers[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// -1 stands at positions 5 and 7, the boxes `Fed` and `Ter`, whose labels carry no number although
// they have a caption.
const int clubLabels[] = {0, 1, 2, 3, 4, -1, 5, -1, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// The club is box 8 and its federation box 9, but both get the number 8; the address then goes on
// with 10, so 9 is not used. The labels simply follow the positions.
const std::vector<BoxLayout> gymnastBoxes =
    joined({personHead(255, "DNI"),
            {choice("Categoria", {First, Category}, PickList::GymnastCategories),
             choice("Categoria2", {Second, Category}, PickList::GymnastCategories),
             choiceWithAbbreviation("Club", {Team}, PickList::Clubs, "Fed", 2150),
             box("Fed", {Federation}, BoxKind::Shown, 4)},
            contact(oneTelephone)},
           gymnastPlaces, gymnastNumbers);
// Only the labels are given, so the empty span before them leaves the boxes numbered by position.
const std::vector<BoxLayout> judgeBoxes =
    joined({personHead(9, "Nif"),
            {choice("Categoria", {Category}, PickList::JudgeCategories),
             choiceWithAbbreviation("Federacio", {Federation}, PickList::AllFederations, "Fed", 1700),
             box("Fed", {}, BoxKind::Shown, 4)},
            contact(twoTelephonesAndFax)},
           judgePlaces, {}, judgeLabels);
// With neither numbers nor labels given, both equal the position, from 0 to 15.
const std::vector<BoxLayout> coachBoxes =
    joined({personHead(255, "DNI"),
            {choice("Categoria", {Category}, PickList::CoachCategories),
             choiceWithAbbreviation("Club", {Team}, PickList::Clubs, "Fed", 1700),
             box("Fed", {Federation}, BoxKind::Shown, 4)},
            contact(oneTelephone)},
           coachPlaces);
// Federation and territorial federation draw on the same pick list but fill different boxes, `Fed`
// and `Ter`. Each pair shares one number, 4 and 5, so the address starts at 6 though it is the
// ninth box.
const std::vector<BoxLayout> clubBoxes =
    joined({{box("licencia", {Code}, BoxKind::Code, 8), box("Club", {NameLabel}),
             box("LicenciaFed", {Licence}, BoxKind::Text, 9), box("NIF", {TaxNumber}, BoxKind::Text, 9),
             choiceWithAbbreviation("Federacio", {Federation}, PickList::Federations, "Fed", 1700),
             box("Fed", {Initials}, BoxKind::Shown, 4),
             choiceWithAbbreviation("Territorial", {Text::Territorial}, PickList::Federations, "Ter", 1700),
             box("Ter", {Initials}, BoxKind::Shown, 4)},
            contact(twoTelephonesAndFax)},
           clubPlaces, clubNumbers, clubLabels);

} // namespace

// Returns a reference to a list that lives as long as the program, so callers may keep it.
const std::vector<BoxLayout>& boxesOf(CardKind card) {
    switch (card) {
    case CardKind::Gymnast: return gymnastBoxes;
    case CardKind::Judge: return judgeBoxes;
    case CardKind::Coach: return coachBoxes;
    case CardKind::Club: return clubBoxes;
    }
    return gymnastBoxes;
}

// The judge's card is the larger one: its rightmost box starts at 8280, while on the other cards
// none starts beyond 7800.
QSize sizeOf(CardKind card) {
    return card == CardKind::Judge ? QSize(9360, 4890) : QSize(9105, 4875);
}

Text titleOf(CardKind card) {
    switch (card) {
    case CardKind::Gymnast: return Gymnasts;
    case CardKind::Judge: return Judges;
    case CardKind::Coach: return Coaches;
    case CardKind::Club: return Teams;
    }
    return Gymnasts;
}

const char* boxToCorrect(CardKind card, SaveCheck::Outcome outcome) {
    using enum SaveCheck::Outcome;
    const char* name = card == CardKind::Club ? "Club" : "Nom";
    switch (outcome) {
    case CodeMissing:
    case CodeTaken: return "licencia";
    case LastNamesMissing: return "Cognom1";
    // The question of another discipline's row is about the surnames, which a club does not have.
    case OtherDiscipline: return card == CardKind::Club ? name : "Cognom1";
    // Nothing needs correcting when the record can be written, so no box is named.
    case Write: return "";
    // Any outcome without a case of its own leads to the name box, including one added later.
    default: return name;
    }
}

bool refusesApostrophe(CardKind card, const QString& field) {
    const auto& boxes = boxesOf(card);
    const auto box = std::ranges::find(boxes, field, &BoxLayout::field);
    // For people, numbers 1 to 4 are the name, the surnames, the licence and the identity
    // document; for a club, 1 to 3 are the name, the licence and the tax number. A gymnast's
    // address is a text box too, but its number 10 lets an apostrophe through. A field that the
    // card does not have gives false.
    return box != boxes.end() && box->kind == BoxKind::Text && box->number >= 1 &&
           box->number <= (card == CardKind::Club ? 3 : 4);
}

} // namespace brivol::lists
