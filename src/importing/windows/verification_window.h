#pragma once

#include "importing/verification.h"
#include "ui/window.h"

class QListWidget;
class QPushButton;

namespace brivol::importing {

/// The verification of the open competition's results. The check and its corrections are made when the
/// window is made, before it is shown; the six lists then name, per apparatus, who has no result. Closing
/// ranks the competition, finalists included, and adds the counts to this computer's running sums. A file
/// that cannot be read is reported there and then: the lists stay empty, and closing ranks and adds nothing.
/// A double-click on a gymnast's line leaves her, with the apparatus, to the organizer's next activation
/// (`GIM11.PeticioOrganitzador`, `GIM11.EntradaPeticio`) and closes the window.
class VeriRest : public ui::Window {
    Q_OBJECT

public:
    explicit VeriRest(ui::Desktop& desktop);

    /// Nothing when the file could not be read.
    const std::optional<Verification>& verification() const { return m_verification; }

    std::array<QListWidget*, allApparatus.size()> List{};
    QPushButton* BtSortir = nullptr;

protected:
    bool mayClose() override;

private:
    void fillLists();
    void goToLine(Apparatus apparatus);

    std::optional<Verification> m_verification;
    bool m_closed = false;
};

} // namespace brivol::importing
