/*
 * Checks how gymnasts and teams are listed from a competition: their order, places, marks and
 * filters, and the reuse of a list read before. Entries go straight into the file, with ranks that
 * the test gives or that the team totalling stores, and the readers turn them into lists under the
 * options in pc.state(). Reading for later has two steps: the first call reads the file and
 * returns a callable, and running that builds the list. A reading beside an earlier list may move
 * unchanged rows out of it, so that list is spent afterwards; expectFresh and plain readings tell
 * whether the result is what the file holds.
 */
#include "classification/standings.h"

#include "ranking/teams.h"
#include "support/test_computer.h"

namespace brivol::classification {
namespace {

using enum Apparatus;
using testing::ElementsAre;

class Standings : public testing::Test {
protected:
    // The rank goes in for the hoop and for the total alike, so a list by either has the same
    // order of ranks. The fields in `more` come last, and callers use them to give another
    // Categoria or Club.
    void add(const QString& name, const QString& score, const Value& rank, const Fields& more = {}) {
        samples::Entry entry{name,           "Junior", "Girona",
                             {{Aro, score}}, false,    {{"RanAro", rank}, {"RanTot", rank}}};
        entry.more.insert(entry.more.end(), more.begin(), more.end());
        samples::addEntry(pc.station.competition(), entry);
    }

    // Writes the team fields as if a totalling had stored them. Tests can so use texts and ranks
    // that they choose, such as 021,500 beside 021.500. The caller's own fields, NoEquip for one,
    // follow these.
    void addMember(const QString& name, const QString& club, const QString& teamScore, const Value& rank,
                   const QString& counted, Fields more = {}) {
        more.insert(more.begin(), {{"Club", club},
                                   {"ClasMillor", teamScore},
                                   {"RanEquip", rank},
                                   {"EquipAro", counted},
                                   {"EquipTot", counted}});
        add(name, "10", "1", more);
    }

    /// The list read, which a walk through it gives alike, field by field.
    QStringList lines(const EntryList& list) {
        QStringList lines;
        const std::vector<Standing> read = readStandings(pc.station.competition(), pc.state(), list);
        for (const Standing& row : read)
            lines << markedLabel(row.place) + "|" + row.name();
        QStringList walked;
        std::size_t next = 0;
        walkStandings(pc.station.competition(), pc.state(), list,
                      [&](const Columns& columns, std::span<Value> values, const Place& place) {
                          walked << markedLabel(place) + "|" + values[columns.indexOf(u"Cognoms")].toText();
                          // Keeps a walk that gives more rows than the reading from indexing past
                          // its end; the comparison of the two lists below then reports the
                          // difference.
                          if (next < read.size()) {
                              for (const QString& field : read[next].entry.names())
                                  EXPECT_EQ(values[columns.indexOf(field)], read[next].entry[field])
                                      << field.toStdString();
                          }
                          ++next;
                          return true;
                      });
        EXPECT_EQ(walked, lines);
        return lines;
    }

    std::vector<TeamStanding> teams(const TeamList& list = {}) {
        return readTeamStandings(pc.station.competition(), pc.state(), list);
    }

    /// The teams of `list` read again beside `earlier`, the list that the last of these gave, by totalling
    /// them.
    TeamsRead teamsAgain(const TeamList& list, std::vector<TeamStanding>& earlier) {
        return teamsAgain(list, earlier, storing);
    }
    // `madeFrom` belongs to `earlier` and is updated with the new list. To read beside a list that
    // is not the latest, pass or restore the number that was kept with that list.
    TeamsRead teamsAgain(const TeamList& list, std::vector<TeamStanding>& earlier, std::uint64_t& madeFrom) {
        return totalTeamsAgainForLater(pc.station.competition(), pc.state(),
                                       ranking::teamWindowRun(pc.station), list, earlier, madeFrom);
    }
    std::uint64_t storing = 0; ///< Of the totals that the last list was made from.

