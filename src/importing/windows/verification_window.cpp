/*
 * Checks the open competition's results while the window is being built, lists the missing ones
 * per apparatus, and ranks the file on closing. m_verification links these steps: it is set only
 * when the check succeeds, and without it the lists stay empty and closing does no work. A
 * double-click leaves a request in the shared state and then closes the window, so it leads to the
 * same ranking.
 */
#include "importing/windows/verification_window.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "ranking/ranks.h"
#include "ui/controls.h"
#include "ui/units.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brivol::importing {
namespace {

// Holds the entry number on lines that name a missing result. Summary lines carry no such data,
// which is how goToLine() tells them apart.
constexpr int numberRole = Qt::UserRole;

} // namespace

VeriRest::VeriRest(ui::Desktop& desktop) : Window(desktop, "VeriRest") {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(withoutAccessKey(text(Text::VerifyResults)));
    setFixedSize(ui::pixelsFromTwips(10140), ui::pixelsFromTwips(8850));

    auto* lists = new QVBoxLayout;
    for (const Apparatus apparatus : allApparatus) {
        auto* list = new QListWidget;
        list->setObjectName("List" + QString::number(int(apparatus)));
        connect(list, &QListWidget::itemDoubleClicked, this, [this, apparatus] { goToLine(apparatus); });
        lists->addWidget(list);
        // Apparatus values count from 1 and the array from 0: apparatus 1 is kept in List[0].
        List[int(apparatus) - 1] = list;
    }
    BtSortir = ui::makeButton("BtSortir", text(Text::CloseButton), [this] { close(); });
    setEnterButton(BtSortir);
    setEscapeButton(BtSortir);
    auto* side = new QVBoxLayout;
    side->addSpacing(ui::pixelsFromTwips(360));
    side->addWidget(BtSortir);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(side);

    // A check of a large competition takes a moment, and the window shows only its outcome.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    station().attempt(
        [&] { m_verification = verifyResults(station().competition(), verificationSwitches(station())); });
    QApplication::restoreOverrideCursor();
    if (m_verification) {
        // Set only after a check that went through, since the check may have corrected results.
        station().state().HiHaCanviResultats = true;
        fillLists();
    }
}

void VeriRest::fillLists() {
    const Language language = station().state().Idioma;
    for (const Apparatus apparatus : allApparatus) {
        QListWidget& list = *List[int(apparatus) - 1];
        const ApparatusCheck& check = m_verification->apparatus[apparatus];
        for (const MissingResult& missing : check.missing) {
            auto* line = new QListWidgetItem(missingLine(language, apparatus, missing), &list);
            line->setData(numberRole, missing.Num);
        }
        // Added as plain text without a number, so a double-click on it does nothing.
        if (check.missing.empty())
            list.addItem(summaryLine(language, apparatus, check.unserved));
        if (check.unserved) {
            QPalette palette = list.palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            list.setPalette(palette);
        }
        list.setCurrentRow(0);
    }
}

void VeriRest::goToLine(Apparatus apparatus) {
    const QListWidgetItem* line = List[int(apparatus) - 1]->currentItem();
    if (!line || !line->data(numberRole).isValid())
        return;
    GIM11& state = station().state();
    // ShowScores needs both rotations and judges; with either one absent the entry is only
    // located.
    state.PeticioOrganitzador = state.HiHaRotacions && state.HiHaJutges ? OrganizerRequest::ShowScores
                                                                        : OrganizerRequest::EntryLocated;
    // The request has to be complete before close(), because the window is finished after that.
    state.EntradaPeticio = RequestedEntry{line->data(numberRole).toInt(), apparatus};
    close();
}

bool VeriRest::mayClose() {
    // exchange() returns the old flag and sets it, so the first close does the work and a later
    // one passes straight through. Without this the counts would be added to the running sums
    // twice.
    if (!m_verification || std::exchange(m_closed, true))
        return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ranking::rankOpenFile(station());
    QApplication::restoreOverrideCursor();
    addToRunningSums(station().settings(), *m_verification);
    return true;
}

} // namespace brivol::importing
