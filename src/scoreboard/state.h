#pragma once

// What the scoreboard `Panel` is showing and how it behaves: one set of names, kept by the window and read by
// its panes, lists and keys. Nothing here touches a widget or a file.

#include "common/apparatus.h"

#include <QString>

#include <functional>
#include <optional>

namespace brivol::scoreboard {

/// The four panes, each as large as the window; one is shown at a time.
enum class Pane {
    PnLocal, ///< One entry's score on one apparatus.
    FrNotes, ///< A classification list, the list of teams, a rotation list or the podium.
    PnCrono, ///< The training countdown.
    PnVideo, ///< A picture or a video, black until one is called up.
};

/// The buttons of the hidden list toolbar `TbClas`, by their numbers.
enum class ListKind { AllAround = 1, Teams = 2, Apparatus1 = 3 };

/// The list button of an apparatus: 3 for rope to 8 for free hands.
constexpr int listButtonOf(Apparatus apparatus) {
    return int(ListKind::Apparatus1) + int(apparatus) - 1;
}
/// The apparatus of list button 3 to 8; nothing for the all-around and the teams.
std::optional<Apparatus> apparatusOfListButton(int button);

/// How a look-up picks the apparatus that this computer serves.
enum class NavigationMode {
    None = 0,
    Show = 1,          ///< A key or a step through the order of passage asked for the display.
    NextApparatus = 2, ///< The "/" key.
    Bound = 4,         ///< The last walk found no served apparatus: look-ups skip the walk.
};

/// Direction of a step through the order of passage.
enum class Direction { Previous = 2, Next = 3 };

/// The words that the organizer and the layout editor leave in the mailbox `Panel.Tag`.
enum class Word {
    Empty,       ///< "": a score was accepted, or the window was merely activated.
    Score,       ///< "0": the score pane with the entry in the number box.
    List,        ///< "2" to "9": with a list button, below.
    Media,       ///< "10": the black media pane.
    Imatges,     ///< The media resource chosen on the organizer, named by Mail::resource.
    Opcions,     ///< The layout editor is to open.
    Time,        ///< Start the training countdown.
    Black,       ///< Clear the Go picture and the clocks.
    Go,          ///< Go picture with the Go count.
    GoExercici,  ///< Go picture with the exercise clock at zero.
    Stop,        ///< Stop picture, clocks hidden.
    Cate,        ///< The organizer changed the lists' category.
    Next,        ///< "+": next page, or next entry in the order of passage.
    Previous,    ///< "-".
    VincOpcions, ///< The settings and layouts are to be read again.
    // The layout editor's words.
    VincOpcionsLlistat,  ///< The list layout was saved: read the layouts again and show the list again.
    VincOpcionsLlistat2, ///< The editor closed with OK from the list pane: the same.
    VincOpcionsAnular,   ///< The editor closed without OK: media look-ups read `WScreen.mdb` when it exists.
};

/// One word in the mailbox. A word written while another waits replaces it.
struct Mail {
    Word word = Word::Empty;
    int listButton = 0; ///< For Word::List: 1 to 8 of `TbClas`.
    QString resource;   ///< For Word::Imatges: the resource's name.

    bool operator==(const Mail&) const = default;
};

/// A subdivision and rotation of the order of passage; subdivision 0 where the order has none.
struct Round {
    int subdivision = 0;
    int rotation = 0;
};

/// The switches of the lists. The organizer's tab owns them and lends them to the scoreboard, whose own keys
/// switch them on the operator's screen; the tab's buttons show them.
struct ListSwitches {
    bool EsLlistatConjuntPanel = false; ///< The lists show groups, not individuals.
    bool ModePodi = false;              ///< The lists show the podium.
    /// While the organizer's rotation button is down, the round whose running order the apparatus lists
    /// show instead of their classification.
    std::function<std::optional<Round>()> rotation = [] { return std::optional<Round>(); };
};

/// The scoreboard's state while it is loaded. Its values at construction are those of a window just loaded.
struct PanelState {
    // Its place and role.
    bool PrimeraVegada = true;     ///< The display has not been started by an empty word or "0" yet.
    bool SegonMonitor = false;     ///< It stands on another screen than the organizer's and is driven.
    PerApparatus<bool> SenseAcces; ///< The apparatus that this computer does not serve.
    bool TerminalAparell = false;  ///< An apparatus terminal: the lists of the others' apparatus are closed.
    /// The organizer offers its selection by criterion; without it, an apparatus terminal shows neither the
    /// all-around nor the team list.
    bool OpcionsSeleccio = true;

    // The pane shown, and the entry on the score pane.
    Pane shown = Pane::PnLocal;
    int NumGimnasta = 0; ///< Dorsal of the entry last shown.
    QString NomGimnasta;
    QString ClubGimnasta;
    QString CategoriaGimnasta;
    bool ConjuntGimnasta = false; ///< The entry shown is a group.
    NavigationMode ModeNavegacio = NavigationMode::None;
    Direction SentitOrdrePas = Direction::Next;

    // The lists.
    int listButton = 0;           ///< The pressed button of `TbClas`, 1 to 8; 0 for none.
    bool MostrarCategoria = true; ///< `LbCate` follows the chosen category.
    bool MarcarGimnasta = false;  ///< The row of the entry last shown is marked.
    bool PassarCategoria = true;  ///< Paging goes on to the next category with results.
    bool CentrarLlistes = true;   ///< The list's width ends 1500 twips before the pane's right edge.
    int categoryIndex = 0;        ///< Of the category combo `CbCateg`: 0 is "(All)".

    // Paging.
    bool PaginarAuto = false;      ///< The next list key starts automatic paging.
    bool PaginacioActiva = false;  ///< Automatic paging runs.
    int IntervalPaginacio = 10000; ///< Its period, in milliseconds.

    // The keyboard.
    bool EscPremut = false; ///< A first Esc was released; the next one closes the scoreboard.
};

/// Paging period from `Pantalla/IntervalAuto` in seconds: 10 s when absent, and at least one second.
int pagingPeriod(const QString& stored);

} // namespace brivol::scoreboard