    /// Whether `listed` is, team by team and member by member, what the file's fresh reading lists.
    void expectFresh(const std::vector<TeamStanding>& listed, const TeamList& list, const char* what = "") {
        SCOPED_TRACE(what);
        const std::vector<TeamStanding> fresh = teams(list);
        // The size checks come before the indexing. A failed ASSERT leaves this helper only, and
        // the calling test goes on.
        ASSERT_EQ(listed.size(), fresh.size());
        for (std::size_t team = 0; team < fresh.size(); ++team) {
            EXPECT_EQ(listed[team].name(), fresh[team].name());
            EXPECT_EQ(listed[team].place, fresh[team].place);
            EXPECT_EQ(listed[team].value, fresh[team].value);
            EXPECT_EQ(listed[team].scoreSums, fresh[team].scoreSums);
            EXPECT_EQ(listed[team].pointSums, fresh[team].pointSums);
            ASSERT_EQ(listed[team].members.size(), fresh[team].members.size());
            for (std::size_t member = 0; member < fresh[team].members.size(); ++member) {
                // The fields compared are those of the fresh rows; a further field in a listed row
                // would go unnoticed.
                for (const QString& field : fresh[team].members[member].names())
                    EXPECT_EQ(listed[team].members[member][field], fresh[team].members[member][field])
                        << field.toStdString();
            }
        }
    }

