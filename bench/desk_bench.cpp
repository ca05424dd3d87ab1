#include "bench_computer.h"
#include "c_api.h"
#include "lock_timer.h"

#include "classification/standings.h"
#include "data/competition_state.h"
#include "entries/entry.h"
#include "entries/entry_changes.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"
#include "organizer/windows/work_area.h"
#include "ranking/ranks.h"
#include "ranking/teams.h"
#include "scoring/acceptance.h"
#include "scoring/score_register.h"
#include "scoring/windows/follower.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>

namespace brivol::bench {
namespace {

/// The last exercises of the competition, which each benchmark judges one by one.
constexpr int exercisesLeft = 41;

/// The control computer near the end of the day, with the register and the classification of one category.
class ControlComputer : public BenchComputer {
public:
    explicit ControlComputer(const benchmark::State& run, bool plainFiles = false,
                             const samples::LoopbackShare* share = nullptr, const QByteArray& filesBelow = {})
        : BenchComputer(run, plainFiles, share, filesBelow) {
        // The number box takes four digits.
        const Rows last = competition().query(
            "SELECT RowKey, Num, Aparell FROM Rot WHERE Num < 10000 ORDER BY OrdrePas DESC "
            "LIMIT ?",
            {exercisesLeft + 1});
        Transaction write(competition());
        for (const Row& sheet : last) {
            competition().update("Rot", sheet.key(), {{"Control", 0}, {"NumCon", {}}});
            competition().execute("UPDATE gim SET " +
                                      namesOf(Apparatus(sheet["Aparell"].toInt())).scoreField +
                                      " = NULL WHERE Dorsal = ?",
                                  {sheet["Num"]});
        }
        ranking::CalcularRanquins(competition(), ranking::sharedOptions(station));
        write.commit();
        state().NumActual = last.back()["Num"].toInt();

        for (const char* key : {"Actualitzar", "PasarOrdrePas", "RegistreNotes", "Classificacions"})
            settings.set(QString("LlistatCompe/") + key, 1);
        window.resize(1366, 740);
        window.show();
        QApplication::processEvents();
    }

    /// Returns once the window has been drawn again.
    void press(Qt::Key key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeypadModifier, text);
        QApplication::sendEvent(window.focusWidget(), &event);
        QApplication::processEvents();
    }

