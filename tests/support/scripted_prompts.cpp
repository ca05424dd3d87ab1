/*
 * Plays the user from three first-in, first-out queues: replies to questions, file paths and
 * colours. Each question or dialog takes the front entry of its queue; when none is left, it fails
 * the test and gives a fixed fallback. Messages and questions also go into one log, in the order
 * shown, which take() empties. The destructor judges what remains in the queues and the log.
 */
#include "support/scripted_prompts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace brivol::test {

ScriptedPrompts::~ScriptedPrompts() {
    EXPECT_TRUE(m_replies.empty() && m_files.empty() && m_colours.empty())
        << "An expected prompt never came.";
    for (const Message& message : m_shown) {
        if (message.severity == Severity::Critical && message.buttons == Buttons::Ok)
            ADD_FAILURE() << "Unexpected message: " << message.text.toStdString();
    }
}

void ScriptedPrompts::answer(Answer answer, std::function<void()> meanwhile) {
    m_replies.push_back({answer, std::move(meanwhile)});
}

void ScriptedPrompts::chooseFile(const QString& path) {
    m_files.push_back(path);
}

void ScriptedPrompts::chooseColour(std::optional<int> colour) {
    m_colours.push_back(colour);
}

std::vector<Message> ScriptedPrompts::take() {
    return std::exchange(m_shown, {});
}

QString ScriptedPrompts::takeText() {
    QStringList texts;
    for (const Message& message : take())
        texts << message.text;
    return texts.join(u'\n');
}

Answer ScriptedPrompts::show(const Message& message) {
    m_shown.push_back(message);
    // Returns before the queue is touched, so a queued answer waits for the next real question.
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_replies.empty()) {
        ADD_FAILURE() << "Unexpected question: " << message.text.toStdString();
        if (message.buttons == Buttons::AbortRetryIgnore)
            return Answer::Ignore;
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    // Copied and taken off the queue before `meanwhile` runs, since that may itself raise a
    // question or queue an answer, and must not meet this reply again.
    const Reply reply = m_replies.front();
    m_replies.pop_front();
    if (reply.meanwhile)
        reply.meanwhile();
    return reply.answer;
}

QString ScriptedPrompts::fileToOpen(const FileRequest& request) {
    lastFileRequest = request;
    if (m_files.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << request.title.toStdString();
        return {};
    }
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

std::optional<int> ScriptedPrompts::colour(const ColourRequest& request) {
    lastColourRequest = request;
    // Only an empty queue is a failure; a queued nullopt is a cancelled dialog.
    if (m_colours.empty()) {
        ADD_FAILURE() << "Unexpected colour dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    const std::optional<int> colour = m_colours.front();
    m_colours.pop_front();
    return colour;
}

} // namespace brivol::test
