#pragma once

// The media resources of the layout store `RScreen.mdb`, table `Recursos`: pictures and videos that a key
// letter calls up on the scoreboard, and the category keys. Names compare ignoring case, as every name does;
// several resources may share a letter. Every write is one transaction and throws DatabaseError, having
// written nothing, when it fails.

#include "data/database.h"
#include "data/program_folder.h"

#include <QDateTime>

#include <filesystem>

namespace brivol::scoreboard {

/// What `Recurs` holds for a picture and for a video; a category key holds its own name there.
inline constexpr auto pictureKind = "Imatge";
inline constexpr auto videoKind = "Video";
/// The start of a category key's name and of a link to a classification list.
inline constexpr auto brivolMark = "{brivol}";

/// One row of `Recursos`.
struct Resource {
    QString Nom;
    QString Recurs;   ///< pictureKind, videoKind, or for a category key the same text as `Nom`.
    QString Tecla;    ///< One letter, "A" to "Z".
    QString Direccio; ///< The file; empty for a category key.
    /// What a video leads to when it ends: a classification link or another resource's name.
    std::optional<QString> Enllas;
    std::optional<bool> Completa; ///< A picture fills the scoreboard; nothing for videos and category keys.

    bool isVideo() const { return Recurs == videoKind; }
    /// The category of a category key, read from the name's tenth character on; nothing for a file.
    std::optional<QString> category() const;

    static Resource fromRow(const Row& row);
    bool operator==(const Resource&) const = default;
};

/// "{brivol} Junior": the name, and kind, of the category key of `category`.
QString categoryKeyName(const QString& category);

/// The list of the keys F3 to F10 (1 to 8 of the scoreboard's list buttons) that a classification link
/// "{brivol} 01." to "{brivol} 08." names by its tenth and eleventh characters; nothing for any other text.
std::optional<int> linkedList(const QString& link);

/// Whether `a` is listed before `b`: by key letter, then by name as a dictionary orders names.
bool listedBefore(const Resource& a, const Resource& b);

/// Every resource, by key letter and then by name. None when the store is missing.
std::vector<Resource> readResources(const ProgramFolder& folder, const DatabaseAccess& access);
/// The same from the store at `path`.
std::vector<Resource> readResources(const QString& path, const DatabaseAccess& access);

/// The resource of that name, in any capitals.
std::optional<Resource> findResource(const std::vector<Resource>& resources, const QString& Nom);
/// The first resource of the key letter `Tecla`, by name.
std::optional<Resource> firstOfKey(const std::vector<Resource>& resources, const QString& Tecla);

/// Adds `resource`; false, writing nothing, when a resource of that name exists in any capitals.
bool addResource(Database& store, const Resource& resource);
/// Writes over the resource called `resource.Nom` its file, key, link and full-screen switch, each only
/// when it differs. A field that a kind does not keep is left as stored where `resource` has nothing for
/// it. Throws RowGone when no resource has that name.
void updateResource(Database& store, const Resource& resource);
/// Deletes the resource of that name; false when there was none.
bool deleteResource(Database& store, const QString& Nom);

/// What a file looked like when it was last read: a file written since looks different, even within the
/// coarse tick of its folder's clock.
class FileStamp {
public:
    static FileStamp of(const QString& path);
    /// Whether the file may have changed since this stamp was taken.
    bool differsFrom(const FileStamp& now) const;

private:
    bool m_exists = false;
    std::uintmax_t m_size = 0;
    std::filesystem::file_time_type m_written{};
    /// Changes when another file is renamed into its place, even one written earlier.
    QDateTime m_changed;
    /// Written so shortly before it was looked at that a later write might leave the same time.
    bool m_recent = true;
};

/// The resources of the layout store, read again only when the store has changed.
class ResourceCache {
public:
    /// The resources as the store holds them now; opens it only when it has changed since the last read. A
    /// failed read keeps what was read before, and tries again the next time. Throws nothing.
    const std::vector<Resource>& current(const ProgramFolder& folder, const DatabaseAccess& access);
    /// The same from the store at `path`; another path than the last one's is read at once.
    const std::vector<Resource>& current(const QString& path, const DatabaseAccess& access);
    /// How many times the store has been read, for the tests.
    int reads() const { return m_reads; }
    /// The next call reads the store.
    void forget() { m_stamp.reset(); }

private:
    std::vector<Resource> m_resources;
    std::optional<FileStamp> m_stamp;
    QString m_path;
    int m_reads = 0;
};

} // namespace brivol::scoreboard
