/*
 * Edits the record of the user's own club, with its logo, and saves it on closing. One table
 * describes the text boxes, and its order ties everything together: makeBoxes() creates a box and
 * a label per entry, and loading, saving and moving with the arrow keys all use the same index.
 * mayClose() passes the loaded row and the edited fields to changedFields() and saves the result.
 * askForOwnClubIfIncomplete() opens the window when essential data is missing.
 */
#include "app/windows/own_club_dialog.h"

#include "app/records.h"
#include "common/text.h"
#include "ui/controls.h"
#include "ui/picture_picker.h"

namespace brivol::app {
namespace {

struct Box {
    const char* field;
    int maxLength;
    int row;
    int width; ///< Its share of the row.
    Text label;
    std::optional<Text> ordinal = {};
};

// The rows must start at 0 and rise without gaps, since makeBoxes() opens a new one only when the
// number equals the count so far. Neighbours in this list are also neighbours for the arrow keys.
constexpr Box boxes[] = {
    {"licencia", 8, 0, 11, Text::Code},
    {"club", 60, 0, 32, Text::Team},
    {"fed", 4, 0, 13, Text::Federation},
    {"Nif", 20, 1, 16, Text::TaxNumber},
    {"Ciutat", 60, 1, 27, Text::Town},
    {"CodiPostal", 10, 1, 13, Text::PostalCode},
    {"direccio", 200, 2, 1, Text::Address},
    {"1Telefon", 20, 3, 1, Text::Telephone, Text::FirstMasculine},
    {"2Telefon", 20, 3, 1, Text::Telephone, Text::SecondMasculine},
    {"Fax", 20, 3, 1, Text::Fax},
    {"Email", 250, 4, 35, Text::Email},
    {"Web", 250, 4, 20, Text::WebPage},
};

// The position of "licencia" in the table; it must follow if the entries are reordered.
constexpr int codeBox = 0;
constexpr int logoSide = 140;

} // namespace

MeuEquip::MeuEquip(ui::Desktop& desktop, std::optional<Row> club)
    : Window(desktop, "MeuEquip"), m_loaded(std::move(club)),
      ImFoto(new ui::PictureBox("ImFoto", {logoSide, logoSide})), m_notice(ui::makeLabel("LbAvis")) {
    setWindowTitle(text(Text::MyTeam));
    connect(ImFoto, &ui::PictureBox::doubleClicked, this, &MeuEquip::pickLogo);
    m_notice->setWordWrap(true);
    // The layout fixes the size of the window, so a notice of constant size keeps it from changing
    // when the text comes or goes.
    m_notice->setFixedSize(600, 3 * fontMetrics().lineSpacing());
    QPushButton* BtFoto = ui::makeButton("BtFoto", text(Text::LogoButton), [this] { pickLogo(); });
    QPushButton* BtDire = ui::makeButton("BtDire", text(Text::CloseButton), [this] { accept(); });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addLayout(makeBoxes(), 0, 1, 3, 2);
    layout->addWidget(ImFoto, 0, 0);
    layout->addWidget(BtFoto, 1, 0);
    layout->setRowStretch(2, 1);
    layout->addWidget(m_notice, 3, 0, 1, 2);
    layout->addWidget(BtDire, 3, 2, Qt::AlignBottom | Qt::AlignRight);

    if (!m_loaded)
        return;
    for (int index = 0; index < m_boxes.size(); ++index)
        m_boxes[index]->setText(m_loaded->valueOrNull(boxes[index].field).toText());
    ImFoto->setStored(m_loaded->valueOrNull("Fotos").toBytes());
}

QLayout* MeuEquip::makeBoxes() {
    auto* rows = new QVBoxLayout;
    QHBoxLayout* row = nullptr;
    for (const Box& each : boxes) {
        // The first entry has row 0 while the count is 0, so `row` is set before its first use.
        // The next entry finds a count of 1 and joins the same row.
        if (each.row == rows->count())
            rows->addLayout(row = new QHBoxLayout);
        const int index = int(m_boxes.size());
        auto* box = new ui::LineEdit(ui::indexedName("TxCamp", index), each.maxLength);
        box->setSelectOnFocus(true);
        box->setEnterMovesOn(true);
        box->installEventFilter(this);
        const QString caption = (each.ordinal ? text(*each.ordinal) + u' ' : QString()) + text(each.label);
        m_boxes << box;
        m_labels << ui::makeLabel(ui::indexedName("LbCamp", index), caption, box);

        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(m_labels.back());
        cell->addWidget(box);
        // The width is a stretch factor: in the first row, 11, 32 and 13 divide the space in parts
        // of 56.
        row->addLayout(cell, each.width);
    }
    // Eight digits make at most 99999999, which fits the int that edited() asks for.
    m_boxes[codeBox]->setFilter(ui::digitsAnd());
    return rows;
}

void MeuEquip::activated() {
    m_boxes.front()->setFocus();
    m_notice->setText(ImFoto->hasPicture() ? QString() : text(Text::DefineLogoNotice));
}

bool MeuEquip::mayClose() {
    try {
        saveOwnClub(station().general(), changedFields(m_loaded, edited()));
        return true;
    } catch (const DatabaseError& error) {
        // Closing is the only way out of this window, so the user must be able to give up.
        const Message failure{controlTitle, station().explanation(error), Severity::Critical,
                              Buttons::RetryCancel};
        // Retry calls this method again, which reads the boxes afresh and tries another save. Any
        // other answer lets the window close with the changes unsaved.
        return station().prompts().show(failure) != Answer::Retry || mayClose();
    }
}

bool MeuEquip::eventFilter(QObject* watched, QEvent* event) {
    const int index = int(m_boxes.indexOf(watched));
    if (index < 0)
        return Window::eventFilter(watched, event);
    // Focus events are only observed: the result below is false for them, so the box still handles
    // them itself. Only a key press that moved the focus is swallowed.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        highlightLabel(index, event->type() == QEvent::FocusIn);
    return event->type() == QEvent::KeyPress && stepOut(index, *static_cast<QKeyEvent*>(event));
}

void MeuEquip::pickLogo() {
    ui::pickPicture(desktop(), Text::MyTeam, *ImFoto);
}

void MeuEquip::highlightLabel(int index, bool highlighted) {
    // Starting from the window's own font and palette means that the call with false restores the
    // plain look.
    QFont underlined = font();
    underlined.setUnderline(highlighted);
    QPalette coloured = palette();
    if (highlighted)
        coloured.setColor(QPalette::WindowText, Qt::blue);
    m_labels[index]->setFont(underlined);
    m_labels[index]->setPalette(coloured);
}

bool MeuEquip::stepOut(int index, const QKeyEvent& key) {
    const ui::LineEdit& box = *m_boxes[index];
    // An arrow leaves the box only where the cursor can go no further. In "AB" Right does so at
    // position 2 and Left at 0; in an empty box both do.
    const bool leftwards = key.key() == Qt::Key_Left && box.cursorPosition() == 0;
    const bool rightwards = key.key() == Qt::Key_Right && box.cursorPosition() == box.text().size();
    // Shift with an arrow extends the selection, so it stays with the box.
    if (key.modifiers().testFlag(Qt::ShiftModifier) || !(leftwards || rightwards))
        return false;
    // value() gives null for an index outside the list, so at either end the key goes back to the
    // box. The Tab reason makes QLineEdit select its text on arrival.
    ui::LineEdit* neighbour = m_boxes.value(index + (rightwards ? 1 : -1));
    if (neighbour)
        neighbour->setFocus(Qt::TabFocusReason);
    return neighbour != nullptr;
}

Fields MeuEquip::edited() const {
    Fields fields{{"Fotos", ImFoto->stored()}};
    for (int index = 0; index < m_boxes.size(); ++index) {
        const Value typed = m_boxes[index]->text();
        // The code passes through toOptionalInt(), while the other fields are stored as typed.
        fields.push_back({boxes[index].field, index == codeBox ? typed.toOptionalInt() : typed});
    }
    return fields;
}

void askForOwnClubIfIncomplete(ui::Desktop& desktop) {
    std::optional<Row> club;
    // A general database that cannot be read has been reported at start.
    if (!Workstation::attemptQuietly([&] { club = readOwnClub(desktop.station().general()); }))
        return;
    // The test for a row comes first, as the later ones dereference it. The logo is actually
    // decoded, so bytes that are not a readable image count as missing too.
    if (!club || club->valueOrNull("club").isEmpty() ||
        QImage::fromData(club->valueOrNull("Fotos").toBytes()).isNull())
        MeuEquip(desktop, club).exec();
}

} // namespace brivol::app
