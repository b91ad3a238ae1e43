// Scene core: lifecycle order, routines, deferred destruction, copies, templates, bindings,
// subtrees held still.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/Physics2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSequence.h"

using namespace fw;

namespace {

// One log for all the logging components below, in the order their steps ran. It outlives each
// test, so a test clears it before the part it checks.
std::vector<std::string> g_events;

// Has one field of each kind a template can fill here: a node reference, a component reference, a
// number and a list of bindings.
class Probe : public Component {
    FW_CLASS(Probe)
public:
    Ref<Node> target;
    Ref<Probe> peer;
    int count = 0;
    std::vector<Binding> onPoke;
    // These strings are the names templates use: "target" as a field key, "Add" in a binding such
    // as "Probe.Add(2)". A field or handler not listed here is reported as unknown when a template
    // names it.
    void Reflect(Reflector& r) override {
        r.field("target", target);
        r.field("peer", peer);
        r.field("count", count);
        r.field("onPoke", onPoke);
        r.handler("Bump", &Probe::Bump);
        r.handler("Add", &Probe::Add);
        r.handler("Hide", &Probe::Hide);
    }
    void Awake() override { g_events.push_back("Awake " + node()->name); }
    void Start() override { g_events.push_back("Start " + node()->name); }
    void OnDestroy() override { g_events.push_back("Destroy " + node()->name); }
    void Bump() { ++count; }
    void Add(int n) { count += n; }
    // The argument is a node, so a template writes a node path in the brackets, as in
    // "Probe.Hide(A)".
    void Hide(Node* n) { n->SetActive(false); }
};
FW_REGISTER(Probe);

// Handlers bound with a fixed argument: several names, one body.
class Decoys : public Component {
    FW_CLASS(Decoys)
public:
    Ref<Node> shelf;
    std::vector<int> dragged;
    std::vector<Binding> onPoke;
    void Reflect(Reflector& r) override {
        r.field("shelf", shelf);
        r.field("onPoke", onPoke);
        // Two names share one method and differ only in the number stored with the handler, so
        // dragged shows which name was called.
        r.handler("DragItem1", &Decoys::DragDecoy, 1);
        r.handler("DragItem2", &Decoys::DragDecoy, 2);
        // The argument is a pointer to the member, not its value, so the handler can look up shelf
        // on its own component at the time of the call.
        r.handler("HideShelf", &Decoys::Hide, &Decoys::shelf);
    }
    void DragDecoy(int i) { dragged.push_back(i); }
    // A shelf left unset in the template is null, and the handler then does nothing.
    void Hide(Node* n) {
        if (n) n->SetActive(false);
    }
};
FW_REGISTER(Decoys);

// The raw string needs the delimiter J because the text contains )" after "Probe.Add(2", which
// would end a plain raw string. The two probes refer to each other's side of the tree: the root's
// target is B, and B's peer "." resolves to the probe on the root.
const char* kTemplate = R"J({
  "name": "Root",
  "components": [{"type": "Probe", "target": "A/B", "count": 3, "onPoke": ["Probe.Add(2)", "Probe.Hide(A)"]}],
  "children": [
    {"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "peer": "."}]}]}
  ]
})J";

}  // namespace

