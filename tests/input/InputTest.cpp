// Input and pointer events: touch phases, the pointer from finger 0, multi-touch off,
// relay event order, drag threshold, independent fingers, bubbling, desktop pinch and
// fingers or the mouse leaving the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRelay.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"

using namespace fw;

namespace {

// Shared by all probes in the process, so SetUp clears it, and a test that runs several rounds
// clears it again between them.
std::vector<std::string> g_log;

// Writes "Event Node/pointerId" for every relayed event it receives.
class InputProbe : public Component {
    FW_CLASS(InputProbe)
public:
    // These names are the part after the dot in bindings such as "InputProbe.Down", in Bind as
    // well as in the relay JSON of the last test. A handler missing here could not be bound by
    // name.
    void Reflect(Reflector& r) override {
        r.handler("Down", &InputProbe::Down);
        r.handler("Up", &InputProbe::Up);
        r.handler("Click", &InputProbe::Click);
        r.handler("Tap", &InputProbe::Tap);
        r.handler("BeginDrag", &InputProbe::BeginDrag);
        r.handler("Drag", &InputProbe::Drag);
        r.handler("EndDrag", &InputProbe::EndDrag);
    }
    // The pointer id comes from the event the relay is delivering at that moment. With no current
    // event the entry ends in -99, which cannot be mistaken for the mouse (-1) or a finger (0 and
    // up).
    void Note(const char* what) {
        const PointerEventData* e = PointerRelay::Current();
        g_log.push_back(std::string(what) + " " + node()->name + "/" +
                        std::to_string(e ? e->pointerId : -99));
    }
    void Down() { Note("Down"); }
    void Up() { Note("Up"); }
    void Click() { Note("Click"); }
    void Tap() { Note("Tap"); }
    void BeginDrag() { Note("BeginDrag"); }
    void Drag() { Note("Drag"); }
    void EndDrag() { Note("EndDrag"); }
};
FW_REGISTER(InputProbe);

// Makes a list of one binding to a probe handler. A string that does not parse fails the calling
// test through the EXPECT, without ending it.
BindingList Bind(const char* handler) {
    Binding b;
    EXPECT_TRUE(Binding::Parse(std::string("InputProbe.") + handler, b, nullptr));
    return {b};
}

// Each test gets a new engine with its own Input and EventSystem. Tests inject input, call Frame
// to have it processed, then check the static Input queries or g_log.
class InputTest : public ::testing::Test {
protected:
    // Stands in for the node's shape on screen: hits in these tests depend on r alone, not on any
    // layout of the node.
    struct Area {
        Rect r;
        Node* n;
    };

    void SetUp() override {
        g_log.clear();
        input = engine.AddSystem<Input>();
        events = engine.AddSystem<EventSystem>();
        // Reads areas anew at each call, so nodes added or dropped in mid-test count from the next
        // hit test on. It returns every area under the point, in the order of the list, which is
        // front to back.
        events->SetRaycaster([this](Vec2 p) {
            std::vector<Node*> out;
            for (auto& a : areas)
                if (a.r.Contains(p)) out.push_back(a.n);
            return out;
        });
    }

    // A node hit inside r (areas added later lie on top) with a probe and a relay whose
    // entries are listed in `entries` ("DUCBGE": Down Up Click BeginDrag Drag EndDrag; T Tap).
    Node* Target(const std::string& name, Rect r, const std::string& entries = "DUCBGE",
                 Node* parent = nullptr) {
        Node* n = engine.CreateNode(name, parent);
        n->AddComponent<InputProbe>();
        // An empty string leaves the node with a probe but no relay.
        if (!entries.empty()) {
            auto* relay = n->AddComponent<PointerRelay>();
            // The order of the letters does not matter. Entries not named stay unbound, which
            // changes behaviour as well as the log: without B, G or E a slide does not become a
            // drag on this node.
            for (char c : entries) {
                if (c == 'D') relay->down = Bind("Down");
                if (c == 'U') relay->up = Bind("Up");
                if (c == 'C') relay->click = Bind("Click");
                if (c == 'T') relay->tap = Bind("Tap");
                if (c == 'B') relay->beginDrag = Bind("BeginDrag");
                if (c == 'G') relay->drag = Bind("Drag");
                if (c == 'E') relay->endDrag = Bind("EndDrag");
            }
        }
        // Inserting at the front is what puts later nodes on top in the raycaster's list.
        areas.insert(areas.begin(), {r, n});
        return n;
    }

