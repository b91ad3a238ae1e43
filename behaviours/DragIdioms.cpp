/*
 * Stateless helpers that act on nodes and components handed in by the caller: they move a dragged
 * node to the pointer and back, play sounds, report success and check template references. The
 * drag forms take their point from PointerWorld and differ in parent, rotation and local z.
 * Success goes to the Level on the component's node, to the GameController, or to static flags of
 * other classes. For validation, BoundHandlers runs first, and its set is then passed to NeedFor
 * and NeedClipsFor.
 */
#include "behaviours/DragIdioms.h"

#include "audio/SoundManager.h"
#include "behaviours/Characters.h"
#include "behaviours/CueTwins.h"
#include "behaviours/Hints.h"
#include "behaviours/TrueFall.h"
#include "core/GameController.h"
#include "core/Level.h"
#include "platform/input/Input.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/PointerRelay.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "screens/UIController.h"

namespace game::idiom {

// With no main camera the pointer's pixel position comes back unconverted with z 0, so the result
// is then in pixels and not in world units.
fw::Vec3 PointerWorld() {
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec2 p = fw::Input::mousePosition();
    return cam ? cam->ScreenToWorldPoint(p, kDragDepth) : fw::Vec3{p.x, p.y, 0};
}

void DragFollow(fw::Node* n) {
    if (n) n->SetPosition(PointerWorld());
}

void DragFollowLocalZ(fw::Node* n, float rotationZ) {
    if (!n) return;
    n->SetRotation(rotationZ);
    DragFollowLocalZ(n);
}

void DragFollowLocalZ(fw::Node* n) {
    if (!n) return;
    n->SetPosition(PointerWorld());
    // Cleared after the world move, because setting the world position also decides local z. The
    // other way round, the drag depth would be left in it.
    n->localPosition.z = 0;
}

void DragFollowWithParent(fw::Node* n, fw::Node* dragParent) {
    if (!n) return;
    // The test makes this cheap to call on each drag move: the node changes parent once and
    // afterwards only follows. A null dragParent leaves it where it is in the tree.
    if (dragParent && n->Parent() != dragParent) n->SetParent(dragParent, true);
    DragFollow(n);
}

void ReturnToHomeParent(fw::Node* n, fw::Node* homeParent) {
    if (n && homeParent && n->Parent() != homeParent) n->SetParent(homeParent, true);
}

fw::Vec2 DefaultPosition(const fw::Node* n) { return n ? n->localPosition.xy() : fw::Vec2{}; }

// Rotation is left as it is and z becomes 0. A node that started with another z or was turned
// during the drag needs the form that takes a full pose.
void SnapBack(fw::Node* n, fw::Vec2 d) {
    if (n) n->localPosition = {d.x, d.y, 0};
}

void SnapBack(fw::Node* n, fw::Vec3 localPos, fw::Vec3 localEuler) {
    if (!n) return;
    n->localPosition = localPos;
    n->localEuler = localEuler;
}

float Distance2D(const fw::Node* a, const fw::Node* b) {
    // A missing node counts as extremely far away, so a search for the nearest target or a radius
    // test does not pick it.
    if (!a || !b) return 1e9f;
    return fw::Distance2D(a->Position(), b->Position());
}

bool InDropRadius(const fw::Node* dragged, const fw::Node* target, float radius) {
    return dragged && target && Distance2D(dragged, target) <= radius;
}

void PlayFailSound() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayRandomAudioClip(s->listFailSound);
    // Outside the if, so the visible cue comes even when there is no SoundManager.
    CueTwins::Fail();
}

void PlayTapSound() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(s->tap);
    CueTwins::Tap();
}

void PlayTrueSound() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(s->trueSound);
}

void LockRelay(fw::Node* n) {
    if (!n) return;
    // Only the relay component is switched off; the node itself stays active.
    if (auto* r = n->GetComponent<fw::PointerRelay>()) r->SetEnabled(false);
}

void UnlockRelay(fw::Node* n) {
    if (!n) return;
    if (auto* r = n->GetComponent<fw::PointerRelay>()) r->SetEnabled(true);
}

// HideHint is called before OnUpdate, so the level's own step runs with the hint already
// dismissed. A false result means that neither call was made.
bool StepReport(const fw::Component* c) {
    if (!c || !c->node()) return false;
    Level* level = c->node()->GetComponent<Level>();
    if (!level) return false;
    level->HideHint();
    level->OnUpdate();
    return true;
}

void WinCheck() {
    if (GameController* g = GameController::instance.get()) g->CheckWin();
}

bool InPlay() {
    return UIController::currentState == UIController::State::Play;
}

// --- taps, own sounds, shakes ---------------------------------------------------------------

bool SoundOn() {
    SoundManager* s = SoundManager::instance.get();
    return s && s->soundEnable;
}

fw::AudioSource* OwnAudioSource(const fw::Component* c) {
    return c ? c->GetComponent<fw::AudioSource>() : nullptr;
}

bool PlayOwnSound(fw::AudioSource* source, const fw::ClipPtr& clip, bool unlessPlaying) {
    if (!source) return false;
    // The clip is assigned before the sound switch is tested, so a muted call still leaves the new
    // clip on the source. A null clip keeps the one already there.
    if (clip) source->clip = clip;
    if (!SoundOn() || (unlessPlaying && source->IsPlaying())) return false;
    source->Play();
    return true;
}

fw::SequenceHandle RockZ(fw::Node* n, float a, float b, float step, int loops) {
    return RockZ(n, a, b, 0, step, loops);
}

