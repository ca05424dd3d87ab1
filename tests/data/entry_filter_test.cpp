#include "data/entry_filter.h"
#include "support/test_computer.h"

namespace brivol::test {
namespace {

/// A category's look-up kept for the queries of a transaction takes every spelling that the file holds
/// when it is used: also those that this handle or another has written since it was made.
class CategoryLookUpTest : public testing::Test {
protected:
    QStringList namesIn(const QString& category) {
        const Condition condition = categoryConditionIn(file, {category});
        return file.queryTexts("SELECT Cognoms FROM gim WHERE " + condition.sql + " ORDER BY Cognoms",
                               condition.params);
    }

    TestComputer pc;
    Database& file = pc.newCompetition();
};

TEST_F(CategoryLookUpTest, TakesTheSpellingsWrittenSince) {
    samples::addEntry(file, {"Ana", "Aleví"});
    samples::addEntry(file, {"Bea", "ALEVÍ"});
    samples::addEntry(file, {"Cai", "Infantil"});
    Database other = pc.station.open(file.path());
    {
        const Transaction write(file);
        EXPECT_EQ(namesIn("aleví"), QStringList({"Ana", "Bea"}));
        // Another category's rows, and then a spelling of its own, written by this handle.
        file.execute("UPDATE gim SET Categoria = 'aleví' WHERE Cognoms = 'Cai'");
        EXPECT_EQ(namesIn("aleví"), QStringList({"Ana", "Bea", "Cai"}));
        samples::addEntry(file, {"Dana", "Infantil"});
        EXPECT_EQ(namesIn("aleví"), QStringList({"Ana", "Bea", "Cai"}));
        EXPECT_EQ(namesIn("INFANTIL"), QStringList({"Dana"}));
    }
    // The transaction was undone.
    {
        const Transaction read(file, Transaction::Mode::Read);
        EXPECT_EQ(namesIn("aleví"), QStringList({"Ana", "Bea"}));
    }
    // Another computer has written a spelling of its own.
    samples::addEntry(other, {"Eva", "AleVí"});
    const Transaction read(file, Transaction::Mode::Read);
    EXPECT_EQ(namesIn("aleví"), QStringList({"Ana", "Bea", "Eva"}));
    EXPECT_EQ(namesIn("Infantil"), QStringList({"Cai"}));
}

/// Whatever has been written since a look-up was kept, and by whom, the entries that it gives are those that
/// the file holds under the category.
TEST_F(CategoryLookUpTest, GivesTheCategorysEntriesAfterAnyWrite) {
    samples::addEntry(file, {"Ana", "Aleví"});
    samples::addEntry(file, {"Bea", "ALEVÍ"});
    samples::addEntry(file, {"Cai", "Infantil"});
    Database other = pc.station.open(file.path());
    const auto heldUnder = [&](const QString& category) {
        return file.queryTexts("SELECT Cognoms FROM gim WHERE Categoria COLLATE NOCASE = ? ORDER BY Cognoms",
                               {category});
    };
    // Her category looked up afresh after a spelling of it has gone.
    const auto lookUpWithout = [&](const QString& entry) {
        file.execute("UPDATE gim SET Categoria = 'Infantil' WHERE Cognoms = ?", {entry});
        namesIn("Infantil");
        EXPECT_FALSE(namesIn("aleví").contains(entry));
    };
    // In one transaction of this computer, `count` entries of another category, and then one of hers in a
    // spelling of its own.
    const auto writeMany = [&](int count, const QString& filler, const QString& entry,
                               const QString& spelling) {
        Transaction write(file);
        for (int other = 0; other < count; ++other)
            file.insert("gim",
                        {{"Cognoms", filler + u' ' + QString::number(other)}, {"Categoria", "Infantil"}});
        file.insert("gim", {{"Cognoms", entry}, {"Categoria", spelling}});
        write.commit();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a spelling gone in a savepoint that is undone",
         [&] {
             Transaction write(file);
             {
                 const Transaction ranking(file);
                 lookUpWithout("Bea");
             }
             EXPECT_EQ(namesIn("aleví").join(' '), heldUnder("aleví").join(' '));
             write.commit();
         }},
        {"a spelling gone in a transaction that is undone",
         [&] {
             const Transaction write(file);
             lookUpWithout("Ana");
         }},
        {"another computer's entry moved to the category",
         [&] { other.execute("UPDATE gim SET Categoria = 'ALEVí' WHERE Cognoms = 'Cai'"); }},
        {"this computer's write outside a transaction",
         [&] { file.execute("UPDATE gim SET Categoria = 'aLEVÍ' WHERE Cognoms = 'Ana'"); }},
        {"entries written over more than one statement", [&] { writeMany(300, "Many", "Hana", "alEví"); }},
        {"more entries written than are read again", [&] { writeMany(600, "Fill", "Gala", "ALEvÍ"); }},
        {"an entry and her spelling deleted",
         [&] { file.execute("DELETE FROM gim WHERE Cognoms IN ('Bea', 'Gala')"); }},
        {"the file replaced by a copy",
         [&] {
             const QString copy = pc.path("Copy.mdb");
             file.copyTo(copy, [](Database& draft) {
                 draft.execute("UPDATE gim SET Categoria = 'AlevÍ' WHERE Cognoms LIKE 'Fill 1%'");
             });
             ASSERT_TRUE(QFile::remove(file.path()));
             ASSERT_TRUE(QFile::rename(copy, file.path()));
         }},
    };
    for (const auto& [change, apply] : changes) {
        {
            const Transaction read(file, Transaction::Mode::Read);
            namesIn("aleví");
        }
        apply();
        const Transaction read(file, Transaction::Mode::Read);
        EXPECT_EQ(namesIn("aleví").join(' '), heldUnder("aleví").join(' ')) << change;
    }
}

} // namespace
} // namespace brivol::test
