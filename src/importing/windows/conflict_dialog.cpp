/*
 * Shows one import conflict in a modal dialog and takes the user's decision. The controls work
 * directly on the caller's Conflict: an option button or the repeat box writes its field at once,
 * and picking a master record changes the selection, after which the buttons are refreshed from
 * the Conflict. Nothing is copied back at the end, so OK merely closes the dialog. The record card
 * is offered to the reconciliation as a function that runs it modally.
 */
#include "importing/windows/conflict_dialog.h"

#include "common/text.h"
#include "lists/windows/record_card.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace brivol::importing {
namespace {

constexpr int pictureSize = 48;
constexpr int listHeight = 90;
constexpr int textWidth = 620;

// A caption's index is the value of its Choice, as the buttons convert one to the other; the order
// must therefore match that enumeration.
constexpr std::array<const char*, choiceCount> choiceCaptions{
    "Inscriure la gimnasta Importada, afegir-li el codi de les dades del Llistat General",
    "Inscriure la gimnasta Importada, afegir-li el codi de les dades del Llistat General i corretgir les dades del "
    "Llistat General",
    "Inscriure la gimnasta Importada",
    "Inscriure la gimnasta Importada i corretgir les dades del Llistat General",
    "Inscriure la gimnasta Importada i donar-la d'Alta al Llistat General",
    "Inscriure la gimnasta amb les dades del Llistat General amb la Primera Categoria",
    "Inscriure la gimnasta amb les dades del Llistat General amb la Segona Categoria",
    "No Inscriure la gimnasta",
};

} // namespace

// The Conflict is kept by reference and must outlive the dialog.
ImportarBus::ImportarBus(ui::Desktop& desktop, Conflict& conflict)
    : Window(desktop, "ImportarBus"), m_conflict(conflict), LsGim(new QListWidget) {
    // A caption bar without buttons: the only way out is OK.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(text(Text::Import) + ' ' + text(Text::Gymnasts));

    QLabel* picture = ui::makeLabel("ImBus");
    picture->setPixmap(ui::icon("document-import").pixmap(pictureSize));
    QLabel* LbEti = ui::makeLabel(
        "LbEti",
        QString::fromUtf8("Es possible que la Gimnasta Importada estigui donada d'alta al Llistat de "
                          "gimnastes de Brivol; si es així s´han trobat possibles diferencies. Elegeix "
                          "l'opció mes convenient."));
    LbEti->setWordWrap(true);
    LbEti->setMinimumWidth(textWidth);
    LbBus = ui::makeLabel("LbBus", m_conflict.label);
    LbBus->setFrameShape(QFrame::Box);
    // The label holds imported data, so anything in it that looks like markup is shown literally.
    LbBus->setTextFormat(Qt::PlainText);
    // A row of long names and clubs wraps, rather than widening the dialog past a small screen.
    LbBus->setWordWrap(true);
    LsGim->setObjectName("LsGim");
    LsGim->setFixedHeight(listHeight);
    for (const ConflictLine& line : m_conflict.lines)
        LsGim->addItem(line.text);
    // Selected before the signal is connected: otherwise lineClicked() would run now and reach
    // showChoices() while the OpBus pointers are still null.
    LsGim->setCurrentRow(m_conflict.selected);
    connect(LsGim, &QListWidget::currentRowChanged, this, &ImportarBus::lineClicked);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addWidget(LbEti, 0, 1);
    layout->addWidget(ui::makeLabel("LbInscrita", "Dades gimnasta Importada"), 1, 1);
    layout->addWidget(LbBus, 2, 1);
    layout->addWidget(ui::makeLabel("LbLlistat", "Dades gimnasta del Llistat General"), 3, 1);
    layout->addWidget(LsGim, 4, 1);
    int row = 5;
    for (int n = 0; n < choiceCount; ++n) {
        // `n` is captured by value, so each button keeps its own number after the loop has moved
        // on.
        OpBus[n] = ui::makeOption(ui::indexedName("OpBus", n), choiceCaptions[n],
                                  [this, n] { m_conflict.choice = Choice(n); });
        layout->addWidget(OpBus[n], row++, 1);
    }
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    layout->addWidget(rule, row++, 0, 1, 2);
    ChBus =
        ui::makeCheckBox("ChBus", "Reptir la mateixa opció en totes les gimnastes sense tornar a preguntar",
                         [this] { m_conflict.repeat = ChBus->isChecked(); });
    // Comes after ChBus has been assigned, because the handler reads the box through that member.
    ChBus->setChecked(m_conflict.repeat);
    QPushButton* ok = ui::makeButton("BtAceptar", text(Text::OkButton), [this] {
        // Set before accept(), since mayClose() refuses to close until the question is answered.
        m_answered = true;
        accept();
    });
    setEnterButton(ok);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ChBus, 1);
    bottom->addWidget(ok);
    layout->addLayout(bottom, row, 0, 1, 2);
    // Keeps the window at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Needs all the option buttons, so it runs once they exist.
    showChoices();
}

// Brings the buttons in line with the Conflict: those not enabled for the selected record are
// greyed, and the one whose index equals the choice is checked.
void ImportarBus::showChoices() {
    for (int n = 0; n < choiceCount; ++n) {
        OpBus[n]->setEnabled(m_conflict.enabled[n]);
        OpBus[n]->setChecked(int(m_conflict.choice) == n);
    }
}

void ImportarBus::lineClicked(int line) {
    // Qt reports row -1 when no row is current; there is no record to select then.
    if (line < 0)
        return;
    // The selected record decides what can be chosen, so the buttons are shown anew afterwards.
    selectLine(m_conflict, line);
    showChoices();
}

void ConflictWindow::ask(Conflict& conflict) {
    ImportarBus dialog(m_desktop, conflict);
    // The result of exec() is not needed, as the answer is already in `conflict` when it returns.
    dialog.exec();
}

RecordCardFlow recordCardFlow(ui::Desktop& desktop) {
    // The function keeps a reference to the desktop, which must outlive it; each call builds a new
    // card and returns its outcome once the card has closed.
    return [&desktop](const CardGymnast& offer) {
        lists::RecordCard card(desktop, offer, desktop.station().text(Text::NonePlaceholder));
        card.exec();
        return card.imported();
    };
}

} // namespace brivol::importing
