#pragma once

// The identity check of a consultation: the work file's `Notes` gathers one gymnast's results from several
// competitions by her code, so before the best results are chosen every row gets a code, and the rows where
// one code stands for two gymnasts, one gymnast has two codes or her data differ between competitions are
// found for the user to correct. A correction may also be written into its source competition.

#include "consultations/listing.h"
#include "consultations/options.h"
#include "data/database.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace brivol::consultations {

/// The columns of the check, in the order in which its grid shows them.
enum class CheckColumn { Competicio, Exclou, Cognoms, Licencia, Dataneix, Categoria, Club, Fed, Id_Compe };
inline constexpr int checkColumnCount = 9;

/// The fields of the columns, in their order.
extern const std::array<const char*, checkColumnCount> checkFields;

/// The rows of `Notes` as the check lists them, by name, code and competition, with their keys. Throws
/// DatabaseError.
Rows readCheckRows(Database& work);

/// Whether a row still lacks a code: an empty one or 0.
bool lacksCode(const Value& Licencia);

/// Whether some row of `Notes` lacks a code, which the check does not let the build go on with.
bool someRowLacksCode(Database& work);

/// The longest text of `field` (`Cognoms` or `Club`) among the results; empty when there are none. Throws
/// DatabaseError.
QString longestText(Database& work, const QString& field);

/// Excludes every result of the consultation, or none, in one transaction. Throws DatabaseError.
void excludeEveryResult(Database& work, bool exclude);

/// The codes that the check itself gave: which rows, which codes. They are the consultation's alone, and
/// are never written into a source, where the same number may be another gymnast's.
class ProvisionalCodes {
public:
    void give(RowKey row, qint64 code);
    /// Whether a correction of `row` found in its source by `code` would rest on a provisional code: the
    /// row was given one, so that its entry has no code in the source whatever the row holds now, or the
    /// code is one of those given.
    bool involves(RowKey row, const Value& code) const;
    const std::map<RowKey, qint64>& codes() const { return m_rows; }

private:
    std::map<RowKey, qint64> m_rows;
    std::set<qint64> m_codes;
};

/// Gives every row without a code a provisional one, the same to rows of the same name and another to each
/// other name, in order of name: from the highest code held + 11, or from 10 when no row has one. Writes
/// them into `Notes` in one transaction. Throws DatabaseError.
ProvisionalCodes giveProvisionalCodes(Database& work);

/// The search of one press of Correct, and what it keeps between presses (`BuscarErrors`). The rows are
/// those that the window shows, in its order, read through `cell`.
class IdentitySearch {
public:
    using Cells = std::function<Value(int row, CheckColumn column)>;

    /// Where a press ended.
    struct Stop {
        /// The row to go to; nothing for the current one, which a pending column of the last stop keeps.
        std::optional<int> row;
        CheckColumn column = CheckColumn::Cognoms;
        /// The search has gone past the last row: everything is reset, and the user is told so.
        bool finished = false;
        /// The names that the code of the row where it stopped already stands for, each to be told.
        QStringList otherNames;
        /// The row's code, for those messages.
        Value code;
    };

    /// One press over `rowCount` rows.
    Stop press(int rowCount, const Cells& cell);

    /// The row where the next search starts, from 0.
    int position() const { return m_position; }
    /// The name of a code group seen by the search has been corrected: the first group of `code` under
    /// `oldName` takes `newName`, so that the search does not report it again.
    void renamed(const Value& code, const QString& oldName, const QString& newName);
    /// Back to the state in which the window opens.
    void reset();

private:
    /// The first of the columns left to show at the stop, taken off the list.
    std::optional<CheckColumn> takePending();

    int m_position = 0;
    /// The columns from the name to the federation that still differ in the row where the search stopped.
    std::array<bool, checkColumnCount> m_pending{};
    /// The names of the code groups met, by code, in the order met.
    std::unordered_map<std::optional<qint64>, std::vector<QString>> m_seen;
};

/// A correction that is to be written into a source competition (`GravarBaseDades`), planned before the
/// work file is written, and written after it.
struct WriteBack {
    Database source;
    RowKey entry = 0;
    Fields changes;
};

/// Why a correction stays in the consultation alone, which the user is told once for each source.
enum class NotWritten {
    NoFile,          ///< The source is not listed at its place, or its file is not where it was listed.
    ProvisionalCode, ///< The row's code was given by the check, or is empty: the source knows no such code.
    EmptyCode,       ///< The code was emptied: a source's gymnast keeps the code she has.
    NoEntry,         ///< No entry of the source holds the row's code.
    Consultation,    ///< The source is itself a consultation, whose gymnasts are made by its build.
};

/// What a planned correction comes to.
struct WriteBackPlan {
    std::optional<WriteBack> write;
    std::optional<NotWritten> notWritten;
    /// The new code is already another entry's in the source: the cell takes its old value back.
    bool codeTaken = false;
    /// As listed; empty when nothing is listed at its place.
    QString sourcePath;
};

/// Plans the writing back of a cell corrected in the check: the source is the listed competition at
/// `Id_Compe` - 1, opened with `access`, and its entry is the one that holds `keyCode`: the row's code, or
/// the one that the cell held before when the code itself is corrected. Only the name, code, birth date,
/// category, team (`Club`, or `Institucio` when the teams are the institutions) and federation are written;
/// other columns plan nothing. Reads the source in one short transaction. Throws DatabaseError.
WriteBackPlan planWriteBack(const Listing& listing, const DatabaseAccess& access,
                            const ConsultationOptions& options, const Value& Id_Compe, CheckColumn column,
                            const Value& keyCode, bool keyIsProvisional, const Value& newValue);

/// Writes a planned correction through the entry changer, so that the source's score sheets follow, in one
/// transaction of its own. Throws DatabaseError.
void GravarBaseDades(WriteBack& write, QChar separator);

} // namespace brivol::consultations
