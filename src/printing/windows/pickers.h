#pragma once

#include "ui/window.h"

namespace brivol::ui {
class CheckList;
}

namespace brivol::printing {

/// The entries of a picker, which outlive its window. Every one starts chosen.
struct Choices {
    Choices() = default;
    explicit Choices(QStringList texts) : entries(std::move(texts)), chosen(entries.size(), true) {}

    QStringList chosenEntries() const;

    QStringList entries;
    std::vector<bool> chosen;
    bool cleared = false; ///< The button that chooses all or none last chose none.
};

/// A modal list with a tick box for each entry, which Enter flips. OK writes the ticks into the choices.
class Picker : public ui::Window {
    Q_OBJECT

protected:
    Picker(ui::Desktop& desktop, const QString& name, const QString& title, const QString& label,
           Choices& choices);

    /// Puts `button` beside OK.
    void addButton(QPushButton* button);

    ui::CheckList* const LsImSeleccio;
    QPushButton* const BtImSortir;

private:
    QHBoxLayout* m_buttons;
};

/// The picker of the categories of a classification, or of the values by which a listing is parted.
class ImCate : public Picker {
    Q_OBJECT

public:
    enum class Use {
        Categories, ///< It has no Cancel, and OK needs a tick.
        Values,
    };

    ImCate(ui::Desktop& desktop, Use use, const QString& title, const QString& subject, Choices& choices);
};

/// The picker of the rotations of the order of passage or of the scoring sheets.
class ImpRot : public Picker {
    Q_OBJECT

public:
    ImpRot(ui::Desktop& desktop, Choices& choices);
};

} // namespace brivol::printing
