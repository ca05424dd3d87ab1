#pragma once

#include "common/apparatus.h"
#include "common/settings.h"

#include <set>

namespace brivol {

/// A computer's part in a competition whose file is shared.
enum class TerminalRole {
    StandAlone = 0, ///< The automatic refresh is off.
    Control = 1,    ///< Follows the file, takes over validated scores, and ranks.
    Apparatus = 2,  ///< Takes the marks of the apparatus that it serves.
};

/// The functions of the organizer that a computer can be denied.
enum class Permission { ListOptions, Coaches, Judges, Passage, Groups, Penalties, Exit };

inline constexpr std::array allPermissions{
    Permission::ListOptions, Permission::Coaches,   Permission::Judges, Permission::Passage,
    Permission::Groups,      Permission::Penalties, Permission::Exit};

/// This computer's role, permissions and ways of taking scores: section `LlistatCompe` of its settings.
/// The initial values are those of a computer on which nothing has been set.
struct OrganizerOptions {
    TerminalRole Terminal = TerminalRole::StandAlone;
    int ActualitzarIntervar = 5; ///< Seconds between two looks at the shared file.

    bool NoModificarNotes = false;   ///< Scores, once given, cannot be changed here.
    bool ConvertDeduccio = true;     ///< E marks are typed as deductions from 10.
    bool SumarNotesArtistic = false; ///< A marks are added up, not averaged.
    bool SumarNotesExecucio = false; ///< So are E marks.
    bool Solicitar = false;          ///< Ask before accepting a score.
    bool PasarOrdrePas = false;      ///< Step to the next gymnast after accepting one.
    bool MostrarPanel = false;       ///< Send each accepted score to the scoreboard.
    bool Monitor = false;            ///< The scoreboard has a screen of its own.

    std::set<Permission> denied;
    PerApparatus<bool> SenseAcces; ///< The apparatus that this computer does not serve.
    bool OcultarAparells = false;  ///< Their columns are left out of the entry list.

    /// A switch whose stored text means nothing keeps its value in `previous`.
    static OrganizerOptions read(const Settings& settings, const OrganizerOptions& previous);
    static OrganizerOptions read(const Settings& settings) { return read(settings, {}); }
    void write(Settings& settings) const;

    /// The automatic refresh is on.
    bool Actualitzar() const { return Terminal != TerminalRole::StandAlone; }
    bool allows(Permission permission) const { return !denied.contains(permission); }
    bool serves(Apparatus apparatus) const { return !SenseAcces[apparatus]; }
    /// Entries may be added, deleted, renumbered and withdrawn.
    bool managesEntries() const { return allows(Permission::ListOptions) && !Actualitzar(); }
    /// Their names, numbers, categories and clubs may be typed into the list.
    bool editsEntries() const { return managesEntries() && !NoModificarNotes; }

    bool operator==(const OrganizerOptions&) const = default;
};

} // namespace brivol
