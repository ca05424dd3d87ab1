#pragma once

#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QDialog>

namespace brivol::entries {

/// A desktop with an empty competition open.
class CompetitionWindowTest : public test::WindowTest {
protected:
    QString shown(const QString& sql) { return test::shownRows(file, sql); }

    /// Opens a modal window, and lets `script` play the user until it is closed.
    void play(QDialog&& window, test::ModalScript::Script script) {
        modals.expect(window.objectName(), std::move(script));
        window.exec();
    }

    Database& file = pc.newCompetition();
    Database& general = pc.station.general();
};

} // namespace brivol::entries
