/*
 * Checks how scoring criteria are kept in the general database, where a criterion is a name with
 * numbered places, one row of Puntuacio for each place, holding points or nothing. The tests
 * create criteria, read them back by name in whatever case and see that the built-in "(Brivol)"
 * survives deletion; the last one covers the rules for names and places without a database.
 */
#include "consultations/criteria.h"
#include "support/shown_rows.h"
#include "support/test_computer.h"

#include <gtest/gtest.h>

namespace brivol::consultations {
namespace {

using test::shownRows;

class CriteriaStore : public testing::Test {
protected:
    test::TestComputer pc;
    Database& general = pc.station.general();
};

TEST_F(CriteriaStore, NamesCompareIgnoringCase) {
    createCriterion(general, "Lliga d'Hivern", 3);
    createCriterion(general, "alpha", 2);
    EXPECT_EQ(criterionNames(general), QStringList({"(Brivol)", "alpha", "Lliga d'Hivern"}));
    EXPECT_TRUE(criterionExists(general, "LLIGA D'HIVERN"));
    EXPECT_TRUE(criterionExists(general, "(brivol)"));
    EXPECT_FALSE(criterionExists(general, "Lliga"));
    // The doubled quote is how SQL writes the one in the name. New places have no points, shown as
    // "-".
    EXPECT_EQ(shownRows(general, "SELECT NumPunt, NumVal FROM Puntuacio WHERE Nom = 'Lliga d''Hivern'"),
              "1|- 2|- 3|-");
}

TEST_F(CriteriaStore, PointsAreStoredByRowAndReadByPlace) {
    createCriterion(general, "Spring", 3);
    const Rows rows = criterionRows(general, "SPRING");
    ASSERT_EQ(rows.size(), 3u);
    storePoints(general, rows[0].key(), 10);
    storePoints(general, rows[2].key(), 4);
    // An empty value clears the 4 just stored at place 3; place 2 was not touched, so place 1
    // alone is left in the map.
    storePoints(general, rows[2].key(), {});
    EXPECT_EQ(criterionPoints(general, "spring"), (std::map<int, qint64>{{1, 10}}));
    EXPECT_EQ(criterionPoints(general, "(Brivol)").size(), 20u);
    EXPECT_TRUE(criterionPoints(general, "Autumn").empty());
}

TEST_F(CriteriaStore, DeletionSparesTheBuiltInInAnyCase) {
    createCriterion(general, "Spring", 2);
    createCriterion(general, "Autumn", 2);
    deleteCriterion(general, "SPRING");
    for (const char* builtIn : {"(Brivol)", "(BRIVOL)", "(brivol)"})
        deleteCriterion(general, builtIn);
    EXPECT_EQ(criterionNames(general), QStringList({"(Brivol)", "Autumn"}));
    EXPECT_EQ(criterionPoints(general, "(Brivol)").size(), 20u);
}

TEST(CriteriaRules, ReservedNamesAndPlaces) {
    for (const char* name : {"BRIVOL", "brivol", "(Brivol)", "(bRiVoL)"})
        EXPECT_TRUE(isReservedName(name)) << name;
    // The whole name has to match, so an addition, a missing bracket or a leading space lets a
    // name through.
    for (const char* name : {"Brivol League", "(Brivol", " brivol"})
        EXPECT_FALSE(isReservedName(name)) << name;
    EXPECT_EQ(steppedPlaces(998, 1), 999);
    // Stepping stays between 1 and 999, also when it starts from 0, outside that range.
    EXPECT_EQ(steppedPlaces(999, 1), 999);
    EXPECT_EQ(steppedPlaces(1, -1), 1);
    EXPECT_EQ(steppedPlaces(0, -1), 1);
    EXPECT_EQ(steppedPlaces(0, 1), 1);
}

} // namespace
} // namespace brivol::consultations
