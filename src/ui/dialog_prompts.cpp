#include "ui/dialog_prompts.h"

#include "ui/cursors.h"
#include "ui/window.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>

namespace brivol::ui {
namespace {

QMessageBox::Icon iconOf(Severity severity) {
    switch (severity) {
    case Severity::Plain: break;
    case Severity::Information: return QMessageBox::Information;
    case Severity::Question: return QMessageBox::Question;
    case Severity::Warning: return QMessageBox::Warning;
    case Severity::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

std::vector<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok: break;
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

QMessageBox::StandardButton buttonOf(Answer answer) {
    switch (answer) {
    case Answer::Ok: break;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

/// Gives the name all the room that the size and the date do not need. Every file listed is of one type.
void fitColumns(const QFileDialog& dialog) {
    enum Column { Name, Size, Type, Date };
    const auto* files = dialog.findChild<QTreeView*>();
    if (!files)
        return;
    QHeaderView& header = *files->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setSectionResizeMode(Name, QHeaderView::Stretch);
    header.hideSection(Type);
}

/// A short message would make the box too narrow for its title, which window managers set in bold.
void fitTitle(QMessageBox& box) {
    const int width = titleBarWidth(box);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, -1);
}

/// Several messages set a space before their closing question or exclamation mark, or before a colon. A
/// box's word wrap would then leave the mark alone on the last line, so it is tied to the word before it.
/// A hyphenated word ("salvá-las") stays whole too, as breaking it at its hyphen is wrong in Portuguese.
QString keepMarksWithTheirWords(QString text) {
    static const QRegularExpression spaceBeforeMark(" +(?=[?!:;](\\s|$))");
    static const QRegularExpression hyphenInWord("(?<=\\w)-(?=\\w)",
                                                 QRegularExpression::UseUnicodePropertiesOption);
    constexpr char16_t wordJoiner = 0x2060;
    return text.replace(spaceBeforeMark, QString(QChar::Nbsp))
        .replace(hyphenInWord, QString(u'-') + QChar(wordJoiner));
}

QString chooseFile(QWidget* owner, const FileRequest& request, QFileDialog::AcceptMode mode) {
    const IdleCursor idle;
    QFileDialog dialog(owner, request.title, request.folder);
    dialog.setObjectName("FileDialog");
    // The desktop's own dialog would speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmsReplacing);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.extension.isEmpty()) {
        dialog.setNameFilter(request.description + " (" +
                             (request.onlyName ? request.name : "*." + request.extension) + ')');
        dialog.setDefaultSuffix(request.extension);
    }
    dialog.selectFile(request.name);
    fitColumns(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

Answer DialogPrompts::show(const Message& message) {
    const IdleCursor idle;
    QMessageBox box(owner());
    box.setObjectName("MessageBox");
    box.setWindowTitle(message.title.isEmpty() ? QApplication::applicationName() : message.title);
    box.setIcon(iconOf(message.severity));
    box.setTextFormat(Qt::PlainText);
    box.setText(keepMarksWithTheirWords(message.text));
    const std::vector<Answer> answers = answersOf(message.buttons);
    for (const Answer answer : answers)
        box.addButton(buttonOf(answer));
    box.setDefaultButton(buttonOf(message.defaultAnswer.value_or(answers.front())));
    // Left to itself, Qt would make Escape mean Abort.
    box.setEscapeButton(buttonOf(answers.back()));
    fitTitle(box);

    const auto chosen = std::ranges::find(answers, box.exec(), buttonOf);
    return chosen == answers.end() ? answers.back() : *chosen;
}

QString DialogPrompts::fileToOpen(const FileRequest& request) {
    return chooseFile(owner(), request, QFileDialog::AcceptOpen);
}

QString DialogPrompts::fileToSave(const FileRequest& request) {
    return chooseFile(owner(), request, QFileDialog::AcceptSave);
}

std::optional<int> DialogPrompts::colour(const ColourRequest& request) {
    const auto number = [](const QColor& colour) {
        return colour.blue() * 65536 + colour.green() * 256 + colour.red();
    };
    const QColor initial(request.initial & 0xFF, (request.initial >> 8) & 0xFF,
                         (request.initial >> 16) & 0xFF);
    // The desktop's own dialog would speak the desktop's language.
    const QColor chosen = QColorDialog::getColor(
        initial, owner(), request.title.isEmpty() ? QApplication::applicationDisplayName() : request.title,
        QColorDialog::DontUseNativeDialog);
    return chosen.isValid() ? std::optional(number(chosen)) : std::nullopt;
}

void DialogPrompts::beep() {
    QApplication::beep();
}

QWidget* DialogPrompts::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* active = m_desktop ? m_desktop->activeWindow() : nullptr;
    return active && active->isVisible() ? active->window() : nullptr;
}

} // namespace brivol::ui
