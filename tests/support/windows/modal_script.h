#pragma once

#include <QWidget>

#include <functional>
#include <list>

namespace brivol::test {

/// Plays the user in modal windows, which keep the test's own code waiting. Say what is to happen before
/// the step that opens one:
///
///     modals.expect("Form15", [](QWidget& dialog) { click(dialog, "BtSortir"); });
///     trigger(mainWindow, "MnuEditarTitol");
///
/// The test fails if a modal window comes unexpectedly or its script leaves it open (it is then hidden, so
/// that nothing hangs), and if an expected one never comes.
class ModalScript : public QObject {
public:
    using Script = std::function<void(QWidget& window)>;

    ModalScript();
    ~ModalScript() override;

    /// Runs `script` once, when the modal window called `name` has next been shown and activated.
    void expect(const QString& name, Script script);
    /// Runs `script` in every modal window that is not expected, and these no longer fail the test.
    void otherwise(Script script) { m_otherwise = std::move(script); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void playWhenOnTop(QWidget& window);
    void play(QWidget& window);

    std::list<std::pair<QString, Script>> m_expected;
    Script m_otherwise;
};

} // namespace brivol::test
