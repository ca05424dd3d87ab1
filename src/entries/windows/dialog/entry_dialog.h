#pragma once

#include "entries/entry_editor.h"
#include "ui/controls.h"
#include "ui/window.h"

class QTabWidget;

namespace brivol::entries {

class EntryPage;
class PlacementPage;

/// The modal dialog in which entries are added, one after the other, or one is changed. Each save writes the
/// entry, her place in the order of passage and a group's members in one transaction.
class Dades : public ui::Window {
    Q_OBJECT

public:
    /// Changes `entry`, or adds new ones when it is makeEntry(). `editor` gives them their numbers.
    Dades(ui::Desktop& desktop, EntryEditor& editor, Row entry);

signals:
    /// The entry `key` has been stored, and `placed` in the order of passage or not.
    void saved(brivol::RowKey key, bool placed);

protected:
    bool mayClose() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* makeHeader();
    QLayout* makeButtons();
    QSize roomForEitherKind();
    bool opensOnGroup() const;
    bool isGroup() const { return m_OpConGroup->isChecked(); }
    void load(Row entry);
    void showState();

    void onKindChosen();
    void onPlacingSwitched();
    void onCategoryChanged();
    void askCategoryApparatus(const QString& Categoria);

    void save();
    /// The entry as typed; nothing when a value is missing or refused, or the user cancels.
    std::optional<Row> typedEntry();
    void addAnother();

    EntryEditor& m_editor;
    const bool m_adding;
    Row m_entry; ///< As last stored.
    bool m_savedAny = false;

    EntryPage* m_page;
    PlacementPage* m_placement;
    QTabWidget* m_TbOpcions;
    QRadioButton* m_OpConGroup = nullptr;
    QCheckBox* m_ChPas = nullptr; ///< Ticked while new entries are not to be placed.
    QPushButton* m_BtAfegir = nullptr;
    QPushButton* m_BtSortir = nullptr;
    QPushButton* m_BtCancelar = nullptr;
};

} // namespace brivol::entries
