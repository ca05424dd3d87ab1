#include "bench_computer.h"
#include "c_api.h"
#include "common/names.h"
#include "entries/entry.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"

#include <QApplication>

#include <malloc.h>

namespace brivol::bench {
namespace {

using organizer::Form2;

constexpr QSize screenSize{1366, 768};

/// Shows the organizer and lets it paint.
void present(Form2& organizer) {
    organizer.resize(screenSize);
    organizer.show();
    QApplication::processEvents();
}

struct OpenedOrganizer {
    explicit OpenedOrganizer(const benchmark::State& run) : pc(run) { present(window); }

    BenchComputer pc;
    ui::Desktop desktop{pc.station};
    Form2 window{desktop};
};

/// Its counter is what the organizer adds to the memory of a computer that has the file open: the rows that
/// it shows, and the pages of the file that it brings into the cache.
void OpenOrganizer(benchmark::State& run) {
    BenchComputer pc(run);
    ui::Desktop desktop(pc.station);
    malloc_trim(0); // What the generated competition left behind.
    const double before = residentMegabytes();
    for (auto _ : run) {
        Form2 organizer(desktop);
        present(organizer);
        run.counters["MB"] = residentMegabytes() - before;
    }
}
BENCHMARK(OpenOrganizer)->Apply(upToHuge);

/// `rows` in the order of `fields`, each name given its sort key once.
Rows sortedByKeys(const Rows& rows, const QStringList& fields) {
    std::vector<std::pair<std::vector<QCollatorSortKey>, const Row*>> keyed;
    keyed.reserve(rows.size());
    for (const Row& row : rows) {
        std::vector<QCollatorSortKey> keys;
        for (const QString& field : fields)
            keys.push_back(nameKey(row[field].toText()));
        keyed.emplace_back(std::move(keys), &row);
    }
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) {
        for (std::size_t key = 0; key < a.first.size(); ++key) {
            if (const int order = a.first[key].compare(b.first[key]))
                return order < 0;
        }
        return false;
    });
    Rows sorted;
    sorted.reserve(keyed.size());
    for (const auto& [keys, row] : keyed)
        sorted.push_back(*row);
    return sorted;
}

/// The floor of OpenOrganizer in its order by name: the fields of the entries that it lists read in stored
/// order through the engine alone, sorted in memory by name, each name given its key once, and drawn in its
/// list.
void OpenOrganizerFloor(benchmark::State& run) {
    OpenedOrganizer opened(run);
    if (opened.pc.state().OrdreLlistat != ListOrder::Name)
        run.SkipWithError("the organizer's order is not the one sorted here");
    const QByteArray read =
        ("SELECT " + entries::entryFields().join(", ") + ", RowKey FROM gim WHERE length(Cognoms) > 0")
            .toUtf8();
    // The same rows as the data layer gives them, for the list.
    const Rows unsorted = entries::listEntries(opened.pc.competition(), ListOrder::Number);
    RawFile file(opened.pc);
    for (auto _ : run) {
        file.execute("BEGIN");
        benchmark::DoNotOptimize(file.read(read.constData()));
        file.execute("COMMIT");
        opened.window.list().load(sortedByKeys(unsorted, {"Cognoms"}));
        QApplication::processEvents();
    }
}
BENCHMARK(OpenOrganizerFloor)->Apply(upToHuge);

/// The second argument is the order.
void SortEntries(benchmark::State& run) {
    OpenedOrganizer opened(run);
    auto* command = opened.window.findChild<QAction*>(ui::indexedName("MnuOpcionsOrdre", int(run.range(1))));
    for (auto _ : run) {
        command->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(SortEntries)
    ->ArgsProduct({{int(samples::Size::Usual), int(samples::Size::Large), int(samples::Size::Huge)},
                   benchmark::CreateDenseRange(int(ListOrder::Name), int(ListOrder::Total), 1)})
    ->UseRealTime();

/// The floor of SortEntries by name and by club: the listed rows sorted in memory, each name given its key
/// once, and the list drawn with them.
void SortEntriesFloor(benchmark::State& run) {
    OpenedOrganizer opened(run);
    const Rows unsorted = entries::listEntries(opened.pc.competition(), ListOrder::Number);
    const QStringList fields = ListOrder(run.range(1)) == ListOrder::Club
                                   ? QStringList{"Club", "Categoria", "Cognoms"}
                                   : QStringList{"Cognoms"};
    for (auto _ : run) {
        opened.window.list().load(sortedByKeys(unsorted, fields));
        QApplication::processEvents();
    }
}
BENCHMARK(SortEntriesFloor)
    ->ArgsProduct({{int(samples::Size::Usual), int(samples::Size::Large), int(samples::Size::Huge)},
                   {int(ListOrder::Name), int(ListOrder::Club)}})
    ->UseRealTime();

/// From the dialog's closing to the list drawn with its selection.
void SelectEntries(benchmark::State& run) {
    OpenedOrganizer opened(run);
    const QString club = opened.window.list().text(0, organizer::ClubColumn);
    for (auto _ : run) {
        ui::Window dialog(opened.desktop, "Dialog");
        dialog.show();
        opened.pc.state().Criteri = {"Club", Comparison::Different, club};
        dialog.close();
        QApplication::processEvents();
    }
    run.counters["selected"] = opened.window.list().selectedCount();
}
BENCHMARK(SelectEntries)->Apply(largeOnly);

/// Two orders in turn, so that nearly every entry and every sheet changes each time.
void RenumberEntries(benchmark::State& run) {
    OpenedOrganizer opened(run);
    ListOrder& order = opened.pc.state().OrdreLlistat;
    for (auto _ : run) {
        order = order == ListOrder::Name ? ListOrder::Club : ListOrder::Name;
        opened.window.list().renumberEntries();
        QApplication::processEvents();
    }
}
BENCHMARK(RenumberEntries)->Apply(usualAndLarge);

} // namespace
} // namespace brivol::bench
