// The road of a level through the game scene: Play, the win timeline, the win popup's next,
// skips and hints paid with a rewarded video, and the HUD's state gate.
#include "tests/screens/GameScene.h"

#include <unistd.h>

#include <filesystem>

#include "platform/ui/CanvasGroup.h"
#include "screens/ItemLevel.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkeletonGraphic.h"

using namespace game;
using gametest::GameScene;

namespace {
// The two kinds of level the game tells apart. This one has a level base: Before, After, Tick and
// Hint under Board and the timed win sequence. The other has none, so gc()->currentLevel stays
// null and its win takes the shorter character route.
const char* kBase = "Levels/Fixture_LevelBase";
const char* kNoBase = "Levels/Fixture_NoBase";

// The path runs from the level's root, as in "Board/After". A null level gives null instead of a
// call through it.
fw::Node* Child(fw::Node* level, const char* path) { return level ? level->Find(path) : nullptr; }
}  // namespace

TEST_F(GameScene, StartsOnHomeAndPlayOpensTheStoredCurrentLevel) {
    // Progress is stored before Open, so the scene starts with level 9 already reached and
    // current.
    SectionSettings::SetLastLevel(9);
    SectionSettings::SetCurrentLevel(9);
    Open();
    EXPECT_TRUE(ui()->home->node()->ActiveSelf());
    EXPECT_FALSE(Play());
    EXPECT_FALSE(gc()->currentLevelPrefab);
    PlayFromHome();
    EXPECT_TRUE(Play());
    EXPECT_EQ(gc()->currentLevelID, 9);
    EXPECT_FALSE(ui()->home->node()->ActiveSelf());
    EXPECT_EQ(hud()->levelName->text, "LEVEL 9");
    EXPECT_EQ(hud()->levelNameForCapture->text, "LEVEL 9");
    // Event and log names pad the level to two digits (09), while the HUD's label shows the plain
    // number.
    EXPECT_TRUE(fw::Analytics::HasEvent("LevelLoaded_09"));
    // Level 9 has no template in these tests: the stand-in is loaded and says so.
    EXPECT_TRUE(gc()->currentLevelIsStandIn);
    EXPECT_EQ(LogCount("Levels/Level_9 is missing"), 1);
}

// The waits add up from the win: 0.9, 1.1, 2.3 and 2.6 s. Each pair brackets one step, the picture
// swap at 1 s and the popup at 2.5 s, so moving either step by a few tenths fails here.
TEST_F(GameScene, WinTimelineTickAtZeroSwapAtOneSecondPopupAtTwoAndAHalf) {
    fixtures[1] = kBase;
    Open();
    PlayFromHome();
    fw::Node* level = gc()->currentLevelPrefab.get();
    ASSERT_TRUE(level);
    fw::Node* before = Child(level, "Board/Before");
    fw::Node* after = Child(level, "Board/After");
    fw::Node* tick = Child(level, "Board/Tick");
    EXPECT_FALSE(after->ActiveSelf());  // the base's first-enable step hides it
    // Sounds of the start and the load are dropped, so the checks below can only find what the win
    // itself plays.
    fw::AudioLog::Clear();

    PressInLevel("Win");
    EXPECT_FALSE(Play());
    EXPECT_TRUE(tick->ActiveSelf());
    EXPECT_TRUE(fw::AudioLog::Contains("true"));
    EXPECT_TRUE(fw::Log::Contains("Complete 01"));
    Wait(0.9f);
    EXPECT_TRUE(before->ActiveSelf());
    EXPECT_FALSE(fw::AudioLog::Contains("win2"));
    Wait(0.2f);  // 1.1 s
    EXPECT_FALSE(before->ActiveSelf());
    EXPECT_TRUE(after->ActiveSelf());
    // The after picture is at full alpha 0.1 s after the swap, so any fade-in has to be over by
    // then.
    EXPECT_FLOAT_EQ(after->GetComponent<fw::CanvasGroup>()->alpha, 1.f);
    EXPECT_FALSE(tick->ActiveSelf());
    EXPECT_TRUE(fw::AudioLog::Contains("win2"));  // the level's own win sound
    Wait(1.2f);  // 2.3 s
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(hud()->node()->ActiveSelf());
    Wait(0.3f);  // 2.6 s
    EXPECT_TRUE(PopupOpen());
    EXPECT_FALSE(hud()->node()->ActiveSelf());
    // The title is one of four, so the test accepts each of them and prints the text when it is
    // none.
    const std::string t = popup()->tittleText->text;
    EXPECT_TRUE(t == "Super Duper" || t == "Very Impressive!" || t == "Amazing !" ||
                t == "Righteous Distress") << t;
}

