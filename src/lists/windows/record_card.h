#pragma once

#include "lists/cards.h"
#include "lists/general_list.h"
#include "ui/window.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace brivol::ui {
class DateBox;
class PictureBox;
} // namespace brivol::ui

namespace brivol::lists {

/// The record card of a person or a club: one frame for the four cards, which differ by the table of their
/// fields. It steps through the rows of the list on screen, in its order and selection, and reads a record's
/// photo only while that record is shown. A record is found by its key, never by its name.
class RecordCard : public ui::Window {
    Q_OBJECT

public:
    /// Starts on the record of `start`, or on a new record when there is none. `keys` are those of the
    /// list's rows in its order, when the caller has them; else the card reads them.
    RecordCard(ui::Desktop& desktop, const GeneralList& list, const QString& TextCap,
               std::optional<RowKey> start, std::optional<std::vector<RowKey>> keys = {});

    /// The gymnast card in its import mode: a new gymnast filled with `gymnast`, among all those of this
    /// discipline. It closes once the gymnast is written.
    RecordCard(ui::Desktop& desktop, const ImportedGymnast& gymnast, const QString& TextCap);
    ~RecordCard() override;

    /// The list that the card followed; its selection falls back to all when the card found no row in it.
    const GeneralList& list() const { return m_list; }
    /// In the import mode, what was written; nothing when the card was closed without.
    const std::optional<ImportedGymnast>& imported() const { return m_imported; }
    /// Something was stored or removed, so the list is to be read again.
    bool changed() const { return m_changed; }
    /// The record shown last, on which the list goes on.
    RowKey lastKey() const { return m_key.value_or(0); }

signals:
    /// The list's counts after a save or a deletion, for the lists window to show while the card is open.
    void counted(const GeneralList& list);

protected:
    bool mayClose() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box;

    void Strings();
    void build();
    void fillChoices();
    bool readRows();
    void showRecord(std::optional<RowKey> key);
    void setEditing(bool editing);
    void fieldEdited();
    void newRecord();
    /// The code after the highest of the list, in the code box.
    void offerNextCode();
    void save();
    /// Gives the box the focus with its text selected, for the user to correct it.
    void focusBox(const QString& field);
    bool write(const CardRecord& record, bool adoptOther, std::optional<RowKey> other);
    void removeOrCancel();
    void step(int index);
    void closeCard();
    void pickPhoto();
    void openTeams();
    QDate dateOfBox() const;
    bool keyInBox(Box& box, const QKeyEvent& key);
    CardRecord recordFromBoxes() const;
    QString boxText(const QString& field) const;
    void setBoxText(const QString& field, const QString& value);

    GeneralList m_list;
    QString m_TextCap;
    CardKind m_card;
    std::vector<RowKey> m_keys;     ///< The rows of the list, in its order.
    std::optional<RowKey> m_key;    ///< The record shown; nothing for a new one.
    std::optional<RowKey> m_before; ///< The record shown before New, to which Cancel goes back.
    std::optional<Row> m_loaded;
    bool m_editing = false;
    bool m_loading = false;
    bool m_changed = false;
    bool m_photoChanged = false;
    bool m_splitDropped = false; ///< The stored split of the surnames is to be emptied.
    bool m_importing = false;
    bool m_closing = false;   ///< The card closes itself, edits or not.
    bool m_openedNew = false; ///< For a new record, until it is first written.
    std::optional<ImportedGymnast> m_imported;

    std::vector<std::unique_ptr<Box>> m_boxes; ///< In the order of the keyboard.
    ui::PictureBox* ImFoto;
    QPushButton* BtNou;
    QPushButton* BtGravar;
    QPushButton* BtBorrar;
    QPushButton* BtFoto;
    QPushButton* BtEquips = nullptr;
    std::array<QPushButton*, 5> BtDire;
};

} // namespace brivol::lists
