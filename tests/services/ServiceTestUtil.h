// Shared fixtures of the service tests: a recording ad mediation and a small scene with the
// ad service and the bridge on their own nodes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/ServiceHost.h"
#include "platform/services/Social.h"
#include "services/Bridge.h"
#include "services/GlobalVariable.h"
#include "services/ShowAds.h"

namespace svctest {

// Records every request; notifications are raised by the test itself.
class FakeMediation : public fw::AdMediation {
public:
    FakeMediation() { fw::AdMediation::SetCurrent(this); }
    std::vector<std::string> calls;
    bool ready = false;

    std::string PlatformName() const override { return "fake"; }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    bool IsInterstitialReady() const override { return ready; }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void LoadBanner(fw::BannerSize s, fw::BannerPosition p) override {
        bool ok = s == fw::BannerSize::Adaptive && p == fw::BannerPosition::Bottom;
        calls.push_back(ok ? "LoadBanner" : "LoadBanner(other)");
    }
    void DisplayBanner() override { calls.push_back("DisplayBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "Pause" : "Resume"); }

    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
};

// An engine with ShowAds and Bridge on nodes of their own, started against a FakeMediation.
class ServiceScene : public ::testing::Test {
protected:
    fw::Engine engine;
    FakeMediation sdk;
    game::ShowAds* ads = nullptr;
    game::Bridge* bridge = nullptr;

    void SetUp() override {
        fw::Log::Clear();
        fw::Analytics::ClearRecords();
        fw::Attribution::Reset();
        fw::Social::Reset();
        game::GlobalVariable::timerad = 15;
        ads = engine.CreateNode("Ads")->AddComponent<game::ShowAds>();
        bridge = engine.CreateNode("Bridge")->AddComponent<game::Bridge>();
        engine.Tick(1 / 60.f);  // first-enable steps: the ad service subscribes
    }
    void TearDown() override { game::GlobalVariable::timerad = 15; }

    // Sets the game clock to t seconds, asks for an interstitial and runs the queue.
    void RequestInterstitialAt(double t) {
        fw::Time::time = t;
        ads->ShowInterstitial();
        ads->Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1 / 60.f);
    }
};

}  // namespace svctest