    test::TestComputer pc;
};

TEST_F(Standings, TiesShareAPlaceUnlessTheTieBreakSeparatedThem) {
    pc.newCompetition();
    add("Dana", "9.3", "10");
    add("Ana", "12.5", "10");
    add("Cris", "12.5", "9");
    add("Berta", "12.5", "9");
    add("Unranked", "15", Value());

    // Runs once for the hoop and once for the total, which an empty apparatus stands for. The
    // stored ranks start at 9, so the places printed are counted within the list and are not
    // copies of the ranks.
    for (const std::optional<Apparatus> apparatus : {std::optional(Aro), std::optional<Apparatus>()}) {
        pc.state().AmbDesempat = false;
        // An empty label means that the row shares the place above. Without the tie-break the
        // three scores of 12.5 share place 1 and Dana is 4, although her stored rank equals Ana's.
        // With it, ranks 9 and 9 stay level and Ana's 10 makes her 3. An entry without a rank is
        // not listed, even with 15.
        EXPECT_THAT(lines({.apparatus = apparatus}), ElementsAre(" 1.-|Berta", "|Cris", "|Ana", " 4.-|Dana"));
        pc.state().AmbDesempat = true;
        EXPECT_THAT(lines({.apparatus = apparatus}),
                    ElementsAre(" 1.-|Berta", "|Cris", " 3.-|Ana", " 4.-|Dana"));
    }
}

TEST_F(Standings, EqualScoresGoByTheTotalThenTheNameInAnyCaseThenTheStoredOrder) {
    pc.newCompetition();
    // Among the five scores of 12, Berta's total of 31 goes first. Anna and ANNA have 30 and the
    // same name but for case, so they keep the stored order, ahead of Carla; anna, who has no
    // total, comes last.
    add("Carla", "12", "1", {{"Total", "30"}});
    add("anna", "12", "1", {{"Total", Value()}});
    add("Berta", "12", "1", {{"Total", "31"}});
    add("Anna", "12", "1", {{"Total", "30"}});
    add("ANNA", "12", "1", {{"Total", "30"}, {"Categoria", "JUNIOR"}});
    add("Dana", "11", "2", {{"Total", "40"}, {"Categoria", "Aleví"}});

    EXPECT_THAT(lines({.apparatus = Aro}),
                ElementsAre(" 1.-|Berta", "|Anna", "|ANNA", "|Carla", "|anna", " 6.-|Dana"));
    // The limit counts rows and not places, so it can cut through a tie: five entries share place
    // 1 here, and two or three of them are listed.
    EXPECT_THAT(lines({.apparatus = Aro, .places = 2}), ElementsAre(" 1.-|Berta", "|Anna"));
    EXPECT_THAT(lines({.apparatus = Aro, .places = 3}), ElementsAre(" 1.-|Berta", "|Anna", "|ANNA"));

    // A category spelt two ways is one list, and the lists come in the order of their names.
    const StandingsByCategory lists =
        readStandingsPerCategory(pc.station.competition(), pc.state(), {.apparatus = Aro});
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_EQ(lists.begin()->first, "Aleví");
    QStringList juniors;
    // The lookup in lower case finds the list of Junior and JUNIOR, so the map compares its keys
    // without regard to case.
    for (const Standing& row : lists.at("junior"))
        juniors << row.name();
    EXPECT_THAT(juniors, ElementsAre("Berta", "Anna", "ANNA", "Carla", "anna"));

    // Paper rows hold the entry's fields and nothing else.
    const std::vector<Standing> paper =
        readStandings(pc.station.competition(), pc.state(), {.medium = Medium::Paper});
    ASSERT_FALSE(paper.empty());
    EXPECT_EQ(paper.front().entry.names(),
              pc.station.competition().query("SELECT * FROM gim LIMIT 1").front().names());
}

TEST_F(Standings, AListReadForLaterIsSortedAsItWasReadWhateverTheFileHoldsSince) {
    pc.newCompetition();
    add("Berta", "9", "2");
    add("Ana", "12", "1");
    add("Cris", "9", "2");
    Database& file = pc.station.competition();
    // The file is read at this call, and running the result only sorts what was read. Were the
    // file read again then, Cris with 20 and rank 1 would come first instead of sharing place 2.
    const StandingsRead read = readStandingsForLater(file, pc.state(), {.apparatus = Aro});
    file.execute("UPDATE gim SET Aro = '20', RanAro = '1' WHERE Cognoms = 'Cris'");

    std::vector<QString> listed;
    for (const Standing& row : read())
        listed.push_back(markedLabel(row.place) + "|" + row.name());
    EXPECT_THAT(listed, ElementsAre(" 1.-|Ana", " 2.-|Berta", "|Cris"));
}

TEST_F(Standings, AListReadAgainIsTheFreshListAndTakesOverOnlyTheEntriesThatAreAsTheyWere) {
    // Names too long to be shared by the reader, so that a name read again is another string.
    const QString ana = "Ana Puig-Soldevila";
    const QString dana = "Dana Ferrer-Castells";
    // The copy returned shares its buffer with the row's string, so the address from constData()
    // tells whether two rows hold the very same text or equal texts read separately.
    const auto nameOf = [](const Standing& row) { return std::get<QString>(row.entry["Cognoms"].storage()); };
    pc.newCompetition();
    add(ana, "12", "1");
    add("Berta", "9", "3");
    add("Cris", "10", "2");
    Database& file = pc.station.competition();
    const EntryList list{.apparatus = Aro, .places = 3};
    // With an empty earlier list there is nothing to take over, and the first list is read in
    // full.
    std::vector<Standing> none;
    std::vector<Standing> shown = readStandingsAgainForLater(file, pc.state(), list, none)();
    ASSERT_EQ(shown.size(), 3u);
    const QChar* anaName = nameOf(shown.front()).constData();

    // Another computer changes two listed entries, removes one, adds two of which one is past the last place,
    // and changes a field that the list does not read.
    file.execute("UPDATE gim SET Aro = '13', RanAro = '1' WHERE Cognoms = 'Cris'");
    file.execute("UPDATE gim SET RanAro = '2' WHERE Cognoms = ?", {ana});
    file.execute("DELETE FROM gim WHERE Cognoms = 'Berta'");
    add(dana, "11", "3");
    add("Eva", "8", "4");
    file.execute("UPDATE gim SET Licencia = Licencia + 100");
    const StandingsRead again = readStandingsAgainForLater(file, pc.state(), list, shown);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.front().name(), ana) << "the list shown stays whole until the reading is taken";
    // Running the reading is the step that may take rows out of `shown`; until then both lists
    // could be used.
    const std::vector<Standing> listed = again();

    const std::vector<Standing> fresh = readStandings(file, pc.state(), list);
    ASSERT_EQ(listed.size(), fresh.size());
    for (std::size_t row = 0; row < fresh.size(); ++row) {
        EXPECT_EQ(markedLabel(listed[row].place) + "|" + listed[row].name(),
                  markedLabel(fresh[row].place) + "|" + fresh[row].name());
        EXPECT_EQ(listed[row].value, fresh[row].value);
        for (const QString& field : fresh[row].entry.names())
            EXPECT_EQ(listed[row].entry[field], fresh[row].entry[field]) << field.toStdString();
    }
    QStringList names;
    for (const Standing& row : fresh)
        names << row.name();
    // Cris now has 13 with rank 1, Ana 12 with rank 2 and Dana 11 with rank 3. Eva's 8 falls past
    // the three places.
    EXPECT_THAT(names, ElementsAre("Cris", ana, dana));
    EXPECT_NE(nameOf(listed[1]).constData(), anaName) << "her rank changed: her row is read again";

