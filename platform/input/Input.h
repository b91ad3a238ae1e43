// Input: the pointer (mouse, or the first finger as a phone reports it), touches with
// per-frame phases and movement, the mouse wheel and a few desktop keys.
//
// Coordinates are screen pixels of the output, origin top-left, y DOWN (the renderer's
// pixels). MousePositionYUp() gives the same point with y up from the bottom edge.
//
// Events arrive from SDL (HandleSdlEvent) or are injected (headless harness, tests); both
// are queued and applied at the start of the next frame (FrameBegin, the first engine
// system to run). Within one frame a finger, mouse button or key makes at most one
// transition: a press and a release that arrive in the same frame are seen in two frames,
// and motion that follows a press in the same frame waits for the next frame, so Began
// always reports the press point. Later events stay queued in their order.
//
// Touches: Began and Ended/Canceled are reported for exactly one frame; a finger that
// moved since the previous frame reports Moved with deltaPosition, otherwise Stationary.
// Finger 0 also drives the pointer: GetMouseButton*(0) and mousePosition() follow it
// exactly as a phone's mouse emulation does. SDL's own mouse-from-touch and
// touch-from-mouse events are ignored, so a finger is never two pointers. A finger
// released outside the window, or the window left with a mouse button held (or the focus
// lost), ends as a normal release.
//
// Desktop pinch: pressing the left button with Ctrl held, or pressing the right button,
// starts a two-finger press at the press point P instead of a mouse press: finger 0
// follows the mouse M and a mirrored finger 1 sits at 2P - M, so moving the mouse
// spreads or closes the pair about P. While that press is held each wheel notch moves
// both fingers kPinchWheelStepPx further apart (wheel up) or closer (wheel down) along
// their current axis (horizontal when they are together); they meet at P and never
// cross. Such a wheel turn is used by the pinch and reported as no scroll. Releasing the
// button that started it ends both fingers. Ctrl is read at the press only.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Engine.h"

union SDL_Event;

namespace fw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;             // small id: 0 for the first finger down, then 1, 2...
    Vec2 position;                // screen pixels, y down
    Vec2 deltaPosition;           // movement since the previous frame, pixels (0 at Began)
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;             // 2 for a quick second tap near the previous one...
};

// Desktop keys the game looks at.
enum class KeyCode { Escape, Ctrl, Shift, Space, Return, Backspace, Count };

// What the event system needs of one pointer in this frame.
struct PointerSample {
    int id = -1;                  // -1 the mouse, otherwise a fingerId
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;                // screen pixels, y down
    Vec2 delta;                   // since the previous frame, pixels
};

class Input : public EngineSystem {
public:
    Input();
    ~Input() override;

    // The running input (the last one constructed and not yet destroyed), or null.
    static Input* current;
    // When false only the first finger down is reported as a touch (and as a pointer);
    // fingers that go down while it is held are ignored for their whole life.
    static inline bool multiTouchEnabled = true;

    // Each wheel notch moves each finger of a desktop pinch this far, pixels.
    static constexpr float kPinchWheelStepPx = 20;
    // A second tap counts as a repeat within this time (s) and distance (px at 720 wide).
    static constexpr float kMultiTapTime = 0.5f;
    static constexpr float kMultiTapDistanceAt720 = 40;

    // --- the pointer (static: behaviours call these a lot) ----------------------------
    // Button b (0 left, 1 right, 2 middle) went down this frame. Finger 0 is button 0.
    static bool GetMouseButtonDown(int b);
    // Button b is held this frame (including the frame it went down).
    static bool GetMouseButton(int b);
    // Button b was released this frame.
    static bool GetMouseButtonUp(int b);
    // Pointer position, screen pixels, y down (the mouse, or finger 0 while it is down).
    static Vec2 mousePosition();
    // The same point with y measured up from the bottom edge, pixels.
    static Vec2 MousePositionYUp();
    // Wheel notches turned this frame (positive away from the user), 0 when none.
    static float mouseScrollDelta();

    // --- touches ------------------------------------------------------------------------
    // Number of touches this frame (fingers down, plus those that ended this frame). While
    // no finger is down, the plain left mouse button is also reported as touch 0 (the event
    // system still sees one pointer, the mouse), so touch-reading code plays with a mouse.
    static int touchCount();
    // Touch i of this frame, ordered by fingerId; a default Touch when out of range.
    static Touch GetTouch(int i);
    // True and the touch when finger id is reported this frame.
    static bool TryGetFinger(int fingerId, Touch& out);

    // --- keys ---------------------------------------------------------------------------
    // Key is held this frame.
    static bool GetKey(KeyCode k);
    // Key went down this frame.
    static bool GetKeyDown(KeyCode k);
    // Key was released this frame.
    static bool GetKeyUp(KeyCode k);

