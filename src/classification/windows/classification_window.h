#pragma once

#include "classification/live_classification.h"
#include "classification/print_preset.h"
#include "classification/windows/placed_window.h"
#include "classification/windows/table_grid.h"

#include <QTimer>

class QLabel;

namespace brivol::ui {
class ToolBar;
}

namespace brivol::classification {

class DetailsPopup;
class HeaderBar;

/// A live classification inside the main window: `Form3` for one apparatus, `Form4` for the all-around and
/// `Form16` for the teams.
class ClassificationWindow : public PlacedWindow {
    Q_OBJECT

public:
    enum class Command { Kind, Reference, Value, Penalties, Order, History, Print, Close };

    /// Presents the classification.
    ClassificationWindow(ui::Desktop& desktop, const Subject& subject);

    const Subject& subject() const { return m_list.subject(); }

    /// Starts afresh from the open file, the shared selection and the refresh settings. A failure is
    /// reported, and leaves the list empty.
    void present();

signals:
    /// The print button is disabled until this is connected.
    void printRequested(const PrintPreset& preset);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void activated() override;
    void deactivated() override;

private:
    /// Runs the refresh timer as this computer's options say, as a presentation does.
    void followRefreshSetting();
    void addButtons();
    void layOut();
    void watchGrid();
    /// Null when this kind of window does not have it.
    QAction* button(Command command) const;
    std::optional<Command> commandAt(int column) const;

    void refresh();
    void run(Command command);
    void change(void (LiveClassification::*operation)());
    void togglePopup(Command command);

    void display(TableGrid::Position position);
    void alignPictures();
    void updateButtons();
    QString title() const;

    LiveClassification m_list;
    HeaderBar* m_header;
    ui::ToolBar* m_toolBar;
    QLabel* m_title;
    TableGrid* m_grid;
    DetailsPopup* m_popup = nullptr;
    QTimer* m_timer;
    std::map<Command, int> m_buttons; ///< Their positions in the toolbar.
    bool m_orderLocked = false;
};

} // namespace brivol::classification