    std::vector<Standing> kept = listed;
    // A list of no places returns no rows, and the earlier list has to come through untouched, for
    // it is used again below.
    EXPECT_TRUE(
        readStandingsAgainForLater(file, pc.state(), {.apparatus = Aro, .places = 0}, kept)().empty());
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].name(), dana) << "an empty list takes nothing";
    // `listed` still holds this buffer, so a name read afresh could not get the same address.
    // Equal addresses below therefore mean that the row was moved.
    const QChar* danaName = nameOf(kept[2]).constData();
    const std::vector<Standing> unchanged = readStandingsAgainForLater(file, pc.state(), list, kept)();
    ASSERT_EQ(unchanged.size(), 3u);
    EXPECT_EQ(nameOf(unchanged[2]).constData(), danaName) << "an unchanged row is taken over";
}

TEST_F(Standings, OnlyPaperListsTiesPastTheLastPlace) {
    pc.newCompetition();
    pc.state().AmbDesempat = true;
    add("Ana", "13", "1");
    add("Berta", "12", "2");
    add("Cris", "12", "3");
    add("Dana", "11", "4");

    // Cris has the same 12 as Berta, but the tie-break gave her place 3. A screen stops after two
    // rows, while paper goes on through the entries level with the last one listed. Dana's 11 ends
    // it, and no places means no rows on paper as well.
    EXPECT_THAT(lines({.places = 2}), ElementsAre(" 1.-|Ana", " 2.-|Berta"));
    EXPECT_THAT(lines({.places = 2, .medium = Medium::Paper}),
                ElementsAre(" 1.-|Ana", " 2.-|Berta", " 3.-|Cris"));
    EXPECT_THAT(lines({.places = 0, .medium = Medium::Paper}), ElementsAre());
}

TEST_F(Standings, GroupsCarryFinalsMarksOnlyInTheAllAround) {
    pc.newCompetition();
    pc.state().AmbQualificacio = true;
    // In the individual lists a 1 shows as Q and a 2 as R, read from QAro for the hoop and from
    // QTot for the all-around.
    add("Ana", "13", "1", {{"QAro", 1}});
    add("Berta", "13", "1", {{"QAro", 1}});
    add("Cris", "12", "3", {{"QAro", 2}, {"QTot", 1}});
    add("Dana", "11", "4");
    // The group's 20 does not appear among the individuals. Its QAro shows no mark in the hoop
    // list of groups, which keeps the plain label, whereas QConjun gives the R in their
    // all-around.
    add("Group", "20", "1", {{"Conjunt", true}, {"QAro", 1}, {"QConjun", 2}});

    EXPECT_THAT(lines({.apparatus = Aro}), ElementsAre("1.Q|Ana", "Q|Berta", "3.R|Cris", "4.  |Dana"));
    EXPECT_THAT(lines({}), ElementsAre("1.  |Ana", "|Berta", "3.Q|Cris", "4.  |Dana"));
    EXPECT_THAT(lines({.apparatus = Aro, .Conjunt = true}), ElementsAre(" 1.-|Group"));
    EXPECT_THAT(lines({.Conjunt = true}), ElementsAre("1.R|Group"));
}

TEST_F(Standings, EveryCategoryOfAGroupIsFilteredAlike) {
    pc.newCompetition();
    // A name with an apostrophe and the word "or" breaks a filter that puts names into the SQL
    // unquoted, and finds nothing if the name is split.
    const QString odd = "L'Escala or Roses";
    add("Ana", "13", "1", {{"Categoria", odd}, {"Club", odd}});
    add("Unranked", "14", Value(), {{"Categoria", odd}, {"Club", odd}});
    add("Group", "20", "1", {{"Categoria", odd}, {"Club", odd}, {"Conjunt", true}});
    add("Berta", "12", "1", {{"Club", odd}});
    add("Other club", "12", "1");

    // Club, rank and kind have to hold for both categories. If the categories were joined by OR
    // without brackets, one of Unranked, Group or Other club could slip in.
    EXPECT_THAT(lines({.filter = {{odd, "Junior"}, odd}}), ElementsAre(" 1.-|Ana", " 2.-|Berta"));
    // A category that no entry has gives an empty list, not an unfiltered one.
    EXPECT_THAT(lines({.filter = {{"Vanished"}, {}}}), ElementsAre());
}