TEST(Scene, CreationStepsOfATemplateRunBeforeAnyStart) {
    Engine engine;
    // Cleared before Build, so the expected list also shows that building the prototype wakes
    // nothing: each probe is logged once, for the instance.
    g_events.clear();
    std::vector<std::string> errors;
    auto proto = Resources::Build(kTemplate, "t.json", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
    Node* inst = Resources::Instantiate(proto.get(), nullptr);
    ASSERT_TRUE(inst);
    engine.Tick(1 / 60.f);
    // Both Awake steps come before the first Start, with the parent ahead of its descendant in
    // each group.
    std::vector<std::string> want{"Awake Root", "Awake B", "Start Root", "Start B"};
    EXPECT_EQ(g_events, want);
}

TEST(Scene, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
    Engine engine;
    std::vector<std::string> errors;
    auto proto = Resources::Build(kTemplate, "t.json", &errors);
    Node* a = Resources::Instantiate(proto.get(), nullptr);
    Node* outside = engine.CreateNode("Outside");
    // Points one reference out of the tree, so that the copy made from a holds both kinds: the
    // root's target inside the tree and this one outside it.
    a->Find("A/B")->GetComponent<Probe>()->target = outside;
    Node* b = Resources::Instantiate(a, nullptr);
    auto* rootProbe = b->GetComponent<Probe>();
    // The copy's reference leads to the copy's own B, not to the B of a.
    EXPECT_EQ(rootProbe->target.get(), b->Find("A/B"));
    EXPECT_EQ(rootProbe->count, 3);
    auto* inner = b->Find("A/B")->GetComponent<Probe>();
    EXPECT_EQ(inner->peer.get(), rootProbe);
    EXPECT_EQ(inner->target.get(), outside);
    // Binding arguments that name nodes are remapped too.
    rootProbe->node()->Find("A")->SetActive(true);
    // Runs "Probe.Add(2)" and then "Probe.Hide(A)" on the copy. The count goes from 3 to 5, and
    // the node hidden must be the copy's A while the A of the source stays active.
    InvokeAll(rootProbe->onPoke, b);
    EXPECT_EQ(rootProbe->count, 5);
    EXPECT_FALSE(b->Find("A")->ActiveSelf());
    EXPECT_TRUE(a->Find("A")->ActiveSelf());
}

TEST(Scene, AFixedArgumentHandlerPassesItsArgumentAndTakesNoneFromTheTemplate) {
    Engine engine;
    std::vector<std::string> errors;
    // Item 2 is listed before item 1, so the expected {2, 1} checks the order of the calls as well
    // as each fixed argument.
    auto proto = Resources::Build(R"({"name": "R", "components": [{"type": "Decoys", "shelf": "S",
        "onPoke": ["Decoys.DragItem2", "Decoys.DragItem1", "Decoys.HideShelf"]}],
        "children": [{"name": "S"}]})", "t.json", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
    Node* r = Resources::Instantiate(proto.get(), nullptr);
    auto* d = r->GetComponent<Decoys>();
    InvokeAll(d->onPoke, r);
    EXPECT_EQ(d->dragged, (std::vector<int>{2, 1}));
    EXPECT_FALSE(r->Find("S")->ActiveSelf());  // the node field, read when the handler runs
    // The argument is the handler's own: a template cannot pass another one.
    errors.clear();
    // Holds if Build returns nothing or if it records an error; the lines after it then insist on
    // the error and its wording.
    EXPECT_FALSE(Resources::Build(R"J({"name": "R", "components": [{"type": "Decoys",
        "onPoke": "Decoys.DragItem1(3)"}]})J", "t.json", &errors) && errors.empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("does not fit"), std::string::npos) << errors[0];
}

TEST(Scene, TemplateFaultsNameFileNodeAndField) {
    struct Case {
        const char* json;
        const char* expect;
    } cases[] = {
        {R"({"name":"R","children":[{"name":"X","components":[{"type":"Nope"}]}]})", "t.json: R/X: unknown class \"Nope\""},
        {R"({"name":"R","components":[{"type":"Probe","bogus":1}]})", "t.json: R: Probe has no field \"bogus\""},
        {R"({"name":"R","components":[{"type":"Probe","target":"Missing"}]})", "no node \"Missing\""},
        {R"({"name":"R","components":[{"type":"Probe","onPoke":"Probe.Nope"}]})", "Probe has no handler \"Nope\""},
        {R"J({"name":"R","components":[{"type":"Probe","onPoke":"Probe.Add"}]})J", "does not fit"},
        {R"({"name":"R", "children": [ )", "malformed JSON"},
    };
    for (auto& c : cases) {
        std::vector<std::string> errors;
        // A single fault anywhere in the template makes Build return no node at all, even when the
        // rest of the text is valid.
        auto n = Resources::Build(c.json, "t.json", &errors);
        EXPECT_FALSE(n) << c.json;
        // Stops here on an empty list, because the next line reads errors[0].
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    }
}

