// Characters, hint switchers, the falling tick and the legacy level manager: the watchers of
// the signal flags. Flags raised once are watched once, the player's reaction waits while the
// screen state is None and ends in the character win, flags do not leak into the next level,
// and the level manager keeps to its bounds.
#include <string>

#include "behaviours/Characters.h"
#include "behaviours/Hints.h"
#include "behaviours/ManaLevel.h"
#include "behaviours/TrueFall.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkeletonGraphic.h"
#include "tests/behaviours/BehaviourFixture.h"

namespace behaviour_test {
namespace {

using fw::Vec3;
using game::UIController;

// A level with one of each watcher. The animation names differ (happy, clap, bark, purr), so a
// check can tell which watcher reacted, and the delays t and t1 are what the RunFor lengths in the
// tests are measured against. Play has the collider that the contact test needs, and WinSound's
// clip win2 is the one counted to prove a single win.
constexpr const char* kCharacters = R"({
  "name": "Level", "rect": {"size": [720, 1280]},
  "components": [{"type": "TrueFall", "Pos": "Level/TickPos", "ManaTrueFall": "Level/Effects"}],
  "children": [
    {"name": "TickPos", "rect": {"size": [10, 10], "pos": [100, 300]}},
    {"name": "Effects", "rect": {"size": [720, 1280]}},
    {"name": "Play", "rect": {"size": [200, 200], "pos": [-150, -200]}, "collider": true,
     "components": [{"type": "Player", "Obj": "Level/Play/Boy", "StrOther": "happy", "t": 0.5,
                     "t1": 0.4, "v": [50, -250]}],
     "children": [
       {"name": "Boy", "rect": {"size": [200, 200]}, "skeleton": "🧒"},
       {"name": "WinSound", "audio": "win2", "components": [{"type": "LevelSound"}]}]},
    {"name": "Other", "rect": {"size": [160, 160], "pos": [150, -200]},
     "components": [{"type": "Other", "Obj": "Level/Other/Girl", "StrOther": "clap", "t": 0.3,
                     "t1": 0.2, "Pos": [200, -100]}],
     "children": [{"name": "Girl", "rect": {"size": [160, 160]}, "skeleton": "👧"}]},
    {"name": "Other1", "components": [{"type": "Other1", "Obj": "Level/Other1/Dog",
       "StrOther": "bark", "t": 0.2}],
     "children": [{"name": "Dog", "rect": {"size": [100, 100]}, "skeleton": "🐶"}]},
    {"name": "Other2", "components": [{"type": "Other2", "Obj": "Level/Other2/Cat",
       "StrOther": "purr", "t": 0.2}],
     "children": [{"name": "Cat", "rect": {"size": [100, 100]}, "skeleton": "🐱"}]}
  ]})";

class CharacterTest : public BehaviourFixture {
protected:
    // The base must run first: AddGame creates nodes in the engine and ticks it, which relies on
    // the systems and camera set up there. The HUD is open afterwards.
    void SetUp() override {
        BehaviourFixture::SetUp();
        AddGame();
    }
    fw::SkeletonGraphic* Skeleton(const char* node) { return Get<fw::SkeletonGraphic>(node); }
    // Joins the animations of tracks 0 and 1: "/" means both are empty, "happy/happy" that both
    // play. A node without a skeleton gives "?", so a wrong name cannot pass as an idle character.
    std::string Playing(const char* node) {
        auto* s = Skeleton(node);
        return s ? s->CurrentAnimation(0) + "/" + s->CurrentAnimation(1) : "?";
    }
};

TEST_F(CharacterTest, FlagsRaisedBeforeALevelDoNotLeakIntoIt) {
    // The flags are static members, so they outlive any scene. They are raised before Build to
    // stand for what an earlier level left behind.
    game::Player::_boolPlayer = game::Player::_boolPlayer1 = true;
    game::Other::_boolOther = game::Other::_boolOther1 = game::Other::_boolOther2 = true;
    game::Other1::_boolOther = game::Other2::_boolOther = true;
    game::TrueFall::_boolTrue = true;
    Build(kCharacters);
    // Six frames, enough for physics steps to run, so a flag that survived the build would have
    // started its reaction by now.
    Steps(3);
    EXPECT_FALSE(game::Player::_boolPlayer || game::Player::_boolPlayer1);
    EXPECT_FALSE(game::Other::_boolOther || game::Other::_boolOther1 || game::Other::_boolOther2);
    EXPECT_FALSE(game::Other1::_boolOther || game::Other2::_boolOther);
    EXPECT_EQ(Find("Effects")->ChildCount(), 0);
    EXPECT_EQ(UIController::currentState, UIController::State::Play);
    EXPECT_EQ(Playing("Boy"), "/");
}

