#include "c_api.h"
#include "ranking/ranks.h"
#include "ranking/teams.h"

#include <malloc.h>

namespace brivol::bench {
namespace {

/// Times `job` on a competition in which the `fields` that it fills are empty at each start. It has run once
/// before, as on a file that has been open for a while: otherwise a size that runs once, the huge one, would
/// be measured with its pages still to be decrypted and the others without.
void fromNothing(benchmark::State& run, BenchComputer& pc, const QStringList& fields,
                 const std::function<void()>& job) {
    const QString clear = "UPDATE gim SET " + fields.join(" = NULL, ") + " = NULL";
    pc.competition().execute(clear);
    job();
    for (auto _ : run) {
        run.PauseTiming();
        pc.competition().execute(clear);
        run.ResumeTiming();
        job();
    }
}

QStringList perApparatus(const QStringList& prefixes) {
    QStringList fields;
    for (const QString& prefix : prefixes) {
        fields << prefix + "Tot";
        for (const Apparatus apparatus : allApparatus)
            fields << prefix + namesOf(apparatus).suffix;
    }
    return fields;
}

/// In stored order, as a ranking reads them: the first sheet of an exercise is the one that counts, and a
/// walk through the index of numbers would look every sheet up in the table besides.
void readRanked(RawFile& file) {
    file.read(("SELECT " + rankedFields() + " FROM gim ORDER BY RowKey").constData());
    file.read("SELECT Conjunt, Num, Aparell, TOTALE, TOTALD FROM Rot ORDER BY RowKey");
}

/// The floor of a ranking from nothing: the rows read, and each entry written by one UPDATE, in one
/// transaction, through the engine's own interface. It has run once before, as the ranking has.
void RankingFloor(benchmark::State& run) {
    BenchComputer pc(run);
    const QStringList written = perApparatus({"Ran", "Q"}) << "QConjun"
                                                           << "Desempat";
    RawFile file(pc);
    const QByteArray clear = "UPDATE gim SET " + written.join(" = NULL, ").toUtf8() + " = NULL";
    const QByteArray store = "UPDATE gim SET " + written.join(" = ?, ").toUtf8() + " = ? WHERE RowKey = ?";
    const auto rank = [&] {
        file.execute("BEGIN IMMEDIATE");
        readRanked(file);
        sqlite3_stmt* update = file.prepare(store.constData());
        sqlite3_stmt* keys = file.prepare("SELECT RowKey FROM gim ORDER BY RowKey");
        while (sqlite3_step(keys) == SQLITE_ROW) {
            for (int field = 1; field <= int(written.size()); ++field)
                sqlite3_bind_text(update, field, "1", 1, SQLITE_STATIC);
            sqlite3_bind_int64(update, int(written.size()) + 1, sqlite3_column_int64(keys, 0));
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_finalize(keys);
        sqlite3_finalize(update);
        file.execute("COMMIT");
    };
    file.execute(clear.constData());
    rank();
    for (auto _ : run) {
        run.PauseTiming();
        file.execute(clear.constData());
        run.ResumeTiming();
        rank();
    }
}
BENCHMARK(RankingFloor)->Apply(upToHuge);

/// A field that no rank depends on, which another computer changes.
constexpr auto unrelatedChange = "UPDATE gim SET Institucio = CASE Institucio WHEN 'a' THEN 'b' ELSE 'a' END "
                                 "WHERE RowKey = (SELECT min(RowKey) FROM gim)";

/// The floor of a ranking that changes nothing: the same rows read. When `following`, another computer has
/// written before each, so that the rows are decrypted again.
void unchangedFloor(benchmark::State& run, bool following) {
    BenchComputer pc(run);
    RawFile file(pc);
    Database elsewhere = pc.station.open(pc.competition().path());
    for (auto _ : run) {
        if (following) {
            run.PauseTiming();
            elsewhere.execute(unrelatedChange);
            run.ResumeTiming();
        }
        file.execute("BEGIN IMMEDIATE");
        readRanked(file);
        file.execute("COMMIT");
    }
}
void RankingUnchangedFloor(benchmark::State& run) {
    unchangedFloor(run, false);
}
BENCHMARK(RankingUnchangedFloor)->Apply(upToHuge);

void RankingUnchangedFollowingFloor(benchmark::State& run) {
    unchangedFloor(run, true);
}
BENCHMARK(RankingUnchangedFollowingFloor)->Apply(upToHuge);

/// The same rows read through the data layer, in one transaction.
void RankingUnchangedRead(benchmark::State& run) {
    BenchComputer pc(run);
    Database& file = pc.competition();
    const QString entries = "SELECT " + QString::fromUtf8(rankedFields()) + " FROM gim ORDER BY RowKey";
    for (auto _ : run) {
        Transaction write(file);
        benchmark::DoNotOptimize(file.query(entries));
        benchmark::DoNotOptimize(file.query(
            "SELECT Conjunt, Num, Aparell, score(TOTALE), score(TOTALD) FROM Rot ORDER BY RowKey"));
        write.commit();
    }
}
BENCHMARK(RankingUnchangedRead)->Apply(upToHuge);

void RankingWithFinals(benchmark::State& run, bool perCategory) {
    BenchComputer pc(run);
    pc.competition().updateOnlyRow("Dades", {{"RanquinCat", perCategory}});
    pc.state().RanquinPerCategoria = perCategory;
    fromNothing(run, pc,
                perApparatus({"Ran", "Q"}) << "QConjun"
                                           << "Desempat",
                [&] { ranking::rankOpenFile(pc.station); });
    // What the handle keeps of the last ranking, for the next one to compare with.
    malloc_trim(0);
    const double withKept = residentMegabytes();
    pc.competition().keptBeside("ranking::whole").reset();
    malloc_trim(0);
    run.counters["kept_MB"] = withKept - residentMegabytes();
}
BENCHMARK_CAPTURE(RankingWithFinals, perCategory, true)->Apply(upToHuge);
BENCHMARK_CAPTURE(RankingWithFinals, oneList, false)->Apply(upToHuge);

/// What the desk does after a score of the first entry is stored: her category ranked on one apparatus and
/// all-around, with tie-breaks.
void LiveRanking(benchmark::State& run) {
    BenchComputer pc(run);
    pc.competition().updateOnlyRow("Dades", {{"RanquinCat", true}, {"Desempat", true}});
    pc.state().RanquinPerCategoria = true;
    pc.state().AmbDesempat = true;
    ranking::rankOpenFile(pc.station);
    const RowKey entry = pc.competition().queryValue("SELECT min(RowKey) FROM gim").toInt64();
    for (auto _ : run)
        ranking::CrearRanquiMantenRed(pc.competition(), entry, {Apparatus::Aro},
                                      ranking::sharedOptions(pc.station));
}
BENCHMARK(LiveRanking)->Apply(upToHuge);

/// The floor of LiveRanking, which changes nothing after its first run: her category's entries read in a
/// write transaction.
void LiveRankingFloor(benchmark::State& run) {
    BenchComputer pc(run);
    RawFile file(pc);
    const QByteArray category =
        pc.competition().queryValue("SELECT Categoria FROM gim ORDER BY RowKey LIMIT 1").toText().toUtf8();
    CategoryRead entries(file);
    for (auto _ : run)
        benchmark::DoNotOptimize(entries.read(category, false));
}
BENCHMARK(LiveRankingFloor)->Apply(upToHuge);

void RankingOfTeams(benchmark::State& run) {
    BenchComputer pc(run);
    const QStringList clubValues{"EquipTotal", "ClasMillor", "RanEquip", "QEquip", "Desempat"};
    fromNothing(run, pc, perApparatus({"Equip"}) + clubValues, [&] {
        ranking::CreraMillorEquipResultats(pc.competition(), ranking::teamWindowRun(pc.station));
    });
}
BENCHMARK(RankingOfTeams)->Apply(usualAndLarge);

void RankingUnchanged(benchmark::State& run) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    const auto modified = [&] { return QFileInfo(pc.competition().path()).lastModified(); };
    const QDateTime before = modified();
    for (auto _ : run)
        ranking::rankOpenFile(pc.station);
    if (modified() != before)
        run.SkipWithError("the file was written");
}
BENCHMARK(RankingUnchanged)->Apply(upToHuge);

/// The same after another computer has written a field that no rank depends on, so that every row is read
/// and ranked again. Its floor is RankingUnchangedFollowingFloor.
void RankingUnchangedElsewhere(benchmark::State& run) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    Database elsewhere = pc.station.open(pc.competition().path());
    const auto ranks = [&] { return pc.competition().queryTexts("SELECT RanTot FROM gim ORDER BY RowKey"); };
    const QStringList before = ranks();
    for (auto _ : run) {
        run.PauseTiming();
        elsewhere.execute(unrelatedChange);
        run.ResumeTiming();
        ranking::rankOpenFile(pc.station);
    }
    if (ranks() != before)
        run.SkipWithError("the ranks changed");
}
BENCHMARK(RankingUnchangedElsewhere)->Apply(upToHuge);

} // namespace
} // namespace brivol::bench
