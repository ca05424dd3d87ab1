#pragma once

#include "data/workstation.h"

#include <QWidget>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace brivol::ui {

/// What stands for the drives here: the home folder, the root and the mounted volumes.
QStringList availableDrives();

/// A tree of folders, `Dir1`, over a list of drives, `Drive1`. Each drive remembers the folder last shown.
class FolderBrowser : public QWidget {
    Q_OBJECT

public:
    /// The question, with Retry and Cancel, about a drive that cannot be read.
    using DriveQuestion = std::function<Message(const QString& drive)>;

    /// When the user gives up on a drive, the browser goes to `fallback`.
    FolderBrowser(Workstation& station, const QStringList& drives, DriveQuestion question, QString fallback);

    const QString& folder() const { return m_folder; }
    /// Shows `path`, or the nearest folder above it that exists.
    void setFolder(const QString& path);

signals:
    void folderChanged();

private:
    QString driveOf(const QString& path) const;
    void changeDrive(const QString& drive);
    void listSubfolders(QTreeWidgetItem& item);
    QTreeWidgetItem& openSubfolder(QTreeWidgetItem& item, const QString& name);
    void follow(const QTreeWidgetItem* item);

    Workstation& m_station;
    DriveQuestion m_question;
    QString m_fallback;
    QString m_folder;
    QHash<QString, QString> m_lastFolders; ///< By drive.
    QComboBox* Drive1;
    QTreeWidget* Dir1;
};

} // namespace brivol::ui
