#pragma once

#include "data/gim11.h"

#include <functional>

namespace brivol::organizer {

/// Everything that the organizer and its list ask of the judging desk.
struct DeskHooks {
    /// Marks have been typed and not accepted.
    std::function<bool()> NotaPendent = [] { return false; };
    /// Accepts them. The user may refuse, which leaves them pending. Only with `mayStep` does automatic
    /// stepping move on to the next gymnast.
    std::function<void(bool mayStep)> AceptarNota = [](bool) {};
    /// The mark boxes are shown. While they are not, scores are typed into the list.
    std::function<bool()> showsSheet = [] { return false; };

    /// The list's current entry is to be presented, on `apparatus` when her cell of one was chosen. Not
    /// called for the desk's own moves, made with EntryList::locate().
    std::function<void(int Dorsal, std::optional<Apparatus> apparatus)> entryChosen =
        [](int, std::optional<Apparatus>) {};
    /// Entries have been added, changed, deleted or renumbered in the list.
    std::function<void()> entriesChanged = [] {};

    /// The organizer has become active, and its options, list and layout are up to date. The request is
    /// what other windows left in the shared state. Pending marks are to be left as they are.
    std::function<void(OrganizerRequest request)> activated = [](OrganizerRequest) {};

    /// Each gives the focus to that part of the desk; false when it is not shown.
    std::function<bool()> focusNumberBox = [] { return false; };
    std::function<bool()> focusMarks = [] { return false; };
};

} // namespace brivol::organizer
