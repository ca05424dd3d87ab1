/*
 * Creates widgets and actions that already carry their object name, caption and handler. Push
 * buttons and actions go through validatePendingInput() before their handler runs, by way of
 * makeButton() or onValidatedTrigger(); check boxes and options, built by makeToggle(), call
 * theirs directly. The two literal functions prepare names for places where Qt would read special
 * characters.
 */
#include "ui/controls.h"

#include "ui/pending_input.h"

#include <QMenuBar>

namespace brivol::ui {
namespace {

template <typename Object>
Object* named(Object* object, const QString& name) {
    object->setObjectName(name);
    return object;
}

template <typename Button>
Button* makeToggle(const QString& name, const QString& caption, Handler onClick) {
    auto* button = named(new Button(caption), name);
    if (onClick)
        QObject::connect(button, &Button::clicked, button, std::move(onClick));
    return button;
}

/// A menu is a window of its own, so look for the one that it hangs from.
QWidget* windowOf(const QAction& action) {
    // The result is null when the action's parent is no widget, or when the chain of menus ends
    // without one.
    auto* widget = qobject_cast<QWidget*>(action.parent());
    while (qobject_cast<QMenu*>(widget))
        widget = widget->parentWidget();
    return widget ? widget->window() : nullptr;
}

} // namespace

QString indexedName(const QString& name, int index) {
    return name + '(' + QString::number(index) + ')';
}

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* buddy) {
    auto* label = named(new QLabel, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setBuddy(buddy);
    return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, Handler onClick) {
    auto* button = named(new QPushButton(caption), name);
    // In a dialog, an auto-default button would take Enter for itself.
    button->setAutoDefault(false);
    // A refusal's message box, opened while the mouse button is down, would swallow the click.
    button->setFocusPolicy(Qt::TabFocus);
    if (onClick) {
        // The window is looked up at each click, because the button has no parent yet while it is
        // being made.
        QObject::connect(button, &QPushButton::clicked, button, [button, onClick = std::move(onClick)] {
            if (validatePendingInput(*button->window()))
                onClick();
        });
    }
    return button;
}

QCheckBox* makeCheckBox(const QString& name, const QString& caption, Handler onClick) {
    return makeToggle<QCheckBox>(name, caption, std::move(onClick));
}

QRadioButton* makeOption(const QString& name, const QString& caption, Handler onClick) {
    return makeToggle<QRadioButton>(name, caption, std::move(onClick));
}

QGroupBox* makeGroup(const QString& name, const QString& caption, QLayout* contents) {
    auto* group = named(new QGroupBox(caption), name);
    group->setLayout(contents);
    return group;
}

QHBoxLayout* makeButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    return named(bar->addMenu(caption), name);
}

QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, Handler onTrigger,
                    const QKeySequence& shortcut) {
    QAction* action = named(menu->addAction(caption), name);
    action->setShortcut(shortcut);
    onValidatedTrigger(action, std::move(onTrigger));
    return action;
}

void onValidatedTrigger(QAction* action, Handler handler) {
    // An empty std::function throws when called, so no connection is made for one.
    if (!handler)
        return;
    QObject::connect(action, &QAction::triggered, action, [action, handler = std::move(handler)](bool on) {
        QWidget* window = windowOf(*action);
        // An action that hangs from no window has no input to check and runs at once. A checkable
        // action has already switched when triggered() arrives: with `on` true, a refusal unticks
        // it again. setChecked() does not emit triggered(), so this does not loop.
        if (!window || validatePendingInput(*window))
            handler();
        else if (action->isCheckable())
            action->setChecked(!on);
    });
}

QString literalCaption(QString name) {
    return name.replace('&', "&&");
}

QString literalToolTip(const QString& name) {
    // An empty name stays empty, as Qt shows no tip for it; wrapped, it would no longer count as
    // empty.
    return name.isEmpty() ? name : "<p style='white-space:pre'>" + name.toHtmlEscaped() + "</p>";
}

} // namespace brivol::ui
