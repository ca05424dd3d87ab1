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

Caption of(Text first, Text second, bool lowerSecond = false) {
    return {{{first}, {second, lowerSecond}}};
}

// The record lists are read-only on screen: they change through their cards.
const ColumnLayout gymnastColumns[] = {
    {"licencia", of(Code), 1000, Plain, false, 0, false},
    {"Gimnasta", of(Gymnast), 3000, Plain, false, 0, false},
    {"LicenciaFed", of(Licence), 1200, Plain, false, 0, false},
    {"DNI", of(IdentityNumber), 1200, Plain, false, 0, false},
    {"Dataneix", of(BirthDate), 1500, Date, false, 0, false},
    {"Categoria", of(First, Category), 1700, Plain, false, 0, false},
    {"Categoria2", of(Second, Category), 1700, Plain, false, 0, false},
    {"Club", of(Team), 2000, Plain, false, 0, false},
    {"Fed", of(Federation), 1000, Plain, false, 0, false},
    {"Direccio", of(Address), 2000, Plain, false, 0, false},
    {"ciutat", of(Town), 1500, Plain, false, 0, false},
    {"codipostal", of(PostalCode), 1200, Plain, false, 0, false},
    {"Provincia", of(County), 1500, Plain, false, 0, false},
    {"telefon", of(Telephone), 1500, Plain, false, 0, false},
    {"email", of(Email), 2500, Plain, false, 0, false},
    {"web", of(WebPage), 2500, Plain, false, 0, false},
};

const ColumnLayout clubColumns[] = {
    {"Selec", {}, 500, Check},
    {"Licencia", of(Code), 1000, Plain, false, 0, false},
    {"Club", of(Team), 3000, Plain, false, 0, false},
    {"LicenciaFed", of(Licence), 1200, Plain, false, 0, false},
    {"NIF", of(TaxNumber), 1500, Plain, false, 0, false},
    {"Federacio", of(Federation), 2500, Plain, false, 0, false},
    {"Fed", {}, 750, Plain, false, 0, false},
    {"Territorial", of(Text::Territorial), 2500, Plain, false, 0, false},
    {"Ter", {}, 750, Plain, false, 0, false},
    {"Direccio", of(Address), 2000, Plain, false, 0, false},
    {"ciutat", of(Town), 1500, Plain, false, 0, false},
    {"codipostal", of(PostalCode), 1200, Plain, false, 0, false},
    {"Provincia", of(County), 1500, Plain, false, 0, false},
    {"telefon1", of(FirstMasculine, Telephone), 1500, Plain, false, 0, false},
    {"telefon2", of(SecondMasculine, Telephone), 1500, Plain, false, 0, false},
    {"Fax", of(Text::Fax), 1500, Plain, false, 0, false},
    {"email", of(Email), 2500, Plain, false, 0, false},
    {"web", of(WebPage), 2500, Plain, false, 0, false},
};

const ColumnLayout judgeColumns[] = {
    {"licencia", of(Code), 1000, Plain, false, 0, false},
    {"Jutges", of(Judge), 3000, Plain, false, 0, false},
    {"LicenciaFed", of(Licence), 1200, Plain, false, 0, false},
    {"Nif", of(IdentityNumber), 1500, Plain, false, 0, false},
    {"Dataneix", of(BirthDate), 1500, Date, false, 0, false},
    {"Categoria", of(Category), 2000, Plain, false, 0, false},
    {"Federacio", of(Federation), 2500, Plain, false, 0, false},
    {"Fed", {}, 800, Plain, false, 0, false},
    {"Direccio", of(Address), 2000, Plain, false, 0, false},
    {"ciutat", of(Town), 1500, Plain, false, 0, false},
    {"codipostal", of(PostalCode), 1200, Plain, false, 0, false},
    {"Provincia", of(County), 1500, Plain, false, 0, false},
    {"telefon1", of(FirstMasculine, Telephone), 1500, Plain, false, 0, false},
    {"telefon2", of(SecondMasculine, Telephone), 1500, Plain, false, 0, false},
    {"Fax", of(Text::Fax), 1500, Plain, false, 0, false},
    {"email", of(Email), 2500, Plain, false, 0, false},
    {"web", of(WebPage), 2500, Plain, false, 0, false},
};

