// One 720 x 1280 frame of a busy screen drawn through the scene renderer: a full-screen
// background, 50 pictures (40 emoji, 10 rounded cards; one in five turned) and 50 labels,
// with the frame cleared first. Target: 4 ms or less. Also the cost of laying out a 300-cell
// level grid once (every cell moved and resized).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace fw;

// The card loop indexes this list with i % 10, so it must keep at least ten entries.
const char* kEmoji[] = {"🧦", "🐱", "🍎", "⭐", "🎁", "🐶", "🌳", "🔑", "🎈", "🍪"};

// Pastes children unchecked between the brackets of the canvas's child array, so the caller must
// pass complete JSON objects separated by commas, with no trailing comma. An empty string gives a
// canvas without children.
std::string CanvasWith(const std::string& children) {
    std::string s = R"({"name": "Canvas", "rect": {"size": [720, 1280]},
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [)";
    s += children;
    s += "]}";
    return s;
}

// Builds the whole screen before the loop, so only RenderFrame is timed and not the JSON parsing
// or node creation.
void BM_SceneRenderFrame(benchmark::State& state) {
    // The last argument 0 keeps a driver already set in the environment. This must run before
    // Init, because SDL reads the variable when its video part starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Renderer renderer;
    if (!renderer.Init(720, 1280, true, "bench")) {
        state.SkipWithError("renderer did not start");
        return;
    }
    Engine engine;
    Node* camNode = engine.CreateNode("Main Camera");
    camNode->localPosition = {0, 0, -10};
    camNode->AddComponent<Camera>()->SetPixelSize(720, 1280);
    // Anchors from 0 to 1 with size 0 stretch this node over the full canvas. It comes first
    // without a comma, which is why each card below can begin with one.
    std::string kids = R"({"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                           "image": {"sprite": "shape:rect", "color": "#FFF6E5"}})";
    for (int i = 0; i < 50; ++i) {
        // Five columns by ten rows, filled row by row. For i = 7, col is 2 and row is 1, which
        // puts the card at x = 0, y = 436. Steps of 144 and 124 leave gaps between unturned cards
        // of 110.
        int col = i % 5, row = i / 5;
        kids += R"(, {"name": "Card)";
        kids += std::to_string(i);
        kids += R"(", "rect": {"size": [110, 110], "pos": [)";
        kids += std::to_string(-288 + col * 144) + ", " + std::to_string(560 - row * 124);
        kids += R"(]}, "rot": )";
        kids += i % 5 == 0 ? "10" : "0";  // one picture in five turned
        kids += R"(, "image": )";
        // Picks the last column, ten cards in all. The turned cards are in the first column, so a
        // turned picture is always an emoji.
        if (i % 5 == 4) {
            kids += R"({"sprite": "shape:round", "color": "#FF6B5B"})";
        } else {
            kids += '"';
            kids += kEmoji[i % 10];
            kids += '"';
        }
        // The caption is a child of its card, so its position is relative to the card. Each text
        // is different, from Item 1 to Item 50, so no two labels share a string.
        kids += R"(, "children": [{"name": "Caption", "rect": {"size": [140, 30], "pos": [0, -50]},
                                   "label": {"text": "Item )";
        kids += std::to_string(i + 1);
        kids += R"(", "fontSize": 22}}]})";
    }
    std::vector<std::string> errors;
    auto proto = Resources::Build(CanvasWith(kids), "bench.json", &errors);
    if (!proto) {
        // A failed build may leave the error list empty, so errors[0] is read only after that
        // check.
        state.SkipWithError(errors.empty() ? "template failed" : errors[0].c_str());
        return;
    }
    Resources::Instantiate(proto.get(), nullptr);
    engine.Tick(1 / 60.f);
    SceneRenderer sr(renderer);
    sr.RenderFrame(engine.Root());  // warm the emoji and label caches
    for (auto _ : state) {
        sr.RenderFrame(engine.Root());
        benchmark::DoNotOptimize(sr.Stats().drawn);
    }
    // Taken from the last frame, so a run that drew too little shows up beside its time.
    state.counters["drawn"] = sr.Stats().drawn;
}
BENCHMARK(BM_SceneRenderFrame)->Unit(benchmark::kMillisecond);

void BM_GridLayout300(benchmark::State& state) {
    Engine engine;
    std::string cells;
    for (int i = 0; i < 300; ++i) {
        // Puts a comma before every cell but the first, as the array allows no trailing one.
        if (i) cells += ",";
        cells += R"({"name": "L)";
        cells += std::to_string(i + 1);
        cells += R"(", "rect": {"size": [100, 100]}, "image": "shape:round",
                    "children": [{"name": "N", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "label": "1"}]})";
    }
    // Five cells and four gaps take 540 units, or 560 with cells of 104, so both sizes used below
    // fit the width of 600.
    std::string contentJson = R"({"name": "Content", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [600, 100]},
        "components": [{"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 10], "constraint": 1,
                        "constraintCount": 5}, {"type": "ContentSizeFitter"}], "children": [)";
    contentJson += cells;
    contentJson += "]}";
    std::string json = CanvasWith(contentJson);
    std::vector<std::string> errors;
    auto proto = Resources::Build(json, "grid.json", &errors);
    if (!proto) {
        state.SkipWithError("template failed");
        return;
    }
    Node* canvas = Resources::Instantiate(proto.get(), nullptr);
    // The result of Find is used without a null check, so this name must match the one in the
    // template above.
    auto* content = canvas->Find("Content")->GetComponent<RectTransform>();
    auto* grid = content->GetComponent<GridLayoutGroup>();
    // The size starts at 100, so the first pass sets 104, the second 100, and so on. No pass
    // repeats the size before it.
    for (auto _ : state) {
        // A new cell size makes every cell move and resize, as a first layout does.
        grid->cellSize = grid->cellSize.x == 100 ? Vec2{104, 104} : Vec2{100, 100};
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    // Read after the last pass, which used 104 after an odd number of iterations and 100 after an
    // even one.
    state.counters["height"] = content->Size().y;
}
BENCHMARK(BM_GridLayout300)->Unit(benchmark::kMicrosecond);

}  // namespace
