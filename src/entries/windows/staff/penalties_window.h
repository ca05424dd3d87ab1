#pragma once

#include "entries/windows/staff/list_window.h"

namespace brivol::entries {

/// The penalties of the teams. When any has changed, closing writes their sums into the entries.
class Form31 : public ListWindow {
public:
    explicit Form31(ui::Desktop& desktop);

private:
    Rows readRows() override;
    void storeRow(ui::RowChange& change) override;
    std::vector<RowKey> deleteRows(const std::vector<RowKey>& keys) override;
    void closing() override;

    void normaliseValue();
    void markChanged();

    bool m_SiHiHaCanviPen = false;
};

} // namespace brivol::entries
