// The game as a desktop program: Escape goes back and asks before quitting, Return and Space
// press the popups' main buttons, locked cells and early-closed videos say why nothing
// happened.
#include "tests/screens/GameScene.h"

#include "platform/core/QuitRequest.h"
#include "screens/ItemLevel.h"
#include "screens/KeyboardNavigation.h"
#include "screens/QuitDialog.h"
#include "screens/RatePopup.h"
#include "core/Toast.h"

using namespace game;
using gametest::GameScene;
using fw::KeyCode;

namespace {

class DesktopScene : public GameScene {
protected:
    void TearDown() override {
        fw::QuitRequest::Clear();
        GameScene::TearDown();
    }
    // A key, then long enough for a button's bounce and a screen fade.
    void Key(KeyCode k, float wait = 1.2f) {
        KeyboardNavigation::Press(k);
        Wait(wait);
    }
    bool Open(fw::Node* n) const { return n && n->ActiveInHierarchy(); }
    bool HomeOpen() const { return ui()->home->node()->ActiveSelf(); }
    bool GridOpen() const { return grid()->container->ActiveSelf(); }
    bool QuitOpen() const { return QuitDialog::instance && QuitDialog::instance->IsOpen(); }
    std::string ToastLine() const { return Toast::instance ? Toast::instance->Showing() : ""; }
    // A fresh store at the frontier `level`, played from home and won; waits `after` seconds.
    void WinFrontier(int level, float after) {
        fixtures = {{level, "Levels/Fixture_LevelBase"}};
        fw::Prefs::Global().OpenInMemory();
        SectionSettings::SetLastLevel(level);
        SectionSettings::SetCurrentLevel(level);
        GameScene::Open();
        PlayFromHome();
        PressInLevel("Win");
        Wait(after);
    }
};

}  // namespace

TEST_F(DesktopScene, EscapeGoesBackLevelGridHomeThenAsksBeforeQuitting) {
    SectionSettings::SetLastLevel(4);
    SectionSettings::SetCurrentLevel(4);
    GameScene::Open();
    PlayFromHome();
    ASSERT_TRUE(Play());
    Key(KeyCode::Escape);
    EXPECT_TRUE(GridOpen());
    EXPECT_FALSE(gc()->currentLevelPrefab);
    Key(KeyCode::Escape);
    EXPECT_TRUE(HomeOpen());
    EXPECT_FALSE(GridOpen());
    Key(KeyCode::Escape, 0.3f);
    EXPECT_TRUE(QuitOpen());
    EXPECT_EQ(KeyboardNavigation::Topmost()->node()->name, "Dialog");
    Key(KeyCode::Escape, 0.3f);  // stay
    EXPECT_FALSE(QuitOpen());
    EXPECT_FALSE(fw::QuitRequest::Asked());
    EXPECT_TRUE(HomeOpen());
    Key(KeyCode::Escape, 0.3f);
    Key(KeyCode::Return, 0.3f);  // quit
    EXPECT_FALSE(QuitOpen());
    EXPECT_TRUE(fw::QuitRequest::Asked());
}

TEST_F(DesktopScene, NoKeyIsAnsweredWhileTheScreenFadeRuns) {
    GameScene::Open();
    Press("btnPlay");  // the fade starts
    EXPECT_EQ(KeyboardNavigation::Press(KeyCode::Escape), nullptr);
    Wait(1.1f);
    EXPECT_TRUE(Play());
    EXPECT_NE(KeyboardNavigation::Press(KeyCode::Space), nullptr);  // the HUD answers (nothing to confirm)
    Frames(10);
    EXPECT_TRUE(Play());
}

TEST_F(DesktopScene, ReturnPressesNextAndEscapeLeavesTheWinPopupForTheGrid) {
    for (KeyCode key : {KeyCode::Return, KeyCode::Space, KeyCode::Escape}) {
        WinFrontier(6, 2.7f);  // popup open, next not yet pressable
        ASSERT_TRUE(PopupOpen());
        if (key != KeyCode::Escape) {
            Key(key, 0.3f);
            EXPECT_TRUE(PopupOpen());  // Next is not pressable before 1 s
            Wait(1.f);
            Key(key);
            EXPECT_TRUE(Play()) << int(key);
            EXPECT_EQ(gc()->currentLevelID, 7);
            continue;
        }
        Key(key);
        EXPECT_FALSE(PopupOpen());
        EXPECT_TRUE(GridOpen());
        EXPECT_FALSE(gc()->currentLevelPrefab);
        EXPECT_TRUE(grid()->listItemLevel[6]->button->interactable);  // 7 unlocked
        Key(KeyCode::Escape);  // grid -> home; Play opens the level after the won one
        PlayFromHome();
        EXPECT_EQ(gc()->currentLevelID, 7);
    }
}

TEST_F(DesktopScene, EscapeClosesTheRatePromptAndReturnRates) {
    for (KeyCode key : {KeyCode::Escape, KeyCode::Return}) {
        WinFrontier(5, 3.4f);  // the rate prompt is open over the popup
        fw::Node* rate = Find("RatePopup");
        ASSERT_TRUE(rate->ActiveSelf());
        Key(key, 0.3f);
        EXPECT_FALSE(rate->ActiveSelf());
        EXPECT_TRUE(PopupOpen());  // the win popup stays under it
        EXPECT_EQ(fw::Prefs::Global().GetInt("HasRateKey", 0), key == KeyCode::Return ? 1 : 0);
    }
}

TEST_F(DesktopScene, ALockedCellShakesSoundsAndSaysWhichLevelOpensIt) {
    SectionSettings::SetLastLevel(3);
    GameScene::Open();
    ItemLevel* cell = grid()->listItemLevel[4].get();  // level 5
    fw::Button* b = cell->button.get();
    grid()->OnOpen(false);
    Wait(1.1f);
    fw::AudioLog::Clear();
    ASSERT_FALSE(b->Click());            // locked: the level does not open...
    EXPECT_TRUE(b->ClickWhileBlocked());  // ...but the click is answered
    Wait(0.1f);
    EXPECT_NE(cell->container->localPosition.x, 0.f);  // shaking
    bool knocked = false;
    for (auto& p : fw::AudioLog::Played()) knocked |= p.name == "locked";
    EXPECT_TRUE(knocked);
    EXPECT_EQ(ToastLine(), "Level 5 is locked: solve level 3 first");
    Wait(0.4f);
    EXPECT_EQ(cell->container->localPosition.x, 0.f);  // back in place
    EXPECT_FALSE(gc()->currentLevelPrefab);
    Wait(3.f);
    EXPECT_EQ(ToastLine(), "");  // gone
    // A reached cell is no blocked click.
    EXPECT_FALSE(grid()->listItemLevel[2]->button->ClickWhileBlocked());
}

TEST_F(DesktopScene, ARewardedVideoClosedEarlySaysThereIsNoReward) {
    GameScene::Open();
    PlayFromHome();
    Press("btnHint");
    Frames(3);
    DenyReward();
    EXPECT_EQ(ToastLine(), "No reward: the video was closed early");
    EXPECT_TRUE(fw::Log::Contains("Toast: No reward: the video was closed early"));
    Wait(3.f);
    Press("btnHint");
    Frames(3);
    GrantReward();
    EXPECT_EQ(ToastLine(), "");
}
