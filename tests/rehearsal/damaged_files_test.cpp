// Damaged copies of a competition or a consultation are opened, scored, ranked and printed by the whole
// program, each in a process of its own; so is a whole competition beside a damaged general database or
// layout store, and with entries imported from a damaged Access file.

#include "common/text.h"
#include "computer_process.h"
#include "damage.h"
#include "ranking/ranks.h"
#include "samples/generated_competition.h"
#include "scoreboard/layout_store.h"
#include "support/access_writer.h"
#include "support/test_computer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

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

/// An entry list of a federation, as one sends it.
test::AccessFile entryList() {
    using test::AccessType;
    test::AccessTable entries{"Import",
                              {{"Code Brivol", AccessType::LongInteger},
                               {"Name", AccessType::Text},
                               {"Team", AccessType::Text},
                               {"Category", AccessType::Text},
                               {"Group", AccessType::YesNo},
                               {"Notes", AccessType::Memo}},
                              {}};
    for (int index = 0; index < 24; ++index)
        entries.rows.push_back({Value(), QString("Gymnast %1").arg(index), index % 2 ? "Reus" : "Vic",
                                index % 3 ? "Junior" : "Senior", false, QString(100 + 10 * index, u'n')});
    return {1, "", {entries, {"Clubs", {{"Club", AccessType::Text}}, {{"Reus"}, {"Vic"}}}}};
}

