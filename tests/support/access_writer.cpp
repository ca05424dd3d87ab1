/*
 * Builds Access database files byte by byte, so that tests can read files of several versions with
 * known content. accessFileBytes gives every table a definition page, turns its rows into data
 * pages and ends by recording in usage maps which pages belong to which table. Page numbers are
 * positions in one growing list, so definition pages are reserved before any data page is added.
 * Version 0 has the Jet 3 layout with smaller pages and Latin-1 text, and all others share the Jet
 * 4 layout. withMemoRing then damages a finished file on purpose.
 */
#include "support/access_writer.h"

#include "data/access_header.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace brivol::test {
namespace {

// Shorter than a page of either layout; accessFileBytes fills the rest of page 0 with zeroes.
constexpr qsizetype headerLength = 0x18 + 128;

// Byte positions that differ between the two page layouts. Code that writes pages takes them from
// here and branches on jet3 only where the structure itself differs.
struct Layout {
    bool jet3;
    qsizetype pageSize;
    qsizetype rowCountAt; ///< Where a data page counts its rows; their offsets follow.
    qsizetype columnsAt;  ///< Where a table definition's columns start.
    qsizetype columnSize; ///< Bytes per column there.
    qsizetype numColsAt;  ///< The column count of a table definition.
    qsizetype rowsAt;     ///< The row count of a table definition.
    qsizetype usageMapAt; ///< The data pointer to a table's usage map; its free-space map follows.
    qsizetype tableTypeAt;

    // jet3 must stay the first member: members are initialised in order of declaration, and all
    // the others are chosen by it.
    explicit Layout(int version)
        : jet3(version == 0), pageSize(jet3 ? 2048 : 4096), rowCountAt(jet3 ? 8 : 12),
          columnsAt(jet3 ? 43 : 63), columnSize(jet3 ? 18 : 25), numColsAt(jet3 ? 25 : 45),
          rowsAt(jet3 ? 12 : 16), usageMapAt(jet3 ? 35 : 55), tableTypeAt(jet3 ? 20 : 40) {}
};

void put8(QByteArray& bytes, qsizetype at, quint8 value) {
    bytes[at] = char(value);
}
void put16(QByteArray& bytes, qsizetype at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}
void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}
void append16(QByteArray& bytes, quint16 value) {
    // Grows the array first, because put16 writes into bytes that must already exist.
    bytes.resize(bytes.size() + 2);
    put16(bytes, bytes.size() - 2, value);
}

// A Yes/No counts as fixed although it takes no bytes in the row, so it gets no entry among the
// variable offsets.
bool isFixed(AccessType type) {
    return type != AccessType::Text && type != AccessType::Memo && type != AccessType::Ole;
}

/// Bytes a fixed column takes in a row; a Yes/No lives in the null mask alone.
qsizetype fixedSize(AccessType type) {
    switch (type) {
    case AccessType::Byte: return 1;
    case AccessType::Integer: return 2;
    case AccessType::LongInteger: return 4;
    case AccessType::DateTime: return 8;
    default: return 0;
    }
}

QByteArray textBytes(const QString& text, const Layout& layout, bool compressed) {
    if (layout.jet3)
        return text.toLatin1();
    // The short form is possible only if every character fits in one byte and none is zero. One
    // character beyond that, such as U+20AC, puts the whole text in two-byte units. An empty text
    // qualifies and becomes the two marker bytes alone.
    const bool oneByte =
        std::ranges::all_of(text, [](QChar c) { return c.unicode() > 0 && c.unicode() < 256; });
    if (compressed && oneByte)
        return QByteArray("\xff\xfe") + text.toLatin1();
    QByteArray bytes;
    for (QChar c : text)
        append16(bytes, c.unicode());
    return bytes;
}

// Dates are stored as days since 30 December 1899, with the time of day as a fraction: 1 January
// 1900 at 06:00 is 2.25.
double engineDate(const Value& value) {
    QDateTime moment = QDateTime::fromString(value.toText(), Qt::ISODate);
    // A value whose text is not an ISO date and time is taken as a plain date at midnight.
    if (!moment.isValid())
        moment = QDateTime(value.toDate(), QTime(0, 0));
    const QDate epoch(1899, 12, 30);
    return double(epoch.daysTo(moment.date())) + moment.time().msecsSinceStartOfDay() / 86'400'000.0;
}