const ColumnLayout coachColumns[] = {
    {"licencia", of(Code), 1000, Plain, false, 0, false},
    {"Entrenador", of(Coach), 3000, Plain, false, 0, false},
    {"LicenciaFed", of(Licence), 1200, Plain, false, 0, false},
    {"DNI", of(IdentityNumber), 1200, Plain, false, 0, false},
    {"Dataneix", of(BirthDate), 1500, Date, false, 0, false},
    {"Categoria", of(Category), 1700, Plain, false, 0, false},
    {"Club", of(Team), 2000, Plain, false, 0, false},
    {"Fed", of(Federation), 1000, Plain, false, 0, false},
    {"Direccio", of(Address), 2000, Plain, false, 0, false},
    {"ciutat", of(Town), 1500, Plain, false, 0, false},
    {"codipostal", of(PostalCode), 1200, Plain, false, 0, false},
    {"Provincia", of(County), 1500, Plain, false, 0, false},
    {"telefon", of(Telephone), 1500, Plain, false, 0, false},
    {"email", of(Email), 2500, Plain, false, 0, false},
    {"web", of(WebPage), 2500, Plain, false, 0, false},
};

Caption dScore(Text apparatus) {
    return of(DScores, apparatus, true);
}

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

const OrderChoice gymnastOrders[] = {
    {of(Gymnast), "Gimnasta"},
    {of(Code), "licencia"},
    {of(Licence), "LicenciaFed"},
    {of(IdentityNumber), "DNI"},
    {of(BirthDate), "Dataneix"},
    {of(First, Category), "Categoria"},
    {of(Second, Category), "Categoria2"},
    {of(Team), "Club"},
    {of(Address), "Direccio"},
    {of(Town), "ciutat"},
    {of(PostalCode), "codipostal"},
    {of(County), "Provincia"},
    {of(Telephone), "telefon"},
    {of(Email), "email"},
    {of(WebPage), "web"},
};

const OrderChoice clubOrders[] = {
    {of(Team), "Club"},
    {of(Code), "Licencia"},
    {of(Licence), "LicenciaFed"},
    {of(TaxNumber), "NIF"},
    {of(Federation), "Federacio"},
    {of(Text::Territorial), "Territorial"},
    {of(Address), "Direccio"},
    {of(Town), "ciutat"},
    {of(PostalCode), "codipostal"},
    {of(County), "Provincia"},
    {of(FirstMasculine, Telephone), "telefon1"},
    {of(SecondMasculine, Telephone), "telefon2"},
    {of(Text::Fax), "Fax"},
    {of(Email), "email"},
    {of(WebPage), "web"},
};

const OrderChoice judgeOrders[] = {
    {of(Judge), "Jutges"},
    {of(Code), "licencia"},
    {of(Licence), "LicenciaFed"},
    {of(IdentityNumber), "Nif"},
    {of(BirthDate), "Dataneix"},
    {of(Category), "Categoria"},
    {of(Federation), "Federacio"},
    {of(Address), "Direccio"},
    {of(Town), "ciutat"},
    {of(PostalCode), "codipostal"},
    {of(County), "Provincia"},
    {of(FirstMasculine, Telephone), "telefon1"},
    {of(SecondMasculine, Telephone), "telefon2"},
    {of(Text::Fax), "Fax"},
    {of(Email), "email"},
    {of(WebPage), "web"},
};

const OrderChoice coachOrders[] = {
    {of(Coach), "Entrenador"},    {of(Code), "licencia"},
    {of(Licence), "LicenciaFed"}, {of(IdentityNumber), "DNI"},
    {of(BirthDate), "Dataneix"},  {of(Category), "Categoria"},
    {of(Team), "Club"},           {of(Address), "Direccio"},
    {of(Town), "ciutat"},         {of(PostalCode), "codipostal"},
    {of(County), "Provincia"},    {of(Telephone), "telefon"},
    {of(Email), "email"},         {of(WebPage), "web"},
};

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
    return facts[int(kind)];
}

QString joined(const QString& first, const QString& second) {
    return first + ' ' + second;
}

} // namespace

bool isRecordList(ListKind kind) {
    return !ordersOf(kind).empty();
}

bool hasDisciplineFlag(ListKind kind) {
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

std::optional<QString> selectionFieldOf(ListKind kind) {
    const QString field = factsOf(kind).selectionField;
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
        return t(OfBeforeVowel) + (language == Language::Catalan ? "" : " ") + lower(Coaches);
    };
    const QString listingOf = joined(t(Listing), t(Of));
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
    return {};
}

ListCommands commandsOf(ListKind kind) {
    return factsOf(kind).commands;
}

} // namespace brivol::lists
