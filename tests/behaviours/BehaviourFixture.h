// Shared fixture of the behaviour tests: an engine with the systems the game runs each frame
// (input, event system with the scene's own UI hit test, physics, tweens), a main camera at
// the reference 720 x 1280 output, the sound manager, and the screen state in Play. Scenes are
// small inline templates built under one UI canvas; fingers are injected through the engine's
// input, so pointer relays, drags and touches are the real ones.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "screens/GameController.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "screens/GamePlay.h"
#include "screens/UIController.h"

namespace behaviour_test {

class BehaviourFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    void SetUp() override {
        fw::Log::SetQuiet(true);
        fw::Log::Clear();
        fw::AudioLog::Clear();
        fw::Random::Seed(7);
        fw::Resources::SetClipResolver([](const std::string& n) { return fw::ClipLibrary::Get(n); });
        input = engine.AddSystem<fw::Input>();
        events = engine.AddSystem<fw::EventSystem>();
        physics = engine.AddSystem<fw::Physics2D>();
        tweens = engine.AddSystem<fw::TweenManager>();
        events->SetRaycaster([this](fw::Vec2 p) { return fw::SceneRenderer::RaycastUI(engine.Root(), p); });
        fw::Node* cam = engine.CreateNode("Main Camera");
        cam->localPosition = {0, 0, -10};
        camera = cam->AddComponent<fw::Camera>();
        camera->isMain = true;
        camera->SetPixelSize(720, 1280);
        sound = engine.CreateNode("SoundManager")->AddComponent<game::SoundManager>();
        sound->soundEnable = true;
        game::UIController::currentState = game::UIController::State::Play;
        Frame();
    }

    void TearDown() override {
        input->ReleaseAll();
        game::UIController::currentState = game::UIController::State::None;
    }

