/*
 * Builds a program installation in a temporary folder for a benchmark, and measures the process's
 * memory through Linux's /proc. The constructor makes the stores, copies in a competition
 * generated once per size and loads it, so that a benchmark starts with an open file. The last
 * functions choose the sizes that a benchmark runs with.
 */
#include "bench_computer.h"

#include "data/competition_state.h"
#include "data/open_file.h"
#include "data/stores.h"
#include "data/upgrade.h"
#include "samples/sample_entries.h"

#include <QFile>

#include <malloc.h>
#include <unistd.h>

namespace brivol::bench {
namespace {

/// Generated once for all the benchmarks of a run.
QString generated(samples::Size size, const DatabaseAccess& access) {
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QString("%1.mdb").arg(int(size)));
    if (!QFileInfo::exists(path))
        samples::createCompetition(path, access,
                                   [&](Database& file) { samples::generateCompetition(file, size); });
    return path;
}

/// A field of this process's status, in MB: "VmRSS" now, "VmHWM" at its peak.
double megabytes(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   250000 kB" is cut after the colon, trimmed and split at the
        // space, so 250000 / 1000 gives 250. A field that is not found gives 0.
        if (line.startsWith(field))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1000;
    }
    return 0;
}

} // namespace

BenchComputer::BenchComputer(samples::Size size, bool plainFiles, const samples::LoopbackShare* share,
                             const QByteArray& filesBelow)
    : settings(path("settings.conf")), station({.folder = ProgramFolder(path("Brivol/RG")),
                                                .locale = localeOf(Language::English),
                                                .clock = [] { return QDateTime::currentDateTime(); },
                                                .plainFiles = plainFiles,
                                                .filesBelow = filesBelow},
                                               settings, *this) {
    settings.set("Preferencies/Idioma", int(Language::English));
    generateMissingStores(station.folder(), station.access(), Language::English);
    upgradeGeneral(station.general(), station.folder(), station.access());

    const QString name = "Competition.mdb";
    // The copy keeps a benchmark's writes out of the generated file, which later benchmarks of the
    // same size copy again.
    station.open(generated(size, station.access())).copyTo(share ? share->served(name) : path(name));
    loadFile(station, station.open(share ? share->mounted(0, name) : path(name)), OpenedBy::RecentList);
    BuscarPrimerOrdrePas(competition(), settings, state());
}

Answer BenchComputer::show(const Message& message) {
    // Severity is looked at first, so a critical message ends the process even when it asks a
    // question.
    if (message.severity == Severity::Critical)
        qFatal("%s", qPrintable(message.text));
    return message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                                        : Answer::Ok;
}

/// Resident megabytes of the whole process.
double residentMegabytes() {
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // statm counts in pages, and its second number is the resident ones: 25000 pages of 4096 bytes
    // give 102.4 MB.
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.size() > 1 ? double(pages[1].toLongLong()) * double(getpagesize()) / 1e6 : 0;
}

double peakMegabytes() {
    return megabytes("VmHWM");
}

// Runs `work` once and subtracts the resident memory before it from the peak: 80 MB before and a
// peak of 230 give 150, even if `work` has freed everything by its end.
double addedMegabytes(const std::function<void()>& work) {
    // What the process has freed goes back, so that what the work takes shows.
    malloc_trim(0);
    QFile peak("/proc/self/clear_refs");
    if (peak.open(QIODevice::WriteOnly))
        peak.write("5"); // Starts the peak again from now.
    // Closing sends the buffered "5" to the kernel, which has to happen before `work` runs.
    peak.close();
    const double before = megabytes("VmRSS");
    work();
    return megabytes("VmHWM") - before;
}

void usualAndLarge(benchmark::internal::Benchmark* benchmark) {
    largeOnly(benchmark->Arg(int(samples::Size::Usual)));
}

void largeOnly(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(int(samples::Size::Large))->UseRealTime();
}

void upToHuge(benchmark::internal::Benchmark* benchmark) {
    // Each Arg() adds a run, and the real time set for the first two sizes holds for the third as
    // well.
    usualAndLarge(benchmark);
    benchmark->Arg(int(samples::Size::Huge));
}

} // namespace brivol::bench
