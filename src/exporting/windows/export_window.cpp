/*
 * Lays out the export window, keeps an ExportRequest in step with its check boxes and hands that
 * request to one of the two export flows. The request is filled before the controls are made,
 * since their ticks and enabled states are read from it, and later clicks write back into it.
 * During a workbook export the flow drives the window through the callbacks of a WorkbookView,
 * which switch between buttons and progress bar and colour the box whose sheet is being built.
 * These callbacks repaint at once instead of waiting for the event loop.
 */
#include "exporting/windows/export_window.h"

#include "common/text.h"
#include "exporting/windows/export_flows.h"
#include "ui/controls.h"

#include <QFrame>
#include <QProgressBar>
#include <QStackedWidget>

namespace brivol::exporting {
namespace {

/// The caption of a box that is having its sheet built.
const QColor buildingColour(192, 0, 0);

// The line has no parent yet; the layout it is added to gives it one.
QFrame* makeLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* makeHeading(int index, const QString& caption) {
    QLabel* heading = ui::makeLabel(ui::indexedName("Label1", index), caption.toUpper());
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

/// A menu caption without its access-key mark, which is the first "&".
QString withoutFirstAmpersand(QString caption) {
    // With no mark indexOf() gives -1 and the caption stays as it is; "&Teams" becomes "Teams".
    if (const qsizetype mark = caption.indexOf(u'&'); mark >= 0)
        caption.remove(mark, 1);
    return caption;
}

QString capitalised(QString text) {
    // An empty text has no first character to write to, so it is returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

// The base Window is built first, so station() can already be used to fill m_request, and
// m_request in turn is ready when makeBoxes() reads it.
Exportar::Exportar(ui::Desktop& desktop, const QString& individualCaption, const QString& teamCaption)
    : Window(desktop, "Exportar"), m_request(initialRequest(station())) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(text(Text::Export) + " - [" + station().state().TitolCompeticio.toUpper() + "]");
    auto* layout = new QVBoxLayout(this);
    // The window is held at the layout's size hint. It can therefore be widened only by giving
    // something inside the layout a larger minimum, as is done below for a long title.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* boxes = makeBoxes(individualCaption, teamCaption);
    layout->addWidget(boxes);
    layout->addWidget(makeLine());
    layout->addWidget(makeButtonRow());
    // The title names the file, and is read whole.
    if (const int needed = ui::titleBarWidth(*this); needed > sizeHint().width()) {
        // The margins lie outside the boxes, so they come off the width asked for: with 400 needed
        // and margins of 9 on both sides, the boxes get a minimum of 382.
        const QMargins margins = layout->contentsMargins();
        boxes->setMinimumWidth(needed - margins.left() - margins.right());
    }
}

QWidget* Exportar::makeBoxes(const QString& individualCaption, const QString& teamCaption) {
    const auto classificationFor = [this](Text what) {
        return text(Text::Classification) + " " + text(Text::For) + " " + text(what);
    };
    // The order is that of Box, because the loop below turns the same index into a Box, a caption
    // and a place in m_request.ChExel. A caption moved here alone would label another list's box.
    const std::array<QString, boxCount> captions{
        text(Text::Gymnasts),
        text(Text::WithdrawnGymnasts),
        text(Text::Coaches),
        capitalised(text(Text::JudgesLowerCase)),
        text(Text::OrderOfPassage),
        text(Text::Schedule),
        withoutFirstAmpersand(individualCaption),
        withoutFirstAmpersand(teamCaption),
        classificationFor(Text::Apparatuses),
    };
    auto* boxes = new QWidget;
    auto* layout = new QVBoxLayout(boxes);
    layout->setContentsMargins({});
    layout->addWidget(makeLine());
    layout->addWidget(makeHeading(0, text(Text::Competition)));
    for (int index = 0; index < boxCount; ++index) {
        // The second heading goes just before the first classification, so the lists stand under
        // Competition and the rest under Classification.
        if (Box(index) == Box::Individual) {
            layout->addWidget(makeLine());
            layout->addWidget(makeHeading(1, text(Text::Classification)));
        }
        // The index is captured by value, as the loop variable is gone by the time a box is
        // clicked.
        ChExel[index] = ui::makeCheckBox(ui::indexedName("ChExel", index), captions[index],
                                         [this, index] { boxClicked(index); });
        ChExel[index]->setChecked(m_request.ChExel[index]);
        // A consultation has results alone.
        ChExel[index]->setEnabled(!m_request.ModeConsulta || index >= int(Box::Individual));
        layout->addWidget(ChExel[index]);
    }
    ChCat = ui::makeCheckBox("ChCat", classificationFor(Text::Category), [this] { categoryClicked(); });
    ChCat->setChecked(m_request.ChCat);
    ChOrdre = ui::makeCheckBox("ChOrdre", classificationFor(Text::Points),
                               [this] { m_request.ChOrdre = ChOrdre->isChecked(); });
    ChOrdre->setChecked(m_request.ChOrdre);
    ChOrdre->setEnabled(m_request.byPoints());
    layout->addWidget(ChCat);
    layout->addWidget(ChOrdre);
    return boxes;
}

QWidget* Exportar::makeButtonRow() {
    // The same in every language.
    BtExel = ui::makeButton("BtExel", "&EXCEL", [this] { excelClicked(); });
    BtAcces = ui::makeButton("BtAcces", "&ACCESS", [this] { accessClicked(); });
    BtSortir = ui::makeButton("BtSortir", text(Text::CloseButton));
    connect(BtSortir, &QPushButton::clicked, this, &Exportar::reject);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins({});
    row->addWidget(BtExel);
    row->addWidget(BtAcces);
    row->addStretch();
    row->addWidget(BtSortir);

    // The bar keeps its default range of 0 to 100, so the percentages of the progress callback go
    // into it unscaled.
    PbExcel = new QProgressBar;
    PbExcel->setObjectName("PbExcel");
    PbExcel->setTextVisible(false);
    // Page 0 is the row of buttons and page 1 the bar; showButtons() picks them by these indexes,
    // so the order of the two addWidget() calls matters.
    m_buttonRow = new QStackedWidget;
    m_buttonRow->addWidget(buttons);
    m_buttonRow->addWidget(PbExcel);
    // The window keeps its size while the buttons give way to the bar.
    m_buttonRow->setMinimumSize(m_buttonRow->sizeHint());
    // The hidden export buttons go on taking their space, so the row keeps its size hint while
    // Close stands alone during saving. Otherwise the window, which follows its layout, could
    // change size.
    for (QPushButton* button : {BtExel, BtAcces}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    return m_buttonRow;
}

// Stores the tick, then lets both exports be started only while something is ticked. The two
// buttons are made after the boxes, so this must not run before makeButtonRow() has.
void Exportar::boxClicked(int index) {
    m_request.ChExel[index] = ChExel[index]->isChecked();
    BtExel->setEnabled(m_request.anyTicked());
    BtAcces->setEnabled(m_request.anyTicked());
}

// The new tick is stored first, so that followCategoryBox() gets a request that already agrees
// with the box.
void Exportar::categoryClicked() {
    m_request.ChCat = ChCat->isChecked();
    followCategoryBox(m_request, station());
}

void Exportar::accessClicked() {
    // The copy is made without letting events run, so the window is drawn again without the question first.
    exportAccessCopy(station(), m_request, [this] { repaint(); });
}

void Exportar::excelClicked() {
    const WorkbookView view{
        .building = [this] { showButtons(false, false); },
        .sheetBegun = [this](Box box) { markBuilding(box); },
        .progress =
            [this](int percent) {
                // setValue() may leave the drawing to the event loop; repaint() shows the new
                // value straight away.
                PbExcel->setValue(percent);
                PbExcel->repaint();
            },
        .saving =
            [this] {
                // No further sheet follows the last one to take the colour off its box, so it is
                // cleared here.
                markBuilding(std::nullopt);
                showButtons(false, true);
            },
        .done =
            [this] {
                // Clearing the mark again does no harm when saving has already done it: with no
                // box marked, markBuilding() has nothing to reset.
                markBuilding(std::nullopt);
                showButtons(true, true);
            },
    };
    exportWorkbook(station(), m_request, view);
}

// Moves the colour from the box marked before, if any, to the given one; without a box it just
// clears. m_building remembers which palette has to be put back.
void Exportar::markBuilding(std::optional<Box> box) {
    if (m_building) {
        QCheckBox* previous = ChExel[size_t(*m_building)];
        // A default palette drops the box's own colours, so it inherits those of the window again.
        previous->setPalette({});
        previous->repaint();
    }
    m_building = box;
    if (box) {
        QCheckBox* current = ChExel[size_t(*box)];
        QPalette palette = current->palette();
        // Both roles are set, so the caption changes colour whichever of them the style draws it
        // with.
        palette.setColor(QPalette::WindowText, buildingColour);
        palette.setColor(QPalette::ButtonText, buildingColour);
        current->setPalette(palette);
        current->repaint();
    }
}

/// The buttons' row: the progress bar while neither is shown, and the Close button alone while saving.
void Exportar::showButtons(bool exports, bool close) {
    BtExel->setVisible(exports);
    BtAcces->setVisible(exports);
    BtSortir->setVisible(close);
    m_buttonRow->setCurrentIndex(exports || close ? 0 : 1);
    m_buttonRow->repaint();
}

} // namespace brivol::exporting