namespace {
// Offers a plain counter for Delay actions and a routine that notes the frame number each time it
// resumes.
class Timer : public Component {
    FW_CLASS(Timer)
public:
    int fired = 0;
    std::vector<long> frames;
    // The first entry shows when the timed wait ended, the second that NextFrame resumes exactly
    // one frame later.
    Routine Twice() {
        co_await WaitSeconds(0.1f);
        frames.push_back(Time::frameCount);
        co_await NextFrame();
        frames.push_back(Time::frameCount);
    }
};
FW_REGISTER(Timer);
}  // namespace

TEST(Scene, RoutineDroppedWhenNodeHiddenAndNotRevived) {
    Engine engine;
    Node* n = engine.CreateNode("n");
    auto* t = n->AddComponent<Timer>();
    t->Delay(0.5f, [t] { t->fired++; });
    // 24 frames of 1/60 s stop short of the 0.5 s delay, so the routine is still waiting when the
    // node is hidden.
    for (int i = 0; i < 24; ++i) engine.Tick(1 / 60.f);  // 0.4 s
    n->SetActive(false);
    n->SetActive(true);
    // Another full second, well past the moment the delay would have ended, so a routine that was
    // merely paused would fire here.
    for (int i = 0; i < 60; ++i) engine.Tick(1 / 60.f);
    EXPECT_EQ(t->fired, 0);
    // The routine must be gone from the engine, not just kept from running its action.
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST(Scene, WaitsEndAtTheFirstFrameAtOrAfterTheirTime) {
    Engine engine;
    Node* n = engine.CreateNode("n");
    auto* t = n->AddComponent<Timer>();
    int zero = 0;
    // The action notes the frame it ran in. A delay of zero waits for the next Tick, so the value
    // is still 0 right after this call and 1 after the loop.
    t->Delay(0.f, [&] { zero = static_cast<int>(Time::frameCount); });
    EXPECT_EQ(zero, 0);  // never at once
    t->StartRoutine(t->Twice());
    for (int i = 0; i < 10; ++i) engine.Tick(1 / 60.f);
    EXPECT_EQ(zero, 1);
    ASSERT_EQ(t->frames.size(), 2u);
    // Started before the first Tick, the wait has 5/60 = 0.083 s behind it at frame 5 and reaches
    // 0.1 s at frame 6.
    EXPECT_EQ(t->frames[0], 6);  // 6/60 s = 0.1 s
    EXPECT_EQ(t->frames[1], 7);
    t->Delay(0.f, nullptr);  // a null action completes without effect
    engine.Tick(1 / 60.f);
}

TEST(Scene, DestructionIsDeferredAndHandlesGoNull) {
    Engine engine;
    g_events.clear();
    Node* n = engine.CreateNode("gone");
    n->AddComponent<Probe>();
    Ref<Node> handle(n);
    n->Destroy();
    EXPECT_TRUE(n->IsDestroyed());
    EXPECT_TRUE(handle);  // still there until the frame ends
    // Lookups already skip a node marked as destroyed, although handles to it stay valid until the
    // end of the frame.
    EXPECT_EQ(engine.Root()->Find("gone"), nullptr);
    // Ends the frame without a Tick: OnDestroy runs here and the handles turn null. From this
    // point the test looks only at the handle and the log, not at n.
    engine.EndFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_events.back(), "Destroy gone");
}

