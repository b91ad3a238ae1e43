// Making the game's sounds: every clip synthesised from its recipe (what a first run pays,
// on the clip worker), and every clip read back from the cache folder (what later runs pay,
// and what clips baked at build time would cost to load: the same samples from a file).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ClipSynth.h"

namespace {

namespace fs = std::filesystem;

size_t MakeAll() {
    size_t samples = 0;
    fw::ClipLibrary::Clear();
    for (const std::string& name : fw::ClipSynth::Names()) samples += fw::ClipLibrary::Get(name)->Samples().size();
    return samples;
}

void BM_ClipsSynthesised(benchmark::State& state) {
    fw::ClipLibrary::SetCacheFolder("");
    for (auto _ : state) benchmark::DoNotOptimize(MakeAll());
    state.counters["clips"] = static_cast<double>(fw::ClipSynth::Names().size());
    fw::ClipLibrary::Clear();
}
BENCHMARK(BM_ClipsSynthesised)->Unit(benchmark::kMillisecond);

void BM_ClipsFromCacheFolder(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("fw_bench_clips_" + std::to_string(getpid()));
    fw::ClipLibrary::SetCacheFolder(dir.string());
    MakeAll();  // the first run stores them
    uintmax_t bytes = 0;
    for (auto& e : fs::directory_iterator(dir)) bytes += e.file_size();
    const int synthesised = fw::ClipLibrary::SynthesisedCount();
    for (auto _ : state) benchmark::DoNotOptimize(MakeAll());
    if (fw::ClipLibrary::SynthesisedCount() != synthesised) state.SkipWithError("a clip was made again");
    state.counters["stored MB"] = static_cast<double>(bytes) / 1e6;
    fw::ClipLibrary::SetCacheFolder("");
    fw::ClipLibrary::Clear();
    fs::remove_all(dir);
}
BENCHMARK(BM_ClipsFromCacheFolder)->Unit(benchmark::kMillisecond);

}  // namespace
