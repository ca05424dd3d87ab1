#pragma once

#include "exporting/export_request.h"
#include "ui/window.h"

#include <array>

class QCheckBox;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace brivol::exporting {

/// The export window: which lists and classifications of the open file to export, and the two exports. Each
/// opening starts from initialRequest(). The caller closes the classification windows first.
class Exportar : public ui::Window {
    Q_OBJECT

public:
    /// The captions of the main window's individual and team classification commands, as they stand.
    Exportar(ui::Desktop& desktop, const QString& individualCaption, const QString& teamCaption);

    const ExportRequest& request() const { return m_request; }

private:
    QWidget* makeBoxes(const QString& individualCaption, const QString& teamCaption);
    QWidget* makeButtonRow();
    void boxClicked(int index);
    void categoryClicked();
    void excelClicked();
    void accessClicked();
    void markBuilding(std::optional<Box> box);
    void showButtons(bool exports, bool close);

    ExportRequest m_request;
    std::array<QCheckBox*, boxCount> ChExel{};
    QCheckBox* ChCat = nullptr;
    QCheckBox* ChOrdre = nullptr;
    QPushButton* BtExel = nullptr;
    QPushButton* BtAcces = nullptr;
    QPushButton* BtSortir = nullptr;
    QProgressBar* PbExcel = nullptr;
    QStackedWidget* m_buttonRow = nullptr;
    std::optional<Box> m_building;
};

} // namespace brivol::exporting