    // Builds the inline template (a node object, or an array of nodes) under a fresh UI canvas
    // ("Canvas", 720 x 1280 canvas units, 1 unit = 0.01 world units) and runs its creation
    // steps and one frame. Returns the first built node. Template faults fail the test.
    fw::Node* Build(const std::string& nodeJson) {
        std::string text = R"({"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "CanvasScaler", "referenceResolution": [720, 1280]}], "children": )";
        text += (nodeJson.find_first_not_of(" \n\t") != std::string::npos &&
                 nodeJson[nodeJson.find_first_not_of(" \n\t")] == '[')
                    ? nodeJson
                    : "[" + nodeJson + "]";
        text += "}";
        std::vector<std::string> errors;
        auto proto = fw::Resources::Build(text, "inline", &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        if (!proto) return nullptr;
        prototypes.push_back(proto);
        canvas = fw::Resources::Instantiate(proto.get(), nullptr);
        Frame();
        return canvas && canvas->ChildCount() > 0 ? canvas->Child(0) : nullptr;
    }

    // A node of the last built scene by name (anywhere below the canvas).
    fw::Node* Find(const std::string& name) const {
        return canvas ? canvas->FindDeep(name) : nullptr;
    }
    template <class T>
    T* Get(const std::string& nodeName) const {
        fw::Node* n = Find(nodeName);
        return n ? n->GetComponent<T>() : nullptr;
    }

    // --- time ---------------------------------------------------------------------------
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }
    void RunFor(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }
    // Physics steps run in the frames too; a few frames make sure at least one ran.
    void Steps(int n = 1) { Frame(n * 2); }

    // --- fingers (screen pixels, y down) --------------------------------------------------
    fw::Vec2 ScreenOf(const fw::Node* n) const { return camera->WorldToScreenPoint(n->Position()); }
    void Down(int id, fw::Vec2 px) { input->InjectTouch(id, fw::TouchPhase::Began, px); }
    void Move(int id, fw::Vec2 px) { input->InjectTouch(id, fw::TouchPhase::Moved, px); }
    void Up(int id, fw::Vec2 px) { input->InjectTouch(id, fw::TouchPhase::Ended, px); }
    // Press and release finger 0 on a node (two frames).
    void Tap(const fw::Node* n) {
        fw::Vec2 p = ScreenOf(n);
        Down(0, p);
        Frame();
        Up(0, p);
        Frame();
    }
    // Finger 0 from `from` by `by` pixels in `steps` frames, then lifted (release = true).
    void Slide(fw::Vec2 from, fw::Vec2 by, int steps = 8, bool release = true) {
        Down(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(0, from + by * (static_cast<float>(i) / steps));
            Frame();
        }
        if (release) {
            Up(0, from + by);
            Frame();
        }
    }
    // A game controller for tests that reach the win check or the character win.
    game::GameController* AddGameController() {
        auto* g = engine.CreateNode("GameController")->AddComponent<game::GameController>();
        Frame();
        return g;
    }
    // The number of fail sounds started since the test began.
    static int FailPlays() { return Plays("fail1") + Plays("fail2") + Plays("fail3"); }
    // The number of times a clip of that name started since the test began.
    static int Plays(const std::string& clip) {
        int n = 0;
        for (auto& p : fw::AudioLog::Played()) n += p.name == clip;
        return n;
    }
    static int LogCount(const std::string& line) {
        int n = 0;
        for (auto& l : fw::Log::Lines()) n += l.find(line) != std::string::npos;
        return n;
    }

    // The game's controllers, for behaviours that end a level or gate on the HUD: a
    // GameController and a UIController whose HUD ("HUD", a GamePlay with back, hint and skip
    // buttons) is open, so the state is Play. The character win closes the HUD 0.5 s after
    // DoWin (it opens the win popup), which tests read as "the level was won".
    void AddGame() {
        fw::Node* g = engine.CreateNode("Game");
        gameController = g->AddComponent<game::GameController>();
        ui = g->AddComponent<game::UIController>();
        fw::Node* hudNode = engine.CreateNode("HUD", g);
        hud = hudNode->AddComponent<game::GamePlay>();
        hud->btnBack = engine.CreateNode("btnBack", hudNode)->AddComponent<fw::Button>();
        hud->btnHint = engine.CreateNode("btnHint", hudNode)->AddComponent<fw::Button>();
        hud->btnSkip = engine.CreateNode("btnSkip", hudNode)->AddComponent<fw::Button>();
        ui->gamePlay = hud;
        Frame();
        hud->OnOpen();
    }
    // True once the character win (or the win check) has closed the HUD.
    bool HudClosed() const { return hud && !hud->node()->ActiveSelf(); }

    fw::Engine engine;
    fw::Input* input = nullptr;
    fw::EventSystem* events = nullptr;
    fw::Physics2D* physics = nullptr;
    fw::TweenManager* tweens = nullptr;
    fw::Camera* camera = nullptr;
    game::SoundManager* sound = nullptr;
    game::GameController* gameController = nullptr;
    game::UIController* ui = nullptr;
    game::GamePlay* hud = nullptr;
    fw::Node* canvas = nullptr;
    std::vector<std::shared_ptr<fw::Node>> prototypes;
};

// Plays a behaviours gallery scene headless through the real harness, with its own script
// (assets/gallery/NAME.json and NAME.txt): 0 when every statement held. Runs a whole App, so
// call it outside a BehaviourFixture test (one engine at a time).
inline int PlayGallery(const std::string& name, std::string* output = nullptr) {
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / ("fumewick-gallery-" + name + "-" + std::to_string(::getpid()));
    fw::AppOptions o;
    o.headless = true;
    o.fresh = true;
    o.scene = "gallery/" + name;
    o.dataDir = data.string();
    o.script = fw::Resources::AssetRoot() + "/gallery/" + name + ".txt";
    testing::internal::CaptureStdout();
    int code;
    {
        fw::App app;
        code = app.Run(o);
    }
    std::string out = testing::internal::GetCapturedStdout();
    if (output) *output = out;
    std::error_code ec;
    fs::remove_all(data, ec);
    return code;
}

}  // namespace behaviour_test
