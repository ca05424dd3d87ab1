#pragma once

#include "app/windows/main_window.h"
#include "data/organizer_options.h"
#include "organizer/windows/organizer_window.h"
#include "support/windows/modal_script.h"

#include <QPointer>

namespace brivol::rehearsal {

/// Tells the rehearsal of something that has happened. The line is not lost if the process is killed next.
void report(const QString& event, const QString& detail = {});

/// Reports as "quiet" each failure that the program logs and tries again at the next tick without a message,
/// as a timer's read.
void reportQuietFailures();
/// How many such failures have been reported so far.
int quietFailures();

/// Agrees to what is proposed, and reports each "message" that is shown, or "locked" for one that says that
/// another computer holds the file.
class Operator : public Prompts {
public:
    Answer show(const Message& message) override;
    QString fileToOpen(const FileRequest&) override { return chosenFile; }
    QString fileToSave(const FileRequest&) override { return chosenFile; }
    std::optional<int> colour(const ColourRequest&) override { return std::nullopt; }
    void beep() override {}

    QString chosenFile;
    Answer afterFailedStep = Answer::Ignore;
    Answer toQuestions = Answer::Yes; ///< To those of Yes and No.
    int messages = 0;                 ///< Those shown so far, questions left aside.
    bool lastWasLocked = false;       ///< The last message said that another computer holds the file.
};

/// The whole program, started as main() starts it, with its settings and its own files under `home`.
class Computer {
public:
    Computer(const QDir& home, const OrganizerOptions& options);

    /// Opens a file through the menu, and tells whether the program has taken it. Refused because another
    /// computer holds the file for longer than the program waits, an operator opens it again.
    bool open(const QString& path);
    /// Null when it has closed again at once.
    QPointer<organizer::Form2> openOrganizer();

    Settings settings;
    Operator user;
    Workstation station;
    ui::Desktop desktop{station};
    test::ModalScript modals;
    std::optional<app::MDIForm1> mainWindow;
};

} // namespace brivol::rehearsal