TEST_F(Standings, AConsultationGoesByValueAndNeverByStoredRank) {
    pc.newConsultation();
    pc.state().AmbDesempat = pc.state().AmbQualificacio = true;
    // The stored ranks contradict the values on purpose: Zero has rank 1, and Cris has none.
    add("Zero", "0", "1", {{"Total", "0"}, {"PuntTot", 9.0}});
    add("Berta", "12", "1", {{"PuntTot", 10.0}});
    add("Ana", "12", "2", {{"PuntTot", 8.5}});
    add("Cris", "9", Value(), {{"PuntTot", 10.0}});

    // Ana and Berta share place 1 with 12 each, although their ranks differ and the tie-break is
    // on, and Cris is listed without a rank. The labels carry no finals marks, even with
    // AmbQualificacio set.
    EXPECT_THAT(lines({}), ElementsAre(" 1.-|Ana", "|Berta", " 3.-|Cris", " 4.-|Zero"));
    // By points, the two with 10 share place 1 and stand by score, Berta's 12 before Cris's 9;
    // Zero follows with 9 and Ana with 8.5.
    EXPECT_THAT(lines({.order = Order::Points}), ElementsAre(" 1.-|Berta", "|Cris", " 3.-|Zero", " 4.-|Ana"));
}

TEST_F(Standings, ATeamHoldsItsCountingGymnastsAndTheirSums) {
    pc.newCompetition();
    // L'Escala in two spellings is one team. Its stored 021,500 equals Roses's 021.500, so the two
    // are level when the tie-break is off, while rank 1 still puts Roses first.
    addMember("Ana", "L'Escala", "021,500", "2", "09.500");
    addMember("Berta", "L'ESCALA", "021,500", "2", "12.000");
    addMember("Cris", "L'Escala", "021,500", "2", "");
    // NoEquip keeps this gymnast out of the team in spite of her higher figures.
    addMember("Excluded", "L'Escala", "099,000", "1", "15.000", {{"NoEquip", true}});
    addMember("Dana", "Roses", "021.500", "1", "21.500");
    addMember("Eva", "Olot", "-001.000", "3", "0");
    addMember("Unranked", "Vic", "050.000", Value(), "0");

    const std::vector<TeamStanding> list = teams();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name(), "Roses");
    // The second field says that the place is shared with the team above. It turns false, with
    // place 2, once the tie-break counts.
    EXPECT_EQ(list[1].place, (Place{1, true, {}}));
    ASSERT_EQ(list[1].members.size(), 3u);
    // Berta's counted 12 puts her before Ana's 9.5. The two add up to 21.5, and Cris, who has
    // nothing counted, is listed as a member all the same.
    EXPECT_EQ(list[1].members[0]["Cognoms"], "Berta");
    EXPECT_EQ(list[1].scoreSums[Aro], Score::parse(u"21.5"));
    // No sum differs from a sum of zero: nobody has a counted rope score here, while Olot's
    // counted 0 gives Score().
    EXPECT_EQ(list[1].scoreSums[Corda], std::nullopt);
    EXPECT_EQ(list[2].scoreSums[Aro], Score());
    // The leading space in the name is ignored. Vic has no team rank and so is not in the list,
    // and its reference falls back to the value of the first team.
    EXPECT_EQ(referenceValue(list, " Olot"), Score::fromPoints(-1));
    EXPECT_EQ(referenceValue(list, "Vic"), list[0].value);

    pc.state().AmbDesempat = true;
    EXPECT_EQ(teams()[1].place, (Place{2, false, {}}));
}

