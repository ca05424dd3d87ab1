#pragma once

// Letting the user choose a file. Each function tells the user why it refuses one, and then changes nothing.

#include "app/recent_files.h"
#include "consultations/listing.h"
#include "consultations/options.h"
#include "data/workstation.h"

namespace brivol::app {

/// Asks for a competition or a consultation and makes it the open file. True when the open file has changed.
bool OBRIRCOMPETICIO(Workstation& station, RecentFiles& recent);

/// The same for an entry of the recent list. One that is gone or damaged leaves the list.
bool openRecentFile(Workstation& station, RecentFiles& recent, int position);

/// Asks for a competition to enrol into, and returns its path; empty when none was taken. Another than the
/// open one may become the open one after a question, when `mayOpen`; `opened` then tells that it has.
QString chooseEnrolmentTarget(Workstation& station, RecentFiles& recent, bool mayOpen, bool& opened);

/// A competition that a new one can be copied from.
struct Model {
    QString path;
    bool canQualify = false; ///< It is recent enough to have finals marks.
    bool Qualificacio = false;
};

/// Asks for the competition to copy.
std::optional<Model> chooseModel(Workstation& station);

/// Asks where to store a new competition called `name`. Empty when cancelled or refused.
QString chooseNewPath(Workstation& station, const QString& name);

/// Whether a new competition may be stored at `path`: its name is not reserved, and nothing is there yet.
bool acceptNewPath(Workstation& station, const QString& path);

/// Saves the consultation built in the work file under a name that the user chooses, with `options`, its
/// title and the own club's logo, and makes it the open file. The work file is renamed into place whole and
/// deleted only once the saved file is open; any failure is reported and leaves it, so that the save can be
/// asked for again. The listing's marks of excluded results and identifiers are set from the saved file, by
/// path. Returns the saved consultation's title; nothing when it was not saved.
std::optional<QString> DESARCONSULTA(Workstation& station, RecentFiles& recent,
                                     const consultations::ConsultationOptions& options,
                                     consultations::Listing& listing);

} // namespace brivol::app