    ui::Desktop desktop{station};
    organizer::Form2 window = organizer::Form2(desktop);
};

/// Times `exercisesLeft` calls of `action`, each after `prepare`, and reports their median. The counter
/// leaves out the time spent waiting, for the disk or on a busy machine.
void timeMedian(benchmark::State& run, const std::function<void()>& prepare,
                const std::function<void()>& action) {
    std::vector<double> seconds;
    std::vector<std::clock_t> processorTicks;
    for (auto _ : run) {
        for (int exercise = 0; exercise < exercisesLeft; ++exercise) {
            prepare();
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t processorStart = std::clock();
            action();
            processorTicks.push_back(std::clock() - processorStart);
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(seconds);
        std::ranges::sort(processorTicks);
        run.SetIterationTime(seconds[exercisesLeft / 2]);
        run.counters["processor_ms"] = 1000.0 * double(processorTicks[exercisesLeft / 2]) / CLOCKS_PER_SEC;
    }
}

void onceUpToHuge(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(int(samples::Size::Usual))
        ->Arg(int(samples::Size::Large))
        ->Arg(int(samples::Size::Huge))
        ->Iterations(1)
        ->UseManualTime();
}

/// From "+" to the score stored and ranked, and the next sheet on the screen.
void acceptScores(benchmark::State& run, bool plainFiles, const samples::LoopbackShare* share = nullptr) {
    ControlComputer pc(run, plainFiles, share);
    pc.press(Qt::Key_Enter);
    timeMedian(
        run, [&] { pc.press(Qt::Key_9, "9"); }, [&] { pc.press(Qt::Key_Plus, "+"); });
    if (pc.competition().queryValue("SELECT count(*) FROM Rot WHERE Control = 0").toInt() != 1)
        run.SkipWithError("not every score was stored");
}

void DeskAcceptScore(benchmark::State& run) {
    acceptScores(run, false);
}
BENCHMARK(DeskAcceptScore)->Apply(onceUpToHuge);

/// The same without the lock file and with the engine's own syncing: DeskAcceptScore may take 2 ms more.
void DeskAcceptScorePlainFiles(benchmark::State& run) {
    acceptScores(run, true);
}
BENCHMARK(DeskAcceptScorePlainFiles)->Apply(onceUpToHuge);

/// The same on a folder shared over SSH on this computer, with every cache off, as a hall shares it.
void DeskAcceptScoreOnAShare(benchmark::State& run) {
    const samples::LoopbackShare share(1);
    if (!share.unavailable().isEmpty()) {
        run.SkipWithError(qPrintable("no share can be had here: " + share.unavailable()));
        return;
    }
    acceptScores(run, false, &share);
}
BENCHMARK(DeskAcceptScoreOnAShare)
    ->Arg(int(samples::Size::Usual))
    ->Arg(int(samples::Size::Large))
    ->Iterations(1)
    ->UseManualTime();

/// The yardstick: one commit of a sheet and its entry.
void DeskBareCommit(benchmark::State& run) {
    BenchComputer pc(run);
    RowKey row = 0;
    timeMedian(
        run, [&] { ++row; },
        [&] {
            Transaction write(pc.competition());
            pc.competition().update("Rot", row, {{"TOTAL", "01.000"}});
            pc.competition().update("gim", row, {{"Total", " 01.000"}});
            write.commit();
        });
}
BENCHMARK(DeskBareCommit)->Apply(onceUpToHuge);

/// The sheets that are left, in order of passage.
Rows pendingSheets(Database& competition) {
    return competition.query(
        "SELECT RowKey, Num, Aparell FROM Rot WHERE Control = 0 ORDER BY OrdrePas, RowKey");
}

/// The yardstick of the repaint: what an acceptance draws again, drawn whole. That is the window's work area
/// with a sheet on the desk, as the acceptance leaves it: the desk, the entry list, the register and the
/// tab, the rows of each list included. The window's own repaint() would draw its menus and tool bars
/// instead, and leave out the lists' rows. Before each, the entry list is brought to the entry of the next
/// sheet, as an acceptance brings it, so that the rows drawn are those that the acceptance shows.
void DeskRepaint(benchmark::State& run) {
    ControlComputer pc(run);
    pc.press(Qt::Key_Enter);
    QWidget* workArea = pc.window.findChild<organizer::WorkArea*>();
    const QList<QAbstractScrollArea*> lists = workArea->findChildren<QAbstractScrollArea*>();
    auto* entryList = pc.window.findChild<organizer::EntryList*>();
    const Rows sheets = pendingSheets(pc.competition());
    std::size_t next = 0;
    timeMedian(
        run, [&] { entryList->locate(sheets.at(++next % sheets.size())["Num"].toInt()); },
        [&] {
            for (QAbstractScrollArea* list : lists)
                list->viewport()->update();
            workArea->repaint();
        });
}
BENCHMARK(DeskRepaint)->Apply(onceUpToHuge);

/// The scores that the benchmarks give in turn, so that each one changes something.
constexpr std::array scoresInTurn{"09.000", "09.500"};

/// The yardstick of the ranking: her category read as a ranking reads it, after one of her scores has
/// changed.
void DeskRankCategory(benchmark::State& run) {
    ControlComputer pc(run);
    Database& competition = pc.competition();
    const Row entry = *competition.queryRow("SELECT RowKey, Categoria, Conjunt FROM gim WHERE Dorsal = ?",
                                            {*pc.state().NumActual});
    const QByteArray category = entry["Categoria"].toText().toUtf8();
    RawFile file(pc);
    CategoryRead herCategory(file);
    int turn = 0;
    timeMedian(
        run,
        [&] {
            Transaction write(competition);
            competition.update("gim", entry.key(), {{"Corda", scoresInTurn.at(++turn % 2)}});
            entries::SumarTotalGimnasta(competition, entry.key());
            write.commit();
        },
        [&] { benchmark::DoNotOptimize(herCategory.read(category, entry["Conjunt"].toBool())); });
}
BENCHMARK(DeskRankCategory)->Apply(onceUpToHuge);

/// Another computer validates the next sheet that the control computer waits for.
void validateElsewhere(Database& elsewhere, const Row& sheet) {
    Transaction write(elsewhere);
    elsewhere.execute("UPDATE Rot SET TOTAL = '09.000', Control = 1 WHERE RowKey = ?", {sheet.key()});
    elsewhere.execute("UPDATE gim SET " + namesOf(Apparatus(sheet["Aparell"].toInt())).scoreField +
                          " = '09.000' WHERE Dorsal = ?",
                      {sheet["Num"]});
    write.commit();
}

/// The control computer's tick after a sheet has been validated elsewhere: the score taken over, ranked, and
/// shown with the register and the classification tab. `before_drawing_ms` is the median of the tick alone,
/// before the window is laid out and drawn again: what it costs beside the repaint, in the same run.
void DeskFollowedTick(benchmark::State& run) {
    ControlComputer pc(run);
    auto* follower = pc.window.findChild<scoring::Follower*>();
    Database elsewhere = pc.station.open(pc.competition().path());
    const Rows sheets = pendingSheets(elsewhere);
    int next = 0;
    std::vector<double> beforeDrawing;
    timeMedian(
        run, [&] { validateElsewhere(elsewhere, sheets.at(next++)); },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            follower->ACTUALITZARMATRIU();
            beforeDrawing.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            QApplication::processEvents();
        });
    std::ranges::sort(beforeDrawing);
    run.counters["before_drawing_ms"] = beforeDrawing.at(beforeDrawing.size() / 2);
    if (pc.competition().queryValue("SELECT count(*) FROM Rot WHERE NumCon IS NULL").toInt() != 1)
        run.SkipWithError("not every score was taken over");
}
BENCHMARK(DeskFollowedTick)->Apply(onceUpToHuge);

/// Its yardstick: the sheet, her entry and the rows of her category that the tab lists, read through the
/// engine alone after the other computer's write. Her category's texts are looked up in the index first, as
/// the take-over must: the other computer may have written another spelling of it.
void DeskFollowedTickFloor(benchmark::State& run) {
    ControlComputer pc(run);
    Database& competition = pc.competition();
    Database elsewhere = pc.station.open(competition.path());
    const Rows sheets = pendingSheets(elsewhere);
    RawFile file(pc);
    sqlite3_stmt* sheet = file.prepare("SELECT * FROM Rot WHERE RowKey = ?");
    sqlite3_stmt* entry =
        file.prepare(("SELECT " + entries::entryFields().join(", ") + ", RowKey FROM gim WHERE Dorsal = ?")
                         .toUtf8()
                         .constData());
    // The all-around list of her kind in her category, as the tab shows it: without each apparatus.
    QString listed = "Cognoms, Categoria, Club, Fed, Conjunt, Dorsal, Total, RanTot, ";
    if (pc.state().AmbQualificacio)
        listed += "QTot, ";
    sqlite3_stmt* category =
        file.prepare(("SELECT " + listed + "Total, CAST(RanTot AS INTEGER), Cognoms, RowKey FROM gim WHERE " +
                      categoryCondition({QString()}).sql +
                      " AND Total <> '' AND RanTot IS NOT NULL AND (Conjunt <> 0) = (? <> 0)")
                         .toUtf8()
                         .constData());
    const auto fetchAll = [](sqlite3_stmt* statement) {
        std::size_t rows = 0;
        for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
        sqlite3_reset(statement);
        return rows;
    };
    std::size_t listedRows = 0;
    int next = 0;
    timeMedian(
        run, [&] { validateElsewhere(elsewhere, sheets.at(next)); },
        [&] {
            file.execute("BEGIN");
            sqlite3_bind_int64(sheet, 1, sheets.at(next++).key());
            fetchAll(sheet);
            sqlite3_bind_int64(entry, 1, sheets.at(next - 1)["Num"].toInt());
            QByteArray herCategory;
            qint64 isGroup = 0;
            if (sqlite3_step(entry) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(entry); ++column) {
                    const QByteArray name = sqlite3_column_name(entry, column);
                    if (name == "Categoria")
                        herCategory = reinterpret_cast<const char*>(sqlite3_column_text(entry, column));
                    else if (name == "Conjunt")
                        isGroup = sqlite3_column_int64(entry, column);
                    else
                        benchmark::DoNotOptimize(sqlite3_column_text(entry, column));
                }
            }
            sqlite3_reset(entry);
            sqlite3_bind_text(category, 1, herCategory.constData(), int(herCategory.size()), SQLITE_STATIC);
            sqlite3_bind_int64(category, 2, isGroup);
            listedRows = fetchAll(category);
            file.execute("COMMIT");
        });
    const Row herEntry = *entries::entryWithNumber(competition, sheets.at(next - 1)["Num"].toInt());
    classification::EntryList tab{
        {{herEntry["Categoria"].toText()}, {}}, std::nullopt, herEntry["Conjunt"].toBool()};
    tab.withApparatus = false;
    if (classification::readStandings(competition, pc.state(), tab).size() != listedRows)
        run.SkipWithError("these are not the rows that the tab lists");
    sqlite3_finalize(sheet);
    sqlite3_finalize(entry);
    sqlite3_finalize(category);
}
BENCHMARK(DeskFollowedTickFloor)->Apply(onceUpToHuge);

