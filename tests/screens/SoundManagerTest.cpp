// The sound manager: switches, one-shots, and the 2 s fade swaps of the music sources.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "core/SectionSettings.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"

using namespace game;

namespace {
// Leaves the manager uncreated until a test calls Open, so that a test can store switches first
// and see them read at creation.
class SoundScene : public ::testing::Test {
protected:
    std::unique_ptr<fw::Engine> engine;
    SoundManager* sm = nullptr;

    void SetUp() override {
        fw::Prefs::Global().OpenInMemory();
        fw::AudioLog::Clear();
    }
    void TearDown() override {
        // The engine goes first, so its components are destroyed before the preferences are
        // replaced. The empty store then keeps switches set here out of later tests.
        engine.reset();
        fw::Prefs::Global().OpenInMemory();
    }
    // The old engine must be gone before the new manager is added, since a manager that finds
    // another one alive removes itself.
    void Open() {
        engine.reset();
        engine = std::make_unique<fw::Engine>();
        sm = engine->CreateNode("SoundManager")->AddComponent<SoundManager>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1 / 60.f);
    }
    // Adding 0.5 rounds to the nearest frame, so float error cannot drop one: 0.9 s gives 54
    // frames.
    void Wait(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    size_t Played() const { return fw::AudioLog::Played().size(); }
};
}  // namespace

TEST_F(SoundScene, SwitchesAreReadAtCreationAndStoredWhenSet) {
    SectionSettings::SetMusicEnable(false);
    Open();
    EXPECT_FALSE(sm->musicEnable);
    EXPECT_TRUE(sm->soundEnable);
    sm->SetSoundEnable(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(fw::Prefs::Global().GetInt("SoundKey", -1), 0);
    sm->SetMusicEnable(true);
    EXPECT_EQ(fw::Prefs::Global().GetInt("MusicKey", -1), 1);
    EXPECT_EQ(sm->listFailSound.size(), 3u);
    EXPECT_EQ(sm->listDialogWin.size(), 3u);
}

TEST_F(SoundScene, SoundOffSilencesEffectsButNotMusic) {
    Open();
    sm->SetSoundEnable(false);
    size_t before = Played();
    sm->PlayAudioClip(sm->tap);
    sm->PlayRandomAudioClip(sm->listFailSound);
    sm->PlayWin();
    EXPECT_EQ(Played(), before);
    sm->PlayMusicMainMenu();
    EXPECT_TRUE(sm->backgroundMusicMainMenu->IsPlaying());
    sm->SetSoundEnable(true);
    sm->PlayRandomAudioClip(sm->listFailSound);
    // Two new entries: the menu music started while sound was off, and the fail clip played now.
    // The clip is picked at random, so only its prefix is checked.
    ASSERT_EQ(Played(), before + 2);
    EXPECT_EQ(fw::AudioLog::Played().back().name.rfind("fail", 0), 0u);
}

TEST_F(SoundScene, MusicOffStartsNothingButStopsStillFade) {
    Open();
    sm->PlayMusicGamePlay();
    ASSERT_TRUE(sm->backgroundMusicGamePlay->IsPlaying());
    sm->SetMusicEnable(false);
    sm->PlayMusicSelectLevel();
    sm->PlayMusicMainMenu();
    EXPECT_FALSE(sm->selectLevelAudioSource->IsPlaying());
    EXPECT_FALSE(sm->backgroundMusicMainMenu->IsPlaying());
    sm->StopMusicGamePlay();
    // The fade down takes about a second: near half volume at 0.5 s, stopped by 1.1 s, and back at
    // full volume by 2.2 s.
    Wait(0.5f);
    EXPECT_TRUE(sm->backgroundMusicGamePlay->IsPlaying());  // fading down
    EXPECT_LT(sm->backgroundMusicGamePlay->volume, 0.6f);
    Wait(0.6f);
    EXPECT_FALSE(sm->backgroundMusicGamePlay->IsPlaying());  // stopped at silence
    EXPECT_FALSE(sm->backgroundMusicGamePlay->clip);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(sm->backgroundMusicGamePlay->volume, 1.f);  // ready for the next start
    sm->Mute();  // music off: nothing changes
    EXPECT_FLOAT_EQ(sm->backgroundMusicGamePlay->volume, 1.f);
}

TEST_F(SoundScene, TwoSwapsWithinASecondChangeTheTrackOnce) {
    Open();
    sm->PlayMusicGamePlay();  // no clip yet: starts at once
    const size_t starts = Played();
    sm->PlayMusicGamePlay();
    Wait(0.5f);
    // The first swap was due 1 s after its request. This request, at 0.5 s, moves the swap to 1.5
    // s, so there is no new start at 1.4 s and exactly one at 1.6 s.
    sm->PlayMusicGamePlay();  // stops the first fade before its swap
    Wait(0.9f);
    EXPECT_EQ(Played(), starts);
    Wait(0.2f);
    EXPECT_EQ(Played(), starts + 1);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(sm->backgroundMusicGamePlay->volume, 1.f);
}

TEST_F(SoundScene, ASecondSoundManagerRemovesItself) {
    Open();
    SoundManager* first = sm;
    // A Ref turns false once its node is freed, whereas a raw pointer would dangle after the
    // frame.
    fw::Ref<fw::Node> second = engine->CreateNode("SoundManager2");
    second->AddComponent<SoundManager>();
    Frames(1);
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_FALSE(second) << "the second manager's node is freed at the end of the frame";
}
