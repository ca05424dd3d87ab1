#pragma once

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

class QMenuBar;

/// Named controls in one line each: `makeButton("BtFoto", text(Text::Logo), [this] { pickLogo(); })`.
/// A widget belongs to the layout that it is then added to.
///
/// Handlers run when the user acts, never when code sets a state. Those of buttons and actions run only
/// once the window's pending input has been accepted (ui/pending_input.h). For a command that must work
/// whatever has been typed, such as Cancel, give no handler and connect to clicked() or triggered().
namespace brivol::ui {

using Handler = std::function<void()>;

/// The name of an array member or a toolbar button: `TxD(0)`.
QString indexedName(const QString& name, int index);

/// Plain text, never markup. With a `buddy`, "&" marks the access key that focuses it; without one the
/// caption is shown as it is, so pass a text of the catalogue through withoutAccessKey().
QLabel* makeLabel(const QString& name, const QString& caption = {}, QWidget* buddy = nullptr);
/// Reached with Tab, but a click leaves the focus where it is.
QPushButton* makeButton(const QString& name, const QString& caption, Handler onClick = {});
QCheckBox* makeCheckBox(const QString& name, const QString& caption, Handler onClick = {});
/// Options with the same parent widget exclude each other.
QRadioButton* makeOption(const QString& name, const QString& caption, Handler onClick = {});
/// A titled frame around `contents`.
QGroupBox* makeGroup(const QString& name, const QString& caption, QLayout* contents);
/// Buttons side by side at the right.
QHBoxLayout* makeButtonRow(std::initializer_list<QWidget*> buttons);

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption);
/// Call it as `ui::addCommand(menu, "MnuFitxerObrir", text(Text::Open), [this] { open(); }, Qt::Key_F3)`.
QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, Handler onTrigger = {},
                    const QKeySequence& shortcut = {});

/// Runs `handler` when `action`, whose parent is a widget, is triggered and that window's pending input is
/// accepted. When it is refused, a checkable action goes back to its previous state.
void onValidatedTrigger(QAction* action, Handler handler);

/// A name from a file as the caption of a button, tab or menu entry, where "&" would mark an access key.
QString literalCaption(QString name);
/// A name from a file as a tool tip, where it could be taken for markup.
QString literalToolTip(const QString& name);

} // namespace brivol::ui
