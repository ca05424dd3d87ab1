/*
 * Implements the designer's input controls for measures, fonts, sizes and colours, and the label
 * that samples them. The boxes that take typed text correct it themselves: MeasureBox rewrites it
 * when it is validated, SizeBox at every change. ColourSwatch and TextSample only hold and paint
 * what they are given, and the swatch emits chosen() after its new colour is in place.
 */
#include "formats/windows/style_controls.h"

#include "formats/format.h"
#include "formats/measures.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPainter>

namespace brivol::formats {
namespace {

void setUp(QComboBox& list, const QString& name, int characters) {
    list.setObjectName(name);
    // With this policy the width follows the number of characters set below and not the longest
    // item.
    list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list.setMinimumContentsLength(characters);
    list.setMaxVisibleItems(20);
}

} // namespace

MeasureBox::MeasureBox(const QString& name, Prompts& beeper, QChar shownSeparator)
    : LineEdit(name, 8), m_separator(shownSeparator) {
    // The filter has to let the point through as well, or the conversion below would never see it.
    // Typing 12.5 therefore gives 12,5.
    setFilter(ui::digitsAnd(",."), &beeper);
    setConversion([](QChar typed) { return typed == u'.' ? QChar(u',') : typed; });
    setSelectOnFocus(true);
    setAlignment(Qt::AlignRight);
    setWidthInCharacters(6);
    // Writing the value back over the text brings it into its standard form. A text that cannot be
    // read becomes 0, and the result is always true, so it is corrected and never refused.
    setValidation([this] {
        setValue(value());
        return true;
    });
    setValue(0);
}

double MeasureBox::value() const {
    return readMeasure(text()).value_or(0);
}

void MeasureBox::setValue(double millimetres) {
    setText(measureText(millimetres, m_separator));
}

void addMeasureRow(QGridLayout& grid, QLabel* label, QWidget* box, QLabel* unit) {
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(box, row, 1);
    grid.addWidget(unit, row, 2);
}

QComboBox* makeChoiceList(const QString& name, const QStringList& items) {
    auto* list = new QComboBox;
    setUp(*list, name, 8);
    list->addItems(items);
    return list;
}

FontList::FontList() {
    setUp(*this, "CbImp", 18);
    addItems(QFontDatabase::families());
    // The font of the built-in formats: where it is missing, one of the same widths is printed.
    choose(BodyDescriptor().TipusLletre);
}

void FontList::choose(const QString& family) {
    // A format without a font leaves the current choice alone.
    if (family.isEmpty())
        return;
    if (findText(family) < 0) {
        int place = 0;
        // Finds the first item that does not sort before the new family, ignoring case. With
        // Arial, Courier and Verdana listed, Helvetica gets place 2, before Verdana.
        while (place < count() && itemText(place).compare(family, Qt::CaseInsensitive) < 0)
            ++place;
        insertItem(place, family);
    }
    setCurrentIndex(findText(family));
}

SizeBox::SizeBox() {
    setUp(*this, "CbTam", 3);
    addItems({"8", "10", "12", "14", "18", "24"});
    setEditable(true);
    // Without this, typing 1 could be completed to a listed size such as 10, and the handler below
    // would take that as the user's size.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& typed) {
        constexpr double largest = 999;
        // This runs at each keystroke, so typing 12 passes through 1 and emits changed() for both.
        if (const double points = readMeasure(typed).value_or(0); points > 0 && points <= largest) {
            m_points = points;
            emit changed();
        } else {
            // A text such as 0 or 1000 is replaced by the last good size. That edits the text and
            // enters this handler again, this time with a valid number, so it goes no deeper.
            // Selecting the text lets the next key replace it.
            setPoints(m_points);
            lineEdit()->selectAll();
        }
    });
}

void SizeBox::setPoints(double points) {
    // Zero or a negative size falls back to the size of a default BodyDescriptor. m_points is not
    // set here: the handler of editTextChanged does that when the text changes.
    const QString shown = QString::number(points > 0 ? points : BodyDescriptor().Temany);
    if (const int listed = findText(shown); listed >= 0)
        setCurrentIndex(listed);
    // Needed for listed sizes too: if the item is already the current one, setCurrentIndex()
    // changes nothing and a rejected text would stay in the box.
    setEditText(shown);
}

ColourSwatch::ColourSwatch(const QString& name, const QString& tip) {
    setObjectName(name);
    setToolTip(tip);
    setFixedSize(34, 24);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &ColourSwatch::choose);
}

void ColourSwatch::setColour(Colour colour) {
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Three nested rectangles: a border of 1 pixel that shows the focus, a ring of 2 pixels in the
    // base colour, and the colour itself.
    painter.fillRect(rect(), palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().base());
    painter.fillRect(rect().adjusted(3, 3, -3, -3), QColor(m_colour.rgb()));
}

void ColourSwatch::choose() {
    QColorDialog chooser(window());
    chooser.setObjectName("CdColor");
    chooser.setWindowTitle(toolTip());
    // The desktop's own chooser would speak the desktop's language.
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    chooser.setCurrentColor(QColor(m_colour.rgb()));
    if (chooser.exec() != QDialog::Accepted)
        return;
    // The colour is set before the signal, since listeners such as ShapeFrame::preview() read
    // colour() at once. Cancelling changes nothing and emits nothing.
    setColour(Colour::fromRgb(chooser.selectedColor().rgb()));
    emit chosen();
}

TextSample::TextSample(const QString& name, const QString& word) : QLabel(word) {
    setObjectName(name);
    setFrameShape(StyledPanel);
    // A label does not paint its own background by default; without this the colour set by
    // setColours() would not show.
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    // The width ignores the word and the height is fixed, so a large font is cut off instead of
    // stretching the frame.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(160);
    setFixedHeight(40);
}

void TextSample::setTypeface(const QString& family, double points) {
    QFont shown = font();
    shown.setFamilies({family});
    // Qt takes only positive sizes; otherwise the sample keeps the one it has.
    if (points > 0)
        shown.setPointSizeF(points);
    setFont(shown);
}

void TextSample::setColours(Colour text, Colour background) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(text.rgb()));
    colours.setColor(QPalette::Window, QColor(background.rgb()));
    setPalette(colours);
}

} // namespace brivol::formats