    void Frame() { engine.Tick(1 / 60.f); }

    Engine engine;
    Input* input = nullptr;
    EventSystem* events = nullptr;
    std::vector<Area> areas;
};

// Lets a failed comparison print a phase by name. The array is indexed by the enum's value, so it
// has to keep the order of TouchPhase.
std::string PhaseName(TouchPhase p) {
    const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names[int(p)];
}

}  // namespace

// Follows one finger through a press, moves and a release, checking what is reported in each
// frame.
TEST_F(InputTest, TouchPhasesOverFrames) {
    struct Row {
        int phase;  // what is injected before the frame: -1 nothing, else a TouchPhase
        Vec2 at;
        int count;
        TouchPhase want;
        Vec2 delta;
    };
    // A move to the point the finger already has, as in the fourth row, counts as Stationary. The
    // release also carries movement: from x 110 to 120 gives a delta of 10. One frame after Ended
    // the touch is gone, so the last row's phase and delta are not compared.
    const Row rows[] = {
        {int(TouchPhase::Began), {100, 100}, 1, TouchPhase::Began, {0, 0}},
        {int(TouchPhase::Moved), {110, 95}, 1, TouchPhase::Moved, {10, -5}},
        {-1, {}, 1, TouchPhase::Stationary, {0, 0}},
        {int(TouchPhase::Moved), {110, 95}, 1, TouchPhase::Stationary, {0, 0}},
        {int(TouchPhase::Ended), {120, 95}, 1, TouchPhase::Ended, {10, 0}},
        {-1, {}, 0, TouchPhase::Ended, {}},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        if (r.phase >= 0) input->InjectTouch(0, TouchPhase(r.phase), r.at);
        Frame();
        ASSERT_EQ(Input::touchCount(), r.count) << "frame " << i;
        // With no touches there is no index 0 to read.
        if (!r.count) continue;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(PhaseName(t.phase), PhaseName(r.want)) << "frame " << i;
        EXPECT_EQ(t.deltaPosition, r.delta) << "frame " << i;
    }

    // Press, move and release arriving before one frame are seen over three frames, the
    // press at its own point.
    input->InjectTouch(3, TouchPhase::Began, {50, 50});
    // The move gets no phase of its own: the first frame shows Began at x 50, the second Ended at
    // x 60, and the third has no touch.
    input->InjectTouch(3, TouchPhase::Moved, {60, 50});
    input->InjectTouch(3, TouchPhase::Ended, {60, 50});
    const TouchPhase seen[] = {TouchPhase::Began, TouchPhase::Ended};
    const Vec2 where[] = {{50, 50}, {60, 50}};
    for (int i = 0; i < 2; ++i) {
        Frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, seen[i]);
        EXPECT_EQ(Input::GetTouch(0).position, where[i]);
    }
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingerZeroDrivesThePointerOtherFingersDoNot) {
    input->InjectTouch(0, TouchPhase::Began, {200, 300});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{200, 300}));
    // The same point measured from the bottom edge: 1280 - 300 = 980.
    EXPECT_EQ(Input::MousePositionYUp(), (Vec2{200, 980}));

    input->InjectTouch(1, TouchPhase::Began, {400, 500});
    input->InjectTouch(0, TouchPhase::Moved, {210, 300});
    Frame();
    // The button-down query holds only for the frame of the press, while GetMouseButton stays true
    // as long as finger 0 is held.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{210, 300}));
    EXPECT_EQ(Input::touchCount(), 2);

    // Lifting the second finger must not release the pointer, which belongs to finger 0.
    input->InjectTouch(1, TouchPhase::Ended, {400, 500});
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    input->InjectTouch(0, TouchPhase::Ended, {210, 300});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // One more frame shows that the button-up query, too, lasts a single frame.
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    Target("A", {0, 0, 720, 1280});
    Input::multiTouchEnabled = false;
    input->InjectTouch(0, TouchPhase::Began, {100, 100});
    input->InjectTouch(1, TouchPhase::Began, {300, 300});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    input->InjectTouch(0, TouchPhase::Ended, {100, 100});
    // The first frame reports finger 0 as Ended and the second removes it. Finger 1 is still down
    // at that point, so a count of zero shows it does not take over the free place.
    Frame();
    Frame();
    // The second finger went down while the first was held: ignored for its whole life.
    EXPECT_EQ(Input::touchCount(), 0);
    std::vector<std::string> want{"Down A/0", "Up A/0", "Click A/0"};
    EXPECT_EQ(g_log, want);
}