    // --- output size ----------------------------------------------------------------------
    // Size of the output in pixels (default 720 x 1280); the program sets it whenever the
    // output changes size.
    void SetScreenSize(int w, int h);
    static int ScreenWidth();
    static int ScreenHeight();
    // Output width / 720: how much pixel thresholds tuned at 720 px wide are scaled.
    static float PixelScale();

    // --- event sources ----------------------------------------------------------------------
    // One SDL event; windowW/windowH: size of the space mouse coordinates are reported in
    // (the window's units). Positions are turned into output pixels: on a high-density
    // screen (a phone's browser) the output has more pixels than the window has units.
    // Finger coordinates, 0..1 of the window, are multiplied by the output size.
    void HandleSdlEvent(const SDL_Event& e, int windowW, int windowH);
    // A finger event at px (screen pixels). id is the fingerId as reported; Began puts it
    // down, Moved moves it, Ended lifts it, Canceled drops it; Stationary does nothing.
    void InjectTouch(int id, TouchPhase phase, Vec2 px);
    // Mouse button (0 left, 1 right, 2 middle) pressed or released at px.
    void InjectMouse(int button, bool down, Vec2 px);
    // Mouse moved to px.
    void InjectMouseMove(Vec2 px);
    // Wheel turned by notches (positive away from the user) at the current pointer.
    void InjectWheel(float notches);
    // Key pressed or released.
    void InjectKey(KeyCode k, bool down);
    // The pointer left the window: held mouse buttons are released where the mouse was.
    void InjectWindowLeave();
    // Every finger and button is released at once (focus lost, scene reset).
    void ReleaseAll();

    // --- for the event system --------------------------------------------------------------
    // Every pointer of this frame: the reported touches, then the mouse (id -1) when its
    // left button is involved and is not standing in for fingers.
    const std::vector<PointerSample>& Pointers() const { return pointers_; }
    // True while a desktop pinch press is held.
    bool PinchActive() const { return pinch_.active; }
    // Frames at the full rate while events wait or a button, key or finger is held (drags,
    // long presses).
    FrameNeed WantsFrame() const override;

    // Applies the queued events and works out this frame's phases.
    void FrameBegin(float dt) override;

private:
    enum class RawKind {
        TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseUp, MouseMove, Wheel,
        KeyDown, KeyUp, Leave, ReleaseAll
    };
    struct RawEvent {
        RawKind kind;
        int64_t id = 0;       // external finger id, mouse button or key
        bool fromSdl = false; // SDL finger ids are mapped to small ids
        Vec2 pos;
        float amount = 0;
    };
    struct Finger {
        int id = 0;
        Vec2 pos, prevPos;
        bool began = false, ended = false, canceled = false;
        bool ignored = false;  // multi-touch off and not the first finger
        int tapCount = 1;
        uint64_t order = 0;    // press order
    };
    struct Pinch {
        bool active = false;
        int button = 0;
        int finger0 = 0, finger1 = 1;
        Vec2 press, mouse;
        float extra = 0;       // wheel offset added to |mouse - press|, pixels
    };

    void Push(RawEvent e) { queue_.push_back(e); }
    // Applies one event; false when it has to wait for the next frame.
    bool Apply(const RawEvent& e);
    int FreeFingerId() const;
    int MapSdlFinger(int64_t sdlId, bool create);
    bool FingerDown(int id, Vec2 pos);
    bool FingerMove(int id, Vec2 pos);
    bool FingerUp(int id, Vec2 pos, bool cancel);
    void PinchPlace();
    void BuildFrame();

    std::deque<RawEvent> queue_;
    std::map<int, Finger> fingers_;
    std::map<int64_t, int> sdlFingers_;  // SDL finger id -> fingerId
    uint64_t pressCounter_ = 0;

    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
    bool mouseTouched_[3] = {};   // transition already made this frame
    bool mouseMovedDeferred_ = false;
    Vec2 mousePos_, mousePrevPos_;
    bool mouseIsPinch_ = false;   // the held left button stands in for pinch fingers
    Pinch pinch_;
    float wheel_ = 0;

    bool keyHeld_[int(KeyCode::Count)] = {}, keyDown_[int(KeyCode::Count)] = {},
         keyUp_[int(KeyCode::Count)] = {};

    Vec2 pointerPos_;
    bool ptrDown_ = false, ptrHeld_ = false, ptrUp_ = false;  // from finger 0
    std::vector<Touch> touches_;
    std::vector<PointerSample> pointers_;

    double clock_ = 0;
    double lastTapTime_ = -1e9;
    Vec2 lastTapPos_;
    int lastTapCount_ = 0;

    int screenW_ = 720, screenH_ = 1280;
    Input* previous_ = nullptr;
};

}  // namespace fw
