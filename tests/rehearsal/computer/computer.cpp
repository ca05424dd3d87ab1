/*
 * Runs the program inside this process and works it through its real menu commands, as an operator
 * would. Events go to standard output, one line each, and informational log messages are counted
 * as quiet failures. Computer fills in the settings before it starts the program and shows the
 * main window. Operator answers the message boxes met on the way and notes whether the last one
 * told of a locked file, which Computer::open uses to decide on another attempt.
 */
#include "computer.h"

#include "app/main_window_fixture.h"
#include "app/preferences.h"
#include "app/windows/start_up.h"
#include "app/windows/wiring/wiring.h"
#include "support/windows/user.h"

#include <cstdio>

namespace brivol::rehearsal {

// The detail is squeezed to one line, so that a message of several lines stays one event, and
// flushing sends it out at once even through a pipe.
void report(const QString& event, const QString& detail) {
    std::fputs((event + u' ' + detail.simplified() + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

namespace {

QtMessageHandler logged = nullptr;
int quietCount = 0;

void hearLog(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtInfoMsg) {
        ++quietCount;
        report("quiet", text);
    }
    if (logged)
        logged(type, context, text);
    else
        std::fputs(qPrintable(text + u'\n'), stderr);
}

} // namespace

void reportQuietFailures() {
    // Call this once: a second call would store hearLog as its own predecessor, and it would then
    // call itself without end.
    logged = qInstallMessageHandler(hearLog);
}

int quietFailures() {
    return quietCount;
}

Answer Operator::show(const Message& message) {
    if (message.buttons == Buttons::OkCancel)
        return Answer::Ok;
    if (message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel)
        return toQuestions;
    // Confirmations and questions have returned by now and are not counted.
    ++messages;
    // Another computer has held the file for longer than the program waits: an operator tries again. The
    // code stands first in a step's message, and in brackets in the engine's detail of a refused opening.
    const QString code = QString::number(int(DatabaseError::Kind::Locked));
    const bool locked = message.text.contains(code + u' ') || message.text.contains(u'(' + code + u':');
    lastWasLocked = locked;
    report(locked ? "locked" : "message", message.text);
    if (message.buttons == Buttons::AbortRetryIgnore)
        return locked ? Answer::Retry : afterFailedStep;
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

Computer::Computer(const QDir& home, const OrganizerOptions& options)
    : settings(home.filePath("settings.conf")), station({.folder = ProgramFolder(home.filePath("Brivol/RG")),
                                                         .locale = QLocale::c(),
                                                         .clock = [] { return QDateTime::currentDateTime(); },
                                                         .readerLimit = std::chrono::seconds(2)},
                                                        settings, user) {
    settings.set(app::languageSetting, int(Language::English));
    settings.set("Preferencies/Impresora", "PDF");
    for (const char* view : {"LlistatCompe/Classificacions", "LlistatCompe/RegistreNotes"})
        settings.setFlagText(view, true);
    options.write(settings);

    app::startUp(desktop);
    try {
        app::saveOwnClub(station.general(), {{"club", "Girona"}, {"Fotos", test::samplePicture()}});
    } catch (const DatabaseError&) {
        // A damaged general database keeps no club of the user's own: the program is worked without one.
    }
    app::wireWindows(mainWindow.emplace(desktop));
    mainWindow->show();
}

bool Computer::open(const QString& path) {
    user.chosenFile = path;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Cleared for each attempt, so that a refusal for another reason ends the loop instead of
        // being retried up to 20 times.
        user.lastWasLocked = false;
        test::trigger(*mainWindow, "MnuFitxerObrir");
        if (station.hasOpenFile() || !user.lastWasLocked)
            break;
    }
    return station.hasOpenFile();
}

QPointer<organizer::Form2> Computer::openOrganizer() {
    test::trigger(*mainWindow, "MnuEditarDades");
    // Null if the active window is not the organizer.
    return qobject_cast<organizer::Form2*>(desktop.activeWindow());
}

} // namespace brivol::rehearsal
