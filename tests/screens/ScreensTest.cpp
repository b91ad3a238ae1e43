// Screens around the levels: the level grid's cells and culling, the rate prompt, the home
// screen's switches and settings panel, the screen fade and the dimmer.
#include "tests/screens/GameScene.h"

#include "screens/ItemLevel.h"
#include "screens/RateController.h"
#include "screens/RatePopup.h"

using namespace game;
using gametest::GameScene;

// The first frame run by Open() has already built the grid. Its 302 children are 300 level cells,
// one filler and one cross-promotion cell, in that order. listItemLevel holds only the level
// cells, which is why the other tests can reach level n at index n - 1.
TEST_F(GameScene, GridIsBuiltOnceWithFillerAndCrossPromotionCells) {
    Open();
    ASSERT_TRUE(grid()->isInit);
    fw::Node* content = grid()->levelUIContainer.get();
    ASSERT_EQ(content->ChildCount(), 302);
    EXPECT_EQ(content->Child(0)->name, "ItemLevel_1");
    EXPECT_EQ(content->Child(299)->name, "ItemLevel_300");
    EXPECT_EQ(content->Child(300)->name, "ItemLevelFake");
    EXPECT_EQ(content->Child(301)->name, "crossAdsSelectLevel");
    EXPECT_EQ(grid()->listItemLevel.size(), 300u);
    EXPECT_FLOAT_EQ(grid()->height, 140.f);
    grid()->Init();  // a second build does nothing
    EXPECT_EQ(content->ChildCount(), 302);
}

// Cells below the last level are passed, the last level itself is the frontier, and those above
// are locked: with 12 stored, 11 is ticked, 12 is open without a tick and 13 is locked. The end of
// the grid is the exception: with 300 stored, cell 300 counts as passed, not as frontier.
TEST_F(GameScene, GridCellStatesFollowLastLevel) {
    struct Case {
        int last, id;
        bool tick, enabled;
        fw::Color color;
    };
    const fw::Color pass = fw::Color::FromHex("#2EC4B6"), locked = fw::Color::FromHex("#E6DED0"),
                    frontier = fw::Color::FromHex("#FF6B5B");
    const Case cases[] = {
        {1, 1, false, true, frontier}, {1, 2, false, false, locked}, {1, 300, false, false, locked},
        {12, 11, true, true, pass},    {12, 12, false, true, frontier}, {12, 13, false, false, locked},
        {300, 299, true, true, pass},  {300, 300, true, true, pass},
    };
    for (const Case& c : cases) {
        // Open() keeps the stored settings, so each case needs a new store, and its last level
        // written there before the scene is built.
        fw::Prefs::Global().OpenInMemory();
        SectionSettings::SetLastLevel(c.last);
        Open();
        ItemLevel* cell = grid()->listItemLevel[c.id - 1].get();
        const std::string what = "last " + std::to_string(c.last) + " cell " + std::to_string(c.id);
        EXPECT_EQ(cell->iconTickPass->ActiveSelf(), c.tick) << what;
        EXPECT_EQ(cell->button->interactable, c.enabled) << what;
        EXPECT_EQ(cell->iconLock->ActiveSelf(), !c.enabled) << what;
        EXPECT_EQ(cell->bgImage->color, c.color) << what;
        EXPECT_EQ(cell->itemLevelId->text, std::to_string(c.id)) << what;
    }
}

// The reward moves the last level from 2 to 3. The cells are checked with the level still on
// screen, so the grid has to update without being reopened or built again.
TEST_F(GameScene, GridRefreshesTheFrontierCellsAfterASkip) {
    SectionSettings::SetLastLevel(2);
    SectionSettings::SetCurrentLevel(2);
    Open();
    PlayFromHome();
    Press("btnSkip");
    GrantReward();
    ItemLevel* two = grid()->listItemLevel[1].get();
    ItemLevel* three = grid()->listItemLevel[2].get();
    EXPECT_TRUE(two->iconTickPass->ActiveSelf());
    EXPECT_TRUE(three->button->interactable);
    EXPECT_FALSE(grid()->listItemLevel[3]->button->interactable);
}

