#pragma once

#include "scoreboard/resources.h"
#include "ui/window.h"

class QListWidget;
class QListWidgetItem;

namespace brivol::scoreboard {

/// `PanelRecurs`: the media resources of the layout store, by key letter and name, with New, Modify, Delete
/// and Exit. Each change is stored at once; one that fails is reported and leaves the list as it was.
class PanelRecurs : public ui::Window {
    Q_OBJECT

public:
    explicit PanelRecurs(ui::Desktop& desktop);

    /// The names listed, in their order.
    QStringList names() const;

signals:
    /// A resource has been added, changed or deleted: the organizer's resource combo is to be read again.
    void resourcesChanged();

private:
    void fill();
    void openEditor(bool modify);
    void deleteChosen();
    /// "  A<tab>Podium", kept in the list's sort.
    QListWidgetItem* addItem(const Resource& resource);
    void select(const QString& Nom);

    QListWidget* m_LsRecurs;
    std::vector<Resource> m_resources;
};

} // namespace brivol::scoreboard
