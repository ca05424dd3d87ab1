#include "ranking/entry_table.h"

#include "ranking_fixture.h"

namespace brivol::ranking {
namespace {

using namespace test;

class EntryTable : public RankingFixture {
protected:
    /// Each entry, with every field written, by type and value: "text:'1' null:NULL integer:1".
    QString contents() {
        return file()
            .queryTexts(
                "SELECT typeof(RanAro) || ':' || quote(RanAro) || ' ' || typeof(EquipTot) || ':' || "
                "quote(EquipTot) || ' ' || typeof(QAro) || ':' || quote(QAro) FROM gim ORDER BY RowKey")
            .join(u'|');
    }
};

/// A stored value and the one that a run gives the field, the same after the column's affinity or not.
struct Change {
    const char* field;
    const char* stored; ///< As SQL.
    Value given;
};

TEST_F(EntryTable, ManyEntriesWrittenTogetherEndAsEachWrittenAloneAndTouchTheSameRows) {
    const std::vector<Change> changes{
        {"RanAro", "NULL", "1"},
        {"RanAro", "'2'", Value()},
        {"EquipTot", "NULL", ""},
        {"EquipTot", "''", Value()},
        {"RanAro", "'4'", "5"},
        {"QAro", "1", 0},
        // The same after the column's affinity: the row holds it already, and is not written.
        {"RanAro", "'3'", 3},
        {"EquipTot", "'0'", 0},
        {"QAro", "1", "1"},
    };
    constexpr std::size_t sameAfterAffinity = 6;
    constexpr int entries = 45;
    for (int entry = 0; entry < entries; ++entry) {
        const Change& change = changes[entry % changes.size()];
        const int key = add({"Ana", "Junior", "Girona", {}});
        file().execute(QString("UPDATE gim SET %1 = %2 WHERE RowKey = ?").arg(change.field, change.stored),
                       {key});
    }
    file().execute("CREATE TEMP TABLE written (entry)");
    file().execute("CREATE TEMP TRIGGER noted AFTER UPDATE ON main.gim BEGIN "
                   "INSERT INTO written VALUES (new.RowKey); END");

    // What a store of all the entries at once leaves, and the rows that it writes; then the same of a store
    // of each entry alone, which binds the values to a statement of its own.
    const auto store = [&](bool together) {
        Transaction write(file());
        std::vector<Entry> read = readEntries(file(), {"RanAro", "EquipTot", "QAro"});
        for (std::size_t entry = 0; entry < read.size(); ++entry) {
            const Change& change = changes[entry % changes.size()];
            read[entry].set(change.field, change.given);
        }
        if (together) {
            storeEntries(file(), read);
        } else {
            for (Entry& entry : read)
                storeEntries(file(), std::vector<Entry>{std::move(entry)});
        }
        const QString stored = contents() + " written " +
                               file().queryTexts("SELECT entry FROM written ORDER BY entry").join(u' ');
        file().execute("DELETE FROM written");
        return stored;
    };
    const QString alone = store(false);
    QStringList changed;
    for (int entry = 0; entry < entries; ++entry) {
        if (entry % changes.size() < sameAfterAffinity)
            changed << QString::number(entry + 1);
    }
    EXPECT_THAT(alone.toStdString(), testing::EndsWith(" written " + changed.join(u' ').toStdString()));
    EXPECT_EQ(store(true), alone);
}

TEST_F(EntryTable, AFieldSetBackToWhatItHeldIsNotAChange) {
    for (int entry = 0; entry < 2; ++entry)
        add({"Ana", "Junior", "Girona", {}});
    file().execute("UPDATE gim SET RanAro = '2', EquipTot = '07.000', QAro = 1");
    file().execute("CREATE TEMP TABLE written (entry)");
    file().execute("CREATE TEMP TRIGGER noted AFTER UPDATE ON main.gim BEGIN "
                   "INSERT INTO written VALUES (new.RowKey); END");
    Transaction write(file());
    std::vector<Entry> read = readEntries(file(), {"RanAro", "EquipTot", "QAro"});
    // The first goes back to what it held, field by field; the second changes two fields, the later first.
    read[0].set(u"RanAro", "3");
    read[0].set(u"QAro", 0);
    read[0].set(u"RanAro", "2");
    read[0].set(u"QAro", 1);
    read[1].set(u"QAro", 0);
    read[1].set(u"RanAro", "1");
    read[1].set(u"RanAro", "4");
    EXPECT_FALSE(read[0].differs());
    ASSERT_TRUE(read[1].differs());
    EXPECT_EQ(read[1].changedColumns(), (std::vector{read[1].column(u"RanAro"), read[1].column(u"QAro")}));
    storeEntries(file(), read);
    EXPECT_EQ(contents(), "text:'2' text:'07.000' integer:1|text:'4' text:'07.000' integer:0");
    EXPECT_EQ(file().queryTexts("SELECT entry FROM written"), QStringList{"2"});

    // Once stored, what the file holds is what a field goes back to: the value read first is a change again.
    for (Entry& entry : read)
        entry.settle();
    read[0].set(u"RanAro", "5");
    read[0].set(u"RanAro", "2");
    read[1].set(u"RanAro", "2");
    read[1].set(u"RanAro", "4");
    read[1].set(u"RanAro", "2");
    EXPECT_FALSE(read[0].differs());
    EXPECT_EQ(read[1].changedColumns(), std::vector{read[1].column(u"RanAro")});
    storeEntries(file(), read);
    EXPECT_EQ(contents(), "text:'2' text:'07.000' integer:1|text:'2' text:'07.000' integer:0");
    EXPECT_EQ(file().queryTexts("SELECT entry FROM written"), (QStringList{"2", "2"}));
}

} // namespace
} // namespace brivol::ranking
