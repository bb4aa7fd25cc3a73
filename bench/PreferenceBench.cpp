#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/FilePreferenceBackend.h"

using namespace ts;

namespace {

// About what a long-played game holds: levels, upgrades, factory objects, skin statuses,
// cached design parameters.
std::map<std::string, PrefValue> typicalStore() {
    std::map<std::string, PrefValue> v;
    for (int i = 0; i < 120; ++i) v["FactoryObj" + std::to_string(i) + "Level"] = i * 7;
    for (int i = 0; i < 40; ++i) v["IncomeValue" + std::to_string(i)] = 1.0f + 0.4f * static_cast<float>(i);
    for (int i = 0; i < 40; ++i) v["skin pack " + std::to_string(i)] = std::string("200,550,1000,1600,2000,2550,3000");
    return v;
}

}  // namespace

static void BM_PreferenceSerialize200(benchmark::State& state) {
    const auto values = typicalStore();
    for (auto _ : state) benchmark::DoNotOptimize(PreferenceStore::serialize(values));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(PreferenceStore::serialize(values).size()));
}
BENCHMARK(BM_PreferenceSerialize200);

static void BM_PreferenceParse200(benchmark::State& state) {
    const std::string text = PreferenceStore::serialize(typicalStore());
    std::map<std::string, PrefValue> out;
    std::string fault;
    for (auto _ : state) benchmark::DoNotOptimize(PreferenceStore::parse(text, out, fault));
}
BENCHMARK(BM_PreferenceParse200);

// A whole save as the frame makes it: serialize, temporary file, fsync, the two renames (the
// current file becomes the previous one), folder fsync.
static void BM_PreferenceFlushToFile200(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "tallstack-prefs-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    FilePreferenceBackend file(dir + "/prefs.txt");
    auto values = typicalStore();
    int coins = 0;
    for (auto _ : state) {
        values["Coin"] = ++coins;
        if (!file.write(values)) state.SkipWithError(file.writeFault().c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceFlushToFile200)->Unit(benchmark::kMicrosecond);
