#include "data/connection.h"

#include "common/names.h"
#include "data/file_key.h"
#include "data/locked_files.h"
#include "data/row_image.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace brivol {
namespace {

using Kind = DatabaseError::Kind;

constexpr qsizetype statementsKept = 200;

/// UTF-8 from the engine as UTF-16. Sorting decodes two names for each comparison, so nothing is allocated.
class Decoded {
public:
    Decoded(const void* utf8, int size) : m_buffer(size) {
        const auto* bytes = static_cast<const char*>(utf8);
        // Scores and most names are plain ASCII, which needs no decoder.
        if (std::all_of(bytes, bytes + size, [](char byte) { return std::uint8_t(byte) < 0x80; })) {
            std::transform(bytes, bytes + size, m_buffer.data(),
                           [](char byte) { return QChar(QLatin1Char(byte)); });
            m_end = m_buffer.data() + size;
            return;
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        m_end = decoder.appendToBuffer(m_buffer.data(), {bytes, size});
    }
    QStringView view() const { return {m_buffer.data(), m_end}; }

private:
    QVarLengthArray<QChar, 256> m_buffer;
    const QChar* m_end;
};

/// The sort keys of the names that the engine has compared lately, by their UTF-8: a sort decodes and
/// collates each name once, and then compares keys.
class NameKeys {
public:
    int compare(std::string_view a, std::string_view b) {
        if (m_keys.size() + 2 > namesKept)
            m_keys.clear(); // Here, so that neither key can go while they are compared.
        return of(a).compare(of(b));
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view utf8) const { return std::hash<std::string_view>()(utf8); }
    };

    const QCollatorSortKey& of(std::string_view utf8) {
        if (const auto known = m_keys.find(utf8); known != m_keys.end())
            return known->second;
        const QCollatorSortKey key = nameKey(Decoded(utf8.data(), int(utf8.size())).view());
        return m_keys.emplace(std::string(utf8), key).first->second;
    }

    static constexpr std::size_t namesKept = 1 << 17;
    std::unordered_map<std::string, QCollatorSortKey, Hash, std::equal_to<>> m_keys;
};

int collateNames(void*, int sizeA, const void* a, int sizeB, const void* b) {
    if (sizeA == 0 || sizeB == 0)
        return sizeA - sizeB;
    if (sizeA == sizeB && std::memcmp(a, b, sizeA) == 0)
        return 0;
    static thread_local NameKeys keys;
    return keys.compare({static_cast<const char*>(a), std::size_t(sizeA)},
                        {static_cast<const char*>(b), std::size_t(sizeB)});
}

void scoreFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    if (const auto score = Score::parse(Decoded(text, sqlite3_value_bytes(arguments[0])).view()))
        sqlite3_result_int64(context, score->thousandths());
}

/// Marks, codes and categories recur all over a competition: equal short texts read lately share one string.
/// Longer ones are mostly names, of which a large competition has enough to push all the others out.
class RecentTexts {
public:
    QString decode(std::string_view utf8) {
        if (utf8.size() > longestShared)
            return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        std::size_t hash = 0;
        for (const char byte : utf8)
            hash = hash * 31 + std::uint8_t(byte);
        Slot& slot = m_slots[hash % m_slots.size()];
        if (slot.utf8 != utf8) {
            slot.utf8 = utf8;
            slot.text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        }
        return slot.text;
    }

private:
    static constexpr std::size_t longestShared = 15;

    struct Slot {
        std::string utf8;
        QString text;
    };
    std::array<Slot, 2048> m_slots;
};

/// Room for the file as it is and as it grows while it is open, and never less than for a large competition.
qint64 cacheKibibytes(qint64 fileBytes) {
    constexpr qint64 least = 16000;
    return std::max(least, fileBytes / 1024 * 5 / 4);
}

std::string_view bytesOf(sqlite3_value* cell) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(cell));
    return {bytes, std::size_t(sqlite3_value_bytes(cell))};
}

/// The cells of the statement's current row, into `values`, which holds one Value for each column.
void readValuesInto(sqlite3_stmt* statement, std::span<Value> values) {
    static thread_local RecentTexts texts;
    for (int column = 0; column < int(values.size()); ++column) {
        sqlite3_value* cell = sqlite3_column_value(statement, column);
        Value& value = values[std::size_t(column)];
        switch (sqlite3_value_type(cell)) {
        case SQLITE_INTEGER: value = qint64(sqlite3_value_int64(cell)); break;
        case SQLITE_FLOAT: value = sqlite3_value_double(cell); break;
        case SQLITE_TEXT: value = texts.decode(bytesOf(cell)); break;
        case SQLITE_BLOB: value = QByteArrayView(bytesOf(cell)).toByteArray(); break;
        default: value = Value();
        }
    }
}

