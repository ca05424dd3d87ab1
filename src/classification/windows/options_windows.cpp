/*
 * Hosts the same OptionsForm in a child window and in a modal dialog. Both pass on its applied
 * signal and close on its finished signal.
 */
#include "classification/windows/options_windows.h"

#include "common/text.h"

#include <QBoxLayout>

namespace brivol::classification {

Form10::Form10(ui::Desktop& desktop)
    : PlacedWindow(desktop, "Form10", "Opcions", {3195, 1830}),
      m_form(new OptionsForm(desktop, std::nullopt)) {
    setWindowTitle(withoutAccessKey(text(Text::ClassificationOptionsCommand)));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWidget(m_form);
    // Keeps the window at the size its contents ask for, also when LoadOpcions() shows or hides
    // tabs.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_form, &OptionsForm::applied, this, &Form10::applied);
    connect(m_form, &OptionsForm::finished, this, &QWidget::close);
}

Form100::Form100(ui::Desktop& desktop, OptionsTask task)
    : Window(desktop, "Form100"), m_form(new OptionsForm(desktop, task)) {
    setWindowTitle(withoutAccessKey(text(Text::ClassificationOptionsCommand)));
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSizeConstraint(QLayout::SetFixedSize);
    whole->addWidget(m_form);
    connect(m_form, &OptionsForm::applied, this, &Form100::applied);
    // finished also follows Cancel, so the dialog's result does not tell whether anything was
    // applied; the applied signal does.
    connect(m_form, &OptionsForm::finished, this, &QDialog::accept);
}

} // namespace brivol::classification