TEST(Scene, ComponentsMayStartDisabledAndCopiesKeepThat) {
    Engine engine;
    std::vector<std::string> errors;
    auto proto = Resources::Build(R"({"name": "R", "components": [{"type": "Probe", "enabled": false}]})",
                                  "t.json", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
    Node* a = Resources::Instantiate(proto.get(), nullptr);
    EXPECT_FALSE(a->GetComponent<Probe>()->enabled());
    Node* b = Resources::Instantiate(a, nullptr);
    EXPECT_FALSE(b->GetComponent<Probe>()->enabled());
    errors.clear();
    // "enabled" takes only true or false; the number 0 is refused, not read as false.
    EXPECT_FALSE(Resources::Build(R"({"name": "R", "components": [{"type": "Probe", "enabled": 0}]})", "t.json", &errors));
}

namespace {

// Logs its steps; onUpdate runs inside its Update (to change others mid-walk).
class StepLog : public Component {
    FW_CLASS(StepLog)
public:
    // May be left empty. A test sets it to switch, hide or destroy other components while the
    // engine is in the middle of its walk.
    std::function<void()> onUpdate;
    void FixedUpdate() override { g_events.push_back("F " + node()->name); }
    void Update() override {
        // Logged before onUpdate is called, so a component that switches itself off still shows up
        // for this frame.
        g_events.push_back("U " + node()->name);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_events.push_back("L " + node()->name); }
};
FW_REGISTER(StepLog);

// No step of its own, and a subclass that adds one without declaring its class again.
class Quiet : public Component {
    FW_CLASS(Quiet)
};
// Its class name is still that of Quiet, so the engine has to notice the added Update from the
// object itself and not from the declared class.
class QuietButCounts : public Quiet {
public:
    void Update() override { g_events.push_back("U " + node()->name); }
};

// Keeps the entries that start with "U " and cuts those two characters, so "U b" becomes "b".
// Fixed and late steps are left out, which makes the result independent of how many fixed steps a
// frame had.
std::vector<std::string> UpdatesOf(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (auto& e : events)
        if (e.rfind("U ", 0) == 0) out.push_back(e.substr(2));
    return out;
}

}  // namespace

TEST(Scene, StepsWalkRunningComponentsInCreationOrder) {
    Engine engine;
    Node* a = engine.CreateNode("a");
    Node* b = engine.CreateNode("b");
    // The component on b is made first although node a is older, so the expected order can come
    // only from the components.
    b->AddComponent<StepLog>();
    a->AddComponent<StepLog>();  // created after b's: runs after it
    engine.CreateNode("q")->AddComponent<Quiet>();
    engine.CreateNode("s")->AddComponent<QuietButCounts>();
    g_events.clear();
    // A frame of 0.02 s holds exactly one fixed step, hence one "F" entry for each component.
    engine.Tick(0.02f);
    std::vector<std::string> want{"F b", "F a", "U b", "U a", "U s", "L b", "L a"};
    EXPECT_EQ(g_events, want);
    EXPECT_EQ(engine.UpdateListSize(), 3u);  // Quiet overrides nothing and is not walked

    // Hidden, disabled and destroyed components leave the walk; shown ones come back in
    // their place.
    b->SetActive(false);
    // One leaves by its node being hidden, the other by its own switch; both ways must take it out
    // of the walk.
    a->GetComponent<StepLog>()->SetEnabled(false);
    g_events.clear();
    engine.Tick(1 / 60.f);
    EXPECT_EQ(UpdatesOf(g_events), (std::vector<std::string>{"s"}));
    // They come back as b, a, s. Had they been added at the end, s would have come first.
    b->SetActive(true);
    a->GetComponent<StepLog>()->SetEnabled(true);
    g_events.clear();
    engine.Tick(1 / 60.f);
    EXPECT_EQ(UpdatesOf(g_events), (std::vector<std::string>{"b", "a", "s"}));
    b->Destroy();
    g_events.clear();
    engine.Tick(1 / 60.f);
    EXPECT_EQ(UpdatesOf(g_events), (std::vector<std::string>{"a", "s"}));
    EXPECT_EQ(engine.UpdateListSize(), 2u);
}

TEST(Scene, ChangesMadeDuringAStepTakeEffectAsTheWalkReachesThem) {
    using Logs = std::vector<StepLog*>;
    using Names = std::vector<std::string>;
    const Names all{"n0", "n1", "n2", "n3", "n4"};
    // Components are named by index, 0 to 4, which is also their place in the walk. thisFrame is
    // what the frame with the change must run, nextFrame what the one after it must run.
    struct Case {
        const char* what;
        std::vector<int> off;  // switched off before the frame
        int actor;             // whose Update makes the change
        std::function<void(Logs&)> change;
        Names thisFrame, nextFrame;
    };
    // What counts is whether the walk has already passed the component being changed. In the last
    // case n3 switches on n2: the walk is past it, so this frame runs n0, n1, n3, n4, and n3 must
    // not run a second time although the component before it is back.
    const std::vector<Case> cases = {
        {"switching off a later one skips it", {}, 1, [](Logs& c) { c[3]->SetEnabled(false); },
         {"n0", "n1", "n2", "n4"}, {"n0", "n1", "n2", "n4"}},
        {"hiding a later one skips it", {}, 1, [](Logs& c) { c[3]->node()->SetActive(false); },
         {"n0", "n1", "n2", "n4"}, {"n0", "n1", "n2", "n4"}},
        {"destroying a later one skips it", {}, 1, [](Logs& c) { c[3]->node()->Destroy(); },
         {"n0", "n1", "n2", "n4"}, {"n0", "n1", "n2", "n4"}},
        {"switching itself off does not skip the next", {}, 2, [](Logs& c) { c[2]->SetEnabled(false); },
         all, {"n0", "n1", "n3", "n4"}},
        {"switching off an earlier one leaves this frame alone", {}, 3,
         [](Logs& c) { c[0]->SetEnabled(false); }, all, {"n1", "n2", "n3", "n4"}},
        {"switching on a later one runs it now", {4}, 1, [](Logs& c) { c[4]->SetEnabled(true); }, all, all},
        {"switching on an earlier one runs it from the next frame", {0}, 3,
         [](Logs& c) { c[0]->SetEnabled(true); }, {"n1", "n2", "n3", "n4"}, all},
        {"switching on the one just before it runs neither twice", {2}, 3,
         [](Logs& c) { c[2]->SetEnabled(true); }, {"n0", "n1", "n3", "n4"}, all},
    };
    for (const Case& tc : cases) {
        Engine engine;
        Logs logs;
        for (int i = 0; i < 5; ++i)
            logs.push_back(engine.CreateNode("n" + std::to_string(i))->AddComponent<StepLog>());
        // Start has run for all five before the change, so the measured frames contain only
        // ordinary updates.
        engine.Tick(1 / 60.f);  // every one started
        for (int i : tc.off) logs[i]->SetEnabled(false);
        // Lets the change happen once although onUpdate runs every frame. In the destroying case
        // n3 is gone by the second frame, and the change must not touch it again.
        bool done = false;
        logs[tc.actor]->onUpdate = [&] {
            if (!done) tc.change(logs);
            done = true;
        };
        g_events.clear();
        engine.Tick(1 / 60.f);
        EXPECT_EQ(UpdatesOf(g_events), tc.thisFrame) << tc.what;
        g_events.clear();
        engine.Tick(1 / 60.f);
        EXPECT_EQ(UpdatesOf(g_events), tc.nextFrame) << tc.what;
    }
}

namespace {

// Counts its frame steps and, from Start, runs a timed routine, a tween on its node and a
// sequence moving its child.
class Restless : public Component {
    FW_CLASS(Restless)
public:
    int steps = 0, fired = 0;
    bool started = false;
    // The node needs a child named "Kite", which the sequence moves. The three kinds of motion are
    // started here together, so one component shows for each of them whether it goes on.
    void Start() override {
        started = true;
        Delay(0.1f, [this] { ++fired; });
        Tw::LocalMove(node(), {3, 0, 0}, 0.5f);
        Tw::Sequence()->Append(Tw::LocalMove(node()->Find("Kite"), {0, 9, 0}, 0.5f));
    }
    // All three frame steps add to one counter, so a count of zero proves that none of them ran.
    void FixedUpdate() override { ++steps; }
    void Update() override { ++steps; }
    void LateUpdate() override { ++steps; }
};
FW_REGISTER(Restless);
}  // namespace

TEST(Scene, AHeldStillSubtreeGetsItsCreationStepsButNothingOnItMoves) {
    Engine engine;
    engine.AddSystem<Physics2D>();
    engine.AddSystem<TweenManager>();
    std::vector<std::string> errors;
    auto proto = Resources::Build(R"({"name": "Level", "components": [{"type": "Restless"}],
        "children": [{"name": "Ball", "pos": [0, 5], "collider": {"radius": 0.25}, "body": "Dynamic"},
                     {"name": "Kite"}]})",
                                  "t.json", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
    Node* still = engine.CreateNode("CaptureParent");
    // Held still before anything is put under it, so the copy below is under a still parent from
    // its first moment.
    engine.HoldStill(still);
    Node* live = Resources::Instantiate(proto.get(), nullptr);
    Node* copy = Resources::Instantiate(proto.get(), still);
    // Only the parent was named, yet a node two levels further down counts as held too.
    EXPECT_TRUE(engine.IsHeldStill(copy->Find("Ball")));
    EXPECT_FALSE(engine.IsHeldStill(live));
    // One second, longer than the 0.1 s delay and the 0.5 s moves, so whatever can run on the live
    // copy has finished.
    for (int i = 0; i < 60; ++i) engine.Tick(1 / 60.f);

    auto* a = live->GetComponent<Restless>();
    auto* b = copy->GetComponent<Restless>();
    EXPECT_TRUE(a->started && b->started);
    EXPECT_GT(a->steps, 0);
    EXPECT_EQ(a->fired, 1);
    EXPECT_FLOAT_EQ(live->localPosition.x, 3);
    // The ball started at y = 5 and fell; the same ball in the held copy must still be at 5.
    EXPECT_LT(live->Find("Ball")->localPosition.y, 4);
    EXPECT_FLOAT_EQ(live->Find("Kite")->localPosition.y, 9);
    // The held copy is as it was made: no steps, its routine waits, no tween, no fall.
    EXPECT_EQ(b->steps, 0);
    EXPECT_EQ(b->fired, 0);
    EXPECT_FLOAT_EQ(copy->localPosition.x, 0);
    EXPECT_FLOAT_EQ(copy->Find("Ball")->localPosition.y, 5);
    // The held ball is not merely motionless: it has no body in the physics system at all, which
    // -1 stands for.
    EXPECT_EQ(engine.System<Physics2D>()->BodyOf(copy->Find("Ball")), -1);
    EXPECT_FLOAT_EQ(copy->Find("Kite")->localPosition.y, 0);
}

