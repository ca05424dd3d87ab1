#pragma once

#include "organizer/list_columns.h"
#include "ui/window.h"

#include <map>

class QCheckBox;

namespace brivol::organizer {

/// Chooses the columns of the entry list, and on OK stores them in this computer's settings.
class Form8 : public ui::Window {
public:
    explicit Form8(ui::Desktop& desktop);

private:
    void showChoice(const ShownColumns& shown);
    void save();

    std::map<int, QCheckBox*> m_boxes; ///< By column.
};

} // namespace brivol::organizer