TEST_F(GameScene, WithSilentAudioNoSoundIsEverMade) {
    // Start-up, the home music, a level load and its win sound play on the silent device
    // without a single clip being synthesised: nothing waits for sounds nobody hears.
    fixtures[1] = kBase;
    // Clips kept from earlier tests would hide a synthesis, so the library is emptied first. The
    // count is then compared with its value at this point, not with zero, because other tests may
    // have raised it.
    fw::ClipLibrary::Clear();
    const int made = fw::ClipLibrary::SynthesisedCount();
    Open();
    PlayFromHome();
    PressInLevel("Win");
    Wait(1.5f);
    // The log shows that the sounds were really asked for. Without these two checks an equal count
    // could just mean that nothing was played.
    EXPECT_TRUE(fw::AudioLog::Contains("music_home"));
    EXPECT_TRUE(fw::AudioLog::Contains("win2"));
    EXPECT_EQ(fw::ClipLibrary::SynthesisedCount(), made);
}

TEST_F(GameScene, HudButtonsDoNothingOnceTheWinHasStarted) {
    fixtures[4] = kBase;
    SectionSettings::SetLastLevel(4);
    SectionSettings::SetCurrentLevel(4);
    Open();
    PlayFromHome();
    PressInLevel("Win");
    // The HUD stays visible until the popup opens at 2.5 s, so its buttons can still be pressed in
    // between. A hint or skip would show up as a rewarded video, a back press as a running fade.
    for (const char* b : {"btnHint", "btnSkip", "btnBack"}) Press(b);
    Wait(0.6f);
    EXPECT_EQ(sdk->rewardedShown, 0);
    EXPECT_FALSE(ui()->fadeScreen->node()->ActiveSelf());
    EXPECT_EQ(gc()->currentLevelID, 4);
    // 0.6 + 2.0 = 2.6 s after the win: the ignored presses have not stopped the popup from
    // opening.
    Wait(2.f);
    EXPECT_TRUE(PopupOpen());
}

TEST_F(GameScene, NextRaisesLastLevelOnlyAtTheFrontier) {
    // Level 7 with last level 7 is the frontier, so both values become 8. Level 4 with last level
    // 7 is a replay: only the current level moves, to 5, and the unlocked range stays at 7.
    struct Case {
        int level, last, wantLast, wantCurrent;
    } cases[] = {{7, 7, 8, 8}, {4, 7, 7, 5}};
    for (const Case& c : cases) {
        // Assigning the whole map drops the previous case's fixture, and a new in-memory store
        // drops its progress, so the cases do not depend on their order.
        fixtures = {{c.level, kBase}};
        fw::Prefs::Global().OpenInMemory();
        SectionSettings::SetLastLevel(c.last);
        SectionSettings::SetCurrentLevel(c.level);
        Open();
        PlayFromHome();
        PressInLevel("Win");
        Wait(3.5f);  // popup open, next enabled
        ASSERT_TRUE(PopupOpen()) << c.level;
        Press("buttonNext");
        // The change of level runs behind the screen fade; 1.1 s lets it finish before the new
        // state is read.
        Wait(1.1f);
        EXPECT_EQ(SectionSettings::LastLevel(), c.wantLast) << c.level;
        EXPECT_EQ(SectionSettings::CurrentLevel(), c.wantCurrent) << c.level;
        EXPECT_EQ(gc()->currentLevelID, c.wantCurrent) << c.level;
        EXPECT_TRUE(Play()) << c.level;
        EXPECT_FALSE(PopupOpen()) << c.level;
    }
}

