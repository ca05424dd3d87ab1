/*
 * Shows one record of a list in a dialog, lets the user step, edit, add and delete, and writes the
 * result back. The constructor builds the boxes from the card's layout table, sets captions, fills
 * the pick lists and then shows a record, in that order because each step relies on the one
 * before. showRecord loads a row into the boxes and recordFromBoxes gathers them again for save,
 * which checks, asks and hands over to write. Two flags steer this: m_editing decides which
 * buttons work, and m_loading marks changes made by the program, so that they do not start the
 * editing. m_keys holds the order for stepping and is read again when a save or a deletion may
 * have changed it.
 */
#include "lists/windows/record_card.h"
#include "common/names.h"
#include "common/text.h"

#include "lists/windows/card_layout.h"
#include "lists/windows/record_deletion.h"
#include "lists/windows/teams_window.h"
#include "ui/controls.h"
#include "ui/date_box.h"
#include "ui/line_edit.h"
#include "ui/pick_list.h"
#include "ui/picture_box.h"
#include "ui/picture_picker.h"
#include "ui/units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace brivol::lists {
namespace {

/// The row of a pick list that `name` names, in any case; nothing when it names none.
const QStringList* rowNamed(const std::vector<QStringList>& rows, const QString& name) {
    // Only `name` is trimmed here, not the listed text. The pointer returned points into `rows`,
    // so it must not outlive a refill of them.
    const auto found = std::ranges::find_if(
        rows, [&](const QStringList& row) { return sameName(row.value(0), name.trimmed()); });
    return found == rows.end() ? nullptr : &*found;
}

// The second column of the row found. An unlisted name gives an empty string, which empties the
// abbreviation's box instead of leaving that of an earlier name there.
QString abbreviationOf(const std::vector<QStringList>& rows, const QString& name) {
    const QStringList* row = rowNamed(rows, name);
    return row ? row->value(1) : QString();
}

} // namespace

using enum Text;

// One box of the card with its caption. Of `edit`, `date` and `combo` one is set, by the layout's
// kind, and `widget` points to the same control, for code that needs no distinction. The widgets
// are freed by their Qt parent, not by this struct.
struct RecordCard::Box {
    BoxLayout layout;
    QLabel* label = nullptr;
    QWidget* widget = nullptr;
    QLineEdit* edit = nullptr;
    ui::DateBox* date = nullptr;
    QComboBox* combo = nullptr;
    std::vector<QStringList> rows; ///< Of a pick list.
};

// With `keys` given and not empty, their order is taken as it is and no read is made. A `start`
// that is not among the keys opens a new record instead, as no `start` does.
RecordCard::RecordCard(ui::Desktop& desktop, const GeneralList& list, const QString& TextCap,
                       std::optional<RowKey> start, std::optional<std::vector<RowKey>> keys)
    : Window(desktop, "Fitxes"), m_list(list), m_TextCap(TextCap), m_card(cardOf(list.kind)) {
    // Indexed by the number of the card kind, so this order must stay that of CardKind.
    const char* const names[] = {"FitxesGim", "FitxesJut", "FitxesEnt", "FitxesClub"};
    setObjectName(names[int(m_card)]);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    // The captions have to be in place before sizeHint is asked below, or longer texts would not
    // widen the card.
    Strings();
    // The card's own size, unless its texts need more in the language shown.
    const QSize size = sizeOf(m_card);
    setFixedSize(
        QSize(ui::pixelsFromTwips(size.width()), ui::pixelsFromTwips(size.height())).expandedTo(sizeHint()));
    // The pick lists come before the first record, so that its values can be matched to their
    // rows.
    fillChoices();
    if (keys && !keys->empty())
        m_keys = std::move(*keys);
    else
        readRows();
    if (start && std::ranges::count(m_keys, *start) > 0) {
        showRecord(start);
    } else {
        m_openedNew = true;
        newRecord();
    }
}

// The delegated constructor has no `start`, so it has already opened a new record and offered the
// next code. The gymnast's data is then laid over it, and a code of 0 or less leaves the offered
// one in its box.
RecordCard::RecordCard(ui::Desktop& desktop, const ImportedGymnast& gymnast, const QString& TextCap)
    : RecordCard(desktop, startList(ListKind::Gimnastes, desktop.station().state().Idioma), TextCap,
                 std::nullopt) {
    m_importing = true;
    // Filling the boxes here is not typing: the flag keeps the combo signals from acting on it,
    // and falls back when the constructor ends.
    const QScopedValueRollback loading(m_loading, true);
    if (gymnast.licencia > 0)
        setBoxText("licencia", QString::number(gymnast.licencia));
    setBoxText("Nom", gymnast.Nom);
    setBoxText("Cognom1", gymnast.Cognom1);
    setBoxText("Categoria", gymnast.Categoria);
    setBoxText("Club", gymnast.Club);
    setBoxText("Fed", gymnast.Fed);
    // setBoxText passes over date boxes, so the date goes straight to its control.
    for (const std::unique_ptr<Box>& box : m_boxes) {
        if (box->date)
            box->date->setDate(gymnast.Dataneix);
    }
}

