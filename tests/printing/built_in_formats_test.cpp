/*
 * Prints the built-in formats in each language on a measuring printer and compares the paper with
 * what the classification window would show. checkAll() picks the formats that suit the open file,
 * and check() builds a request for each, prints it twice, looks for faults of layout and hands the
 * result to expectAsOnScreen(). The request is shared through the base class, so it must be filled
 * before screen() reads it to choose between teams and single entries. Competition and
 * consultation files are printed in separate passes.
 */
#include "print_fixture.h"
#include "showcase.h"

#include "classification/standings.h"
#include "formats/built_in_formats.h"
#include "printing/choices.h"
#include "printing/passage.h"
#include "printing/windows/printers.h"

namespace brivol::printing {
namespace {

using namespace classification;
class BuiltInFormats : public PrintTest, public testing::WithParamInterface<Language> {
protected:
    struct Screen {
        QStringList names; ///< In their order.
        /// The place, name and score of each row that does not tie with the one above.
        std::vector<QStringList> lines;
    };

    /// What the classification window shows; nothing for any other document.
    Screen screen(const EntryFilter& filter) {
        Screen shown;
        const auto addLine = [&](const auto& row) {
            if (!row.place.tied)
                shown.lines.push_back(
                    {QString::number(row.place.number), row.name(), row.value.partialText()});
        };
        // For teams the places and scores are the teams' own, while the names to look for are
        // those of their members.
        if (request.kind == DocumentKind::Equips) {
            for (const TeamStanding& team : readTeamStandings(file(), pc.state(), {filter})) {
                addLine(team);
                for (const Row& member : team.members)
                    shown.names << member["Cognoms"].toText();
            }
        } else if (tablesOf(request.kind).family == DocumentFamily::Classification) {
            // The same apparatus as in the request that check() builds, so the screen and the
            // paper rank by the same scores.
            const auto apparatus =
                request.kind == DocumentKind::Aparells ? std::optional(Apparatus::Pilota) : std::nullopt;
            for (const Standing& standing :
                 readStandings(file(), pc.state(), {filter, apparatus, request.EsConjunts})) {
                addLine(standing);
                shown.names << standing.name();
            }
        }
        return shown;
    }

    void expectAsOnScreen(const MeasuringPrinter& paper, const Screen& shown, bool withScores) {
        QStringList printed = paper.printed();
        // Keeps just the texts that are names on the screen. Comparing the rest as a list finds a
        // row that is missing, printed twice or out of order.
        printed.removeIf([&](const QString& text) { return !shown.names.contains(text); });
        EXPECT_EQ(printed, shown.names);

        // Joins and splits again so that a text which itself contains bars falls into separate
        // lines.
        const QStringList lines = paper.texts().join(u'|').split(u'|');
        for (const QStringList& row : shown.lines) {
            // The blanks around the name keep "Club 1" from matching "Club 10". If no line has the
            // name, value(0) gives an empty text, whose split still has one word, so front() is
            // valid and the check fails instead of the program.
            const QStringList words = lines.filter(u' ' + row[1] + u' ').value(0).split(u' ');
            EXPECT_EQ(words.front(), row[0]) << row[1].toStdString();
            EXPECT_TRUE(!withScores || words.contains(row[2])) << row[1].toStdString();
        }
    }