/// The register's rows, read after the other computer's write: what refilling the register costs beside the
/// grid.
void DeskRegisterRows(benchmark::State& run) {
    ControlComputer pc(run);
    Database elsewhere = pc.station.open(pc.competition().path());
    const Rows sheets = pendingSheets(elsewhere);
    int next = 0;
    timeMedian(
        run, [&] { validateElsewhere(elsewhere, sheets.at(next++)); },
        [&] { benchmark::DoNotOptimize(scoring::readRegister(pc.competition())); });
}
BENCHMARK(DeskRegisterRows)->Apply(onceUpToHuge);

/// How long one write transaction holds the file's lock, from the lock taken to its release: the median
/// over the operations, and `longest_ms` the longest of all. Its floor is DeskBareCommit.
void DeskLockHold(benchmark::State& run, const char* operation) {
    ControlComputer pc(run);
    DatabaseAccess timedAccess = pc.station.access();
    timedAccess.filesBelow = LockTimer::vfs();
    Database competition = Database::open(pc.competition().path(), timedAccess);
    const QString what = operation;
    Database elsewhere = pc.station.open(competition.path());
    const Rows sheets = pendingSheets(competition);
    int next = 0;
    std::vector<double> holds;
    const Row& sheet = sheets.at(0);
    const RowKey entry = entries::entryWithNumber(competition, sheet["Num"].toInt())->key();
    std::function<void()> prepare = [] {};
    std::function<void()> action;
    // As the desk of the control computer has it: the score stored and ranked in one transaction, which also
    // reads the register's row and her category's list for the tab, or totals its teams.
    const bool amongTeams = what == "acceptanceAmongTeams";
    const auto acceptAndRank = [&](const scoring::Acceptance& acceptance) {
        Transaction write(competition);
        const scoring::AcceptedScore accepted = scoring::acceptSheet(competition, acceptance);
        ranking::CrearRanquiMantenRed(competition, accepted.entry.key(), servedApparatus(pc.settings),
                                      ranking::sharedOptions(pc.station));
        benchmark::DoNotOptimize(scoring::readRegisterRow(competition, accepted.sheet.key));
        const QString category = accepted.entry["Categoria"].toText();
        const EntryFilter filter{{category}, {}};
        if (amongTeams)
            benchmark::DoNotOptimize(classification::totalTeams(
                competition, pc.state(), ranking::categoryRun(pc.station, category), {filter}));
        else
            benchmark::DoNotOptimize(classification::readStandings(competition, pc.state(), {filter}));
        write.commit();
    };
    if (what == "acceptance" || amongTeams) {
        action = [&] {
            scoring::Marks marks = scoring::readSheet(competition, sheets.at(next).key()).marks;
            marks.results[Jury::D] = marks.TOTAL = scoresInTurn.at(next % 2);
            acceptAndRank({sheets.at(next++).key(), marks, true});
        };
    } else if (what == "takeOver") {
        prepare = [&] { validateElsewhere(elsewhere, sheets.at(next)); };
        action = [&] { acceptAndRank({sheets.at(next++).key(), {}, true}); };
    } else if (what == "liveRanking") {
        prepare = [&] {
            elsewhere.execute("UPDATE gim SET Corda = ? WHERE RowKey = ?",
                              {scoresInTurn.at(++next % 2), entry});
        };
        action = [&] {
            ranking::CrearRanquiMantenRed(competition, entry, servedApparatus(pc.settings),
                                          ranking::sharedOptions(pc.station));
        };
    } else {
        const QString category =
            competition.queryValue("SELECT Categoria FROM gim WHERE RowKey = ?", {entry}).toText();
        prepare = [&] {
            elsewhere.execute("UPDATE gim SET Corda = ? WHERE RowKey = ?",
                              {scoresInTurn.at(++next % 2), entry});
        };
        action = [&] {
            ranking::CreraMillorEquipResultats(competition, ranking::categoryRun(pc.station, category));
        };
    }
    timeMedian(run, prepare, [&] {
        LockTimer::reset();
        action();
        holds.push_back(LockTimer::longestMs());
    });
    std::ranges::sort(holds);
    run.counters["held_ms"] = holds.at(holds.size() / 2);
    run.counters["longest_ms"] = holds.back();
}
BENCHMARK_CAPTURE(DeskLockHold, acceptance, "acceptance")->Apply(onceUpToHuge);
BENCHMARK_CAPTURE(DeskLockHold, acceptanceAmongTeams, "acceptanceAmongTeams")->Apply(onceUpToHuge);
BENCHMARK_CAPTURE(DeskLockHold, takeOver, "takeOver")->Apply(onceUpToHuge);
BENCHMARK_CAPTURE(DeskLockHold, liveRanking, "liveRanking")->Apply(onceUpToHuge);
BENCHMARK_CAPTURE(DeskLockHold, teamTotalling, "teamTotalling")->Apply(onceUpToHuge);

