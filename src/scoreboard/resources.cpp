/*
 * Keeps the media resources of one store table: reads them into a sorted vector, adds, changes and
 * deletes them by name, and caches them for callers that ask often. Names are matched ignoring
 * case by reading rows in code, so each write looks up its row inside its own transaction.
 * Category keys are ordinary rows told apart only by the mark that starts their name. The cache
 * compares file stamps and opens the store again only when they differ.
 */
#include "scoreboard/resources.h"

#include "common/names.h"
#include "data/workstation.h"
#include "scoreboard/layout_store.h"

#include <QFileInfo>

namespace brivol::scoreboard {
namespace {

constexpr auto table = "Recursos";

/// A file written this shortly before it is looked at may be written again within the same tick of its
/// folder's clock, and keep its time: it is read again until it is older.
constexpr auto settled = std::chrono::seconds(2);

std::optional<Row> rowNamed(Database& store, const QString& Nom) {
    // Names compare ignoring case, so this reads them all rather than trusting an index.
    for (const Row& row : store.query("SELECT * FROM Recursos ORDER BY RowKey")) {
        if (sameName(row["Nom"].toText(), Nom))
            return row;
    }
    return std::nullopt;
}

} // namespace

// The mark has eight characters and a space follows it, so the category starts at index 9:
// "{brivol} Junior" gives "Junior". The mark alone still counts as a category key, with an empty
// category.
std::optional<QString> Resource::category() const {
    if (!Nom.startsWith(brivolMark))
        return std::nullopt;
    return Nom.mid(9);
}

// An empty link becomes nothing, while a stored false for `Completa` stays distinct from no value.
// The key letter is raised to capitals here, which the plain comparison in listedBefore() relies
// on.
Resource Resource::fromRow(const Row& row) {
    const Value& link = row.valueOrNull("Enllas");
    const Value& full = row.valueOrNull("Completa");
    return {.Nom = row.valueOrNull("Nom").toText(),
            .Recurs = row.valueOrNull("Recurs").toText(),
            .Tecla = row.valueOrNull("Tecla").toText().toUpper(),
            .Direccio = row.valueOrNull("Direccio").toText(),
            .Enllas = link.isEmpty() ? std::nullopt : std::optional(link.toText()),
            .Completa = full.isNull() ? std::nullopt : std::optional(full.toBool())};
}

QString categoryKeyName(const QString& category) {
    return QString(brivolMark) + ' ' + category;
}

std::optional<int> linkedList(const QString& link) {
    if (!link.startsWith(brivolMark))
        return std::nullopt;
    bool ok = false;
    const int list = link.mid(9, 2).toInt(&ok);
    // "{brivol} 03." gives 3. The size check turns down a link that ends after one digit, such as
    // "{brivol} 3", and the range turns down "00" and "09".
    return ok && link.mid(9, 2).size() == 2 && list >= 1 && list <= 8 ? std::optional(list) : std::nullopt;
}

std::vector<Resource> readResources(const ProgramFolder& folder, const DatabaseAccess& access) {
    return readResources(layoutStorePath(folder), access);
}

std::vector<Resource> readResources(const QString& path, const DatabaseAccess& access) {
    if (!QFileInfo::exists(path))
        return {};
    Database store = Database::open(path, access);
    std::vector<Resource> resources;
    for (const Row& row : store.query("SELECT * FROM Recursos ORDER BY RowKey"))
        resources.push_back(Resource::fromRow(row));
    // The stored order last.
    std::ranges::stable_sort(resources, listedBefore);
    return resources;
}

// Resources equal in both letter and name compare as neither before the other, so the stable sort
// leaves them in `RowKey` order.
bool listedBefore(const Resource& a, const Resource& b) {
    if (a.Tecla != b.Tecla)
        return a.Tecla < b.Tecla;
    return compareNames(a.Nom, b.Nom) < 0;
}

std::optional<Resource> findResource(const std::vector<Resource>& resources, const QString& Nom) {
    const auto found =
        std::ranges::find_if(resources, [&](const Resource& each) { return sameName(each.Nom, Nom); });
    return found == resources.end() ? std::nullopt : std::optional(*found);
}

// Takes the first match in the order given, so it is the first by name only for a vector sorted as
// readResources() returns it.
std::optional<Resource> firstOfKey(const std::vector<Resource>& resources, const QString& Tecla) {
    const auto found = std::ranges::find_if(
        resources, [&](const Resource& each) { return each.Tecla.compare(Tecla, Qt::CaseInsensitive) == 0; });
    return found == resources.end() ? std::nullopt : std::optional(*found);
}

bool addResource(Database& store, const Resource& resource) {
    Transaction write(store);
    // The look-up and the insert share one transaction, so no other writer can add the same name
    // between them.
    if (rowNamed(store, resource.Nom))
        return false;
    Fields fields{{"Nom", resource.Nom}, {"Recurs", resource.Recurs}, {"Tecla", resource.Tecla}};
    if (!resource.category())
        fields.push_back({"Direccio", resource.Direccio});
    fields.push_back({"Enllas", Value(resource.Enllas)});
    if (resource.Completa)
        fields.push_back({"Completa", *resource.Completa});
    store.insert(table, fields);
    write.commit();
    return true;
}

// The row is found in any capitals, and neither `Nom` nor `Recurs` is among the fields, so the
// stored spelling and kind stay. The link is written even when it is nothing, which clears an old
// one; `Completa` is left out when it has no value.
void updateResource(Database& store, const Resource& resource) {
    Transaction write(store);
    const std::optional<Row> row = rowNamed(store, resource.Nom);
    if (!row)
        throw DatabaseError(DatabaseError::Kind::RowGone, "No resource is called " + resource.Nom,
                            store.path());
    Fields fields{{"Tecla", resource.Tecla}, {"Enllas", Value(resource.Enllas)}};
    if (!resource.category())
        fields.push_back({"Direccio", resource.Direccio});
    if (resource.Completa)
        fields.push_back({"Completa", *resource.Completa});
    store.update(table, row->key(), fields);
    write.commit();
}

bool deleteResource(Database& store, const QString& Nom) {
    Transaction write(store);
    const std::optional<Row> row = rowNamed(store, Nom);
    const bool deleted = row && store.remove(table, row->key());
    write.commit();
    return deleted;
}

// A stamp that returns early keeps `m_recent` at its initial true, so a file that cannot be looked
// at counts as changed at each comparison.
FileStamp FileStamp::of(const QString& path) {
    FileStamp stamp;
    std::error_code failed;
    const std::filesystem::path file = path.toStdU16String();
    stamp.m_written = std::filesystem::last_write_time(file, failed);
    if (failed)
        return stamp;
    stamp.m_size = std::filesystem::file_size(file, failed);
    stamp.m_exists = !failed;
    stamp.m_changed = QFileInfo(path).metadataChangeTime();
    // A file written 1 second ago is recent, one written 2 seconds ago is not. A write time ahead
    // of the clock gives a negative age and is recent too.
    stamp.m_recent = std::filesystem::file_time_type::clock::now() - stamp.m_written < settled;
    return stamp;
}

// Only the older stamp's `m_recent` counts: it tells whether the earlier read may have missed a
// write in the same tick.
bool FileStamp::differsFrom(const FileStamp& now) const {
    return m_recent || m_exists != now.m_exists || m_size != now.m_size || m_written != now.m_written ||
           m_changed != now.m_changed;
}

const std::vector<Resource>& ResourceCache::current(const ProgramFolder& folder,
                                                    const DatabaseAccess& access) {
    return current(layoutStorePath(folder), access);
}

const std::vector<Resource>& ResourceCache::current(const QString& path, const DatabaseAccess& access) {
    if (path != m_path) {
        m_path = path;
        m_stamp.reset();
    }
    // The stamp is taken before the read. A write that lands during the read then differs from it
    // and is picked up by the next call; a stamp taken afterwards would hide that write.
    FileStamp now = FileStamp::of(path);
    if (m_stamp && !m_stamp->differsFrom(now))
        return m_resources;
    Workstation::attemptQuietly([&] {
        m_resources = readResources(path, access);
        ++m_reads;
        // Set last, so a read that throws leaves the old stamp, or none, and the next call tries
        // again.
        m_stamp = now;
    });
    return m_resources;
}

} // namespace brivol::scoreboard
