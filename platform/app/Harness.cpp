/*
 * Plays script statements by injecting touches and keys into Input and stepping the host's frames
 * between them. Run loops over Step, Step passes one statement to Execute, and Execute tries the
 * registered handlers before its own keywords and leaves the "expect" ones to Expect. A failing
 * call puts what it saw in a string that Step turns into the failure message. The handlers, level
 * root provider and sound groups are static and shared by every Harness, while the finger state
 * and the sound mark belong to one object.
 */
#include "platform/app/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/audio/AudioLog.h"
#include "platform/core/AppPause.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {

struct Registration {
    Harness::Handler handler;
};

// The map is built on the first call, so a registration made during another file's static
// initialisation finds it ready. LevelRoot and SoundGroups work the same way.
std::map<std::string, Registration>& Statements() {
    static std::map<std::string, Registration> m;
    return m;
}

std::function<Node*()>& LevelRoot() {
    static std::function<Node*()> fn;
    return fn;
}

std::map<std::string, std::function<bool(const std::string&)>>& SoundGroups() {
    // rfind with position 0 can match only at the start, so this is a prefix test: "fail2" belongs
    // to the group, "levelfail" does not.
    static std::map<std::string, std::function<bool(const std::string&)>> m = {
        {"fail", [](const std::string& c) { return c.rfind("fail", 0) == 0; }},
        {"win", [](const std::string& c) { return c.rfind("win", 0) == 0; }},
    };
    return m;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Every node called name under root (root included when it matches); "A/B" paths match
// a node A anywhere and then the relative path B below it.
void Collect(Node* root, const std::string& name, std::vector<Node*>& out) {
    if (!root) return;
    // For "A/B/C" the head is "A", searched at any depth, and "B/C" is then looked up from each A
    // found.
    size_t slash = name.find('/');
    std::string head = slash == std::string::npos ? name : name.substr(0, slash);
    std::vector<Node*> heads;
    // A root without a parent is not added by its own name here. The std::find test below keeps a
    // node reached twice from counting as two matches, which Resolve would report as ambiguous.
    if (root->name == head && root->Parent()) heads.push_back(root);
    root->FindAllDeep(head, heads);
    for (Node* h : heads) {
        if (h->IsDestroyed()) continue;
        Node* n = slash == std::string::npos ? h : h->Find(name.substr(slash + 1));
        if (n && !n->IsDestroyed() && std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    }
}

// Why a node is hidden: itself or the first inactive ancestor.
std::string HiddenReason(Node* n) {
    if (!n->ActiveSelf()) return "it is inactive";
    for (Node* p = n->Parent(); p; p = p->Parent())
        if (!p->ActiveSelf()) return "its parent " + p->name + " is inactive";
    return "it is hidden";
}

// Reads a pref as text without knowing its type. The string read uses an unlikely marker as its
// default, and getting the marker back sends the key on to the number path. A missing key gives
// "".
std::string PrefText(const std::string& key) {
    Prefs& p = Prefs::Global();
    if (!p.HasKey(key)) return "";
    const std::string marker = "\x01no string\x01";
    std::string s = p.GetString(key, marker);
    if (s != marker) return s;
    float f = p.GetFloat(key, 0);
    // Whole numbers are read again as int, because the stream below keeps six significant digits
    // and would print 1234567 as 1.23457e+06. The 2e9 bound keeps the value inside the int range.
    if (std::floor(f) == f && std::fabs(f) < 2e9f) return std::to_string(p.GetInt(key, 0));
    std::ostringstream o;
    o << f;
    return o.str();
}

// Equal text matches at once. Otherwise both sides must be numbers to their last character, so
// "1.50" equals "1.5" but "3" does not equal "3 coins".
bool SameValue(const std::string& stored, const std::string& want) {
    if (stored == want) return true;
    char* e1 = nullptr;
    char* e2 = nullptr;
    double a = std::strtod(stored.c_str(), &e1);
    double b = std::strtod(want.c_str(), &e2);
    return e1 != stored.c_str() && *e1 == '\0' && e2 != want.c_str() && *e2 == '\0' &&
           std::fabs(a - b) < 1e-6;
}

}  // namespace

Harness::Harness(HarnessHost& host) : host_(host) {}

void Harness::RegisterStatement(const std::string& keyword, Handler handler,
                                StatementArgCheck check) {
    // The two tables must change together: Script's lets the parser accept the keyword, this one
    // runs it. Registering a keyword again replaces its handler and its check.
    Statements()[keyword] = {std::move(handler)};
    Script::AddKeyword(keyword, std::move(check));
}

void Harness::UnregisterStatement(const std::string& keyword) {
    Statements().erase(keyword);
    Script::RemoveKeyword(keyword);
}

void Harness::SetLevelRootProvider(std::function<Node*()> provider) {
    LevelRoot() = std::move(provider);
}

void Harness::SetSoundGroup(const std::string& name,
                            std::function<bool(const std::string&)> matches) {
    SoundGroups()[name] = std::move(matches);
}

// --- frames and fingers ------------------------------------------------------------------

void Harness::Frames(int n) {
    for (int i = 0; i < n; ++i) host_.StepFrame();
}

void Harness::Wait(float seconds) {
    if (seconds <= 0) return;
    // Background work gets its real-time wait before the simulated frames run. The bound follows
    // the requested time between 0.5 and 5 seconds: a wait of 0.2 allows 0.5, a wait of 60 allows
    // 5.
    host_.WaitIdle(std::min<double>(kWaitIdleSeconds, std::max(0.5, double(seconds))));
    // Rounds up to whole frames, so 0.51 s (30.6 frames) takes 31. Subtracting 1e-3 stops a float
    // error just above a whole number from adding a frame: 0.5 s stays at 30.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3)));
    Frames(frames);
}

bool Harness::WaitUntil(const std::function<bool()>& cond, float maxSeconds) {
    int frames = std::max(0, static_cast<int>(std::ceil(maxSeconds / kFrameSeconds - 1e-3)));
    for (int i = 0; i < frames; ++i) {
        if (cond()) return true;
        host_.StepFrame();
    }
    // This last check sees the result of the final frame, and it is the only check when maxSeconds
    // is 0 or less.
    return cond();
}

Vec2 Harness::CanvasToScreen(Vec2 c) const {
    // On a 1080x1920 output, canvas (0,0) becomes pixel (540,960) and the top right corner
    // (360,640) becomes (1080,0).
    return {(c.x + kReferenceWidth / 2) * host_.ScreenWidth() / kReferenceWidth,
            (kReferenceHeight / 2 - c.y) * host_.ScreenHeight() / kReferenceHeight};
}

Vec2 Harness::ScreenToCanvas(Vec2 px) const {
    // The lower limit of 1 avoids a division by zero when the host reports an empty output.
    return {px.x * kReferenceWidth / std::max(1, host_.ScreenWidth()) - kReferenceWidth / 2,
            kReferenceHeight / 2 - px.y * kReferenceHeight / std::max(1, host_.ScreenHeight())};
}

Vec2 Harness::CanvasDeltaToScreen(Vec2 d) const {
    // A move has no origin, so the half-size shift is left out and only scale and the y flip
    // apply: (0,100) on 1080x1920 becomes (0,-150).
    return {d.x * host_.ScreenWidth() / kReferenceWidth,
            -d.y * host_.ScreenHeight() / kReferenceHeight};
}

void Harness::FingerDown(Vec2 px) {
    if (!Input::current) return;
    // A finger still held is lifted first, so that touch 0 gets an Ended before its next Began.
    if (fingerDown_) FingerUp();
    Input::current->InjectTouch(0, TouchPhase::Began, px);
    fingerDown_ = true;
    fingerPos_ = px;
}

void Harness::FingerMove(Vec2 px) {
    if (!Input::current || !fingerDown_) return;
    Input::current->InjectTouch(0, TouchPhase::Moved, px);
    fingerPos_ = px;
}

void Harness::FingerUp() {
    if (!Input::current || !fingerDown_) return;
    // The lift is reported where the finger was last placed, so releasing never moves it.
    Input::current->InjectTouch(0, TouchPhase::Ended, fingerPos_);
    fingerDown_ = false;
}

void Harness::TapAt(Vec2 px) {
    FingerDown(px);
    Frames(2);
    FingerUp();
    Frames(2);
}

void Harness::DragPx(Vec2 a, Vec2 b) {
    FingerDown(a);
    Frames(2);
    Vec2 d = b - a;
    // Short drags still take 8 moves: 100 px would need 5 steps of 20 px but gets 8 of 12.5 px. A
    // 400 px drag takes 20.
    int steps = std::max(8, static_cast<int>(std::ceil(d.Length() / kDragStepPx)));
    for (int i = 1; i <= steps; ++i) {
        FingerMove(a + d * (static_cast<float>(i) / steps));
        Frames(1);
    }
    // One more frame passes with the finger resting at b before it lifts.
    Frames(1);
    FingerUp();
    Frames(2);
}

// --- node lookup -------------------------------------------------------------------------

Node* Harness::Resolve(const std::string& name, std::string& error) const {
    Engine* e = Engine::TryGet();
    if (!e) {
        error = "no scene is running";
        return nullptr;
    }
    std::vector<Node*> found;
    // The scene is searched only when the level yields nothing. One match in the level therefore
    // wins over namesakes elsewhere, while two matches in the level are an error whatever the rest
    // of the scene holds.
    Node* level = LevelRoot() ? LevelRoot()() : nullptr;
    if (level && !level->IsDestroyed()) Collect(level, name, found);
    if (found.empty()) Collect(e->Root(), name, found);
    if (found.size() == 1) return found[0];
    if (found.empty()) {
        error = "no node called " + name;
    } else {
        error = "the name " + name + " is ambiguous (" + std::to_string(found.size()) +
                " nodes: ";
        // At most four paths are listed, which keeps the message short; the total count is already
        // in it.
        for (size_t i = 0; i < found.size() && i < 4; ++i)
            error += (i ? ", " : "") + found[i]->Path();
        error += found.size() > 4 ? ", ...)" : ")";
    }
    return nullptr;
}

Vec2 Harness::NodeScreenPoint(Node* n) const {
    Vec3 world = n->Position();
    if (auto* rt = n->GetComponent<RectTransform>()) {
        Vec3 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 are taken as diagonal opposites, so their mean is the centre of the
        // rectangle, whatever the node's own position is.
        world = (c[0] + c[2]) * 0.5f;
    }
    // Through the camera the node is seen by (its canvas's, else the main camera).
    return Canvas::ViewFor(n).WorldToPixel(world);
}

bool Harness::ScreenPoint(const ScriptTarget& t, Vec2& px, std::string& error) const {
    if (t.isPoint) {
        px = CanvasToScreen(t.point);
        return true;
    }
    Node* n = Resolve(t.node, error);
    if (!n) return false;
    // A finger can't be aimed at an inactive node, so the statement fails here with the reason
    // instead of touching whatever lies at that spot. Plain points have no such check.
    if (!n->ActiveInHierarchy()) {
        error = t.node + " is hidden (" + HiddenReason(n) + ")";
        return false;
    }
    px = NodeScreenPoint(n);
    return true;
}

// --- running -----------------------------------------------------------------------------

int Harness::Run(const Script& script) {
    size_t next = 0;
    while (Step(script, next)) {
    }
    return failure_.empty() ? 0 : 1;
}

// next carries the whole progress between calls. For three statements, 0 to 2 run one each, 3
// prints the pass verdict and 4 means the end was already reported. Index 0 also clears the
// failure of an earlier run, and an empty script passes.
bool Harness::Step(const Script& script, size_t& next) {
    if (next == 0) failure_.clear();
    if (next > script.statements.size()) return false;  // already ended
    if (next == script.statements.size()) {
        std::fprintf(stdout, "script passed\n");
        std::fflush(stdout);
        ++next;
        return false;
    }
    const ScriptStatement& st = script.statements[next++];
    std::string seen;
    // True is returned after the last statement too; the pass verdict comes from the following
    // call.
    if (Execute(st, seen)) return true;
    failure_ = script.file + ":" + std::to_string(st.line) + ": " + st.text + ": " + seen;
    std::fprintf(stdout, "%s\n", failure_.c_str());
    std::fflush(stdout);
    // A failure between press and release would leave the touch held, so it is lifted and one
    // frame lets the game see that.
    if (fingerDown_) {
        FingerUp();
        Frames(1);
    }
    // Jumps past the index that prints "script passed", so another call after a failure returns
    // false silently.
    next = script.statements.size() + 1;
    return false;
}

bool Harness::Execute(const ScriptStatement& st, std::string& seen) {
    // Registered handlers come first and can replace a built-in statement of the same keyword. An
    // entry with an empty handler falls through to the built-in code.
    auto reg = Statements().find(st.keyword);
    if (reg != Statements().end() && reg->second.handler)
        return reg->second.handler(*this, st, seen);

    const std::string& k = st.keyword;
    if (k == "tap" || k == "press") {
        Vec2 px;
        if (!ScreenPoint(st.from, px, seen)) return false;
        if (k == "tap") {
            TapAt(px);
        } else {
            // The finger stays down after a press, across the following statements, until a
            // release or another finger statement lifts it.
            FingerDown(px);
            Frames(2);
        }
        return true;
    }
    if (k == "release") {
        if (!fingerDown_) {
            seen = "the finger is not down";
            return false;
        }
        FingerUp();
        Frames(2);
        return true;
    }
    if (k == "drag") {
        Vec2 a, b;
        if (!ScreenPoint(st.from, a, seen)) return false;
        if (st.hasTo) {
            if (!ScreenPoint(st.to, b, seen)) return false;
        } else {
            // The offset is in canvas units, so it is converted before being added to the start,
            // which is already in pixels.
            b = a + CanvasDeltaToScreen(st.offset);
        }
        DragPx(a, b);
        return true;
    }
    if (k == "swipe") {
        // Without a target the swipe starts at the canvas centre; with one, ScreenPoint overwrites
        // a.
        Vec2 a = CanvasToScreen({0, 0});
        if (st.hasTarget && !ScreenPoint(st.from, a, seen)) return false;
        // The parser admits only four directions, so the last case is "down". These vectors have y
        // up, and CanvasDeltaToScreen turns them over for the screen.
        Vec2 dir = st.word == "left" ? Vec2{-1, 0}
                 : st.word == "right" ? Vec2{1, 0}
                 : st.word == "up" ? Vec2{0, 1} : Vec2{0, -1};
        Vec2 d = CanvasDeltaToScreen(dir * kSwipeLength);
        FingerDown(a);
        Frames(1);
        // 300 canvas units in 6 moves make 50 units per frame.
        for (int i = 1; i <= kSwipeFrames; ++i) {
            FingerMove(a + d * (static_cast<float>(i) / kSwipeFrames));
            Frames(1);
        }
        FingerUp();
        Frames(2);
        return true;
    }
    if (k == "pinch") {
        Vec2 c;
        if (!ScreenPoint(st.from, c, seen)) return false;
        if (!Input::current) {
            seen = "no input";
            return false;
        }
        // The pinch uses touch 0 itself, so a held finger must end first. Its touches bypass
        // FingerDown, which leaves fingerDown_ false throughout.
        if (fingerDown_) FingerUp();
        // Half distances between the fingers, canvas units, horizontally about the centre.
        float from = st.word == "out" ? 30.f : 150.f, to = st.word == "out" ? 150.f : 30.f;
        auto place = [&](float half, TouchPhase phase) {
            Vec2 off = CanvasDeltaToScreen({half, 0});
            Input::current->InjectTouch(0, phase, c - off);
            Input::current->InjectTouch(1, phase, c + off);
        };
        place(from, TouchPhase::Began);
        Frames(2);
        for (int i = 1; i <= kPinchFrames; ++i) {
            place(from + (to - from) * (static_cast<float>(i) / kPinchFrames), TouchPhase::Moved);
            Frames(1);
        }
        place(to, TouchPhase::Ended);
        Frames(2);
        return true;
    }
    if (k == "wait") {
        Wait(st.seconds);
        return true;
    }
    if (k == "pause" || k == "resume") {
        // No frame passes here, and the script's pause reason stays set until a "resume" statement
        // clears it.
        AppPause::Set(PauseReason::Script, k == "pause");
        return true;
    }
    if (k == "key" && Input::current) {  // pressed and released, a frame each, as a keyboard would
        // The parser accepts only escape, return and space, so the remaining case is space.
        const KeyCode key = st.word == "escape" ? KeyCode::Escape
                            : st.word == "return" ? KeyCode::Return : KeyCode::Space;
        Input::current->InjectKey(key, true);
        Frames(1);
        Input::current->InjectKey(key, false);
        Frames(1);
        return true;
    }
    if (k == "screenshot") {
        std::string error;
        if (!host_.Screenshot(st.rest, error)) {
            seen = "cannot write the screenshot: " + error;
            return false;
        }
        return true;
    }
    if (k.rfind("expect ", 0) == 0) return Expect(st, seen);
    // A keyword the parser knows but nobody registered ends here, for example "level" without a
    // handler.
    seen = "needs the game scene (the statement is not wired up here)";
    return false;
}

bool Harness::Expect(const ScriptStatement& st, std::string& seen) {
    const std::string& k = st.keyword;
    if (k == "expect shown" || k == "expect hidden") {
        Node* n = Resolve(st.word, seen);
        // A node that can't be resolved fails both checks, so "expect hidden" does not pass for a
        // missing or ambiguous name.
        if (!n) return false;
        bool shown = n->ActiveInHierarchy();
        if (shown == (k == "expect shown")) return true;
        seen = shown ? st.word + " is shown" : st.word + " is hidden (" + HiddenReason(n) + ")";
        return false;
    }
    if (k == "expect text") {
        Node* n = Resolve(st.word, seen);
        if (!n) return false;
        Label* label = n->GetComponent<Label>();
        if (!label) {
            seen = st.word + " has no label";
            return false;
        }
        // The whole text must match exactly, case included. An empty st.rest matches an empty
        // label.
        if (label->text == st.rest) return true;
        seen = "the label shows " + Quote(label->text);
        return false;
    }
    if (k == "expect still") {
        Engine* e = Engine::TryGet();
        // An empty answer means nothing asks for the next frame; having no engine counts the same.
        seen = e ? e->WhoWantsNextFrame() : "";
        if (seen.empty()) return true;
        seen += " wants every frame";
        return false;
    }
    if (k == "expect log") {
        if (Log::Contains(st.rest)) return true;
        const auto& lines = Log::Lines();
        seen = "no log line contains " + Quote(st.rest);
        if (!lines.empty()) seen += "; the last one is " + Quote(lines.back());
        return false;
    }
    if (k == "expect pref") {
        std::string stored = PrefText(st.word);
        // PrefText gives "" for a missing key as well as for an empty string, so this test is what
        // tells the two apart in the message.
        if (!Prefs::Global().HasKey(st.word)) {
            seen = "pref " + st.word + " is not set";
            return false;
        }
        if (SameValue(stored, st.rest)) return true;
        seen = "pref " + st.word + " is " + Quote(stored);
        return false;
    }
    if (k == "expect sound") {
        auto played = AudioLog::Played();
        // Normally the mark is an index: with a mark of 3 and 5 entries recorded, entries 3 and 4
        // are new.
        size_t from = soundMark_;
        if (played.size() < soundMark_) from = 0;  // the record was cleared
        if (played.size() >= AudioLog::kLimit) {
            // A full record drops its oldest starts, so indexes shift: go by start time.
            from = played.size();
            while (from > 0 && played[from - 1].time > soundMarkTime_) --from;
        }
        auto group = SoundGroups().find(st.word);
        std::vector<std::string> names;
        bool found = false;
        for (size_t i = from; i < played.size(); ++i) {
            const std::string& name = played[i].name;
            names.push_back(name);
            // Either the exact clip name or the group's predicate will do, so a clip named just
            // like a group matches too.
            if (name == st.word || (group != SoundGroups().end() && group->second(name)))
                found = true;
        }
        // The mark moves past everything looked at, matching or not, so one sound can't satisfy
        // two checks and sounds started before this check are used up. The time of -1 for an empty
        // record lies before any start time from zero up.
        soundMark_ = played.size();
        soundMarkTime_ = played.empty() ? -1 : played.back().time;
        if (found) return true;
        if (names.empty()) {
            seen = "no sound played since the previous expect sound";
        } else {
            seen = "the sounds played were:";
            for (auto& n : names) seen += " " + n;
        }
        return false;
    }
    seen = "needs the game scene (the statement is not wired up here)";
    return false;
}

}  // namespace fw
