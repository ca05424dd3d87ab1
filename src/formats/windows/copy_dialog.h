#pragma once

#include "formats/windows/designer_window.h"

class QComboBox;

namespace brivol::ui {
class CheckList;
}

namespace brivol::formats {

/// Appends ticked page elements of any format to the page of format `Id`. It is accepted once they are
/// stored.
class FormatCopiar : public DesignerWindow {
    Q_OBJECT

public:
    FormatCopiar(const DesignContext& context, int Id);

private:
    DocumentKind sourceKind() const;
    void listFormats();
    void listElements();
    void copy();

    const int m_id;
    QComboBox* CbLlistat;
    QComboBox* CbFormat;
    ui::CheckList* LsImSeleccio;
};

} // namespace brivol::formats
