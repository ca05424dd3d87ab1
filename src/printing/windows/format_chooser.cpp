/*
 * Lists the print formats of one document kind and audience, remembers the user's pick as their
 * default and opens the designer on them. offer() sets the kind and audience that makeDefault()
 * and edit() later use, so it comes before both. The format store is opened on the first call that
 * needs it and then kept for later ones.
 */
#include "printing/windows/format_chooser.h"

#include "common/text.h"
#include "formats/format_store.h"
#include "formats/windows/format_list.h"
#include "ui/controls.h"

#include <QComboBox>

namespace brivol::printing {

FormatChooser::FormatChooser(Workstation& station, const QString& suffix)
    : m_station(station), SdFormat(makeList("SdFormat" + suffix)) {
    QPushButton* BtFormat =
        ui::makeButton("BtFormat" + suffix, station.text(Text::EditMenu) + u' ' + station.text(Text::Format),
                       [this] { emit editRequested(); });
    // activated is emitted only when the user picks an item, so the selection made in offer() does
    // not write a new default.
    connect(SdFormat, &QComboBox::activated, this, &FormatChooser::makeDefault);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(SdFormat, 1);
    row->addWidget(BtFormat);
    setFocusProxy(SdFormat);
}

Database& FormatChooser::store() {
    if (!m_store)
        m_store = m_station.open(m_station.folder().formatStore());
    return *m_store;
}

void FormatChooser::offer(DocumentKind kind, formats::Audience audience) {
    m_kind = kind;
    m_audience = audience;
    // Emptied before the query: if that throws, the old formats are gone and chosen() gives 0.
    SdFormat->clear();
    const std::vector<formats::FormatHeader> offered = formats::formatsFor(store(), kind, audience);
    for (const formats::FormatHeader& format : offered)
        SdFormat->addItem(QString::number(format.Id) + "   " + format.Nom, format.Id);
    // findData() gives -1 for a format that is not listed, and the first is then shown.
    SdFormat->setCurrentIndex(
        std::max(SdFormat->findData(formats::preselectedFormat(offered, kind, audience)), 0));
}

int FormatChooser::chosen() const {
    return SdFormat->currentData().toInt();
}

void FormatChooser::makeDefault() {
    if (chosen() != 0)
        Workstation::attemptQuietly(
            [this] { formats::setDefaultFormat(store(), m_kind, m_audience, chosen()); });
}

void FormatChooser::edit(ui::Desktop& desktop, const QString& listingName,
                         const formats::PageSizes& printableSize) {
    const formats::DesignContext context{desktop, store(), m_kind, m_audience, listingName, printableSize};
    formats::FormatLlistat list(context, chosen());
    // Before the print dialog is active again, and makes what is shown the default.
    connect(&list, &QDialog::finished, this, [&] {
        // offer() goes back to the preselected format, so the one to print is looked up
        // afterwards; if it is not listed, the choice made by offer() stays.
        m_station.attempt([this] { offer(m_kind, m_audience); });
        if (const int index = SdFormat->findData(list.formatToPrint()); index >= 0)
            SdFormat->setCurrentIndex(index);
    });
    list.exec();
}

QComboBox* makeList(const QString& name, const QStringList& items) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(32);
    list->setMaxVisibleItems(15);
    list->addItems(items);
    return list;
}

QString formatHeading(Language language) {
    return text(language, Text::Select) + u' ' + text(language, Text::PrintFormat).toLower() + " :";
}

} // namespace brivol::printing
