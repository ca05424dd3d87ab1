#pragma once

#include "formats/windows/designer_window.h"

namespace brivol::formats {

class CommandList;

/// The way into the designer: the formats of one kind, to add, rename, open and delete. Built-in ones can
/// only be copied, but Shift+Q opens their elements all the same.
class FormatLlistat : public DesignerWindow {
    Q_OBJECT

public:
    /// Starts on format `shown`, the one in the print dialog.
    FormatLlistat(const DesignContext& context, int shown);

    /// The format that the print dialog is to show once this window has closed.
    int formatToPrint() const { return m_toPrint; }

protected:
    void activated() override;
    bool mayClose() override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void AFEGIR();
    void MODIFICAR();
    void BORRAR();
    void ACCES();
    void SORTIR() { accept(); }

    /// Reads the list and goes to format `Id`, or else to the first. Throws DatabaseError.
    void load(int Id);
    std::optional<FormatHeader> selected() const;
    /// The selected format, if it is the user's own. A built-in one is refused with `refusal`.
    std::optional<FormatHeader> selectedOwn(Text refusal) const;
    void editHeader(const std::optional<FormatHeader>& format);
    void openElements(const std::optional<FormatHeader>& format);

    CommandList* SgFormat;
    std::vector<FormatHeader> m_formats;
    int m_toPrint;
    bool ShaEsborratelPredetrminat = false;
};

} // namespace brivol::formats
