// Buttons (click rules, listeners and bindings by name) and the animation stand-ins.
#include <gtest/gtest.h>

#include "platform/scene/Registry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PictureMotion.h"
#include "platform/ui/SkeletonGraphic.h"
#include "tests/ui/UiFixture.h"

using namespace fw;
using uitest::CanvasJson;
using uitest::UiScene;

namespace {
// Drives UI widgets by hand and checks their state after each step. The button test sends pointer
// events to a button loaded from JSON, whose click is bound by name to the counter component below
// and also heard by a listener. The animation tests need no canvas: they move time with explicit
// Advance calls or ticks, or pass the time straight to MotionFor.
class ClickCounter : public Component {
    FW_CLASS(ClickCounter)
public:
    int clicks = 0;
    // The name given here is the second half of the JSON binding "ClickCounter.Count"; renaming
    // either side alone breaks the button test.
    void Reflect(Reflector& r) override { r.handler("Count", &ClickCounter::Count); }
    void Count() { ++clicks; }
};
FW_REGISTER(ClickCounter);
}  // namespace

TEST(Button, ClicksOnlyWhenInteractable) {
    UiScene scene;
    Node* canvas = scene.Load(CanvasJson(R"({"name": "Panel", "children": [
        {"name": "Play", "rect": {"size": [200, 80]}, "image": "shape:round",
         "button": "ClickCounter.Count", "components": [{"type": "ClickCounter"}]}]})"));
    ASSERT_TRUE(canvas);
    Node* play = canvas->Find("Panel/Play");
    auto* button = play->GetComponent<Button>();
    auto* counter = play->GetComponent<ClickCounter>();
    int heard = 0;
    button->AddListener([&] { ++heard; });
    PointerEventData e;
    button->OnPointerDown(e);
    EXPECT_TRUE(button->IsPressed());
    button->OnPointerUp(e);
    // The click is a separate event: down and up only change the pressed state, and the single
    // click must reach both the bound handler and the listener once.
    button->OnPointerClick(e);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(heard, 1);
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    button->interactable = true;
    // The button's own flag is on again, so the refusals below come from the group on its parent.
    // Both counts must stay at 1.
    canvas->Find("Panel")->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(button->Click());
    button->OnPointerDown(e);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(heard, 1);
}

TEST(PictureMotion, NamesPickTheMotion) {
    // Quarter of the way through a 1 s cycle.
    PictureMotion idle = MotionFor("idle_loop", 0.25f, 1);
    PictureMotion win = MotionFor("Win", 0.25f, 1);
    PictureMotion sad = MotionFor("sad", 0.5f, 1);
    PictureMotion walk = MotionFor("walk", 0.25f, 1);
    PictureMotion hint = MotionFor("hint_tap", 0.5f, 1);
    PictureMotion other = MotionFor("wave", 0.25f, 1);
    EXPECT_GT(idle.offset.y, 0.01f);
    EXPECT_EQ(idle.scale, (Vec2{1, 1}));
    EXPECT_GT(win.offset.y, 0.1f);
    EXPECT_LT(sad.scale.y, 0.95f);
    EXPECT_NE(sad.angle, 0);
    EXPECT_GT(walk.angle, 3);
    EXPECT_GT(hint.scale.x, 1.1f);
    EXPECT_GT(other.scale.x, 1.f);
    EXPECT_LT(other.scale.x, 1.05f);
    // At time 0 the motion has no offset, so starting it causes no jump.
    PictureMotion rest = MotionFor("win", 0, 1);
    EXPECT_EQ(rest.offset, (Vec2{0, 0}));
}

TEST(SkeletonGraphic, TracksPlayQueueAndComplete) {
    UiScene scene;
    Node* hero = scene.engine.CreateNode("Hero");
    auto* sk = hero->AddComponent<SkeletonGraphic>();
    sk->animationNames = {"win"};
    sk->animationDurations = {0.5f};
    std::vector<std::string> done;
    sk->onComplete.push_back([&](int, const std::string& name) { done.push_back(name); });
    // A track on which nothing has been set counts as complete.
    EXPECT_TRUE(sk->IsComplete(0));
    sk->SetAnimation(0, "win", false);
    sk->AddAnimation(0, "idle", true);
    EXPECT_EQ(sk->CurrentAnimation(0), "win");
    sk->Advance(0.3f);
    EXPECT_EQ(sk->CurrentAnimation(0), "win");
    EXPECT_FALSE(sk->IsComplete(0));
    // The total of 0.6 s passes the 0.5 s length of "win", so it completes once and the queued
    // "idle" takes over.
    sk->Advance(0.3f);
    EXPECT_EQ(sk->CurrentAnimation(0), "idle");
    EXPECT_EQ(done, (std::vector<std::string>{"win"}));
    EXPECT_FALSE(sk->IsComplete(0));  // looping
    sk->SetAnimation(1, "sad", false);
    // "sad" has no listed duration; the test expects it to finish within 1.1 s.
    sk->Advance(1.1f);
    EXPECT_TRUE(sk->IsComplete(1));
    sk->ClearTracks();
    EXPECT_EQ(sk->CurrentAnimation(0), "");
    EXPECT_EQ(sk->CurrentMotion().scale, (Vec2{1, 1}));
}

TEST(Animator, TriggersReturnToTheLoopingState) {
    UiScene scene;
    Node* cat = scene.engine.CreateNode("Cat");
    auto* anim = cat->AddComponent<Animator>();
    anim->defaultState = "idle";
    // The first tick brings the animator into its default state; later triggers and bools switch
    // state at once, without a tick.
    scene.engine.Tick(1 / 60.f);
    EXPECT_EQ(anim->CurrentState(), "idle");
    anim->SetTrigger("jump");
    EXPECT_EQ(anim->CurrentState(), "jump");
    // The triggered state ends by itself once its time has run out, whereas "walk" below lasts
    // until its bool is cleared.
    anim->Advance(1.01f);
    EXPECT_EQ(anim->CurrentState(), "idle");
    anim->SetBool("walk", true);
    EXPECT_EQ(anim->CurrentState(), "walk");
    anim->SetBool("walk", false);
    EXPECT_EQ(anim->CurrentState(), "idle");
}