TEST_F(CharacterTest, PlayerWaitsWhileTheStateIsNoneThenReactsAndWinsOnce) {
    Build(kCharacters);
    UIController::currentState = UIController::State::None;
    game::Player::_boolPlayer = true;
    Steps(10);
    EXPECT_TRUE(game::Player::_boolPlayer);  // held, not lost
    EXPECT_EQ(Playing("Boy"), "/");

    UIController::currentState = UIController::State::Play;
    game::Player::_boolPlayer = true;  // raised twice before the step: one reaction
    Steps(1);
    EXPECT_FALSE(game::Player::_boolPlayer);
    EXPECT_EQ(UIController::currentState, UIController::State::None);  // input stops at once
    // With the two frames of Steps this is about 0.58 s after the flag, just past the player's t
    // of 0.5 s and still before the win.
    RunFor(0.55f);
    EXPECT_EQ(Playing("Boy"), "happy/happy");
    EXPECT_EQ(Plays("win2"), 1);
    EXPECT_FALSE(hud->btnBack->interactable);
    EXPECT_FALSE(hud->btnHint->interactable);
    EXPECT_FALSE(hud->btnSkip->interactable);
    EXPECT_FALSE(HudClosed());
    RunFor(1.6f);  // DoWin at 1 s, the win popup 0.5 s later
    EXPECT_TRUE(HudClosed());
    // A long wait after the win, to show that the reaction and its sound do not start again.
    RunFor(3);
    EXPECT_EQ(Plays("win2"), 1);
}

TEST_F(CharacterTest, SecondReactionWalksToVBeforeTheWin) {
    Build(kCharacters);
    game::Player::_boolPlayer1 = true;
    Steps(1);
    EXPECT_FALSE(game::Player::_boolPlayer1);
    // Longer than t + t1 = 0.9 s, so the walk is over and the position can be compared exactly
    // with v.
    RunFor(1.0f);
    EXPECT_EQ(Find("Boy")->localPosition, Vec3(50, -250, 0));
    RunFor(1.2f);
    EXPECT_TRUE(HudClosed());
}

TEST_F(CharacterTest, ContactWithOtherRaisesThePlayerAndTheOther) {
    Build(kCharacters);
    std::vector<std::string> errors;
    // Built directly rather than with the fixture's Build, which would put a second canvas in
    // place of the one Find searches. The local pointer keeps the prototype alive until the test
    // ends.
    auto ballProto = fw::Resources::Build(
        R"({"name": "Ball", "tag": "other", "rect": {"size": [60, 60], "pos": [300, 500]},
            "collider": true})",
        "inline", &errors);
    fw::Node* ball = fw::Resources::Instantiate(ballProto.get(), Find("Level"));
    // The ball starts at (300, 500), far from Play, which spans -250 to -50 in x and -300 to -100
    // in y. The state must still be Play here, so the later change can only come from the contact.
    Steps(2);
    EXPECT_EQ(UIController::currentState, UIController::State::Play);
    // Both nodes are children of Level, so copying the local position puts one exactly on the
    // other.
    ball->localPosition = Find("Play")->localPosition;
    Steps(3);
    EXPECT_EQ(UIController::currentState, UIController::State::None);  // the reaction began
    RunFor(0.5f);
    EXPECT_EQ(Playing("Girl"), "clap/clap");  // Other's _boolOther, 0.3 s
}