// Runs each case on a single node covering 100 to 300 in both directions, starting from a press at
// (150, 150), and compares the whole log, so an extra event fails as well as a missing one.
TEST_F(InputTest, RelayEventOrder) {
    struct Case {
        const char* name;
        int pointer;         // -1 mouse, else finger id
        int screenWidth;
        const char* steps;   // one frame each: d down, m move by (move.x, move.y), u up
        Vec2 move;
        std::vector<std::string> want;
        const char* entries = "DUCBGE";
    };
    // The first move past the threshold gives BeginDrag and Drag in the same frame, later moves
    // only Drag, and a drag leaves no Click. At width 720 a move of (6, 6), about 8.5 pixels, is
    // still a click while 30 is a drag. At width 1440 a move of 15 corresponds to 7.5 at 720 and
    // stays a click. Moving by 300 puts the release at y 450, outside the node, so Click is
    // missing there.
    const Case cases[] = {
        {"tap", 0, 720, "du", {}, {"Down A/0", "Up A/0", "Click A/0"}},
        {"mouse tap", -1, 720, "du", {}, {"Down A/-1", "Up A/-1", "Click A/-1"}},
        {"drag", 0, 720, "dmmu", {30, 0},
         {"Down A/0", "BeginDrag A/0", "Drag A/0", "Drag A/0", "EndDrag A/0", "Up A/0"}},
        {"mouse drag", -1, 720, "dmu", {0, 40},
         {"Down A/-1", "BeginDrag A/-1", "Drag A/-1", "EndDrag A/-1", "Up A/-1"}},
        {"below threshold", 0, 720, "dmu", {6, 6}, {"Down A/0", "Up A/0", "Click A/0"}},
        {"threshold scales with width", 0, 1440, "dmu", {15, 0},
         {"Down A/0", "Up A/0", "Click A/0"}},
        {"released elsewhere", 0, 720, "dmu", {0, 300}, {"Down A/0", "Up A/0"}, "DUC"},
        {"drag without drag entries", 0, 720, "dmu", {30, 0}, {"Down A/0", "Up A/0", "Click A/0"}, "DUC"},
        // A tap is a click that stayed put: a slide over the node is none.
        {"tap entry", 0, 720, "du", {}, {"Click A/0", "Tap A/0"}, "CT"},
        {"tap entry below threshold", 0, 720, "dmu", {6, 6}, {"Click A/0", "Tap A/0"}, "CT"},
        {"tap entry after a slide", 0, 720, "dmu", {30, 0}, {"Click A/0"}, "CT"},
        {"tap entry only, after a slide", 0, 720, "dmmu", {30, 0}, {}, "T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        // Nodes of earlier cases stay in the engine but can no longer be hit once their areas are
        // gone.
        areas.clear();
        Target("A", {100, 100, 200, 200}, c.entries);
        // Keeps the height in proportion: 720 gives 1280 and 1440 gives 2560.
        input->SetScreenSize(c.screenWidth, c.screenWidth * 16 / 9);
        Vec2 at{150, 150};
        for (const char* s = c.steps; *s; ++s) {
            // Moves add up, so "dmmu" with 30 to the right ends at x 210, still inside the node.
            // The release then happens at the last point reached.
            if (*s == 'm') at = at + c.move;
            bool mouse = c.pointer < 0;
            if (*s == 'd') mouse ? input->InjectMouse(0, true, at) : input->InjectTouch(c.pointer, TouchPhase::Began, at);
            if (*s == 'm') mouse ? input->InjectMouseMove(at) : input->InjectTouch(c.pointer, TouchPhase::Moved, at);
            if (*s == 'u') mouse ? input->InjectMouse(0, false, at) : input->InjectTouch(c.pointer, TouchPhase::Ended, at);
            // A frame after every step keeps a press, move and release from being merged into
            // fewer frames.
            Frame();
        }
        EXPECT_EQ(g_log, c.want);
    }
}

TEST_F(InputTest, DisabledRelayGetsNothing) {
    Node* a = Target("A", {0, 0, 720, 1280});
    // The node is still under the finger and its entries are still bound, so the empty log comes
    // from the disabled relay alone.
    a->GetComponent<PointerRelay>()->SetEnabled(false);
    input->InjectTouch(0, TouchPhase::Began, {10, 10});
    Frame();
    input->InjectTouch(0, TouchPhase::Ended, {10, 10});
    Frame();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(InputTest, TwoFingersOnTwoNodesDragIndependently) {
    Target("A", {0, 0, 300, 300});
    Target("B", {400, 400, 300, 300});
    input->InjectTouch(0, TouchPhase::Began, {100, 100});
    input->InjectTouch(1, TouchPhase::Began, {500, 500});
    Frame();
    // Each finger moves in a frame of its own, far enough to start a drag, so the log shows which
    // finger caused which events.
    input->InjectTouch(0, TouchPhase::Moved, {150, 100});
    Frame();
    input->InjectTouch(1, TouchPhase::Moved, {500, 560});
    Frame();
    input->InjectTouch(0, TouchPhase::Ended, {150, 100});
    Frame();
    // Finger 0 has been lifted and finger 1 is still held, so ending one drag must leave the other
    // running.
    EXPECT_TRUE(events->IsDragging(1));
    EXPECT_FALSE(events->IsDragging(0));
    input->InjectTouch(1, TouchPhase::Ended, {500, 560});
    Frame();
    std::vector<std::string> want{"Down A/0",      "Down B/1",  "BeginDrag A/0", "Drag A/0",
                                  "BeginDrag B/1", "Drag B/1",  "EndDrag A/0",   "Up A/0",
                                  "EndDrag B/1",   "Up B/1"};
    EXPECT_EQ(g_log, want);
}

TEST_F(InputTest, DragBubblesToTheNearestAncestorThatDrags) {
    // The parent has only drag entries and the child on top only Down. The press therefore goes to
    // C while the drag has to look further up.
    Node* parent = Target("P", {0, 0, 720, 1280}, "BGE");
    Target("C", {100, 100, 100, 100}, "D", parent);
    input->InjectTouch(0, TouchPhase::Began, {150, 150});
    Frame();
    // The finger leaves the child, which ends at y 200, yet the drag goes on at the parent. C gets
    // no further log entries because its Up and Click are not bound.
    input->InjectTouch(0, TouchPhase::Moved, {150, 250});
    Frame();
    input->InjectTouch(0, TouchPhase::Ended, {150, 250});
    Frame();
    std::vector<std::string> want{"Down C/0", "BeginDrag P/0", "Drag P/0", "EndDrag P/0"};
    EXPECT_EQ(g_log, want);
}

TEST_F(InputTest, CtrlOrRightButtonPressAddsAMirroredFinger) {
    // Both ways of making the pair must behave alike: Ctrl held with the left button, then the
    // right button without Ctrl.
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right button" : "ctrl");
        int button = right ? 1 : 0;
        if (!right) input->InjectKey(KeyCode::Ctrl, true);
        input->InjectMouse(button, true, {300, 400});
        Frame();
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
        EXPECT_EQ(Input::GetTouch(1).position, (Vec2{300, 400}));
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
        // The pair acts as a press of the primary button even when the right button made it.
        EXPECT_TRUE(Input::GetMouseButtonDown(0));

        input->InjectMouseMove({330, 400});
        Frame();
        Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        EXPECT_EQ(t0.position, (Vec2{330, 400}));
        // The second finger is the mouse position mirrored through the press point: 300 - (330 -
        // 300) = 270.
        EXPECT_EQ(t1.position, (Vec2{270, 400}));
        EXPECT_EQ(t0.phase, TouchPhase::Moved);
        EXPECT_EQ(t1.deltaPosition, (Vec2{-30, 0}));

        // The wheel over the pressed point spreads (up) and closes (down) the pair.
        input->InjectWheel(1);
        Frame();
        // One wheel step moves each finger 20 pixels further from the press point, so the distance
        // of 30 becomes 50: 350 and 250.
        EXPECT_EQ(Input::GetTouch(0).position, (Vec2{350, 400}));
        EXPECT_EQ(Input::GetTouch(1).position, (Vec2{250, 400}));
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
        // The pair has used up the wheel step, so nothing is left to report as scrolling.
        EXPECT_EQ(Input::mouseScrollDelta(), 0);
        // Five steps back would take 100 pixels from a distance of 50, so the distance stops at
        // zero.
        input->InjectWheel(-5);  // they meet at the press point and do not cross
        Frame();
        EXPECT_EQ(Input::GetTouch(0).position, (Vec2{300, 400}));
        EXPECT_EQ(Input::GetTouch(1).position, (Vec2{300, 400}));

        input->InjectMouse(button, false, {330, 400});
        if (!right) input->InjectKey(KeyCode::Ctrl, false);
        Frame();
        // Both fingers stay listed as Ended for one frame and are gone in the next, which leaves
        // the second round a clean start.
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
        Frame();
        EXPECT_EQ(Input::touchCount(), 0);
    }
    // A plain press is the mouse alone (one pointer, which touch-reading code sees as
    // touch 0), and the wheel then scrolls.
    input->InjectMouse(0, true, {300, 400});
    input->InjectWheel(2);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input->Pointers().size(), 1u);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mouseScrollDelta(), 2);
}

