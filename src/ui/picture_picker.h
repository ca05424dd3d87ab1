#pragma once

#include "ui/folder_browser.h"
#include "ui/picture_box.h"
#include "ui/window.h"

class QCheckBox;
class QListWidget;

namespace brivol::ui {

/// What the user chose in the picture picker.
struct PictureChoice {
    bool withoutPicture = false;
    /// The chosen file: relative to the program folder when it lies in or below it. Empty for none.
    QString path;
    QString fileName;
    /// As PictureBox stores it. Empty without a file, and for one that cannot be read.
    QByteArray picture;

    /// Empties `box` or gives it the picture. Without a readable file, the old picture stays.
    void applyTo(PictureBox& box) const;
};

/// The picture picker: a modal choice of one picture file, or of no picture.
class Form23 : public Window {
    Q_OBJECT

public:
    /// `subject` ends the caption: what the picture is of.
    Form23(Desktop& desktop, Text subject, const QStringList& drives = availableDrives());

    /// Shows the picker. Nothing when the user cancels.
    std::optional<PictureChoice> choose();
    /// Valid from accepted() on.
    const PictureChoice& choice() const { return m_choice; }

private:
    QString fileLabel() const;
    QString selectedPath() const;
    void listFiles();
    void preview();
    void confirm();

    FolderBrowser* m_folders;
    QListWidget* File1;
    PictureBox* Image1;
    QCheckBox* ChGrafic;
    PictureChoice m_choice;
};

/// Lets the user replace or remove the picture of `box`, which has changed by the time its window is
/// activated again.
void pickPicture(Desktop& desktop, Text subject, PictureBox& box);

} // namespace brivol::ui
