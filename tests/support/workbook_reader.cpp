/*
 * The ReadWorkbook constructor does all the reading, and later queries work on plain copies with
 * the archive closed again. Shared strings and styles are loaded before the sheets, because cells
 * refer to both by index. An archive without either of those members gives empty lists, while a
 * missing relations, workbook or sheet member throws. Elements are matched by local name, so
 * namespace prefixes in the XML make no difference.
 */
#include "workbook_reader.h"

#include <QDate>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

#include <unzip.h>

namespace brivol::test {

namespace {

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

/// The members of the zip archive that the workbook is, read whole.
class Archive {
public:
    // A throw here skips the destructor, so unzClose() only ever gets an open handle.
    explicit Archive(const QString& path) : m_zip(unzOpen64(path.toLocal8Bit().constData())) {
        if (!m_zip)
            fail("not a zip archive: " + path);
    }
    ~Archive() { unzClose(m_zip); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool has(const QString& member) const {
        // The last argument, 1, makes the name comparison case-sensitive.
        return unzLocateFile(m_zip, member.toUtf8().constData(), 1) == UNZ_OK;
    }

    QByteArray read(const QString& member) const {
        // Locating a member also makes it the current one, which the open, read and close calls
        // below act on.
        if (unzLocateFile(m_zip, member.toUtf8().constData(), 1) != UNZ_OK)
            fail("missing member: " + member);
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            fail("unreadable member: " + member);
        QByteArray data;
        char buffer[65536];
        int got = 0;
        // The read gives the number of bytes copied, 0 at the end of the member and a negative
        // value on an error.
        while ((got = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0)
            data.append(buffer, got);
        // Closing a member that was read to its end also checks its CRC, so this result matters as
        // much as that of the reads.
        const int closed = unzCloseCurrentFile(m_zip);
        if (got < 0 || closed != UNZ_OK)
            fail("damaged member: " + member);
        return data;
    }

private:
    unzFile m_zip;
};

// Must follow each reading loop: atEnd() is also true after a parse error, so without this a
// truncated document would pass for a short one.
void checkXml(const QXmlStreamReader& xml, const QString& member) {
    if (xml.hasError())
        fail(member + ": " + xml.errorString());
}

/// A stored text as a spreadsheet shows it: "_x0001_" is the character it names.
QString unescaped(const QString& stored) {
    if (!stored.contains(u"_x"))
        return stored;
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    QString text;
    qsizetype from = 0;
    // Copies the text between the escapes and one character for each escape: "a_x0041_b" gives
    // "a", then U+0041, then "b", hence "aAb". The tail after the last escape is added on return.
    for (auto match = escape.globalMatch(stored); match.hasNext();) {
        const auto found = match.next();
        text += stored.mid(from, found.capturedStart() - from);
        text += QChar(char16_t(found.captured(1).toUShort(nullptr, 16)));
        from = found.capturedEnd();
    }
    return text + stored.mid(from);
}

/// The texts of a <si> or <is> element, its runs joined; the reader stands on its start.
QString stringItem(QXmlStreamReader& xml) {
    QString text;
    // Kept because the reader moves on: the loop has to stop at the end tag that matches its
    // start, be it "si" or "is". Only <t> elements add text, so it makes no difference whether
    // they sit directly inside or within a run.
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"t")
            text += xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"rPh")
            xml.skipCurrentElement(); // phonetic runs are no part of the text
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return unescaped(text);
}

QStringList sharedStrings(const Archive& archive) {
    QStringList strings;
    // A workbook without shared texts may lack this member, so that is no error.
    if (!archive.has("xl/sharedStrings.xml"))
        return strings;
    QXmlStreamReader xml(archive.read("xl/sharedStrings.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            strings << stringItem(xml);
    }
    checkXml(xml, "sharedStrings");
    return strings;
}

// These ids are defined by the file format and need no <numFmt> entry in the workbook. An id not
// listed, 0 for General among them, gives an empty string. In entry 13, "\?" is a plain question
// mark, written so that no trigraph can form.
QString builtInFormat(int id) {
    static const std::map<int, QString> formats{
        {1, "0"},         {2, "0.00"},         {3, "#,##0"},           {4, "#,##0.00"},
        {9, "0%"},        {10, "0.00%"},       {11, "0.00E+00"},       {12, "# ?/?"},
        {13, "# ?\?/??"}, {14, "m/d/yy"},      {15, "d-mmm-yy"},       {16, "d-mmm"},
        {17, "mmm-yy"},   {18, "h:mm AM/PM"},  {19, "h:mm:ss AM/PM"},  {20, "h:mm"},
        {21, "h:mm:ss"},  {22, "m/d/yy h:mm"}, {37, "#,##0 ;(#,##0)"}, {49, "@"},
    };
    const auto found = formats.find(id);
    return found == formats.end() ? QString() : found->second;
}

// The result is indexed by the position of each <xf> within <cellXfs>, which is what a cell's "s"
// attribute holds. Number formats and fonts are resolved as each <xf> is met, so this relies on
// their sections coming earlier in the member.
std::vector<ReadStyle> cellStyles(const Archive& archive) {
    std::map<int, QString> formats;
    std::vector<bool> boldFonts;
    std::vector<ReadStyle> styles;
    if (!archive.has("xl/styles.xml"))
        return styles;
    QXmlStreamReader xml(archive.read("xl/styles.xml"));
    QString section;
    while (!xml.atEnd()) {
        xml.readNext();
        // Leaving the section keeps <font> elements further on, such as those of conditional
        // formats, from being counted and shifting the indexes.
        if (xml.isEndElement() && (xml.name() == u"fonts" || xml.name() == u"cellXfs"))
            section.clear();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        const auto attributes = xml.attributes();
        // cellStyleXfs is tracked only so that its <xf> elements are not taken for cell styles.
        if (name == u"fonts" || name == u"cellXfs" || name == u"cellStyleXfs") {
            section = name.toString();
        } else if (name == u"numFmt") {
            formats[attributes.value("numFmtId").toInt()] = attributes.value("formatCode").toString();
        } else if (name == u"font" && section == u"fonts") {
            boldFonts.push_back(false);
        } else if (name == u"b" && section == u"fonts" && !boldFonts.empty()) {
            // A bare <b/> has no "val", which differs from "0" and so means bold.
            boldFonts.back() = attributes.value("val") != u"0";
        } else if (name == u"xf" && section == u"cellXfs") {
            ReadStyle style;
            const int format = attributes.value("numFmtId").toInt();
            const auto custom = formats.find(format);
            // A format defined in the workbook takes precedence over the built-in one of the same
            // id.
            style.numberFormat = custom != formats.end() ? custom->second : builtInFormat(format);
            const auto font = size_t(attributes.value("fontId").toInt());
            style.bold = font < boldFonts.size() && boldFonts[font];
            styles.push_back(style);
        } else if (name == u"alignment" && section == u"cellXfs" && !styles.empty()) {
            // <alignment> is a child of <xf>, so it belongs to the style added last.
            styles.back().alignment = attributes.value("horizontal").toString();
        }
    }
    checkXml(xml, "styles");
    return styles;
}

/// The sheets' names and members, in workbook order, and the index of the active one.
struct SheetList {
    std::vector<std::pair<QString, QString>> sheets;
    int active = 0;
};

// Joins two members: the relations map an id to a target, and the workbook lists its sheets with
// such ids. The order of the <sheet> elements is kept, as the active index counts along it from 0.
SheetList sheetList(const Archive& archive) {
    std::map<QString, QString> targets;
    QXmlStreamReader relations(archive.read("xl/_rels/workbook.xml.rels"));
    while (!relations.atEnd()) {
        relations.readNext();
        if (relations.isStartElement() && relations.name() == u"Relationship") {
            QString target = relations.attributes().value("Target").toString();
            // A target with a leading slash starts at the archive's root, any other at "xl/":
            // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both become
            // "xl/worksheets/sheet1.xml".
            if (target.startsWith('/'))
                target = target.mid(1);
            else
                target = "xl/" + target;
            targets[relations.attributes().value("Id").toString()] = target;
        }
    }
    checkXml(relations, "workbook relations");

    SheetList list;
    QXmlStreamReader xml(archive.read("xl/workbook.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"workbookView" && xml.attributes().hasAttribute("activeTab"))
            list.active = xml.attributes().value("activeTab").toInt();
        if (xml.name() == u"sheet") {
            QString id;
            // The id is a namespaced attribute, usually "r:id", so it is found by local name
            // whatever its prefix; "sheetId" does not match.
            for (const auto& attribute : xml.attributes())
                if (attribute.name() == u"id")
                    id = attribute.value().toString();
            const auto target = targets.find(id);
            if (target == targets.end())
                fail("sheet without a member: " + id);
            list.sheets.emplace_back(xml.attributes().value("name").toString(), target->second);
        }
    }
    checkXml(xml, "workbook");
    return list;
}

// Gives (row, column), the key order of ReadSheet::cells: "AB12" becomes (12, 28).
std::pair<int, int> cellPosition(const QString& reference) {
    static const QRegularExpression pattern("^([A-Z]+)([0-9]+)$");
    const auto match = pattern.match(reference);
    if (!match.hasMatch())
        fail("bad cell reference: " + reference);
    return {match.captured(2).toInt(), columnNumber(match.captured(1))};
}

ReadStyle styleAt(const std::vector<ReadStyle>& styles, const QStringView index) {
    // A missing index converts to 0 and selects the first style. A negative one becomes a huge
    // unsigned value, so the single comparison below rejects it too.
    const auto at = size_t(index.toInt());
    return at < styles.size() ? styles[at] : ReadStyle{};
}

// The reader stands on the start of a <c> element and is left on its end. The attributes are read
// first, because they are gone once the reader moves. The value is kept as text until the end,
// since its meaning depends on the cell's type.
ReadCell readCell(QXmlStreamReader& xml, const QStringList& strings, const std::vector<ReadStyle>& styles) {
    ReadCell cell;
    const QString type = xml.attributes().value("t").toString();
    cell.style = styleAt(styles, xml.attributes().value("s"));
    QString value;
    bool hasValue = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"c")
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"f") {
            cell.kind = CellKind::Formula;
            cell.formula = xml.readElementText();
        } else if (xml.name() == u"v") {
            value = xml.readElementText();
            hasValue = true;
        } else if (xml.name() == u"is") {
            cell.text = stringItem(xml);
            if (cell.kind != CellKind::Formula)
                cell.kind = CellKind::Text;
        }
    }
    // Without a <v>, the cell is already complete: empty, an inline text or a formula with no
    // stored number.
    if (!hasValue)
        return cell;
    // For type "s" the value is an index into the shared strings, counted from 0, and not the text
    // itself.
    if (type == u"s") {
        const int index = value.toInt();
        if (index < 0 || index >= strings.size())
            fail("shared string out of range");
        cell.text = strings[index];
        cell.kind = CellKind::Text;
    } else if (type == u"str" || type == u"inlineStr") {
        cell.text = value;
        if (cell.kind != CellKind::Formula)
            cell.kind = CellKind::Text;
    } else {
        cell.number = value.toDouble();
        // The stored result of a formula fills the number, but the kind stays Formula.
        if (cell.kind != CellKind::Formula)
            cell.kind = type == u"b" ? CellKind::Boolean : CellKind::Number;
    }
    return cell;
}

ReadSheet readSheet(const QByteArray& data, const QString& name, const QStringList& strings,
                    const std::vector<ReadStyle>& styles) {
    ReadSheet sheet;
    sheet.name = name;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"col") {
            const auto attributes = xml.attributes();
            ReadColumn column;
            if (attributes.hasAttribute("width"))
                column.width = attributes.value("width").toDouble();
            column.style = styleAt(styles, attributes.value("style"));
            // One <col> can describe a range: min 2 and max 4 store the same width and style under
            // columns 2, 3 and 4.
            for (int at = attributes.value("min").toInt(); at <= attributes.value("max").toInt(); ++at)
                sheet.columns[at] = column;
        } else if (xml.name() == u"c") {
            const auto position = cellPosition(xml.attributes().value("r").toString());
            // readCell() consumes the whole element, so this loop goes on with whatever follows
            // the cell.
            sheet.cells[position] = readCell(xml, strings, styles);
        }
    }
    checkXml(xml, name);
    return sheet;
}

} // namespace