/// What becomes of the Access reader, run by itself on a file: its tables listed, then a table's rows.
QString readerOutcome(const QString& source) {
    for (const QStringList& arguments : {QStringList{source}, QStringList{source, "Import"}}) {
        QProcess reader;
        reader.setStandardOutputFile(QProcess::nullDevice());
        reader.start(QCoreApplication::applicationDirPath() + "/brivol-rg-access-reader", arguments);
        if (!reader.waitForFinished(2'000)) {
            reader.kill();
            reader.waitForFinished();
            return "timed out";
        }
        // Built with the sanitizers, it stops with a report where it would have crashed.
        if (reader.exitStatus() == QProcess::CrashExit || reader.readAllStandardError().contains("Sanitizer"))
            return "crashed";
        if (reader.exitCode() != 0)
            return "failed";
    }
    return "read";
}

/// What is damaged in each copy: the file that the tour opens, or a file of the program's that it reads.
enum class Harmed { Competition, Consultation, GeneralDatabase, LayoutStore, AccessFile };

class DamagedFiles : public testing::Test {
protected:
    DamagedFiles() { samples::createCompetition(whole, pc.station.access(), fillCompetition); }

    /// A computer whose files are whole, as its first start has made them, for every other to start from.
    static void SetUpTestSuite() {
        installedFolder = std::make_unique<QTemporaryDir>();
        installed = std::make_unique<ComputerProcess>(installedFolder->filePath("Installed"));
        installed->onReport = [](const QString&, const QString&) {};
        installed->onEnd = [](bool sound) { EXPECT_TRUE(sound) << installed->output(); };
        installed->start("-", {"start"});
        runUntilAllHaveEnded({installed.get()});
    }
    static void TearDownTestSuite() {
        installed.reset();
        installedFolder.reset();
    }

    /// Copy 0 is left whole, to show that the tour reaches the printouts.
    void tourNextCopy(ComputerProcess& computer, Harmed harmed) {
        if (next > copies(harmed))
            return;
        const int number = next++;
        std::seed_seq seed{roundSeed(), unsigned(number)};
        std::mt19937 random(seed);
        const auto harm = [&](const QString& file) {
            return number == 0 ? QString("whole") : damage(file, pc.station.access(), number, random);
        };
        const QString path = pc.path(QString("Copy %1.mdb").arg(number));
        QFile::remove(path);
        QFile::copy(harmed == Harmed::Consultation ? wholeConsultation : whole, path);
        // Printing reads nothing of the layout store.
        QStringList role{harmed == Harmed::LayoutStore ? "screens" : "tour"};
        QString done, source;
        auto outcome = std::make_shared<QString>();
        switch (harmed) {
        case Harmed::Competition:
        case Harmed::Consultation: done = harm(path); break;
        case Harmed::GeneralDatabase:
        case Harmed::LayoutStore: {
            const ProgramFolder mine(computer.home() + "/Brivol/RG");
            const QString store =
                harmed == Harmed::GeneralDatabase ? mine.general() : scoreboard::layoutStorePath(mine);
            QFile::remove(store);
            QFile::copy(QDir(installed->home()).filePath(QDir(computer.home()).relativeFilePath(store)),
                        store);
            done = harm(store);
            break;
        }
        case Harmed::AccessFile: {
            source = pc.path(QString("Entries %1.mdb").arg(number));
            test::writeAccessFile(source, entryList());
            done = number == 0 ? QString("whole") : damageAccess(source, number, random);
            role << source;
            break;
        }
        }

        auto shown = std::make_shared<QStringList>();
        computer.onReport = [this, number, shown](const QString& event, const QString& detail) {
            ++(number == 0 ? whenWhole : figures)[event];
            if (event == "message")
                *shown << detail;
        };
        computer.onEnd = [this, &computer, number, done, harmed, outcome, shown](bool sound) {
            EXPECT_TRUE(sound) << "Copy " << number << ", " << qPrintable(done) << '\n' << computer.output();
            // Each damaged memo is in the first row, which the import window reads when the table is chosen.
            if (*outcome == "timed out") {
                EXPECT_TRUE(shown->contains(text(Language::English, Text::NotBrivolFile).toUpper()))
                    << "Copy " << number << ", " << qPrintable(done) << ": "
                    << qPrintable(shown->join(" | "));
            }
            tourNextCopy(computer, harmed);
        };
        computer.start(path, role);
        // Meanwhile, what the reader does with the file by itself.
        if (!source.isEmpty())
            ++reader[*outcome = readerOutcome(source)];
    }

    /// Each of three computers tours one copy after another.
    void tourCopies(Harmed harmed) {
        std::deque<ComputerProcess> computers;
        std::vector<ComputerProcess*> running;
        for (const char* name : {"First", "Second", "Third"}) {
            ComputerProcess& computer =
                computers.emplace_back(pc.path(QString("%1 %2").arg(name).arg(int(harmed))));
            computer.installLike(*installed);
            tourNextCopy(*running.emplace_back(&computer), harmed);
        }
        runUntilAllHaveEnded(running);

        // The import tells what it has done, and renumbers the entries that the tour then types.
        if (harmed != Harmed::AccessFile) {
            EXPECT_EQ(whenWhole["message"], 0);
        }
        EXPECT_EQ(figures["opened"] + figures["refused"], copies(harmed));
    }

    /// Of each kind but competitions, fewer: a tour is the same but for its one damaged file.
    int copies(Harmed harmed) const {
        if (harmed == Harmed::Competition)
            return isLongRound() ? 300 : 5;
        return isLongRound() ? 100 : 3;
    }

    void printFigures(Harmed harmed, const char* what) {
        std::cout << copies(harmed) << " damaged " << what << ": " << figures["refused"] << " refused, "
                  << figures["opened"] << " opened, " << figures["printed"] << " documents printed, "
                  << figures["scoreboard"] << " scoreboards shown, " << figures["imported"] << " imports, "
                  << figures["message"] << " messages\n";
    }

    test::TestComputer pc{{.installed = false}};
    const QString whole = pc.path("Trophy.mdb");
    QString wholeConsultation;
    static inline std::unique_ptr<QTemporaryDir> installedFolder;
    static inline std::unique_ptr<ComputerProcess> installed;
    int next = 0;
    std::map<QString, int> whenWhole; ///< How often each event has come.
    std::map<QString, int> figures;   ///< The same for all the damaged copies.
    std::map<QString, int> reader;    ///< What became of the Access reader run by itself, for each source.
};

TEST_F(DamagedFiles, EachGivesAMessageOrAResult) {
    tourCopies(Harmed::Competition);
    EXPECT_GE(whenWhole["printed"], 13);
    printFigures(Harmed::Competition, "competitions");
}

TEST_F(DamagedFiles, DamagedConsultationsGiveAMessageOrAResult) {
    {
        test::TestComputer season;
        Database& consultation = season.newConsultation();
        for (int index = 0; index < 12; ++index)
            samples::addEntry(consultation, {QString("Gymnast %1").arg(index),
                                             index % 2 ? "Junior" : "Senior",
                                             "Reus",
                                             {{Apparatus::Aro, "12.5"}}});
        wholeConsultation = pc.path("Season.mdb");
        consultation.copyTo(wholeConsultation);
    }
    tourCopies(Harmed::Consultation);
    EXPECT_GT(whenWhole["opened"], 0);
    printFigures(Harmed::Consultation, "consultations");
}

TEST_F(DamagedFiles, DamagedGeneralDatabasesAndLayoutStoresGiveAMessageOrAResult) {
    tourCopies(Harmed::GeneralDatabase);
    printFigures(Harmed::GeneralDatabase, "general databases");
    next = 0;
    figures.clear();
    whenWhole.clear();
    tourCopies(Harmed::LayoutStore);
    // The start tells of a store that the scoreboard cannot read whole; the scoreboard shows what it can.
    EXPECT_GT(figures["message"], 0);
    EXPECT_EQ(figures["scoreboard"], figures["opened"]);
    EXPECT_EQ(figures["layouts"], figures["opened"]);
    printFigures(Harmed::LayoutStore, "layout stores");
}

TEST_F(DamagedFiles, DamagedAccessFilesGiveAMessageOrAResultWhateverBecomesOfTheReader) {
    tourCopies(Harmed::AccessFile);
    EXPECT_EQ(whenWhole["imported"], 1);
    EXPECT_GT(reader["crashed"], 0) << "No file here makes the reader crash";
    EXPECT_GT(reader["timed out"], 0) << "No file here makes the reader hang";
    printFigures(Harmed::AccessFile, "Access files");
    std::cout << "The reader by itself: " << reader["crashed"] << " crashed, " << reader["timed out"]
              << " timed out, " << reader["failed"] << " failed, " << reader["read"] << " read\n";
}

} // namespace
} // namespace brivol::rehearsal
