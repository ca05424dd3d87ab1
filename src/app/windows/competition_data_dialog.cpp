/*
 * Shows the stored title, venue, dates and logo of the open file for editing and writes them back
 * on OK. `editCompetitionData` reads the row first, and the window keeps that copy to compare the
 * edited values with when saving.
 */
#include "app/windows/competition_data_dialog.h"

#include "app/records.h"
#include "common/text.h"
#include "ui/controls.h"
#include "ui/picture_picker.h"

namespace brivol::app {

Form15::Form15(ui::Desktop& desktop, Row Dades)
    : Window(desktop, "Form15"), m_loaded(std::move(Dades)),
      ImFoto(new ui::PictureBox("ImFoto", {130, 130})) {
    const bool consultation = station().state().ModeConsulta;
    const Text command = consultation ? Text::QueryDataCommand : Text::CompetitionDataCommand;
    setWindowTitle(withoutAccessKey(text(command)));

    m_identity = new IdentityBoxes(station(), command, 255);
    m_identity->setMinimumWidth(400);
    m_identity->TxTitol->setFilter(ui::allBut("'"));
    // A consultation leaves only the title box open to editing.
    if (consultation)
        m_identity->disableVenueAndDates();
    // The constructor's parameter `desktop` hides the member function of that name, hence `this->`
    // inside the lambda, which runs long after the constructor has returned.
    QPushButton* BtFoto = ui::makeButton("BtFoto", text(Text::LogoButton), [this, consultation] {
        ui::pickPicture(this->desktop(), consultation ? Text::Query : Text::Competition, *ImFoto);
    });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addWidget(m_identity, 0, 0, 2, 1);
    layout->addWidget(ImFoto, 0, 1);
    layout->addWidget(BtFoto, 1, 1, Qt::AlignTop);
    layout->addLayout(makeOkCancelRow("BtSortir", "BtAnular", [this] { save(); }), 2, 0, 1, 2);

    m_identity->TxTitol->setText(m_loaded.valueOrNull("Titol").toText());
    m_identity->TxPave->setText(m_loaded.valueOrNull("Lloc").toText());
    m_identity->TxDate->setText(m_loaded.valueOrNull("Data").toText());
    ImFoto->setStored(m_loaded.valueOrNull("1LogoNom").toBytes());
}

void Form15::save() {
    const QString title = m_identity->TxTitol->text();
    const Fields edited{{"Titol", title},
                        {"Lloc", m_identity->TxPave->text()},
                        {"Data", m_identity->TxDate->text()},
                        {"1LogoNom", ImFoto->stored()}};
    // The window closes only after a successful save; otherwise it stays open with what the user
    // typed. With no changed fields nothing is written, but the title shown is still set.
    if (station().attempt([&] { saveCompetitionData(station(), changedFields(m_loaded, edited), title); }))
        accept();
}

void editCompetitionData(ui::Desktop& desktop) {
    std::optional<Row> Dades;
    // `Dades` is filled only when the read succeeds, so the window must not be built otherwise.
    if (desktop.station().attempt([&] { Dades = readCompetitionData(desktop.station()); }))
        Form15(desktop, *Dades).exec();
}

} // namespace brivol::app