TEST_F(GameScene, CullingHidesCellsOutsideTheBandAndScrollingShowsThem) {
    Open();
    PlayFromHome();
    Press("btnBack");
    // Covers the whole screen fade, which switches screens at 0.5 s and hides at 1 s.
    Wait(1.1f);
    auto& cells = grid()->listItemLevel;
    EXPECT_TRUE(cells[0]->showInUI);
    EXPECT_TRUE(cells[0]->container->ActiveSelf());
    EXPECT_FALSE(cells[150]->showInUI);
    EXPECT_FALSE(cells[150]->container->ActiveSelf());
    // The bounds are loose on purpose: the exact number in the band depends on the layout, but it
    // has to be a small part of the 300.
    int shown = 0;
    for (auto& c : cells) shown += c->showInUI;
    EXPECT_GT(shown, 8);
    EXPECT_LT(shown, 40);
    // Half way down 300 cells lies around index 150, so the two cells checked above swap their
    // states.
    grid()->scrollRect->SetNormalizedPosition({0, 0.5f});
    Frames(2);
    EXPECT_FALSE(cells[0]->showInUI);
    EXPECT_TRUE(cells[150]->showInUI);
    EXPECT_TRUE(cells[150]->container->ActiveSelf());
}

TEST_F(GameScene, RatePromptAtLevelsFiveFifteenAndFiftyOnce) {
    // Each step: win level n (with or without pressing rate); whether the prompt opened.
    struct Step {
        int level;
        bool pressRate;
        bool wantPrompt;
    };
    struct Case {
        const char* name;
        // Steps of one case share the store, so earlier prompts and a given rating carry over.
        // Rating at 5 silences 15 and 50. A prompt at 15 also uses up the one at 5, while 50 still
        // prompts.
        std::vector<Step> steps;
    } cases[] = {
        {"fresh five, then again", {{5, false, true}, {5, false, false}}},
        {"rated at five", {{5, true, true}, {15, false, false}, {50, false, false}}},
        {"fifteen first, then five", {{15, false, true}, {5, false, false}, {50, false, true}}},
        {"other levels", {{4, false, false}, {6, false, false}, {51, false, false}}},
    };
    for (const Case& c : cases) {
        fw::Prefs::Global().OpenInMemory();
        // Higher than any level in the steps, the highest being 51.
        SectionSettings::SetLastLevel(60);
        for (const Step& s : c.steps) {
            // Replaces the entry of the previous step. The provider installed in SetUp looks into
            // this map whenever a level is asked for, so filling it before PlayFromHome() is
            // enough.
            fixtures = {{s.level, "Levels/Fixture_LevelBase"}};
            SectionSettings::SetCurrentLevel(s.level);
            Open();
            PlayFromHome();
            PressInLevel("Win");
            Wait(2.6f);  // popup opens at 2.5 s
            ASSERT_TRUE(PopupOpen()) << c.name;
            auto* rate = RateController::instance->ratePopup.get();
            // The press ran 1 frame and the waits 156 and 18, together 175 frames or about 2.92 s
            // after the win. That is some 0.42 s after the popup, just short of the prompt's 0.5
            // s.
            Wait(0.3f);
            EXPECT_FALSE(rate->node()->ActiveSelf()) << c.name << " " << s.level;
            Wait(0.3f);  // 0.5 s after the popup
            EXPECT_EQ(rate->node()->ActiveSelf(), s.wantPrompt) << c.name << " " << s.level;
            if (s.wantPrompt) {
                EXPECT_TRUE(ui()->panelPopup->node()->ActiveSelf());
                Wait(0.4f);
                Press(s.pressRate ? "btnRate" : "btnClose");
                EXPECT_FALSE(rate->node()->ActiveSelf());
                // Closing the prompt does not count as rating.
                EXPECT_EQ(RateController::HasRate(), s.pressRate) << c.name;
                // The prompt is gone within the 8 frames of Press(), but the dimmer behind it
                // needs its own fade before its node is switched off.
                Wait(0.3f);
                EXPECT_FALSE(ui()->panelPopup->node()->ActiveSelf());
            }
        }
    }
}

TEST_F(GameScene, SettingsPanelSlidesAndIgnoresPressesWhileMoving) {
    Open();
    Home* home = ui()->home.get();
    // The panel rests at zoomInPos when closed and at zoomOutPos when open.
    const float closedY = home->zoomInPos->Position().y;
    const float openY = home->zoomOutPos->Position().y;
    EXPECT_NEAR(home->settingSliderTrans->Position().y, closedY, 1e-4f);
    // Called directly because Press() would run 8 frames of the slide before the flags could be
    // checked. isShowSetting flips at once, while zooming stays set until the slide ends.
    home->OnClickBtnSetting();
    EXPECT_TRUE(home->isShowSetting);
    EXPECT_TRUE(home->zooming);
    Wait(0.1f);
    home->OnClickBtnSetting();  // ignored: still sliding
    EXPECT_TRUE(home->isShowSetting);
    Wait(0.25f);
    EXPECT_FALSE(home->zooming);
    EXPECT_NEAR(home->settingSliderTrans->Position().y, openY, 1e-4f);
    home->OnClickBtnSetting();
    Wait(0.35f);
    EXPECT_FALSE(home->isShowSetting);
    EXPECT_NEAR(home->settingSliderTrans->Position().y, closedY, 1e-4f);
}

