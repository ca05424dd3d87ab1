/*
 * Supplies the option pages with their titled frame and their drop-down lists.
 */
#include "classification/windows/option_page.h"

#include "ui/controls.h"

#include <QComboBox>

namespace brivol::classification {

// Installs the page's layout, so a page calls it once, with its contents complete.
void OptionPage::frame(const QString& name, const QString& caption, QLayout* contents) {
    (new QVBoxLayout(this))->addWidget(ui::makeGroup(name, withoutAccessKey(caption), contents));
}

QComboBox* OptionPage::makeList(const QString& name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(2);
    return list;
}

} // namespace brivol::classification
