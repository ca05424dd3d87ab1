// The lists window's side of the enrolment: the command, rows dragged onto the toolbar, and the renumbering
// of the files that received score sheets, when the window closes.

#include "entries/renumbering.h"
#include "lists/windows/lists_window.h"
#include "lists/windows/teams_window.h"
#include "masterdata/windows/enrolment_window.h"
#include "ui/icons.h"

#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

namespace brivol::lists {
namespace {

// This name is how the toolbar recognises the rows; the data under it is empty.
constexpr auto draggedRowsFormat = "application/x-brivol-general-rows";

} // namespace

// The row is committed first, because the window is given the keys of stored rows.
void Form7::enrol() {
    if (!commandsOf(m_list.kind).enrol || !SgLlistat->commitRow())
        return;
    // With nothing selected, the current row stands in, unless it is the new row or the list is
    // empty. The window then opens with no one chosen.
    if (SgLlistat->selectedRows().empty() && !SgLlistat->isOnNewRow() && SgLlistat->recordCount() > 0)
        SgLlistat->setSelected(SgLlistat->currentRow());
    std::vector<RowKey> chosen;
    for (const int row : SgLlistat->selectedRows())
        chosen.push_back(SgLlistat->key(row));
    const auto list = m_list.kind == ListKind::Jutges        ? masterdata::PersonList::Judges
                      : m_list.kind == ListKind::Entrenadors ? masterdata::PersonList::Coaches
                                                             : masterdata::PersonList::Gymnasts;
    // The first character is the '&' that Strings() puts before this caption.
    const QString caption = MnuEines->findChild<QAction*>("MnuEinesGim")->text().mid(1);
    masterdata::IncriureGim window(
        desktop(), {list, chosen, caption, m_chooseFile, [this](qint64 code, const QString& club) {
                        FitxesEquips(desktop(), code, club).exec();
                    }});
    window.exec();
    // The file is remembered here and renumbered later by renumberEnrolledFiles().
    if (!window.fileWithNewSheets().isEmpty())
        m_filesWithNewSheets.insert(window.fileWithNewSheets());
    SgLlistat->setSelectedRows({});
    SgLlistat->moveToColumn(1);
}

void Form7::startDrag() {
    if (!isRecordList(m_list.kind) || !commandsOf(m_list.kind).enrol || SgLlistat->selectedRows().empty())
        return;
    // The rows stay selected in the grid and are not put in the drag; enrol() reads the selection
    // after the drop. Qt deletes the drag object when it ends.
    auto* drag = new QDrag(SgLlistat);
    auto* data = new QMimeData;
    data->setData(draggedRowsFormat, {});
    drag->setMimeData(data);
    drag->setPixmap(ui::icon(enrolmentIcon).pixmap(32));
    drag->exec(Qt::CopyAction);
}

bool Form7::eventFilter(QObject* watched, QEvent* event) {
    if (watched != TbLlistat)
        return Window::eventFilter(watched, event);
    // Both tests count: the format alone would also let in rows from another lists window, whose
    // selection is not the one enrol() would read.
    const auto ours = [this](const QDropEvent& drop) {
        return drop.source() == SgLlistat && drop.mimeData()->hasFormat(draggedRowsFormat);
    };
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // The enter and move events derive from QDropEvent, so one cast serves them all.
        if (auto* drag = static_cast<QDropEvent*>(event); ours(*drag)) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    case QEvent::Drop:
        if (auto* drop = static_cast<QDropEvent*>(event); ours(*drop)) {
            drop->acceptProposedAction();
            // After the drag has ended, so that the enrolment window is not modal inside it.
            QMetaObject::invokeMethod(this, &Form7::enrol, Qt::QueuedConnection);
            return true;
        }
        return false;
    default: return false;
    }
}

// The set is emptied before the work starts, so a second call does not renumber the same files
// again. Each file has its own attempt.
void Form7::renumberEnrolledFiles() {
    GIM11& state = station().state();
    for (const QString& path : std::exchange(m_filesWithNewSheets, {})) {
        station().attempt([&] {
            // The file already open is renumbered through the station's own connection. QFileInfo
            // compares the files, so two spellings of one path match. The return leaves the
            // lambda, and the loop goes on.
            if (station().hasOpenFile() && QFileInfo(path) == QFileInfo(state.NomBaseDades)) {
                entries::RecalcularOrdredePas(station().competition(),
                                              entries::PassageOrder::RotationByPosition);
                return;
            }
            Database file = station().open(path);
            entries::RecalcularOrdredePas(file, entries::PassageOrder::RotationByPosition);
        });
    }
}

} // namespace brivol::lists
