#pragma once

#include "app/windows/identity_boxes.h"
#include "ui/picture_box.h"
#include "ui/window.h"

namespace brivol::app {

/// The title, venue, dates and logo of the open competition or consultation.
class Form15 : public ui::Window {
    Q_OBJECT

public:
    Form15(ui::Desktop& desktop, Row Dades);

protected:
    void activated() override { m_identity->TxTitol->setFocus(); }

private:
    void save();

    Row m_loaded;
    IdentityBoxes* m_identity;
    ui::PictureBox* ImFoto;
};

/// Shows Form15 on the open file, or reports why that cannot be read.
void editCompetitionData(ui::Desktop& desktop);

} // namespace brivol::app
