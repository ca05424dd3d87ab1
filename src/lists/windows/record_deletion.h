#pragma once

#include "lists/general_list.h"
#include "ui/desktop.h"

namespace brivol::lists {

/// Takes a record of the list out of this discipline after the card's questions, as Delete on the list does.
/// True when it went, also when another computer had deleted it meanwhile, which is told.
bool deleteRecord(ui::Desktop& desktop, const GeneralList& list, RowKey key);

} // namespace brivol::lists
