#pragma once

// Bringing in the layout store of another computer, with or without the media files that its resources name.
// The chosen file is checked whole before anything is touched, the new store is made beside the one in use
// as a copy through the engine, and only then are the two swapped, the store in use becoming `ScreenOld.mdb`.
// A failure at any step leaves the store in use, its backup and the chosen file as they were.

#include "data/database.h"
#include "data/program_folder.h"
#include "scoreboard/layout_store.h"

namespace brivol::scoreboard {

/// `ScreenOld.mdb` in `folder`: the store as it was before the last import.
QString layoutBackupPath(const ProgramFolder& folder);
/// The folder `Image` in `folder`, which receives the copies of imported media files.
QString importedMediaFolder(const ProgramFolder& folder);

/// Whether `chosen` is a file to import: one named "RScreen.mdb", in that case, that exists and is not the
/// program's own store (compared ignoring case). Any other is passed over without a word.
bool isImportable(const QString& chosen, const ProgramFolder& folder);

/// A chosen store that has been checked, and is kept open for its import.
struct ImportSource {
    QString path;
    int resources = 0; ///< Its rows of `Recursos`.
    Database store;
};

/// Checks that a table of a layout store has its fields and each of its live rows in its place, which a save
/// by place relies on. Throws DatabaseError (NoSuchField when it has not).
void checkLayoutTable(Database& store, LayoutTable table);

/// Checks that a layout store holds the three layout tables with their fields and each of their live rows in
/// its place, and the table of resources, in one read. Throws DatabaseError when it cannot be read (damaged,
/// another password) or lacks any of them (NoSuchField).
void checkLayoutStore(Database& store);

/// Opens the chosen store and checks it by checkLayoutStore(). Throws DatabaseError.
ImportSource inspectStore(const QString& chosen, const DatabaseAccess& access);

/// What an import did with the media files.
struct ImportOutcome {
    int copied = 0; ///< Resources pointed at a file in `Image`, copied now or found there.
    int kept = 0;   ///< Resources with a path whose file was found nowhere, which keep their path.
};

/// Makes the checked store the program's `RScreen.mdb`. With `media`, each resource's file is looked for at
/// the same path on the volume of the chosen file, then in that volume's root, then beside the chosen file
/// (stored paths are split at both "\" and "/"); the first found is copied into `Image`, unless a file of
/// that name is there already, and the resource points at the copy in `Image`. One that cannot be found or
/// copied keeps its path. Without `media` the new store has no resources. No connection to the store in use
/// may be open meanwhile: the files are swapped under it. Throws DatabaseError; then the store in use and its
/// backup are as they were, and no media file has been added.
ImportOutcome importStore(ImportSource source, const ProgramFolder& folder, bool media);

} // namespace brivol::scoreboard