std::vector<Value> readValues(sqlite3_stmt* statement, int count) {
    std::vector<Value> values(static_cast<std::size_t>(count));
    readValuesInto(statement, values);
    return values;
}

struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, position); }
    int operator()(qint64 number) const { return sqlite3_bind_int64(statement, position, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, position, number); }
    int operator()(const QString& text) const {
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(statement, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    int operator()(const QByteArray& bytes) const {
        return sqlite3_bind_blob64(statement, position, bytes.constData(), bytes.size(), SQLITE_STATIC);
    }
};

QStringList columnNames(sqlite3_stmt* statement) {
    QStringList names;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // This engine keeps the brackets of a name that was selected in them.
        const QString name = QString::fromUtf8(sqlite3_column_name(statement, column));
        names << (name.startsWith(u'[') && name.endsWith(u']') ? name.sliced(1).chopped(1) : name);
    }
    return names;
}

Kind kindOf(int code, const QString& message) {
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return Kind::DuplicateKey;
    case SQLITE_CONSTRAINT_CHECK: return Kind::TextTooLong; // The schemas check nothing else.
    case SQLITE_READONLY_DBMOVED: return Kind::NoSuchFile;
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ: return Kind::NotADatabase;
    }
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Kind::Locked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Kind::NotADatabase;
    case SQLITE_TOOBIG: return Kind::TextTooLong;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: return Kind::CannotWrite;
    }
    // A function that fails, as the engine's export does, passes on only the message of what it met.
    if (code == SQLITE_ERROR) {
        for (const int met : {SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_FULL,
                              SQLITE_IOERR, SQLITE_CANTOPEN, SQLITE_READONLY}) {
            if (message.startsWith(QLatin1String(sqlite3_errstr(met))))
                return kindOf(met, message);
        }
    }
    const bool missing = message.startsWith("no such table") || message.startsWith("no such column") ||
                         message.contains("has no column named");
    return missing ? Kind::NoSuchField : Kind::Other;
}

} // namespace

void Connection::Close::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

Connection::Connection(QString path, DatabaseAccess access, Content content)
    : m_path(std::move(path)), m_access(std::move(access)) {
    attach(content);
}

Connection::~Connection() {
    detach();
}

void Connection::attach(Content content, KeyFrom keyFrom) {
    const QFileInfo file(m_path);
    if (!file.isFile())
        throw DatabaseError(Kind::NoSuchFile, "no such file", m_path);
    // The engine would take a file of no bytes, or of one, for a new database.
    if (content == Content::Existing && file.size() <= 1)
        throw DatabaseError(Kind::NotADatabase, "the file is empty", m_path);

    auto giveUp = qScopeGuard([this] { detach(); });
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.absoluteFilePath().toUtf8().constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                       m_access.plainFiles ? nullptr : lockedFilesVfs(m_access.filesBelow));
    m_handle.reset(handle);
    static std::atomic<qint64> openings = 0;
    m_opening = ++openings;
    if (opened != SQLITE_OK)
        fail(opened);
    setLockSite(handle, m_access.lockSite);

    const auto require = [this](int code) {
        if (code != SQLITE_OK)
            fail(code);
    };
    require(sqlite3_extended_result_codes(handle, 1));
    require(sqlite3_busy_handler(handle, &Connection::waitForLock, this));
    // A plain file takes no key: the engine refuses an empty one, as it should any other file's.
    std::optional<QByteArray> derived;
    if (!m_access.unencrypted) {
        if (content == Content::Existing && keyFrom == KeyFrom::Program)
            derived = fileKey(file.absoluteFilePath(), m_access.password);
        const QByteArray key = derived ? *derived : m_access.password.toUtf8();
        require(sqlite3_key(handle, key.constData(), int(key.size())));
        require(sqlite3_exec(handle, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr));
    }
    sqlite3_update_hook(handle, &Connection::recordWrite, this);
    forgetWrites();
    require(sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, collateNames));
    require(sqlite3_create_function(handle, "score", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                    scoreFunction, nullptr, nullptr));
    // The first read tries the password. The cache holds the whole file, so each page is decrypted once.
    const int firstRead = sqlite3_exec(
        handle, "SELECT count(*) FROM sqlite_master; PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    // A file replaced since its salt was read, or one that this key cannot open, is tried as the engine
    // derives its key, so that what it tells is the engine's own.
    if (derived && (firstRead & 0xff) == SQLITE_NOTADB) {
        giveUp.dismiss();
        detach();
        attach(content, KeyFrom::Engine);
        return;
    }
    require(firstRead);
    m_cacheKibibytes = 0;
    growCache(file.size());
    // A commit is synced, the folder too once the journal is gone, so that a power cut cannot bring the
    // journal back and undo it.
    if (!m_access.plainFiles)
        require(sqlite3_exec(handle, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr));
    giveUp.dismiss();
}

