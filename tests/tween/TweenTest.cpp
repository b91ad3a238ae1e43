// Tweens: the ease table, timing of moves, delays, loops and sequences, callbacks, kills and
// targets that go away.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

using namespace fw;

namespace {

// At this step 30 frames make half a second and 60 make one second. The frame counts in the tests
// below are worked out from that.
constexpr float kFrame = 1 / 60.f;

// --- eases ---------------------------------------------------------------------------

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasItsName) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(e));
        // Both ends are compared exactly, without a tolerance. The plain exponential formula gives
        // about 0.001 at 0, so such a curve has to treat its ends apart.
        EXPECT_EQ(Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.f), 1.f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f);  // clamped
        EXPECT_EQ(Evaluate(e, 3.f), 1.f);
        float mid = Evaluate(e, 0.5f);
        EXPECT_TRUE(std::isfinite(mid));
        Ease parsed = Ease::Linear;
        // Printing a name and parsing it must lead back to the same curve, which also means that
        // no two curves can share a name.
        EXPECT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
}

TEST(Ease, KnownValues) {
    // The expected values follow from the usual formulas, for example 0.5 * 0.5 = 0.25 for InQuad
    // and 1 - 0.5^5 = 0.96875 for OutQuint. OutExpo gives the same number as 1 - 2^-5.
    struct Case {
        Ease ease;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 1.f - std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},  {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);
    // The curve is t * t * (2.70158 * t - 1.70158). At 0.5 that is 0.125 * (2.70158 - 3.40316),
    // about -0.088, so it is still below the start halfway through.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f), 0.125f * (2.70158f - 2 * 1.70158f), 1e-5f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.f);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0.f);
}

TEST(Ease, ParseRejectsUnknownNames) {
    Ease e = Ease::InBack;
    // Names must match in full and in case: a trailing space or the mere beginning of a name is
    // refused. A refused name leaves the output as it was.
    for (const char* bad : {"", "outquad", "OutQuad ", "Flash", "InOut"}) {
        EXPECT_FALSE(ParseEase(bad, e)) << bad;
        EXPECT_EQ(e, Ease::InBack);
    }
    EXPECT_TRUE(ParseEase("OutQuad", e));
    EXPECT_EQ(e, kDefaultEase);
}

// --- tweens --------------------------------------------------------------------------

class Holder : public Component {
    FW_CLASS(TweenTestHolder)
public:
    // A plain value for tweens that work through a getter and setter instead of a node's
    // transform.
    float alpha = 1;
    // Lets a test run its own code inside a component's Update, in the middle of a frame.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// An engine with a tween manager and one node. The engine must stay the first member, because the
// initialisers of the two pointers after it already call into it.
class TweenTest : public testing::Test {
protected:
    Engine engine;
    TweenManager* tweens = engine.AddSystem<TweenManager>();
    Node* n = engine.CreateNode("n");
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
    }
    float X() const { return n->Position().x; }
};

