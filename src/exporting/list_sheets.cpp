// The six list sheets of a competition: a title block, then one table of the file row by row, the judges,
// the order of passage and the schedule with captions between their rows.

#include "common/text.h"
#include "data/database.h"
#include "entries/passage/wording.h"
#include "exporting/sheet_cells.h"
#include "exporting/sheets.h"

namespace brivol::exporting {
namespace {

constexpr int headingRow = 5;

struct Column {
    int column;
    ColumnStyle style;
};

QString word(const Sheet& sheet, Text id) {
    return text(sheet.request.Idioma, id);
}
QString upper(const Sheet& sheet, Text id) {
    return word(sheet, id).toUpper();
}

/// "FIRST " or "21 ": the ordinal of a subdivision or rotation in capitals; nothing for 0, Null or less.
QString ordinalPart(const Sheet& sheet, const Value& number, Text noun) {
    const int n = number.toInt();
    if (number.isEmpty() || n < 1)
        return {};
    return entries::ordinal(sheet.request.Idioma, n).toUpper() + u' ' + upper(sheet, noun);
}

QString subdivisionCaption(const Sheet& sheet, const Value& Subdivisio) {
    const QString part = ordinalPart(sheet, Subdivisio, Text::Subdivision);
    return part.isEmpty() ? part : part + "  ";
}

/// The subdivision's caption followed by the rotation's, without blanks left at the end.
QString rotationCaption(const Sheet& sheet, const QString& subdivision, const Value& Rotacio) {
    QString caption = subdivision + ordinalPart(sheet, Rotacio, Text::Rotation);
    while (caption.endsWith(u' '))
        caption.chop(1);
    return caption;
}

QString apparatusCaption(const Sheet& sheet, int Aparell) {
    static constexpr Text apparatus[] = {Text::Rope,  Text::Hoop,   Text::Ball,
                                         Text::Clubs, Text::Ribbon, Text::FreeHands};
    if (Aparell >= 1 && Aparell <= 6)
        return upper(sheet, apparatus[Aparell - 1]);
    if (Aparell == 7 || Aparell == 8)
        return upper(sheet, Aparell == 7 ? Text::FirstMasculine : Text::SecondMasculine) + u' ' +
               upper(sheet, Text::Rest);
    return {}; // no such apparatus: its heading row stays empty
}

/// The rows of `table` in `order`, with just the `fields` that a sheet writes: the table's other fields, the
/// marks of every sheet of passage among them, would only be read to be dropped. A field that the table
/// lacks is left out, so that the row reads it as Null.
Rows readRows(Database& file, const QString& table, std::initializer_list<const char*> fields,
              const QString& order) {
    QStringList wanted;
    for (const char* field : fields)
        wanted << QString::fromLatin1(field);
    QString statement = "SELECT ";
    for (const QString& field : file.presentFields(table, wanted))
        statement += quoted(field) + u',';
    return file.query(statement + "RowKey FROM " + quoted(table) + " ORDER BY " + order);
}

/// The common frame: the columns, the title block and the table's rows, read in one transaction.
Rows frame(const Sheet& sheet, std::initializer_list<Column> columns, int titleColumn, const QString& table,
           std::initializer_list<const char*> fields, const QString& order) {
    for (const Column& each : columns)
        sheet.sheet.setColumn(each.column, each.style);
    Transaction read(sheet.file, Transaction::Mode::Read);
    writeTitleColumn(sheet.file, sheet.sheet, titleColumn);
    return readRows(sheet.file, table, fields, order);
}

void writeHeadings(const Sheet& sheet, std::initializer_list<std::pair<int, Text>> headings) {
    for (const auto& [column, id] : headings)
        sheet.sheet.writeText(headingRow, column, word(sheet, id));
}

/// The fields of `row` into the columns from `first` on.
void writeFields(const Sheet& sheet, int at, const Row& row, int first, std::span<const char* const> fields) {
    int column = first;
    for (const char* field : fields)
        writeValue(sheet.sheet, at, column++, row.valueOrNull(field));
}
void writeFields(const Sheet& sheet, int at, const Row& row, int first,
                 std::initializer_list<const char*> fields) {
    writeFields(sheet, at, row, first, std::span(fields.begin(), fields.size()));
}

/// A list of one row per stored row under its headings, its fields from column A on; a date field, if any,
/// follows them.
struct PlainList {
    std::initializer_list<Column> columns;
    int titleColumn;
    QString table;
    QString order;
    std::initializer_list<std::pair<int, Text>> headings;
    /// The fields of the columns from A on, and then that of the date, if any.
    std::initializer_list<const char*> fields;
    bool withDate = false;
};

void plainList(const Sheet& sheet, const PlainList& list) {
    const Rows rows = frame(sheet, list.columns, list.titleColumn, list.table, list.fields, list.order);
    const std::span<const char* const> all(list.fields.begin(), list.fields.size());
    const std::span<const char* const> plain = list.withDate ? all.first(all.size() - 1) : all;
    SheetProgress progress(sheet.progress, qsizetype(rows.size()));
    int at = headingRow;
    for (const Row& row : rows) {
        progress.step();
        if (at == headingRow)
            writeHeadings(sheet, list.headings);
        writeFields(sheet, ++at, row, 1, plain);
        if (list.withDate)
            writeDateValue(sheet.sheet, at, int(plain.size()) + 1, row.valueOrNull(all.back()));
    }
}

/// The gymnasts and the withdrawals share one layout.
void personList(const Sheet& sheet, const QString& table) {
    const QString dates = sheet.request.Idioma == Language::English ? "mm/dd/yyyy" : "dd/mm/yyyy";
    plainList(sheet, {.columns = {{1, {7, Alignment::Right, {}}},
                                  {2, {10, Alignment::Right, {}}},
                                  {3, {30}},
                                  {4, {30}},
                                  {5, {15}},
                                  {6, {15, Alignment::Centre, dates}}},
                      .titleColumn = 3,
                      .table = table,
                      .order = "Club, Categoria, Cognoms, RowKey",
                      .headings = {{1, Text::StartNumber},
                                   {2, Text::Code},
                                   {3, Text::GymnastName},
                                   {4, Text::Team},
                                   {5, Text::Category},
                                   {6, Text::BirthDate}},
                      .fields = {"Dorsal", "Licencia", "Cognoms", "Club", "Categoria", "Dataneix"},
                      .withDate = true});
}

} // namespace

void LlistatGimnastes(const Sheet& sheet) {
    personList(sheet, "gim");
}

void LlistatBaixes(const Sheet& sheet) {
    personList(sheet, "Baixes");
}

void LlistatEntrenadors(const Sheet& sheet) {
    plainList(sheet, {.columns = {{1, {10, Alignment::Right, {}}},
                                  {2, {30}},
                                  {3, {30}},
                                  {4, {15}},
                                  {5, {10, Alignment::Centre, {}}}},
                      .titleColumn = 2,
                      .table = "Entrenador",
                      .order = "Equip, Entrenador, RowKey",
                      .headings = {{1, Text::Code},
                                   {2, Text::CoachName},
                                   {3, Text::Team},
                                   {4, Text::Federation},
                                   {5, Text::Initials}},
                      .fields = {"Licencia", "Entrenador", "Equip", "Federacio", "Fed"}});
}

// One group per apparatus: a bold heading, its judges directly under it, two empty rows before the next
// group. A judge without an apparatus joins the group above; when such judges come first, their heading is
// empty.
void LlistatJutgesses(const Sheet& sheet) {
    const Rows rows =
        frame(sheet, {{2, {30}}, {3, {10}}, {4, {15}}, {5, {20}}, {6, {10, Alignment::Centre, {}}}}, 2,
              "Jutges", {"Nom", "NumJut", "Aparell", "Club", "Fed"}, "NumAparell, NumJut, RowKey");
    SheetProgress progress(sheet.progress, qsizetype(rows.size()));
    int base = headingRow;
    int inGroup = 0;
    std::optional<QString> current;
    for (const Row& row : rows) {
        progress.step();
        const Value& Aparell = row.valueOrNull("Aparell");
        if (Aparell.isEmpty() || Aparell.toText() == current) {
            ++inGroup;
        } else {
            if (inGroup != 0)
                base += inGroup + 2;
            inGroup = 1;
            current = Aparell.toText();
        }
        if (inGroup == 1) {
            sheet.sheet.writeText(base + 1, 2, Aparell.toText().toUpper(), true);
            ++inGroup;
        }
        writeFields(sheet, base + inGroup, row, 2, {"Nom", "NumJut", "Aparell", "Club", "Fed"});
    }
}

// A new rotation is announced in column A after an empty row, its subdivision's caption first; a new
// apparatus by its bold caption in column B, directly under the entries before it. A field without a value
// changes nothing, and the apparatus carries on across rotations and subdivisions.
void LlistatOrdreDePas(const Sheet& sheet) {
    const Rows rows = frame(
        sheet, {{3, {7, Alignment::Right, {}}}, {4, {20}}, {5, {20}}, {6, {15}}, {7, {10}}}, 2, "Rot",
        {"Subdivisio", "Rotacio", "Aparell", "Num", "Nom", "Club", "Categoria", "Grup"}, "OrdrePas, RowKey");
    SheetProgress progress(sheet.progress, qsizetype(rows.size()));
    int at = headingRow;
    qint64 subdivision = 0;
    qint64 rotation = 0;
    std::optional<qint64> apparatus;
    QString subdivisionText;
    for (const Row& row : rows) {
        progress.step();
        const Value& Subdivisio = row.valueOrNull("Subdivisio");
        const Value& Rotacio = row.valueOrNull("Rotacio");
        const Value& Aparell = row.valueOrNull("Aparell");
        ++at;
        if (!Subdivisio.isEmpty() && Subdivisio.toInt64() != subdivision) {
            subdivision = Subdivisio.toInt64();
            rotation = 0;
            subdivisionText = subdivisionCaption(sheet, Subdivisio);
        }
        if (!Rotacio.isEmpty() && Rotacio.toInt64() != rotation) {
            rotation = Rotacio.toInt64();
            sheet.sheet.writeText(++at, 1, rotationCaption(sheet, subdivisionText, Rotacio), true);
            ++at;
        }
        if (!Aparell.isEmpty() && Aparell.toInt64() != apparatus) {
            apparatus = Aparell.toInt64();
            sheet.sheet.writeText(at++, 2, apparatusCaption(sheet, Aparell.toInt()), true);
        }
        writeFields(sheet, at, row, 3, {"Num", "Nom", "Club", "Categoria", "Grup"});
    }
}

// Column A names the subdivision and rotation of each row; a row of subdivision 0 or none keeps the
// subdivision of the row before it, and one of rotation 0 or none has no rotation part.
void LlistatHorari(const Sheet& sheet) {
    const Rows rows =
        frame(sheet, {{1, {40}}, {2, {20, Alignment::Centre, {}}}, {3, {20, Alignment::Centre, {}}}}, 1,
              "Horari", {"Subdivisio", "Rotacio", "HE", "HC"}, "Subdivisio, Rotacio, RowKey");
    SheetProgress progress(sheet.progress, qsizetype(rows.size()));
    int at = headingRow;
    QString subdivisionText;
    for (const Row& row : rows) {
        progress.step();
        if (at == headingRow)
            writeHeadings(sheet, {{2, Text::WarmUpSchedule}, {3, Text::CompetitionSchedule}});
        ++at;
        const Value& Subdivisio = row.valueOrNull("Subdivisio");
        if (!Subdivisio.isEmpty() && Subdivisio.toInt64() != 0)
            subdivisionText = subdivisionCaption(sheet, Subdivisio);
        sheet.sheet.writeText(at, 1, rotationCaption(sheet, subdivisionText, row.valueOrNull("Rotacio")));
        writeFields(sheet, at, row, 2, {"HE", "HC"});
    }
}

} // namespace brivol::exporting
