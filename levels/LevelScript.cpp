/*
 * Supplies the helpers that level scripts build their rules from, many of them thin layers over
 * the idiom calls. Drag helpers move nodes, drop tests turn a distance into a yes or no, and the
 * success and miss helpers then hide, show, lock or snap back. State stays with the caller, in a
 * done flag, a Slide or a Homes table, and nothing is kept here between calls. Sounds, rewards and
 * the HUD are reached through singletons that are looked up at the moment of use.
 */
#include "levels/LevelScript.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/UIController.h"
#include "services/Bridge.h"
#include "core/TaskUtil.h"

namespace game::script {

// --- drop tests ---------------------------------------------------------------------------

bool Passes(Drop test, float d, float r) {
    // The four tests differ at the edge: with d = 0.5 and r = 0.5, Within and Away give true while
    // Inside and Beyond give false.
    switch (test) {
        case Drop::Within: return d <= r;
        case Drop::Inside: return d < r;
        case Drop::Away: return d >= r;
        case Drop::Beyond: return d > r;
    }
    return false;
}

float Distance(const fw::Node* a, const fw::Node* b) { return idiom::Distance2D(a, b); }

float LocalDistance(const fw::Node* a, const fw::Node* b) {
    // A missing node counts as immensely far, so Within and Inside fail for ordinary radii, but
    // Away and Beyond would pass.
    if (!a || !b) return 1e9f;
    return (a->localPosition.xy() - b->localPosition.xy()).Length();
}

float LocalDistance(const fw::Node* a, fw::Vec2 p) {
    if (!a) return 1e9f;
    return (a->localPosition.xy() - p).Length();
}

bool Dropped(const fw::Node* n, const fw::Node* ref, float radius, Drop test) {
    // Both nodes must exist whatever the test, so a missing reference cannot count as having been
    // moved away from.
    return n && ref && Passes(test, Distance(n, ref), radius);
}

// --- drag follow forms ----------------------------------------------------------------------

void Follow(fw::Node* n) { idiom::DragFollow(n); }

void FollowZ(fw::Node* n) { idiom::DragFollowLocalZ(n); }

void FollowZ(fw::Node* n, float rotationZ) { idiom::DragFollowLocalZ(n, rotationZ); }

void FollowUnder(fw::Node* n, fw::Node* dragParent, bool zReset) {
    idiom::DragFollowWithParent(n, dragParent);
    // Done after the follow, so that the follow cannot overwrite it; x and y keep the followed
    // position.
    if (n && zReset) n->localPosition.z = 0;
}

void GoHome(fw::Node* n, fw::Node* home) { idiom::ReturnToHomeParent(n, home); }

void Carry(fw::Node* carried, const fw::Node* by) {
    // The numbers are copied as they are, z included, so the nodes coincide only when their
    // parents share the same frame.
    if (carried && by) carried->localPosition = by->localPosition;
}

void Tilt(fw::Node* n, bool near, fw::Vec3 stored, float z) {
    if (!n) return;
    // Leaving the range zeroes all three angles; it does not bring back the stored ones.
    n->localEuler = near ? fw::Vec3{stored.x, stored.y, z} : fw::Vec3{0, 0, 0};
}

namespace {
// Lets the three setters below do nothing when the node is null or carries no canvas.
fw::Canvas* CanvasOn(fw::Node* n) { return n ? n->GetComponent<fw::Canvas>() : nullptr; }
}  // namespace

void SetSortingOrder(fw::Node* n, int order) {
    if (auto* c = CanvasOn(n)) c->sortingOrder = order;
}

void SetSortingLayer(fw::Node* n, const std::string& layer) {
    if (auto* c = CanvasOn(n)) c->sortingLayer = layer;
}

void SetOverrideSorting(fw::Node* n, bool on) {
    if (auto* c = CanvasOn(n)) c->overrideSorting = on;
}

// --- slide drag -----------------------------------------------------------------------------

float PointerAxis(Slide::Axis axis) {
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec2 px = fw::Input::mousePosition();
    // Without a main camera the raw pixel coordinates take the place of a world point.
    fw::Vec3 p = cam ? cam->ScreenToWorldPoint(px, kPointerDepth) : fw::Vec3{px.x, px.y, 0};
    return axis == Slide::Axis::X ? p.x : p.y;
}

float Slide::Clamp(float local) const {
    // Only limits that were set apply. With min 2 and max 5, a local 1 becomes 2 and 7 becomes 5.
    // The max test runs last, so it wins if min is larger than max.
    if (hasMin && local <= min) local = min;
    if (hasMax && local >= max) local = max;
    return local;
}

bool Slide::Drag(fw::Node* n) { return DragTo(n, PointerAxis(axis)); }

bool Slide::DragTo(fw::Node* n, float p) {
    if (!n) return false;
    bool first = !isClick;
    fw::Vec3 w = n->Position();
    if (first) {
        // Keeps the node from jumping to the finger: pointer 3 and node 1 give offset 2, so a
        // later pointer at 4 puts the node at 2.
        offset = p - (axis == Axis::X ? w.x : w.y);
        isClick = true;
    }
    if (axis == Axis::X) w.x = p - offset;
    else w.y = p - offset;
    n->SetPosition(w);
    // The limits are in parent units, so they are applied to the local coordinate after the world
    // position is written. The offset is not measured again, so a finger that overshoots a limit
    // must come back by the same amount before the node moves.
    float& local = axis == Axis::X ? n->localPosition.x : n->localPosition.y;
    local = Clamp(local);
    return first;
}

// --- success ----------------------------------------------------------------------------------

void ItemSuccess(Level* level, bool& done, std::initializer_list<fw::Node*> hide,
                 std::initializer_list<fw::Node*> show) {
    // Raised before the other calls, so any handler they reach already finds the item done. Hiding
    // comes before showing, which means a node in both lists ends up shown.
    done = true;
    HideAll(hide);
    ShowAll(show);
    if (level) level->HideHint();
    idiom::WinCheck();
}

void TargetSuccess(Level* level, std::initializer_list<fw::Node*> lock) {
    if (level) level->HideHint();
    // Locking precedes the report, so the level's OnUpdate runs with these nodes already locked.
    for (fw::Node* n : lock) idiom::LockRelay(n);
    Report(level);
}

void Report(Level* level) {
    if (level) idiom::StepReport(level);
}

void Swap(fw::Node* dropped, fw::Vec2 otherDefault, fw::Node* other, fw::Vec2 droppedDefault,
          float seconds) {
    // With defaults (1, 2) for the dropped node and (4, 2) for the other, the dropped one jumps to
    // (4, 2, 0) while the other glides to (1, 2, 0). Both are local positions, so the nodes trade
    // places only within a common parent frame.
    if (dropped) dropped->localPosition = {otherDefault.x, otherDefault.y, 0};
    if (other) fw::Tw::LocalMove(other, {droppedDefault.x, droppedDefault.y, 0}, seconds);
}

// --- failure and decoys ------------------------------------------------------------------------

void Miss(fw::Node* n, fw::Vec2 def) {
    PlayFail();
    idiom::SnapBack(n, def);
}

void MissHome(fw::Node* n, fw::Node* home, fw::Vec2 def) {
    // The default is a local position, so the node must be back under its home parent before it is
    // applied.
    GoHome(n, home);
    Miss(n, def);
}

void Homes::Add(fw::Node* n) {
    // Call this before the node is moved, as the position is taken now. The name is copied, so
    // renaming the node later breaks the lookup, and a second node of the same name is stored but
    // not found.
    if (n) entries_.emplace_back(n->name, idiom::DefaultPosition(n));
}

void Homes::Add(std::initializer_list<fw::Node*> nodes) {
    for (fw::Node* n : nodes) Add(n);
}

// The result points into entries_, so a later Add may invalidate it; use it at once.
const fw::Vec2* Homes::Find(const fw::Node* n) const {
    if (!n) return nullptr;
    for (auto& [name, pos] : entries_)
        if (name == n->name) return &pos;
    return nullptr;
}

bool Homes::SnapBack(fw::Node* n) const {
    const fw::Vec2* def = Find(n);
    if (!def) return false;
    idiom::SnapBack(n, *def);
    return true;
}

void Homes::Miss(fw::Node* n) const {
    // The sound plays even when the name is unknown and the node therefore stays where it was let
    // go.
    PlayFail();
    SnapBack(n);
}

// --- shakes, taps, pictures ----------------------------------------------------------------------

fw::SequenceHandle Shake(fw::Node* n, float a, int loops) {
    return idiom::RockZ(n, a, -a, kShakeStepSeconds, loops);
}

float Escalate(int k, std::initializer_list<float> amplitudes) {
    // An empty list has no last amplitude to repeat, and size minus one would wrap around below.
    if (amplitudes.size() == 0) return 0;
    // Counts below 1 are treated as 1. With amplitudes {5, 10, 15}, k = 2 gives index 1 and so 10,
    // while k = 7 is cut to index 2 and gives 15.
    size_t i = k <= 1 ? 0 : static_cast<size_t>(k - 1);
    if (i >= amplitudes.size()) i = amplitudes.size() - 1;
    return *(amplitudes.begin() + i);
}

void Replace(fw::Node* before, fw::Node* after) { idiom::Swap(before, after); }

void Show(fw::Node* n) { idiom::Show(n); }

void Hide(fw::Node* n) { idiom::Hide(n); }

void ShowAll(std::initializer_list<fw::Node*> nodes) {
    for (fw::Node* n : nodes) Show(n);
}

void HideAll(std::initializer_list<fw::Node*> nodes) {
    for (fw::Node* n : nodes) Hide(n);
}

void SetButton(fw::Node* n, bool interactable) {
    if (!n) return;
    if (auto* b = n->GetComponent<fw::Button>()) b->interactable = interactable;
}

void SetPicture(fw::Node* n, const fw::Sprite& picture) {
    if (!n) return;
    if (auto* img = n->GetComponent<fw::Image>()) img->sprite = picture;
}

// --- second hint ------------------------------------------------------------------------------------

void OfferSecondHint(Level* level, fw::Node* hint2, fw::Node* button, float delaySeconds) {
    if (level && level->IsHintShown()) {
        level->HideHint();
        if (delaySeconds <= 0) {
            Show(hint2);
        } else {
            // Held as a Ref and not as a raw pointer, because the node may be gone when the delay
            // ends.
            fw::Ref<fw::Node> h = hint2;
            After(level, delaySeconds, [h] { Show(h.get()); });
        }
        return;
    }
    Show(button);
}

void PressSecondHint(Level* level, fw::Node* hint2, std::function<void()> afterReward) {
    if (!idiom::InPlay()) return;
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(s->hintButton);
    // Without a bridge no reward can arrive, so the press ends after its sound.
    if (!Bridge::instance) return;
    // The reward callback runs later, so the hint and the level are held through Refs and the
    // singletons are looked up again inside it. afterReward may use the level, so it is skipped
    // when lv is no longer set.
    fw::Ref<fw::Node> h = hint2;
    fw::Ref<Level> lv = level;
    Bridge::instance->ShowReward([h, lv, afterReward] {
        if (auto* ui = UIController::instance.get())
            ui->FadeHintObj(0, kHintIndicatorFadeSeconds, false);
        Show(h.get());
        if (Bridge::instance && GameController::instance)
            Bridge::instance->SendEventWatchHintLevel(GameController::instance->currentLevelID);
        if (lv && afterReward) afterReward();
    });
}

// --- timed routines -------------------------------------------------------------------------------------

fw::RoutineId After(Level* level, float seconds, std::function<void()> fn) {
    return TaskUtil::Delay(level, std::move(fn), seconds);
}

// --- sounds ---------------------------------------------------------------------------------------------

void PlayTap() { idiom::PlayTapSound(); }

void PlayFail() { idiom::PlayFailSound(); }

void PlayClip(const fw::ClipPtr& clip) {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(clip);
}

fw::AudioSource* LevelAudio(const Level* level) { return idiom::OwnAudioSource(level); }

void PlayLevelAudio(fw::AudioSource* source, bool onlyIfSilent) {
    idiom::PlayOwnSound(source, nullptr, onlyIfSilent);
}

void PlayLevelAudio(fw::AudioSource* source, const fw::ClipPtr& clip) {
    idiom::PlayOwnSound(source, clip);
}

// --- polls of other components ------------------------------------------------------------------------

bool Consume(bool& flag, bool clear) {
    if (!flag) return false;
    // With clear false the flag stays raised and the next poll sees it again, so the caller needs
    // its own guard against repeats.
    if (clear) flag = false;
    return true;
}

bool Live(const fw::Component* c) {
    if (!c || !c->node()) return false;
    fw::Canvas* root = fw::Canvas::RootCanvasOf(c->node());
    // A node with no root canvas counts as live; only a root marked isCapture is refused.
    return !root || !root->isCapture;
}

std::vector<fw::Node*> NodesAtScreen(fw::Vec2 px, const fw::Node* within) {
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec3 p = cam ? cam->ScreenToWorldPoint(px, kPointerDepth) : fw::Vec3{px.x, px.y, 0};
    std::vector<fw::Node*> hits = fw::Physics2D::OverlapPointAll(p.xy());
    // The node given as within is kept along with its descendants. Null entries are removed only
    // by this filter, so callers that pass no node must check for them.
    if (within)
        std::erase_if(hits, [within](fw::Node* n) { return !n || (n != within && !n->IsChildOf(within)); });
    return hits;
}

fw::Node* LinkUnderPointer(const fw::Node* within) {
    if (!fw::Input::GetMouseButton(0)) return nullptr;
    // When several links overlap, the first in the order of the physics query is taken.
    for (fw::Node* n : NodesAtScreen(fw::Input::mousePosition(), within))
        if (n && n->tag == kLinkTag) return n;
    return nullptr;
}

// --- the pinch copy ---------------------------------------------------------------------------------------

int PinchDirection() {
    if (fw::Input::touchCount() != 2) return 0;
    fw::Touch t0 = fw::Input::GetTouch(0), t1 = fw::Input::GetTouch(1);
    // One finger resting while the other slides gives 0, even though the gap changes.
    if (t0.phase != fw::TouchPhase::Moved || t1.phase != fw::TouchPhase::Moved) return 0;
    fw::Vec2 cur = t0.position - t1.position;
    // Taking off each delta gives the previous positions. Touches now at x 0 and 10 with deltas -1
    // and 1 were at 1 and 9, so the gap grew from 8 to 10 and the result is 1.
    fw::Vec2 prev = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    float change = cur.Length() - prev.Length();
    return change > 0 ? 1 : (change < 0 ? -1 : 0);
}

float PinchScale(fw::Node* n, int dir, float step, float minScale, float maxScale) {
    if (!n) return 0;
    fw::Vec3& s = n->localScale;
    // Both axes need room left, so the first to reach the limit stops the other too. At 5.96 with
    // step 0.07 and limit 6 the scale becomes 6, not 6.03. A step also sets z to 1.
    if (dir > 0 && s.x < maxScale && s.y < maxScale) {
        s = {std::min(maxScale, s.x + step), std::min(maxScale, s.y + step), 1};
    } else if (dir < 0 && s.x > minScale && s.y > minScale) {
        s = {std::max(minScale, s.x - step), std::max(minScale, s.y - step), 1};
    }
    return s.x;
}

}  // namespace game::script
