// The animated hint: where the finger's tip is at the moments of each gesture (drag, tap
// count, swipe, pinch, dial), that the moves of a several-move solution take turns, that a
// hidden hint puts its fingers back, and what the asset check says of bad fields.
#include <cmath>

#include "BehaviourFixture.h"
#include "behaviours/HintGesture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using behaviour_test::BehaviourFixture;
using game::HintGesture;

namespace {

constexpr float kTip = 0.42f * 110;  // the finger's tip above its middle (110 units tall)
constexpr float kNear = 10;          // the pressed finger sinks a little towards its tip

class HintGestureTest : public BehaviourFixture {
protected:
    // A level: a sock, its spot, a dial, and a hidden hint with two fingers and the gesture,
    // shown. Built as a template, so the fields are read the way a level's are.
    HintGesture* Add(const std::string& json) {
        Build(R"({"name": "Level", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                  "children": [
                    {"name": "Sock", "rect": {"size": [100, 100], "pos": [-200, -300]}, "image": "🧦"},
                    {"name": "Spot", "rect": {"size": [100, 100], "pos": [200, 200]}},
                    {"name": "Dial", "rect": {"size": [200, 200], "pos": [0, 300]}},
                    {"name": "Hint", "active": false,
                     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                     "components": [)" + json + R"(],
                     "children": [
                       {"name": "Finger", "rect": {"size": [110, 110], "pos": [0, -450]}, "image": "👆"},
                       {"name": "FingerB", "rect": {"size": [110, 110], "pos": [100, -450]}, "rot": 180, "image": "👆"}]}]})");
        hint = Find("Hint");
        finger = Find("Finger");
        hint->SetActive(true);
        return hint->GetComponent<HintGesture>();
    }
    // The tip of a finger (pointing along its own y axis), in the hint's units.
    fw::Vec2 Tip(const fw::Node* f) const {
        const float a = f->localEuler.z * 3.14159265f / 180;
        return {f->localPosition.x - kTip * std::sin(a), f->localPosition.y + kTip * std::cos(a)};
    }
    float Alpha(const fw::Node* f) const { return f->GetComponent<fw::Graphic>()->Alpha(); }

    fw::Node* hint = nullptr;
    fw::Node* finger = nullptr;
};

void ExpectNear(fw::Vec2 got, fw::Vec2 want, float within = kNear) {
    EXPECT_LT((got - want).Length(), within) << "at " << got.x << "," << got.y << ", want " << want.x << ","
                                             << want.y;
}

}  // namespace

TEST_F(HintGestureTest, DragCarriesTheTipFromTheObjectToTheTargetThenRests) {
    HintGesture* g = Add(R"({"type": "HintGesture", "gesture": "drag", "from": "Level/Sock", "to": "Level/Spot"})");
    ASSERT_NE(g, nullptr);
    const float pass = g->PassSeconds(), rest = g->rest;
    EXPECT_NEAR(pass, 0.25f + 1.2f + 0.3f + 0.7f, 1e-4f);
    g->PoseAt(0.25f);
    ExpectNear(Tip(finger), {-200, -300});
    g->PoseAt(0.25f + 0.6f);
    ExpectNear(Tip(finger), {0, -50}, 20);  // half way, eased
    g->PoseAt(0.25f + 1.2f + 0.1f);
    ExpectNear(Tip(finger), {200, 200});
    EXPECT_GT(Alpha(finger), 0.9f);
    fw::Node* trail = Find("HintTrail");
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->ActiveSelf());
    EXPECT_NEAR(trail->GetComponent<fw::RectTransform>()->Size().x, (fw::Vec2{400, 500}).Length(), 2);
    g->PoseAt(pass - rest / 2);  // resting: out of sight, no streak
    EXPECT_EQ(Alpha(finger), 0);
    EXPECT_FALSE(trail->ActiveSelf());
    // Hidden (the player starts on the solution), the finger is back where the template put it.
    hint->SetActive(false);
    EXPECT_EQ(finger->localPosition, (fw::Vec3{0, -450, 0}));
    EXPECT_EQ(Alpha(finger), 1);
}

TEST_F(HintGestureTest, TapsPressTheObjectTheGivenNumberOfTimes) {
    for (int taps : {1, 3}) {
        SCOPED_TRACE(taps);
        HintGesture* g = Add(R"({"type": "HintGesture", "gesture": "tap", "from": "Level/Sock", "taps": )" +
                             std::to_string(taps) + "}");
        int presses = 0;
        bool down = false, ringSeen = false;
        for (float t = 0; t < g->PassSeconds(); t += 0.02f) {
            g->PoseAt(t);
            const bool pressed = finger->localScale.x < 0.95f;
            presses += pressed && !down;
            down = pressed;
            if (Alpha(finger) > 0) ExpectNear(Tip(finger), {-200, -300});
            if (fw::Node* ring = Find("HintRing")) ringSeen |= ring->ActiveSelf();
        }
        EXPECT_EQ(presses, taps);
        EXPECT_TRUE(ringSeen);
    }
}