/// The same for "+" at the control computer's own desk, with all that the window reads and stores in its
/// transaction: the register's row, the tab's list, or its teams' totals, and the turn that follows.
void DeskLockHoldOfThePlus(benchmark::State& run, bool amongTeams, bool ofAll) {
    ControlComputer pc(run, false, nullptr, LockTimer::vfs());
    if (amongTeams) {
        pc.window.findChild<QAction*>("TbClas(2)")->trigger();
        QApplication::processEvents();
    }
    if (ofAll) {
        auto* categories = pc.window.findChild<QComboBox*>("CbCateg");
        categories->setCurrentIndex(0);
        emit categories->activated(0);
        QApplication::processEvents();
    }
    pc.press(Qt::Key_Enter);
    std::vector<double> holds;
    timeMedian(
        run, [&] { pc.press(Qt::Key_9, "9"); },
        [&] {
            LockTimer::reset();
            pc.press(Qt::Key_Plus, "+");
            holds.push_back(LockTimer::longestMs());
        });
    if (pc.competition().queryValue("SELECT count(*) FROM Rot WHERE Control = 0").toInt() != 1)
        run.SkipWithError("not every score was stored");
    std::ranges::sort(holds);
    run.counters["held_ms"] = holds.at(holds.size() / 2);
    run.counters["longest_ms"] = holds.back();
}
BENCHMARK_CAPTURE(DeskLockHoldOfThePlus, herCategory, false, false)->Apply(onceUpToHuge);
BENCHMARK_CAPTURE(DeskLockHoldOfThePlus, amongTeams, true, false)->Apply(onceUpToHuge);
BENCHMARK_CAPTURE(DeskLockHoldOfThePlus, allCategories, false, true)->Apply(onceUpToHuge);
BENCHMARK_CAPTURE(DeskLockHoldOfThePlus, allTeams, true, true)->Apply(onceUpToHuge);