TEST_F(GameScene, MusicAndSoundSwitchesArePersistedAndReadBack) {
    Open();
    // Music shows notes and sound a speaker, in both states; off is struck through.
    Home* home = ui()->home.get();
    // Reads through home, which belongs to the scene opened above. The next Open() replaces that
    // scene, so later checks fetch ui()->home again.
    auto looks = [&] {
        return std::make_pair(home->musicImage->sprite.emoji + (home->musicOffMark->ActiveSelf() ? "/" : ""),
                              home->soundImage->sprite.emoji + (home->soundOffMark->ActiveSelf() ? "/" : ""));
    };
    EXPECT_EQ(looks(), std::make_pair(std::string("🎵"), std::string("🔊")));
    Press("btnMusic");
    Press("btnSound");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(fw::Prefs::Global().GetInt("MusicKey", -1), 0);
    EXPECT_EQ(fw::Prefs::Global().GetInt("SoundKey", -1), 0);
    EXPECT_EQ(looks(), std::make_pair(std::string("🎵/"), std::string("🔊/")));
    Wait(1.1f);  // the home music fades out and stops
    EXPECT_FALSE(sound()->backgroundMusicMainMenu->IsPlaying());

    // A later run reads them back; with sound off presses still animate but are silent.
    Open();
    EXPECT_FALSE(sound()->musicEnable);
    EXPECT_FALSE(sound()->soundEnable);
    EXPECT_TRUE(ui()->home->musicOffMark->ActiveSelf());
    EXPECT_FALSE(sound()->backgroundMusicMainMenu->IsPlaying());
    // The log is shared by the whole process, so earlier sounds must be dropped before the silent
    // press.
    fw::AudioLog::Clear();
    fw::Node* play = Find("btnPlay");
    // Clicked directly with 3 frames, to catch the button in mid-bounce; Press() would run 8.
    play->GetComponent<fw::Button>()->Click();
    Frames(3);
    EXPECT_GT(play->localScale.x, 1.f);  // bouncing
    EXPECT_TRUE(fw::AudioLog::Played().empty());

    // Music is still stored as off here, so one press turns it on.
    Open();
    Press("btnMusic");
    EXPECT_TRUE(sound()->musicEnable);
    EXPECT_TRUE(sound()->backgroundMusicMainMenu->IsPlaying());
    EXPECT_EQ(fw::Prefs::Global().GetInt("MusicKey", -1), 1);
}

// The waits add up to 27, 33 and 63 frames, or 0.45, 0.55 and 1.05 s, so the checks fall just
// before and after the switch and after the end. The callback must run exactly once.
TEST_F(GameScene, ScreenFadeSwitchesAtHalfASecondAndHidesAtOne) {
    Open();
    int switched = 0;
    ui()->StartFadeScreen([&] { ++switched; });
    fw::Node* fade = ui()->fadeScreen->node();
    EXPECT_TRUE(fade->ActiveSelf());
    Wait(0.45f);
    EXPECT_EQ(switched, 0);
    Wait(0.1f);
    EXPECT_EQ(switched, 1);
    EXPECT_TRUE(fade->ActiveSelf());
    Wait(0.5f);
    EXPECT_FALSE(fade->ActiveSelf());
}

TEST_F(GameScene, DimmerFadesInFromZeroToItsTarget) {
    Open();
    auto* dim = ui()->panelPopup.get();
    // A fade that went on from the current alpha would stay at 0.4 or above, so a value under 0.1
    // after one frame proves that it restarts from zero.
    dim->color.a = 0.4f;  // half visible
    ui()->FadeInPanel();
    Frames(1);
    EXPECT_LT(dim->color.a, 0.1f);
    Wait(0.3f);
    EXPECT_NEAR(dim->color.a, 190.f / 255.f, 1e-4f);
    ui()->FadeOutPanel();
    Wait(0.3f);
    EXPECT_FALSE(dim->node()->ActiveSelf());
}

// The helpers of GameScene reach every screen through UIController::instance, so a later
// controller must not take it over.
TEST_F(GameScene, ASecondScreenControllerLeavesTheFirstInPlace) {
    Open();
    UIController* first = ui();
    engine->CreateNode("Second")->AddComponent<UIController>();
    EXPECT_EQ(UIController::instance.get(), first);
}
