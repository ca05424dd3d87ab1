/*
 * Fills a check list with the categories that can belong to one group, ticked where they are
 * members already, and on OK writes the ticked names back as the group's whole membership. The
 * flag behind isGroup() starts from the ticks read and changes only after a successful store.
 */
#include "lists/windows/category_group_window.h"

#include "common/text.h"
#include "lists/groups_and_teams.h"
#include "ui/check_list.h"
#include "ui/controls.h"

namespace brivol::lists {

Form29::Form29(ui::Desktop& desktop, const QString& Grup)
    : Window(desktop, "Form29"), m_Grup(Grup), LsImSeleccio(new ui::CheckList("LsImSeleccio")) {
    setWindowTitle(Grup.toUpper());
    std::vector<GroupChoice> choices;
    station().attempt(
        [&] { choices = groupChoices(station().general(), Grup, text(Text::NonePlaceholder)); });
    for (const GroupChoice& choice : choices) {
        LsImSeleccio->addLine(choice.Categoria, choice.member);
        // One member is enough: ticks of no, yes, no leave the flag true, so cancelling reports
        // the group as it was.
        m_isGroup = m_isGroup || choice.member;
    }
    if (LsImSeleccio->count() > 0)
        LsImSeleccio->setCurrentRow(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeLabel("LbSeleccio", text(Text::Categories) + " :", LsImSeleccio));
    layout->addWidget(LsImSeleccio, 1);
    layout->addLayout(makeOkCancelRow("BtImSortir", "BtImAnular", [this] { store(); }));
    resize(340, 420);
}

void Form29::store() {
    QStringList members;
    for (int row = 0; row < LsImSeleccio->count(); ++row) {
        if (LsImSeleccio->isTicked(row))
            members << LsImSeleccio->item(row)->text();
    }
    const bool stored = station().attempt([&] {
        Database& general = station().general();
        Transaction write(general);
        storeGroupMembers(general, m_Grup, members);
        write.commit();
    });
    // A failed store keeps the window open with its ticks, and m_isGroup still tells what was
    // read.
    if (!stored)
        return;
    m_isGroup = !members.isEmpty();
    accept();
}

} // namespace brivol::lists
