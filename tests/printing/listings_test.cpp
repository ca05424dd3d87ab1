/*
 * Prints the lists of gymnasts, clubs, judges and the like, and the order of passage with its
 * working sheets, and compares the pages as text. No test here ranks the entries, as these
 * documents depend on what was stored and not on places. The rows come from the kind of document,
 * narrowed by the sections or selected entries of the request; the documents by subdivision or
 * apparatus take theirs from request.rotations, which chooseRotations() must fill for the same
 * kind before print().
 */
#include "print_fixture.h"

#include "printing/passage.h"

namespace brivol::printing {
namespace {

using enum Apparatus;
using enum DocumentKind;
using testing::ElementsAre;

class Listings : public PrintTest {
protected:
    /// Asks for every rotation of `kind`, and gives their captions.
    QStringList chooseRotations(DocumentKind kind) {
        // The request keeps this list, so a later call replaces the choice of an earlier one.
        request.rotations = OMPLIRLLISTATROTACIONS(file(), kind, Language::English);
        QStringList captions;
        for (const Rotation& rotation : request.rotations)
            captions << rotation.caption;
        return captions;
    }
};

TEST_F(Listings, GymnastsPrintInTheChosenOrderByClubOrAsSelected) {
    add("Eva", "1", "L'Escala", {{"Licencia", 7}, {"Dataneix", QDate(2001, 5, 3)}, {"NoEquip", true}});
    add("Àngela", "1", "L'Escala");
    add("Bea", "1", " Girona", {{"Licencia", 8}});
    add("", "1");
    format.page = fields({"$nBaixes"});
    format.body = fields({"Cognoms", "Dataneix", "$Any", "$NoEquip"});
    EXPECT_THAT(print(LlistatGim), ElementsAre("3|Àngela|Bea|Eva 03/05/2001 2001 No team"));

    format.body = fields({"Cognoms"});
    // The sections now give one page each, in the order asked and with their own count in the
    // header. The space before Girona is part of the stored club name.
    request.order = 2;
    request.sections = {" Girona", "Nobody", "L'Escala"};
    EXPECT_THAT(print(LlistatGim), ElementsAre("1|Bea", "2|Àngela|Eva"));
    request.sections = {"l'ESCALA"};
    request.copies = 2;
    EXPECT_THAT(print(LlistatGim), ElementsAre("2|Àngela|Eva", "2|Àngela|Eva"));
    request.copies = 1;

    request.sections.reset();
    // A licence outweighs the name: 7 finds Eva although the selection calls her Renamed, and 9
    // does not find Bea, whose licence is 8. Without a licence the name decides, as for Àngela.
    request.entries.selected = {{"Renamed", "7"}, {"Àngela", ""}, {"Bea", "9"}};
    EXPECT_THAT(print(LlistatGim), ElementsAre("3|Àngela|Eva"));
}

TEST_F(Listings, ASelectedEntryWithALicenceIsKnownByItWhateverItHolds) {
    add("Ana", "1", "Reus", {{"Licencia", "CAT-12"}});
    add("Ana", "1", "Vic", {{"Licencia", "CAT-13"}});
    add("Bea", "1", "Reus", {{"Licencia", " 0 "}});
    add("Bea", "1", "Vic", {{"Licencia", ""}});
    format.body = fields({"Cognoms", "Club"});
    // An empty licence in the selection stands for no licence, and a stored 0 with spaces around
    // it counts as none too, so both Beas are printed but one Ana.
    request.entries.selected = {{"Ana", "CAT-12"}, {"Bea", ""}};
    EXPECT_THAT(print(LlistatGim), ElementsAre("Ana Reus|Bea Reus|Bea Vic"));
}

TEST_F(Listings, EachListingHasItsOwnRowsAndOrders) {
    add("Ana", "1", "Reus", {{"Fed", "CAT"}});
    add("Bea", "1", "Reus", {{"Fed", "CAT"}});
    add("Eva", "1", "Braga", {{"Fed", "POR"}});
    for (const char* Dorsal : {"100", "20"})
        file().insert("Baixes", {{"Cognoms", "Out"}, {"Dorsal", Dorsal}});
    for (const char* NumPen : {"PEN2", "PEN10"})
        file().insert("PenEquip", {{"NumPen", NumPen}, {"Club", "Reus"}});
    file().insert("Grups", {{"Grup", "North"}});
    file().insert("Entrenador", {{"Entrenador", "Zoe"}, {"Equip", "Braga"}});
    file().insert("Entrenador", {{"Entrenador", "Mar"}, {"Equip", "Reus"}});
    samples::addJudges(file(), 1, 1, 0);

    struct Case {
        DocumentKind kind;
        int order;
        QString code;
        QString page;
    };
    // Numbers held as text are not sorted alike: Dorsal goes by value, 20 before 100, but NumPen
    // by letters, PEN10 before PEN2. Reus has two gymnasts and still takes one row among the
    // clubs.
    for (const auto& [kind, order, code, page] :
         std::vector<Case>{{LlistatEquip, 0, "Club", "Braga|Reus"},
                           {LlistatEquip, 1, "Club", "Reus|Braga"},
                           {LlistatBaixes, 3, "Dorsal", "20|100"},
                           {LlistatPenal, 0, "NumPen", "PEN10|PEN2"},
                           {LlistatGrup, 0, "Grup", "North"},
                           {LlistatEntrena, 1, "Entrenador", "Zoe|Mar"},
                           {LlistatJut, 2, "NumJut", "A-1|D-1"}}) {
        request.order = order;
        format.body = fields({code});
        EXPECT_THAT(print(kind), ElementsAre(page));
    }
}

TEST_F(Listings, JudgesTakeTheirSeatsOnOnePageOverOneBackground) {
    for (const auto& [name, apparatus, seat] :
         {std::tuple("Ana", 2, "E-1"), {"Bea", 1, "D-1"}, {"Eva", 0, "D-1"}})
        file().insert("Jutges", {{"Nom", name}, {"NumAparell", apparatus}, {"NumJut", seat}});
    format.descriptor->Multilinia = true;
    format.body = {element("REQUADRE", 0, 0, 150, 100), element("$1D-1Nom", 1, 10, 50),
                   element("$2E-1Nom", 140, 10, 50)};

    EXPECT_THAT(print(LlistatJut), ElementsAre("Bea|Ana"));
    // Partitioned means that no fill follows a text. A box painted again for a second judge would
    // cover the names already printed.
    EXPECT_TRUE(std::ranges::is_partitioned(printer.pages[0], &RecordingPrinter::Mark::isFill));
}

TEST_F(Listings, TheOrderOfPassageTimesEachSubdivisionAndMarksItsApparatus) {
    samples::addCategory(file(), "Junior", {Aro, Cinta});
    const int ana = add("Ana", "1");
    for (const auto& [subdivision, apparatus] :
         {std::pair(1, Cinta), {1, Aro}, {1, Aro}, {2, Aro}, {3, Aro}, {3, Aro}})
        samples::addSheet(file(), ana, apparatus, {{"Subdivisio", subdivision}});
    file().insert("Horari", {{"Subdivisio", 1}, {"HE", "09:55"}, {"HC", "70"}});
    file().insert("Horari", {{"Subdivisio", 3}, {"HE", "23:55"}, {"HC", "5"}});
    format.page = fields({"$Subdivisio", "$HCompeticio"});
    format.body = fields({"[2/Apa", "$Timing", "Nom", "&2/Aro"});

    chooseRotations(LlistatPas);
    // Times start at HE and grow by HC minutes: 9:55 and 70 give 11:05, then 12:15, and 23:55 and
    // 5 pass midnight to 0:00. The second subdivision has no Horari row, so its times stay empty.
    EXPECT_THAT(print(LlistatPas),
                ElementsAre("1ª SUBDIVISION 9:55|X 9:55 Ana|11:05 Ana X|12:15 Ana X", "2ª SUBDIVISION|Ana X",
                            "3ª SUBDIVISION 23:55|23:55 Ana X|0:00 Ana X"));

    format.body = fields({"Dorsal", "Cognoms"});
    chooseRotations(LlistatPaper);
    // Keeps the two apparatus of the first subdivision. Hoop comes before ribbon although the
    // ribbon sheet was stored first.
    request.rotations.resize(2);
    EXPECT_THAT(print(LlistatPaper), ElementsAre("1ª SUBDIVISION  -  HOOP 09:55|1 Ana|1 Ana",
                                                 "1ª SUBDIVISION  -  RIBBON 09:55|1 Ana"));
}

TEST_F(Listings, AnOrderWithoutSubdivisionsIsOneSection) {
    const int ana = add("Ana", "1");
    samples::addSheet(file(), ana, Pilota);
    samples::addSheet(file(), ana, Corda);
    format.page = fields({"$Subdivisio"});
    format.body = fields({"OrdrePas"});

    EXPECT_THAT(chooseRotations(LlistatPaper), ElementsAre("ROPE", "BALL"));
    // This call must come last, since the print below uses its single rotation. The sheets have no
    // subdivision, so both fall into one section and its header text stays empty.
    EXPECT_THAT(chooseRotations(LlistatPas), ElementsAre("0"));
    EXPECT_THAT(print(LlistatPas), ElementsAre("1|2"));
}

TEST_F(Listings, OnlyASubdivisionOfGroupsShowsHowManyOfEachApparatus) {
    samples::addCategory(file(), "Junior", {Aro});
    samples::addSheet(file(), add("Group", "1", "Girona", {{"Conjunt", true}}), Aro, {{"Subdivisio", 1}});
    samples::addSheet(file(), add("Ana", "1"), Aro, {{"Subdivisio", 2}});
    format.page = {element("[1ApaCat", 0, 30, 10, 10)};
    chooseRotations(LlistatPas);
    // Ana's subdivision still gets its page, but the count of 5 appears for the group alone.
    EXPECT_THAT(print(LlistatPas), ElementsAre("5", ""));
}

} // namespace
} // namespace brivol::printing
