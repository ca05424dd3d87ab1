#include "scoreboard/layout_import.h"

#include "data/lock_file.h"
#include "scoreboard/layout_editing.h"
#include "scoreboard/layout_store.h"
#include "scoreboard/placement.h"

#include <QScopeGuard>
#include <QStorageInfo>
#include <QUuid>

namespace brivol::scoreboard {
namespace {

using Kind = DatabaseError::Kind;

const QStringList layoutFields = {"NomRecurs", "NomObjecte", "Left", "Top",   "Tamany", "Llarg",  "Bold",
                                  "Italic",    "Under",      "Font", "CFons", "CFont",  "Visible"};

constexpr LayoutTable layoutTables[] = {LayoutTable::Notes, LayoutTable::Llistats, LayoutTable::Crono};

const char* const percentKeys[] = {lists::RanE, lists::NomE, lists::TotE, lists::RanI,
                                   lists::NomI, lists::EquI, lists::TotI};

/// Whether the row at `position` of a table is found by its place alone, whatever its key: the free texts,
/// and the width rows of the list pane, which stand in any order after the others.
bool freeKey(LayoutTable table, int position) {
    constexpr int firstWidth = 11;
    if (table == LayoutTable::Llistats)
        return position == firstFreeText(table) || position >= firstWidth;
    return position >= firstFreeText(table);
}

[[noreturn]] void lacking(const QString& what, const QString& path) {
    throw DatabaseError(Kind::NoSuchField, "the layout store has no " + what, path);
}

} // namespace

void checkLayoutTable(Database& store, LayoutTable table) {
    const QString name = tableName(table);
    for (const QString& field : layoutFields) {
        if (!store.hasField(name, field))
            lacking(QString("field %1 in table %2").arg(field, name), store.path());
    }
    QStringList keys;
    for (const Row& row : liveRows(store, table))
        keys << row["NomObjecte"].toText();
    const LayoutRows builtIn = builtInLayout(table);
    bool inPlace = keys.size() == qsizetype(builtIn.size());
    for (int position = 0; inPlace && position < keys.size(); ++position) {
        if (!freeKey(table, position))
            inPlace = keys[position] == builtIn[position].NomObjecte;
    }
    if (table == LayoutTable::Llistats && inPlace) {
        for (const char* key : percentKeys)
            inPlace = inPlace && keys.count(key) == 1;
    }
    if (!inPlace)
        lacking("live rows in their places in table " + name, store.path());
}

namespace {

bool isSeparator(QChar character) {
    return character == u'\\' || character == u'/';
}

qsizetype firstSeparatorFrom(const QString& path, qsizetype from) {
    for (qsizetype at = from; at < path.size(); ++at) {
        if (isSeparator(path[at]))
            return at;
    }
    return -1;
}

/// What follows a stored path's own root: its drive ("C:\"), or the one separator that begins a path of
/// this system ("/home/anna/..."), whose first folder is one of those to look for.
QString belowItsRoot(const QString& stored) {
    if (stored.size() > 1 && isSeparator(stored[0]) && !isSeparator(stored[1]))
        return stored.mid(1);
    const qsizetype cut = firstSeparatorFrom(stored, 2);
    return cut < 0 ? stored : stored.mid(cut + 1);
}

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

/// `rest` below `root`; nothing where its ".." would lead off the volume, to files that are not the media's.
QString joined(const QString& root, QString rest) {
    rest.replace(u'\\', u'/');
    const QString path = QDir::cleanPath(root + u'/' + rest);
    const QString top = QDir::cleanPath(root);
    return path == top || path.startsWith(top.endsWith(u'/') ? top : top + u'/') ? path : QString();
}

/// Where an import looks for the media files, and where it puts them.
struct MediaPlaces {
    explicit MediaPlaces(const QString& chosen, const ProgramFolder& folder)
        : root(QStorageInfo(QFileInfo(chosen).absolutePath()).rootPath()),
          beside(QFileInfo(chosen).absoluteDir()), media(importedMediaFolder(folder)) {
        if (root.isEmpty())
            root = "/";
    }

