/*
 * Edits the stored screen layouts by position: a row is recognised by its place in its table, and
 * firstFreeText() divides the fixed elements from the texts that can be renamed. savePane() has
 * the places checked, writes through storeRows() and reads the result back with liveRows().
 * withDefaults() changes rows in memory only, so its result reaches the store through a later
 * save. RatioChoice remembers the last ratio between calls.
 */
#include "scoreboard/layout_editing.h"

#include "common/text.h"
#include "scoreboard/layout_import.h"
#include "scoreboard/placement.h"

#include <QFileInfo>

namespace brivol::scoreboard {
namespace {

constexpr int darkBlue = 4194304, white = 16777215;

bool isPicture(LayoutTable table, const QString& key) {
    static const QStringList scorePictures{notes::Aparell, notes::Banderes, notes::AparellC, notes::BanderesC,
                                           notes::Go};
    return table == LayoutTable::Notes ? scorePictures.contains(key) : key == notes::Aparell;
}

} // namespace

ElementKind elementKind(LayoutTable table, int position, const QString& key) {
    // The place is tested before the key, because a free text can hold a reserved word: one at
    // position 19 of `Notes` that reads "Linia" stays a text.
    if (position >= firstFreeText(table))
        return ElementKind::Text;
    if (key == notes::Linia)
        return ElementKind::Line;
    return isPicture(table, key) ? ElementKind::Picture : ElementKind::Text;
}

// One caption for each of the 19 score rows, in the order in which builtInLayout() gives them;
// moving one would label another element's row.
QStringList scoreRowCaptions(Language language) {
    const auto t = [&](Text id) { return text(language, id); };
    const QString group = " (" + t(Text::Ensemble).left(5) + ".)";
    const QString value = t(Text::Value), final = t(Text::Final);
    return {" Logo " + t(Text::Apparatus),
            " " + t(Text::Name),
            " " + t(Text::Team),
            " " + t(Text::Flags),
            " Logo" + group,
            " " + t(Text::Name) + group,
            " " + t(Text::Team) + group,
            " " + t(Text::Flags) + group,
            " " + t(Text::LineElement),
            " " + value + " D",
            " " + value + " A",
            " " + value + " E",
            " " + t(Text::Penalty),
            language == Language::English ? " " + final + " " + value : " " + value + " " + final,
            " " + t(Text::Ranking),
            " " + t(Text::Timer),
            " Go/Stop",
            " Time Go",
            " Time Exercise"};
}

QStringList clockRowCaptions(Language language) {
    return {"Logo " + text(language, Text::Apparatus), "Training Time", text(language, Text::LineElement)};
}

int firstFreeText(LayoutTable table) {
    switch (table) {
    case LayoutTable::Notes: return 19;
    case LayoutTable::Llistats: return 6;
    case LayoutTable::Crono: return 3;
    }
    return 0;
}

QString freeTextName(int index) {
    return index == 0 ? QString("Free Text") : QString("Free Text %1").arg(index + 1);
}

Database openLayoutStore(const ProgramFolder& folder, const DatabaseAccess& access) {
    const QString path = layoutStorePath(folder);
    if (!QFileInfo::exists(path))
        throw DatabaseError(DatabaseError::Kind::NoSuchFile, "The layout store is missing.", path);
    return Database::open(path, access);
}

// The order by RowKey turns rows into positions, so storeRows() and checkLayoutTable() see the
// same row at the same place. SQL takes no parameter for a table name, hence the composed text.
Rows liveRows(Database& store, LayoutTable table) {
    return store.query(QString("SELECT * FROM %1 WHERE NomRecurs = ? ORDER BY RowKey").arg(tableName(table)),
                       {liveSet});
}

void storeRows(Database& store, LayoutTable table, const LayoutRows& edited) {
    const Rows stored = liveRows(store, table);
    const int freeTexts = firstFreeText(table);
    for (int position = 0; position < int(std::min(stored.size(), edited.size())); ++position) {
        const LayoutRow& row = edited[position];
        // The stored key decides the kind, since the edited key of a fixed row is not written.
        const QString key = stored[position]["NomObjecte"].toText();
        Fields fields{{"Left", row.Left.value_or(0)},       {"Top", row.Top.value_or(0)},
                      {"Tamany", row.Tamany.value_or(0)},   {"Llarg", Value(row.Llarg)},
                      {"Bold", row.Bold.value_or(false)},   {"Italic", row.Italic.value_or(false)},
                      {"Under", row.Under.value_or(false)}, {"Visible", row.Visible.value_or(false)},
                      {"CFons", Value(row.CFons)},          {"CFont", Value(row.CFont)}};
        if (row.Font && !row.Font->isEmpty() && elementKind(table, position, key) != ElementKind::Picture)
            fields.push_back({"Font", *row.Font});
        // At position 21 of `Notes` the index is 21 - 19 = 2, so an emptied text is stored as
        // "Free Text 3".
        if (position >= freeTexts)
            fields.push_back({"NomObjecte", row.NomObjecte.isEmpty() ? freeTextName(position - freeTexts)
                                                                     : row.NomObjecte});
        store.update(tableName(table), stored[position].key(), fields);
    }
}

QString timeSetting(LayoutTable table) {
    return table == LayoutTable::Crono ? "Pantalla/IntervalCrono" : "Pantalla/IntervalTimeGo";
}

LayoutRows savePane(const ProgramFolder& folder, const DatabaseAccess& access, Settings& settings,
                    LayoutTable table, const LayoutRows& edited, int seconds) {
    Database store = openLayoutStore(folder, access);
    Transaction write(store);
    // Rows out of their places would each take another element's values.
    checkLayoutTable(store, table);
    storeRows(store, table, edited);
    LayoutRows stored;
    // Read back so that the caller gets what the write filled in, such as 0 for an empty place or
    // the name of an emptied text.
    for (const Row& row : liveRows(store, table))
        stored.push_back(LayoutRow::fromRow(row));
    write.commit();
    settings.set(timeSetting(table), QString::number(seconds));
    return stored;
}

LayoutRows withDefaults(LayoutTable table, LayoutRows edited, Ratio ratio) {
    const LayoutRows builtIn = builtInLayout(table, ratio);
    const int freeTexts = firstFreeText(table);
    for (int position = 0; position < int(std::min(edited.size(), builtIn.size())); ++position) {
        LayoutRow& row = edited[position];
        if (position < freeTexts) {
            // The whole row is overwritten next, so its key is set aside and put back. With 16:9,
            // position 13 of `Notes` gets `Left` 19000 under the key it had.
            const QString key = row.NomObjecte;
            row = builtIn[position];
            row.NomObjecte = key;
        } else if (position == freeTexts) {
            row.CFons = darkBlue;
            row.CFont = white;
        }
    }
    return edited;
}

std::optional<Ratio> RatioChoice::take(Settings& settings, const QString& key, int shown) {
    // The mark is used up here, so the next call goes by the stored value unless the box is picked
    // again. With entry 1 shown, "1" is stored and Ratio(1) returned.
    if (m_ResolucioTriada == pickedMark) {
        m_ResolucioTriada = shown;
        settings.set(key, QString::number(shown));
    } else if (!settings.text(key).isEmpty()) {
        // With nothing stored under `key`, the member keeps the ratio of the previous call.
        m_ResolucioTriada = settings.number(key);
    }
    if (m_ResolucioTriada < int(Ratio::FourThree) || m_ResolucioTriada > int(Ratio::SixteenTen))
        return std::nullopt;
    return Ratio(m_ResolucioTriada);
}

// `step` must be above zero, or the loop does not end. `last` appears only when a step lands on
// it: 10 to 60 by 20 gives 10, 30, 50.
QStringList secondsChoices(int first, int last, int step) {
    QStringList choices;
    for (int seconds = first; seconds <= last; seconds += step)
        choices << QString::number(seconds);
    return choices;
}

TimeChoices withStored(QStringList choices, const QString& stored) {
    bool whole = false;
    const int seconds = stored.trimmed().toInt(&whole);
    if (!whole || seconds <= 0)
        return {choices, int(choices.indexOf(stored.trimmed()))};
    const QString text = QString::number(seconds);
    if (const int at = int(choices.indexOf(text)); at >= 0)
        return {choices, at};
    int at = 0;
    // Needs `choices` in ascending order. With 10, 20, 30 and a stored 25 the loop stops at index
    // 2, and 25 goes in before 30; a stored 45 goes to the end.
    while (at < choices.size() && choices[at].toInt() < seconds)
        ++at;
    choices.insert(at, text);
    return {choices, at};
}

} // namespace brivol::scoreboard
