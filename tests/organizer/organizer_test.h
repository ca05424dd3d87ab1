#pragma once

#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"
#include "support/windows/window_test.h"

#include <QAction>
#include <QLabel>

namespace brivol::organizer {

/// An empty competition, and the organizer once open() has been called.
class OrganizerTest : public test::WindowTest {
protected:
    using WindowTest::WindowTest;

    /// `prepare` runs before the window is shown. The focus is then moved from the number box to the list.
    Form2& open(const std::function<void(Form2&)>& prepare = {}) {
        pc.reload();
        window = std::make_unique<Form2>(desktop);
        if (prepare)
            prepare(*window);
        window->show();
        test::processEvents();
        list().takeFocus();
        return *window;
    }

    /// As when a dialog has been opened over the organizer and closed.
    void reactivate() {
        ui::Window other(desktop, "Other");
        other.show();
        other.close();
        test::processEvents();
    }

    /// Gives the competition judges, and every entry a hoop sheet.
    void prepareForMarks() {
        samples::addJudges(file, 1, 1, 1);
        for (const Row& entry : file.query("SELECT Dorsal FROM gim ORDER BY RowKey"))
            samples::addSheet(file, entry[0].toInt(), Apparatus::Aro);
    }

    EntryList& list() { return window->list(); }
    QAction& action(const QString& name) { return test::find<QAction>(*window, name); }
    QString label(const QString& name) { return test::find<QLabel>(*window, name).text(); }
    void type(const QString& characters) { test::type(*window, characters); }
    void press(QKeyCombination key) { test::press(*window, key); }
    void trigger(const QString& name) { test::trigger(*window, name); }

    /// A column of the list, or the first of a query, joined by commas.
    QString listed(int column = NameColumn) {
        QStringList texts;
        for (int row = 0; row < list().recordCount(); ++row)
            texts << list().text(row, column);
        return texts.join(',');
    }
    QString stored(const QString& sql) { return file.queryTexts(sql).join(','); }

    Database& file = pc.newCompetition();
    std::unique_ptr<Form2> window;
};

} // namespace brivol::organizer