// A player who quits while the win popup shows keeps the win: the level's completion and the
// next level's unlock are on disk the moment the level is won, and Next stores nothing new.
TEST_F(GameScene, TheWinIsOnDiskTheMomentItHappens) {
    // The process id in the name keeps test processes that run at the same time from sharing one
    // file.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("fw_win_" + std::to_string(::getpid()) + ".json")).string();
    // The cases are a win at the frontier, a replay, a character win, and the last level. There is
    // no level after 300, so the last level stays 300 and the current one starts again at 1.
    struct Case {
        int level, last;
        const char* fixture;  // a level base (win sequence) or none (character win)
        int wantLast, wantCurrent;
    } cases[] = {{7, 7, kBase, 8, 8}, {4, 7, kBase, 7, 5}, {5, 5, kNoBase, 6, 6}, {300, 300, kBase, 300, 1}};
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        fixtures = {{c.level, c.fixture}};
        // The file is opened before any progress is set, so the starting values and the win both
        // go to it.
        fw::Prefs::Global().Open(file);
        SectionSettings::SetLastLevel(c.last);
        SectionSettings::SetCurrentLevel(c.level);
        Open();
        PlayFromHome();
        PressInLevel("Win");  // the win, one frame ago; the popup is seconds away
        // With the popup still closed, Next cannot have run, so the values read below come from
        // the win alone.
        EXPECT_FALSE(PopupOpen());
        // A second Prefs reads the file by itself. Asking the global one would only show what is
        // in memory, even if nothing had been written.
        fw::Prefs onDisk;  // what a restart would read
        onDisk.Open(file);
        EXPECT_EQ(onDisk.GetInt(SectionSettings::LastLevelKey), c.wantLast) << c.level;
        EXPECT_EQ(onDisk.GetInt(SectionSettings::CurrentLevelkey), c.wantCurrent) << c.level;
        // The grid already shows the won level passed.
        auto* cell = grid()->listItemLevel[c.level - 1].get();
        EXPECT_TRUE(cell->iconTickPass->ActiveSelf()) << c.level;
        Wait(3.5f);
        ASSERT_TRUE(PopupOpen()) << c.level;
        Press("buttonNext");
        Wait(1.1f);
        EXPECT_EQ(SectionSettings::LastLevel(), c.wantLast) << c.level;  // no second raise
        EXPECT_EQ(SectionSettings::CurrentLevel(), c.wantCurrent) << c.level;
    }
    // The global store leaves the file before it is deleted, so later tests neither write to it
    // nor create it again.
    fw::Prefs::Global().OpenInMemory();
    std::filesystem::remove(file);
}

TEST_F(GameScene, NextIsPressableFromOneSecondAndAsksForAnInterstitialAboveLevelTwo) {
    // Winning level 2 already asks once, because Next then leads to level 3; after level 1 it
    // leads to level 2 and asks for nothing.
    struct Case {
        int level;
        int wantRequests;
    } cases[] = {{1, 0}, {2, 1}};
    for (const Case& c : cases) {
        fixtures = {{c.level, kBase}};
        fw::Prefs::Global().OpenInMemory();
        SectionSettings::SetLastLevel(c.level);
        Open();
        PlayFromHome();
        PressInLevel("Win");
        // The popup opens at 2.5 s, so the checks fall about 0.1, 0.55 and 1.2 s into it: before
        // the share button has grown, after that but before 1 s, and after Next is enabled.
        Wait(2.6f);  // popup just open
        ASSERT_TRUE(PopupOpen());
        auto* next = popup()->buttonNext.get();
        EXPECT_FALSE(next->interactable);
        Wait(0.45f);  // share grown by 0.5 s, next still locked
        EXPECT_NEAR(popup()->buttonShare->node()->localScale.x, 1.f, 1e-3f);
        EXPECT_FALSE(next->interactable);
        Wait(0.65f);
        EXPECT_TRUE(next->interactable);
        EXPECT_NEAR(next->node()->localScale.x, 1.f, 1e-3f);
        // Cleared just before the press, so the count covers this one click.
        fw::Log::Clear();
        Press("buttonNext");
        Wait(1.1f);
        EXPECT_EQ(LogCount("NextButtonClick"), c.wantRequests) << c.level;
    }
}

TEST_F(GameScene, NextAfterTheLastLevelOpensTheGridAtItsEnd) {
    fixtures[300] = kBase;
    SectionSettings::SetLastLevel(300);
    SectionSettings::SetCurrentLevel(300);
    Open();
    PlayFromHome();
    PressInLevel("Win");
    Wait(3.6f);
    Press("buttonNext");
    Wait(1.1f);
    // With no level 301 to load, Next ends in the grid and leaves no level behind. The current
    // level goes back to 1 in the store and in gc(), but everything stays unlocked.
    EXPECT_TRUE(grid()->container->ActiveSelf());
    EXPECT_FALSE(gc()->currentLevelPrefab);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 1);
    EXPECT_EQ(SectionSettings::LastLevel(), 300);
    EXPECT_EQ(gc()->currentLevelID, 1);
    EXPECT_FALSE(Play());
    EXPECT_NEAR(grid()->scrollRect->NormalizedPosition().y, 0.f, 1e-3f);  // scrolled to the end
}

