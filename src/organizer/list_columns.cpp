/*
 * Keeps a table with the name, setting keys and widths of each list column, and answers questions
 * about a column by indexing it. Visibility and width go to the settings under one common prefix,
 * with the table and `defaultColumns()` supplying what has not been stored. The queries at the end
 * fill the drop-down lists, the first two from the general database and the last from the
 * competition.
 */
#include "organizer/list_columns.h"

#include "common/text.h"

namespace brivol::organizer {
namespace {

struct ColumnTraits {
    Text name;
    const char* shownKey;
    const char* widthKey;
    int usualWidth;
    int leastWidth;
};

// The order must match the numbers in `Column`, since a column number is used directly as index.
// The first two have no `shownKey` because they cannot be hidden; the loops that use that key
// start at `CategoryColumn` and so never meet the null.
constexpr std::array<ColumnTraits, listedColumns> columns{{
    {Text::GymnastName, nullptr, "WNom", 3000, 1600},
    {Text::NumberShort, nullptr, "WNum", 1191, 380},
    {Text::CategoryCaption, "ColCat", "WCat", 2540, 830},
    {Text::BirthDate, "ColDat", "WDat", 1773, 830},
    {Text::Team, "ColClu", "WClu", 2858, 830},
    {Text::Group, "ColGru", "WGru", 3200, 520},
    {Text::Rope, "ColCor", "WTer", 1402, 520},
    {Text::Hoop, "ColAro", "WCab", 1402, 520},
    {Text::Ball, "ColPil", "WAne", 1402, 520},
    {Text::Clubs, "ColMas", "WSa1", 1402, 520},
    {Text::Ribbon, "ColCin", "WPar", 1402, 520},
    {Text::FreeHands, "ColMan", "WBar", 1402, 520},
    {Text::Total, "ColTot", "WTot", 1773, 680},
}};

QString setting(const char* key) {
    return QString("LlistatCompe/") + key;
}

} // namespace

QString columnName(Language language, int column) {
    return text(language, columns.at(column).name);
}

QString columnHeading(Language language, int column) {
    const QString name = columnName(language, column);
    if (column == columnOf(Apparatus::Aro))
        return text(language, Text::HoopHeading);
    if (language != Language::English && column == BirthDateColumn)
        return name.left(10) + '.';
    // Shortens the first word to its initial and keeps the rest: "Abc def" becomes "A.def".
    if (language != Language::English && column == columnOf(Apparatus::Mans))
        return name.left(1) + '.' + name.section(' ', 1);
    return name;
}

ShownColumns defaultColumns() {
    ShownColumns shown;
    // Hides columns 2 to 5, category to group, and shows 0, 1 and the scores and total, 6 to 12.
    for (int column = 0; column < listedColumns; ++column)
        shown[column] = column < CategoryColumn || column > GroupColumn;
    return shown;
}

ShownColumns readShownColumns(const Settings& settings) {
    ShownColumns shown = defaultColumns();
    for (int column = CategoryColumn; column < listedColumns; ++column)
        shown[column] = settings.flag(setting(columns.at(column).shownKey), shown[column]);
    return shown;
}

void writeShownColumns(Settings& settings, const ShownColumns& shown) {
    for (int column = CategoryColumn; column < listedColumns; ++column)
        settings.set(setting(columns.at(column).shownKey), int(shown[column]));
}

// The limits are applied here and not on writing, so whatever the settings hold comes out usable.
// For the name column, a stored 100 is read as 1600 and 90000 as 60000.
double readColumnWidth(const Settings& settings, int column) {
    constexpr double widest = 60000;
    const ColumnTraits& traits = columns.at(column);
    const QString stored = settings.text(setting(traits.widthKey), QString::number(traits.usualWidth));
    return std::clamp<double>(leadingNumber(stored), traits.leastWidth, widest);
}

void writeColumnWidth(Settings& settings, int column, int twips) {
    settings.set(setting(columns.at(column).widthKey), twips);
}

// A null in `Selec` or `Rit` also drops the row, as SQL does not count a comparison with null as
// true. `RowKey` gives rows of equal name a fixed order.
Rows categoryChoices(Database& general) {
    return general.query(
        "SELECT Categoria FROM Categoria WHERE Selec <> 0 AND Rit <> 0 ORDER BY Categoria, RowKey");
}

Rows clubChoices(Database& general) {
    return general.query("SELECT Club, Fed FROM Club WHERE Selec <> 0 AND Rit <> 0 ORDER BY Club, RowKey");
}

Rows groupChoices(Database& competition) {
    return competition.query("SELECT Grup FROM Grups WHERE Grup IS NOT NULL ORDER BY Grup, RowKey");
}

} // namespace brivol::organizer
