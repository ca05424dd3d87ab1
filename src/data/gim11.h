#pragma once

#include "common/apparatus.h"
#include "common/language.h"
#include "data/entry_filter.h"

namespace brivol {

/// Which kinds of entry a competition holds. One without entries counts as Both.
enum class Composition { Both = 0, Individuals = 1, Groups = 2 };

/// The orders of the organizer's entry list.
enum class ListOrder { Name = 1, Number = 2, Category = 3, Club = 4, Group = 5, Total = 6 };

/// What the organizer is to do when it next becomes active.
enum class OrganizerRequest { Nothing = 0, ShowScores = 1, EntryLocated = 2 };

/// The gymnast that a request names: ShowScores loads her sheet of that apparatus, EntryLocated goes to her
/// row of the entry list, in that apparatus's column.
struct RequestedEntry {
    int Dorsal = 0;
    Apparatus apparatus = Apparatus::Corda;

    bool operator==(const RequestedEntry&) const = default;
};

enum class Comparison { Equal = 0, Different = 1, AtLeast = 2, AtMost = 3 };

/// What the organizer's selection tests the entries against.
struct Criterion {
    QString CampCriteri; ///< A field of `gim`.
    Comparison OperadorCriteri = Comparison::Equal;
    QString ValorCriteri; ///< Empty while nothing is selected.

    bool operator==(const Criterion&) const = default;
};

/// The state that all windows of one running program share.
struct GIM11 {
    Language Idioma = Language::English;

    // The open file.
    QString NomBaseDades; ///< Its full path; empty while none is open.
    QString TitolCompeticio;
    bool ModeConsulta = false;     ///< It is a consultation, not a competition.
    bool ConsultaPerPunts = false; ///< It is a consultation ranked by criterion points.

    // Its options.
    int GimnastesEquip = 0;    ///< Gymnasts in a team.
    int ParticipantsEquip = 0; ///< Those of them who compete.
    int NotesEquip = 0;        ///< Best scores on each apparatus that count for a team.
    bool RanquinPerCategoria = false;
    bool AmbDesempat = false;     ///< Ties are broken.
    bool AmbQualificacio = false; ///< Finalists and reserves are marked.
    Composition Composicio = Composition::Both;

    // Its judges.
    bool HiHaJutges = false; ///< Some judge has a seat.
    PerApparatus<PerJury<int>> NumJutges;

    // The position in its order of passage.
    bool HiHaRotacions = false; ///< There is an order for an apparatus that this computer serves.
    int OrdrePasActual = 0;     ///< 0 until it is set.
    /// The number of the gymnast whose turn it is: 0 until it is set, nothing once the organizer clears it.
    std::optional<int> NumActual = 0;

    // What the classifications show.
    EntryFilter FiltreGimnastes;
    std::optional<QString> CategoriaSeleccio; ///< A category or a category group; nothing for "(All)".
    std::optional<QString> ClubSeleccio;      ///< Nothing for "(All)".
    int NumClassificats = 0;                  ///< Places shown; 0 until the main window has counted them.

    // The organizer.
    ListOrder OrdreLlistat = ListOrder::Name;
    int PosicioLlistat = 0;          ///< The remembered row of the entry list.
    bool HiHaCanviResultats = false; ///< Results have changed since the last ranking.
    OrganizerRequest PeticioOrganitzador = OrganizerRequest::Nothing;
    std::optional<RequestedEntry> EntradaPeticio; ///< Nothing while the request names no gymnast.
    Criterion Criteri;
    bool RefrescarSeleccio = false; ///< The selection is to be drawn again at the next activation.

    bool operator==(const GIM11&) const = default;
};

} // namespace brivol
