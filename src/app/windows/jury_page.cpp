/*
 * Lets the user set how many judges sit on each jury and which apparatus are ticked. The
 * constructor fills the lists and boxes from a preset, and plan() reads them back into a JuryPlan,
 * so the widgets hold the only copy of the answers. The list of jury D governs the rest:
 * enableControls() runs whenever its selection changes.
 */
#include "app/windows/jury_page.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/icons.h"

namespace brivol::app {

JuryPage::JuryPage(const Workstation& station, const JuryPlan& preset) {
    const PerJury<QString> names{{"CbExp", "CbJutA", "CbJut"}};
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(24);
    for (const Jury jury : allJuries) {
        QComboBox* list = m_seats[jury] = new QComboBox;
        list->setObjectName(names[jury]);
        // The preset should lie between fewestSeats() and seatsPerJury: a list that is not
        // editable ignores setCurrentText() for a text it lacks and stays on its first entry.
        for (int seats = fewestSeats(jury); seats <= seatsPerJury; ++seats)
            list->addItem(QString::number(seats));
        list->setCurrentText(QString::number(preset.seats[jury]));
        const QString letter = letterOf(jury);
        const int column = int(jury) - 1;
        layout->addWidget(ui::makeLabel("LbJut" + letter, station.text(Text::Judges) + u' ' + letter, list),
                          0, column);
        layout->addWidget(list, 1, column);
    }
    layout->setRowMinimumHeight(2, 12);
    for (const Apparatus apparatus : allApparatus) {
        const int index = int(apparatus) - 1;
        QCheckBox* tick = ChTem[apparatus] =
            ui::makeCheckBox(ui::indexedName("ChTem", index), station.text(namesOf(apparatus).name));
        tick->setIcon(ui::apparatusIcon(apparatus));
        tick->setIconSize({28, 28});
        tick->setChecked(preset.apparatus[apparatus]);
        // Three boxes to a row from row 3: index 4 lands in row 4, column 1.
        layout->addWidget(tick, 3 + index / 3, index % 3);
    }
    layout->setRowStretch(layout->rowCount(), 1);

    connect(m_seats[Jury::D], &QComboBox::currentIndexChanged, this, &JuryPage::enableControls);
    // The preset was selected before the signal was connected, so the first state is set by hand.
    enableControls();
    setFocusProxy(m_seats[Jury::D]);
}

JuryPlan JuryPage::plan() const {
    JuryPlan plan;
    for (const Jury jury : allJuries)
        plan.seats[jury] = m_seats[jury]->currentText().toInt();
    for (const Apparatus apparatus : allApparatus)
        plan.apparatus[apparatus] = ChTem[apparatus]->isChecked();
    return plan;
}

void JuryPage::enableControls() {
    // Disabled controls keep their values, and plan() still returns them.
    const bool withJudges = plan().seats[Jury::D] > 0;
    m_seats[Jury::A]->setEnabled(withJudges);
    m_seats[Jury::E]->setEnabled(withJudges);
    for (QCheckBox* tick : ChTem)
        tick->setEnabled(withJudges);
}

} // namespace brivol::app
