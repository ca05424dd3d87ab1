/*
 * Shows a folder tree that is read from disk one level at a time, below a drive picked in a combo
 * box. setFolder() rebuilds the tree from the drive down to the wanted folder, and changeDrive()
 * ends there too, once the drive can be read or the user has given up. Both that and a selection
 * in the tree change the current item, which leads to follow(), where the folder is stored,
 * remembered for its drive and announced.
 */
#include "ui/folder_browser.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QHeaderView>
#include <QStorageInfo>
#include <QTreeWidget>

namespace brivol::ui {
namespace {

constexpr int pathRole = Qt::UserRole;

QString pathOf(const QTreeWidgetItem& item) {
    return item.data(0, pathRole).toString();
}

QTreeWidgetItem* makeItem(const QString& caption, const QString& path) {
    auto* item = new QTreeWidgetItem({caption});
    item->setData(0, pathRole, path);
    item->setIcon(0, icon("folder"));
    // Looking into every folder for subfolders would be slow on a network.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// The separator matters: "/runner" starts with "/run" but is not within it. The root already ends
// in one, and a second would match nothing below it.
bool isWithin(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// "/run/media/disk" lies within "/run", yet counts as a user's volume, hence the exception.
bool belongsToTheSystem(const QString& mountPoint) {
    const QStringList folders{"/boot", "/dev", "/proc", "/run", "/snap", "/sys"};
    return !isWithin(mountPoint, "/run/media") &&
           std::ranges::any_of(folders, [&](const QString& folder) { return isWithin(mountPoint, folder); });
}

} // namespace

QStringList availableDrives() {
    QStringList drives{QDir::homePath(), QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!belongsToTheSystem(volume.rootPath()) && !QFileInfo(volume.rootPath()).isFile())
            drives << volume.rootPath();
    }
    // The root is normally among the mounted volumes too. The first occurrence stays, so the home
    // folder keeps the first place.
    drives.removeDuplicates();
    return drives;
}

FolderBrowser::FolderBrowser(Workstation& station, const QStringList& drives, DriveQuestion question,
                             QString fallback)
    : m_station(station), m_question(std::move(question)), m_fallback(std::move(fallback)),
      Drive1(new QComboBox), Dir1(new QTreeWidget) {
    Dir1->setObjectName("Dir1");
    Dir1->setHeaderHidden(true);
    Dir1->setIndentation(14);
    Dir1->header()->setStretchLastSection(false);
    Dir1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(Dir1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { listSubfolders(*item); });
    connect(Dir1, &QTreeWidget::currentItemChanged, this, &FolderBrowser::follow);

    Drive1->setObjectName("Drive1");
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const QString& drive : drives)
        Drive1->addItem(icon(drive == QDir::homePath() ? "user-home" : "drive-harddisk"),
                        QDir::toNativeSeparators(drive), drive);
    // Only a choice by the user emits activated, so setCurrentIndex() in setFolder() does not lead
    // back into changeDrive().
    connect(Drive1, &QComboBox::activated, this, [this] { changeDrive(Drive1->currentData().toString()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(makeLabel("LbCar", station.text(Text::FoldersLabel), Dir1));
    layout->addWidget(Dir1);
    layout->addWidget(makeLabel("LbUni", station.text(Text::DrivesLabel), Drive1));
    layout->addWidget(Drive1);
    setFocusProxy(Dir1);
}

void FolderBrowser::setFolder(const QString& path) {
    const QString target = QDir::cleanPath(path);
    const QString drive = driveOf(target);
    Drive1->setCurrentIndex(Drive1->findData(drive));

    Dir1->clear();
    QTreeWidgetItem* item = makeItem(QDir::toNativeSeparators(drive), drive);
    Dir1->addTopLevelItem(item);
    // With the drive "/home/ana", "/home/ana/docs/old" leaves "/docs/old", and skipping empty
    // parts gives "docs" and "old". A path outside the drive leaves nothing, and the drive itself
    // is shown.
    const QString below = isWithin(target, drive) ? target.mid(drive.size()) : QString();
    for (const QString& name : below.split(u'/', Qt::SkipEmptyParts)) {
        if (!QFileInfo(QDir(pathOf(*item)), name).isDir())
            break;
        item = &openSubfolder(*item, name);
    }
    item->setExpanded(true);
    Dir1->setCurrentItem(item);
}

// The longest match wins: "/home/ana/docs" is within both "/" and "/home/ana", and belongs to the
// latter. A path within none of them gets the first drive.
QString FolderBrowser::driveOf(const QString& path) const {
    QString nearest;
    for (int index = 0; index < Drive1->count(); ++index) {
        const QString drive = Drive1->itemData(index).toString();
        if (isWithin(path, drive) && drive.size() > nearest.size())
            nearest = drive;
    }
    return nearest.isEmpty() ? Drive1->itemData(0).toString() : nearest;
}

void FolderBrowser::changeDrive(const QString& drive) {
    while (!QDir(drive).isReadable()) {
        if (m_station.prompts().show(m_question(QDir::toNativeSeparators(drive))) != Answer::Retry) {
            setFolder(QDir(m_fallback).isReadable() ? m_fallback : m_station.folder().path());
            return;
        }
    }
    // The remembered folder may be gone by now; setFolder() then stops at the nearest one above
    // it.
    setFolder(m_lastFolders.value(drive, drive));
}

void FolderBrowser::listSubfolders(QTreeWidgetItem& item) {
    // The indicator policy doubles as the mark of an item not yet read. It changes before the
    // reading, so a folder is listed once, and one without subfolders loses its arrow.
    if (item.childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    item.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    const QDir folder(pathOf(item));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::IgnoreCase))
        item.addChild(makeItem(name, folder.filePath(name)));
}

QTreeWidgetItem& FolderBrowser::openSubfolder(QTreeWidgetItem& item, const QString& name) {
    listSubfolders(item);
    // This emits itemExpanded, and the listSubfolders() it calls returns at once, as the item has
    // just been listed.
    item.setExpanded(true);
    for (int index = 0; index < item.childCount(); ++index) {
        if (item.child(index)->text(0) == name)
            return *item.child(index);
    }
    // A hidden folder is listed only on the way to the one asked for.
    item.insertChild(0, makeItem(name, QDir(pathOf(item)).filePath(name)));
    return *item.child(0);
}

void FolderBrowser::follow(const QTreeWidgetItem* item) {
    if (!item)
        return;
    // Stored before the signal, so that a receiver calling folder() gets the new path.
    m_folder = pathOf(*item);
    m_lastFolders[driveOf(m_folder)] = m_folder;
    emit folderChanged();
}

} // namespace brivol::ui