TEST_F(CharacterTest, OtherFlagsAnimateWalkOrWalkThenAnimate) {
    Build(kCharacters);
    fw::Node* girl = Find("Girl");

    game::Other::_boolOther1 = true;
    Steps(1);
    EXPECT_FALSE(game::Other::_boolOther1);
    EXPECT_EQ(UIController::currentState, UIController::State::Play);
    RunFor(0.35f);  // t: the walk starts, and _boolPlayer is raised for the player
    // Gives the player a physics step in which to see the flag that Other has just raised.
    Steps(1);
    EXPECT_EQ(UIController::currentState, UIController::State::None);
    RunFor(0.35f);
    EXPECT_EQ(girl->localPosition, Vec3(200, -100, 0));
    // This flag makes the girl walk without animating, unlike _boolOther2 below.
    EXPECT_EQ(Playing("Girl"), "/");

    // Back to the start, since otherwise the second walk would begin at its target and the
    // position check would prove nothing.
    girl->localPosition = {0, 0, 0};
    game::Other::_boolOther2 = true;
    // Sampled at 0.4 s, when the animation must not have begun, and again at 0.7 s, when both the
    // walk and the animation must show. Together they fix the order of the two.
    RunFor(0.3f + 0.1f);
    EXPECT_EQ(Playing("Girl"), "/");
    RunFor(0.3f);  // walked (t) and t1 after the walk began
    EXPECT_EQ(girl->localPosition, Vec3(200, -100, 0));
    EXPECT_EQ(Playing("Girl"), "clap/clap");
}

TEST_F(CharacterTest, Other1AndOther2EachWatchTheirOwnFlag) {
    Build(kCharacters);
    // Other, Other1 and Other2 each declare their own static _boolOther, so raising one must leave
    // the other two characters idle. The 0.3 s waits exceed the t of 0.2 s.
    game::Other1::_boolOther = true;
    RunFor(0.3f);
    EXPECT_EQ(Playing("Dog"), "bark/bark");
    EXPECT_EQ(Playing("Cat"), "/");
    EXPECT_EQ(Playing("Girl"), "/");
    game::Other2::_boolOther = true;
    RunFor(0.3f);
    EXPECT_EQ(Playing("Cat"), "purr/purr");
}

TEST_F(CharacterTest, TickFallsOnceHoweverOftenTheFlagWasRaised) {
    Build(kCharacters);
    // A flag holds no count: three raises before the next step are the same as one.
    for (int i = 0; i < 3; ++i) game::TrueFall::_boolTrue = true;
    Steps(1);
    fw::Node* effects = Find("Effects");
    // Stops the test on a wrong count, because the next line reads child 0.
    ASSERT_EQ(effects->ChildCount(), 1);
    EXPECT_EQ(effects->Child(0)->name, "Trues");
    EXPECT_EQ(Plays("true"), 1);
    EXPECT_FALSE(game::TrueFall::_boolTrue);
    Steps(3);
    EXPECT_EQ(Plays("true"), 1);
    RunFor(1.1f);  // the tick removes itself
    EXPECT_EQ(effects->ChildCount(), 0);
}

// --- hint switchers ---------------------------------------------------------------------------

TEST_F(CharacterTest, HintSwitchersShowOnTheHintFlagAndHideOnTheirOwn) {
    Build(R"({"name": "Level", "children": [
        {"name": "A", "components": [{"type": "ManaHint", "Hints": "Level/A/Hints"}],
         "children": [{"name": "Hints", "active": false}]}]})");
    fw::Node* hints = Find("Hints");
    game::GamePlay::_boolHint = true;
    Frame();
    EXPECT_TRUE(hints->ActiveSelf());
    // ManaHint clears the hint flag as soon as it has shown its node. ManaHint_1, tested next,
    // leaves it raised.
    EXPECT_FALSE(game::GamePlay::_boolHint);
    game::ManaHint::_boolHintOff = true;
    Frame();
    EXPECT_FALSE(hints->ActiveSelf());
    EXPECT_FALSE(game::ManaHint::_boolHintOff);
}

TEST_F(CharacterTest, StagedHintFollowsTheStagesAndKeepsHintOffUntilTheNextHint) {
    Build(R"({"name": "Level", "components": [{"type": "ManaHint_1", "Hints": "Level/H0",
        "Hints1": "Level/H1", "Hints2": "Level/H2"}], "children": [
        {"name": "H0", "active": false}, {"name": "H1", "active": false},
        {"name": "H2", "active": false}]})");
    // Lists the digits of the active stages in order. Two visible at once would read "01", so
    // comparing with a single digit also proves that the other stages are hidden.
    auto shown = [&] {
        return std::string(Find("H0")->ActiveSelf() ? "0" : "") +
               (Find("H1")->ActiveSelf() ? "1" : "") + (Find("H2")->ActiveSelf() ? "2" : "");
    };
    game::ManaHint_1::_boolHintOff = true;  // no hint taken yet: stays raised
    Frame(3);
    EXPECT_TRUE(game::ManaHint_1::_boolHintOff);

    // Lowered by hand because nothing has consumed it, and left up it would count as a request to
    // hide the hint taken next.
    game::ManaHint_1::_boolHintOff = false;
    game::GamePlay::_boolHint = true;
    Frame();
    EXPECT_EQ(shown(), "0");
    game::ManaHint_1::_boolHint1 = true;
    Frame();
    EXPECT_EQ(shown(), "1");
    game::ManaHint_1::_boolHint2 = true;
    Frame();
    EXPECT_EQ(shown(), "2");
    EXPECT_TRUE(game::GamePlay::_boolHint);  // kept up while the hint shows
    game::ManaHint_1::_boolHintOff = true;
    Frame();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(game::GamePlay::_boolHint);
    EXPECT_FALSE(game::ManaHint_1::_boolHintOff);
}