namespace {

// A step that does something each frame unless told it is idle.
class Ticker : public Component {
    FW_CLASS(Ticker)
public:
    // Returned by WantsFrame only when own is true. With own false the component gives the base
    // class's answer, which is what one that never overrides WantsFrame gives.
    FrameNeed need = FrameNeed::Next();
    bool own = false;  // answer with need instead of the default
    void Update() override {}
    FrameNeed WantsFrame() const override { return own ? need : Component::WantsFrame(); }
};
FW_REGISTER(Ticker);

Routine WaitTwoSeconds() { co_await WaitSeconds(2); }
// Never finishes, so it asks for another frame each time it resumes.
Routine EveryFrame() {
    for (;;) co_await NextFrame{};
}

}  // namespace

TEST(Scene, TheEngineSaysWhenThePictureMustChangeNext) {
    // next, idle and in are the expected parts of the engine's answer: a frame at once, a frame at
    // the idle rate, or a frame after that many seconds.
    struct Case {
        const char* what;
        std::function<void(Engine&, Node*)> setUp;
        bool next, idle;
        double in;
    };
    constexpr double kNever = FrameNeed::kNever;
    const std::vector<Case> cases = {
        {"nothing", [](Engine&, Node*) {}, false, false, kNever},
        {"a component without frame steps", [](Engine&, Node* n) { n->AddComponent<Probe>(); }, false, false, kNever},
        {"a frame step that does not say", [](Engine&, Node* n) { n->AddComponent<Ticker>(); }, true, false, kNever},
        {"a decoration", [](Engine&, Node* n) {
             auto* t = n->AddComponent<Ticker>();
             t->own = true;
             t->need = FrameNeed::Idle();
         }, false, true, kNever},
        {"a hidden frame step", [](Engine&, Node* n) {
             n->AddComponent<Ticker>();
             n->SetActive(false);
         }, false, false, kNever},
        {"a held still frame step", [](Engine& e, Node* n) {
             n->AddComponent<Ticker>();
             e.HoldStill(n);
         }, false, false, kNever},
        {"a timed routine", [](Engine&, Node* n) { n->AddComponent<Probe>()->StartRoutine(WaitTwoSeconds()); },
         false, false, 2.0},
        {"a routine each frame", [](Engine&, Node* n) { n->AddComponent<Probe>()->StartRoutine(EveryFrame()); },
         true, false, kNever},
        {"a tween", [](Engine&, Node* n) { Tw::MoveX(n, 3, 1); }, true, false, kNever},
        {"a tween for ever", [](Engine&, Node* n) { Tw::MoveX(n, 3, 1)->SetLoops(-1); }, false, true, kNever},
        {"a tween waiting", [](Engine&, Node* n) { Tw::MoveX(n, 3, 1)->SetDelay(3); }, false, false, 3.0},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.AddSystem<TweenManager>();
        Node* n = engine.CreateNode("n");
        c.setUp(engine, n);
        // The one frame taken here is already off any remaining wait.
        engine.Tick(1 / 60.f);  // starts everything
        const FrameNeed need = engine.WantsFrame();
        EXPECT_EQ(need.next, c.next) << c.what;
        EXPECT_EQ(need.idle, c.idle) << c.what;
        // kNever marks the absence of a wait and is compared exactly. A real wait is shorter by
        // the frame above: 2 s becomes about 1.983, within 0.02.
        if (c.in == kNever) EXPECT_EQ(need.in, kNever) << c.what;
        else EXPECT_NEAR(need.in, c.in - 1 / 60.0, 0.02) << c.what;
    }
    // Needs combine: the sooner wins and the full rate beats the idle rate.
    FrameNeed both = FrameNeed::Idle();
    both.Add(FrameNeed::In(0.02));
    // Delay takes the idle interval, 0.1 s here. An idle need alone waits that long, the timed
    // need of 0.02 s cuts it short, and a need for the next frame brings it down to 0.
    EXPECT_DOUBLE_EQ(both.Delay(0.1), 0.02);
    EXPECT_DOUBLE_EQ(FrameNeed::Idle().Delay(0.1), 0.1);
    both.Add(FrameNeed::Next());
    EXPECT_DOUBLE_EQ(both.Delay(0.1), 0);
}

