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

} // namespace
} // namespace brivol::test