struct ColumnPlace {
    int number;       ///< Its position among all columns.
    int varNumber;    ///< Its position among the variable ones, or -1.
    qsizetype offset; ///< In the fixed part of a row.
};

// Both rowBytes and definitionPage take their positions from here, which keeps the rows and their
// description in step. For a LongInteger, a Text and an Integer the fixed offsets are 0, 4 and 4,
// and only the Text has a variable number, 0.
std::vector<ColumnPlace> placesOf(const AccessTable& table) {
    std::vector<ColumnPlace> places;
    qsizetype offset = 0;
    int varNumber = 0;
    for (const AccessColumn& column : table.columns) {
        places.push_back({int(places.size()), isFixed(column.type) ? -1 : varNumber, offset});
        if (isFixed(column.type))
            offset += fixedSize(column.type);
        else
            ++varNumber;
    }
    return places;
}

/// Jet 3's offsets of the variable columns and of their end, one byte each, with the table of jumps that
/// tells which of them lie beyond each 256 bytes of the row, and their count: what follows the variable
/// columns.
QByteArray jet3Ending(const std::vector<qsizetype>& offsets, qsizetype nullMaskSize) {
    const qsizetype end = offsets.back();
    // As many jumps as the whole row has 256-byte steps; a last one that no offset needs holds 0xff.
    qsizetype jumps = 0;
    // The jump table is itself part of the row, so its length is found by trying. With variable
    // data ending at 300, three offsets and a one-byte mask, the sum is 304 without jumps and 305
    // with one; 305 / 256 is 1, so one jump is enough.
    while ((end + qsizetype(offsets.size()) + jumps + 1 + nullMaskSize - 1) / 256 > jumps)
        ++jumps;
    QByteArray ending;
    // Only the low byte of each offset is kept, the end first: 10, 200 and 300 are written as 44,
    // 200, 10.
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
        ending += char(quint8(*offset & 0xff));
    QByteArray table;
    for (qsizetype step = 1; step <= jumps; ++step) {
        // The entry is the index of the first offset at or beyond the step. For 10, 200 and 300
        // the first step gives 2, which tells a reader to add 256 from the third offset on.
        const auto first =
            std::ranges::find_if(offsets, [&](qsizetype offset) { return offset >= step * 256; });
        // Prepending puts the jump of the first step last, right beside the count.
        table.prepend(first == offsets.end() ? char(0xff) : char(quint8(first - offsets.begin())));
    }
    return ending + table + char(quint8(offsets.size() - 1));
}

