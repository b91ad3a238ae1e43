/*
 * Raw input is queued as it arrives and turned into a stable per-frame picture of the pointer,
 * touches, wheel and keys. HandleSdlEvent converts SDL events to output pixels and, like the
 * Inject calls, only pushes onto queue_. FrameBegin clears last frame's transitions, feeds the
 * queue to Apply until an event has to wait, then has BuildFrame derive the touches and pointer
 * samples. The static accessors read the results through Input::current, so between two FrameBegin
 * calls the answers do not change as new events arrive.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace fw {

Input* Input::current = nullptr;

// Instances form a chain through previous_, so a temporary Input can take over and hand back. The
// static multiTouchEnabled is reset here, so a value set under an earlier instance does not carry
// over.
Input::Input() {
    previous_ = current;
    current = this;
    multiTouchEnabled = true;
}

Input::~Input() {
    if (current == this) current = previous_;
}

// --- static accessors -----------------------------------------------------------------------

bool Input::GetMouseButtonDown(int b) {
    if (!current || b < 0 || b > 2) return false;
    // A right-button pinch whose first finger has id 0 reports button 1 and button 0 as down
    // together, because ptrDown_ follows finger 0.
    return current->mouseDown_[b] || (b == 0 && current->ptrDown_);
}

bool Input::GetMouseButton(int b) {
    if (!current || b < 0 || b > 2) return false;
    return current->mouseHeld_[b] || current->mouseDown_[b] || (b == 0 && current->ptrHeld_);
}

bool Input::GetMouseButtonUp(int b) {
    if (!current || b < 0 || b > 2) return false;
    return current->mouseUp_[b] || (b == 0 && current->ptrUp_);
}

Vec2 Input::mousePosition() { return current ? current->pointerPos_ : Vec2{}; }

Vec2 Input::MousePositionYUp() {
    if (!current) return {};
    // With an output 1280 high, y = 100 from the top becomes 1180 from the bottom.
    return {current->pointerPos_.x, static_cast<float>(current->screenH_) - current->pointerPos_.y};
}

float Input::mouseScrollDelta() { return current ? current->wheel_ : 0.f; }

int Input::touchCount() { return current ? static_cast<int>(current->touches_.size()) : 0; }

Touch Input::GetTouch(int i) {
    // i is a position in this frame's list, not a fingerId: once finger 0 is gone, touch 0 can be
    // finger 1. TryGetFinger looks up by id instead.
    if (!current || i < 0 || i >= touchCount()) return {};
    return current->touches_[static_cast<size_t>(i)];
}

bool Input::TryGetFinger(int fingerId, Touch& out) {
    // out is left untouched when the result is false. While the left mouse button stands in for a
    // touch, it is found as finger 0.
    if (!current) return false;
    for (const Touch& t : current->touches_)
        if (t.fingerId == fingerId) {
            out = t;
            return true;
        }
    return false;
}

// In these three, k must be a real key: KeyCode::Count is the length of the arrays, not an index
// into them.
bool Input::GetKey(KeyCode k) { return current && current->keyHeld_[int(k)]; }
bool Input::GetKeyDown(KeyCode k) { return current && current->keyDown_[int(k)]; }
bool Input::GetKeyUp(KeyCode k) { return current && current->keyUp_[int(k)]; }

void Input::SetScreenSize(int w, int h) {
    // A zero or negative size is ignored and the previous one stays, which keeps PixelScale()
    // above zero.
    if (w > 0 && h > 0) {
        screenW_ = w;
        screenH_ = h;
    }
}
int Input::ScreenWidth() { return current ? current->screenW_ : 720; }
int Input::ScreenHeight() { return current ? current->screenH_ : 1280; }
// At 1440 wide the scale is 2, so a 40 px threshold becomes 80 px.
float Input::PixelScale() { return static_cast<float>(ScreenWidth()) / 720.f; }

// --- event sources -----------------------------------------------------------------------------

void Input::HandleSdlEvent(const SDL_Event& e, int windowW, int windowH) {
    // Scale from window units to output pixels. A 360-unit window with a 1080 px output gives 3,
    // so a mouse x of 100 becomes 300. A window size of zero falls back to 1 rather than dividing
    // by it.
    const float sx = windowW > 0 ? static_cast<float>(screenW_) / windowW : 1.f;
    const float sy = windowH > 0 ? static_cast<float>(screenH_) / windowH : 1.f;
    auto button = [](Uint8 b) {
        switch (b) {
            case SDL_BUTTON_LEFT: return 0;
            case SDL_BUTTON_RIGHT: return 1;
            case SDL_BUTTON_MIDDLE: return 2;
            default: return -1;
        }
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger
            int b = button(e.button.button);
            if (b < 0) return;
            InjectMouse(b, e.type == SDL_MOUSEBUTTONDOWN,
                        {static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            InjectMouseMove({static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy});
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
#if SDL_VERSION_ATLEAST(2, 0, 18)
            float y = e.wheel.preciseY;
#else
            float y = static_cast<float>(e.wheel.y);
#endif
            // SDL negates the amounts when the direction is flipped, so this restores the usual
            // sign, positive away from the user.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            // A purely horizontal scroll has y = 0 and queues nothing.
            if (y != 0) InjectWheel(y);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
            RawEvent r;
            r.kind = e.type == SDL_FINGERDOWN   ? RawKind::TouchDown
                     : e.type == SDL_FINGERUP ? RawKind::TouchUp
                                              : RawKind::TouchMove;
            // SDL's own finger id travels in the queue; Apply swaps it for a small fingerId, since
            // ids can only be handed out in event order.
            r.id = static_cast<int64_t>(e.tfinger.fingerId);
            r.fromSdl = true;
            r.pos = {e.tfinger.x * static_cast<float>(screenW_), e.tfinger.y * static_cast<float>(screenH_)};
            Push(r);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped here, so GetKeyDown is true once per physical press.
            if (e.key.repeat) return;
            int k = -1;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                // Android's back button arrives as SDLK_AC_BACK and is read as Escape.
                case SDLK_AC_BACK: k = int(KeyCode::Escape); break;
                case SDLK_LCTRL:
                case SDLK_RCTRL: k = int(KeyCode::Ctrl); break;
                case SDLK_LSHIFT:
                case SDLK_RSHIFT: k = int(KeyCode::Shift); break;
                case SDLK_SPACE: k = int(KeyCode::Space); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: k = int(KeyCode::Return); break;
                case SDLK_BACKSPACE: k = int(KeyCode::Backspace); break;
                default: return;
            }
            InjectKey(static_cast<KeyCode>(k), e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) InjectWindowLeave();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            return;
        default:
            return;
    }
}

void Input::InjectTouch(int id, TouchPhase phase, Vec2 px) {
    RawEvent r;
    switch (phase) {
        case TouchPhase::Began: r.kind = RawKind::TouchDown; break;
        case TouchPhase::Moved: r.kind = RawKind::TouchMove; break;
        case TouchPhase::Ended: r.kind = RawKind::TouchUp; break;
        case TouchPhase::Canceled: r.kind = RawKind::TouchCancel; break;
        case TouchPhase::Stationary: return;
    }
    r.id = id;
    r.pos = px;
    Push(r);
}

void Input::InjectMouse(int button, bool down, Vec2 px) {
    // Apply uses the id as an index into the three-element button arrays, so other values must not
    // reach the queue.
    if (button < 0 || button > 2) return;
    RawEvent r;
    r.kind = down ? RawKind::MouseDown : RawKind::MouseUp;
    r.id = button;
    r.pos = px;
    Push(r);
}

void Input::InjectMouseMove(Vec2 px) {
    RawEvent r;
    r.kind = RawKind::MouseMove;
    r.pos = px;
    Push(r);
}

void Input::InjectWheel(float notches) {
    RawEvent r;
    r.kind = RawKind::Wheel;
    r.amount = notches;
    Push(r);
}

void Input::InjectKey(KeyCode k, bool down) {
    // Count would index past the key arrays in Apply.
    if (k == KeyCode::Count) return;
    RawEvent r;
    r.kind = down ? RawKind::KeyDown : RawKind::KeyUp;
    r.id = int(k);
    Push(r);
}

void Input::InjectWindowLeave() {
    RawEvent r;
    r.kind = RawKind::Leave;
    Push(r);
}

// The release is queued like any other event, so presses that arrived before it are still reported
// first.
void Input::ReleaseAll() {
    RawEvent r;
    r.kind = RawKind::ReleaseAll;
    Push(r);
}

// --- frame bookkeeping ---------------------------------------------------------------------------

void Input::FrameBegin(float dt) {
    // The order matters. Fingers that ended were reported last frame and leave the map now, which
    // frees their ids; the one-frame flags are cleared before new events set them. Apply returning
    // false leaves that event at the front and stops the loop, so everything behind it waits too.
    // A touch down and up queued together therefore show as Began in this frame and Ended in the
    // next.
    clock_ += dt;
    for (auto it = fingers_.begin(); it != fingers_.end();)
        it = (it->second.ended || it->second.canceled) ? fingers_.erase(it) : std::next(it);
    for (auto& [id, f] : fingers_) {
        f.prevPos = f.pos;
        f.began = false;
    }
    for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = mouseTouched_[b] = false;
    for (int k = 0; k < int(KeyCode::Count); ++k) keyDown_[k] = keyUp_[k] = false;
    // Cleared a frame after the release, not at it: BuildFrame must still see the flag in the
    // release frame, or the end of a pinch would appear as a mouse pointer ending.
    if (!mouseHeld_[0]) mouseIsPinch_ = false;
    mousePrevPos_ = mousePos_;
    wheel_ = 0;

    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
    BuildFrame();
}

int Input::FreeFingerId() const {
    // The smallest unused id: with 0 and 2 in the map the result is 1. A finger that ended this
    // frame is still in the map, so its id is not reused until the next frame.
    int id = 0;
    while (fingers_.count(id)) ++id;
    return id;
}

bool Input::FingerDown(int id, Vec2 pos) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return !(it->second.ended || it->second.canceled);  // wait, or dup
    Finger f;
    f.id = id;
    f.pos = f.prevPos = pos;
    f.began = true;
    f.order = ++pressCounter_;
    // With multi-touch off, a finger landing while a reported one is held is kept in the map but
    // marked ignored. Its later moves and lift are then still matched to it, while BuildFrame
    // leaves it out.
    if (!multiTouchEnabled) {
        for (auto& [oid, o] : fingers_) {
            if (o.ignored) continue;
            if (o.ended || o.canceled) return false;  // the first finger just lifted: next frame
            f.ignored = true;
        }
    }
    // Time is measured from the previous lift to this press. After a first tap lifted at 2.0 s, a
    // press at 2.4 s within 40 px (at 720 wide) gets tapCount 2; one at 2.6 s starts again at 1.
    float near = kMultiTapDistanceAt720 * PixelScale();
    if (clock_ - lastTapTime_ <= kMultiTapTime && (pos - lastTapPos_).Length() <= near)
        f.tapCount = lastTapCount_ + 1;
    fingers_[id] = f;
    if (id == 0 && !f.ignored) pointerPos_ = pos;
    return true;
}

bool Input::FingerMove(int id, Vec2 pos) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return true;
    Finger& f = it->second;
    if (f.began) return false;                 // the press point shows for one frame first
    if (f.ended || f.canceled) return true;    // gone
    f.pos = pos;
    if (id == 0 && !f.ignored) pointerPos_ = pos;
    return true;
}

bool Input::FingerUp(int id, Vec2 pos, bool cancel) {
    auto it = fingers_.find(id);
    // An event for an unknown finger counts as handled; returning false would block the queue
    // behind it.
    if (it == fingers_.end()) return true;
    Finger& f = it->second;
    if (f.began) return false;
    if (f.ended || f.canceled) return true;
    f.pos = pos;
    (cancel ? f.canceled : f.ended) = true;
    // A cancelled touch is no tap, so it leaves the multi-tap record as it was.
    if (!cancel) {
        lastTapTime_ = clock_;
        lastTapPos_ = pos;
        lastTapCount_ = f.tapCount;
    }
    if (id == 0 && !f.ignored) pointerPos_ = pos;
    return true;
}

// Places the pair symmetrically about the press point. With press (100,100), mouse (130,140) and
// extra 20, the length is 50 + 20 = 70 along (0.6, 0.8), giving (142,156) and (58,44). Below half
// a pixel the direction is taken as horizontal, which also avoids dividing by zero.
void Input::PinchPlace() {
    Vec2 off = pinch_.mouse - pinch_.press;
    float len = off.Length();
    Vec2 dir = len > 0.5f ? off / len : Vec2{1, 0};
    // The wheel limits extra only against the mouse distance of that moment. If extra is -50 and
    // the mouse then comes within 30 px of the press, the sum is -20, and without this limit the
    // fingers would swap sides.
    float l = std::max(0.f, len + pinch_.extra);
    FingerMove(pinch_.finger0, pinch_.press + dir * l);
    FingerMove(pinch_.finger1, pinch_.press - dir * l);
}

bool Input::Apply(const RawEvent& e) {
    bool anyMouseDown = mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
    switch (e.kind) {
        case RawKind::TouchDown: {
            if (!e.fromSdl) return FingerDown(static_cast<int>(e.id), e.pos);
            if (sdlFingers_.count(e.id)) return true;
            int id = FreeFingerId();
            if (!FingerDown(id, e.pos)) return false;
            // Mapped only after FingerDown accepted the press. Were it mapped earlier, the retry
            // next frame would look like a duplicate and be dropped.
            sdlFingers_[e.id] = id;
            return true;
        }
        case RawKind::TouchMove: {
            if (!e.fromSdl) return FingerMove(static_cast<int>(e.id), e.pos);
            auto it = sdlFingers_.find(e.id);
            // Moves of an unmapped finger are consumed, as are lifts below. This covers a finger
            // still on the screen after ReleaseAll emptied the map.
            return it == sdlFingers_.end() || FingerMove(it->second, e.pos);
        }
        case RawKind::TouchUp:
        case RawKind::TouchCancel: {
            bool cancel = e.kind == RawKind::TouchCancel;
            if (!e.fromSdl) return FingerUp(static_cast<int>(e.id), e.pos, cancel);
            auto it = sdlFingers_.find(e.id);
            if (it == sdlFingers_.end()) return true;
            if (!FingerUp(it->second, e.pos, cancel)) return false;
            sdlFingers_.erase(it);
            return true;
        }
        case RawKind::MouseDown: {
            int b = static_cast<int>(e.id);
            if (mouseTouched_[b]) return false;
            if (mouseHeld_[b]) return true;
            // Another button went down this frame at a different point. Accepting this press would
            // move mousePos_ and so change the place reported for the first one.
            if (anyMouseDown && !(e.pos == mousePos_)) return false;
            bool startPinch = (b == 1 || (b == 0 && keyHeld_[int(KeyCode::Ctrl)])) &&
                              !pinch_.active && !mouseHeld_[0] && !mouseHeld_[1];
            mouseTouched_[b] = mouseHeld_[b] = mouseDown_[b] = true;
            mousePos_ = e.pos;
            if (startPinch) {
                pinch_ = {};
                pinch_.active = true;
                pinch_.button = b;
                pinch_.press = pinch_.mouse = e.pos;
                pinch_.finger0 = FreeFingerId();
                FingerDown(pinch_.finger0, e.pos);
                // Asked for only after finger0 is in the map, as FreeFingerId would otherwise
                // return the same id twice.
                pinch_.finger1 = FreeFingerId();
                FingerDown(pinch_.finger1, e.pos);
                // Only the left button becomes a mouse pointer in BuildFrame, so a right-button
                // pinch needs no flag.
                if (b == 0) mouseIsPinch_ = true;
            } else {
                pointerPos_ = e.pos;
            }
            return true;
        }
        case RawKind::MouseUp: {
            int b = static_cast<int>(e.id);
            if (mouseTouched_[b]) return false;
            if (!mouseHeld_[b]) return true;
            mouseTouched_[b] = mouseUp_[b] = true;
            mouseHeld_[b] = false;
            mousePos_ = e.pos;
            if (pinch_.active && b == pinch_.button) {
                pinch_.mouse = e.pos;
                PinchPlace();
                // FingerUp overwrites the position with the one it is given, so the places
                // PinchPlace just set are read back and passed in. Passing e.pos would make both
                // fingers jump to the mouse.
                Vec2 p0 = fingers_.count(pinch_.finger0) ? fingers_[pinch_.finger0].pos : e.pos;
                Vec2 p1 = fingers_.count(pinch_.finger1) ? fingers_[pinch_.finger1].pos : e.pos;
                FingerUp(pinch_.finger0, p0, false);
                FingerUp(pinch_.finger1, p1, false);
                pinch_.active = false;
            } else if (!pinch_.active) {
                pointerPos_ = e.pos;
            }
            return true;
        }
        case RawKind::MouseMove:
            // Motion after a press waits so that the press frame reports the press point; a move
            // to the same point changes nothing and passes.
            if (anyMouseDown && !(e.pos == mousePos_)) return false;
            mousePos_ = e.pos;
            if (pinch_.active) {
                pinch_.mouse = e.pos;
                PinchPlace();
            } else {
                pointerPos_ = e.pos;
            }
            return true;
        case RawKind::Wheel:
            if (pinch_.active) {
                if (anyMouseDown) return false;
                float len = (pinch_.mouse - pinch_.press).Length();
                // Never less than -len, so the fingers meet at the press point. With the mouse 50
                // px away and extra at -40, one notch down gives -60, held at -50; the next notch
                // up then separates them at once.
                pinch_.extra = std::max(pinch_.extra + e.amount * kPinchWheelStepPx, -len);
                PinchPlace();
            } else {
                wheel_ += e.amount;
            }
            return true;
        case RawKind::KeyDown:
        case RawKind::KeyUp: {
            int k = static_cast<int>(e.id);
            bool down = e.kind == RawKind::KeyDown;
            // A second change of the same key waits a frame, so a quick tap shows both GetKeyDown
            // and GetKeyUp.
            if (keyDown_[k] || keyUp_[k]) return false;
            if (keyHeld_[k] == down) return true;
            keyHeld_[k] = down;
            (down ? keyDown_[k] : keyUp_[k]) = true;
            return true;
        }
        case RawKind::Leave:
        case RawKind::ReleaseAll: {
            bool all = e.kind == RawKind::ReleaseAll;
            // Everything that could refuse a release is checked before anything changes. The event
            // either waits as a whole or is carried out in full, which is why the results of Apply
            // and FingerUp below are not looked at.
            for (int b = 0; b < 3; ++b)
                if (mouseHeld_[b] && mouseTouched_[b]) return false;
            if (all)
                for (auto& [id, f] : fingers_)
                    if (f.began) return false;
            for (int b = 0; b < 3; ++b)
                if (mouseHeld_[b]) {
                    RawEvent up;
                    up.kind = RawKind::MouseUp;
                    up.id = b;
                    up.pos = mousePos_;
                    Apply(up);
                }
            if (all) {
                // Pinch fingers were already ended by the mouse release above, and FingerUp does
                // nothing more to them.
                for (auto& [id, f] : fingers_) FingerUp(id, f.pos, false);
                sdlFingers_.clear();
                for (int k = 0; k < int(KeyCode::Count); ++k)
                    if (keyHeld_[k]) {
                        keyHeld_[k] = false;
                        keyUp_[k] = true;
                    }
            }
            return true;
        }
    }
    return true;
}

void Input::BuildFrame() {
    // Rebuilds the lists from scratch. fingers_ is ordered by id, so the touches come out in that
    // order, with the mouse sample last.
    touches_.clear();
    pointers_.clear();
    ptrDown_ = ptrHeld_ = ptrUp_ = false;
    for (auto& [id, f] : fingers_) {
        if (f.ignored) continue;
        Touch t;
        t.fingerId = id;
        t.position = f.pos;
        t.tapCount = f.tapCount;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else {
            // The lift frame carries its movement too, so the deltas of a touch add up to its
            // whole path.
            t.deltaPosition = f.pos - f.prevPos;
            if (f.canceled) t.phase = TouchPhase::Canceled;
            else if (f.ended) t.phase = TouchPhase::Ended;
            else t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
        pointers_.push_back({id, t.phase, t.position, t.deltaPosition});
        if (id == 0) {
            ptrDown_ = f.began;
            // A cancelled finger 0 also reads as a button release, so code polling
            // GetMouseButtonUp(0) sees the press end.
            ptrUp_ = f.ended || f.canceled;
            ptrHeld_ = !ptrUp_;
        }
    }
    if (!mouseIsPinch_ && (mouseHeld_[0] || mouseDown_[0] || mouseUp_[0])) {
        PointerSample s;
        s.id = -1;
        s.position = mousePos_;
        // No delta is given in the press frame: movement made before the button went down is not
        // part of the press.
        if (mouseDown_[0]) {
            s.phase = TouchPhase::Began;
        } else {
            s.delta = mousePos_ - mousePrevPos_;
            if (mouseUp_[0]) s.phase = TouchPhase::Ended;
            else s.phase = s.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        pointers_.push_back(s);
        // Code that reads touches (dials, pinches, probes) plays with a mouse too: while no
        // finger is down the plain left button is also reported as touch 0. The event
        // system works on pointers, so this adds no second pointer.
        if (touches_.empty()) {
            Touch t;
            t.fingerId = 0;
            t.position = s.position;
            t.deltaPosition = s.delta;
            t.phase = s.phase;
            t.tapCount = 1;
            touches_.push_back(t);
        }
    }
}

FrameNeed Input::WantsFrame() const {
    // touches_ and ptrUp_ still hold a finger that has just ended, so one more frame is requested,
    // in which FrameBegin clears them.
    if (!queue_.empty() || ptrHeld_ || ptrDown_ || ptrUp_ || !touches_.empty()) return FrameNeed::Next();
    for (bool held : mouseHeld_)
        if (held) return FrameNeed::Next();
    for (bool held : keyHeld_)
        if (held) return FrameNeed::Next();
    return FrameNeed::None();
}

}  // namespace fw
