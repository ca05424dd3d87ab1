#pragma once

#include "formats/windows/designer_window.h"

class QComboBox;
class QRadioButton;

namespace brivol::ui {
class LineEdit;
class NumberBox;
} // namespace brivol::ui

namespace brivol::formats {

/// Gives a format its number, name and orientation. It is accepted once they are stored.
class FormatAlta : public DesignerWindow {
    Q_OBJECT

public:
    /// Modifies `format`; without one it adds a format, empty or as a copy.
    FormatAlta(const DesignContext& context, const std::optional<FormatHeader>& format);

    int number() const;

private:
    QLayout* makeOrientationRow();
    void prepareToAdd();
    void prepareToModify();
    void save();
    /// Whether the format has been made. Throws DatabaseError.
    bool create(Orientation orientation);
    void refuseAt(QWidget* control, Text reason);

    const std::optional<FormatHeader> m_format;
    ui::NumberBox* TxNum;
    ui::LineEdit* TxNom;
    std::array<QRadioButton*, 2> OpPagina{}; ///< By Orientation.
    QComboBox* SdFormat;
};

} // namespace brivol::formats
