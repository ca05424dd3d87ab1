// The windows that the lists window opens for a row or from its Tools menu: a category's apparatus and its
// group, a federation's territories, the age control and the substitution of values.

#include "common/text.h"
#include "data/category_apparatus.h"
#include "lists/windows/category_group_window.h"
#include "lists/windows/lists_window.h"
#include "lists/windows/territorial_window.h"
#include "masterdata/windows/category_apparatus_dialog.h"
#include "masterdata/windows/category_control_window.h"
#include "masterdata/windows/substitution_window.h"

#include <QAction>
#include <QMenu>

namespace brivol::lists {

void Form7::apparatusCommand() {
    // A new category being typed asks for its apparatus once it is taken, and is not asked twice.
    const int asked = m_apparatusAsked;
    if (validatePendingInput() && m_apparatusAsked == asked)
        askApparatus();
}

void Form7::askApparatus() {
    if (m_list.kind != ListKind::CategoriesGim)
        return;
    const QString name = SgLlistat->cell(columnOf("Categoria")).toText();
    if (name.isEmpty() || SgLlistat->cell(columnOf("Grup")).toBool()) {
        SgLlistat->moveToColumn(columnOf("Categoria"));
        return;
    }
    const QStringList names = CategoryApparatus::fieldNames();
    std::vector<brivol::Value> values;
    for (const QString& field : names)
        values.push_back(SgLlistat->cell(columnOf(field)));
    const CategoryApparatus shown =
        CategoryApparatus::fromRow(Row(std::make_shared<const Columns>(names, QString()), values));
    ++m_apparatusAsked;
    masterdata::CatConju window(desktop(), name, shown, [this](const CategoryApparatus& chosen) {
        for (const Field& field : chosen.fields())
            SgLlistat->setCell(columnOf(field.name), field.value.isNull() ? brivol::Value("") : field.value);
    });
    window.exec();
    SgLlistat->commitRow();
}

void Form7::openGroups() {
    if (m_list.kind != ListKind::CategoriesGim)
        return;
    const int grupColumn = columnOf("Grup");
    // A name still being typed counts: a new group is typed into the new row, then made one.
    const QString name = SgLlistat->currentColumn() == columnOf("Categoria")
                             ? SgLlistat->currentText()
                             : SgLlistat->cell(columnOf("Categoria")).toText();
    if (name.isEmpty())
        return;
    const int selecColumn = columnOf("Selec");
    const brivol::Value offered = SgLlistat->cell(selecColumn);
    if (!SgLlistat->cell(grupColumn).toBool()) {
        if (SgLlistat->isOnNewRow()) {
            bool taken = false;
            if (!station().attempt([&] { taken = categoryNameTaken(station().general(), name, 0); }))
                return;
            if (taken) {
                station().prompts().show({text(Text::ListingControlTitle),
                                          categoryTakenMessage(language(), name), Severity::Critical});
                return;
            }
        }
        SgLlistat->setCell(grupColumn, true);
        SgLlistat->setCell(selecColumn, false);
    }
    Form29 window(desktop(), name);
    window.exec();
    // The row is a group while it has members, and is stored with that, whatever else was typed.
    SgLlistat->setCell(grupColumn, window.isGroup());
    // A category that stays one keeps its place in the pick lists.
    if (!window.isGroup())
        SgLlistat->setCell(selecColumn, offered);
    if (SgLlistat->commitRow())
        OrdenarLlistat();
}

void Form7::openTerritories() {
    if (m_list.kind != ListKind::Federacions)
        return;
    SgLlistat->moveToColumn(columnOf("Federacio"));
    const QString abre = SgLlistat->cell(columnOf("abre")).toText();
    // The territories hang on the stored abbreviation.
    if (abre.isEmpty() || !SgLlistat->commitRow())
        return;
    lists::Territorial window(desktop(), SgLlistat->cell(columnOf("Federacio")).toText(), abre);
    connect(&window, &lists::Territorial::printRequested, this, &Form7::printRequested);
    window.exec();
}

void Form7::controlCategories() {
    if (!commandsOf(m_list.kind).categoryControl || !SgLlistat->commitRow())
        return;
    masterdata::CateAuto window(desktop());
    window.exec();
    if (window.hasControlled())
        reload();
}

void Form7::substituteValues() {
    if (!commandsOf(m_list.kind).substitution || !SgLlistat->commitRow())
        return;
    const auto list = m_list.kind == ListKind::Clubs         ? masterdata::SubstitutedList::Clubs
                      : m_list.kind == ListKind::Jutges      ? masterdata::SubstitutedList::Judges
                      : m_list.kind == ListKind::Entrenadors ? masterdata::SubstitutedList::Coaches
                                                             : masterdata::SubstitutedList::Gymnasts;
    // The fields are offered under the captions of their orders, which follow the code and name columns.
    QStringList entries;
    for (const OrderChoice& order : substitutionOrders(m_list.kind))
        entries << order.caption.in(language());
    const QString caption = withoutAccessKey(MnuEines->findChild<QAction*>("MnuEinesSubs")->text());
    masterdata::CateSubs window(desktop(), list, caption, entries);
    window.exec();
    if (window.hasSubstituted())
        reload();
}

} // namespace brivol::lists