TEST_F(InputTest, HighDensityScreenTurnsWindowUnitsIntoOutputPixels) {
    // A phone's browser: the window is 720 x 1280 units, the output twice as many pixels.
    input->SetScreenSize(1440, 2560);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // Mouse events arrive in window units and are scaled by output size over window size: 360 *
    // 1440 / 720 = 720 and 320 * 2560 / 1280 = 640.
    press.button.x = 360;
    press.button.y = 320;
    input->HandleSdlEvent(press, 720, 1280);
    Frame();
    EXPECT_EQ(Input::mousePosition(), (Vec2{720, 640}));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 5;
    // SDL gives finger positions as fractions of the window, so they scale by the output size
    // directly: 0.25 * 1440 = 360 and 0.75 * 2560 = 1920.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    input->HandleSdlEvent(finger, 720, 1280);
    Frame();
    // The left button is still down here, but with a real finger on the screen the mouse is not
    // counted as a touch.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{360, 1920}));
    EXPECT_EQ(Input::ScreenWidth(), 1440);  // the window's size does not replace the output's
}

TEST_F(InputTest, LeavingTheWindowEndsTheDragAsARelease) {
    Target("A", {0, 0, 720, 1280});
    // The fixed ids make every event of this helper belong to the same finger. SDL's id 77 does
    // not reach the log: as the first finger down it is reported as pointer 0.
    auto finger = [&](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 77;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input->HandleSdlEvent(e, 720, 1280);
    };
    // SDL sets `which` to SDL_TOUCH_MOUSEID on mouse events it makes from touches. That value lets
    // the test send such a copy beside the finger event, while 0 stands for a real mouse.
    auto mouseButton = [&](Uint32 type, int x, int y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        input->HandleSdlEvent(e, 720, 1280);
    };
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    mouseButton(SDL_MOUSEBUTTONDOWN, 360, 640, SDL_TOUCH_MOUSEID);  // SDL's copy: ignored
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{360, 640}));
    finger(SDL_FINGERMOTION, 0.9f, 0.5f);
    Frame();
    // 1.2 lies beyond the right edge, at 1.2 * 720 = 864. The release brings 216 pixels of
    // movement from x 648, which accounts for the second Drag in the expected log.
    finger(SDL_FINGERUP, 1.2f, 0.5f);
    mouseButton(SDL_MOUSEBUTTONUP, 864, 640, SDL_TOUCH_MOUSEID);
    Frame();
    // The last movement is still dragged before the drag ends.
    std::vector<std::string> want{"Down A/0", "BeginDrag A/0", "Drag A/0", "Drag A/0",
                                  "EndDrag A/0", "Up A/0"};
    EXPECT_EQ(g_log, want);

    g_log.clear();
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, 0);
    Frame();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 200;
    input->HandleSdlEvent(move, 720, 1280);
    Frame();
    // No button-up event is sent: leaving the window alone has to release the held button.
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    input->HandleSdlEvent(leave, 720, 1280);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Only one Drag this time, since the leave event brings no new position.
    want = {"Down A/-1", "BeginDrag A/-1", "Drag A/-1", "EndDrag A/-1", "Up A/-1"};
    EXPECT_EQ(g_log, want);
}

