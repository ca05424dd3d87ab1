/*
 * Times the making of a program folder's stores from nothing, and the translation of its format
 * store from one language to another.
 */
#include "bench_computer.h"

#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "translation/format_translation.h"

namespace brivol::bench {
namespace {

void generateStores(const ProgramFolder& folder, const DatabaseAccess& access) {
    generateMissingStores(folder, access, Language::Catalan);
    generateMissingFormatStores(folder, access, Language::Catalan, formats::writeBuiltInFormats);
}

void GenerateAllStores(benchmark::State& run) {
    for (auto _ : run) {
        // A new folder for each iteration: in a used one no store would be missing. Creating and
        // deleting it is timed too.
        const QTemporaryDir home;
        generateStores(ProgramFolder(home.filePath("RG")), {"password"});
    }
}
BENCHMARK(GenerateAllStores)->UseRealTime()->Unit(benchmark::kMillisecond);

void TranslateFormatStore(benchmark::State& run) {
    const QTemporaryDir home;
    const ProgramFolder folder(home.filePath("RG"));
    const DatabaseAccess access{"password"};
    generateStores(folder, access);

    Language from = Language::Catalan;
    Language to = Language::English;
    for (auto _ : run) {
        Database store = Database::open(folder.formatStore(), access);
        translation::translateFormatStore(store, from, to);
        // The next iteration translates back, Catalan to English and then English to Catalan, so
        // `from` stays the language that the store was left in.
        std::swap(from, to);
    }
}
BENCHMARK(TranslateFormatStore)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivol::bench