TEST_F(Standings, TeamsTotalledForAScreenAreListedAsTheFileThenHoldsThem) {
    pc.newCompetition();
    pc.state().NotesEquip = 2;
    pc.state().AmbDesempat = pc.state().AmbQualificacio = true;
    const auto entry = [&](const QString& name, const QString& club, const QString& hoop, Fields more = {}) {
        samples::addEntry(pc.station.competition(),
                          {name, "Junior", club, {{Aro, hoop}, {Pilota, "10"}}, false, more});
    };
    entry("Ana", "L'Escala", "12.5");
    entry("Berta", "L'ESCALA", "11");
    entry("Cris", "L'Escala", "13");
    entry("Dana", "Roses", "14");
    entry("Eva", "Roses", "9", {{"NoEquip", true}});
    // The penalty, the excluded Eva, the group and the gymnast without a club are there so that
    // the totalling has to treat these cases just as the plain reading does.
    entry("Fina", "Roses", "12.5", {{"PenEquip", "01.000"}});
    entry("Group", "Roses", "20", {{"Conjunt", true}});
    entry("Gina", "", "15");
    entry("Hana", "Olot", "8", {{"Categoria", "Senior"}});
    entry("Ivet", "Roses", "16", {{"Categoria", "Senior"}});
    pc.state().FiltreGimnastes = EntryFilter::ofCategory("JUNIOR");

    // The field names come from `fields`, the plain reading, for both lists, so the same fields
    // are printed for each. at() throws when the totalled list has a team or a member that the
    // reading lacks.
    const auto shown = [](const std::vector<TeamStanding>& teams, const std::vector<TeamStanding>& fields) {
        QStringList lines;
        for (std::size_t team = 0; team < teams.size(); ++team) {
            lines << teams[team].name() + "|" + teams[team].value.totalText() + "|" +
                         QString::number(teams[team].place.number);
            for (std::size_t member = 0; member < teams[team].members.size(); ++member) {
                const Row& row = teams[team].members[member];
                for (const QString& field : fields.at(team).members.at(member).names())
                    lines << field + "=" + row[field].toText();
            }
        }
        return lines;
    };
    const TeamList list{pc.state().FiltreGimnastes};
    // This has to run before teams(): it stores the team ranks and shares that the plain reading
    // goes by, and none of the entries above were given any.
    const std::vector<TeamStanding> totalled =
        totalTeams(pc.station.competition(), pc.state(), ranking::teamWindowRun(pc.station), list);
    const std::vector<TeamStanding> stored = teams(list);
    // Only L'Escala and Roses have juniors that belong to a team. Hana, Olot's sole entry, is a
    // senior, and Gina has no club.
    ASSERT_EQ(totalled.size(), 2U);
    ASSERT_EQ(stored.size(), totalled.size());
    EXPECT_EQ(shown(totalled, stored), shown(stored, stored));
}

TEST_F(Standings, TeamsReadAgainAreTheFreshListAndTakeOverOnlyTheTeamsWhoseMembersAreAsTheyWere) {
    pc.newCompetition();
    Database& file = pc.station.competition();
    const auto entry = [&](const QString& name, const QString& club, const QString& hoop) {
        samples::addEntry(file, {name, "Junior", club, {{Aro, hoop}}});
    };
    entry("Ana", "Roses", "14");
    entry("Berta", "ROSES", "12");
    entry("Cris", "Olot", "11");
    entry("Dana", "Olot", "10");
    const TeamList list{pc.state().FiltreGimnastes};
    const auto again = [&](std::vector<TeamStanding>& earlier) { return teamsAgain(list, earlier); };
    std::vector<TeamStanding> none;
    std::vector<TeamStanding> shown = again(none)();
    ASSERT_EQ(shown.size(), 2u);
    expectFresh(shown, list);

    // Olot's first gymnast scores less, and her team stays second.
    file.execute("UPDATE gim SET Aro = '09.000' WHERE Cognoms = 'Cris'");
    // Cris's 9 changes the rows of Olot alone. Roses keeps its figures and its rank, so its
    // members can be moved out of the old list when the reading is run.
    const TeamsRead read = again(shown);
    EXPECT_EQ(shown[0].members.size(), 2u) << "the list shown stays whole until the reading is taken";
    std::vector<TeamStanding> listed = read();
    expectFresh(listed, list);
    EXPECT_TRUE(shown[0].members.empty()) << "a team whose members are as they were is taken over";
    EXPECT_EQ(shown[1].members.size(), 2u) << "the other is sorted again";

    // Now Olot goes first, and every member's team rank changes: no team is taken over.
    file.execute("UPDATE gim SET Aro = '19.000' WHERE Cognoms = 'Dana'");
    expectFresh(again(listed)(), list);
    // Members left in the old list are how the test sees that a team was sorted again; a team
    // taken over leaves its members empty.
    EXPECT_FALSE(listed[0].members.empty() || listed[1].members.empty());
}

