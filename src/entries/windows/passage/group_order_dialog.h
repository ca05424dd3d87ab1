#pragma once

#include "entries/passage/draw.h"
#include "ui/window.h"

class QListWidget;

namespace brivol::entries {

/// Lets the user put the clubs, categories or groups of a draw in order. It keeps its lists between showings.
class Form28 : public ui::Window {
    Q_OBJECT

public:
    Form28(ui::Desktop& desktop, Grouping grouping, const QStringList& values);

    /// In drawing order. Groups that are not among them are not drawn.
    QStringList chosen() const;

protected:
    bool mayClose() override;

private:
    Grouping m_grouping;
    QListWidget* m_LsImLlistat;
    QListWidget* m_LsImSeleccio;
};

} // namespace brivol::entries
