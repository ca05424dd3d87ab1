#include "translation/format_translation.h"

#include "translation/translation_tables.h"

namespace brivol::translation {
namespace {

/// In the order of TextField.
constexpr std::array columns{"Nom", "PosicioPaper", "Titol", "Tipus"};

/// For each column, from an old text without its capitals to the new text.
using Dictionary = std::array<QHash<QString, QString>, columns.size()>;

Dictionary dictionaryOf(const std::vector<FilaTraduccio>& table, Language from, Language to, bool builtIn) {
    Dictionary dictionary;
    for (const FilaTraduccio& row : table) {
        if (builtIn || !row.builtInOnly)
            dictionary[int(row.field)].insert(row.phrase.in(from).toCaseFolded(), row.phrase.in(to));
    }
    return dictionary;
}

/// Each stored text is looked up once, so what one row of the table writes no other can match. A table or a
/// column that the store has lost reads as empty: there is nothing in it to translate, and the rest still is.
void TraduirTextosFormat(Database& store, const QString& name, const std::vector<FilaTraduccio>& table,
                         Language from, Language to) {
    if (table.empty())
        return;
    QStringList read{formatKeyField, "Id"};
    for (const char* column : columns)
        read << column;
    read = store.presentFields(name, read);
    if (!read.contains(formatKeyField))
        return;

    const Dictionary ofBuiltIn = dictionaryOf(table, from, to, true);
    const Dictionary ofUser = dictionaryOf(table, from, to, false);
    for (const Row& row : store.query("SELECT " + read.join(", ") + " FROM " + quoted(name))) {
        const Dictionary& dictionary = row.valueOrNull("Id").toInt() < firstUserFormat ? ofBuiltIn : ofUser;
        Fields changes;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QString text = row.valueOrNull(columns[i]).toText();
            if (const QString translated = dictionary[i].value(text.toCaseFolded(), text); translated != text)
                changes.push_back({columns[i], translated});
        }
        if (!changes.empty())
            store.update(name, row[formatKeyField].toInt64(), changes);
    }
}

} // namespace

void translateFormatStore(Database& store, Language from, Language to) {
    if (from == to)
        return;
    Transaction write(store);
    for (const DocumentTables& tables : allDocumentTables()) {
        for (const formats::Section section : {formats::Section::Page, formats::Section::Body})
            TraduirTextosFormat(store, formats::tableOf(tables.kind, section),
                                translationTable(tables.kind, section), from, to);
    }
    write.commit();
}

} // namespace brivol::translation
