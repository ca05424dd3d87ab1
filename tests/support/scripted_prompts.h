#pragma once

#include "common/prompts.h"

#include <deque>
#include <functional>
#include <vector>

namespace brivol::test {

/// A user whose answers are given beforehand. The test fails on a question without an answer, on an answer
/// that is never asked for, and on a critical message that it does not take().
class ScriptedPrompts : public Prompts {
public:
    ~ScriptedPrompts() override;

    /// Queues the answer to the next question. A message with only an OK button needs none.
    /// `meanwhile` runs while the question is on the screen.
    void answer(Answer answer, std::function<void()> meanwhile = {});
    /// Queues the choice of the next file dialog; "" cancels it.
    void chooseFile(const QString& path);
    /// Queues the choice of the next colour dialog; nothing cancels it.
    void chooseColour(std::optional<int> colour);

    /// The messages and questions shown since the last call.
    std::vector<Message> take();
    /// The texts of take(), one to a line.
    QString takeText();

    Answer show(const Message& message) override;
    QString fileToOpen(const FileRequest& request) override;
    QString fileToSave(const FileRequest& request) override { return fileToOpen(request); }
    std::optional<int> colour(const ColourRequest& request) override;
    void beep() override { ++beeps; }

    FileRequest lastFileRequest;
    ColourRequest lastColourRequest;
    int beeps = 0;

private:
    struct Reply {
        Answer answer;
        std::function<void()> meanwhile;
    };

    std::deque<Reply> m_replies;
    std::deque<QString> m_files;
    std::deque<std::optional<int>> m_colours;
    std::vector<Message> m_shown;
};

} // namespace brivol::test
