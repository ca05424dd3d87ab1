// The Access file reader: a program of its own, so that a damaged file that crashes or hangs the library
// takes only this process with it. It never writes to the file.
//
//   brivol-rg-access-reader FILE           lists the user tables and their columns
//   brivol-rg-access-reader FILE TABLE     writes the rows of TABLE
//   brivol-rg-access-reader FILE TABLE COLUMN...   the same, of those columns only (names in any case)
//
// Output, UTF-8, one record to a line, fields after a tag and separated by tabs, with "\\", "\t", "\n" and
// "\r" escaped and a missing value written "\N":
//   T name             a table, followed by its columns
//   C name type        a column, with the library's type number
//   H name ...         the columns of the rows that follow, in the table's order: all but the binary, OLE
//                      and attachment ones, or those of them that were named
//   R value ...        a row: texts as they are, numbers as the library writes them, dates as
//   "yyyy-MM-dd HH:mm:ss", Yes/No as 1 or 0
// Exit status: 0 done, 1 bad arguments, 2 the file cannot be opened, 3 the table cannot be read.

// The library declares its glib includes inside its C linkage, which glib's C++ parts do not allow.
#include <glib.h>
#include <mdbtools.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

enum Status { Done = 0, BadArguments = 1, CannotOpen = 2, CannotReadTable = 3 };

void writeEscaped(const char* text, size_t length) {
    std::string out;
    out.reserve(length + 8);
    for (size_t i = 0; i < length; ++i) {
        switch (text[i]) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += text[i];
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

void writeField(const char* text) {
    std::fputc('\t', stdout);
    writeEscaped(text, std::strlen(text));
}

bool isListed(MdbCatalogEntry* entry) {
    return entry->object_type == MDB_TABLE && !mdb_is_system_table(entry) &&
           strncasecmp(entry->object_name, "MSys", 4) != 0;
}

/// The four kinds offered for mapping, and the others that read as a number or a text: the fixed tables are
/// read by their column names whatever their types.
bool isTaken(int type) {
    return type != MDB_BINARY && type != MDB_OLE && type != MDB_COMPLEX;
}

/// Whether the row just fetched is marked deleted in its offset. The library passes over the rows whose
/// offset carries 0x4000, but gives those that carry this flag.
bool isDeleted(MdbHandle* mdb, const MdbTableDef* table) {
    constexpr int deletedRow = 0x8000;
    const int row = int(table->cur_row) - 1;
    return (mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset + 2 + 2 * row) & deletedRow) != 0;
}

int listTables(MdbHandle* mdb) {
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (!isListed(entry))
            continue;
        // A table whose definition cannot be read is listed without columns: reading it then fails.
        std::fputs("T", stdout);
        writeField(entry->object_name);
        std::fputc('\n', stdout);
        MdbTableDef* table = mdb_read_table(entry);
        if (!table || !mdb_read_columns(table)) {
            if (table)
                mdb_free_tabledef(table);
            continue;
        }
        for (unsigned c = 0; c < table->num_cols; ++c) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            std::fputs("C", stdout);
            writeField(column->name);
            std::printf("\t%d\n", column->col_type);
        }
        mdb_free_tabledef(table);
    }
    return Done;
}

/// Whether the column is among `wanted`; any column when none is.
bool isWanted(const MdbColumn* column, const std::vector<const char*>& wanted) {
    if (wanted.empty())
        return true;
    for (const char* name : wanted) {
        if (strcasecmp(column->name, name) == 0)
            return true;
    }
    return false;
}

int writeRows(MdbHandle* mdb, const char* name, const std::vector<const char*>& wanted) {
    MdbCatalogEntry* found = nullptr;
    for (unsigned i = 0; i < mdb->num_catalog && !found; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (isListed(entry) && std::strcmp(entry->object_name, name) == 0)
            found = entry;
    }
    MdbTableDef* table = found ? mdb_read_table(found) : nullptr;
    if (!table)
        return CannotReadTable;
    if (!mdb_read_columns(table)) {
        mdb_free_tabledef(table);
        return CannotReadTable;
    }
    struct Bound {
        MdbColumn* column;
        int number; ///< From 1, in the table's column list.
        std::vector<char> value;
        int length = 0;
    };
    std::vector<Bound> bound;
    for (unsigned c = 0; c < table->num_cols; ++c) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        if (isTaken(column->col_type) && isWanted(column, wanted))
            bound.push_back({column, int(c) + 1, std::vector<char>(MDB_BIND_SIZE + 1)});
    }
    std::fputs("H", stdout);
    for (size_t b = 0; b < bound.size(); ++b) {
        writeField(bound[b].column->name);
        mdb_bind_column(table, bound[b].number, bound[b].value.data(), &bound[b].length);
    }
    std::fputc('\n', stdout);
    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) {
        if (isDeleted(mdb, table))
            continue;
        std::fputs("R", stdout);
        for (Bound& b : bound) {
            // A Yes/No is never missing; for the other kinds the library gives no length to a missing value.
            if (b.column->col_type != MDB_BOOL && b.length == 0)
                std::fputs("\t\\N", stdout);
            else
                writeField(b.value.data());
        }
        std::fputc('\n', stdout);
    }
    mdb_free_tabledef(table);
    return Done;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return BadArguments;
    MdbHandle* mdb = mdb_open(argv[1], MDB_NOFLAGS);
    if (!mdb)
        return CannotOpen;
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    if (!mdb_read_catalog(mdb, MDB_ANY)) {
        mdb_close(mdb);
        return CannotOpen;
    }
    const int status = argc == 2 ? listTables(mdb) : writeRows(mdb, argv[2], {argv + 3, argv + argc});
    mdb_close(mdb);
    if (std::fflush(stdout) != 0)
        return CannotOpen;
    return status;
}