void Connection::detach() {
    forgetStatements();
    m_handle.reset();
}

/// A handle on a file that was deleted or replaced would go on reading what nobody else can see.
void Connection::followPath() {
    if (inTransaction())
        return;
    int moved = 0;
    if (m_handle)
        sqlite3_file_control(m_handle.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (m_handle && !moved)
        return;
    detach();
    attach(Content::Existing);
}

/// A handle that could only read is opened again before a write, since the file may be writable by now.
void Connection::openForWriting() {
    if (inTransaction() || !isReadOnly())
        return;
    detach();
    attach(Content::Existing);
}

void Connection::forgetStatements() {
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
}

sqlite3_stmt* Connection::prepared(const QString& sql) {
    if (sqlite3_stmt* known = m_statements.value(sql))
        return known;
    if (m_statements.size() >= statementsKept)
        forgetStatements();

    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().constData(), -1, &statement, nullptr);
    if (code != SQLITE_OK)
        fail(code);
    m_statements.insert(sql, statement);
    return statement;
}

void Connection::bind(sqlite3_stmt* statement, const Params& params) {
    if (sqlite3_bind_parameter_count(statement) != int(params.size()))
        throw DatabaseError(Kind::Other, "wrong number of values for a statement", m_path);
    int position = 0;
    for (const Value& value : params) {
        if (const int code = std::visit(Binder{statement, ++position}, value.storage()); code != SQLITE_OK)
            fail(code);
    }
}

sqlite3_stmt* Connection::started(const QString& sql, const Params& params) {
    followPath();
    // After a full disk, say, the engine gives up the whole transaction: the rest must not be stored alone.
    if (inTransaction() && sqlite3_get_autocommit(m_handle.get()))
        throw DatabaseError(Kind::CannotWrite, "the transaction was rolled back", m_path);

    sqlite3_stmt* statement = prepared(sql);
    if (isReadOnly() && !sqlite3_stmt_readonly(statement)) {
        openForWriting();
        statement = prepared(sql);
    }
    try {
        bind(statement, params);
    } catch (...) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        throw;
    }
    return statement;
}

namespace {

void release(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

/// Whether a cell holds exactly `value`, as readValues() would read it.
bool holds(sqlite3_value* cell, const Value& value) {
    const Value::Storage& stored = value.storage();
    switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER: {
        const auto* number = std::get_if<qint64>(&stored);
        return number && *number == sqlite3_value_int64(cell);
    }
    case SQLITE_FLOAT: {
        const auto* number = std::get_if<double>(&stored);
        return number && *number == sqlite3_value_double(cell);
    }
    case SQLITE_TEXT: {
        const auto* text = std::get_if<QString>(&stored);
        if (!text)
            return false;
        const std::string_view utf8 = bytesOf(cell);
        // Most texts are ASCII, which compares unit by unit in one pass: while every byte so far is ASCII,
        // the text read would begin with them. From the first other byte on, the text is decoded as it would
        // be.
        const QStringView units(*text);
        for (std::size_t index = 0; index < utf8.size(); ++index) {
            const auto byte = std::uint8_t(utf8[index]);
            if (byte >= 0x80)
                return *text == QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
            if (qsizetype(index) >= units.size() || units[qsizetype(index)].unicode() != byte)
                return false;
        }
        return std::size_t(units.size()) == utf8.size();
    }
    case SQLITE_BLOB: {
        const auto* bytes = std::get_if<QByteArray>(&stored);
        return bytes && QByteArrayView(*bytes) == QByteArrayView(bytesOf(cell));
    }
    default: return value.isNull();
    }
}

} // namespace

