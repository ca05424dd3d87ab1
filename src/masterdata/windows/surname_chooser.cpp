/*
 * Builds a small dialog with a picture, a question, a drop-down list of the candidates and one OK
 * button. Pressing OK sets `m_answered`, which `mayClose()` returns, so a request to close is
 * refused until then. The caller reads the choice afterwards through `CognomTriat()`.
 */
#include "masterdata/windows/surname_chooser.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QComboBox>

namespace brivol::masterdata {
namespace {

constexpr int pictureSize = 40;
constexpr int questionWidth = 320;

} // namespace

BuscarCog::BuscarCog(ui::Desktop& desktop, bool PrimerCognom, const QStringList& OpcionsCognom)
    : Window(desktop, "BuscarCog"), m_CbBuscar(new QComboBox) {
    // A caption bar without buttons: the only way out is the button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QLabel* picture = ui::makeLabel("ImCognom");
    picture->setPixmap(ui::icon("im-user").pixmap(pictureSize));
    QLabel* question = ui::makeLabel(
        "LbEti", text(Text::SeveralSurnamesPrefix) + ' ' +
                     text(PrimerCognom ? Text::FirstMasculine : Text::SecondMasculine).toLower() + ' ' +
                     text(Text::ChooseSurnameSuffix));
    question->setWordWrap(true);
    question->setMinimumWidth(questionWidth);
    m_CbBuscar->setObjectName("CbBuscar");
    m_CbBuscar->addItems(OpcionsCognom);
    QPushButton* ok = ui::makeButton("BtAceptar", text(Text::OkButton), [this] {
        // Set before `accept()`, because `mayClose()` answers with this flag.
        m_answered = true;
        accept();
    });
    setEnterButton(ok);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(question, 0, 1, 1, 2);
    layout->addWidget(m_CbBuscar, 1, 1);
    layout->addWidget(ok, 1, 2);
    layout->setColumnStretch(1, 1);

    station().prompts().beep();
    station().prompts().beep();
}

// The box is not editable and Qt selects the first item added, so pressing OK at once yields the
// first candidate. An empty list of candidates would give an empty text.
QString BuscarCog::CognomTriat() const {
    return m_CbBuscar->currentText();
}

void BuscarCog::activated() {
    m_CbBuscar->setFocus();
    m_CbBuscar->showPopup();
}

} // namespace brivol::masterdata