// Base 26 with digits 1 to 26 and no zero: "AMJ" is (1 * 26 + 13) * 26 + 10 = 1024. Only capitals
// A to Z give meaningful numbers, which the pattern in cellPosition() ensures; an empty string
// gives 0.
int columnNumber(const QString& letters) {
    int number = 0;
    for (const QChar letter : letters)
        number = number * 26 + (letter.unicode() - 'A' + 1);
    return number;
}

bool ReadCell::isDate() const {
    if (kind != CellKind::Number)
        return false;
    QString format = style.numberFormat;
    // Quoted text, escaped characters and bracketed parts are removed first, because their letters
    // are not date codes: "[Red]0.00" would otherwise count as a date for its "d".
    format.remove(QRegularExpression(R"("[^"]*"|\\.|\[[^\]]*\])"));
    return format.contains(QRegularExpression("[dy]", QRegularExpression::CaseInsensitiveOption)) &&
           !format.contains(QRegularExpression("[hs]", QRegularExpression::CaseInsensitiveOption));
}

QDate ReadCell::date() const {
    // Counting from 30 December 1899 allows for the 29 February 1900 that the date system wrongly
    // includes, so it fits from 1 March 1900 (61) on: 45000 is 15 March 2023. A fraction, the time
    // of day, is cut off.
    return QDate(1899, 12, 30).addDays(qint64(number));
}

const ReadCell* ReadSheet::cell(int row, int column) const {
    const auto found = cells.find({row, column});
    return found == cells.end() ? nullptr : &found->second;
}

QString ReadSheet::text(int row, int column) const {
    const ReadCell* found = cell(row, column);
    // A formula whose result is a text also gives "", as its kind is Formula.
    return found && found->kind == CellKind::Text ? found->text : QString();
}

int ReadSheet::lastRow() const {
    int last = 0;
    for (const auto& [position, cell] : cells)
        if (cell.kind != CellKind::Empty)
            last = std::max(last, position.first);
    return last;
}

// Each column adds exactly one entry, so the list has `lastColumn` entries however few cells the
// row holds. Booleans come out as "1" or "0".
QStringList ReadSheet::rowTexts(int row, int lastColumn) const {
    QStringList texts;
    for (int column = 1; column <= lastColumn; ++column) {
        const ReadCell* found = cell(row, column);
        if (!found)
            texts << QString();
        else if (found->kind == CellKind::Text)
            texts << found->text;
        else if (found->kind == CellKind::Formula)
            texts << "=" + found->formula;
        else if (found->kind == CellKind::Number || found->kind == CellKind::Boolean)
            texts << QString::number(found->number);
        else
            texts << QString();
    }
    return texts;
}

ReadWorkbook::ReadWorkbook(const QString& path) {
    const Archive archive(path);
    const QStringList strings = sharedStrings(archive);
    const std::vector<ReadStyle> styles = cellStyles(archive);
    const SheetList list = sheetList(archive);
    for (const auto& [name, member] : list.sheets)
        m_sheets.push_back(readSheet(archive.read(member), name, strings, styles));
    // An index outside the list leaves the active name empty instead of failing.
    if (list.active >= 0 && size_t(list.active) < m_sheets.size())
        m_activeSheet = m_sheets[size_t(list.active)].name;
}

QStringList ReadWorkbook::sheetNames() const {
    QStringList names;
    for (const ReadSheet& sheet : m_sheets)
        names << sheet.name;
    return names;
}

// The reference points into this workbook, so it must not outlive it.
const ReadSheet& ReadWorkbook::sheet(const QString& name) const {
    for (const ReadSheet& sheet : m_sheets)
        if (sheet.name == name)
            return sheet;
    throw std::out_of_range(("no sheet " + name).toStdString());
}

} // namespace brivol::test