// Defined here, where Box is complete; the unique_ptr members could not destroy it from the
// header.
RecordCard::~RecordCard() = default;

// Creates the controls in the order of the layout table, which becomes the order of m_boxes and so
// of the keyboard. Their places on screen come from the coordinates instead, by way of `byTop`.
void RecordCard::build() {
    auto* layout = new QGridLayout(this);
    ImFoto = new ui::PictureBox("ImFoto", {80, 100});
    layout->addWidget(ImFoto, 0, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    // Boxes with the same top form one line, and the map's ordering puts the lines from top to
    // bottom.
    std::map<int, std::vector<std::pair<int, QLayout*>>> byTop;
    for (const BoxLayout& boxLayout : boxesOf(m_card)) {
        // Each Box lives on the heap, so this pointer, which the lambdas below capture, stays
        // valid while m_boxes grows.
        Box* box = m_boxes.emplace_back(std::make_unique<Box>(Box{boxLayout})).get();
        const QString name = ui::indexedName("TxFitxa", boxLayout.number);
        switch (boxLayout.kind) {
        case BoxKind::Date:
            box->date = new ui::DateBox("ScDataNeix", station());
            // textEdited comes only from the user's typing, not from a text set by the program.
            connect(box->date, &QLineEdit::textEdited, this, &RecordCard::fieldEdited);
            box->widget = box->date;
            break;
        case BoxKind::Choice:
            box->combo = new QComboBox;
            // The test for Categoria2 must come first, since the prefix test after it would match
            // that field too.
            box->combo->setObjectName(boxLayout.field == QString("Categoria2")       ? "CbCate2"
                                      : QString(boxLayout.field).startsWith("Categ") ? "CbCate"
                                      : boxLayout.field == QString("Territorial")    ? "CbClub2"
                                                                                     : "CbClub");
            // Free text is allowed, but NoInsert keeps it from becoming a row, so the combo's rows
            // stay in step with `rows`.
            box->combo->setEditable(true);
            box->combo->setInsertPolicy(QComboBox::NoInsert);
            box->combo->lineEdit()->setMaxLength(boxLayout.maxLength);
            if (boxLayout.columnWidths[0] > 0)
                ui::showTwoColumns(*box->combo, boxLayout.columnWidths);
            // Unlike textEdited, this signal also comes when the program changes the text, which
            // is why fieldEdited and the lambda below look at m_loading.
            connect(box->combo, &QComboBox::editTextChanged, this, &RecordCard::fieldEdited);
            if (*boxLayout.fills) {
                // Typing a name fills its abbreviation, as choosing its row does.
                connect(box->combo, &QComboBox::editTextChanged, this, [this, box](const QString& typed) {
                    if (!m_loading)
                        setBoxText(box->layout.fills, abbreviationOf(box->rows, typed));
                });
            }
            // activated comes only from a choice by the user. The row number is used as an index
            // into `rows`, so both must keep the same order.
            connect(box->combo, &QComboBox::activated, this, [this, box](int row) {
                if (*box->layout.fills && row >= 0 && row < int(box->rows.size()))
                    setBoxText(box->layout.fills, box->rows[row].value(1));
                ui::showStart(*box->combo);
            });
            box->widget = box->combo;
            break;
        default: {
            auto* edit = new ui::LineEdit(name, boxLayout.maxLength);
            box->edit = edit;
            edit->setSelectOnFocus(true);
            // A shown box takes no focus, and that is also how keyInBox and the label click
            // recognise it and pass it over.
            if (boxLayout.kind == BoxKind::Shown) {
                edit->setReadOnly(true);
                edit->setFocusPolicy(Qt::NoFocus);
                edit->setStyleSheet("background: grey; color: white");
            } else if (boxLayout.kind == BoxKind::Code) {
                edit->setFilter(ui::digitsAnd(), &station().prompts());
            } else if (refusesApostrophe(m_card, boxLayout.field)) {
                edit->setFilter(ui::allBut("'"), &station().prompts());
            }
            connect(edit, &QLineEdit::textEdited, this, [this] {
                // A box typed into starts the editing, and the enrolment is to ask again how to split the
                // surnames; a club has none.
                if (!m_loading && !m_editing && m_card != CardKind::Club)
                    m_splitDropped = true;
                fieldEdited();
            });
            if (m_card == CardKind::Club && boxLayout.field == QString("Club")) {
                // A club named like "(None)" would read as no club in one of the languages.
                connect(edit, &QLineEdit::textEdited, this, [edit](const QString& typed) {
                    if (isPlaceholderName(typed))
                        edit->clear();
                });
            }
            box->widget = edit;
        }
        }
        box->label = ui::makeLabel(
            boxLayout.label >= 0 ? ui::indexedName("LbFitxa", boxLayout.label) : QString(), {}, box->widget);
        // The label, the control and a combo's inner line edit all report to eventFilter, which
        // leads each of them back to the same box.
        box->label->installEventFilter(this);
        box->widget->installEventFilter(this);
        if (box->combo)
            box->combo->lineEdit()->installEventFilter(this);
        auto* field = new QVBoxLayout;
        field->setSpacing(1);
        field->addWidget(box->label);
        field->addWidget(box->widget);
        byTop[boxLayout.at.y()].emplace_back(boxLayout.at.x(), field);
    }
    // Each line keeps the widths between its boxes' left edges.
    const int right = sizeOf(m_card).width() - 120;
    for (auto& [top, fields] : byTop) {
        // Sorted by the left edge, because the layout table follows the keyboard and need not run
        // from left to right.
        std::ranges::sort(fields, {}, &std::pair<int, QLayout*>::first);
        auto* line = new QHBoxLayout;
        for (std::size_t at = 0; at < fields.size(); ++at) {
            // A field's stretch is the distance to the next left edge, or to the right margin for
            // the last one, divided by 10. With left edges at 100 and 1300 and a margin at 5000,
            // the stretches are 120 and 370.
            const int next = at + 1 < fields.size() ? fields[at + 1].first : right;
            line->addLayout(fields[at].second, (next - fields[at].first) / 10);
        }
        lines->addLayout(line);
    }
    layout->addLayout(lines, 0, 1);

    BtFoto = ui::makeButton("BtFoto", {}, [this] { pickPhoto(); });
    BtNou = ui::makeButton("BtNou", {}, [this] { newRecord(); });
    BtGravar = ui::makeButton("BtGravar", {}, [this] { save(); });
    BtBorrar = new QPushButton;
    BtBorrar->setObjectName("BtBorrar");
    connect(BtBorrar, &QPushButton::clicked, this, &RecordCard::removeOrCancel);
    auto* buttons = new QGridLayout;
    buttons->addWidget(BtFoto, 0, 0);
    // Made for a club only; on the other cards BtEquips stays null, and Strings tests for that.
    if (m_card == CardKind::Club) {
        BtEquips = ui::makeButton("BtEquips", {}, [this] { openTeams(); });
        buttons->addWidget(BtEquips, 1, 0);
    }
    buttons->addWidget(BtNou, 0, 1);
    buttons->addWidget(BtGravar, 0, 2);
    buttons->addWidget(BtBorrar, 0, 3);
    for (int index = 0; index < 5; ++index) {
        BtDire[index] = new QPushButton;
        BtDire[index]->setObjectName(ui::indexedName("BtDire", index));
        // The first four buttons pass their index to step; the fifth closes the card.
        if (index < 4) {
            connect(BtDire[index], &QPushButton::clicked, this, [this, index] { step(index); });
            buttons->addWidget(BtDire[index], 1, index + 1);
        } else {
            connect(BtDire[index], &QPushButton::clicked, this, [this] { closeCard(); });
            BtDire[index]->setMinimumHeight(2 * BtNou->sizeHint().height());
            buttons->addWidget(BtDire[index], 0, 5, 2, 1);
        }
    }
    buttons->setColumnStretch(6, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    setEscapeButton(BtDire[4]);
}

// Marks the caption of the focused box, turns a click on a caption into focus for its field, and
// hands keys to keyInBox. Returning true swallows the event, false lets the control handle it as
// usual.
bool RecordCard::eventFilter(QObject* watched, QEvent* event) {
    const auto at = std::ranges::find_if(m_boxes, [&](const std::unique_ptr<Box>& box) {
        return box->widget == watched || box->label == watched ||
               (box->combo && box->combo->lineEdit() == watched);
    });
    if (at == m_boxes.end())
        return Window::eventFilter(watched, event);
    Box& box = **at;
    if (watched == box.label) {
        // A label stands for its field, and that of an abbreviation for the pick list that fills it.
        const auto filler = std::ranges::find_if(m_boxes, [&](const std::unique_ptr<Box>& other) {
            return box.layout.field == QString(other->layout.fills);
        });
        // A box that takes focus gets it itself. For one that does not, the click goes to the box
        // whose `fills` names its field, and without such a box nothing happens.
        QWidget* field = box.widget->focusPolicy() != Qt::NoFocus ? box.widget
                         : filler != m_boxes.end()                ? (*filler)->widget
                                                                  : nullptr;
        if (event->type() == QEvent::MouseButtonPress && field)
            field->setFocus(Qt::MouseFocusReason);
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
    // The caption turns blue and underlined while its box has the focus, and black and plain again
    // afterwards.
    case QEvent::FocusOut: {
        const bool focused = event->type() == QEvent::FocusIn;
        QPalette palette = box.label->palette();
        palette.setColor(QPalette::WindowText, focused ? QColor(0, 0, 255) : QColor(0, 0, 0));
        box.label->setPalette(palette);
        QFont font = box.label->font();
        font.setUnderline(focused);
        box.label->setFont(font);
        if (box.combo && !focused)
            ui::showStart(*box.combo);
        return false;
    }
    case QEvent::KeyPress: return keyInBox(box, static_cast<QKeyEvent&>(*event));
    default: return false;
    }
}

// Moves between boxes with Enter and the arrows. True means that the key is used up and must not
// reach the control.
bool RecordCard::keyInBox(Box& box, const QKeyEvent& key) {
    // Shift, Ctrl and Alt combinations, such as selecting with Shift and an arrow, stay with the
    // control. The keypad modifier is let through because the Enter key of the number pad carries
    // it.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    QLineEdit* line = box.edit ? box.edit : box.date ? box.date : box.combo->lineEdit();
    const bool last = &box == m_boxes.back().get();
    // Goes on in the direction of `step` until a box takes focus. With a shown box in the middle
    // of three, a step of 1 from the first lands on the third. Past either end the focus stays
    // where it is.
    const auto move = [&](int step) {
        const auto at = std::ranges::find(m_boxes, &box, &std::unique_ptr<Box>::get);
        for (auto next = at + step; next >= m_boxes.begin() && next < m_boxes.end(); next += step) {
            if ((*next)->widget->focusPolicy() != Qt::NoFocus) {
                (*next)->widget->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    };
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While the list is dropped down, Enter belongs to it, to choose the row.
        if (box.combo && box.combo->view()->isVisible())
            return false;
        // The close button is disabled during editing, so Enter in the last box leads to Save
        // then, and to Close otherwise.
        if (last)
            (BtDire[4]->isEnabled() ? BtDire[4] : BtGravar)->setFocus();
        else
            move(1);
        return true;
    case Qt::Key_Right:
        // Leaves the box only from the end of its text with nothing selected. In a text of four
        // letters with the cursor after the second, 2 < 4 keeps the key in the box; an empty box
        // is left at once.
        if (line->cursorPosition() < line->text().size() || line->hasSelectedText())
            return false;
        if (!last)
            move(1);
        // In the last box the key is used up as well, though the focus does not move.
        return true;
    case Qt::Key_Left:
        if (line->cursorPosition() > 0 || line->hasSelectedText())
            return false;
        move(-1);
        return true;
    default: return false;
    }
}

// Sets every caption in the station's language. The card needs its controls first, so this can
// only follow build.
void RecordCard::Strings() {
    const Language language = station().state().Idioma;
    setWindowTitle(text(titleOf(m_card)));
    for (const std::unique_ptr<Box>& box : m_boxes) {
        QStringList parts;
        // A caption may consist of several texts. Their access keys are taken out and the parts
        // joined with a blank.
        for (const Text part : box->layout.caption)
            parts << withoutAccessKey(text(part));
        box->label->setText(parts.join(' '));
    }
    BtFoto->setText(m_card == CardKind::Club ? text(LogoButton) : '&' + text(Photograph));
    BtNou->setText('&' + text(NewMasculine));
    BtGravar->setText('&' + text(Save));
    BtBorrar->setText(text(m_editing ? CancelButton : DeleteButton));
    const bool english = language == Language::English;
    // Puts the access key on the last letter, so that a caption "Next" becomes "Nex&t".
    const auto lastLetter = [](const QString& caption) {
        return caption.left(caption.size() - 1) + '&' + caption.right(1);
    };
    BtDire[0]->setText('&' + text(FirstRecord));
    BtDire[1]->setText(english ? lastLetter(text(Previous)) : '&' + text(Previous));
    BtDire[2]->setText(english ? lastLetter(text(Next)) : '&' + text(Next));
    BtDire[3]->setText('&' + text(Last));
    BtDire[4]->setText(text(CloseButton));
    if (BtEquips)
        BtEquips->setText(text(Teams));
}

// All lists are read in one attempt, so a failure also leaves the lists after it unfilled.
void RecordCard::fillChoices() {
    station().attempt([&] {
        for (const std::unique_ptr<Box>& box : m_boxes) {
            if (!box->combo)
                continue;
            box->rows = readPickList(station().general(), *box->layout.choice, m_TextCap);
            // Clearing and filling change the edit text, which would otherwise start the editing
            // and overwrite the abbreviation.
            const QScopedValueRollback loading(m_loading, true);
            box->combo->clear();
            ui::fillPickList(*box->combo, box->rows);
            if (box->layout.columnWidths[0] > 0)
                ui::fitDropDown(*box->combo, box->layout.columnWidths, box->rows);
            // Nothing is chosen until a record or the user chooses it.
            box->combo->setCurrentIndex(-1);
            box->combo->setEditText({});
        }
    });
}

// Reads the keys and the counts again and tells whether that worked. It leaves m_key and the boxes
// alone, so the caller has to show a record afterwards.
bool RecordCard::readRows() {
    return station().attempt([&] {
        Database& general = station().general();
        m_keys = readKeys(general, m_list, m_TextCap);
        // A selection that holds nothing more shows every row, here and on the list.
        if (m_keys.empty() && m_list.selection) {
            m_list.selection.reset();
            m_list.selectionCaption = text(allChoiceOf(m_list.kind));
            m_keys = readKeys(general, m_list, m_TextCap);
        }
        // The count is of the whole kind, while selectedCount is set only as long as a selection
        // is still in force.
        m_list.count = countList(general, m_list.kind, m_TextCap).rows;
        m_list.selectedCount = m_list.selection ? std::optional(int(m_keys.size())) : std::nullopt;
        // Sent once both counts are up to date. A read made in the constructor comes too early for
        // a caller to be connected; list() gives the result then.
        emit counted(m_list);
    });
}

// Without a key this empties the boxes and starts a new record. With one there are three ways on:
// the read fails, the row is gone, or it is loaded and shown.
void RecordCard::showRecord(std::optional<RowKey> key) {
    std::optional<Row> loaded;
    if (key && !station().attempt([&] { loaded = readRecord(station().general(), m_card, *key); })) {
        // A failed read keeps the record shown, which the boxes still hold.
        if (m_key || m_loaded)
            return;
        // With no record shown so far there is nothing to keep, and the card falls through to an
        // empty new one.
        key.reset();
    } else if (key && !loaded) {
        // Another computer has deleted it meanwhile: the card goes on among the rows still there.
        station().report(
            DatabaseError(DatabaseError::Kind::RowGone, tableOf(m_card), station().general().path()));
        m_changed = true;
        // The place is taken before the keys are read again. Of the keys 5, 8 and 9 with 8 gone it
        // is 1, which is 9 afterwards; past the end, the last row is taken.
        const std::size_t position = std::ranges::find(m_keys, *key) - m_keys.begin();
        readRows();
        // Should the read have failed, the old keys still hold the lost one. Erasing it makes sure
        // that showRecord, calling itself below, does not come back to it.
        std::erase(m_keys, *key);
        if (m_keys.empty())
            newRecord();
        else
            showRecord(m_keys[std::min(position, m_keys.size() - 1)]);
        return;
    }
    // Guards the filling below, whose combo signals would otherwise count as edits.
    const QScopedValueRollback loading(m_loading, true);
    m_key = key;
    m_loaded = std::move(loaded);
    m_photoChanged = false;
    m_splitDropped = false;
    // Without a loaded row each box gets an empty value, so nothing of the record before remains.
    for (const std::unique_ptr<Box>& box : m_boxes) {
        const brivol::Value value = m_loaded ? m_loaded->valueOrNull(box->layout.field) : brivol::Value();
        if (box->date)
            box->date->setDate(value.toDate());
        else
            setBoxText(box->layout.field, value.toText());
    }
    ImFoto->setStored(m_loaded ? m_loaded->valueOrNull("Fotos").toBytes() : QByteArray());
    // A record without a key is in editing from the start; a stored one waits for the first
    // change.
    setEditing(!m_key);
}

// Splits the buttons in two sets: during editing only Save and Cancel are on, otherwise New, the
// four steps and Close. The choice of photo and the teams stay available in both. BtBorrar serves
// as Cancel or Delete, and removeOrCancel tells them apart by the same flag.
void RecordCard::setEditing(bool editing) {
    m_editing = editing;
    BtGravar->setEnabled(editing);
    BtNou->setEnabled(!editing);
    for (QPushButton* button : BtDire)
        button->setEnabled(!editing);
    BtBorrar->setText(text(editing ? CancelButton : DeleteButton));
    BtBorrar->setEnabled(editing || m_key);
}

// The first change by the user starts the editing; later ones, and those of the program, change
// nothing.
void RecordCard::fieldEdited() {
    if (m_loading || m_editing)
        return;
    setEditing(true);
}

// The value of a field as it is to be stored, trimmed. A field that the card does not have gives
// an empty string, so callers can ask for it on any card.
QString RecordCard::boxText(const QString& field) const {
    for (const std::unique_ptr<Box>& box : m_boxes) {
        if (box->layout.field != field)
            continue;
        // For an editable combo this is the text in its line, so a typed name counts even though
        // no row was chosen.
        const QString shown = box->combo  ? box->combo->currentText()
                              : box->edit ? box->edit->text()
                                          : box->date->text();
        if (!box->combo)
            return shown.trimmed();
        // A value of the pick list typed in other capitals is stored as listed; "(None)" as no value.
        const QStringList* row = rowNamed(box->rows, shown);
        // With "Girona" listed, typing "girona " gives "Girona"; an unlisted name is kept as
        // typed, without the outer blanks.
        const QString value = row ? row->value(0) : shown.trimmed();
        return sameName(value, m_TextCap) ? QString() : value;
    }
    return {};
}

// Puts a value into the box of `field`. Date boxes are left as they are, so callers set those
// through the control.
void RecordCard::setBoxText(const QString& field, const QString& value) {
    for (const std::unique_ptr<Box>& box : m_boxes) {
        if (box->layout.field != field)
            continue;
        if (box->combo) {
            // findText matches the exact text, capitals included. A stored value that is not
            // listed is still shown, as free text.
            const int row = box->combo->findText(value);
            if (row >= 0)
                box->combo->setCurrentIndex(row);
            else
                box->combo->setEditText(value);
            ui::showStart(*box->combo);
        } else if (box->edit) {
            box->edit->setText(value);
        }
    }
}

// Takes a snapshot of the boxes. The fields that identify a record go into members of their own,
// the rest into `others` as pairs of field and value.
CardRecord RecordCard::recordFromBoxes() const {
    CardRecord record;
    record.key = m_key;
    const bool club = m_card == CardKind::Club;
    record.licencia = boxText("licencia").toLongLong();
    // A club's name travels in Nom, so the loop below leaves out Club on that card. On a person's
    // card Club is an ordinary field and goes into `others`.
    record.Nom = boxText(club ? "Club" : "Nom");
    record.Cognom1 = club ? QString() : boxText("Cognom1");
    record.LicenciaFed = boxText("LicenciaFed");
    for (const std::unique_ptr<Box>& box : m_boxes) {
        const QString field = box->layout.field;
        if (field == "licencia" || field == "Nom" || field == "Cognom1" || field == "LicenciaFed" ||
            (field == "Club" && club))
            continue;
        if (box->date)
            record.others.push_back({field, box->date->date()});
        else
            record.others.push_back({field, boxText(field)});
    }
    // The photo goes along only when another was picked, so a plain save does not carry it.
    if (m_photoChanged)
        record.others.push_back({"Fotos", ImFoto->stored()});
    if (m_splitDropped)
        record.others.push_back({"BuscarCognom", brivol::Value()});
    // The values as loaded go with the new ones; save falls back on loadedCode when a changed code
    // is refused.
    if (m_loaded) {
        record.loadedCode = m_loaded->valueOrNull("licencia").toInt64();
        record.loadedName = m_loaded->valueOrNull(tableOf(m_card)).toText();
        record.loadedLicence = m_loaded->valueOrNull("LicenciaFed").toText();
    }
    return record;
}

// Starts an empty record that keeps some values of the one shown. Both m_before and the carried
// values must be taken first, because showRecord clears the key and the boxes.
void RecordCard::newRecord() {
    m_before = m_key;
    std::vector<std::pair<QString, QString>> carried;
    for (const char* field : carriedFields(m_card))
        carried.emplace_back(field, boxText(field));
    showRecord(std::nullopt);
    // Needed again here, as the guard inside showRecord has ended with that call.
    const QScopedValueRollback loading(m_loading, true);
    for (const auto& [field, value] : carried)
        setBoxText(field, value);
    offerNextCode();
    for (const std::unique_ptr<Box>& box : m_boxes) {
        if (box->layout.field == QString(m_card == CardKind::Club ? "Club" : "Nom"))
            box->edit->setFocus();
    }
}

// Runs from the boxes through the check and the questions to write. Each early return leaves the
// card in editing with what was typed.
void RecordCard::save() {
    if (!validatePendingInput())
        return;
    CardRecord record = recordFromBoxes();
    // Only a club's name is kept from the placeholders, which a person's first name may well read as.
    if (m_card == CardKind::Club && isPlaceholderName(record.Nom)) {
        // `record` is a copy, so a correction has to be made both there and in the box; the code
        // below is handled alike.
        setBoxText("Club", {});
        record.Nom.clear();
    }
    Prompts& prompts = station().prompts();
    const Language language = station().state().Idioma;
    SaveCheck check;
    if (!station().attempt([&] { check = checkSave(station().general(), m_card, record); }))
        return;
    using Outcome = SaveCheck::Outcome;
    bool codeReverted = false;
    // A taken code stops a new record or an import. On a stored record only the code goes back:
    // changed from 120 to 95 with 95 taken, it is 120 again, and the other edits go on.
    if (check.outcome == Outcome::CodeTaken) {
        const CardMessage message = saveMessage(language, m_card, record, check);
        prompts.show({message.title, message.text, Severity::Critical});
        // The import keeps a refused code in its box, for the user to correct.
        if (!m_importing) {
            record.licencia = record.loadedCode;
            setBoxText("licencia", QString::number(record.loadedCode));
        }
        if (m_importing || !record.key) {
            focusBox("licencia");
            return;
        }
        // The other edits go on without the code, through the name rule all the same.
        if (!station().attempt([&] { check = checkName(station().general(), m_card, record); }))
            return;
        codeReverted = true;
    }
    // Made after a possible second check, so that the text fits the outcome now in `check`.
    const CardMessage message = saveMessage(language, m_card, record, check);
    bool agreed = true;
    // A shared name or a match in the other discipline is for the user to decide, and the first of
    // these has No as its default. Outcomes not named here are refused outright.
    switch (check.outcome) {
    case Outcome::Write: break;
    case Outcome::NameShared:
        agreed = prompts.show({message.title, message.text, Severity::Information, Buttons::YesNo,
                               Answer::No}) == Answer::Yes;
        break;
    case Outcome::OtherDiscipline:
        agreed =
            prompts.show({message.title, message.text, Severity::Question, Buttons::YesNo}) == Answer::Yes;
        break;
    default: prompts.show({message.title, message.text, Severity::Critical}); agreed = false;
    }
    if (tellsOfLicence(m_card, check, agreed) && !m_importing) {
        const CardMessage licence = licenceMessage(language, record.LicenciaFed);
        prompts.show({licence.title, licence.text, Severity::Information});
    }
    // A refusal or a No writes nothing and leads the user to the box concerned.
    if (!agreed) {
        focusBox(boxToCorrect(m_card, check.outcome));
        return;
    }
    // The focus comes after write, which puts it on the close button; the code that was put back
    // is to be seen instead.
    if (write(record, check.outcome == Outcome::OtherDiscipline, check.other) && codeReverted)
        focusBox("licencia");
}

void RecordCard::focusBox(const QString& field) {
    for (const std::unique_ptr<Box>& box : m_boxes) {
        if (box->layout.field != field)
            continue;
        box->widget->setFocus(Qt::OtherFocusReason);
        if (QLineEdit* line = box->edit ? box->edit : box->date ? box->date : box->combo->lineEdit())
            line->selectAll();
    }
}

// Stores the record and brings the card up to date; true once it is stored. `other` counts only
// with `adoptOther`, that is, after the user has agreed to use that record.
bool RecordCard::write(const CardRecord& record, bool adoptOther, std::optional<RowKey> other) {
    RowKey written = 0;
    const std::optional<RowKey> adopted = adoptOther ? other : std::nullopt;
    // A failed write is reported, and the card stays in editing with what was typed.
    if (!station().attempt([&] { written = storeRecord(station().general(), m_card, record, adopted); }))
        return false;
    m_changed = true;
    m_openedNew = false;
    // An import ends here: what was written is kept for imported(), and the card closes.
    if (m_importing) {
        m_imported = ImportedGymnast{record.licencia, record.Nom,     record.Cognom1, boxText("Categoria"),
                                     boxText("Club"), boxText("Fed"), dateOfBox()};
        // The adopted row may have a code other than the one in the box, so the code is read back.
        // If that fails, the box's code stands.
        if (adopted)
            station().attempt([&] {
                if (const std::optional<Row> row = readRecord(station().general(), m_card, *adopted))
                    m_imported->licencia = row->valueOrNull("licencia").toInt64();
            });
        closeCard();
        return true;
    }
    // The rows change their order, or which of them are listed, only by the fields that order or narrow them.
    if (!record.key || adopted || !m_loaded || movesInList(m_list, m_card, record, *m_loaded))
        readRows();
    // Reading the row back makes it the base for the next save. It also ends the editing, which
    // must come before the next line, since a disabled close button cannot take the focus.
    showRecord(written);
    BtDire[4]->setFocus();
    return true;
}

// The one button for Cancel and Delete. Cancel loads the record from the database again, which
// drops the edits.
void RecordCard::removeOrCancel() {
    if (m_editing) {
        // A card opened for a new record, or for an import, has nothing to go back to.
        if (!m_key && (m_importing || m_openedNew))
            closeCard();
        else if (m_key || !m_keys.empty())
            showRecord(m_key                                               ? m_key
                       : m_before && std::ranges::count(m_keys, *m_before) ? m_before
                                                                           : std::optional(m_keys.front()));
        else
            closeCard();
        return;
    }
    // Nothing changes on the card unless deleteRecord returns true.
    if (!m_key || !deleteRecord(desktop(), m_list, *m_key))
        return;
    m_changed = true;
    // The place has to be found while the deleted key is still in m_keys.
    const auto at = std::ranges::find(m_keys, *m_key);
    const std::size_t position = at - m_keys.begin();
    readRows();
    if (m_keys.empty()) {
        // Without the key, lastKey() gives 0 instead of a record that no longer exists.
        m_key.reset();
        closeCard();
        return;
    }
    // Goes on at the row before the deleted one. Of 5, 8 and 9, deleting 9 shows 8; deleting 5,
    // which has none before it, shows 8 as the new first.
    showRecord(m_keys[std::min(position > 0 ? position - 1 : 0, m_keys.size() - 1)]);
}

// The index is that of the button: 0 first, 1 previous, 2 next, 3 last. The row is read afresh
// each time, even when the position stays the same.
void RecordCard::step(int index) {
    if (m_keys.empty())
        return;
    // A record that is not among the keys counts as standing at the first row.
    const auto at = m_key ? std::ranges::find(m_keys, *m_key) : m_keys.end();
    std::ptrdiff_t position = at == m_keys.end() ? 0 : at - m_keys.begin();
    const std::ptrdiff_t last = std::ptrdiff_t(m_keys.size()) - 1;
    switch (index) {
    case 0: position = 0; break;
    case 1:
        // At the first row there is nothing before it: a beep tells so, and the position is held
        // at 0. Next does the same at the last row.
        if (position == 0)
            station().prompts().beep();
        position = std::max<std::ptrdiff_t>(position - 1, 0);
        break;
    case 2:
        if (position == last)
            station().prompts().beep();
        position = std::min(position + 1, last);
        break;
    default: position = last;
    }
    showRecord(m_keys[position]);
}

// The date of the first date box, or a null date on a card without one.
QDate RecordCard::dateOfBox() const {
    for (const std::unique_ptr<Box>& box : m_boxes) {
        if (box->date)
            return box->date->date();
    }
    return {};
}

// Needs both a code and a name, since the teams window is opened with them.
void RecordCard::openTeams() {
    if (boxText("licencia").toLongLong() == 0 || boxText("Club").isEmpty())
        return;
    // Unsaved edits are saved first, and the teams open only once they are.
    if (m_editing)
        save();
    // save gives no result, so m_editing tells whether it went through. The boxes are read again
    // here because saving may have put the code back.
    if (!m_editing)
        FitxesEquips(desktop(), boxText("licencia").toLongLong(), boxText("Club")).exec();
}

// The new picture is shown at once but stored only by Save. The editing must start before the
// focus moves, as it is what enables that button.
void RecordCard::pickPhoto() {
    ui::Form23 picker(desktop(), subjectOf(m_card));
    if (const auto choice = picker.choose()) {
        choice->applyTo(*ImFoto);
        m_photoChanged = true;
        setEditing(true);
        BtGravar->setFocus();
    }
}

// With 412 as the last code it offers 413. The count is of the whole kind, not of the selection;
// if it cannot be read, `last` stays 0 and 1 is offered.
void RecordCard::offerNextCode() {
    qint64 last = 0;
    station().attempt([&] { last = countList(station().general(), m_list.kind, m_TextCap).lastCode; });
    setBoxText("licencia", QString::number(last + 1));
}

void RecordCard::activated() {
    // Back from a window over it, a card opened for a new record offers the next code again when the box
    // was emptied, and goes on at the first name.
    if (!m_openedNew || m_importing)
        return;
    if (boxText("licencia").isEmpty())
        offerNextCode();
    focusBox(m_card == CardKind::Club ? "Club" : "Nom");
}

// The flag lets mayClose agree even during editing, and it falls back after close(), so the
// window's own close box keeps its restriction.
void RecordCard::closeCard() {
    const QScopedValueRollback closing(m_closing, true);
    close();
}

bool RecordCard::mayClose() {
    // Close is the way out, and it waits for a save or a cancel: the window's own close box loses nothing.
    return m_closing || !m_editing;
}

} // namespace brivol::lists