// A row is the column count, the fixed values, the variable values, their offsets and the null
// mask, in that order. Variable offsets count from the start of the row, so nothing may be put in
// front once they are taken.
QByteArray rowBytes(const AccessTable& table, const std::vector<Value>& values, const Layout& layout) {
    const std::vector<ColumnPlace> places = placesOf(table);
    const auto count = qsizetype(table.columns.size());
    const qsizetype countSize = layout.jet3 ? 1 : 2;
    qsizetype fixedPart = 0;
    int varCount = 0;
    for (const AccessColumn& column : table.columns) {
        fixedPart += fixedSize(column.type);
        varCount += isFixed(column.type) ? 0 : 1;
    }
    // Fixed columns keep their space even when null. Their bytes stay zero, and the mask alone
    // tells that there is no value.
    QByteArray row(countSize + fixedPart, '\0');
    if (layout.jet3)
        put8(row, 0, quint8(count));
    else
        put16(row, 0, quint16(count));
    QByteArray nullMask((count + 7) / 8, '\0');
    std::vector<qsizetype> varOffsets;
    for (qsizetype i = 0; i < count; ++i) {
        const AccessColumn& column = table.columns[size_t(i)];
        // Throws std::out_of_range if the row has fewer values than the table has columns.
        const Value& value = values.at(size_t(i));
        const qsizetype at = countSize + places[size_t(i)].offset;
        bool present = !value.isNull();
        switch (column.type) {
        // Here the mask bit is the value itself, so false looks the same as null.
        case AccessType::YesNo: present = value.toBool(); break;
        case AccessType::Byte:
            if (present)
                put8(row, at, quint8(value.toInt()));
            break;
        case AccessType::Integer:
            if (present)
                put16(row, at, quint16(value.toInt()));
            break;
        case AccessType::LongInteger:
            if (present)
                put32(row, at, quint32(qint32(value.toInt64())));
            break;
        case AccessType::DateTime:
            if (present) {
                const double days = qToLittleEndian(engineDate(value));
                std::memcpy(row.data() + at, &days, sizeof days);
            }
            break;
        case AccessType::Text:
        case AccessType::Ole:
        case AccessType::Memo: break;
        }
        // A set bit means that a value is present: the tenth column, index 9, is bit 1 of the
        // second byte.
        if (present)
            nullMask[i / 8] = char(quint8(nullMask[i / 8]) | (1 << (i % 8)));
    }
    for (qsizetype i = 0; i < count; ++i) {
        const AccessColumn& column = table.columns[size_t(i)];
        if (isFixed(column.type))
            continue;
        // Recorded before the null check, so that a null column also has an offset. It equals the
        // next one and gives a length of zero.
        varOffsets.push_back(row.size());
        const Value& value = values.at(size_t(i));
        if (value.isNull())
            continue;
        const QByteArray text = textBytes(value.toText(), layout, table.compressedText);
        if (column.type == AccessType::Memo) {
            // Kept in the row itself, after a header that says so.
            QByteArray header(12, '\0');
            // The top bit marks the text as held in the row, and the lower bits give its length in
            // bytes.
            put32(header, 0, quint32(text.size()) | 0x80000000u);
            row += header;
        }
        row += text;
    }
    // Without variable columns a row has neither offsets nor their count, and the mask follows the
    // fixed part directly. The extra offset added here marks where the last value ends.
    if (varCount > 0) {
        varOffsets.push_back(row.size());
        if (layout.jet3)
            row += jet3Ending(varOffsets, nullMask.size());
        else {
            // Written backwards, the end first, because a reader finds them from the end of the
            // row, through the mask and the count.
            for (auto offset = varOffsets.rbegin(); offset != varOffsets.rend(); ++offset)
                append16(row, quint16(*offset));
            append16(row, quint16(varCount));
        }
    }
    row += nullMask;
    return row;
}

QByteArray newPage(const Layout& layout, quint8 type) {
    QByteArray page(layout.pageSize, '\0');
    put8(page, 0, type);
    put8(page, 1, 1);
    return page;
}

/// Data pages of `rows` for the table defined at `tablePage`; each row keeps whether it is deleted.
std::vector<QByteArray> dataPages(const std::vector<std::pair<QByteArray, bool>>& rows, quint32 tablePage,
                                  const Layout& layout) {
    std::vector<QByteArray> pages;
    size_t next = 0;
    while (next < rows.size()) {
        QByteArray page = newPage(layout, 0x01);
        put32(page, 4, tablePage);
        if (!layout.jet3)
            put32(page, 8, 0);
        qsizetype end = layout.pageSize;
        int count = 0;
        while (next < rows.size()) {
            const QByteArray& row = rows[next].first;
            // Rows grow down from the page's end while their offsets grow up behind the count. The
            // sum already includes the offset of the row being tried, so the two areas cannot
            // meet.
            const qsizetype offsetsEnd = layout.rowCountAt + 2 + 2 * (count + 1);
            if (end - row.size() < offsetsEnd)
                break;
            end -= row.size();
            page.replace(end, row.size(), row);
            // Offsets stay below 4096, which leaves the high bit free to mark a deleted row. Its
            // bytes remain on the page.
            put16(page, layout.rowCountAt + 2 + 2 * count, quint16(end | (rows[next].second ? 0x8000 : 0)));
            ++count;
            ++next;
        }
        // A row that does not fit on an empty page would never fit on the next, and the loop would
        // go on forever.
        if (count == 0)
            throw std::length_error("A row is longer than a page");
        put16(page, layout.rowCountAt, quint16(count));
        // The free space between the offsets and the lowest row: one row of 100 bytes on a
        // 4096-byte page starts at 3996, and 3996 - 16 leaves 3980.
        put16(page, 2, quint16(end - (layout.rowCountAt + 2 + 2 * count)));
        pages.push_back(page);
    }
    return pages;
}

