/*
 * Stacks three labelled text boxes that the owning window fills and reads directly, and links each
 * label to its box so that both can be disabled together.
 */
#include "app/windows/identity_boxes.h"

#include "common/text.h"
#include "ui/controls.h"

namespace brivol::app {

IdentityBoxes::IdentityBoxes(const Workstation& station, Text command, int maxLength)
    : TxTitol(new ui::LineEdit("TxTitol", maxLength)), TxPave(new ui::LineEdit("TxPave", maxLength)),
      TxDate(new ui::LineEdit("TxDate", maxLength)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    const auto add = [&](const QString& name, const QString& caption, ui::LineEdit* box) {
        box->setSelectOnFocus(true);
        layout->addWidget(ui::makeLabel(name, caption, box));
        layout->addWidget(box);
        layout->addSpacing(4);
    };
    // Drops the first word of the menu text and puts the rest after the name label: `A B C` gives
    // `B C`, and a single word gives nothing.
    const QString ofWhat = station.text(command).section(u' ', 1);
    add("LbTitol", station.text(Text::NameLabel) + u' ' + ofWhat, TxTitol);
    add("LbPave", station.text(Text::VenueLabel), TxPave);
    add("LbDate", station.text(Text::DatesLabel), TxDate);
    layout->addStretch();
}

void IdentityBoxes::disableVenueAndDates() {
    // Relies on each label here having a buddy, which is dereferenced unchecked; a label added
    // without one would crash.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setEnabled(label->buddy() == TxTitol);
        label->buddy()->setEnabled(label->buddy() == TxTitol);
    }
}

} // namespace brivol::app
