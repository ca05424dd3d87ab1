// Damaged copies of a competition are opened, scored, ranked and printed by the whole program, each in a
// process of its own.

#include "computer_process.h"
#include "damage.h"
#include "ranking/ranks.h"
#include "samples/generated_competition.h"
#include "support/test_computer.h"

#include <deque>

namespace brivol::rehearsal {
namespace {

/// Small, with something in every table.
void fillCompetition(Database& file) {
    using enum Apparatus;
    samples::generateCompetition(file, 10);
    samples::addCategory(file, "Groups", {Aro});
    for (const char* club : {"Reus", "Vigo"}) {
        const int Num = samples::addEntry(file, {club, "Groups", club, {{Aro, "12.5"}}, true});
        samples::addSheet(file, Num, Aro, {{"Subdivisio", 2}, {"TOTAL", "12.500"}, {"Control", 1}});
        file.insert("Conjunts", {{"Conjunt", club}, {"Nom", "Ana"}, {"Categoria", "Groups"}});
        file.insert("Entrenador", {{"Entrenador", "Berta"}, {"Equip", club}});
        file.insert("Baixes", {{"Cognoms", "Carla"}, {"Dorsal", "90"}, {"Club", club}});
        file.insert("Grups", {{"Grup", club}});
    }
    file.insert(
        "PenEquip",
        {{"NumPen", "PEN1"}, {"Club", file.queryValue("SELECT Club FROM gim")}, {"VarPen", "00.250"}});
    file.insert("Horari", {{"Subdivisio", 1}, {"HE", "09:00"}, {"HC", "2"}});
    file.insert("Concurs", {{"Categoria", "Groups"}, {"Concurs", 1}});
    file.updateOnlyRow("Dades", {{"QInd", 4}, {"QIndRes", 2}, {"QApa", 3}, {"QEquip", 1}, {"QConjun", 1}});
    ranking::CalcularRanquins(file, ranking::storedOptions(file));
}

class DamagedFiles : public testing::Test {
protected:
    DamagedFiles() { samples::createCompetition(whole, pc.station.access(), fillCompetition); }

    /// Copy 0 is left whole, to show that the tour reaches the printouts.
    void tourNextCopy(ComputerProcess& computer) {
        if (next > copies)
            return;
        const int number = next++;
        const QString path = pc.path(QString("Copy %1.mdb").arg(number));
        QFile::copy(whole, path);
        std::seed_seq seed{roundSeed(), unsigned(number)};
        std::mt19937 random(seed);
        const QString harm = number == 0 ? "whole" : damage(path, pc.station.access(), number, random);

        computer.onReport = [this, number](const QString& event, const QString&) {
            ++(number == 0 ? whenWhole : figures)[event];
        };
        computer.onEnd = [this, &computer, number, harm](bool sound) {
            EXPECT_TRUE(sound) << "Copy " << number << ", " << qPrintable(harm) << '\n' << computer.output();
            tourNextCopy(computer);
        };
        computer.start(path, {"tour"});
    }

    test::TestComputer pc{{.installed = false}};
    const QString whole = pc.path("Trophy.mdb");
    const int copies = isLongRound() ? 300 : 5;
    int next = 0;
    std::map<QString, int> whenWhole; ///< How often each event has come.
    std::map<QString, int> figures;   ///< The same for all the damaged copies.
};

TEST_F(DamagedFiles, EachGivesAMessageOrAResult) {
    std::deque<ComputerProcess> computers;
    std::vector<ComputerProcess*> running;
    for (const char* name : {"First", "Second", "Third"})
        tourNextCopy(*running.emplace_back(&computers.emplace_back(pc.path(name))));
    runUntilAllHaveEnded(running);

    EXPECT_EQ(whenWhole["message"], 0);
    EXPECT_GE(whenWhole["printed"], 13);
    EXPECT_EQ(figures["opened"] + figures["refused"], copies);
    std::cout << copies << " damaged copies: " << figures["refused"] << " refused, " << figures["opened"]
              << " opened, " << figures["printed"] << " documents printed, " << figures["message"]
              << " messages\n";
}

} // namespace
} // namespace brivol::rehearsal
