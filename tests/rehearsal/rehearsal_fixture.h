#pragma once

#include "app/main_window_fixture.h"
#include "rehearsal/shown_lines.h"

namespace brivol::rehearsal {

/// The whole program on a computer whose decimal separator, which its operator types too, is `separator`,
/// with the print formats in place and PDF as its printer.
class RehearsalFixture : public test::MainWindowFixture {
protected:
    RehearsalFixture(char separator, Language language);
    ~RehearsalFixture() override;

    /// Opens a classification with Ctrl and `key`, reads it and closes it. The figures that it works out
    /// itself have the computer's separator, and are read with a point.
    Lines onScreen(Qt::Key key, const QString& list);
    /// Prints `document` of the print dialog to the PDF file `path`, and reads it back. `choose` sets the
    /// dialog's options once the document is chosen.
    Lines onPaper(const QString& document, const QString& path,
                  const std::function<void(QWidget&)>& choose = {});

    /// The organizer, which is to be the active window.
    QWidget& organizer();
    /// The text of the organizer's control `name`.
    QString shown(const QString& name);
    /// `text` with the computer's separator for its points.
    QString withSeparator(QString text) const;

    const char m_separator;

private:
    const QLocale m_usualLocale;
};

} // namespace brivol::rehearsal
