/*
 * Builds small worlds of boxes and circles, advances them in fixed steps and compares the
 * resulting contact events, as short texts, with exact expected lists. Bodies are moved by hand,
 * by velocity or by gravity; a step then works out the new overlaps and queues their events, and
 * taking the events empties the queue. Removing, disabling or destroying a shape queues its End
 * events without a step. Point, box and ray queries are checked against worked-out geometry. Each
 * test owns its world, so tests share no state.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

using namespace fw;

namespace {

// Step counts and expected positions below are worked out from this value: 50 steps make one
// second, and a speed of 5 covers 0.1 units per step. Changing it shifts the step at which
// contacts begin and end.
constexpr float kDt = 0.02f;
using Texts = std::vector<std::string>;

// Events as short texts: "begin 1 2 T" (T trigger, S solid).
Texts ToTexts(const std::vector<ContactEvent>& events) {
    Texts out;
    // The order of the input is kept, so comparing the text lists checks the order of delivery as
    // well as the content.
    for (const ContactEvent& e : events)
        out.push_back(std::string(e.type == ContactEvent::Begin ? "begin " : "end ") +
                      std::to_string(e.a) + " " + std::to_string(e.b) + (e.trigger ? " T" : " S"));
    return out;
}

// A body holding one box whose shape owner is the body owner; the shape id goes to *shape.
int AddBox(PhysicsWorld& w, BodyOwner owner, BodyType type, Vec2 pos, Vec2 size, bool trigger,
           int* shape = nullptr, float gravityScale = 1) {
    // The same owner goes to the body and its shape, so an event text reads the same whichever of
    // the two the world reports. Tests that need to tell them apart build their bodies by hand.
    int body = w.CreateBody(owner, type, pos, 0, gravityScale);
    ShapeDesc d;
    d.size = size;
    d.isTrigger = trigger;
    int s = w.AddShape(body, owner, d);
    if (shape) *shape = s;
    return body;
}

// Events queued before the call, for example by a shape removal, come out together with those of
// the steps. A test that cares when an event arose takes the queue first.
Texts StepTexts(PhysicsWorld& w, int steps = 1) {
    for (int i = 0; i < steps; ++i) w.Step(kDt);
    return ToTexts(w.TakeEvents());
}

// A body pushed by hand onto and off another: every type pairing reports once, after Step.
TEST(PhysicsWorld, TriggerBeginEndForEveryBodyTypePairing) {
    struct Case {
        const char* name;
        BodyType still;
        bool stillTrigger;
        BodyType mover;
        bool moverTrigger;
    };
    // At least one side of each pairing is a trigger, so the expected texts end in T throughout.
    // Box2D makes contacts only where one body is dynamic, so the static and kinematic pairings
    // depend on the world's own overlap pass.
    const Case cases[] = {
        {"kinematic solid onto static trigger", BodyType::Static, true, BodyType::Kinematic, false},
        {"static solid onto static trigger", BodyType::Static, true, BodyType::Static, false},
        {"static trigger onto static trigger", BodyType::Static, true, BodyType::Static, true},
        {"kinematic onto kinematic trigger", BodyType::Kinematic, true, BodyType::Kinematic, true},
        {"static trigger onto sleeping dynamic", BodyType::Dynamic, false, BodyType::Static, true},
        {"kinematic trigger onto sleeping dynamic", BodyType::Dynamic, false, BodyType::Kinematic,
         true},
        {"dynamic solid onto static trigger", BodyType::Static, true, BodyType::Dynamic, false},
        {"dynamic trigger onto kinematic solid", BodyType::Kinematic, false, BodyType::Dynamic,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        // Gravity scale 0 keeps dynamic bodies where they were put. With gravity they would drop
        // away from the other box and would not fall asleep.
        int still = AddBox(w, 1, c.still, {0, 0}, {1, 1}, c.stillTrigger, nullptr, 0);
        int mover = AddBox(w, 2, c.mover, {5, 0}, {1, 1}, c.moverTrigger, nullptr, 0);
        EXPECT_EQ(StepTexts(w, 60), Texts{});  // 1.2 s: dynamic bodies fall asleep
        if (c.still == BodyType::Dynamic) {
            ASSERT_FALSE(w.IsAwake(still));
        }

        // Two unit boxes touch while their centres are less than 1 apart on both axes. Offsets of
        // 0.9 and 0.2 leave an overlap 0.1 wide; at x = 5 the gap is 4.
        w.SetTransform(mover, {0.9f, 0.2f}, 0);
        EXPECT_EQ(ToTexts(w.TakeEvents()), Texts{}) << "nothing before the step";
        // The shape that was added first is named first, whichever of the two moved.
        EXPECT_EQ(StepTexts(w), Texts{"begin 1 2 T"});
        EXPECT_EQ(StepTexts(w, 30), Texts{}) << "no repeat while overlapping";

        w.SetTransform(mover, {5, 0}, 0);
        EXPECT_EQ(StepTexts(w), Texts{"end 1 2 T"});
        EXPECT_EQ(StepTexts(w, 5), Texts{});
    }
}

// Pushing transforms that do not move anything, or moving while staying inside, adds nothing.
TEST(PhysicsWorld, ContactsChangeOnlyWhenOverlapChanges) {
    PhysicsWorld w;
    int trigger;
    AddBox(w, 1, BodyType::Static, {0, 0}, {2, 2}, true, &trigger);
    int moverShape;
    int mover = AddBox(w, 2, BodyType::Kinematic, {0, 0}, {0.5f, 0.5f}, false, &moverShape);
    EXPECT_EQ(StepTexts(w), Texts{"begin 1 2 T"});
    // The first pass sets the position the mover already has. The last puts it at x = 0.45, where
    // it spans 0.2 to 0.7 and is still well inside the trigger's -1 to 1.
    for (int i = 0; i < 10; ++i) {
        w.SetTransform(mover, {0.05f * i, 0}, 0);
        EXPECT_EQ(StepTexts(w), Texts{});
    }
    EXPECT_TRUE(w.IsTouching(trigger, moverShape));
    EXPECT_TRUE(w.IsTouching(moverShape, trigger));
}

// Events carry the owner of the shape, not of the body: owner 10 appears in no expected text,
// while 11, 12 and 13 do. Owner 20 comes first although its number is higher, because its shape
// was added earlier.
TEST(PhysicsWorld, TwoCollidersOnOneBodyReportSeparately) {
    PhysicsWorld w;
    AddBox(w, 20, BodyType::Static, {0, 0}, {1, 1}, true);
    int body = w.CreateBody(10, BodyType::Kinematic, {5, 0}, 0, 1);
    ShapeDesc box;
    box.size = {1, 1};
    w.AddShape(body, 11, box);
    ShapeDesc circle;
    circle.kind = ShapeDesc::Circle;
    circle.radius = 0.4f;
    circle.offset = {0.3f, 0};
    circle.isTrigger = true;
    w.AddShape(body, 12, circle);
    EXPECT_EQ(StepTexts(w), Texts{}) << "shapes of one body never touch each other";

    // The box now spans x 0 to 1 and the circle, centred at 0.8, spans 0.4 to 1.2. Both reach into
    // the static box, which ends at 0.5.
    w.SetTransform(body, {0.5f, 0}, 0);
    EXPECT_EQ(StepTexts(w), (Texts{"begin 20 11 T", "begin 20 12 T"}));

    // Removing one collider ends its contact only; destroying the body ends the rest at once.
    int third = w.AddShape(body, 13, box);
    // A shape added to a body that already overlaps something begins its contact at the next step,
    // without the body being moved.
    EXPECT_EQ(StepTexts(w), Texts{"begin 20 13 T"});
    w.RemoveShape(third);
    EXPECT_EQ(ToTexts(w.TakeEvents()), Texts{"end 20 13 T"});
    w.DestroyBody(body);
    EXPECT_EQ(ToTexts(w.TakeEvents()), (Texts{"end 20 11 T", "end 20 12 T"}));
    EXPECT_EQ(StepTexts(w), Texts{});
    EXPECT_FALSE(w.HasBody(body));
    // The static box remains; destroying the body took its remaining shapes with it.
    EXPECT_EQ(w.ShapeCount(), 1);
}

// A handler destroying a body during delivery: the body lives until the batch is done, then its
// End events are delivered in the same call.
TEST(PhysicsWorld, DestroyDuringDeliveryIsDeferred) {
    PhysicsWorld w;
    AddBox(w, 1, BodyType::Static, {0, 0}, {1, 1}, true);
    AddBox(w, 2, BodyType::Static, {0.2f, 0}, {1, 1}, true);
    int mover = AddBox(w, 3, BodyType::Kinematic, {0.4f, 0}, {1, 1}, false);
    w.Step(kDt);
    std::vector<ContactEvent> seen;
    // The three boxes overlap one another, so the step queues three Begin events. Two of them have
    // owner 3 as b, so the handler asks twice for the same body to be destroyed, and the second
    // request must do no harm. The event "begin 2 3" is still delivered after the first request.
    w.DeliverEvents([&](const ContactEvent& e) {
        seen.push_back(e);
        if (e.type == ContactEvent::Begin && e.b == 3) {
            w.DestroyBody(mover);
            EXPECT_TRUE(w.HasBody(mover));
        }
    });
    EXPECT_EQ(ToTexts(seen), (Texts{"begin 1 2 T", "begin 1 3 T", "begin 2 3 T", "end 1 3 T",
                                    "end 2 3 T"}));
    EXPECT_FALSE(w.HasBody(mover));
    EXPECT_EQ(StepTexts(w), Texts{});
}

TEST(PhysicsWorld, DisabledShapeEndsContactsAndMakesNoNewOnes) {
    PhysicsWorld w;
    int trigger;
    AddBox(w, 1, BodyType::Static, {0, 0}, {1, 1}, true, &trigger);
    AddBox(w, 2, BodyType::Kinematic, {0.5f, 0}, {1, 1}, false);
    EXPECT_EQ(StepTexts(w), Texts{"begin 1 2 T"});

    // Disabling queues the End event at once, but after enabling again the Begin event has to wait
    // for the next step.
    w.SetShapeEnabled(trigger, false);
    EXPECT_EQ(ToTexts(w.TakeEvents()), Texts{"end 1 2 T"});
    EXPECT_EQ(StepTexts(w, 3), Texts{});
    // The point lies on the left edge of box 2, which spans x 0 to 1, and edges count as inside.
    // The disabled trigger is centred on the same point and must be missing from the answer.
    EXPECT_EQ(w.OverlapPoint({0, 0}), (std::vector<BodyOwner>{2}));

    w.SetShapeEnabled(trigger, true);
    EXPECT_EQ(StepTexts(w), Texts{"begin 1 2 T"});
}

// Changing a body's type hands its contacts between Box2D and our own pass without a blip.
TEST(PhysicsWorld, BodyTypeChangeKeepsOverlapWithoutEvents) {
    PhysicsWorld w;
    AddBox(w, 1, BodyType::Static, {0, 0}, {1, 1}, true);
    int mover = AddBox(w, 2, BodyType::Kinematic, {0.5f, 0}, {1, 1}, false, nullptr, 0);
    EXPECT_EQ(StepTexts(w), Texts{"begin 1 2 T"});
    // The body starts kinematic and passes through dynamic and static back to kinematic, so the
    // pair changes hands in both directions. Gravity scale 0 stops it falling out of the trigger
    // while it is dynamic.
    for (BodyType t : {BodyType::Dynamic, BodyType::Static, BodyType::Kinematic}) {
        w.SetBodyType(mover, t);
        EXPECT_EQ(StepTexts(w, 2), Texts{}) << int(t);
    }
    // An End event here shows that the pair was still tracked after the changes, not silently
    // forgotten.
    w.SetTransform(mover, {5, 0}, 0);
    EXPECT_EQ(StepTexts(w), Texts{"end 1 2 T"});
}

TEST(PhysicsWorld, KinematicVelocityCarriesBodyIntoTrigger) {
    PhysicsWorld w;
    AddBox(w, 1, BodyType::Static, {0, 0}, {1, 1}, true);
    int mover = AddBox(w, 2, BodyType::Kinematic, {3, 0}, {1, 1}, false);
    w.SetVelocity(mover, {-5, 0});
    // The mover starts at x = 3 and loses 0.1 per step, so it is at 2.0 after these ten. The edges
    // just meet at x = 1 after step 20, where rounding could decide either way; the next window
    // therefore runs to step 21. After 41 steps it is at -1.1, past the far side.
    EXPECT_EQ(StepTexts(w, 10), Texts{});
    EXPECT_EQ(StepTexts(w, 11), Texts{"begin 1 2 T"});  // x = 0.9 after 21 steps
    EXPECT_EQ(StepTexts(w, 20), Texts{"end 1 2 T"});
    Vec2 pos;
    float angle;
    w.GetTransform(mover, pos, angle);
    EXPECT_NEAR(pos.x, -1.1f, 1e-3f);
}

// Random hand moves of boxes (some turned, one covering the whole board) and circles on
// static and kinematic bodies: the pairs told by events always equal a brute-force check with
// Box2D's own overlap test.
TEST(PhysicsWorld, TriggerPairsMatchBruteForceOverRandomMoves) {
    // The test's own record of each shape and the last transform pushed, so the expected pairs are
    // computed without asking the world.
    struct Item {
        int body;
        ShapeDesc desc;
        Vec2 pos;
        float angle;
    };
    // A fixed seed makes a failing run repeatable. The draws share one generator, so adding or
    // reordering a call to uni changes everything after it.
    std::mt19937 rng(7);
    auto uni = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    PhysicsWorld w;
    std::vector<Item> items;
    for (int i = 0; i < 40; ++i) {
        ShapeDesc d;
        d.kind = i % 3 == 1 ? ShapeDesc::Circle : ShapeDesc::Box;
        d.size = i == 0 ? Vec2{10, 10} : Vec2{uni(0.2f, 1.5f), uni(0.2f, 1.5f)};
        d.radius = uni(0.1f, 0.8f);
        d.offset = {uni(-0.3f, 0.3f), uni(-0.3f, 0.3f)};
        d.isTrigger = i % 2 == 0;
        // Owners are index + 1, which lets event pairs be matched with item indices. Indices 1, 5,
        // 9 and so on are kinematic and odd, so the kinematic bodies are solids and the triggers
        // are static.
        Item it{w.CreateBody(i + 1, i % 4 == 1 ? BodyType::Kinematic : BodyType::Static, {0, 0},
                             0, 1),
                d, {}, 0};
        w.AddShape(it.body, i + 1, d);
        items.push_back(it);
    }
    auto overlaps = [](const Item& x, const Item& y) {
        // Fills the storage the caller passes in and returns a pointer to it, so the two shapes
        // must outlive the overlap call.
        auto make = [](const Item& it, b2PolygonShape& box, b2CircleShape& circle) -> b2Shape* {
            if (it.desc.kind == ShapeDesc::Circle) {
                circle.m_radius = it.desc.radius;
                circle.m_p.Set(it.desc.offset.x, it.desc.offset.y);
                return &circle;
            }
            box.SetAsBox(it.desc.size.x / 2, it.desc.size.y / 2,
                         b2Vec2(it.desc.offset.x, it.desc.offset.y), 0);
            // Box2D gives polygons a thin skin that its overlap test counts. Without clearing it,
            // boxes a hair apart would be expected to touch.
            box.m_radius = 0;
            return &box;
        };
        b2PolygonShape bx, by;
        b2CircleShape cx, cy;
        b2Transform tx(b2Vec2(x.pos.x, x.pos.y), b2Rot(x.angle * kDeg2Rad));
        b2Transform ty(b2Vec2(y.pos.x, y.pos.y), b2Rot(y.angle * kDeg2Rad));
        return b2TestOverlap(make(x, bx, cx), 0, make(y, by, cy), 0, tx, ty);
    };
    std::set<std::pair<BodyOwner, BodyOwner>> told;
    for (int step = 0; step < 60; ++step) {
        for (Item& it : items) {
            // About half the items stay put in each round, so pairs with one or no moving side are
            // covered too.
            if (uni(0, 1) < 0.5f) continue;
            it.pos = {uni(-4, 4), uni(-4, 4)};
            it.angle = &it == &items[0] ? 0 : (uni(0, 1) < 0.5f ? 0 : uni(0, 360));
            w.SetTransform(it.body, it.pos, it.angle);
        }
        w.Step(kDt);
        for (const ContactEvent& e : w.TakeEvents()) {
            ASSERT_TRUE(e.trigger);
            // A Begin must open a pair that was closed and an End must close one that was open;
            // insert and erase report whether the set really changed.
            bool changed = e.type == ContactEvent::Begin ? told.insert({e.a, e.b}).second
                                                         : told.erase({e.a, e.b}) == 1;
            ASSERT_TRUE(changed) << "repeated event in step " << step;
        }
        std::set<std::pair<BodyOwner, BodyOwner>> expected;
        // Shapes were added in index order, so i < j gives the same pair order as the events. Two
        // solids are left out, since neither static nor kinematic bodies collide with each other.
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j)
                if ((items[i].desc.isTrigger || items[j].desc.isTrigger) &&
                    overlaps(items[i], items[j]))
                    expected.insert({i + 1, j + 1});
        ASSERT_EQ(told, expected) << "step " << step;
    }
}

TEST(PhysicsWorld, DynamicCircleFallsAndLandsOnStaticBox) {
    PhysicsWorld w;
    AddBox(w, 1, BodyType::Static, {0, 0}, {10, 1}, false);  // top at y = 0.5
    int ball = w.CreateBody(2, BodyType::Dynamic, {0, 5}, 0, 1);
    ShapeDesc d;
    d.kind = ShapeDesc::Circle;
    d.radius = 0.5f;
    w.AddShape(ball, 2, d);
    AddBox(w, 3, BodyType::Static, {0, 3}, {2, 0.5f}, true);  // a zone it falls through

    w.Step(kDt);
    Vec2 pos;
    float angle;
    w.GetTransform(ball, pos, angle);
    EXPECT_LT(pos.y, 5.0f);
    EXPECT_LT(w.GetVelocity(ball).y, 0.0f);

    // The ball touches the zone at y = 3.75, leaves it at 2.25 and rests at 1.0, its radius above
    // the floor's top. That fixes the order of the three events; the zone itself must not hold it
    // up.
    EXPECT_EQ(StepTexts(w, 150), (Texts{"begin 2 3 T", "end 2 3 T", "begin 1 2 S"}));
    w.GetTransform(ball, pos, angle);
    EXPECT_NEAR(pos.y, 1.0f, 0.02f);
    EXPECT_NEAR(w.GetVelocity(ball).y, 0.0f, 0.05f);
}

// Box2D leaves contacts of sleeping bodies alone: a solid pushed by hand wakes what it hits.
TEST(PhysicsWorld, SolidPushedOntoSleepingBodyCollides) {
    PhysicsWorld w;
    AddBox(w, 1, BodyType::Static, {0, 0}, {10, 1}, false);
    int box = AddBox(w, 2, BodyType::Dynamic, {0, 1}, {1, 1}, false);
    EXPECT_EQ(StepTexts(w, 100), Texts{"begin 1 2 S"});
    ASSERT_FALSE(w.IsAwake(box));
    for (BodyType t : {BodyType::Static, BodyType::Kinematic}) {
        int lid = AddBox(w, 3, t, {5, 5}, {1, 1}, false);
        EXPECT_EQ(StepTexts(w, 30), Texts{});
        // The lid's underside is at y = 1.4 and the sleeping box's top at 1.5, so they overlap by
        // 0.1. The box has to wake for this contact to be reported.
        w.SetTransform(lid, {0.5f, 1.9f}, 0);
        EXPECT_EQ(StepTexts(w), Texts{"begin 2 3 S"}) << int(t);
        w.DestroyBody(lid);
        EXPECT_EQ(ToTexts(w.TakeEvents()), Texts{"end 2 3 S"});
        // The box settles and falls asleep again, so the second lid type meets the same starting
        // state.
        EXPECT_EQ(StepTexts(w, 100), Texts{});
        ASSERT_FALSE(w.IsAwake(box));
    }
}

TEST(PhysicsWorld, OverlapPointIncludesEdgesInCreationOrder) {
    // No step is taken in this test, so the queries must see bodies as soon as they are created.
    // Results follow creation order, which is why 30 comes before 10.
    PhysicsWorld w;
    AddBox(w, 30, BodyType::Static, {0, 0}, {2, 2}, false);         // x, y in [-1, 1]
    AddBox(w, 10, BodyType::Kinematic, {1, 0}, {2, 2}, true);       // x in [0, 2]
    int c = w.CreateBody(20, BodyType::Dynamic, {1, 0}, 0, 0);      // circle r 0.5 at (1, 0)
    ShapeDesc circle;
    circle.kind = ShapeDesc::Circle;
    circle.radius = 0.5f;
    w.AddShape(c, 20, circle);
    AddBox(w, 40, BodyType::Static, {1.3f, 2.7f}, {0.2f, 0.6f}, true);  // x [1.2,1.4] y [2.4,3]
    // After the quarter turn the bar spans x -3.2 to -2.8 and y -1 to 1.
    int turned = w.CreateBody(50, BodyType::Static, {-3, 0}, 90, 1);   // 2 x 0.4 turned upright
    ShapeDesc bar;
    bar.size = {2, 0.4f};
    w.AddShape(turned, 50, bar);

    struct Case {
        Vec2 p;
        std::vector<BodyOwner> owners;
    };
    const Case cases[] = {
        {{1, 0}, {30, 10, 20}},    // edge of 30, inside 10 and 20
        {{-1, -1}, {30}},          // corner
        {{1.01f, 0}, {10, 20}},    // just past the edge
        {{1.5f, 0}, {10, 20}},     // circle rim
        {{1.4f, 3.0f}, {40}},      // corner at coordinates floats do not hold exactly
        {{-3, 1}, {50}},           // end of the turned bar
        {{-2.7f, 0}, {}},          // beside it
        {{2.5f, 0}, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(w.OverlapPoint(k.p), k.owners) << k.p.x << "," << k.p.y;

    // The query covers x 0.8 to 1.4 and y 0.6 to 2.6. It passes just above the circle, whose top
    // is at 0.5, and reaches box 40, which starts at y = 2.4.
    EXPECT_EQ(w.OverlapBox({1.1f, 1.6f}, {0.6f, 2.0f}), (std::vector<BodyOwner>{30, 10, 40}));
    // Turned by 45 degrees, the small square reaches about 0.14 from its centre, so its left
    // corner at x = 0.96 enters box 30, which ends at 1.
    EXPECT_EQ(w.OverlapBox({1.1f, 0.5f}, {0.2f, 0.2f}, 45), (std::vector<BodyOwner>{30, 10, 20}));
}

TEST(PhysicsWorld, RayCastOrdersHitsByDistance) {
    PhysicsWorld w;
    // The boxes are created out of order along the ray, so an answer in creation order would fail.
    // Owner 2 is a trigger, and rays report it like the solids.
    AddBox(w, 1, BodyType::Static, {6, 0}, {1, 1}, false);
    AddBox(w, 2, BodyType::Static, {2, 0}, {1, 1}, true);
    AddBox(w, 3, BodyType::Kinematic, {4, 0}, {1, 1}, false);
    struct Case {
        Vec2 from, to;
        std::vector<BodyOwner> owners;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {2, 3, 1}},
        {{10, 0}, {0, 0}, {1, 3, 2}},
        {{2, 0}, {10, 0}, {2, 3, 1}},  // starting inside 2
        {{0, 0}, {4, 0}, {2, 3}},
        {{0, 2}, {10, 2}, {}},
        {{4, 0}, {4, 0}, {3}},         // zero length: what contains the point
    };
    for (const Case& k : cases) EXPECT_EQ(w.RayCast(k.from, k.to), k.owners);
}

}  // namespace