/// The members of the clubs that the longest "+" on the teams of all categories passes, about 54% of the
/// teams, each given a new team rank of the same length, one place lower and then back, in one bare
/// transaction of `file`: one prepared statement and the synced commit. `rows` counts the rows written.
void timeTeamRanks(benchmark::State& run, RawFile& file, const Rows& members) {
    sqlite3_stmt* rank = file.prepare("UPDATE gim SET RanEquip = ? WHERE RowKey = ?");
    int turn = 0;
    timeMedian(
        run, [&] { ++turn; },
        [&] {
            file.execute("BEGIN IMMEDIATE");
            for (const Row& member : members) {
                const QByteArray text = QByteArray::number(member[1].toInt() + turn % 2);
                sqlite3_bind_text(rank, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(rank, 2, member.key());
                if (sqlite3_step(rank) != SQLITE_DONE)
                    qFatal("%s", sqlite3_errmsg(file.handle()));
                sqlite3_reset(rank);
            }
            file.execute("COMMIT");
        });
    sqlite3_finalize(rank);
    run.counters["rows"] = double(members.size());
}

Rows rankedTeamMembers(BenchComputer& pc) {
    Database& competition = pc.competition();
    ranking::CreraMillorEquipResultats(competition, ranking::categoryRun(pc.station, std::nullopt));
    const int teams = competition.queryValue("SELECT max(CAST(RanEquip AS INTEGER)) FROM gim").toInt();
    return competition.query("SELECT RowKey, CAST(RanEquip AS INTEGER) FROM gim WHERE "
                             "CAST(RanEquip AS INTEGER) BETWEEN ? AND ? ORDER BY RowKey",
                             {teams / 5 + 1, teams / 5 + teams * 54 / 100});
}

/// The floor of the longest hold of "+" among the teams of all categories: what a score that moves a club
/// past 54% of the teams writes, 2,700 rows on the large competition, as the desk's longest writes.
void DeskTeamRanksFloor(benchmark::State& run) {
    BenchComputer pc(run);
    const Rows members = rankedTeamMembers(pc);
    RawFile file(pc);
    timeTeamRanks(run, file, members);
}
BENCHMARK(DeskTeamRanksFloor)->Apply(onceUpToHuge);

/// The same rows written in a copy of the file without a password, whose pages the engine neither encrypts
/// nor decrypts and which are four times larger: what the write costs beside the file's format.
void DeskTeamRanksPlainFloor(benchmark::State& run) {
    BenchComputer pc(run);
    const Rows members = rankedTeamMembers(pc);
    const QString plain = pc.path("Plain.mdb");
    if (QFile empty(plain); !empty.open(QFile::WriteOnly)) {
        run.SkipWithError("no file can be made");
        return;
    }
    pc.competition().attachPlain(plain, "plain");
    pc.competition().queryValue("SELECT sqlcipher_export('plain')");
    pc.competition().detach("plain");
    RawFile file(plain, pc.competition());
    timeTeamRanks(run, file, members);
}
BENCHMARK(DeskTeamRanksPlainFloor)->Apply(onceUpToHuge);

void DeskIdleTick(benchmark::State& run) {
    ControlComputer pc(run);
    auto* follower = pc.window.findChild<scoring::Follower*>();
    for (auto _ : run)
        follower->ACTUALITZARMATRIU();
}
BENCHMARK(DeskIdleTick)->Apply(largeOnly);

} // namespace
} // namespace brivol::bench
