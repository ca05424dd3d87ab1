/*
 * Counts, sets and clears the `Selec` marks of a list, and tidies the general database when the
 * lists window closes. The statements are built from the table and field names that list_kind
 * gives, narrowed to this discipline where the table has its flag. A caller can pass the result of
 * countMarked() to marksAllAway() to learn which way markAll() should go.
 */
#include "lists/marks.h"

namespace brivol::lists {
namespace {

QString ownDiscipline(ListKind kind) {
    // Begins with AND, so it can only follow a condition already in the WHERE clause.
    return hasDisciplineFlag(kind) ? " AND Rit <> 0" : "";
}

} // namespace

int countMarked(Database& general, ListKind kind) {
    return general
        .queryValue("SELECT COUNT(*) FROM " + quoted(tableOf(kind)) + " WHERE Selec <> 0" +
                    ownDiscipline(kind))
        .toInt();
}

bool marksAllAway(ListKind kind, int marked) {
    // With two judge categories marked the answer is to mark all; with three, to take the marks
    // away.
    const int keptByItself = kind == ListKind::CategoriesJut || kind == ListKind::CategoriesEnt ? 2 : 1;
    return marked > keptByItself;
}

void markAll(Database& general, ListKind kind, bool unmark, const QString& TextCap) {
    const QString table = quoted(tableOf(kind));
    Transaction write(general);
    if (unmark) {
        const QString name = quoted(nameFieldOf(kind));
        // In SQL a comparison with NULL is never true, so without the IS NULL test a row without a
        // name would keep its mark.
        general.execute("UPDATE " + table + " SET Selec = 0 WHERE Selec <> 0 AND (" + name + " IS NULL OR " +
                            name + " <> ?)" + ownDiscipline(kind),
                        {TextCap});
    } else {
        general.execute("UPDATE " + table + " SET Selec = -1 WHERE Selec = 0" + ownDiscipline(kind) +
                        (kind == ListKind::CategoriesGim ? " AND Grup = 0" : ""));
    }
    write.commit();
}

void markClub(Database& general, RowKey club, bool marked) {
    general.update("Club", club, {{"Selec", marked}});
}

void tidyOnClosing(Database& general) {
    Transaction write(general);
    // All categories are marked only when none is, so a choice of even one stays as it was.
    if (general.queryValue("SELECT COUNT(*) FROM Categoria WHERE Selec <> 0 AND Grup = 0 AND Rit <> 0")
            .toInt() == 0)
        general.execute("UPDATE Categoria SET Selec = -1 WHERE Grup = 0 AND Rit <> 0");
    const std::pair<const char*, const char*> blanks[] = {{"CategoriaEntrena", "CategoriaEntrena"},
                                                          {"Categoria", "Categoria"},
                                                          {"CategoriaAuto", "Categoria1"},
                                                          {"CategoriaGrup", "Categoria"},
                                                          {"CategoriaJut", "CategoriaJut"},
                                                          {"Club", "Club"},
                                                          {"Entrenador", "Entrenador"},
                                                          {"Federacio", "Federacio"},
                                                          {"Gimnasta", "Gimnasta"},
                                                          {"Jutges", "Jutges"}};
    // `Rit` is not tested here: nameless rows go in every discipline.
    for (const auto& [table, field] : blanks)
        general.execute("DELETE FROM " + quoted(table) + " WHERE IFNULL(" + quoted(field) + ", '') = ''");
    write.commit();
}

} // namespace brivol::lists
