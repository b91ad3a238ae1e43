// The headless harness: runs a parsed Script against the running scene on the simulated
// clock. The finger acts as on a phone: it is touch 0 and also moves the pointer (through
// Input injection); pinches add touch 1. Every input statement advances frames itself (a
// tap is press, 2 frames, release, 2 frames), so checks see the settled result.
//
// Node names resolve inside the current level first (SetLevelRootProvider), then in the
// whole scene; a missing or ambiguous name fails the statement. A finger aimed at a UI node
// goes to the screen point of its rectangle's centre, at any other node to its position.
//
// The game adds statements (play, level N, expect win...) with RegisterStatement; a handler
// gets the harness (frames, waits, fingers, node lookup) and reports what it saw when the
// check does not hold. The first failing statement ends the run:
//     script.txt:12: expect text Title Hello: the label shows "Bye"
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Script.h"
#include "platform/core/Math.h"

namespace fw {

class Node;

// What the harness needs of the program: frames, screenshots and the output size.
class HarnessHost {
public:
    virtual ~HarnessHost() = default;
    // Advances the game by one simulated frame of 1/60 s (input, update, end of frame).
    virtual void StepFrame() = 0;
    // Renders the current frame now and writes it to path as PNG; false with a reason.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    // Waits up to maxSeconds of real time for outstanding background work (network);
    // nothing by default.
    virtual void WaitIdle(double maxSeconds) {}
    // Output size in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
};

class Harness {
public:
    // Runs one statement; false when it did not hold, with what was seen in `seen`.
    using Handler = std::function<bool(Harness& h, const ScriptStatement& st, std::string& seen)>;

    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kReferenceWidth = 720, kReferenceHeight = 1280;
    static constexpr float kDragStepPx = 20;       // largest finger move per frame in a drag
    static constexpr float kSwipeLength = 300;     // canvas units
    static constexpr int kSwipeFrames = 6;
    static constexpr int kPinchFrames = 20;
    static constexpr float kWaitIdleSeconds = 5;   // real-time bound of a wait's network wait

    explicit Harness(HarnessHost& host);

    // --- extension points (static: the game registers before any script is parsed) -------
    // Makes keyword ("level", "expect win", or a new one) run handler. check, when given,
    // validates the arguments at parse time (game keywords are already checked).
    static void RegisterStatement(const std::string& keyword, Handler handler,
                                  StatementArgCheck check = {});
    // Removes a registration (tests).
    static void UnregisterStatement(const std::string& keyword);
    // The node that holds the current level (null: none); names resolve there first.
    static void SetLevelRootProvider(std::function<Node*()> provider);
    // What "expect sound NAME" accepts for a group name: by default "fail" is any clip
    // whose name starts with "fail" and "win" any clip whose name starts with "win".
    static void SetSoundGroup(const std::string& name,
                              std::function<bool(const std::string& clip)> matches);

    // Runs every statement in order. Prints "script passed" and returns 0 when all held;
    // prints "FILE:LINE: STATEMENT: SEEN" and returns 1 at the first that did not.
    int Run(const Script& script);
    // Runs the statement at index next and moves next on, for a caller that spreads a
    // script over its own loop (the browser page): true while statements remain; false
    // once the script ended, after printing the verdict as Run does (FailureMessage()
    // then tells which). Start with next = 0.
    bool Step(const Script& script, size_t& next);
    // The failure message of the last Run ("" when it passed).
    const std::string& FailureMessage() const { return failure_; }
    // Runs one parsed statement (built-in or registered); false with what was seen.
    bool Execute(const ScriptStatement& st, std::string& seen);

    // --- services for statement handlers --------------------------------------------------
    HarnessHost& Host() { return host_; }
    // Advances n frames.
    void Frames(int n);
    // Advances the clock by seconds (whole frames, at least one for seconds > 0).
    void Wait(float seconds);
    // Steps frames until cond holds (checked before each frame) or maxSeconds passed;
    // true when it held.
    bool WaitUntil(const std::function<bool()>& cond, float maxSeconds);
    // The node called name (or path "A/B"): level first, then the scene. Null with the
    // reason in error when missing or ambiguous.
    Node* Resolve(const std::string& name, std::string& error) const;
    // Screen pixel of a target (canvas point or node centre); false with a reason.
    bool ScreenPoint(const ScriptTarget& t, Vec2& px, std::string& error) const;
    // Screen pixel of a node's centre (rectangle centre for UI nodes, else its position).
    Vec2 NodeScreenPoint(Node* n) const;
    // Canvas units of the 720x1280 reference (origin at the centre, y up, as in the level
    // templates) to screen pixels (origin top-left, y down), and back.
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 ScreenToCanvas(Vec2 px) const;
    // A move in canvas units (y up) as a move in screen pixels (y down).
    Vec2 CanvasDeltaToScreen(Vec2 d) const;
    // Finger 0 (also the pointer): down, move and up at screen pixels; no frames pass.
    void FingerDown(Vec2 px);
    void FingerMove(Vec2 px);
    void FingerUp();
    bool FingerIsDown() const { return fingerDown_; }
    // A full tap at px: down, 2 frames, up, 2 frames.
    void TapAt(Vec2 px);
    // Press at a, move in steps of at most kDragStepPx (one frame each), release at b.
    void DragPx(Vec2 a, Vec2 b);

private:
    bool Expect(const ScriptStatement& st, std::string& seen);

    HarnessHost& host_;
    bool fingerDown_ = false;
    Vec2 fingerPos_;
    size_t soundMark_ = 0;        // AudioLog entries already looked at by expect sound
    double soundMarkTime_ = -1;   // start time of the last of them
    std::string failure_;
};

}  // namespace fw
