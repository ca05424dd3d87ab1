#pragma once

#include "consultations/options.h"
#include "ui/window.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brivol::ui {
class LineEdit;
}

namespace brivol::consultations {

/// The options with which a consultation is built and ranked, with the printing bands of its D scores. It
/// edits a copy of `options`, which OK writes back and Cancel drops; `listed` competitions bound N. It is
/// modal, and has no close box.
class OpConsul : public ui::Window {
    Q_OBJECT

public:
    OpConsul(ui::Desktop& desktop, ConsultationOptions& options, int listed);

    /// The options as the dialog holds them.
    const ConsultationOptions& edited() const { return m_edited; }

private:
    void showValues();
    void showEnabling();
    void showBands();
    void stepN(int step);
    ui::LineEdit* makeThreshold(const QString& name, QString ConsultationOptions::*field);
    void ok();

    ConsultationOptions& m_options;
    ConsultationOptions m_edited;
    const int m_listed;

    QCheckBox* ChPunts;
    QCheckBox* ChPuntsCate;
    QCheckBox* ChPuntsApa;
    QLineEdit* TxNum;
    std::array<QRadioButton*, 2> OpNotesPunts{};
    QCheckBox* ChExclou;
    QCheckBox* ChValor;
    QCheckBox* ChDuplicar;
    QCheckBox* ChMarcar;
    std::array<QRadioButton*, 2> OpEquips{};
    QCheckBox* ChPercent;
    QPushButton* BtPercent;
    QCheckBox* ChPerMillor;
    ui::LineEdit* TxPerMin;
    ui::LineEdit* TxPerMax;
    QLabel* LbPerMin;
    QLabel* LbPerMax;
    QLabel* LbSup;
    QLabel* LbMes;
};

} // namespace brivol::consultations
