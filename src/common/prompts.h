#pragma once

#include <QString>

#include <optional>

namespace brivol {

enum class Severity { Plain, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

/// A message box. Its texts are shown as they are, never as markup.
struct Message {
    QString title; ///< The program's name when empty.
    QString text;
    Severity severity = Severity::Plain;
    Buttons buttons = Buttons::Ok;
    std::optional<Answer> defaultAnswer; ///< The first button when not given.
};

/// A file dialog.
struct FileRequest {
    QString title;
    QString folder;
    QString description; ///< What the listed files are called.
    QString extension;   ///< Without the point. A name typed without an extension gets it.
    QString name;        ///< The name offered when the dialog opens.
    /// Only the files of that name are listed.
    bool onlyName = false;
    /// Whether saving asks before it gives the path of an existing file. Not when the caller refuses those.
    bool confirmsReplacing = true;
};

/// A colour dialog. Colours are colour numbers, as stored: blue * 65536 + green * 256 + red.
struct ColourRequest {
    QString title; ///< The program's name when empty.
    int initial = 0;
};

/// The one way in which the program interrupts its user. Never call it inside a transaction: the other
/// computers would wait for the answer too.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer show(const Message& message) = 0;
    /// The chosen path, which need not exist; empty when the user cancels.
    virtual QString fileToOpen(const FileRequest& request) = 0;
    /// The chosen path; empty when the user cancels.
    virtual QString fileToSave(const FileRequest& request) = 0;
    /// The chosen colour number; nothing when the user cancels.
    virtual std::optional<int> colour(const ColourRequest& request) = 0;
    virtual void beep() = 0;
};

/// The title of failure reports and of some questions, the same in every language.
inline constexpr auto controlTitle = "Control";

} // namespace brivol
