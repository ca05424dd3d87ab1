#include "data/row_image.h"

#include <cstdint>
#include <cstring>

namespace brivol {
namespace {

template <typename Number>
void appendNumber(std::string& image, Number number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    image.append(bytes, sizeof number);
}

void appendBytes(std::string& image, const void* bytes, int size) {
    appendNumber(image, std::int32_t(size));
    if (size > 0)
        image.append(static_cast<const char*>(bytes), std::size_t(size));
}

} // namespace

void appendImage(sqlite3_stmt* statement, int count, std::string& image) {
    for (int column = 0; column < count; ++column) {
        // One call to the statement for each cell: each takes the handle's mutex, the cell's own do not.
        sqlite3_value* cell = sqlite3_column_value(statement, column);
        const int type = sqlite3_value_type(cell);
        image.push_back(char(type));
        switch (type) {
        case SQLITE_INTEGER: appendNumber(image, sqlite3_value_int64(cell)); break;
        case SQLITE_FLOAT: appendNumber(image, sqlite3_value_double(cell)); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // The bytes as stored, text or not, before their count, as the engine gives them.
            const void* bytes = sqlite3_value_blob(cell);
            appendBytes(image, bytes, sqlite3_value_bytes(cell));
            break;
        }
        default: break;
        }
    }
}

} // namespace brivol
