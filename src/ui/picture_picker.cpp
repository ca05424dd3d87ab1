/*
 * Lets the user choose a picture file, or none, and hands the choice to a PictureBox. A new folder
 * fills the file list, whose current row drives the preview; ticking ChGrafic empties the preview,
 * and previewing a file unticks it. Nothing reaches the caller's box until confirm() has filled
 * m_choice and accepted the dialog.
 */
#include "ui/picture_picker.h"

#include "common/text.h"
#include "data/default_folders.h"
#include "ui/controls.h"
#include "ui/cursors.h"

#include <QListWidget>

namespace brivol::ui {

void PictureChoice::applyTo(PictureBox& box) const {
    // A choice without a picture carries empty bytes, which clear the box; empty bytes from an
    // unreadable file are held back here.
    if (withoutPicture || !picture.isEmpty())
        box.setStored(picture);
}

Form23::Form23(Desktop& desktop, Text subject, const QStringList& drives)
    : Window(desktop, "Form23"), File1(new QListWidget), Image1(new PictureBox("Image1", {200, 200})) {
    setWindowTitle(text(Text::Picture) + u' ' + text(subject));
    const QString start = startFolder(station(), DefaultFolder::Imatges);
    const auto aboutDrive = [this](const QString& drive) {
        return Message{text(Text::DriveCheckTitle),
                       text(Text::CannotReadDrivePrefix) + u' ' + drive + "\t\n" +
                           text(Text::CheckDriveAdvice),
                       Severity::Warning, Buttons::RetryCancel};
    };
    m_folders = new FolderBrowser(station(), drives, aboutDrive, start);
    connect(m_folders, &FolderBrowser::folderChanged, this, &Form23::listFiles);

    File1->setObjectName("File1");
    connect(File1, &QListWidget::currentRowChanged, this, &Form23::preview);
    // Clicking the current file changes no row, so after a tick in ChGrafic this click is what
    // brings its preview back.
    connect(File1, &QListWidget::itemClicked, this, [this] {
        if (ChGrafic->isChecked())
            preview();
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, &Form23::confirm);
    ChGrafic = makeCheckBox("ChGrafic", text(Text::WithoutPictureOption), [this] {
        if (ChGrafic->isChecked())
            Image1->setStored({});
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(makeLabel("LbFit", fileLabel(), File1), 0, 0);
    layout->addWidget(File1, 1, 0, 3, 1);
    layout->addWidget(m_folders, 0, 1, 4, 1);
    layout->addWidget(Image1, 1, 2);
    layout->addWidget(ChGrafic, 2, 2);
    layout->setRowStretch(3, 1);
    layout->addLayout(makeOkCancelRow("BtAcord", "BtAnular", [this] { confirm(); }), 4, 0, 1, 3);
    resize(740, 400);
    // Comes last, since a folder change leads to listFiles() and preview(), which use the controls
    // made above.
    m_folders->setFolder(start);
}

std::optional<PictureChoice> Form23::choose() {
    return exec() == Accepted ? std::optional(m_choice) : std::nullopt;
}

QString Form23::fileLabel() const {
    QString label = text(Text::FileMenu);
    const Language language = station().state().Idioma;
    if (language == Language::Spanish || language == Language::Portuguese)
        label = withAccessKey(withoutAccessKey(label), 1);
    return label + " :";
}

QString Form23::selectedPath() const {
    const QListWidgetItem* file = File1->currentItem();
    return file ? QDir(m_folders->folder()).filePath(file->text()) : QString();
}

void Form23::listFiles() {
    // PNG too, which logos and photos mostly come in now.
    const QStringList patterns{"*.bmp", "*.ico", "*.jpg", "*.gif", "*.dib", "*.jpeg", "*.png"};
    File1->clear();
    // QDir::IgnoreCase is a sort flag here: b.png comes between A.png and C.png.
    File1->addItems(QDir(m_folders->folder()).entryList(patterns, QDir::Files, QDir::IgnoreCase));
    // Selecting the first row runs preview(); without a file, preview() would do nothing, so the
    // picture is emptied directly.
    if (File1->count() > 0)
        File1->setCurrentRow(0);
    else
        Image1->setStored({});
}

void Form23::preview() {
    if (!File1->currentItem())
        return;
    ChGrafic->setChecked(false);
    const BusyCursor busy;
    // An unreadable file leaves the preview as it was, and only confirm() reports it.
    if (const QByteArray picture = loadPicture(selectedPath()); !picture.isEmpty())
        Image1->setStored(picture);
}

void Form23::confirm() {
    m_choice = {.withoutPicture = ChGrafic->isChecked()};
    if (const QString path = selectedPath(); !m_choice.withoutPicture && !path.isEmpty()) {
        // With the program in C:/App, C:/App/logos/a.png becomes logos/a.png; the closing slash
        // keeps C:/App2/a.png whole.
        const QString programFolder = station().folder().path() + u'/';
        m_choice.path = path.startsWith(programFolder) ? path.mid(programFolder.size()) : path;
        m_choice.fileName = QFileInfo(path).fileName();
        m_choice.picture = loadPicture(path);
        // The dialog is still accepted, with the path and name set but no bytes.
        if (m_choice.picture.isEmpty())
            station().prompts().show(
                {windowTitle(), text(Text::TheFile) + u' ' + m_choice.fileName + text(Text::IsFaultySuffix),
                 Severity::Warning});
    }
    accept();
}

void pickPicture(Desktop& desktop, Text subject, PictureBox& box) {
    Form23 picker(desktop, subject);
    // Runs before exec() returns, so the box has its new picture by then.
    QObject::connect(&picker, &QDialog::accepted, &box, [&] { picker.choice().applyTo(box); });
    picker.exec();
}

} // namespace brivol::ui
