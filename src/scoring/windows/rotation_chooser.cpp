/*
 * Two linked boxes offer the subdivisions and rotations found in the competition's order of
 * passage, and give the chosen numbers back as optionals. The rotations depend on the subdivision,
 * so they are read again after it has been set. A disabled box stands for no choice, which is also
 * how an empty or failed reading ends. Pressing the button down copies the numbers of the desk's
 * sheet into the boxes.
 */
#include "scoring/windows/rotation_chooser.h"

#include "common/text.h"
#include "scoring/windows/judging_desk.h"
#include "ui/icons.h"

#include <QComboBox>

namespace brivol::scoring {
namespace {

std::optional<int> chosenNumber(const QComboBox& choice) {
    return choice.isEnabled() ? std::optional(choice.currentData().toInt()) : std::nullopt;
}

void chooseNumber(QComboBox& choice, int number) {
    if (const int index = choice.findData(number); index >= 0 && choice.isEnabled())
        choice.setCurrentIndex(index);
}

} // namespace

RotationChooser::RotationChooser(Workstation& station, JudgingDesk& desk)
    : ToolBar("Tbrdre"), m_station(station), m_desk(desk), m_CbSubdi(new QComboBox), m_CbRota(new QComboBox) {
    addCheckButton(1, ui::icon("object-rotate-right"), station.text(Text::Rotation),
                   [this] { followDesk(); });
    m_CbSubdi->setObjectName("CbSubdi");
    m_CbRota->setObjectName("CbRota");
    // The activated signal comes only from the user's choice, so refill() and followDesk() call
    // fillRotations() themselves. This connection is made before the one that returns the focus,
    // so the rotations are read first.
    connect(m_CbSubdi, &QComboBox::activated, this, &RotationChooser::fillRotations);
    for (QComboBox* choice : {m_CbSubdi, m_CbRota}) {
        choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        addWidget(choice);
        connect(choice, &QComboBox::activated, &desk, &JudgingDesk::TornarFocusEntrada);
    }
    refill();
}

std::optional<int> RotationChooser::subdivision() const {
    return chosenNumber(*m_CbSubdi);
}

std::optional<int> RotationChooser::rotation() const {
    return chosenNumber(*m_CbRota);
}

void RotationChooser::fill(QComboBox& choice, Text word, const std::function<std::vector<int>()>& read) {
    choice.clear();
    Workstation::attemptQuietly([&] {
        for (const int number : read())
            choice.addItem(QString::number(number) + u' ' + m_station.text(word), number);
    });
    choice.setEnabled(choice.count() > 0);
}

void RotationChooser::refill() {
    fill(*m_CbSubdi, Text::Subdivision, [this] { return BuscarSubdivisions(m_station.competition()); });
    // A first entry of 0 stands for rows without a subdivision. Disabling the box makes
    // subdivision() return nothing, and the rotations are then asked for without one.
    if (subdivision() == 0) {
        m_CbSubdi->removeItem(0);
        m_CbSubdi->setCurrentIndex(-1);
        m_CbSubdi->setEnabled(false);
    }
    fillRotations();
}

void RotationChooser::fillRotations() {
    fill(*m_CbRota, Text::Rotation,
         [this] { return BuscarRotacions(m_station.competition(), subdivision()); });
}

void RotationChooser::followDesk() {
    if (button(1)->isChecked()) {
        if (const ScoreSheet* sheet = m_desk.sheet()) {
            chooseNumber(*m_CbSubdi, sheet->Subdivisio);
            // The rotations of the new subdivision must be listed before one can be chosen.
            fillRotations();
            chooseNumber(*m_CbRota, sheet->Rotacio);
        }
    }
    m_desk.TornarFocusEntrada();
}

} // namespace brivol::scoring
