#pragma once

#include "formats/windows/designer_window.h"

class QRadioButton;

namespace brivol::ui {
class CheckList;
}

namespace brivol::formats {

class MeasureBox;

/// Moves the ticked elements of a format's page or body, and centres its page. It stays open after a move.
class FormatAliniar : public DesignerWindow {
    Q_OBJECT

public:
    FormatAliniar(const DesignContext& context, int Id, Section section);

signals:
    /// A move has been stored.
    void moved();

private:
    using OptionPair = std::array<QRadioButton*, 2>;

    QWidget* makeMoveGroup();
    /// Whether the move that the controls describe has been stored.
    bool apply();
    void centre();
    /// Proposes to move every row by `amount`, down or else across. False when that fails.
    bool proposeCentring(bool down, double amount);

    const int m_id;
    const Section m_section;
    ui::CheckList* LsImSeleccio;
    OptionPair OpFila{}; ///< Across, down.
    OptionPair OpSum{};  ///< Add, subtract.
    MeasureBox* TxLinI;
    QPushButton* BtAnular;
};

} // namespace brivol::formats
