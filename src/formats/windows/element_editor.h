#pragma once

#include "formats/element_editing.h"
#include "formats/field_catalogue.h"
#include "formats/windows/designer_window.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace brivol::ui {
class LineEdit;
}

namespace brivol::formats {

class FontFrame;
class MeasureBox;
class PictureFrame;
class ShapeFrame;

/// What the element editor works on.
struct EditedElement {
    FormatHeader format;
    BodyDescriptor body;
    Section section;
    std::optional<Element> stored; ///< Nothing for a new one.
};

/// Adds or modifies one element, showing only the controls that its kind uses. It is accepted once the
/// element is stored.
class FormatPartida : public DesignerWindow {
    Q_OBJECT

public:
    /// `colours` are proposed for a new element, and take those of the one that is stored.
    FormatPartida(const DesignContext& context, EditedElement edited, DefaultColours& colours);

    RowKey storedKey() const { return m_storedKey; }

private:
    struct MeasureRow {
        QLabel* label;
        MeasureBox* box;
        QLabel* unit;
    };

    QWidget* makeCoordinatesGroup();
    void layOut();
    void kindChosen();
    void labelFirstMeasure();
    /// The element as the controls have it; nothing for a picture file without a file.
    std::optional<Element> entered() const;
    void save();

    const EditedElement m_edited;
    const FieldContext m_fields;
    DefaultColours& m_colours;
    const Element m_initial; ///< What the controls start with.
    ElementKind m_kind = ElementKind::FixedText;
    RowKey m_storedKey = 0;

    QComboBox* CbTipus;
    ui::LineEdit* TxDefinit;
    QWidget* FrText = nullptr;
    MeasureRow m_top{};
    MeasureRow m_left{};
    MeasureRow m_first{}; ///< See firstMeasure().
    MeasureRow m_width{};
    FontFrame* FrFont;
    PictureFrame* FrImatge;
    ShapeFrame* FrRequadre;
    QCheckBox* ChAgrupat;
};

} // namespace brivol::formats
