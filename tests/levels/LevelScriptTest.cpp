// The level-script idioms that tables show best: drop tests at their exact radii, slide
// clamps and grab offsets, the by-name defaults of decoys, escalating shakes, the double tap
// of Level_107, the dial window of Level_78 and the autoplay range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/Autoplay.h"
#include "idioms/Idioms.h"
#include "levels/tap/Level_107.h"
#include "levels/touch/Level_78.h"
#include "platform/scene/Node.h"

using game::idiom::Drop;

namespace {

// A canvas-like parent (1 canvas unit = 0.01 world units) with children at local positions.
struct Board {
    std::shared_ptr<fw::Node> root = std::make_shared<fw::Node>("Canvas");
    std::vector<std::shared_ptr<fw::Node>> kids;
    Board() { root->localScale = {0.01f, 0.01f, 1}; }
    fw::Node* Add(const char* name, fw::Vec2 local) {
        auto n = std::make_shared<fw::Node>(name);
        n->SetParent(root.get(), false);
        n->localPosition = {local.x, local.y, 0};
        kids.push_back(n);
        return n.get();
    }
};

struct DropCase {
    Drop test;
    float distance, radius;
    bool passes;
};

TEST(LevelScriptDrop, RadiusTestsAtAndAroundTheirEdge) {
    const DropCase cases[] = {
        {Drop::Within, 0.86f, 0.86f, true},   {Drop::Within, 0.861f, 0.86f, false},
        {Drop::Inside, 0.86f, 0.86f, false},  {Drop::Inside, 0.859f, 0.86f, true},
        {Drop::Away, 0.86f, 0.86f, true},     {Drop::Away, 0.859f, 0.86f, false},
        {Drop::Beyond, 0.86f, 0.86f, false},  {Drop::Beyond, 0.861f, 0.86f, true},
        {Drop::Within, 0.5f, 0.5f, true},     {Drop::Within, 1.2f, 1.2f, true},
        {Drop::Within, 0.f, 0.86f, true},     {Drop::Away, 0.f, 0.86f, false},
    };
    for (const DropCase& c : cases)
        EXPECT_EQ(game::idiom::Passes(c.test, c.distance, c.radius), c.passes)
            << "test " << static_cast<int>(c.test) << " d=" << c.distance << " r=" << c.radius;
}

TEST(LevelScriptDrop, NodesExactlyOneRadiusApartOnACanvas) {
    // 86 canvas units are 0.86 world units: on target for <=, off target for <.
    Board b;
    fw::Node* item = b.Add("Item", {100, -40});
    fw::Node* pos = b.Add("Pos", {186, -40});
    EXPECT_TRUE(game::idiom::Dropped(item, pos, 0.86f));
    EXPECT_FALSE(game::idiom::Dropped(item, pos, 0.86f, Drop::Inside));
    EXPECT_TRUE(game::idiom::Dropped(item, pos, 0.86f, Drop::Away));
    EXPECT_FALSE(game::idiom::Dropped(item, pos, 0.86f, Drop::Beyond));
    EXPECT_FLOAT_EQ(game::idiom::LocalDistance(item, pos), 86.f);
    EXPECT_FALSE(game::idiom::Dropped(item, nullptr, 10.f));
}

struct ClampCase {
    float min, max;  // NAN: no limit
    float local, expected;
};

TEST(LevelScriptSlide, ClampsKeepTheLimit) {
    const float none = NAN;
    const ClampCase cases[] = {
        {none, -360, -500, -500}, {none, -360, -360, -360}, {none, -360, -200, -360},
        {450, none, 300, 450},    {450, none, 600, 600},    {-105, 111, -300, -105},
        {-105, 111, 0, 0},        {-105, 111, 400, 111},    {none, none, 1e4f, 1e4f},
    };
    for (const ClampCase& c : cases) {
        game::idiom::Slide s = game::idiom::Slide::X();
        if (!std::isnan(c.min)) s.Min(c.min);
        if (!std::isnan(c.max)) s.Max(c.max);
        EXPECT_FLOAT_EQ(s.Clamp(c.local), c.expected) << "local " << c.local;
    }
}

TEST(LevelScriptSlide, GrabOffsetIsTakenOncePerGesture) {
    Board b;
    b.root->localPosition = {3.6f, 0, 0};  // the slide's parent sits off the centre
    fw::Node* door = b.Add("door", {-400, 20});
    game::idiom::Slide s = game::idiom::Slide::X().Max(-360);
    const float startWorldX = door->Position().x;  // 3.6 - 4 = -0.4

    EXPECT_TRUE(s.DragTo(door, startWorldX + 0.3f));  // grabbed 0.3 right of the pivot
    EXPECT_NEAR(door->Position().x, startWorldX, 1e-5f);
    EXPECT_FALSE(s.DragTo(door, startWorldX - 1.7f));  // moved 2 units left
    EXPECT_NEAR(door->localPosition.x, -600, 1e-3f);
    EXPECT_NEAR(door->localPosition.y, 20, 1e-5f);   // the other axis stays
    s.DragTo(door, startWorldX + 5.f);                  // far to the right: held at the limit
    EXPECT_NEAR(door->localPosition.x, -360, 1e-3f);
    s.End();
    EXPECT_TRUE(s.DragTo(door, 0.f));                   // a new gesture measures anew
    EXPECT_NEAR(door->localPosition.x, -360, 1e-3f);
}

TEST(LevelScriptDecoys, DefaultsAreFoundByNameFirstMatchFirst) {
    Board b;
    fw::Node* kite = b.Add("objDragOther1", {-230, -130});
    fw::Node* balloon = b.Add("objDragOther2", {230, -120});
    fw::Node* stranger = b.Add("Stranger", {5, 5});
    game::idiom::Homes homes;
    homes.Add({kite, balloon});
    kite->localPosition = {10, 10, 3};
    balloon->localPosition = {-50, 70, 2};
    stranger->localPosition = {1, 2, 3};

    EXPECT_TRUE(homes.SnapBack(kite));
    EXPECT_EQ(kite->localPosition, (fw::Vec3{-230, -130, 0}));
    homes.Miss(balloon);
    EXPECT_EQ(balloon->localPosition, (fw::Vec3{230, -120, 0}));
    EXPECT_FALSE(homes.SnapBack(stranger));  // no known name: not moved
    EXPECT_EQ(stranger->localPosition, (fw::Vec3{1, 2, 3}));

    // Two known nodes with one name: the first one added decides.
    fw::Node* twin = b.Add("objDragOther1", {999, 999});
    homes.Add(twin);
    twin->localPosition = {0, 0, 0};
    homes.SnapBack(twin);
    EXPECT_EQ(twin->localPosition, (fw::Vec3{-230, -130, 0}));
}

// A template's decoy list is taken afresh at every start: a decoy goes back to where it was
// at the latest Reset, not at an earlier one.
TEST(LevelScriptDecoys, AListGoesBackToWhereTheLatestStartFoundIt) {
    Board b;
    fw::Node* comb = b.Add("Comb", {240, -225});
    game::idiom::DecoyList decoys;
    decoys.Reset({fw::Ref<fw::Node>(comb)});
    comb->localPosition = {100, 100, 0};
    decoys.Reset({fw::Ref<fw::Node>(comb)});
    comb->localPosition = {5, 5, 4};
    decoys.End(comb);
    EXPECT_EQ(comb->localPosition, (fw::Vec3{100, 100, 0}));
}

TEST(LevelScriptShake, EscalatingAmplitudesRepeatTheLast) {
    const struct {
        int k;
        float a;
    } cases[] = {{0, 2}, {1, 2}, {2, 3}, {3, 5}, {4, 5}, {40, 5}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(game::idiom::Escalate(c.k, {2, 3, 5}), c.a) << c.k;
    EXPECT_FLOAT_EQ(game::idiom::Escalate(1, {}), 0);
}

TEST(LevelScriptPinch, StepsStopAtTheLimits) {
    auto n = std::make_shared<fw::Node>("parentObject");
    int grows = 0;
    while (game::idiom::PinchScale(n.get(), 1) < game::idiom::kPinchGrowThreshold) ++grows;
    EXPECT_EQ(grows, 14);  // the 15th step reaches 2.05
    n->localScale = {5.99f, 1, 1};
    EXPECT_FLOAT_EQ(game::idiom::PinchScale(n.get(), 1), 6.f);
    EXPECT_FLOAT_EQ(game::idiom::PinchScale(n.get(), 1), 6.f);  // at the limit: no change
    n->localScale = {0.52f, 0.9f, 1};
    EXPECT_FLOAT_EQ(game::idiom::PinchScale(n.get(), -1), 0.5f);
    EXPECT_FLOAT_EQ(game::idiom::PinchScale(n.get(), -1), 0.5f);
    EXPECT_FLOAT_EQ(game::idiom::PinchScale(n.get(), 0), 0.5f);
}

// Level_107: taps at these times (seconds); the index of the tap that wins, or -1.
TEST(Level107DoubleTap, TwoTapsWithinClickdelayWin) {
    const struct {
        std::vector<double> taps;
        int wins;
    } cases[] = {
        {{10.0, 11.4}, 1},        // 1.4 s apart
        {{10.0, 11.6}, -1},       // 1.6 s apart: the second resets the count
        {{10.0, 11.6, 11.7}, -1}, // ...and does not start a new pair
        {{10.0, 11.6, 11.7, 11.9}, 3},
        {{10.0, 11.5}, -1},       // exactly the delay is too slow
        {{10.0, 10.9}, 1},
        {{10.0, 11.2}, 1},        // above the 1 s reset but under the delay still wins
    };
    for (auto& c : cases) {
        game::Level_107::DoubleTap rule;
        int won = -1;
        for (size_t i = 0; i < c.taps.size() && won < 0; ++i)
            if (rule.Tap(c.taps[i], 1.5f)) won = static_cast<int>(i);
        EXPECT_EQ(won, c.wins) << "first tap at " << c.taps[0] << ", " << c.taps.size() << " taps";
    }
}

TEST(Level78Dial, OpensBetween20And120DegreesClockwise) {
    const struct {
        float worldZ;
        bool open;
    } cases[] = {
        {0, false},    {-19.9f, false}, {-20, true},   {-60, true},  {-120, true},
        {-120.1f, false}, {340, true},  {240, true},   {239, false}, {341, false},
        {-380, true},  {700, true},     {20, false},   {-300, false},
    };
    for (auto& c : cases) EXPECT_EQ(game::Level_78::InWindow(c.worldZ), c.open) << c.worldZ;
}

TEST(Autoplay, LevelRanges) {
    const struct {
        const char* text;
        bool ok;
        int first, last;
    } cases[] = {
        {"1-300", true, 1, 300}, {"68", true, 68, 68}, {"36-36", true, 36, 36},
        {"0-5", false, 0, 0},    {"5-4", false, 0, 0}, {"1-301", false, 0, 0},
        {"", false, 0, 0},       {"a-b", false, 0, 0}, {"-5", false, 0, 0}, {"3-", false, 0, 0},
    };
    for (auto& c : cases) {
        game::LevelRange r;
        ASSERT_EQ(game::ParseLevelRange(c.text, r), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

}  // namespace
