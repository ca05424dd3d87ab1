#pragma once

// Building a consultation: the listed competitions read into a fresh work file, checked for the gymnasts'
// identities, reduced to each gymnast's best results and ranked. Nothing is written into a source but its
// upgrade; the work file is the only file written besides, until the consultation is saved.

#include "common/progress.h"
#include "common/text.h"
#include "consultations/listing.h"
#include "consultations/options.h"
#include "data/workstation.h"

#include <functional>

namespace brivol::consultations {

/// What the consultations window hands to a build.
struct BuildRequest {
    Listing listing;
    QString FitxerConsulta; ///< The consultation whose list was loaded, whose exclusions may be carried
                            ///< over; empty for a new one.
    QString NomCriteri;     ///< The chosen criterion; empty for the stored default.
    ConsultationOptions options;
};

/// How the build reaches the windows: the identity check, shown over the work file once its results are in
/// (no transaction is open meanwhile), and the progress of each stage.
struct BuildSteps {
    std::function<void(Database& work)> identityCheck;
    std::function<void(Text stage)> stage; ///< 0169, 0499 or 0182, as each stage begins.
    Progress progress;
};

struct BuildOutcome {
    /// Ended before anything was written: the criterion was refused, or the work file could not be made
    /// (which was reported).
    bool ended = false;
    /// The former work file is gone, so Save has nothing of an earlier build left to copy.
    bool workFileReplaced = false;
    bool ranked = false; ///< At least one gymnast was ranked: the consultation may be saved.
    bool CreadaPerPunts = false;
    QString NomCriteri;  ///< The criterion that the build used, which the window keeps.
    QStringList leftOut; ///< The listed competitions that could not be read, as listed; each was reported.
};

/// The work file, in the program folder.
QString workFile(const Workstation& station);

/// Builds the consultation into the work file. Asks through the station's prompts: the criterion questions,
/// the carrying over of each competition's exclusions. A source that cannot be read is left out and named.
/// Throws DatabaseError only for a failure of the work file once it is made, which leaves no work file worth
/// saving.
BuildOutcome buildConsultation(Workstation& station, const BuildRequest& request, const BuildSteps& steps);

/// The step after the identity check: each gymnast's best results in the work file's `Gim`, and the marks of
/// those not counted in `Notes`, in one transaction. False when no gymnast was found or none has enough
/// results to be kept, and nothing is then written. `listed` is the number of listed competitions, which
/// enables the result per apparatus.
bool SeleccionarMillorsNotesOPunts(Database& work, Database& general, const ConsultationOptions& options,
                                   int listed, const Progress& progress = {});

} // namespace brivol::consultations
