// Flags: every class-wide flag that components use as messages to one another, in one place,
// grouped by the class that owns it. Any component may raise a flag; its owner (or a
// watcher) reads it and usually clears it. A flag lives for the whole run, so a flag left
// raised in one level would still be raised in the next: each owner clears its flags in
// its first-enable step (Start), through ClearAtStart below, and the groups say what is
// not cleared there and why.
//
// The owner class derives from its group (class Player : public fw::Component, public
// flags::Player), so templates and level scripts keep the names they use
// (Player::_boolPlayer); code below the owner's layer names the group (flags::Player).
#pragma once

namespace game::flags {

// --- screens ---------------------------------------------------------------------------------

struct UIController {
    enum class State : int { None = 0, Play = 1 };
    // Play exactly while the HUD is open and no win has started. Set by the screens and by
    // the character win; levels read it (idiom::InPlay). It is the screen state, not a
    // level's: it is never cleared at a level's start.
    static inline State currentState = State::None;
};

struct GamePlay {
    // A hint was earned in a level without a level base; polled by the early-level hints.
    static inline bool _boolHint = false;
    static void ClearAtStart() { _boolHint = false; }
};

// --- characters (behaviours/Characters.h) ----------------------------------------------------

struct Player {
    static inline bool _boolPlayer = false;   // the player character reacts (character win)
    static inline bool _boolPlayer1 = false;  // the same, with a walk
    static void ClearAtStart() { _boolPlayer = _boolPlayer1 = false; }
};

struct PlayerMove {
    // The walking character stops. Not cleared at start: the legacy levels raise it before
    // the character is enabled.
    static inline bool _boolMove = false;
};

struct Other {
    static inline bool _boolOther = false;   // cleared by OtherReaction::Start (its Flag())
    static inline bool _boolOther1 = false;
    static inline bool _boolOther2 = false;
    static void ClearAtStart() { _boolOther1 = _boolOther2 = false; }
};

struct Other1 {
    static inline bool _boolOther = false;  // cleared by OtherReaction::Start (its Flag())
};

struct Other2 {
    static inline bool _boolOther = false;  // cleared by OtherReaction::Start (its Flag())
};

// --- hints (behaviours/Hints.h, early_levels/) -----------------------------------------------

struct ManaHint {
    static inline bool _boolHintOff = false;  // hide the hint (raised at the win)
    static void ClearAtStart() { _boolHintOff = false; }
};

struct ManaHint_1 {
    static inline bool _boolHintOff = false;
    static inline bool _boolHint1 = false;  // the player reached stage 2
    static inline bool _boolHint2 = false;  // the player reached stage 3
    static inline bool _boolHint = false;   // kept for templates; nothing reads it
    static void ClearAtStart() { _boolHintOff = _boolHint1 = _boolHint2 = false; }
};

struct ManaHint_3 {
    static inline bool _boolHintOff = false;
    static void ClearAtStart() { _boolHintOff = false; }
};

struct Lv6_ManaHint {
    static inline bool _boolHintOff = false;  // hide the hint (raised at the win)
    static inline bool _boolHint = false;     // show step 2
    static void ClearAtStart() { _boolHintOff = _boolHint = false; }
};

struct Lv17_Hint {
    static inline bool _boolHintOff = false;  // hide the hint (raised at the win)
    static inline bool _boolHint = false;     // show step 2
    static inline bool _boolHint1 = false;    // not used
    static void ClearAtStart() { _boolHintOff = _boolHint = false; }
};

struct Lv34_Hints {
    static inline bool _boolHintOff = false;
    static void ClearAtStart() { _boolHintOff = false; }
};

// --- level sequence and effects (behaviours/) -------------------------------------------------

struct ManaLevel {
    // The level sequence's position. ManaLevel::Start sets count back to 0, or one back
    // after BackLevel reloaded the scene (_back, cleared there); _level is cleared when a
    // step of the sequence is taken.
    static inline int count = 0;        // index of the current level
    static inline bool _level = false;  // a level of the sequence is solved
    static inline bool _back = false;   // the scene was reloaded by BackLevel
};

struct TrueFall {
    static inline bool _boolTrue = false;  // the "true" effect falls
    static void ClearAtStart() { _boolTrue = false; }
};

// --- taps, touches and triggers (behaviours/) --------------------------------------------------

struct TapCoca {
    // The bottle is at rest (true) or being dragged (false); read by an early level. It is
    // a state, not a message: TapCoca sets it on every press and release.
    static inline bool _boolTarget = false;
};

struct Test {
    static inline bool _bool = false;  // the cord was tapped (nothing reads it; not cleared)
};

struct Drag_Drop {
    static inline bool _bool1 = false;  // the dog was tapped (nothing reads it; not cleared)
    static inline bool _bool2 = false;  // the cat was tapped (nothing reads it; not cleared)
};

struct Trigger {
    static inline bool _bool = false;
    static void ClearAtStart() { _bool = false; }
};

struct TriggerObj {
    static inline bool _boolObj = false;
    static void ClearAtStart() { _boolObj = false; }
};

struct Trigger_Paint {
    static inline bool _boolPaint = false;
    static void ClearAtStart() { _boolPaint = false; }
};

struct Trigger_Stick {
    static inline bool _boolBox = false;
    static void ClearAtStart() { _boolBox = false; }
};

struct TriggerExit {
    static inline bool _boolTrigger = false;
    static void ClearAtStart() { _boolTrigger = false; }
};

// --- swipes (behaviours/Swipes.h, ViewDrag.h, early_levels/) ----------------------------------

struct Swipes {
    // Set by the tracker, read and cleared by level scripts and early levels. swipe1 is
    // not cleared at start (nothing raises it).
    static inline bool swipe = false;
    static inline bool swipeD = false;
    static inline bool swipeR = false;
    static inline bool swipeU = false;
    static inline bool swipeL = false;
    static inline bool swipe1 = false;
    static void ClearAtStart() { swipe = swipeD = swipeR = swipeU = swipeL = false; }
    static bool Any() { return swipe || swipeD || swipeR || swipeU || swipeL; }
};

struct Swipes_1 {
    static inline bool swipe = false;
    static inline bool swipeD = false;
    static void ClearAtStart() { swipe = swipeD = false; }
};

struct SwipeRoll {
    static inline bool swipeD = false;  // a downward swipe (read by MoveSwipe_Roll)
    static void ClearAtStart() { swipeD = false; }
};

struct ViewDrag {
    static inline bool swipe = false;
    static void ClearAtStart() { swipe = false; }
};

struct Lv1_Swipe {
    static inline bool swipe = false;
    static inline bool swipe1 = false;  // not used
    static void ClearAtStart() { swipe = false; }
};

struct Lv30_Swipe {
    // swipeR, swipeU and swipe1 are not cleared at start (nothing raises them).
    static inline bool swipe = false;
    static inline bool swipeD = false, swipeR = false, swipeU = false, swipe1 = false;
    static void ClearAtStart() { swipe = swipeD = false; }
};

// --- goals reached (behaviours/, early_levels/) ------------------------------------------------

struct MoveSwipe_1 {
    static inline bool _boolItem = false;  // the cord was cut (raised by RopCut)
    static void ClearAtStart() { _boolItem = false; }
};

struct TuanZoomIn {
    static inline bool _boolItem = false;  // goal reached
    static void ClearAtStart() { _boolItem = false; }
};

struct Lv2_RomOut {
    static inline bool _boolItem = false;  // solved (read by MoveSwipe)
    static void ClearAtStart() { _boolItem = false; }
};

struct Lv6_Move {
    static inline bool _bool = false;  // the cabinet has moved
    static void ClearAtStart() { _bool = false; }
};

// The pinch goals of the early levels; EarlyPinch::Start clears the one its level owns
// (through Done()).
struct Lv18_Zoom {
    static inline bool _boolItem = false;  // the goal was reached
};
struct Lv19_Zoom {
    static inline bool _boolItem = false;  // the goal was reached
};
struct Lv22_Zoom {
    static inline bool _boolItem = false;  // solved (read by ScaleApple)
};
struct Lv23_Zoom {
    static inline bool _boolItem = false;  // the goal was reached (read by ScaleSmall)
};

struct Lv30_Drag {
    static inline bool _boolItem = false;  // the rope was cut (raised by Lv30_Cut)
    static void ClearAtStart() { _boolItem = false; }
};

struct Lv34_Drag {
    static inline bool _boolFish1 = false, _boolFish2 = false, _boolFish3 = false,
                       _boolFish4 = false;  // that fish was touched
    static void ClearAtStart() { _boolFish1 = _boolFish2 = _boolFish3 = _boolFish4 = false; }
};

// --- level scripts -----------------------------------------------------------------------------

// Levels 134 and 168 keep their own copy of the swipe tracker's flags.
struct Level_134 {
    static inline bool swipe = false, swipeD = false, swipeR = false, swipeU = false,
                       swipeL = false, swipe1 = false;
    static void ClearAtStart() { swipe = swipeD = swipeR = swipeU = swipeL = swipe1 = false; }
};
struct Level_168 {
    static inline bool swipe = false, swipeD = false, swipeR = false, swipeU = false,
                       swipeL = false, swipe1 = false;
    static void ClearAtStart() { swipe = swipeD = swipeR = swipeU = swipeL = swipe1 = false; }
};

}  // namespace game::flags