TEST_F(CharacterTest, TakingTheHintSolvesAManaHint2Level) {
    Build(R"({"name": "Level", "components": [{"type": "ManaHint_2", "Obj1": "Level/Before",
        "Obj2": "Level/After"}], "children": [{"name": "Before"}, {"name": "After",
        "active": false}]})");
    // Cleared so that the check below sees a new raise. This scene has no Player to consume the
    // flag, so it stays readable after the step.
    game::Player::_boolPlayer = false;
    game::GamePlay::_boolHint = true;
    Steps(1);
    EXPECT_FALSE(Find("Before")->ActiveSelf());
    EXPECT_TRUE(Find("After")->ActiveSelf());
    EXPECT_TRUE(game::Player::_boolPlayer);
    EXPECT_TRUE(game::TrueFall::_boolTrue);
    EXPECT_FALSE(game::GamePlay::_boolHint);
}

TEST_F(CharacterTest, HintMoveRestartsItsPassForever) {
    Build(R"({"name": "Hand", "rect": {"size": [50, 50], "pos": [0, 0]},
              "components": [{"type": "HintMove", "Pos": [100, 0], "t": 0.5}]})");
    fw::Node* hand = Find("Hand");
    // One and a half passes of 0.5 s: a hand that made a single pass would rest at 100, while a
    // restarted one is on its way again and strictly between the ends.
    RunFor(0.75f);
    EXPECT_GT(hand->localPosition.x, 0);
    EXPECT_LT(hand->localPosition.x, 100);
    RunFor(1.0f);
    EXPECT_GT(hand->localPosition.x, 0);
}

// --- PlayerMove and ManaLevel -----------------------------------------------------------------

TEST_F(CharacterTest, PlayerMoveStopsTurnsAndRaisesTheLevelFlag) {
    Build(R"({"name": "Walker", "components": [{"type": "PlayerMove", "Obj": "Walker/Man",
        "Pos": [300, 0], "t": 2, "a": -1, "StrMove": "stop"}],
        "children": [{"name": "Man", "rect": {"size": [80, 80]}, "skeleton": "🚶"}]})");
    // A static flag that an earlier test may have left raised, lowered so that the checks below
    // see only this walker's signal.
    game::ManaLevel::_level = false;
    // Half of the 2 s walk to x = 300, so the man is well under way but has not arrived when he is
    // told to stop.
    RunFor(1.0f);
    fw::Node* man = Find("Man");
    float x = man->localPosition.x;
    EXPECT_GT(x, 100);
    game::PlayerMove::_boolMove = true;
    Steps(1);
    RunFor(0.5f);
    // The average speed is 150 units per second, or 2.5 per frame, so a tolerance of 10 allows
    // about four frames between raising the flag and the stop.
    EXPECT_NEAR(man->localPosition.x, x, 10);  // stopped
    EXPECT_EQ(man->localScale.x, -1);
    EXPECT_EQ(Playing("Man"), "stop/stop");
    // The level flag comes after a delay: still down about half a second after the stop, up by
    // about 1.1 s.
    EXPECT_FALSE(game::ManaLevel::_level);
    RunFor(0.6f);
    EXPECT_TRUE(game::ManaLevel::_level);
}

