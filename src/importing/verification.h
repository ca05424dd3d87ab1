#pragma once

// The check of a competition's stored results against its score sheets, and its corrections.

#include "common/apparatus.h"
#include "common/settings.h"
#include "data/database.h"

namespace brivol {
class Workstation;
}

namespace brivol::importing {

/// What the check goes by.
enum class VerificationPass {
    Correction,   ///< The entries' apparatus scores follow the score sheets.
    SheetListing, ///< The sheets name who has no score; no apparatus score changes.
    EntryListing, ///< The entries name what they have no score for.
};

struct VerificationSwitches {
    bool HiHaRotacions = false;
    bool HiHaJutges = false;
    PerApparatus<bool> served{{true, true, true, true, true, true}}; ///< By this computer.
    QChar decimalSeparator = u'.';                                   ///< For the team penalties.
};

/// A gymnast without a result on one apparatus, as the sheet or the entry names her.
struct MissingResult {
    int Num = 0;    ///< The number that the organizer is to go to.
    QString number; ///< As stored.
    QString name;
    QString club;
    QString category;
    bool operator==(const MissingResult&) const = default;
};

struct ApparatusCheck {
    std::vector<MissingResult> missing;
    /// A row of this apparatus was met, and this computer does not serve it.
    bool unserved = false;
};

struct Verification {
    VerificationPass pass = VerificationPass::EntryListing;
    PerApparatus<ApparatusCheck> apparatus;
    int rewritten = 0;         ///< Apparatus scores (the clubs' second attempt too) and totals written.
    int rewrittenAttempts = 0; ///< The clubs' two-attempt results written.
};

/// What the check goes by on `station`: its competition's state, the apparatus that it serves and its decimal
/// separator.
VerificationSwitches verificationSwitches(const Workstation& station);

/// Writes the clubs' team penalties into the entries, then reads `gim` whole, walks `Rot` and corrects, in
/// the same transaction, what the pass of `switches` corrects: each entry's apparatus scores follow the exact
/// text of her sheets' totals (a sheet without one clears it, uncounted), and the two-attempt result of the
/// clubs and the all-around total of each gymnast met are rebuilt. A sheet total that is no score is listed
/// as missing, and the entry's score stays. Writes only what differs. Throws DatabaseError with the file as
/// it was. The competition is to be ranked again afterwards.
Verification verifyResults(Database& competition, const VerificationSwitches& switches);

/// The clubs' result of two attempts as `gim.TotalSalt` stores it: the mean of those present; Null when
/// both are empty.
Value twoAttemptResult(const Value& Salt1, const Value& Salt2);

/// A list's line for a gymnast without a result on `apparatus`, in capitals.
QString missingLine(Language language, Apparatus apparatus, const MissingResult& missing);
/// A list's only line when nobody is missing.
QString summaryLine(Language language, Apparatus apparatus, bool unserved);

/// Adds the counts to this computer's running sums of `LlistatCompe`.
void addToRunningSums(Settings& settings, const Verification& verification);

} // namespace brivol::importing
