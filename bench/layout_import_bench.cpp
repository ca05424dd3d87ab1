// Bringing in another computer's layout store with 100 resources, each a picture of 256 KiB beside the store,
// beside its floor: the store copied through the engine and the 100 files copied.

#include "bench_computer.h"
#include "scoreboard/layout_import.h"
#include "scoreboard/layout_store.h"

namespace brivol::bench {
namespace {

using namespace scoreboard;

constexpr int resources = 100;

/// This computer's store, and another's in a folder of its own with the media files beside it.
struct TwoStores {
    TwoStores() {
        generateLayoutStore(pc.station.folder(), pc.station.access());
        QDir().mkpath(other.path());
        generateLayoutStore(other, pc.station.access());
        Database store = pc.station.open(chosen);
        Transaction write(store);
        const QByteArray picture(256 * 1024, 'p');
        for (int each = 0; each < resources; ++each) {
            const QString name = QString("picture%1.jpg").arg(each);
            QFile file(other.dir().filePath(name));
            if (!file.open(QFile::WriteOnly) || file.write(picture) != picture.size())
                throw std::runtime_error("the media files cannot be written");
            store.insert("Recursos", {{"Nom", name},
                                      {"Recurs", "Imatge"},
                                      {"Tecla", "P"},
                                      {"Direccio", "C:\\Users\\anna\\Pictures\\" + name}});
        }
        write.commit();
    }

    /// What the last run brought in goes, so that each run copies every file again.
    void clear() {
        QDir(importedMediaFolder(pc.station.folder())).removeRecursively();
        QFile::remove(copy);
    }

    BenchComputer pc{samples::Size::Usual};
    ProgramFolder other{pc.path("usb/Brivol")};
    QString chosen = other.dir().filePath("RScreen.mdb");
    QString copy = pc.station.folder().dir().filePath("copy.mdb");
};

void LayoutImport(benchmark::State& run) {
    TwoStores stores;
    for (auto _ : run) {
        run.PauseTiming();
        stores.clear();
        run.ResumeTiming();
        const ImportOutcome outcome = importStore(inspectStore(stores.chosen, stores.pc.station.access()),
                                                  stores.pc.station.folder(), true);
        if (outcome.copied != resources)
            run.SkipWithError("not every file was brought in");
    }
}
BENCHMARK(LayoutImport)->UseRealTime()->Unit(benchmark::kMillisecond);

void LayoutImportFloor(benchmark::State& run) {
    TwoStores stores;
    const QString media = importedMediaFolder(stores.pc.station.folder());
    for (auto _ : run) {
        run.PauseTiming();
        stores.clear();
        run.ResumeTiming();
        stores.pc.station.open(stores.chosen).copyTo(stores.copy);
        QDir().mkpath(media);
        for (int each = 0; each < resources; ++each) {
            const QString name = QString("picture%1.jpg").arg(each);
            QFile::copy(stores.other.dir().filePath(name), QDir(media).filePath(name));
        }
    }
}
BENCHMARK(LayoutImportFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivol::bench