    void check(const formats::BuiltInFormat& builtIn) {
        SCOPED_TRACE(tablesOf(builtIn.kind).page.toStdString() + ' ' + std::to_string(builtIn.Id));
        formats::addFormat(*store, builtIn.kind, builtIn.in(GetParam()));
        // Two of the languages are printed centred, and two as they are laid out.
        request = {.kind = builtIn.kind,
                   .formatId = builtIn.Id,
                   .centred = int(GetParam()) % 2 == 0,
                   .EsConjunts = builtIn.audience == formats::Audience::Groups,
                   .apparatus = {Apparatus::Pilota}};
        EntryFilter filter;
        // A consultation is printed unfiltered. For a competition one category is chosen to suit
        // the format's audience, and the first and last rotations mark the range. The list of
        // rotations must not be empty, or front() and back() would have nothing to return.
        if (!pc.state().ModeConsulta) {
            filter.categories = {request.EsConjunts ? "Conjuntos Senior" : "Benjamí 1"};
            if (tablesOf(builtIn.kind).family == DocumentFamily::Classification)
                request.sections = filter.categories;
            const std::vector<Rotation> rotations = OMPLIRLLISTATROTACIONS(file(), builtIn.kind, GetParam());
            request.rotations = {rotations.front(), rotations.back()};
        }

        // The same request goes to two printers that differ in the flag alone, because faultsOf()
        // needs both results to find what was cut.
        MeasuringPrinter paper(*pdf, true);
        MeasuringPrinter uncut(*pdf, false);
        printDocument(pc.station, *store, request, paper);
        printDocument(pc.station, *store, request, uncut);
        EXPECT_FALSE(paper.pages.empty());
        EXPECT_THAT(faultsOf(paper, uncut), testing::IsEmpty());
        // A format with the DTotal field is still checked for names and places, but its scores are
        // not compared with those of the screen.
        const bool ofDifficulty = std::ranges::count(builtIn.in(GetParam()).body, QString("DTotal"),
                                                     &formats::Element::NomCamp) > 0;
        expectAsOnScreen(paper, screen(filter), !ofDifficulty);
    }

    /// Every format, or those that print a place.
    void checkAll(bool placesOnly = false) {
        for (const formats::BuiltInFormat& builtIn : formats::builtInFormats()) {
            const bool printsPlace =
                std::ranges::count(builtIn.in(GetParam()).body, QString("$Classificacio"),
                                   &formats::Element::NomCamp) > 0;
            // General listings are left out. The audience has to match the mode of the open file,
            // so one pass never prints both consultation and competition formats.
            if (tablesOf(builtIn.kind).family != DocumentFamily::GeneralListing &&
                (builtIn.audience == formats::Audience::Consultation) == pc.state().ModeConsulta &&
                (printsPlace || !placesOnly))
                check(builtIn);
        }
    }

    std::unique_ptr<Printer> pdf = openPrinter(pc.station, pdfPrinterName, {});
};

TEST_P(BuiltInFormats, PrintEveryRowOnceWithNothingCutOrOverlapping) {
    pc.state().Idioma = GetParam();
    fillShowcaseCompetition(pc.station);
    checkAll();
    // Changes to a consultation file, so the second pass takes the formats that the first one
    // skipped.
    pc.newConsultation();
    fillShowcaseConsultation(pc.station);
    checkAll();
}

TEST_P(BuiltInFormats, GiveTheFinalsMarkItsRoomBesideAPlaceOfThreeDigits) {
    pc.state().Idioma = GetParam();
    fillShowcaseCompetition(pc.station);
    Database& file = pc.station.competition();
    // Scores run from 5.000 to 5 + 109 × 0.031 = 8.379, all different. There are no ties among
    // these entries, so the places go past 99 and need three digits.
    for (int entry = 0; entry < 110; ++entry)
        samples::addEntry(file, {QString("Gimnasta %1").arg(entry),
                                 "Benjamí 1",
                                 QString("Club %1").arg(entry),
                                 {{Apparatus::Pilota, QString::number(5 + entry * 0.031, 'f', 3)}}});
    // Limits of 150 lie above the 110 entries added, so the three-digit places fall within them
    // too. They are set before the ranking that uses them.
    file.updateOnlyRow("Dades", {{"QInd", 150}, {"QApa", 150}, {"QEquip", 150}});
    ranking::rankOpenFile(pc.station);
    pc.state().NumClassificats = 0;
    refillPlaceLimit(file, pc.state());
    checkAll(true);
}

INSTANTIATE_TEST_SUITE_P(Languages, BuiltInFormats, testing::ValuesIn(allLanguages));

} // namespace
} // namespace brivol::printing
