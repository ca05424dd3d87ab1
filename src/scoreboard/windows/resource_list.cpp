/*
 * Lists the stored media resources and keeps two copies of them in step, the records in
 * m_resources and the items of the list widget. Both are filled from the store once, when the
 * window is built. After that an edit or a deletion goes to the store first and, once it has
 * succeeded, to both copies, and resourcesChanged is emitted last. Items are matched to records by
 * the name in their data and not by row, since sorting moves the rows.
 */
#include "scoreboard/windows/resource_list.h"

#include "common/names.h"
#include "common/text.h"
#include "scoreboard/layout_store.h"
#include "scoreboard/windows/resource_editor.h"
#include "ui/icons.h"
#include "ui/tool_bar.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace brivol::scoreboard {
namespace {

// The text of an item holds the key letter and a tab as well, so the bare name is kept beside it
// under this role.
constexpr int nameRole = Qt::UserRole;

/// "  A<tab>Podium", which the list keeps by key letter and then by name as a dictionary orders names, not
/// by the codes of the characters of its text.
class ResourceItem : public QListWidgetItem {
public:
    explicit ResourceItem(const Resource& resource)
        : QListWidgetItem("  " + resource.Tecla + '\t' + resource.Nom), m_listed{.Nom = resource.Nom,
                                                                                 .Tecla = resource.Tecla} {
        setData(nameRole, resource.Nom);
    }

    // The cast holds because addItem, the one place that fills the list, adds nothing but
    // ResourceItem. An item of another class would make it undefined behaviour.
    bool operator<(const QListWidgetItem& other) const override {
        return listedBefore(m_listed, static_cast<const ResourceItem&>(other).m_listed);
    }

private:
    Resource m_listed;
};

} // namespace

PanelRecurs::PanelRecurs(ui::Desktop& desktop) : Window(desktop, "PanelRecurs") {
    setWindowTitle(text(Text::Images) + ", " + text(Text::Video) + " ...");
    auto* TbGrup = new ui::ToolBar("TbGrup");
    TbGrup->addButton(1, ui::icon("list-add"), text(Text::NewMasculine), [this] { openEditor(false); });
    TbGrup->addButton(2, ui::icon("document-edit"), text(Text::Modify), [this] { openEditor(true); });
    TbGrup->addButton(3, ui::icon("edit-delete"), text(Text::DeleteButton), [this] { deleteChosen(); });
    TbGrup->addButton(5, ui::icon("application-exit"), text(Text::ExitCommand), [this] { accept(); });
    m_LsRecurs = new QListWidget;
    m_LsRecurs->setObjectName("LsRecurs");
    // Each added item lands at its sorted place at once, so its row is not known beforehand and
    // select has to look for the name.
    m_LsRecurs->setSortingEnabled(true);
    m_LsRecurs->setMinimumSize(380, 260);
    connect(m_LsRecurs, &QListWidget::itemActivated, this, [this] { openEditor(true); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TbGrup);
    layout->addWidget(m_LsRecurs);
    fill();
}

void PanelRecurs::fill() {
    // If the read fails, m_resources stays empty and so does the list.
    Workstation::attemptQuietly([&] { m_resources = readResources(station().folder(), station().access()); });
    for (const Resource& resource : m_resources)
        addItem(resource);
    m_LsRecurs->setCurrentRow(0);
}

QListWidgetItem* PanelRecurs::addItem(const Resource& resource) {
    auto* item = new ResourceItem(resource);
    m_LsRecurs->addItem(item);
    return item;
}

QStringList PanelRecurs::names() const {
    QStringList listed;
    for (int row = 0; row < m_LsRecurs->count(); ++row)
        listed << m_LsRecurs->item(row)->data(nameRole).toString();
    return listed;
}

void PanelRecurs::select(const QString& Nom) {
    for (int row = m_LsRecurs->count() - 1; row >= 0; --row) {
        if (m_LsRecurs->item(row)->data(nameRole).toString() == Nom) {
            m_LsRecurs->setCurrentRow(row);
            return;
        }
    }
    m_LsRecurs->setCurrentRow(0);
}

void PanelRecurs::openEditor(bool modify) {
    std::optional<Resource> existing;
    if (modify) {
        const QListWidgetItem* chosen = m_LsRecurs->currentItem();
        if (!chosen)
            return;
        // The record is copied out, so it stays valid when m_resources is changed below.
        existing = findResource(m_resources, chosen->data(nameRole).toString());
        // Another computer may have deleted it meanwhile.
        if (!existing)
            return;
    }
    PanelRecurs2 editor(desktop(), existing, names());
    if (editor.exec() != QDialog::Accepted || !editor.saved())
        return;
    const Resource& saved = *editor.saved();
    if (existing) {
        // Editing keeps the name, so the name finds the old record. Record and item are replaced
        // rather than altered, because a new key letter changes the sorted place.
        std::erase_if(m_resources, [&](const Resource& each) { return sameName(each.Nom, saved.Nom); });
        // Deleting a QListWidgetItem also takes it out of its list.
        delete m_LsRecurs->currentItem();
    }
    m_resources.push_back(saved);
    addItem(saved);
    select(saved.Nom);
    emit resourcesChanged();
}

void PanelRecurs::deleteChosen() {
    QListWidgetItem* chosen = m_LsRecurs->currentItem();
    if (!chosen)
        return;
    // Copied before the item is deleted, as the name is needed afterwards to erase the record.
    const QString Nom = chosen->data(nameRole).toString();
    if (station().prompts().show({.title = text(Text::DeleteCheckTitle),
                                  .text = text(Text::DeleteQuestion) + ' ' + Nom.toUpper() + '?',
                                  .severity = Severity::Question,
                                  .buttons = Buttons::YesNo,
                                  .defaultAnswer = Answer::No}) != Answer::Yes)
        return;
    if (!station().attempt([&] {
            Database store = station().open(layoutStorePath(station().folder()));
            deleteResource(store, Nom);
        }))
        return;
    // The row has to be asked for while the item is still in the list.
    const int row = m_LsRecurs->row(chosen);
    std::erase_if(m_resources, [&](const Resource& each) { return sameName(each.Nom, Nom); });
    delete chosen;
    // The selection moves to the row above: after deleting row 3 it is row 2, and after row 0 or 1
    // it is the first.
    m_LsRecurs->setCurrentRow(row > 1 ? row - 1 : 0);
    emit resourcesChanged();
}

} // namespace brivol::scoreboard
