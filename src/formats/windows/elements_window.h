#pragma once

#include "formats/element_editing.h"
#include "formats/windows/designer_window.h"

class QTabWidget;

namespace brivol::formats {

class BodyPanel;
class CommandBar;
class CommandList;

/// The elements of one format, on a tab for its page and one for its body, and the settings of that body.
/// These are stored when a colour is chosen, before elements are moved and when the window closes.
class FormatAcces : public DesignerWindow {
    Q_OBJECT

public:
    FormatAcces(const DesignContext& context, int Id);

protected:
    void activated() override;
    /// When the body's settings cannot be stored it refuses, but only once.
    bool mayClose() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AFEGIR() { edit(std::nullopt); }
    void MODIFICAR();
    void BORRAR();
    void ALINIAR();
    void SORTIR() { accept(); }
    void copyFromAnother();

    void addCommands();
    QWidget* makeTab(Section section);
    /// That of the tab that is shown.
    Section section() const;
    CommandList& list() const { return *m_lists[int(section())]; }
    std::optional<Element> selected() const;
    void tabChanged();

    /// Reads the format, and selects the element `key` on the tab that is shown. Throws DatabaseError.
    void load(RowKey key);
    void showElements(Section section, RowKey key);
    void showBody();
    bool saveBody();
    void edit(const std::optional<Element>& element);

    const int m_id;
    Format m_format;
    DefaultColours m_colours;
    CommandBar* m_commands;
    QTabWidget* TbFormat;
    std::array<CommandList*, 2> m_lists{}; ///< By Section.
    BodyPanel* m_body;
    bool m_closingRefused = false;
};

} // namespace brivol::formats
