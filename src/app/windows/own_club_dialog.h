#pragma once

#include "ui/line_edit.h"
#include "ui/picture_box.h"
#include "ui/window.h"

namespace brivol::app {

/// The record of the user's own club, which is saved as the window closes.
class MeuEquip : public ui::Window {
    Q_OBJECT

public:
    /// `club` is the stored row, if there is one yet.
    MeuEquip(ui::Desktop& desktop, std::optional<Row> club);

protected:
    void activated() override;
    bool mayClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* makeBoxes();
    void pickLogo();
    void highlightLabel(int index, bool highlighted);
    bool stepOut(int index, const QKeyEvent& key);
    Fields edited() const;

    std::optional<Row> m_loaded;
    QList<ui::LineEdit*> m_boxes;
    QList<QLabel*> m_labels;
    ui::PictureBox* ImFoto;
    QLabel* m_notice;
};

/// Shows MeuEquip when the club's name or its logo is missing.
void askForOwnClubIfIncomplete(ui::Desktop& desktop);

} // namespace brivol::app
