#pragma once

#include "common/progress.h"
#include "entries/passage/order_list.h"

namespace brivol::entries {

/// Completes an order from its first rotation. Every other performance is dropped; then each subdivision
/// gets further rotations, in which its entries, in the same order, perform their next apparatus. The rows
/// above the first header rotate among themselves. Only numbers that no entry has are refused.
GeneratedOrder AutomaticOriginal(const OrderList& order, const ApparatusChooser& chooser,
                                 const Progress& progress = {});

} // namespace brivol::entries
