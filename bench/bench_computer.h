#pragma once

#include "data/workstation.h"
#include "samples/generated_competition.h"
#include "samples/loopback_share.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace brivol::bench {

/// An installed computer, in English, with its own copy of a generated competition open.
/// Every question is answered Yes or OK, and a failure report ends the run.
class BenchComputer : private Prompts {
public:
    /// With `plainFiles` and `filesBelow`, as DatabaseAccess has them. With a `share`, the copy is in the
    /// shared folder and is opened through its first mount.
    explicit BenchComputer(samples::Size size, bool plainFiles = false,
                           const samples::LoopbackShare* share = nullptr, const QByteArray& filesBelow = {});
    /// The size is the benchmark's first argument.
    explicit BenchComputer(const benchmark::State& run, bool plainFiles = false,
                           const samples::LoopbackShare* share = nullptr, const QByteArray& filesBelow = {})
        : BenchComputer(samples::Size(run.range(0)), plainFiles, share, filesBelow) {}

    QString path(const QString& name) const { return m_home.filePath(name); }
    Database& competition() { return station.competition(); }
    GIM11& state() { return station.state(); }

private:
    Answer show(const Message& message) override;
    QString fileToOpen(const FileRequest&) override { return {}; }
    QString fileToSave(const FileRequest& request) override { return path("saved." + request.extension); }
    std::optional<int> colour(const ColourRequest&) override { return std::nullopt; }
    void beep() override {}

    QTemporaryDir m_home;

public:
    Settings settings;
    Workstation station;
};

/// Resident megabytes of the whole process.
double residentMegabytes();
/// The most resident megabytes that the whole process has taken so far.
double peakMegabytes();
/// Measures how much more memory `work` makes this process take at its peak, in MB.
double addedMegabytes(const std::function<void()>& work);

/// `BENCHMARK(Name)->Apply(usualAndLarge)` runs on both competitions, and measures the time that passes.
void usualAndLarge(benchmark::internal::Benchmark* benchmark);
void largeOnly(benchmark::internal::Benchmark* benchmark);
/// `->Apply(upToHuge)` adds the competition of 50,000 entries, to show how a cost grows per tenfold.
void upToHuge(benchmark::internal::Benchmark* benchmark);

} // namespace brivol::bench
