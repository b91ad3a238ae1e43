// The game scene for the flow tests: the real "GamePlay" template in an engine with tweens,
// a main camera, stored settings in memory and an ad mediation the test drives by hand.
// Level numbers can be pointed at the fixture templates (assets/Levels/Fixture_*.json).
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "core/Level.h"
#include "core/SectionSettings.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/GamePlay.h"
#include "screens/Home.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"
#include "screens/WinPopup.h"

namespace gametest {

// Shows whatever is asked; rewards only when the test says so.
class HandMediation : public fw::AdMediation {
public:
    HandMediation() { fw::AdMediation::SetCurrent(this); }
    ~HandMediation() override {
        if (fw::AdMediation::Current() == this) fw::AdMediation::SetCurrent(nullptr);
    }
    int rewardedShown = 0;
    int interstitialsShown = 0;
    std::string PlatformName() const override { return "hand"; }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial() override { ++interstitialsShown; }
    void LoadBanner(fw::BannerSize, fw::BannerPosition) override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo() override { ++rewardedShown; }
    void OnApplicationPause(bool) override {}
};

class GameScene : public ::testing::Test {
protected:
    std::unique_ptr<fw::Engine> engine;
    std::unique_ptr<HandMediation> sdk;
    fw::Node* scene = nullptr;
    // Level number -> fixture template played as that level.
    std::map<int, std::string> fixtures;

    void SetUp() override {
        fw::Prefs::Global().OpenInMemory();
        fw::Random::Seed(11);
        fw::Log::Clear();
        fw::Analytics::ClearRecords();
        fw::AudioLog::Clear();
        fw::Resources::SetClipResolver([](const std::string& n) { return fw::ClipLibrary::Get(n); });
        // Levels without a fixture play the stand-in, whatever real levels exist.
        game::GameController::templateExists = [](const std::string& path) {
            return path.rfind(game::GameController::LevelPath, 0) != 0;
        };
        game::GameController::levelTemplateProvider = [this](int id) -> fw::Node* {
            auto it = fixtures.find(id);
            return it == fixtures.end() ? nullptr : fw::Resources::Load(it->second);
        };
    }

    void TearDown() override {
        engine.reset();
        sdk.reset();
        game::GameController::levelTemplateProvider = nullptr;
        game::GameController::templateExists = nullptr;
        fw::Prefs::Global().OpenInMemory();
    }

    // Opens the scene (stored settings as the test left them) and runs its first frame.
    void Open() {
        engine.reset();
        sdk.reset();
        sdk = std::make_unique<HandMediation>();
        engine = std::make_unique<fw::Engine>();
        engine->AddSystem<fw::TweenManager>();
        fw::Node* cam = engine->CreateNode("Main Camera");
        cam->localPosition = {0, 0, -10};
        cam->AddComponent<fw::Camera>()->SetPixelSize(720, 1280);
        scene = fw::Resources::Instantiate("GamePlay", nullptr);
        ASSERT_NE(scene, nullptr);
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1 / 60.f);
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    game::UIController* ui() const { return game::UIController::instance.get(); }
    game::GameController* gc() const { return game::GameController::instance.get(); }
    game::GamePlay* hud() const { return ui()->gamePlay.get(); }
    game::WinPopup* popup() const { return ui()->winPopup.get(); }
    game::SelectLevel* grid() const { return ui()->selectLevel.get(); }
    game::SoundManager* sound() const { return game::SoundManager::instance.get(); }
    bool PopupOpen() const { return popup()->node()->ActiveSelf(); }
    bool Play() const { return game::UIController::currentState == game::UIController::State::Play; }

    fw::Node* Find(const std::string& name) const { return scene->FindDeep(name); }
    // Presses a button by node name as the player would (bounce included).
    bool Press(const std::string& name) {
        fw::Node* n = Find(name);
        EXPECT_NE(n, nullptr) << name;
        if (!n) return false;
        auto* b = n->GetComponent<fw::Button>();
        EXPECT_NE(b, nullptr) << name;
        bool ok = b && b->Click();
        Frames(8);
        return ok;
    }
    // A button inside the current level instance.
    bool PressInLevel(const std::string& name) {
        fw::Node* n = gc()->currentLevelPrefab->FindDeep(name);
        EXPECT_NE(n, nullptr) << name;
        bool ok = n && n->GetComponent<fw::Button>()->Click();
        Frames(1);
        return ok;
    }
    // Home -> Play, through the fade; the level is open afterwards.
    void PlayFromHome() {
        Press("btnPlay");
        Wait(1.1f);
    }
    // Ends the rewarded video now shown with its reward.
    void GrantReward() {
        sdk->rewardedVideoAdRewarded.Raise(fw::AdPlacement{"DefaultRewardedVideo", "Reward", 1});
        sdk->rewardedVideoAdClosed.Raise();
        Frames(3);
    }
    // Ends it closed early: no reward.
    void DenyReward() {
        sdk->rewardedVideoAdClosed.Raise();
        Frames(3);
    }
    int LogCount(const std::string& text) const {
        int n = 0;
        for (auto& l : fw::Log::Lines()) n += l.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace gametest