TEST_F(Standings, TeamsReadAgainBesideAListOfEarlierTotalsTakeOverNoTeamThatChangedSince) {
    pc.newCompetition();
    Database& file = pc.station.competition();
    samples::addEntry(file, {"Ana", "Junior", "Roses", {{Aro, "14"}}});
    samples::addEntry(file, {"Berta", "Junior", "Olot", {{Aro, "12"}}});
    const TeamList list{pc.state().FiltreGimnastes};
    std::vector<TeamStanding> none;
    std::vector<TeamStanding> older = teamsAgain(list, none)();
    // Kept because the next totalling overwrites `storing`, and the older list can be read beside
    // correctly only with the number it was made from.
    const std::uint64_t olderFrom = storing;

    // Another list of the same totals after a change: the next totalling finds Roses's rows as that one's
    // storing left them, but the older list has them as they were before.
    file.execute("UPDATE gim SET Aro = '13.000' WHERE Cognoms = 'Ana'");
    std::vector<TeamStanding> newer = teamsAgain(list, none)();
    // Puts back the older list's number. With the newer one, Roses's rows would seem unchanged
    // since the last storing, and the older list's 14 would be taken over in place of 13.
    storing = olderFrom;
    expectFresh(teamsAgain(list, older)(), list, "the older list");
    EXPECT_FALSE(older[0].members.empty()) << "Roses is sorted again";
    EXPECT_TRUE(older[1].members.empty()) << "Olot is as the older list has it";
}

