// Outcome: what a step or a level does when it succeeds or misses.
// The win check and the step report, the item-style and target-style successes, the swap
// on drop, the signal flags a solved step raises, locking relays after success, and the
// misses of a drop or a decoy (snap back with the fail sound, by stored default or by name).
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Level.h"
#include "idioms/Drag.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class Node;
class Component;
}  // namespace fw

namespace game::idiom {

// Locking after success: the node's pointer relay no longer reaches any handler.
void LockRelay(fw::Node* n);

void UnlockRelay(fw::Node* n);

// Step report: HideHint, then OnUpdate of the Level component on the component's own node
// (false when there is none).
bool StepReport(const fw::Component* c);

// Win check: CheckWin of the game controller.
void WinCheck();

// True while the HUD is open and no win has started (state-gated input acts only then).
bool InPlay();

// HideHint of the Level on the component's own node, when there is one.
void HideLevelHint(const fw::Component* c);

// Swaps a before picture for an after picture: hides one node, shows the other.
void Swap(fw::Node* hide, fw::Node* show);

// Signal flags: the usual set a solved step raises for the watchers: _boolPlayer of Player
// (the character's reaction, then the character win), _boolHintOff of ManaHint (hint
// hidden) and _boolTrue of TrueFall (tick and true sound).
void SignalSolved();

// A timed routine that raises a signal flag after seconds (run it with StartRoutine):
// StartRoutine(idiom::RaiseAfter(1.f, ManaLevel::_level)).
fw::Routine RaiseAfter(float seconds, bool& flag);

// The partner's tween of a swap on drop, seconds (and the quick form).
constexpr float kSwapSeconds = 0.5f;

constexpr float kSwapQuickSeconds = 0.25f;

// Item style: done flag, hide then show the listed nodes, HideHint, win check. Every handler
// of the script returns while the done flag is set.
void ItemSuccess(Level* level, bool& done, std::initializer_list<fw::Node*> hide,
                 std::initializer_list<fw::Node*> show);

// The same with lists a rule builds from its template.
void ItemSuccess(Level* level, bool& done, const std::vector<fw::Node*>& hide,
                 const std::vector<fw::Node*>& show);

// Target style: HideHint, lock the relays of the listed nodes, then the step report to the
// script's own OnUpdate.
void TargetSuccess(Level* level, std::initializer_list<fw::Node*> lock);

// The step report of a script to itself (HideHint, then its OnUpdate).
void Report(Level* level);

// Swap on drop: dropped := other's default at once, other tweens to dropped's default.
void Swap(fw::Node* dropped, fw::Vec2 otherDefault, fw::Node* other, fw::Vec2 droppedDefault,
          float seconds = kSwapSeconds);

// A missed drop: fail sound and snap back to (def.x, def.y, 0).
void Miss(fw::Node* n, fw::Vec2 def);

// The same, under its home parent first.
void MissHome(fw::Node* n, fw::Node* home, fw::Vec2 def);

// Default positions of the nodes a handler serves, found again by the dragged node's name:
// the names are compared in the order the nodes were added, the first match wins.
class Homes {
public:
    // Stores n's local (x, y) as its default position.
    void Add(fw::Node* n);
    void Add(std::initializer_list<fw::Node*> nodes);
    // The default position of the first known node named as n, or null.
    const fw::Vec2* Find(const fw::Node* n) const;
    // Snaps n back to its default; false (n not moved) when no known node has its name.
    bool SnapBack(fw::Node* n) const;
    // Fail sound and snap back by name.
    void Miss(fw::Node* n) const;
    size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, fw::Vec2>> entries_;
};

// Decoys a template lists and binds by path ("Level_<n>.DragDecoy(Before/Comb)"): each one
// follows the finger (local z reset) and, let go anywhere, plays the fail sound and snaps
// back to where it was when the level started (Reset, from Start).
class DecoyList {
public:
    void Reset(const std::vector<fw::Ref<fw::Node>>& nodes);
    void Drag(fw::Node* n) const;
    void End(fw::Node* n) const;

private:
    Homes homes_;
};

// Its release: layer "Default", fail sound, snap back to (def.x, def.y, 0).
void LiftMiss(fw::Node* n, fw::Vec2 def);

// The same with the default position found by the node's name among homes.
void LiftMiss(fw::Node* n, const Homes& homes);

}  // namespace game::idiom
