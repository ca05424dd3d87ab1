#pragma once

#include "data/workstation.h"
#include "ui/line_edit.h"

namespace brivol::app {

/// The labelled boxes for the name, the venue and the dates of a competition.
class IdentityBoxes : public QWidget {
    Q_OBJECT

public:
    /// `command` is the text of the menu item for the data of a competition, or of a consultation.
    IdentityBoxes(const Workstation& station, Text command, int maxLength);

    void disableVenueAndDates();

    ui::LineEdit* const TxTitol;
    ui::LineEdit* const TxPave;
    ui::LineEdit* const TxDate;
};

} // namespace brivol::app