TEST_F(GameScene, SkipNeedsAnEarnedRewardAndAdvancesLikeNext) {
    // In order: a skip behind the frontier, one at it that unlocks level 10, one on the last
    // level, and a video closed early. On level 300 a skip stays at 300, where Next would go back
    // to 1.
    struct Case {
        int level, last;
        bool grant;
        int wantLevel, wantLast;
    } cases[] = {
        {4, 9, true, 5, 9},
        {9, 9, true, 10, 10},
        {300, 300, true, 300, 300},
        {6, 6, false, 6, 6},
    };
    for (const Case& c : cases) {
        fw::Prefs::Global().OpenInMemory();
        SectionSettings::SetLastLevel(c.last);
        SectionSettings::SetCurrentLevel(c.level);
        Open();
        PlayFromHome();
        Press("btnSkip");
        // The press only starts the video. The level moves on when the reward is granted, so a
        // denied one leaves level and store as they were.
        EXPECT_EQ(sdk->rewardedShown, 1) << c.level;
        if (c.grant) GrantReward();
        else DenyReward();
        // There is no Wait before these checks: the new level and the stored values must be in
        // place as soon as the reward is handled.
        EXPECT_EQ(gc()->currentLevelID, c.wantLevel) << c.level;
        EXPECT_EQ(SectionSettings::LastLevel(), c.wantLast) << c.level;
        EXPECT_EQ(SectionSettings::CurrentLevel(), c.wantLevel) << c.level;
        EXPECT_TRUE(Play()) << c.level;  // a skip stays in the HUD, without the fade
        EXPECT_FALSE(ui()->fadeScreen->node()->ActiveSelf()) << c.level;
    }
}

TEST_F(GameScene, HintShowsTheLevelHintOrRaisesTheFlagWithoutALevelBase) {
    fixtures = {{3, kBase}, {4, kNoBase}};
    SectionSettings::SetLastLevel(4);
    SectionSettings::SetCurrentLevel(3);
    Open();
    PlayFromHome();
    EXPECT_TRUE(ui()->hintObj->ActiveSelf());  // shown from level 3 on
    // This node belongs to the loaded level 3, so it is used only until LoadLevel(4) replaces that
    // level.
    fw::Node* hint = Child(gc()->currentLevelPrefab.get(), "Board/Hint");
    Press("btnHint");
    DenyReward();  // closed early: nothing changes, the player may ask again
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(fw::Analytics::HasEvent("HintLevel_03"));
    Press("btnHint");
    GrantReward();
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_TRUE(fw::Analytics::HasEvent("HintLevel_03"));
    Wait(0.2f);
    // hintObj is the HUD's indicator, not the hint in the level: it goes away once the hint has
    // been given, while the hint stays until HideHint.
    EXPECT_FALSE(ui()->hintObj->ActiveSelf());
    gc()->currentLevel->HideHint();
    EXPECT_FALSE(hint->ActiveSelf());

    gc()->LoadLevel(4);
    Frames(2);
    EXPECT_FALSE(gc()->currentLevel);
    EXPECT_FALSE(gc()->currentLevelPrefabForCapture);  // no capture copy without a level base
    Press("btnHint");
    GrantReward();
    // Without a level base there is no hint node to switch on, so the reward is passed on through
    // this static flag.
    EXPECT_TRUE(GamePlay::_boolHint);
}

TEST_F(GameScene, HintIndicatorHiddenOnLevelsOneAndTwo) {
    Open();
    PlayFromHome();
    // The second 2 comes after a level that shows the indicator, so it proves that a load also
    // switches it off again.
    for (int id : {1, 2, 3, 2}) {
        gc()->LoadLevel(id);
        Wait(0.2f);
        EXPECT_EQ(ui()->hintObj->ActiveSelf(), id >= 3) << id;
    }
}

TEST_F(GameScene, CaptureCopyShowsTheAfterPictureHalfASecondAfterTheLoad) {
    fixtures[1] = kBase;
    Open();
    PlayFromHome();
    // Loaded again so that the half second counts from here; PlayFromHome has already let time
    // pass since its own load. The waits check at 0.4 and 0.6 s.
    gc()->LoadLevel(1);
    fw::Node* copy = gc()->currentLevelPrefabForCapture.get();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsChildOf(gc()->captureParent.get()));
    Wait(0.4f);
    EXPECT_FALSE(Child(copy, "Board/After")->ActiveSelf());
    Wait(0.2f);
    EXPECT_TRUE(Child(copy, "Board/After")->ActiveSelf());
    EXPECT_FALSE(Child(copy, "Board/Before")->ActiveSelf());
    // The level on screen still shows its before picture.
    EXPECT_TRUE(Child(gc()->currentLevelPrefab.get(), "Board/Before")->ActiveSelf());
}