QByteArray definitionPage(const AccessTable& table, qsizetype liveRows, quint32 usageMap,
                          const Layout& layout) {
    QByteArray page = newPage(layout, 0x02);
    if (layout.jet3)
        page.replace(2, 2, "VC");
    const auto count = quint16(table.columns.size());
    const auto varCount =
        quint16(std::ranges::count_if(table.columns, [](const AccessColumn& c) { return !isFixed(c.type); }));
    // Counts live rows only, although deleted ones still lie on the data pages.
    put32(page, layout.rowsAt, quint32(liveRows));
    put8(page, layout.tableTypeAt, table.system ? 0x53 : 0x4e);
    put16(page, layout.numColsAt - 4, count); // The most columns a row has had.
    put16(page, layout.numColsAt - 2, varCount);
    put16(page, layout.numColsAt, count);
    put32(page, layout.usageMapAt, usageMap);
    // The free-space map is the next row of the same page, so adding one to the pointer reaches
    // it. accessFileBytes stores the maps in such pairs.
    put32(page, layout.usageMapAt + 4, usageMap + 1);

    const std::vector<ColumnPlace> places = placesOf(table);
    qsizetype at = layout.columnsAt;
    for (size_t i = 0; i < table.columns.size(); ++i, at += layout.columnSize) {
        const AccessColumn& column = table.columns[i];
        const ColumnPlace& place = places[i];
        const bool text = column.type == AccessType::Text;
        // Sizes are in bytes, so 255 characters take 510 in the two-byte layout. A Yes/No states a
        // length of 1 though it has no bytes in the row, and a memo or an OLE column states 0.
        const quint16 length = text                               ? (layout.jet3 ? 255 : 510)
                               : column.type == AccessType::YesNo ? 1
                                                                  : quint16(fixedSize(column.type));
        const quint8 flags = (isFixed(column.type) ? 0x01 : 0x00) | 0x02;
        put8(page, at, quint8(column.type));
        if (layout.jet3) {
            put16(page, at + 1, quint16(place.number));
            // Fixed columns have no variable number; their -1 is written as 0, and the flags tell
            // the two kinds apart.
            put16(page, at + 3, quint16(qMax(place.varNumber, 0)));
            put16(page, at + 5, quint16(place.number));
            put16(page, at + 7, text ? 0x409 : 0);
            put16(page, at + 9, text ? 0x4e4 : 0);
            put8(page, at + 13, flags);
            put16(page, at + 14, quint16(place.offset));
            put16(page, at + 16, length);
        } else {
            put16(page, at + 5, quint16(place.number));
            put16(page, at + 7, quint16(qMax(place.varNumber, 0)));
            put16(page, at + 9, quint16(place.number));
            put16(page, at + 11, text ? 0x409 : 0);
            put8(page, at + 15, flags);
            put8(page, at + 16, text && table.compressedText ? 0x01 : 0x00);
            put16(page, at + 21, quint16(place.offset));
            put16(page, at + 23, length);
        }
    }
    // The names start where the last column description ended, in the same order as the columns.
    // Each has its length in bytes in front, one byte wide in Jet 3 and two in Jet 4.
    for (const AccessColumn& column : table.columns) {
        const QByteArray name = layout.jet3 ? column.name.toLatin1() : textBytes(column.name, layout, false);
        if (layout.jet3)
            put8(page, at, quint8(name.size()));
        else
            put16(page, at, quint16(name.size()));
        at += layout.jet3 ? 1 : 2;
        page.replace(at, name.size(), name);
        at += name.size();
    }
    put16(page, at, 0xffff); // No variable column has a usage map of its own.
    at += 2;
    put32(page, 8, quint32(at));
    if (!layout.jet3)
        put16(page, 2, quint16(layout.pageSize - at - 8));
    if (at > layout.pageSize)
        throw std::length_error("A table definition is longer than a page");
    return page;
}

} // namespace