TEST(Scene, AFrameAfterALongSleepMovesTheClockButCatchesUpFewFixedSteps) {
    Engine engine;
    engine.CreateNode("c")->AddComponent<StepLog>();
    // Counts only the fixed steps of "c"; the other entries of the log are ignored.
    auto fixedSteps = [] { return std::count(g_events.begin(), g_events.end(), std::string("F c")); };
    engine.Tick(1 / 60.f);
    const double before = Time::time;
    g_events.clear();
    // At 0.02 s a step, five seconds would be 250 fixed steps. The clock has to move by the whole
    // five seconds, but the steps stop at kMaxFixedSteps.
    engine.Tick(5.0f);  // the window slept five seconds
    EXPECT_NEAR(Time::time - before, 5.0, 1e-6);
    EXPECT_EQ(fixedSteps(), Engine::kMaxFixedSteps);
    g_events.clear();
    engine.Tick(0.1f);  // the longest frame of a busy window still gets all its steps
    // 0.1 s / 0.02 s = 5 steps, so the limit must not be set below five.
    EXPECT_EQ(fixedSteps(), 5);
}

TEST(Scene, ASequenceWhoseLaterTargetWentGoesOnBesideAStillSubtree) {
    // A sequence asks every tween in it whether it is bound to what is held still, also
    // those whose target is gone before their turn.
    Engine engine;
    engine.AddSystem<TweenManager>();
    // Something has to be held still for the sequence to be asked about its tweens, so this
    // otherwise unused node is essential.
    engine.HoldStill(engine.CreateNode("still"));
    Node* first = engine.CreateNode("first");
    Node* later = engine.CreateNode("later");
    // Each move takes one second, so the turn of the second tween would come only after the first
    // second.
    Tw::Sequence()->Append(Tw::MoveX(first, 3, 1))->Append(Tw::MoveX(later, 3, 1));
    engine.Tick(1 / 60.f);
    // Destroyed after one frame, long before its turn, while the sequence still holds its tween.
    later->Destroy();
    for (int i = 0; i < 30; ++i) engine.Tick(1 / 60.f);
    // 31 frames are about half of the first move, so first must be well on its way: the sequence
    // was not stopped by the missing target.
    EXPECT_GT(first->localPosition.x, 0.5f);
}
