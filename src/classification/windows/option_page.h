#pragma once

#include "ui/desktop.h"

#include <QWidget>

class QComboBox;

namespace brivol::classification {

/// One tab of the classification options.
class OptionPage : public QWidget {
    Q_OBJECT

signals:
    /// What the page would apply may have changed.
    void changed();

protected:
    explicit OptionPage(ui::Desktop& desktop) : m_desktop(desktop) {}

    ui::Desktop& desktop() const { return m_desktop; }
    Workstation& station() const { return m_desktop.station(); }
    QString text(Text id) const { return station().text(id); }

    /// Makes a titled frame around `contents` the whole of the page.
    void frame(const QString& name, const QString& caption, QLayout* contents);
    /// A drop-down list that long entries do not widen.
    static QComboBox* makeList(const QString& name);

private:
    ui::Desktop& m_desktop;
};

} // namespace brivol::classification