RowsAgain Connection::runAgain(const QString& sql, const Params& params, std::span<const Row* const> earlier,
                               std::optional<std::span<const RowImage>> images) {
    sqlite3_stmt* statement = started(sql, params);
    const auto done = qScopeGuard([statement] { release(statement); });

    RowsAgain again;
    again.earlierOf.reserve(earlier.size());
    if (images)
        again.images.reserve(earlier.size());
    // The images that stand for earlier rows, one for each.
    const std::span<const RowImage> known =
        images && images->size() == earlier.size() ? *images : std::span<const RowImage>();
    std::shared_ptr<const Columns> columns;
    int keyColumn = -1;
    bool comparable = false;
    std::string image;    // The current row's, while it is compared.
    std::size_t next = 0; // The first earlier row whose key may come yet.
    while (stepped(statement)) {
        if (!columns) {
            columns = std::make_shared<Columns>(columnNames(statement), m_path);
            keyColumn = columns->indexOf(rowKeyField);
            if (keyColumn < 0)
                throw DatabaseError(Kind::NoSuchField, "no such column: " + QString(rowKeyField), m_path);
            comparable = !earlier.empty() && earlier.front()->names() == columns->names();
        }
        const int count = int(columns->names().size());
        if (images) {
            image.clear();
            appendImage(statement, count, image);
        }
        std::ptrdiff_t same = -1;
        bool byImage = false;
        if (comparable && sqlite3_column_type(statement, keyColumn) == SQLITE_INTEGER) {
            const RowKey key = sqlite3_column_int64(statement, keyColumn);
            // The earlier rows have the same columns, so their key is found where it is in this one. An image
            // keeps it beside the others', which a walk through thousands of rows reads in order.
            const auto keyOf = [&](std::size_t index) {
                return !known.empty() && !known[index].cells.empty() ? known[index].key
                                                                     : (*earlier[index])[keyColumn].toInt64();
            };
            while (next < earlier.size() && keyOf(next) < key)
                ++next;
            if (next < earlier.size() && keyOf(next) == key) {
                bool equal = true;
                if (!known.empty() && !known[next].cells.empty()) {
                    equal = known[next].cells == image;
                    byImage = true;
                } else {
                    const Row& before = *earlier[next];
                    for (int column = 0; column < count && equal; ++column)
                        equal = holds(sqlite3_column_value(statement, column), before[column]);
                }
                if (equal)
                    same = std::ptrdiff_t(next);
            }
        }
        again.earlierOf.push_back(same);
        if (images) {
            RowImage& kept = again.images.emplace_back();
            if (!(same >= 0 && byImage) && sqlite3_column_type(statement, keyColumn) == SQLITE_INTEGER) {
                kept.key = sqlite3_column_int64(statement, keyColumn);
                kept.cells = image;
            }
        }
        if (same < 0)
            again.rows.emplace_back(columns, readValues(statement, count));
    }
    return again;
}

Rows Connection::run(const QString& sql, const Params& params, std::size_t limit) {
    sqlite3_stmt* statement = started(sql, params);
    const auto done = qScopeGuard([statement] { release(statement); });

    Rows rows;
    std::shared_ptr<const Columns> columns;
    while (rows.size() < limit && stepped(statement)) {
        if (!columns)
            columns = std::make_shared<Columns>(columnNames(statement), m_path);
        rows.emplace_back(columns, readValues(statement, int(columns->names().size())));
    }
    return rows;
}

void Connection::walk(const QString& sql, const Params& params,
                      const std::function<bool(const Columns&, std::span<Value>)>& each) {
    sqlite3_stmt* statement = started(sql, params);
    const auto done = qScopeGuard([statement] { release(statement); });

    std::optional<Columns> columns;
    std::vector<Value> values;
    while (stepped(statement)) {
        if (!columns) {
            columns.emplace(columnNames(statement), m_path);
            values.resize(std::size_t(columns->names().size()));
        }
        readValuesInto(statement, values);
        if (!each(*columns, values))
            break;
    }
}

bool Connection::isReadOnly() const {
    return m_handle && sqlite3_db_readonly(m_handle.get(), "main") == 1;
}

int Connection::changedRows() const {
    return sqlite3_changes(m_handle.get());
}

RowKey Connection::lastInsertedKey() const {
    return sqlite3_last_insert_rowid(m_handle.get());
}

void Connection::copyFrom(Connection& source) {
    forgetWrites();
    // The read lock is taken first, so that a locked source is reported as the source.
    source.begin("BEGIN");
    const auto release = qScopeGuard([&source] { source.rollBack(); });
    source.run("SELECT count(*) FROM sqlite_master");

    sqlite3_backup* backup = sqlite3_backup_init(m_handle.get(), "main", source.m_handle.get(), "main");
    if (!backup)
        fail(sqlite3_extended_errcode(m_handle.get()));
    const int copied = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE || finished != SQLITE_OK)
        fail(copied != SQLITE_DONE ? copied : finished);
}