fw::SequenceHandle RockZ(fw::Node* n, float a, float b, float rest, float step, int loops) {
    auto s = fw::Tw::Sequence();
    // A null node still gives back a sequence, an empty one.
    if (!n) return s;
    // The turns run one after another, so one loop lasts 3 * step seconds: a step of 0.1 with 2
    // loops takes 0.6 seconds.
    s->Append(fw::Tw::Rotate(n, {0, 0, a}, step))
        ->Append(fw::Tw::Rotate(n, {0, 0, b}, step))
        ->Append(fw::Tw::Rotate(n, {0, 0, rest}, step))
        ->SetLoops(loops)
        ->SetTarget(n);
    return s;
}

void Show(fw::Node* n) {
    if (n) n->SetActive(true);
}

void Hide(fw::Node* n) {
    if (n) n->SetActive(false);
}

fw::RectTransform* RectOf(const fw::Node* n) { return n ? n->GetComponent<fw::RectTransform>() : nullptr; }

void LetFall(fw::Node* n) {
    if (!n) return;
    auto* body = n->GetComponent<fw::Rigidbody2D>();
    // A body that is already there keeps its other settings; only its type changes below.
    if (!body) body = n->AddComponent<fw::Rigidbody2D>();
    body->SetBodyType(fw::BodyType::Dynamic);
}

void StartAnimation(fw::SkeletonGraphic* s, const std::string& name) {
    if (!s) return;
    s->SetAnimation(1, name, true);
    s->SetAnimation(0, name, true);
}

void HideLevelHint(const fw::Component* c) {
    if (!c || !c->node()) return;
    if (Level* level = c->node()->GetComponent<Level>()) level->HideHint();
}

void Swap(fw::Node* hide, fw::Node* show) {
    Hide(hide);
    Show(show);
}

// On a screen 1920 pixels high, y 100 becomes 1820. Applying it twice gives the first point back.
fw::Vec2 ScreenYUp(fw::Vec2 px) { return {px.x, static_cast<float>(fw::Input::ScreenHeight()) - px.y}; }

void Need(fw::ValidationReport& report,
          std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs) {
    // A null pointer to a reference is reported just like a reference that is not set. The loop
    // goes on after a miss, so one run lists all the gaps.
    for (auto& [field, ref] : refs)
        if (!ref || !ref->IsSet()) report.Missing(field);
}

// --- signal flags, contacts, template checks -----------------------------------------------

void SignalSolved() {
    Player::_boolPlayer = true;
    ManaHint::_boolHintOff = true;
    TrueFall::_boolTrue = true;
}

int FingersDown() {
    int n = 0;
    for (int i = 0; i < fw::Input::touchCount(); ++i) {
        fw::TouchPhase p = fw::Input::GetTouch(i).phase;
        // The comparison adds 1 or 0: with three touches, one of them in Ended, the result is 2.
        n += p != fw::TouchPhase::Ended && p != fw::TouchPhase::Canceled;
    }
    return n;
}

// The flag is held by reference across the wait, so it must outlive the routine. A static member
// fits; a local variable of the caller does not.
fw::Routine RaiseAfter(float seconds, bool& flag) {
    co_await fw::WaitSeconds(seconds);
    flag = true;
}

void SetColliderEnabled(fw::Node* n, bool on) {
    if (!n) return;
    if (auto* c = n->GetComponent<fw::Collider2D>()) c->SetEnabled(on);
}

namespace {
// Walks the subtree depth first. Each component describes its fields to a collector, and the
// handler names of bindings whose class matches c are gathered; the set merges duplicates.
void CollectBound(const fw::Node* n, const fw::Component* c, std::set<std::string>& out) {
    for (auto& comp : n->Components()) {
        fw::FieldCollector fc;
        comp->Reflect(fc);
        for (auto& f : fc.fields) {
            // The cast below depends on this test: the untyped pointer may be read as a vector of
            // bindings only for this kind.
            if (f.kind != fw::FieldKind::BindingList) continue;
            for (auto& b : *static_cast<std::vector<fw::Binding>*>(f.ptr)) {
                const fw::ClassInfo* info = fw::Registry::Get().Find(b.className);
                // A binding whose class is not registered, or has no instance test, is passed
                // over.
                if (info && info->isInstance && info->isInstance(c)) out.insert(b.handler);
            }
        }
    }
    for (auto& ch : n->Children()) CollectBound(ch.get(), c, out);
}
}  // namespace

std::set<std::string> BoundHandlers(const fw::Component* c) {
    std::set<std::string> out;
    if (!c || !c->node()) return out;
    // The search starts from the root, since a button elsewhere in the tree may be bound to c. A
    // component without a node has already returned an empty set, for which NeedFor and
    // NeedClipsFor report nothing.
    const fw::Node* top = c->node();
    while (top->Parent()) top = top->Parent();
    CollectBound(top, c, out);
    return out;
}

void NeedFor(fw::ValidationReport& report, const std::set<std::string>& bound,
             const char* handler,
             std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs) {
    if (!bound.count(handler)) return;
    for (auto& [field, ref] : refs)
        if (!ref || !ref->IsSet())
            report.Problem(std::string("field ") + field + " is not set (" + handler + " uses it)");
}

void NeedClipsFor(fw::ValidationReport& report, const std::set<std::string>& bound,
                  const char* handler,
                  std::initializer_list<std::pair<const char*, const fw::ClipPtr*>> clips) {
    // Below, a clip counts as missing when the pointer to it is null or when the shared pointer it
    // leads to is empty.
    if (!bound.count(handler)) return;
    for (auto& [field, clip] : clips)
        if (!clip || !*clip)
            report.Problem(std::string("field ") + field + " is not set (" + handler + " uses it)");
}

}  // namespace game::idiom
