#pragma once

#include "data/workstation.h"
#include "ui/tool_bar.h"

class QComboBox;

namespace brivol::scoring {

class JudgingDesk;

/// `Tbrdre`: the subdivision and the rotation that the scoreboard lists while its button is down. Every
/// choice gives the focus back to the desk.
class RotationChooser : public ui::ToolBar {
    Q_OBJECT

public:
    RotationChooser(Workstation& station, JudgingDesk& desk);

    /// Reads the order of passage again, and chooses its first subdivision and rotation.
    void refill();

    /// Nothing when the order has rows without a subdivision; the rotation is then one of the whole order.
    std::optional<int> subdivision() const;
    std::optional<int> rotation() const;

private:
    void fill(QComboBox& choice, Text word, const std::function<std::vector<int>()>& read);
    void fillRotations();
    void followDesk();

    Workstation& m_station;
    JudgingDesk& m_desk;
    QComboBox* m_CbSubdi;
    QComboBox* m_CbRota;
};

} // namespace brivol::scoring
