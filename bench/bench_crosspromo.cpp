// Cross-promotion catalogue: parsing the remote list (a 1,000-entry list must take at most
// 5 ms) and a refresh of an unchanged list, which only reads (stored entries, cache files).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "crosspromo/TBcrossinstall.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/DataPaths.h"
#include "platform/storage/Prefs.h"

namespace {

// Each entry is a number, a video address, a store address and a name joined by '-', and ';'
// stands only between entries, so there is none after the last. Entry 5, for example, gets the
// number 105 and the name "Puzzle Game 5". No field contains '-' or ';' itself, so the separators
// stay unambiguous.
std::string CatalogueText(int entries) {
    std::string text;
    for (int i = 0; i < entries; ++i) {
        if (i) text += ';';
        text += std::to_string(100 + i) + "-https://cdn.example.com/promo/video" + std::to_string(i) +
                ".mp4-https://example.com/store/game" + std::to_string(i) + "-Puzzle Game " +
                std::to_string(i);
    }
    return text;
}

void BM_ParseCatalogue1000(benchmark::State& state) {
    const std::string text = CatalogueText(1000);
    std::vector<game::AdsInfor> out;
    // Reserved once before timing; clear() keeps the capacity, so growth of the vector up to 1,000
    // entries is not part of the figure.
    out.reserve(1000);
    for (auto _ : state) {
        out.clear();
        std::string error;
        bool ok = game::TBcrossinstall::ParseCatalogue(text, out, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParseCatalogue1000)->Unit(benchmark::kMicrosecond);

// The refresh of a list whose 1,000 entries are all stored with their files on disk.
void BM_RefreshUnchangedCatalogue1000(benchmark::State& state) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X characters in place, so the template has to be a writable string;
    // afterwards it holds the real folder name.
    std::string tmpl = (fs::temp_directory_path() / "fw-bench-cross-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = tmpl;
    fw::Log::SetQuiet(true);
    fw::DataPaths::SetDataDir(dir.string());
    fw::Prefs::Global().OpenInMemory();
    {
        // The inner scope destroys the engine and its component before the data folder setting is
        // reset and the folder deleted below.
        fw::Engine engine;
        auto* cross = engine.CreateNode("Cross")->AddComponent<game::TBcrossinstall>();
        const std::string text = CatalogueText(1000);
        std::vector<game::AdsInfor> entries;
        std::string error;
        // The stored entries come from the same text that is refreshed later, which is what makes
        // the list count as unchanged.
        game::TBcrossinstall::ParseCatalogue(text, entries, error);
        for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
            // Entry k is saved under index k, its position in the list, and a one-byte file is put
            // at its cache path.
            cross->AdsInfor_Save(entries[k], k);
            std::ofstream(cross->GetCachePath(entries[k])) << "v";
        }
        for (auto _ : state) cross->RefreshCatalogue(text);
        state.SetItemsProcessed(state.iterations() * 1000);
        // A routine still present here means that a refresh began some work, so the run is marked
        // as an error instead of reporting a misleading time.
        if (engine.RoutineCount() != 0) state.SkipWithError("an unchanged list started a download");
    }
    fw::DataPaths::SetDataDir("");
    // With the error code overload, a failed removal is reported in ec rather than thrown out of
    // the benchmark.
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_RefreshUnchangedCatalogue1000)->Unit(benchmark::kMillisecond);

}  // namespace