/// A file that has grown much since it was opened would otherwise spill the dirty pages of a large write
/// before its commit, syncing the journal once more each time.
void Connection::growCache(qint64 fileBytes) {
    const qint64 wanted = cacheKibibytes(fileBytes);
    if (wanted <= m_cacheKibibytes)
        return;
    const QByteArray pragma = "PRAGMA cache_size = -" + QByteArray::number(wanted);
    if (const int code = sqlite3_exec(m_handle.get(), pragma.constData(), nullptr, nullptr, nullptr);
        code != SQLITE_OK)
        fail(code);
    m_cacheKibibytes = wanted;
}

void Connection::begin(const QString& sql) {
    if (sql != "BEGIN")
        openForWriting();
    if (m_depth == 0)
        growCache(QFileInfo(m_path).size());
    run(sql);
    ++m_depth;
    m_writesAtBegin.push_back(m_writesSeen);
}

void Connection::commit(const QString& sql) {
    run(sql);
    --m_depth;
    m_writesAtBegin.pop_back();
}

void Connection::rollBack() noexcept {
    --m_depth;
    // What is undone is no longer as the record has it; a read leaves it as it is.
    if (!m_writesAtBegin.empty() && std::exchange(m_writesAtBegin.back(), 0) != m_writesSeen)
        forgetWrites();
    if (!m_writesAtBegin.empty())
        m_writesAtBegin.pop_back();
    if (sqlite3_get_autocommit(m_handle.get()))
        return;
    const bool innerUndone = m_depth > 0 && sqlite3_exec(m_handle.get(), "ROLLBACK TO nested; RELEASE nested",
                                                         nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!innerUndone && sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        qWarning("Rolling back %s failed: %s", qPrintable(m_path), sqlite3_errmsg(m_handle.get()));
}

WriteMark Connection::writeMark() const {
    return {m_writeRecord, m_written.size(), m_writesSeen, sqlite3_total_changes(m_handle.get())};
}

std::optional<std::vector<RowKey>> Connection::writtenSince(const WriteMark& mark,
                                                            std::string_view table) const {
    // The engine tells of each row written, a trigger's too, but not of the rows of a table emptied at once,
    // which its count of changes takes in: the record may then lack a row, and tells nothing.
    if (mark.record != m_writeRecord || mark.written > m_written.size() ||
        m_writesSeen - mark.writesSeen != sqlite3_total_changes(m_handle.get()) - mark.changesCounted)
        return std::nullopt;
    std::vector<RowKey> keys;
    const auto named = std::ranges::find_if(m_writtenTables, [&](const std::string& name) {
        return std::ranges::equal(name, table, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    });
    if (named == m_writtenTables.end())
        return keys;
    const int index = int(named - m_writtenTables.begin());
    for (auto written = m_written.begin() + qsizetype(mark.written); written != m_written.end(); ++written) {
        if (written->first == index)
            keys.push_back(written->second);
    }
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    return keys;
}

void Connection::recordWrite(void* connection, int, const char* schema, const char* table,
                             sqlite3_int64 key) {
    // Beyond this, a reader does better to read the file again than to look through the record.
    constexpr std::size_t longestRecord = 100'000;
    auto& self = *static_cast<Connection*>(connection);
    ++self.m_writesSeen;
    if (std::strcmp(schema, "main") != 0)
        return;
    if (self.m_written.size() >= longestRecord) {
        self.forgetWrites();
        return;
    }
    auto named = std::ranges::find(self.m_writtenTables, std::string_view(table));
    if (named == self.m_writtenTables.end())
        named = self.m_writtenTables.insert(named, table);
    self.m_written.emplace_back(int(named - self.m_writtenTables.begin()), key);
}

void Connection::forgetWrites() {
    ++m_writeRecord;
    m_written.clear();
}

/// The engine's own handler sleeps ever longer, so a computer that has waited would lose to newcomers.
int Connection::waitForLock(void* connection, int attempts) {
    auto& self = *static_cast<Connection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0)
        self.m_lockDeadline = now + self.m_access.lockWait;
    if (now >= self.m_lockDeadline)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

bool Connection::stepped(sqlite3_stmt* statement) const {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        fail(code);
    return code == SQLITE_ROW;
}

void Connection::fail(int code) const {
    const bool described = m_handle && sqlite3_extended_errcode(m_handle.get()) == code;
    QString message = described ? sqlite3_errmsg(m_handle.get()) : sqlite3_errstr(code);
    if (const QString problem = m_handle ? lockProblem(m_handle.get()) : QString(); !problem.isEmpty())
        message += ": " + problem;
    throw DatabaseError(kindOf(code, message), message, m_path,
                        m_handle ? lockAdvice(m_handle.get()) : std::nullopt);
}

} // namespace brivol
