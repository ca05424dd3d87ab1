#pragma once

#include "entries/windows/staff/list_window.h"

namespace brivol::entries {

/// The withdrawn entries, to be put back into the competition or deleted for good.
class Baixes : public ListWindow {
    Q_OBJECT

public:
    explicit Baixes(ui::Desktop& desktop);

signals:
    /// Entries are back in `gim`, the `last` of them under this key.
    void putBack(brivol::RowKey last);

private:
    Rows readRows() override;
    void putSelectionBack();
};

} // namespace brivol::entries
