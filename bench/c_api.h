#pragma once

// The yardsticks' access to a file: the engine's own interface, on a connection set up like the layer's.

#include "bench_computer.h"
#include "common/apparatus.h"
#include "data/entry_filter.h"

#include <sqlite3.h>

namespace brivol::bench {

class RawFile {
public:
    /// The competition of `pc`.
    explicit RawFile(BenchComputer& pc);
    /// `file`, with its cache, its password and its synced commits as the layer gives them.
    RawFile(BenchComputer& pc, Database& file);
    /// The file without a password at `plainPath`, with the cache and the synced commits of `like`.
    RawFile(const QString& plainPath, Database& like);
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;
    ~RawFile();

    sqlite3* handle() const { return m_handle; }
    /// Fails the run when the engine does.
    void execute(const char* sql);
    /// Fetches every cell of every row, keeps none, and returns how many rows there were.
    int read(const char* sql);
    /// A statement to be stepped and finalized by the caller.
    sqlite3_stmt* prepare(const char* sql);

private:
    void open(const QString& path, const QByteArray& key, Database& like);

    sqlite3* m_handle = nullptr;
};

/// What a ranking reads of each entry: her results and the fields that her list and her ties depend on.
QByteArray rankedFields();

/// The least that ranking one category costs: its entries of one kind, with rankedFields(), read in a write
/// transaction.
class CategoryRead {
public:
    explicit CategoryRead(RawFile& file);
    CategoryRead(const CategoryRead&) = delete;
    CategoryRead& operator=(const CategoryRead&) = delete;
    ~CategoryRead();
    /// How many entries there were.
    int read(const QByteArray& category, bool groups);

private:
    RawFile& m_file;
    sqlite3_stmt* m_entries;
};

/// What a screen's list of individuals reads of the entries of `filter` that it lists, read by the engine
/// alone: the fields that it shows and those that it is ordered by, in stored order; an all-around list
/// `withApparatus` shows each apparatus too. The run fails when `filter` has values to bind or when these
/// are not as many rows as the list shows.
class ListedRows {
public:
    ListedRows(benchmark::State& run, BenchComputer& pc, const EntryFilter& filter,
               std::optional<Apparatus> apparatus, bool withApparatus = true);
    /// In a transaction of its own; how many rows there were.
    int read();

private:
    RawFile m_file;
    QByteArray m_read;
};

} // namespace brivol::bench
