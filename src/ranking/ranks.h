#pragma once

// The ranks of gymnasts and groups, per apparatus and all-around. Like every operation of this folder that
// takes a Database, each is one transaction (or joins the caller's), writes only what differs, and throws
// DatabaseError with the file left as it was.

#include "common/progress.h"
#include "data/workstation.h"

namespace brivol::ranking {

struct RankingOptions {
    bool RanquinPerCategoria = false; ///< Entries without a category are a category of their own.
    bool AmbDesempat = false;         ///< Ignored in a consultation, which has no score sheets.
    QChar decimalSeparator = u'.';    ///< For the stored tie-break values.
};

/// The switches of the shared state, which are those of the open file.
RankingOptions sharedOptions(const Workstation& station);

/// The switches that `file` itself stores; one that it lacks is off.
RankingOptions storedOptions(Database& file, QChar decimalSeparator = u'.');

/// Ranks every list of a competition or a consultation, individuals and groups apart. Equal scores share a
/// place (1, 2, 2, 4), unless tie-breaks are on and the score is positive. An entry without a score has no
/// rank.
void CalcularRanquins(Database& file, const RankingOptions& options, const Progress& progress = {});

/// The entries of `file` in their stored order, with their ranks as CalcularRanquins() would give them by
/// `options`, computed in memory: nothing is written. Each row holds the scores, the ranks, `Categoria`, its
/// row key and the `otherFields`. Runs inside the caller's transaction, if any. Throws DatabaseError.
Rows rankedInMemory(Database& file, const RankingOptions& options, const QStringList& otherFields = {});

/// The live ranking after a score of the `gim` row `entry` has been stored: only the lists of her own kind
/// (and category, when ranking per category), on the `served` apparatus and all-around. Unlike the full
/// ranking it also breaks ties at zero. Does nothing when the entry is gone.
void CrearRanquiMantenRed(Database& competition, RowKey entry, const std::vector<Apparatus>& served,
                          const RankingOptions& options);

/// The names of the entries whose stored scores, or the results of whose sheets, cannot be read
/// (readableScore()), in stored order. The ranking counts such a value as no score. Throws DatabaseError.
QStringList unreadableScores(Database& file);

/// Names the `entries` of unreadableScores() in one message; says nothing when there are none. Not to be
/// called inside a transaction, which would keep every other computer waiting on the message.
void tellUnreadableScores(const Workstation& station, const QStringList& entries);

/// Names in one message the entries of the file just opened whose stored scores cannot be read, so that the
/// user of every computer learns it once, whether it ranks or not. A failing read says nothing: it is only
/// the file's check. Not to be called inside a transaction.
void checkOpenedFile(Workstation& station);

/// Ranks the open file by the shared switches and, when qualification is on, marks the finalists, all or
/// nothing. On success clears `HiHaCanviResultats`, and names in one message the entries whose scores cannot
/// be read; a failure is reported to the user and gives false. Not to be called inside a transaction.
/// While the file's version and the switches are those of this program's last ranking of it, which no
/// other computer's write can leave in place, it reads nothing but that version.
bool rankOpenFile(Workstation& station, const Progress& progress = {});

} // namespace brivol::ranking
