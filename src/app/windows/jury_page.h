#pragma once

#include "app/new_competition.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace brivol::app {

/// The wizard's page on the judges: how many sit on each jury, and which apparatus get their own.
class JuryPage : public QWidget {
    Q_OBJECT

public:
    JuryPage(const Workstation& station, const JuryPlan& preset);

    JuryPlan plan() const;

private:
    void enableControls();

    PerJury<QComboBox*> m_seats;
    PerApparatus<QCheckBox*> ChTem;
};

} // namespace brivol::app