TEST_F(GameScene, CharacterWinOpensThePopupAtHalfASecondAndRebuildsTheCapture) {
    fixtures[5] = kNoBase;
    SectionSettings::SetLastLevel(5);
    SectionSettings::SetCurrentLevel(5);
    Open();
    PlayFromHome();
    PressInLevel("Win");
    EXPECT_FALSE(Play());
    // Checked at 0.4 and 0.6 s: this popup comes at 0.5 s, not at the 2.5 s of a level base's win
    // sequence.
    Wait(0.4f);
    EXPECT_FALSE(PopupOpen());
    Wait(0.2f);
    EXPECT_TRUE(PopupOpen());
    // A level without a base gets no capture copy when it loads, so the one found here was made by
    // the win.
    fw::Node* copy = gc()->currentLevelPrefabForCapture.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "LevelPlay");
    EXPECT_TRUE(fw::Log::Contains("Complete 05"));
}

TEST_F(GameScene, BackOpensTheGridCentredOnTheCurrentLevel) {
    // Last and current level differ, so a grid centred on the frontier, cell 60, would fail the
    // check below.
    SectionSettings::SetLastLevel(60);
    SectionSettings::SetCurrentLevel(57);
    Open();
    PlayFromHome();
    Press("btnBack");
    Wait(1.1f);
    EXPECT_FALSE(Play());
    EXPECT_FALSE(gc()->currentLevelPrefab);
    EXPECT_TRUE(grid()->container->ActiveSelf());
    EXPECT_FALSE(hud()->node()->ActiveSelf());
    EXPECT_TRUE(fw::Log::Contains("BackButtonClick"));
    // Cell 57's centre sits at the viewport's centre.
    auto* vp = grid()->scrollRect->Viewport();
    // Children count from 0, so cell 57 is child 56; the name check guards against a shifted list.
    fw::Node* cell = grid()->levelUIContainer->Child(56);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->name, "ItemLevel_57");
    // Both points are brought into the grid's own space, so the tolerance of 2 is in its units,
    // whatever the scale of the canvas.
    fw::Vec3 c = grid()->node()->InverseTransformPoint(cell->Position());
    fw::Vec3 v = grid()->node()->InverseTransformPoint(vp->node()->Position());
    EXPECT_NEAR(c.y, v.y, 2.f);
    // And back home, music of the home screen.
    Press("btnBackHome");
    Wait(1.1f);
    EXPECT_TRUE(ui()->home->node()->ActiveSelf());
    EXPECT_FALSE(grid()->container->ActiveSelf());
    Press("btnPlay");
    Wait(1.1f);
    // Leaving through the grid did not touch the stored current level, so Play opens 57 again.
    EXPECT_EQ(gc()->currentLevelID, 57);
}

TEST_F(GameScene, AGridCellPlaysItsLevelWithoutChangingTheStoredCurrentLevel) {
    SectionSettings::SetLastLevel(6);
    SectionSettings::SetCurrentLevel(6);
    Open();
    PlayFromHome();
    Press("btnBack");
    Wait(1.1f);
    Press("ItemLevel_9");  // locked: nothing
    Wait(1.1f);
    EXPECT_TRUE(grid()->container->ActiveSelf());
    Press("ItemLevel_4");
    Wait(1.1f);
    EXPECT_TRUE(Play());
    EXPECT_EQ(gc()->currentLevelID, 4);
    // Choosing a cell changes only the level being played: gc() is on 4 while the store keeps 6,
    // the level Play on the home screen would open.
    EXPECT_EQ(SectionSettings::CurrentLevel(), 6);
    EXPECT_FALSE(grid()->container->ActiveSelf());
}

TEST_F(GameScene, CharacterWinCaptureCopyPlaysTheCharactersWinAnimationInALoop) {
    fixtures[1] = "Levels/Fixture_Character";
    Open();
    PlayFromHome();
    // The win is called directly, without a press in the level. 0.7 s is past the half second at
    // which a character win rebuilds the capture copy.
    gc()->DoWin();
    Wait(0.7f);
    fw::Node* copy = gc()->currentLevelPrefabForCapture.get();
    ASSERT_NE(copy, nullptr);
    fw::Node* body = copy->FindDeep("Body");
    ASSERT_NE(body, nullptr);
    auto* skeleton = body->GetComponent<fw::SkeletonGraphic>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "happy");
    // The player's own level keeps its pose.
    auto* live = gc()->currentLevelPrefab->FindDeep("Body")->GetComponent<fw::SkeletonGraphic>();
    // Copy and live level are separate instances, so the win animation on one must not show on the
    // other.
    EXPECT_EQ(live->CurrentAnimation(0), "idle");
}
