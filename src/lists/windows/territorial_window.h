#pragma once

#include "formats/pictures.h"
#include "lists/windows/lookup_editing.h"
#include "printing/request.h"
#include "ui/tool_bar.h"
#include "ui/window.h"

namespace brivol::lists {

/// The territorial federations of one federation: `Federacio` rows whose `Ter` is its abbreviation, edited in
/// the grid with the federations' rename and delete cascades. Every row typed here belongs to the parent.
/// It is modal: `Territorial(desktop, name, abre).exec()`.
class Territorial : public ui::Window {
    Q_OBJECT

public:
    Territorial(ui::Desktop& desktop, const QString& Federacio, const QString& abre);

    ui::Grid& grid() const { return *SgLlistat; }

signals:
    /// Print the territories, all of them or those chosen.
    void printRequested(const printing::GeneralListing& listing);

protected:
    bool mayClose() override;

private:
    QWidget* makeHeader();
    void reload();
    void add();
    void remove();
    void print();

    QString m_Federacio;
    QString m_abre;
    formats::Pictures m_pictures;
    FlagCells m_flags{[this](const QString& abre) { return m_pictures.territoryFlag(abre); }};
    ui::ToolBar* TbEntrena;
    ui::Grid* SgLlistat;
    LookupEditing m_editing;
};

} // namespace brivol::lists