QByteArray accessHeaderBytes(int version, const QString& password, double created) {
    QByteArray page(headerLength, '\0');
    page.replace(0, 4, QByteArray("\0\1\0\0", 4));
    page.replace(4, 16, QByteArray(version <= 1 ? "Standard Jet DB\0" : "Standard ACE DB\0", 16));
    page[0x14] = char(version);
    const qsizetype room = version == 0 ? 20 : 40;
    const QByteArray word =
        version == 0 ? password.toLatin1()
                     : QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
    // Cuts the password to the room there is, 20 bytes or 40, and replaces exactly as many bytes
    // as it inserts, so the fields behind it do not move.
    page.replace(0x42, qMin(word.size(), room), word.left(room));
    const double date = qToLittleEndian(created);
    std::memcpy(page.data() + 0x72, &date, sizeof date);
    // Must come last: it masks the bytes as they are now, so a field written afterwards would
    // stand unmasked among masked ones.
    maskAccessHeader(page, version);
    return page;
}

QByteArray accessFileBytes(const AccessFile& file) {
    const Layout layout(file.version);
    // Page 0 the definition, 1 the file's usage map, 2 the catalogue's table, 3 the tables' usage maps.
    std::vector<QByteArray> pages(4);
    const QByteArray header = accessHeaderBytes(file.version, file.password);
    pages[0] = header + QByteArray(layout.pageSize - header.size(), '\0');
    pages[1] = newPage(layout, 0x05);

    AccessTable catalogue{"MSysObjects",
                          {{"Id", AccessType::LongInteger},
                           {"ParentId", AccessType::LongInteger},
                           {"Name", AccessType::Text},
                           {"Type", AccessType::Integer},
                           {"Flags", AccessType::LongInteger},
                           {"LvProp", AccessType::Ole}},
                          {},
                          {},
                          true,
                          true,
                          false};
    // The lowest 32-bit integer, whose only set bit is the top one. put32 keeps that pattern when
    // the row is written.
    constexpr qint64 systemFlags = -2147483647 - 1;
    catalogue.rows.push_back({qint64(2), qint64(0), QString("MSysObjects"), 1, systemFlags, Value()});

    // The stored tables, the catalogue first, each with its definition page.
    std::vector<const AccessTable*> stored{&catalogue};
    // Runs parallel to stored: the same index gives a table and the page of its definition.
    std::vector<quint32> definitions{2};
    quint32 nextPage = 4;
    qint64 linkedId = 0x100;
    for (const AccessTable& table : file.tables) {
        if (table.linked) {
            // A linked table is only a row in the catalogue. It gets no definition page and no
            // data here.
            catalogue.rows.push_back({linkedId++, qint64(0), table.name, 6, qint64(0), Value()});
            continue;
        }
        stored.push_back(&table);
        definitions.push_back(nextPage);
        catalogue.rows.push_back(
            {qint64(nextPage), qint64(0), table.name, 1, table.system ? systemFlags : qint64(0), Value()});
        // Holds the place so that page numbers agree with nextPage; the page itself is written
        // once the table's rows are known.
        pages.push_back({});
        ++nextPage;
    }

    std::vector<std::vector<quint32>> owned(stored.size());
    // Starts only when every table is in the catalogue, because the catalogue is the first to be
    // written and its rows must be complete by then.
    for (size_t t = 0; t < stored.size(); ++t) {
        const AccessTable& table = *stored[t];
        std::vector<std::pair<QByteArray, bool>> rows;
        qsizetype live = 0;
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const bool deleted = std::ranges::find(table.deletedRows, int(r)) != table.deletedRows.end();
            rows.emplace_back(rowBytes(table, table.rows[r], layout), deleted);
            live += deleted ? 0 : 1;
        }
        for (QByteArray& page : dataPages(rows, definitions[t], layout)) {
            // The size before the page is added is the number that the page will have.
            owned[t].push_back(quint32(pages.size()));
            pages.push_back(std::move(page));
        }
        // A data pointer holds the page number above a low byte for the row. The table at index 1
        // gets 0x302, row 2 of page 3, and its free-space map is 0x303.
        pages[definitions[t]] = definitionPage(table, live, quint32(3 << 8 | (2 * t)), layout);
    }

    // Each table's usage map (a bitmap from page 0) and an empty free-space map, as rows of page 3.
    const qsizetype bitmapSize = qsizetype(pages.size() + 7) / 8;
    // Made last, when no more pages will be added and the bitmaps can cover them all. The rows go
    // to page 3, reserved from the start, so no page number changes.
    std::vector<std::pair<QByteArray, bool>> maps;
    for (const std::vector<quint32>& pagesOfTable : owned) {
        // Five zero bytes come before the bitmap: the kind of map and its first page, 0. Page 10
        // is therefore bit 2 of byte 6.
        QByteArray used(5 + bitmapSize, '\0');
        for (quint32 page : pagesOfTable)
            used[5 + page / 8] = char(quint8(used[5 + page / 8]) | (1 << (page % 8)));
        maps.emplace_back(used, false);
        maps.emplace_back(QByteArray(5 + bitmapSize, '\0'), false);
    }
    // Every pointer to a map names page 3, so a second page of maps could not be reached.
    std::vector<QByteArray> mapPages = dataPages(maps, 0, layout);
    if (mapPages.size() != 1)
        throw std::length_error("The usage maps need more than a page");
    pages[3] = mapPages.front();

    QByteArray bytes;
    for (const QByteArray& page : pages)
        bytes += page;
    return bytes;
}

