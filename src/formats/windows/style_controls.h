#pragma once

// The controls in which the designer takes measures, fonts and colours. Their signals tell of every change,
// whether the user's or the code's, unless they say otherwise.

#include "formats/colour.h"
#include "ui/line_edit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

class QGridLayout;

namespace brivol::formats {

/// A box for millimetres, where a typed point becomes a comma. Leaving it shows the value with one decimal.
class MeasureBox : public ui::LineEdit {
    Q_OBJECT

public:
    MeasureBox(const QString& name, Prompts& beeper, QChar shownSeparator = u',');

    /// 0 when the box is empty or holds no number.
    double value() const;
    void setValue(double millimetres);

private:
    QChar m_separator;
};

/// The unit that follows a MeasureBox.
inline constexpr auto millimetreUnit = "m.m";

/// Adds a row of a label, a box and its unit.
void addMeasureRow(QGridLayout& grid, QLabel* label, QWidget* box, QLabel* unit);

/// A drop-down list that is no wider for having long items.
QComboBox* makeChoiceList(const QString& name, const QStringList& items = {});

/// The fonts that can be printed, sorted.
class FontList : public QComboBox {
    Q_OBJECT

public:
    FontList();

    /// A font that is not installed joins the list: the format may be printed where it is.
    void choose(const QString& family);
};

/// The usual sizes, or any other typed in. A text that is no positive number is taken back at once.
class SizeBox : public QComboBox {
    Q_OBJECT

public:
    SizeBox();

    double points() const { return m_points; }
    void setPoints(double points);

signals:
    void changed();

private:
    double m_points = 8;
};

/// A patch of colour, which opens the colour chooser.
class ColourSwatch : public QAbstractButton {
    Q_OBJECT

public:
    ColourSwatch(const QString& name, const QString& tip);

    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

signals:
    /// By the user.
    void chosen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    Colour m_colour;
};

/// A word that shows a font and two colours.
class TextSample : public QLabel {
    Q_OBJECT

public:
    TextSample(const QString& name, const QString& word);

    void setTypeface(const QString& family, double points);
    void setColours(Colour text, Colour background);
};

} // namespace brivol::formats