// Scene text for a ManaLevel with the given number of empty levels, L0 onwards, of which only L0
// is active. The loop builds the path list and the matching nodes side by side, with a comma
// before each entry but the first: for 2 levels the list is "M/Levels/L0", "M/Levels/L1". Win
// starts hidden at scale 1.36, which a test later expects to find restored.
std::string LegacyScene(int levels) {
    std::string list, nodes;
    for (int i = 0; i < levels; ++i) {
        list += (i ? ", " : "") + std::string("\"M/Levels/L") + std::to_string(i) + "\"";
        nodes += (i ? ", " : "") + std::string("{\"name\": \"L") + std::to_string(i) +
                 "\", \"active\": " + (i ? "false" : "true") + "}";
    }
    return R"({"name": "M", "components": [{"type": "ManaLevel", "text": "M/Title",
        "Win": "M/Win", "Parent_Level": "M/Win/Board", "I_Next": "M/Win/Next",
        "I_Share": "M/Win/Share", "Level": [)" +
           list + R"(]}], "children": [
        {"name": "Title", "rect": {"size": [200, 60]}, "label": ""},
        {"name": "Win", "active": false, "scale": 1.36, "children": [{"name": "Board"},
          {"name": "Next", "active": false}, {"name": "Share", "active": false}]},
        {"name": "Levels", "children": [)" +
           nodes + "]}]}";
}

TEST_F(CharacterTest, LevelManagerShowsTheWinPanelAndKeepsToItsBounds) {
    // Static state again: a flag left over from another test would act on the new scene.
    game::ManaLevel::_back = false;
    game::ManaLevel::_level = false;
    Build(LegacyScene(26));
    auto* ml = Find("M")->GetComponent<game::ManaLevel>();
    auto* title = Get<fw::Label>("Title");
    // count is a zero-based index while the title is one-based, so 0 shows LV1 and 25 shows LV26.
    EXPECT_EQ(game::ManaLevel::count, 0);
    EXPECT_EQ(title->text, "LV1");

    ml->BackLevel();  // at the first level: nothing
    EXPECT_FALSE(game::ManaLevel::_back);

    game::ManaLevel::_level = true;
    Steps(1);
    EXPECT_TRUE(Find("Win")->ActiveSelf());
    // The finished level is moved under the win panel's board, so it is shown as part of the
    // panel.
    EXPECT_EQ(Find("L0")->Parent(), Find("Board"));
    // The two buttons appear one after the other, so the first check must fall between them: Next
    // is up by then and Share is not.
    RunFor(1.25f);
    EXPECT_TRUE(Find("Next")->ActiveSelf());
    EXPECT_FALSE(Find("Share")->ActiveSelf());
    RunFor(1.25f);
    EXPECT_TRUE(Find("Share")->ActiveSelf());

    ml->LoadLevel();
    EXPECT_EQ(game::ManaLevel::count, 1);
    EXPECT_EQ(title->text, "LV2");
    EXPECT_FALSE(Find("Win")->ActiveSelf());
    EXPECT_FLOAT_EQ(Find("Win")->localScale.x, 1.36f);
    EXPECT_TRUE(Find("L1")->ActiveSelf());

    // Jumps close to the end by setting the index directly, which saves loading the levels
    // between.
    game::ManaLevel::count = 24;
    ml->LoadLevel();  // 24 -> 25, the last one
    EXPECT_EQ(game::ManaLevel::count, 25);
    EXPECT_TRUE(Find("L25")->ActiveSelf());
    ml->LoadLevel();  // nothing after index 25
    EXPECT_EQ(game::ManaLevel::count, 25);
    EXPECT_EQ(title->text, "LV26");
}

TEST_F(CharacterTest, LevelManagerStopsAtTheTemplatesLastLevel) {
    game::ManaLevel::_back = false;
    Build(LegacyScene(3));
    auto* ml = Find("M")->GetComponent<game::ManaLevel>();
    // Two of the five calls move on, from 0 to 1 to 2, and the other three must do nothing. The
    // bound here is the length of the scene's list, not index 25.
    for (int i = 0; i < 5; ++i) ml->LoadLevel();
    EXPECT_EQ(game::ManaLevel::count, 2);
    EXPECT_TRUE(Find("L2")->ActiveSelf());
}

// --- the gallery -----------------------------------------------------------------------------

TEST(CharacterTestGallery, PlaysHeadlessThroughItsScript) {
    // The captured output is printed only on failure, to show which statement of the script did
    // not hold.
    std::string out;
    EXPECT_EQ(PlayGallery("Characters", &out), 0) << out;
}

}  // namespace
}  // namespace behaviour_test