// Turns one inline memo into a memo on other pages, whose only piece names itself as the next. A
// reader that follows the pointers comes back to the same piece for as long as it expects more of
// the given length. The piece must have room for the four-byte pointer at its start. A file
// without a matching memo is returned unchanged.
QByteArray withMemoRing(QByteArray bytes, qsizetype piece, quint32 length) {
    // Page size and offsets are those of Jet 4, so the bytes must come from a file of version 1 or
    // later.
    const Layout layout(1);
    // An inline memo's header: its length, its flag, 8 bytes of nothing, then a text of single-byte letters.
    static const QRegularExpression inlineMemo(QStringLiteral("..\\x00\\x80\\x00{8}[A-Za-z]\\x00"),
                                               QRegularExpression::DotMatchesEverythingOption);
    qsizetype header = -1;
    for (qsizetype at = layout.pageSize; at < bytes.size() && header < 0; at += layout.pageSize) {
        if (bytes[at] != '\x01')
            continue;
        // The rows lie from the page's end backwards, so the first of them holds the last header.
        const QString page = QString::fromLatin1(bytes.mid(at, layout.pageSize));
        // Latin-1 makes one character of each byte, so a position in the text is also a position
        // in the page. Each match replaces the one before, which leaves the last.
        for (QRegularExpressionMatchIterator found = inlineMemo.globalMatch(page); found.hasNext();)
            header = at + found.next().capturedStart();
    }
    if (header < 0)
        return bytes;
    const auto pointer = quint32(bytes.size() / layout.pageSize) << 8; // Row 0 of the page added.
    QByteArray ring = newPage(layout, 0x01);
    ring.replace(4, 4, "LVAL");
    put16(ring, layout.rowCountAt, 1);
    put16(ring, layout.rowCountAt + 2, quint16(layout.pageSize - piece));
    // The piece begins with the pointer to the next piece, and this one is its own address: the
    // ring.
    put32(ring, layout.pageSize - piece, pointer);
    put32(bytes, header, length); // No flag: the memo is on pages of its own.
    put32(bytes, header + 4, pointer);
    return bytes + ring;
}

// Replaces a file that already exists at the path, and throws if it cannot be opened or written.
void writeAccessFile(const QString& path, const AccessFile& file) {
    QFile out(path);
    if (!out.open(QFile::WriteOnly | QFile::Truncate) || out.write(accessFileBytes(file)) < 0)
        throw std::runtime_error("Cannot write " + path.toStdString());
}

} // namespace brivol::test
