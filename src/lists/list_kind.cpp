/*
 * Keeps one row of facts for each master list and answers from it what table, columns, orders,
 * selection and commands the list has. The column layouts are built first from shared blocks, the
 * record lists' orders are derived from those columns, and `facts` then refers to both through
 * spans. These objects are initialised in the order they are written, so columns, orders and facts
 * must keep that sequence. Whether a list has orders also decides whether it counts as a record
 * list, and positions within the orders decide what the substitution of values offers.
 */
#include "lists/list_kind.h"

#include "common/text.h"

namespace brivol::lists {
namespace {

using enum Text;
using enum ColumnLook;
using Part = Caption::Part;

Caption of(Text text) {
    return {{{text}}};
}

// `lowerSecond` touches the second text only, so the first keeps the capitals that the catalogue
// gives it.
Caption of(Text first, Text second, bool lowerSecond = false) {
    return {{{first}, {second, lowerSecond}}};
}

// The record lists are read-only on screen: they change through their cards.
ColumnLayout shown(const char* field, Caption caption, int twips, ColumnLook look = Plain) {
    // The last three values are not centred, no length limit of its own, and not editable.
    return {field, std::move(caption), twips, look, false, 0, false};
}

using Columns = std::vector<ColumnLayout>;

// Appends the blocks in the order given, which becomes the order on screen and, for record lists,
// the order of the sort choices.
Columns joined(std::initializer_list<Columns> parts) {
    Columns columns;
    for (const Columns& part : parts)
        columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

// The address and contact columns, with those of the telephones between.
Columns contactColumns(const Columns& telephones) {
    // The four address columns stay together and ahead of the telephones because
    // substitutionOrders() counts on it: its range ends with the county and leaves out telephones,
    // email and web page.
    return joined({{shown("Direccio", of(Address), 2000), shown("ciutat", of(Town), 1500),
                    shown("codipostal", of(PostalCode), 1200), shown("Provincia", of(County), 1500)},
                   telephones,
                   {shown("email", of(Email), 2500), shown("web", of(WebPage), 2500)}});
}

// Defined ahead of the column lists below, which copy these while they are being initialised.
const Columns oneTelephone{shown("telefon", of(Telephone), 1500)};
const Columns twoTelephonesAndFax{shown("telefon1", of(FirstMasculine, Telephone), 1500),
                                  shown("telefon2", of(SecondMasculine, Telephone), 1500),
                                  shown("Fax", of(Text::Fax), 1500)};

// A person's code, name, federation licence, identity document and date of birth.
Columns personColumns(const char* name, Text caption, const char* identity, int identityTwips) {
    // Once ordersFrom() has moved the name to the front, these five columns are orders 0 to 4.
    // substitutionOrders() skips exactly five for people, so a column added here needs a change
    // there.
    return {shown("licencia", of(Code), 1000), shown(name, of(caption), 3000),
            shown("LicenciaFed", of(Licence), 1200), shown(identity, of(IdentityNumber), identityTwips),
            shown("Dataneix", of(BirthDate), 1500, Date)};
}

const Columns gymnastColumns =
    joined({personColumns("Gimnasta", Gymnast, "DNI", 1200),
            {shown("Categoria", of(First, Category), 1700), shown("Categoria2", of(Second, Category), 1700),
             shown("Club", of(Team), 2000), shown("Fed", of(Federation), 1000)},
            contactColumns(oneTelephone)});

// The mark column is written out instead of built by shown(), so it keeps `editable` at true,
// unlike every other column of the record lists.
const Columns clubColumns = joined({{{"Selec", {}, 500, Check},
                                     shown("Licencia", of(Code), 1000),
                                     shown("Club", of(Team), 3000),
                                     shown("LicenciaFed", of(Licence), 1200),
                                     shown("NIF", of(TaxNumber), 1500),
                                     shown("Federacio", of(Federation), 2500),
                                     shown("Fed", {}, 750),
                                     shown("Territorial", of(Text::Territorial), 2500),
                                     shown("Ter", {}, 750)},
                                    contactColumns(twoTelephonesAndFax)});

const Columns judgeColumns = joined({personColumns("Jutges", Judge, "Nif", 1500),
                                     {shown("Categoria", of(Category), 2000),
                                      shown("Federacio", of(Federation), 2500), shown("Fed", {}, 800)},
                                     contactColumns(twoTelephonesAndFax)});

const Columns coachColumns = joined({personColumns("Entrenador", Coach, "DNI", 1200),
                                     {shown("Categoria", of(Category), 1700), shown("Club", of(Team), 2000),
                                      shown("Fed", of(Federation), 1000)},
                                     contactColumns(oneTelephone)});

// Lower-cases the apparatus because it follows the D-score heading within one caption.
Caption dScore(Text apparatus) {
    return of(DScores, apparatus, true);
}

// The D-score columns hold three characters, enough for a digit, a point and a digit such as
// "1.5", the longest text that dScoreAfterEdit() keeps.
const ColumnLayout categoryColumns[] = {
    {"Selec", {}, 500, Check},
    {"Categoria", of(Category, Gymnast, true), 4499, Button},
    {"DCorda", dScore(Rope), 1500, Plain, true, 3},
    {"DAro", dScore(HoopHeading), 1500, Plain, true, 3},
    {"DPilota", dScore(Ball), 1500, Plain, true, 3},
    {"DMasses", dScore(Clubs), 1500, Plain, true, 3},
    {"DCinta", dScore(Ribbon), 1500, Plain, true, 3},
    {"DMans", dScore(FreeHands), 1500, Plain, true, 3},
};

// The logo column only flags and cannot be edited; the abbreviation takes at most four characters.
const ColumnLayout federationColumns[] = {
    {"Selec", {}, 500, Check},
    {"Logo", {}, 500, Flag, true, 0, false},
    {"Federacio", of(Federation), 3500},
    {"abre", of(Initials), 1000, Button, false, 4},
};

const ColumnLayout judgeCategoryColumns[] = {
    {"Selec", {}, 500, Check},
    {"CategoriaJut", of(Category, Judge, true), 4500},
};

const ColumnLayout coachCategoryColumns[] = {
    {"Selec", {}, 500, Check},
    {"CategoriaEntrena", of(Category, Coach, true), 4500},
};

/// A record list orders by its name, and then by any other of its columns but the pick-list mark and the
/// federations' abbreviations.
std::vector<OrderChoice> ordersFrom(std::span<const ColumnLayout> columns, const char* name) {
    // The name goes to the front wherever its column stands, and the rest keep their screen order.
    // For gymnasts, the columns code, name, licence become the orders name, code, licence.
    // GeneralList::order is a position in this result, so order 0 is always the name.
    std::vector<OrderChoice> orders;
    for (const ColumnLayout& column : columns) {
        if (column.field == name)
            orders.insert(orders.begin(), {column.caption, column.field});
        else if (column.field != "Selec" && column.field != "Fed" && column.field != "Ter")
            orders.push_back({column.caption, column.field});
    }
    return orders;
}

// Derived from the columns, so a column added to a record list becomes a sort choice as well,
// unless ordersFrom() excludes its field.
const std::vector<OrderChoice> gymnastOrders = ordersFrom(gymnastColumns, "Gimnasta");
const std::vector<OrderChoice> clubOrders = ordersFrom(clubColumns, "Club");
const std::vector<OrderChoice> judgeOrders = ordersFrom(judgeColumns, "Jutges");
const std::vector<OrderChoice> coachOrders = ordersFrom(coachColumns, "Entrenador");

// The spans own nothing: they refer to the arrays and vectors above, which live as long as the
// program and must not change size.
struct KindFacts {
    ListKind kind;
    const char* table;
    const char* nameField;
    std::span<const ColumnLayout> columns;
    std::span<const OrderChoice> orders;
    const char* selectionField; ///< "" for none.
    Text all;
    Text plural;
    int firstColumn;
    double rowHeight;
    ListCommands commands;
};

// The rows stand in the order of the numbers in ListKind, because factsOf() finds a row by
// position and does not compare `kind`. `firstColumn` counts from 0 in the list's columns: 2 for
// the federations passes over the mark and the logo and lands on the name. Heights are in twips,
// 20 to a point, so 360 is 18 points and 239.811 is just under 12.
const KindFacts facts[] = {
    {ListKind::Gimnastes,
     "Gimnasta",
     "Gimnasta",
     gymnastColumns,
     gymnastOrders,
     "Club",
     AllClubs,
     Gymnasts,
     0,
     239.811,
     {.card = true, .enrol = true, .categoryControl = true, .substitution = true}},
    {ListKind::Clubs,
     "Club",
     "Club",
     clubColumns,
     clubOrders,
     "Federacio",
     AllCategories,
     Teams,
     1,
     239.811,
     {.select = true, .card = true, .substitution = true}},
    {ListKind::CategoriesGim,
     "Categoria",
     "Categoria",
     categoryColumns,
     {},
     "",
     AllCategories,
     Categories,
     1,
     239.811,
     {.select = true, .apparatus = true, .groups = true}},
    {ListKind::Jutges,
     "Jutges",
     "Jutges",
     judgeColumns,
     judgeOrders,
     "Categoria",
     AllCategories,
     Judges,
     0,
     239.811,
     {.card = true, .enrol = true, .substitution = true}},
    {ListKind::Federacions,
     "Federacio",
     "Federacio",
     federationColumns,
     {},
     "",
     AllCategories,
     Federations,
     2,
     360,
     {.select = true}},
    {ListKind::CategoriesJut,
     "CategoriaJut",
     "CategoriaJut",
     judgeCategoryColumns,
     {},
     "",
     AllCategories,
     Categories,
     1,
     239.811,
     {.select = true}},
    {ListKind::Entrenadors,
     "Entrenador",
     "Entrenador",
     coachColumns,
     coachOrders,
     "Club",
     AllClubs,
     Coaches,
     0,
     239.811,
     {.card = true, .enrol = true, .substitution = true}},
    {ListKind::CategoriesEnt,
     "CategoriaEntrena",
     "CategoriaEntrena",
     coachCategoryColumns,
     {},
     "",
     AllCategories,
     Categories,
     1,
     239.811,
     {.select = true}},
};

const KindFacts& factsOf(ListKind kind) {
    // `kind` must be one of the eight enumerators, since its number is used as the index
    // unchecked.
    return facts[int(kind)];
}

QString joined(const QString& first, const QString& second) {
    return first + ' ' + second;
}

} // namespace

bool isRecordList(ListKind kind) {
    // Orders are what tells the two sorts of list apart. Giving a lookup list an order would also
    // make it a record list for hasDisciplineFlag() and substitutionOrders().
    return !ordersOf(kind).empty();
}

bool hasDisciplineFlag(ListKind kind) {
    // The gymnasts' categories are the one lookup list whose rows belong to a discipline.
    return isRecordList(kind) || kind == ListKind::CategoriesGim;
}

QString tableOf(ListKind kind) {
    return factsOf(kind).table;
}

QString nameFieldOf(ListKind kind) {
    return factsOf(kind).nameField;
}

QString Caption::in(Language language) const {
    QStringList texts;
    // A caption without parts gives an empty text. Lower-casing comes after the lookup, so it
    // works on the words of the chosen language.
    for (const Part& part : parts) {
        const QString shown = text(language, part.text);
        texts << (part.lower ? shown.toLower() : shown);
    }
    return texts.join(' ');
}

std::span<const ColumnLayout> columnsOf(ListKind kind) {
    return factsOf(kind).columns;
}

int firstColumnOf(ListKind kind) {
    return factsOf(kind).firstColumn;
}

double defaultRowHeight(ListKind kind) {
    return factsOf(kind).rowHeight;
}

std::span<const OrderChoice> ordersOf(ListKind kind) {
    return factsOf(kind).orders;
}

std::span<const OrderChoice> substitutionOrders(ListKind kind) {
    if (!isRecordList(kind))
        return {};
    // The code, the licence, the identity document and the birth date, and the gymnasts' name, come first.
    const std::size_t first = kind == ListKind::Clubs ? 4 : 5;
    // For gymnasts, orders 5 to 11 run from the first category to the county. They have two
    // categories and a club where judges and coaches have two fields in all, hence seven instead
    // of six. For clubs, orders 4 to 9 run from the federation to the county.
    return ordersOf(kind).subspan(first, kind == ListKind::Gimnastes ? 7 : 6);
}

std::optional<QString> selectionFieldOf(ListKind kind) {
    const QString field = factsOf(kind).selectionField;
    // Turns the table's "" into nothing, so that no caller takes an empty text for a field name.
    return field.isEmpty() ? std::nullopt : std::optional(field);
}

Text allChoiceOf(ListKind kind) {
    return factsOf(kind).all;
}

Text pluralOf(ListKind kind) {
    return factsOf(kind).plural;
}

QString windowCaption(ListKind kind, Language language) {
    const auto t = [&](Text id) { return text(language, id); };
    const auto lower = [&](Text id) { return t(id).toLower(); };
    // Catalan's "d'" joins the noun that follows it.
    const auto ofCoaches = [&] {
        // The article's apostrophe form takes no blank in Catalan, while the other languages need
        // one before the noun.
        return t(OfBeforeVowel) + (language == Language::Catalan ? "" : " ") + lower(Coaches);
    };
    const QString listingOf = joined(t(Listing), t(Of));
    // The clubs' title is a catalogue text of its own; the others are put together from parts.
    // There is no default case, so a compiler that checks switches can point out a new kind that
    // has no title.
    switch (kind) {
    case ListKind::Gimnastes: return joined(listingOf, lower(Gymnasts));
    case ListKind::Clubs: return t(TeamsListing);
    case ListKind::Jutges: return joined(listingOf, lower(Judges));
    case ListKind::Entrenadors: return joined(t(Listing), ofCoaches());
    case ListKind::CategoriesGim:
        return joined(joined(listingOf, lower(Categories)), joined(t(Of), lower(Gymnasts)));
    case ListKind::Federacions: return joined(listingOf, lower(Federations));
    case ListKind::CategoriesJut:
        return joined(joined(listingOf, lower(Categories)), joined(t(Of), lower(Judges)));
    case ListKind::CategoriesEnt: return joined(joined(listingOf, lower(Categories)), ofCoaches());
    }
    // Reached only by a value outside the enumeration.
    return {};
}

ListCommands commandsOf(ListKind kind) {
    return factsOf(kind).commands;
}

} // namespace brivol::lists