TEST_F(TweenTest, MoveReachesItsTargetAtItsDurationAndNotBefore) {
    int done = 0;
    float xAtDone = 0;
    auto t = Tw::Move(n, {6, 0, 0}, 1.f)->SetEase(Ease::Linear)->OnComplete([&] {
        ++done;
        xAtDone = X();
    });
    EXPECT_FLOAT_EQ(t->Duration(), 1.f);
    Run(30);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
    EXPECT_NEAR(t->Elapsed(), 0.5f, 1e-5f);
    // 59 frames have now passed, one short of the full second. The next frame must land exactly on
    // 6, although 60 float steps of 1/60 need not add up to exactly 1.
    Run(29);
    EXPECT_LT(X(), 6.f);
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(done, 0);
    Run(1);
    EXPECT_EQ(X(), 6.f);  // exactly
    // The final value is written before OnComplete runs, so the callback already sees the node at
    // its target.
    EXPECT_EQ(xAtDone, 6.f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    Run(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenTest, EachNodeCallWritesItsOwnValue) {
    // Three tweens run on one node at the same time. The position at the end shows that MoveY
    // leaves x and z alone.
    Tw::Scale(n, 2.f, 0.5f);
    Tw::LocalRotateZ(n, 360.f, 0.5f);
    Tw::MoveY(n, -1.f, 0.5f);
    Run(30);
    EXPECT_EQ(n->localScale, Vec3(2, 2, 2));
    EXPECT_EQ(n->localEuler.z, 360.f);  // a full turn, not the short way
    EXPECT_EQ(n->Position(), Vec3(0, -1, 0));
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItStarts) {
    // The wait takes 30 frames and the move 60. The node is put at 2 during the wait, so halfway
    // through the move x is 3, between 2 and 4. A start value read at creation would give 2 there.
    auto t = Tw::MoveX(n, 4.f, 1.f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Run(15);
    n->localPosition.x = 2;  // moved while the tween waits
    Run(15);
    EXPECT_EQ(X(), 2.f);
    EXPECT_TRUE(t->IsStarted());
    Run(30);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
    Run(30);
    EXPECT_EQ(X(), 4.f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
    n->localPosition = {3, 0, 0};
    // A relative target is added to the start value: 3 + 1 = 4.
    Tw::MoveX(n, 1.f, 0.5f)->SetRelative();
    Run(30);
    EXPECT_EQ(X(), 4.f);

    // From swaps the ends: the tween jumps to 10 and runs back to 4, where the node was.
    Tw::MoveX(n, 10.f, 0.5f)->From();
    Run(1);  // created between frames: starts (jumps to 10) in the next frame
    // One of 30 frames has passed. With the default OutQuad that covers 1 - (29/30)^2, about 0.066
    // of the way, so x is near 9.6 and within the tolerance.
    EXPECT_NEAR(X(), 10.f, 0.5f);
    Run(29);
    EXPECT_EQ(X(), 4.f);
}

TEST_F(TweenTest, LoopTypes) {
    // Each loop lasts 30 frames. An even number of Yoyo loops ends at the start and an odd number
    // at the target, while Incremental goes on from where the last loop ended, so two loops reach
    // 2.
    struct Case {
        LoopType type;
        int loops;
        int framesToEnd;
        float midX;  // 15 frames into the second loop
        float endX;
    } cases[] = {
        {LoopType::Restart, 3, 90, 0.5f, 1.f},
        {LoopType::Yoyo, 2, 60, 0.5f, 0.f},
        {LoopType::Yoyo, 3, 90, 0.5f, 1.f},
        {LoopType::Incremental, 2, 60, 1.5f, 2.f},
    };
    for (const Case& c : cases) {
        // Names the failing row by one number, the type's value times ten plus the loop count.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        n->localPosition = {};
        int steps = 0, done = 0;
        auto t = Tw::MoveX(n, 1.f, 0.5f)
                     ->SetEase(Ease::Linear)
                     ->SetLoops(c.loops, c.type)
                     ->OnStepComplete([&] { ++steps; })
                     ->OnComplete([&] { ++done; });
        EXPECT_FLOAT_EQ(t->Duration(), 0.5f * c.loops);
        Run(45);
        EXPECT_NEAR(X(), c.midX, 1e-4f);
        EXPECT_EQ(steps, 1);
        // Together with the 45 frames above this stops one frame before the end, for example 45 +
        // 44 = 89 of 90. The single frame after it must finish the tween.
        Run(c.framesToEnd - 46);
        EXPECT_TRUE(t->IsActive());
        Run(1);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(X(), c.endX);
        // The end of the last loop counts as a step too, so there are as many steps as loops.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenTest, ForeverLoopKeepsRunningUntilCompletedByHand) {
    int steps = 0, done = 0;
    auto t = Tw::MoveX(n, 1.f, 0.5f)
                 ->SetEase(Ease::Linear)
                 ->SetLoops(-1, LoopType::Yoyo)
                 ->OnStepComplete([&] { ++steps; })
                 ->OnComplete([&] { ++done; });
    EXPECT_TRUE(std::isinf(t->Duration()));
    Run(600);
    EXPECT_TRUE(t->IsPlaying());
    // 600 frames are 10 seconds, or 20 loops of half a second.
    EXPECT_EQ(steps, 20);
    Run(10);  // into a forward loop
    // Twenty loops are done, so the one now running goes forward again. Completing a tween without
    // an end takes it to the end of the running loop, here 1.
    t->Complete();
    EXPECT_EQ(X(), 1.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, CompletingFromItsOwnCallbacks) {
    int done = 0, steps = 0;
    TweenHandle a = Tw::MoveX(n, 3.f, 1.f);
    // The callbacks are set through the named handle because they use the handle themselves. It is
    // captured by reference, so it must outlive the frames run below.
    a->OnUpdate([&] {
         if (a->Elapsed() > 0.1f) a->Kill(true);
     })->OnComplete([&] { ++done; });
    Run(10);
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(done, 1);

    // A forever Yoyo completed as its first loop ends stays at that loop's end.
    TweenHandle b = Tw::MoveX(n, 5.f, 0.5f)->SetLoops(-1, LoopType::Yoyo);
    b->OnStepComplete([&] {
         if (++steps == 1) b->Complete();
     })->OnComplete([&] { ++done; });
    // The first loop ends after 30 frames. The other 10 would carry x back towards 3 if the tween
    // were still running.
    Run(40);
    EXPECT_EQ(X(), 5.f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(b->IsActive());
}

TEST_F(TweenTest, PauseAndPlay) {
    auto t = Tw::MoveX(n, 1.f, 0.5f)->SetEase(Ease::Linear);
    Run(15);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    // Paused frames don't count towards the duration: 15 frames before the pause and 15 after it
    // make up the full half second.
    Run(100);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    t->Play();
    Run(15);
    EXPECT_EQ(X(), 1.f);
}

TEST_F(TweenTest, KillStopsWithoutCallbacksAndKillCompleteJumpsToTheEnd) {
    int done = 0;
    auto a = Tw::MoveX(n, 1.f, 1.f)->SetEase(Ease::Linear)->OnComplete([&] { ++done; });
    Run(30);
    a->Kill();
    Run(60);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(done, 0);

    auto b = Tw::MoveX(n, 2.f, 1.f)->OnComplete([&] { ++done; });
    // No frame has run since b was created, yet completing it still writes the end value and calls
    // OnComplete. The second call finds it inactive and does nothing.
    b->Kill(true);
    EXPECT_EQ(X(), 2.f);
    EXPECT_EQ(done, 1);
    b->Kill(true);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillByIdAndByTarget) {
    Node* other = engine.CreateNode("other");
    auto a = Tw::MoveX(n, 1.f, 1.f)->SetId("slide");
    auto b = Tw::MoveX(other, 1.f, 1.f)->SetId("slide");
    auto c = Tw::Scale(n, 2.f, 1.f);
    auto d = Tw::Scale(other, 2.f, 1.f);
    auto s = Tw::Sequence()->Append(Tw::LocalRotateZ(other, 90.f, 1.f));
    EXPECT_TRUE(Tw::IsTweening(n));
    EXPECT_EQ(Tw::Kill("slide"), 2);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    // b is a tween of this node as well, but it already went with its id and isn't counted again.
    EXPECT_EQ(Tw::KillTweensOf(other), 2);  // d and the sequence holding a tween of it
    EXPECT_FALSE(s->IsActive());
    EXPECT_TRUE(c->IsActive());
    // Only the scale tween c is left on n, since a went with the id. Complete takes c to its end
    // value instead of leaving it where it is.
    EXPECT_EQ(Tw::Complete(n), 1);
    EXPECT_EQ(n->localScale, Vec3(2, 2, 2));
    EXPECT_FALSE(Tw::IsTweening(n));
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    int updates = 0, done = 0;
    auto t = Tw::MoveX(n, 1.f, 1.f)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++done; });
    Node* faded = engine.CreateNode("faded");
    // The getter and setter hold only a bare pointer to this component, so the tween can't tell
    // from them that it is gone. The Ref passed as target gives it that knowledge and ends the
    // tween before the pointer is used again.
    auto* h = faded->AddComponent<Holder>();
    auto fade = Tw::To([h] { return h->alpha; }, [h](float a) { h->alpha = a; }, 0.f, 1.f,
                       Ref(h))
                    ->OnComplete([&] { ++done; });
    Run(10);
    int seen = updates;
    n->Destroy();
    faded->Destroy();
    Run(60);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenCreatedInAnUpdateStartsAdvancingNextFrame) {
    auto* h = n->AddComponent<Holder>();
    TweenHandle t;
    h->onUpdate = [&] {
        // The empty handle makes sure that only the first Update creates the tween.
        if (!t) t = Tw::Value(0.f, 1.f, 0.5f, [h](float v) { h->alpha = v; });
    };
    // A value outside the tween's range, so that the 0 after the first frame must have been
    // written by the tween.
    h->alpha = -1;
    Run(1);  // created and shown at its start, no time passed
    EXPECT_EQ(h->alpha, 0.f);
    // The 30 frames of the tween are frames 2 to 31. After frame 30 it is still active, and frame
    // 31 ends it.
    Run(29);
    EXPECT_TRUE(t->IsActive());
    Run(1);
    EXPECT_EQ(h->alpha, 1.f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    Node* other = engine.CreateNode("other");
    TweenHandle next, victim;
    victim = Tw::MoveX(other, 5.f, 1.f);
    // This callback changes the set of tweens while the manager is working through it. The tween
    // to 2 is created and killed at once, and the one to 3 survives.
    auto first = Tw::MoveX(n, 1.f, 0.5f)->OnComplete([&] {
        victim->Kill();
        next = Tw::MoveX(n, 2.f, 0.5f)->SetEase(Ease::Linear);
        Tw::KillTweensOf(n);  // the finishing tween is not hurt, the new one goes
        next = Tw::MoveX(n, 3.f, 0.5f)->SetEase(Ease::Linear);
    });
    auto self = Tw::LocalRotateZ(other, 90.f, 1.f);
    float zAtKill = -1;
    // The value is written before OnUpdate runs, so the angle noted here is the one of this frame.
    // After the kill nothing more may be written, which the last check compares.
    self->OnUpdate([&] {
        if (self->Elapsed() < 0.2f) return;
        zAtKill = other->localEuler.z;
        self->Kill();
    });
    Run(30);
    float victimX = other->Position().x;
    ASSERT_TRUE(next);
    // The new tween already exists but hasn't moved the node yet, as it starts to advance in the
    // next frame. Halfway from 1 to 3 then gives 2 after 15 more frames.
    EXPECT_EQ(X(), 1.f);
    Run(15);
    EXPECT_NEAR(X(), 2.f, 1e-4f);
    Run(15);
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(other->Position().x, victimX);
    EXPECT_FALSE(self->IsActive());
    EXPECT_GT(zAtKill, 0.f);
    EXPECT_EQ(other->localEuler.z, zAtKill);
}

TEST_F(TweenTest, WithoutAManagerTweensAreInactive) {
    // The fixture's engine has a manager but this one doesn't, and the node belongs to this one.
    Engine bare;
    Node* m = bare.CreateNode("m");
    auto t = Tw::MoveX(m, 1.f, 0.5f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(Log::Contains("no TweenManager"));
    // Even a null node gives back a handle that can be called, so a chain of settings needs no
    // check in between.
    auto none = Tw::Move(nullptr, {}, 1.f)->SetEase(Ease::InBack);
    EXPECT_FALSE(none->IsActive());
}

// --- sequences -------------------------------------------------------------------------

TEST_F(TweenTest, SequenceTimeline) {
    // The first move and the scale fill 0 to 0.5 s, the gap ends at 0.75 s, where the callback
    // sits, and the second move ends at 1.25 s. The inserted move lies inside the first half
    // second and adds no length.
    std::vector<long> calls;
    auto s = Tw::Sequence()
                 ->Append(Tw::MoveX(n, 1.f, 0.5f)->SetEase(Ease::Linear))
                 ->Join(Tw::Scale(n, 2.f, 0.5f))
                 ->AppendInterval(0.25f)
                 ->AppendCallback([&] { calls.push_back(Time::frameCount); })
                 ->Append(Tw::MoveX(n, 3.f, 0.5f)->SetEase(Ease::Linear))  // chains from 1
                 ->Insert(0.f, Tw::MoveY(n, 1.f, 0.25f));
    EXPECT_FLOAT_EQ(s->Duration(), 1.25f);
    Run(15);
    EXPECT_EQ(n->Position().y, 1.f);
    Run(15);
    EXPECT_EQ(X(), 1.f);
    EXPECT_EQ(n->localScale.x, 2.f);
    Run(15);
    // The callback is due at 0.75 s, which is frame 45. The exact number also needs the frame
    // counter to start anew with the fixture's engine.
    EXPECT_EQ(calls, std::vector<long>{45});
    EXPECT_NEAR(X(), 1.f, 1e-4f);
    Run(15);
    // Frame 60 is halfway through the second move. It started from 1, where the first move ended,
    // so x is 2.
    EXPECT_NEAR(X(), 2.f, 1e-4f);
    Run(14);
    EXPECT_TRUE(s->IsActive());
    Run(1);
    EXPECT_EQ(X(), 3.f);
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, SequenceLoopsReplayTheTimeline) {
    int calls = 0, done = 0;
    auto s = Tw::Sequence()
                 ->PrependInterval(0.25f)
                 ->Append(Tw::MoveX(n, 1.f, 0.25f)->SetEase(Ease::Linear))
                 ->AppendCallback([&] { ++calls; })
                 ->SetLoops(2, LoopType::Restart)
                 ->OnComplete([&] { ++done; });
    // One loop takes 30 frames, so these 40 end 10 frames into the second loop. That still lies in
    // its opening gap of 15 frames, and x must be back at 0.
    Run(40);  // 0.25 s into the second loop: rewound to the start value
    EXPECT_NEAR(X(), 0.f, 1e-4f);
    EXPECT_EQ(calls, 1);
    Run(20);
    EXPECT_EQ(X(), 1.f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(done, 1);

    n->localPosition = {};
    calls = 0;
    Tw::Sequence()
        ->Append(Tw::MoveX(n, 1.f, 0.5f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { ++calls; })
        ->SetLoops(2, LoopType::Yoyo);
    // The second Yoyo loop plays the timeline backwards, so after 45 frames the node is halfway
    // home.
    Run(45);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Run(15);
    EXPECT_EQ(X(), 0.f);
    EXPECT_EQ(calls, 1);  // callbacks run going forward only
}

TEST_F(TweenTest, SequencesNest) {
    int inner = 0, outer = 0;
    auto in = Tw::Sequence()
                  ->Append(Tw::MoveX(n, 1.f, 0.5f)->SetEase(Ease::Linear))
                  ->AppendCallback([&] { ++inner; });
    auto s = Tw::Sequence()
                 ->Append(in)
                 ->Append(Tw::MoveX(n, 2.f, 0.5f)->SetEase(Ease::Linear))
                 ->SetLoops(2)
                 ->OnComplete([&] { ++outer; });
    // Once appended, the inner sequence is driven by the outer one and repeats with it: its
    // callback runs once in each of the two outer loops.
    EXPECT_TRUE(in->IsNested());
    Run(45);
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    // One outer loop takes 60 frames. At frame 75 the inner sequence is being replayed from its
    // start, which puts x at 0.5.
    Run(30);  // 0.25 s into the second loop
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(inner, 1);
    Run(45);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(X(), 2.f);
    EXPECT_EQ(outer, 1);
    EXPECT_FALSE(in->IsActive());
}

TEST_F(TweenTest, SequenceEndsSilentlyWhenAPlayedTargetIsDestroyed) {
    Node* other = engine.CreateNode("other");
    int calls = 0;
    auto s = Tw::Sequence()
                 ->Append(Tw::MoveX(n, 1.f, 0.5f))
                 ->Append(Tw::MoveX(other, 1.f, 0.5f))
                 ->AppendCallback([&] { ++calls; });
    Run(10);
    // The second move's target goes while the first move is still playing. The sequence notices
    // only when it gets to that move, so the first one still reaches 1 and the callback after the
    // second isn't called.
    other->Destroy();
    Run(15);
    EXPECT_TRUE(s->IsActive());  // still playing the first move
    Run(60);
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(X(), 1.f);
}

TEST_F(TweenTest, SequenceRefusesLateAdditions) {
    auto s = Tw::Sequence()->Append(Tw::MoveX(n, 1.f, 0.5f));
    // One frame is enough to start the sequence and close it to additions. The refused tween isn't
    // nested and the entry count stays at 1.
    Run(1);
    auto late = Tw::MoveX(n, 5.f, 0.1f);
    s->Append(late);
    EXPECT_EQ(s->EntryCount(), 1);
    EXPECT_FALSE(late->IsNested());
    EXPECT_TRUE(Log::Contains("Tween sequence already playing"));
}

// --- shakes --------------------------------------------------------------------------

TEST_F(TweenTest, ShakeIsDeterministicStaysInReachAndComesBack) {
    auto sample = [&] {
        // The shake takes its random values from the shared generator, so the same seed before
        // each sample makes the two runs equal.
        Random::Seed(7);
        n->localPosition = {1, 1, 0};
        Tw::ShakePosition(n, 0.5f, 0.3f);
        std::vector<Vec3> seen;
        for (int i = 0; i < 30; ++i) {
            Run(1);
            seen.push_back(n->localPosition);
        }
        return seen;
    };
    std::vector<Vec3> a = sample(), b = sample();
    EXPECT_EQ(a, b);
    bool moved = false;
    for (const Vec3& p : a) {
        // The strength of 0.3 bounds x and y each on its own, with a little room for rounding.
        EXPECT_LE(std::fabs(p.x - 1), 0.3f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - 1), 0.3f + 1e-5f);
        EXPECT_EQ(p.z, 0.f);
        // A shake that did nothing would pass the other checks, so at least one frame must be
        // clearly away from the rest position.
        moved = moved || Distance(p, {1, 1, 0}) > 0.05f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(a.back(), Vec3(1, 1, 0));

    // The punch pushes the scale out along the given vector first, so x is above 1 early on. After
    // 30 frames the scale must be back at exactly 1, with nothing left over.
    Tw::PunchScale(n, {0.5f, 0.5f, 0}, 0.5f);
    Run(3);
    EXPECT_GT(n->localScale.x, 1.f);
    Run(27);
    EXPECT_EQ(n->localScale, Vec3(1, 1, 1));
}

}  // namespace