TEST_F(Standings, TeamsReadAgainAfterAnyChangeElsewhereAreTheFreshList) {
    pc.newCompetition();
    pc.state().NotesEquip = 2;
    pc.state().AmbDesempat = pc.state().AmbQualificacio = true;
    Database& file = pc.station.competition();
    const auto entry = [&](const QString& name, const QString& club, const QString& hoop) {
        samples::addEntry(file, {name, "Junior", club, {{Aro, hoop}, {Pilota, "10"}}});
    };
    entry("Ana", "Roses", "14");
    entry("Berta", "ROSES", "12");
    entry("Cris", "Roses", "9");
    entry("Dana", "Olot", "13");
    entry("Eva", "Olot", "12.5");
    entry("Fina", "Vic", "12");
    entry("Gina", "Vic", "14");
    entry("Hana", "Salt", "11");
    // Roses and Vic start level, with hoop scores of 14 and 12 each, as two scores count and the
    // ball is 10 throughout. Hana alone makes the team of Salt.
    const TeamList list{pc.state().FiltreGimnastes};
    std::vector<TeamStanding> shown;
    shown = teamsAgain(list, shown)();
    ASSERT_EQ(shown.size(), 4u) << "a team of one is listed too";
    expectFresh(shown, list);

    // A second connection to the same file, so the changes do not pass through the one that totals
    // and reads.
    Database elsewhere = pc.station.open(file.path());
    // The changes build on each other, so their order matters. The swap keeps Roses at 26 for the
    // hoop. Gina's 12 takes Vic down to 24, and her 13.5 makes 25.5, level with Olot's 13 and
    // 12.5.
    const char* changes[] = {
        "UPDATE gim SET Institucio = 'x' WHERE Cognoms = 'Ana'",
        // Her team's total stays, her share changes.
        "UPDATE gim SET Aro = CASE Cognoms WHEN 'Ana' THEN '12' ELSE '14' END WHERE Cognoms IN ('Ana', 'Berta')",
        "UPDATE gim SET Club = 'Olot' WHERE Cognoms = 'Cris'",
        "UPDATE gim SET Club = 'OLOT' WHERE Club = 'Olot'",
        "UPDATE gim SET Club = 'vic' WHERE Cognoms = 'Fina'",
        // Vic, level with Roses so far, falls behind and then comes level with Olot.
        "UPDATE gim SET Aro = '12' WHERE Cognoms = 'Gina'",
        "UPDATE gim SET Aro = '13.5', Total = '13.5' WHERE Cognoms = 'Gina'",
        "UPDATE gim SET Aro = NULL, Pilota = NULL, Total = NULL WHERE Club = 'Salt'",
        "DELETE FROM gim WHERE Cognoms = 'Eva'",
        "INSERT INTO gim (Cognoms, Categoria, Club, Aro, Pilota, Total, Conjunt, NoEquip) "
        "VALUES ('Ivet', 'Junior', 'Salt', '15', '10', '25', 0, 0)",
        "UPDATE gim SET NoEquip = -1 WHERE Cognoms = 'Ana'",
    };
    for (const char* change : changes) {
        elsewhere.execute(change);
        // The totals are made first, since the fresh reading in expectFresh goes by the team
        // fields that this call stores.
        std::vector<TeamStanding> listed = teamsAgain(list, shown)();
        expectFresh(listed, list, change);
        // Institucio is not among the fields a team shows, so the first change must cost no team
        // its reuse. The later changes are checked for their result alone.
        if (change == changes[0]) {
            EXPECT_TRUE(std::ranges::all_of(shown, [](const TeamStanding& team) {
                return team.members.empty();
            })) << "a write that no team shows leaves every team to be taken over";
        }
        // `shown` has given up its unchanged teams by now, and `storing` belongs to the new list,
        // so the new list must be the earlier one in the next round.
        shown = std::move(listed);
    }

    // A reading that fails leaves the list shown whole.
    elsewhere.execute("UPDATE gim SET Aro = '15' WHERE Cognoms = 'Dana'");
    // A copy is needed because a reading may empty the members of `shown`, and the comparison
    // below would then have nothing to go by.
    const std::vector<TeamStanding> before = shown;
    test::failWrites(file, "gim");
    // Dana's new score makes the totalling write to gim, so the failure comes while totalling,
    // before there is a reading to run. The old list and its number must stay fit for the next
    // attempt.
    EXPECT_THROW(teamsAgain(list, shown), DatabaseError);
    test::allowWrites(file, "gim");
    ASSERT_EQ(shown.size(), before.size());
    for (std::size_t team = 0; team < shown.size(); ++team)
        EXPECT_EQ(shown[team].members, before[team].members);
    expectFresh(teamsAgain(list, shown)(), list, "after the failure");
}

TEST(ScoreTexts, AreShortened) {
    // One leading zero goes, or more before a comma or point, but one digit always stays: 000,500
    // gives 0.500. A comma becomes a point. The space in front of 12.345 is kept, since no zero
    // was dropped there, and null gives an empty text.
    const std::pair<Value, const char*> cases[] = {
        {"09.500", "9.500"},    {" 09.500", "9.500"},  {" 12.345", " 12.345"},
        {"100.000", "100.000"}, {"012,345", "12.345"}, {"000,500", "0.500"},
        {"-001,000", "-1.000"}, {" 0", "0"},           {"", ""},
        {Value(), ""}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shortScore(stored), shown);
}

TEST(ScoreTexts, DifferencesAreSigned) {
    // The separator passed in is a comma, so the expected texts show that it is used in place of a
    // point. Both texts must parse, as the results are dereferenced unchecked.
    const auto difference = [](QStringView value, QStringView reference, Order order) {
        return differenceText(*Score::parse(value), *Score::parse(reference), order, u',');
    };
    // Equal values give a bare 0, without sign or decimals. Other results show three decimals, as
    // in +0,500, while points drop the zeros at the end: 8.5 against 10 is -1,5, and 20 against 10
    // is +10.
    EXPECT_EQ(difference(u"25", u"25", Order::Results), "0");
    EXPECT_EQ(difference(u"25.5", u"25", Order::Results), "+0,500");
    EXPECT_EQ(difference(u"0", u"100", Order::Results), "-100,000");
    EXPECT_EQ(difference(u"8.5", u"10", Order::Points), "-1,5");
    EXPECT_EQ(difference(u"20", u"10", Order::Points), "+10");
}

} // namespace
} // namespace brivol::classification