    QString root; ///< Of the chosen file's volume.
    QDir beside;  ///< The chosen file's folder.
    QString media;
};

/// Finds the file of a resource and puts it into `Image`: its path there, or nothing when it was found
/// nowhere or cannot be copied. A file that this copies is added to `added`.
std::optional<QString> bringMedia(const QString& stored, const MediaPlaces& places,
                                  std::vector<QString>& added) {
    const QString name = stored.mid(lastSeparator(stored) + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    // The same folders on the chosen file's volume.
    const QString candidates[] = {joined(places.root, belowItsRoot(stored)), joined(places.root, name),
                                  places.beside.filePath(name)};
    const auto found =
        std::ranges::find_if(candidates, [](const QString& path) { return QFileInfo(path).isFile(); });
    if (found == std::end(candidates))
        return std::nullopt;

    if (!QDir().mkpath(places.media))
        return std::nullopt;
    const QString target = QDir(places.media).filePath(name);
    if (!QFileInfo::exists(target)) {
        if (!QFile::copy(*found, target))
            return std::nullopt;
        added.push_back(target);
    }
    return target;
}

/// Gives every resource of the new store the path of its file in `Image`, where one can be brought.
ImportOutcome pointAtMedia(Database& copy, const QString& chosen, const ProgramFolder& folder,
                           std::vector<QString>& added) {
    ImportOutcome outcome;
    const MediaPlaces places(chosen, folder);
    for (const Row& row : copy.query("SELECT RowKey, Direccio FROM Recursos ORDER BY RowKey")) {
        const QString stored = row["Direccio"].toText();
        if (stored.isEmpty())
            continue;
        const std::optional<QString> target = bringMedia(stored, places, added);
        if (!target) {
            ++outcome.kept;
            continue;
        }
        try {
            copy.update("Recursos", row.key(), {{"Direccio", *target}});
            ++outcome.copied;
        } catch (const DatabaseError&) {
            // A path too long for the field: this resource keeps its own, as one whose file is not found.
            ++outcome.kept;
        }
    }
    return outcome;
}

QString besideStore(const ProgramFolder& folder, const QString& what) {
    return folder.dir().absoluteFilePath(
        QString(".%1-%2.mdb").arg(what, QUuid::createUuid().toString(QUuid::Id128)));
}

[[noreturn]] void cannotSwap(const QString& path) {
    throw DatabaseError(Kind::CannotWrite, "the layout store cannot be replaced", path);
}

/// Puts `draft` in the place of the store in use, which becomes the backup; the older backup goes.
void swapIn(const QString& draft, const ProgramFolder& folder) {
    const QString store = layoutStorePath(folder), backup = layoutBackupPath(folder);
    QString older;
    if (QFileInfo::exists(backup)) {
        older = besideStore(folder, "backup");
        if (!QFile::rename(backup, older))
            cannotSwap(backup);
    }
    const auto restoreOlder = [&] {
        if (!older.isEmpty())
            QFile::rename(older, backup);
    };
    const bool hadStore = QFileInfo::exists(store);
    if (hadStore && !QFile::rename(store, backup)) {
        restoreOlder();
        cannotSwap(store);
    }
    if (!QFile::rename(draft, store)) {
        if (hadStore)
            QFile::rename(backup, store);
        restoreOlder();
        cannotSwap(store);
    }
    if (!older.isEmpty())
        QFile::remove(older);
}

} // namespace

QString layoutBackupPath(const ProgramFolder& folder) {
    return folder.dir().absoluteFilePath("ScreenOld.mdb");
}

QString importedMediaFolder(const ProgramFolder& folder) {
    return folder.dir().absoluteFilePath("Image");
}

bool isImportable(const QString& chosen, const ProgramFolder& folder) {
    const QFileInfo file(chosen);
    if (file.fileName() != "RScreen.mdb" || !file.isFile())
        return false;
    const QString own = QFileInfo(layoutStorePath(folder)).absoluteFilePath();
    return file.absoluteFilePath().compare(own, Qt::CaseInsensitive) != 0 &&
           (!QFileInfo::exists(own) || file.canonicalFilePath() != QFileInfo(own).canonicalFilePath());
}

void checkLayoutStore(Database& store) {
    Transaction read(store, Transaction::Mode::Read);
    for (const LayoutTable table : layoutTables)
        checkLayoutTable(store, table);
    for (const QString field : {"Nom", "Direccio"}) {
        if (!store.hasField("Recursos", field))
            lacking(QString("field %1 in table Recursos").arg(field), store.path());
    }
}

ImportSource inspectStore(const QString& chosen, const DatabaseAccess& access) {
    Database store = Database::open(chosen, access);
    checkLayoutStore(store);
    const int resources = store.queryValue("SELECT COUNT(*) FROM Recursos").toInt();
    return {chosen, resources, std::move(store)};
}

ImportOutcome importStore(ImportSource source, const ProgramFolder& folder, bool media) {
    const QString store = layoutStorePath(folder);
    // Whoever is inside a transaction on the store in use would find another file, and the journal of an
    // unfinished one would be played back into the new store.
    if (QFileInfo::exists(store + "-journal") || QFileInfo::exists(store + lockFileSuffix.toString()))
        throw DatabaseError(Kind::Locked, "the layout store is in use", store);

    const QString draft = besideStore(folder, "import");
    std::vector<QString> added;
    auto discard = qScopeGuard([&] {
        QFile::remove(draft);
        for (const QString& file : added)
            QFile::remove(file);
    });
    ImportOutcome outcome;
    {
        // Closed before the swap, with the copy made.
        Database chosen = std::move(source.store);
        chosen.copyTo(draft, [&](Database& copy) {
            if (media)
                outcome = pointAtMedia(copy, source.path, folder, added);
            else
                copy.execute("DELETE FROM Recursos");
        });
    }
    swapIn(draft, folder);
    discard.dismiss();
    return outcome;
}

} // namespace brivol::scoreboard
