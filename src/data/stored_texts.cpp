/*
 * Rewrites, in one language, the texts that the databases keep as rows. Each kind of row is
 * recognised differently: a "(None)" row by its wording in another language, a name format by the
 * number that begins it, a contest by its place in key order. The general database gets all three
 * in one transaction, so a failure part way does not leave it in two languages. A competition file
 * has only the "(None)" group.
 */
#include "data/stored_texts.h"

#include "common/text.h"
#include "data/entry_filter.h"

namespace brivol {
namespace {

/// A list whose row named "(None)" stands for no choice.
struct PlaceholderList {
    QString table;
    QString nameField;
    QStringList flags; ///< Set in a row that has to be added.
};

Condition foreignPlaceholder(const PlaceholderList& list, Language language) {
    Params names;
    for (const Language other : allLanguages) {
        if (other != language)
            names.emplace_back(text(other, Text::NonePlaceholder));
    }
    // One mark for each other language, in the order of `names`; the count and the parameters must
    // agree.
    return {list.nameField + " IN (" + placeholders(qsizetype(names.size())) + ")", names};
}

bool hasRow(Database& file, const PlaceholderList& list, const Condition& condition) {
    return file.queryRow("SELECT 1 FROM " + list.table + " WHERE " + condition.sql, condition.params)
        .has_value();
}

void translatePlaceholder(Database& file, const PlaceholderList& list, Language language) {
    const QString name = text(language, Text::NonePlaceholder);
    const Condition own{list.nameField + " = ?", {name}};
    Condition foreign = foreignPlaceholder(list, language);
    // Nothing to do only when the row exists in this language and none is left in another.
    // Returning before the transaction is what avoids the write lock.
    if (hasRow(file, list, own) && !hasRow(file, list, foreign))
        return;

    Transaction write(file);
    // The new name goes first, because the mark in SET comes before those in the IN list.
    foreign.params.insert(foreign.params.begin(), name);
    file.execute("UPDATE " + list.table + " SET " + list.nameField + " = ? WHERE " + foreign.sql,
                 foreign.params);
    // Asked again after the update, which may just have made the row by renaming one. A renamed
    // row keeps its flags; only an added one has them set here.
    if (!hasRow(file, list, own)) {
        Fields fields{{list.nameField, name}};
        for (const QString& flag : list.flags)
            fields.push_back({flag, true});
        file.insert(list.table, fields);
    }
    write.commit();
}

void translateNameFormat(Database& general, Language language) {
    constexpr int firstText = int(Text::NameAndLastNames);
    // The texts from NameAndLastNames to BlankSpace must stay together in the enumeration and in
    // the order of the items, since the item's number selects the text.
    constexpr int namedItems = int(Text::BlankSpace) - firstText + 1;
    for (const Row& row : general.query("SELECT * FROM FormatCognoms")) {
        // The number is in the first two characters because labels are written with it padded to
        // two: item 3 begins " 3 - " and takes the third text. A row with no number in range keeps
        // its text.
        const int item = leadingInteger(row["Format"].toText().left(2));
        if (item < 1 || item > namedItems)
            continue;
        const QString label = QString("%1 - ").arg(item, 2) + text(language, Text(firstText + item - 1));
        general.update("FormatCognoms", row.key(), {{"Format", label}});
    }
}

void translateContests(Database& general, Language language) {
    const QString contest = text(language, Text::Contest);
    const QString modified = text(language, Text::Modified);
    const QStringList names{contest + " I", contest + " II", contest + " III", contest + " IV",
                            language == Language::English ? modified + u' ' + contest
                                                          : contest + u' ' + modified};
    // The key order decides which name a row gets, whatever it held. With three rows, those become
    // I, II and III, and IV and the modified contest are added; rows after the fifth stay as they
    // are.
    const Rows rows = general.query("SELECT * FROM Concurs ORDER BY RowKey");
    for (int index = 0; index < names.size(); ++index) {
        const Fields fields{{"Concurs", names[index]}};
        if (index < int(rows.size()))
            general.update("Concurs", rows[index].key(), fields);
        else
            general.insert("Concurs", fields);
    }
}

} // namespace

void TraduirGrupsCompeticio(Database& competition, Language language) {
    translatePlaceholder(competition, {"Grups", "Grup", {}}, language);
}

void translateGeneralTexts(Database& general, Language language) {
    const QStringList disciplines{"Rit", "Mas", "Fem", "Tra", "Air"};
    const QStringList selected{"Selec"};
    const PlaceholderList lists[] = {
        {"Categoria", "Categoria", disciplines},    {"CategoriaEntrena", "CategoriaEntrena", selected},
        {"CategoriaJut", "CategoriaJut", selected}, {"Club", "Club", disciplines + selected},
        {"Federacio", "Federacio", selected},
    };

    // Encloses the transactions that translatePlaceholder() opens for each list, so that all the
    // texts change together.
    Transaction write(general);
    translateNameFormat(general, language);
    for (const PlaceholderList& list : lists)
        translatePlaceholder(general, list, language);
    translateContests(general, language);
    write.commit();
}

} // namespace brivol
