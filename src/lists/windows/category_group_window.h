#pragma once

#include "ui/window.h"

namespace brivol::ui {
class CheckList;
}

namespace brivol::lists {

/// The members of one category group, ticked among the individual categories of this discipline. OK stores
/// them anew in one transaction. It is modal: `Form29(desktop, name).exec()`.
class Form29 : public ui::Window {
    Q_OBJECT

public:
    Form29(ui::Desktop& desktop, const QString& Grup);

    /// Whether the row stays a group: it has members, or had them and nothing was stored. A group that was
    /// new stays one only when OK has stored a member.
    bool isGroup() const { return m_isGroup; }

private:
    void store();

    QString m_Grup;
    bool m_isGroup = false;
    ui::CheckList* LsImSeleccio;
};

} // namespace brivol::lists
