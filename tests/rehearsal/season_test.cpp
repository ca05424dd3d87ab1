// A season of competitions, through the real windows and keys.

#include "rehearsal/agreement.h"
#include "rehearsal/season_fixture.h"

#include <QFileInfo>

namespace brivol::rehearsal {
namespace {

// Each setting runs on a fixture object of its own, which keeps to playSeason's limit of one call.
class Season : public SeasonFixture, public testing::WithParamInterface<SeasonSetting> {
protected:
    Season() : SeasonFixture(GetParam()) {}
};

TEST_P(Season, GoesFromTheGeneralListsToTheConsultation) {
    const SeasonFiles files = playSeason();
    // A wrong count ends the test here, since the loops below would pass over a competition that
    // is absent from the list.
    ASSERT_EQ(files.competitions.size(), std::size(season::competitions));
    for (const SeasonFiles::Competition& competition : files.competitions) {
        for (const QString& path : {competition.file, competition.allAroundPdf, competition.teamsPdf,
                                    competition.copy, competition.workbook})
            EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    }
    EXPECT_TRUE(QFileInfo::exists(files.consultation));
    EXPECT_TRUE(QFileInfo::exists(files.consultationPdf));

    // Every output of each competition shows what its file holds.
    for (const SeasonFiles::Competition& competition : files.competitions) {
        // The comparison works through the main window, so the competition has to be open there
        // first.
        open(competition.file);
        // Named after the competition's file without its last suffix, so Cup.mdb would give
        // agreement/Cup.
        const QString folder = pc.path("agreement/" + QFileInfo(competition.file).completeBaseName());
        EXPECT_EQ(agreement::disagreements({mainWindow, pc.station, pc.prompts, modals, folder}), "")
            << qPrintable(competition.file);
    }
}

// Point with English and comma with Catalan, two runs in all. GoogleTest needs nameOf to give each
// a distinct name of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Setting, Season,
                         testing::Values(SeasonSetting{'.', Language::English},
                                         SeasonSetting{',', Language::Catalan}),
                         [](const auto& each) { return nameOf(each.param); });

} // namespace
} // namespace brivol::rehearsal
