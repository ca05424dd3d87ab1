#pragma once

#include "consultations/listing.h"
#include "consultations/options.h"
#include "ui/window.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace brivol::consultations {

/// The consultations window: the competitions that a consultation gathers, its options and criterion, the
/// build and the save. It loads the open consultation, if any, and deletes a work file left by an earlier
/// build. The caller closes the classification windows first, and gives the save.
class Consulta : public ui::Window {
    Q_OBJECT

public:
    /// Saves the built consultation with `options`, and marks `listing` from the saved file. The saved
    /// consultation's title; nothing when it was not saved, which the user has been told.
    using Saver = std::function<std::optional<QString>(const ConsultationOptions& options, Listing& listing)>;

    explicit Consulta(ui::Desktop& desktop);

    void setSaver(Saver saver) { m_saver = std::move(saver); }

    /// Loads the list and the options of the consultation `FitxerConsulta`, after asking whether the listed
    /// competitions stay. False when the user cancelled or it could not be read, which changes nothing.
    bool ConsultaAfegirLlistat();
    /// Sets the captions in the interface language.
    void Strings();

    const Listing& listing() const { return m_listing; }
    const ConsultationOptions& options() const { return m_options; }

    QString NomCriteri;     ///< The chosen criterion; empty for the stored default.
    QString FitxerConsulta; ///< The consultation whose list was loaded; empty for a new one.

protected:
    void activated() override;
    bool mayClose() override;

private:
    void addClicked();
    void addFile(const QString& path);
    void removeClicked();
    void newClicked();
    void buildClicked();
    bool save();
    void showListing(std::optional<std::size_t> selected);
    /// N counts no more results than there are listed competitions; none when none is listed.
    void keepNWithinListing();
    void setBuildable(bool buildable);
    void showTitle(const QString& title);

    Saver m_saver;
    Listing m_listing;
    ConsultationOptions m_options;
    QString CarpetaFitxers; ///< Where the add dialog opens: the last file chosen there.
    bool CreadaPerPunts = false;

    QLabel* LbTitol;
    QListWidget* LsTitol;
    QProgressBar* PnTitol;
    QPushButton* BtCrear;
    QPushButton* BtOpcions;
    QPushButton* BtCriteri;
    QPushButton* BtDesar;
    QPushButton* BtAnular;
    QPushButton* BtNova;
    QPushButton* BtAfegir;
    QPushButton* BtBorrar;
};

} // namespace brivol::consultations