TEST_F(HintGestureTest, SwipeAndDialAndPinchMoveTheWayTheySay) {
    // A swipe goes `length` in its direction from the object.
    HintGesture* g = Add(R"({"type": "HintGesture", "gesture": "swipe", "from": "Level/Sock", "direction": "up", "length": 200})");
    g->PoseAt(0.25f + 0.35f);
    ExpectNear(Tip(finger), {-200, -100});
    // A drag by an offset ends there.
    g = Add(R"({"type": "HintGesture", "gesture": "drag", "from": "Level/Sock", "by": [100, -50]})");
    g->PoseAt(0.25f + 1.2f);
    ExpectNear(Tip(finger), {-100, -350});
    // The dial: the tip keeps its radius and turns clockwise from the bottom.
    g = Add(R"({"type": "HintGesture", "gesture": "dial", "from": "Level/Dial", "startAngle": -90, "degrees": -90, "radius": 80})");
    g->PoseAt(0.25f);
    ExpectNear(Tip(finger), {0, 220});
    g->PoseAt(0.25f + 1.3f);
    ExpectNear(Tip(finger), {-80, 300});
    // Pinching out, the two tips part either side of the object; pinching in they meet.
    for (const char* way : {"out", "in"}) {
        SCOPED_TRACE(way);
        g = Add(std::string(R"({"type": "HintGesture", "gesture": "pinch", "from": "Level/Sock", "pinch": ")") + way + "\"}");
        fw::Node* other = Find("FingerB");
        g->PoseAt(0.25f);
        const float start = (Tip(finger) - Tip(other)).Length();
        g->PoseAt(0.25f + 0.9f);
        const float end = (Tip(finger) - Tip(other)).Length();
        EXPECT_EQ(end > start + 100, std::string(way) == "out") << start << " -> " << end;
        ExpectNear((Tip(finger) + Tip(other)) * 0.5f, {-200, -300});
    }
}

// Two moves: each on its own step node, taking turns in step order; the second's finger waits
// out of sight while the first plays.
TEST_F(HintGestureTest, TheMovesOfASolutionTakeTurns) {
    Build(R"({"name": "Level", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "children": [
                {"name": "Sock", "rect": {"size": [100, 100], "pos": [-200, -300]}, "image": "🧦"},
                {"name": "Spot", "rect": {"size": [100, 100], "pos": [200, 200]}},
                {"name": "Hint", "active": false,
                 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "children": [
                   {"name": "Step1", "components": [{"type": "HintGesture", "gesture": "tap", "from": "Level/Spot", "finger": "Level/Hint/Finger2", "step": 1}]},
                   {"name": "Step2", "components": [{"type": "HintGesture", "gesture": "drag", "from": "Level/Sock", "to": "Level/Spot", "finger": "Level/Hint/Finger", "step": 2}]},
                   {"name": "Finger", "rect": {"size": [110, 110], "pos": [0, -450]}, "image": "👆"},
                   {"name": "Finger2", "rect": {"size": [110, 110], "pos": [0, 450]}, "image": "👆"}]}]})");
    fw::Node* drag = Find("Finger");
    fw::Node* tap = Find("Finger2");
    Find("Hint")->SetActive(true);
    const float first = Get<HintGesture>("Step1")->PassSeconds();
    RunFor(0.2f);  // the tap's turn
    ExpectNear(Tip(tap), {200, 200});
    EXPECT_EQ(Alpha(drag), 0);
    RunFor(first - 0.2f + 0.3f);  // the drag's turn, just pressed on the sock
    ExpectNear(Tip(drag), {-200, -300}, 25);
    EXPECT_GT(Alpha(drag), 0.9f);
    EXPECT_EQ(Alpha(tap), 0);
}

TEST_F(HintGestureTest, AssetCheckNamesBadFields) {
    struct Case {
        const char* fields;
        const char* problem;  // "" when none
    };
    const Case cases[] = {
        {R"("gesture": "wiggle")", "gesture \"wiggle\" is not"},
        {R"("gesture": "swipe", "direction": "sideways")", "direction \"sideways\""},
        {R"("gesture": "tap", "taps": 0)", "taps must be 1 to 30"},
        {R"("gesture": "pinch", "pinch": "wide")", "pinch must be in or out"},
        {R"("gesture": "swipe")", "a swipe needs a direction"},
        {R"("gesture": "drag", "from": "Level/Sock", "to": "Level/Spot")", ""},
        {R"("gesture": "still")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        HintGesture* g = Add(std::string(R"({"type": "HintGesture", )") + c.fields + "}");
        fw::ValidationReport report;
        g->Validate(report);
        std::string all;
        for (auto& p : report.problems) all += p + "; ";
        if (*c.problem) EXPECT_NE(all.find(c.problem), std::string::npos) << all;
        else EXPECT_TRUE(report.problems.empty()) << all;
    }
}
