/*
 * Filters what is typed into D-score cells and reads and stores those scores. storeCategoryValues
 * passes each text through dScoreAfterEdit, so the rule for a finished cell also holds for what is
 * written.
 */
#include "masterdata/category_values.h"

namespace brivol::masterdata {

DScoreKey dScoreKey(QChar typed, const QString& text) {
    // The comma is turned into a point first, so that the test below accepts it.
    const QChar key = typed == u',' ? u'.' : typed;
    if (!key.isDigit() && key != u'.')
        return {.beeps = true};
    return text.size() < 3 ? DScoreKey{.taken = key} : DScoreKey{};
}

// "4.5" is kept, while "45", ".55" and "4.." become empty. A text of one character passes
// unchanged.
QString dScoreAfterEdit(const QString& typed) {
    if (typed.size() == 2)
        return {};
    if (typed.size() == 3 && !(typed[1] == u'.' && typed[0] != u'.' && typed[2] != u'.'))
        return {};
    return typed;
}

Rows readCategoryValues(Database& general, const QString& TextCap) {
    QStringList fields{"RowKey", "Categoria"};
    for (const char* field : dScoreFields)
        fields << field;
    return general.query(
        "SELECT " + fields.join(", ") +
            " FROM Categoria WHERE Grup = 0 AND Rit <> 0 AND Categoria <> ? ORDER BY Categoria, RowKey",
        {TextCap});
}

void storeCategoryValues(Database& general, RowKey category, const Fields& dScores) {
    Fields typed;
    for (const Field& field : dScores)
        typed.push_back({field.name, Value(dScoreAfterEdit(field.value.toText())).orNull()});
    Transaction write(general);
    general.update("Categoria", category, typed);
    write.commit();
}

} // namespace brivol::masterdata