TEST_F(InputTest, PointerOverUiAndRelayShorthand) {
    Target("A", {100, 100, 100, 100});
    input->InjectMouseMove({150, 150});
    Frame();
    EXPECT_TRUE(events->IsPointerOverUI());
    input->InjectMouseMove({500, 500});
    Frame();
    EXPECT_FALSE(events->IsPointerOverUI());
    // No finger 0 is down, so asking about that pointer gives false. The calls without an argument
    // follow the mouse, which hovers here with no button pressed.
    EXPECT_FALSE(events->IsPointerOverUI(0));

    std::vector<std::string> errors;
    // An entry takes one binding or a list of them, and a relay given as a bare string is
    // shorthand for its Down entry.
    auto proto = Resources::Build(R"J({"name": "R", "children": [
        {"name": "X", "relay": {"Drag": "InputProbe.Drag", "EndDrag": ["InputProbe.EndDrag", "InputProbe.Up"]}},
        {"name": "Y", "relay": "InputProbe.Down"}]})J", "relay.json", &errors);
    // Stops here if the build failed, since the lines below use proto, and prints the first error
    // if there is one.
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
    auto* x = proto->Find("X")->GetComponent<PointerRelay>();
    auto* y = proto->Find("Y")->GetComponent<PointerRelay>();
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->drag.size(), 1u);
    EXPECT_EQ(x->endDrag.size(), 2u);
    EXPECT_EQ(y->down.size(), 1u);
    EXPECT_FALSE(y->WantsPointerEvent(PointerEventKind::Drag));
    // X binds Drag and EndDrag but not BeginDrag, and still has to accept BeginDrag, because a
    // node that wants any part of a drag must be found when the drag starts.
    EXPECT_TRUE(x->WantsPointerEvent(PointerEventKind::BeginDrag));
}
