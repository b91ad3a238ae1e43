/*
 * Shows a picture for each of two sound cues: a cross that pops and shakes at the pointer, and a
 * counter of repeated taps. Static initialisation points the shell's hooks at the static entry
 * points, which do nothing without an instance on an active node. Each show kills the tweens left
 * from the last one, places the picture, animates it and leaves a delayed task to hide it.
 */
#include "screens/CueTwins.h"

#include "core/GameShell.h"
#include "core/TaskUtil.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneRenderer.h"
#include "screens/GameController.h"

namespace game {

FW_REGISTER(CueTwins);

namespace {
// The sound twins for the idioms below the screens (core/GameShell.h).
const bool g_shellCalls = [] {
    GameShell::failCue = [] { CueTwins::Fail(); };
    GameShell::tapCue = [] { CueTwins::Tap(); };
    return true;
}();
}  // namespace

fw::Ref<CueTwins> CueTwins::instance;

namespace {
constexpr fw::Vec2 kCounterOffset{70, 70};  // canvas units up and right of the finger
}

void CueTwins::Reflect(fw::Reflector& r) {
    r.field("cross", cross);
    r.field("counter", counter);
}

void CueTwins::Awake() {
    instance = this;
    if (cross) cross->SetActive(false);
    if (counter) counter->SetActive(false);
}

void CueTwins::OnDestroy() {
    // Destroying an older copy after a newer one has awoken must not unregister the newer one.
    if (instance.get() == this) instance = nullptr;
}

void CueTwins::Fail() {
    if (CueTwins* t = instance.get(); t && t->node()->ActiveInHierarchy()) t->ShowCross();
}

void CueTwins::Tap() {
    if (CueTwins* t = instance.get(); t && t->node()->ActiveInHierarchy()) t->CountTap();
}

fw::Vec2 CueTwins::PointerIn(fw::Node* n) const {
    // The conversion uses the parent's space because localPosition is measured there.
    return fw::Canvas::ScreenToLocalPoint(n->Parent(), fw::Input::mousePosition());
}

void CueTwins::ShowCross() {
    if (!cross) return;
    fw::Node* c = cross.get();
    fw::Tw::KillTweensOf(c);
    fw::Vec2 p = PointerIn(c);
    c->localPosition = {p.x, p.y, 0};
    c->localScale = {0.4f, 0.4f, 1};
    c->SetActive(true);
    fw::Tw::Scale(c, fw::Vec3{1, 1, 1}, 0.12f)->SetEase(fw::Ease::OutBack);
    fw::Tw::ShakePosition(c, 0.35f, 14.f, 18);
    fw::Ref<fw::Node> ref = c;
    TaskUtil::Delay(this, [ref] {
        if (ref) ref->SetActive(false);
    }, kCrossSeconds);
}

void CueTwins::CountTap() {
    // The taps in a row on the same thing in the same level.
    const void* target = nullptr;
    if (fw::Engine* e = engine()) {
        auto hits = fw::SceneRenderer::RaycastUI(e->Root(), fw::Input::mousePosition());
        // The address is only compared with the next tap's, never dereferenced. A tap on nothing
        // leaves null, which counts as a target too.
        if (!hits.empty()) target = hits.front();
    }
    int level = GameController::instance ? GameController::instance->currentLevelID : 0;
    // Three taps on one button count 1, 2, 3; a tap elsewhere then starts again at 1 and shows
    // nothing.
    if (target != tapTarget_ || level != tapLevel_) tapCount_ = 0;
    tapTarget_ = target;
    tapLevel_ = level;
    ++tapCount_;
    if (!counter || tapCount_ < 2) return;  // a single tap needs no count
    fw::Node* c = counter.get();
    fw::Tw::KillTweensOf(c);
    fw::Vec2 p = PointerIn(c) + kCounterOffset;
    c->localPosition = {p.x, p.y, 0};
    c->localScale = {1, 1, 1};
    c->SetActive(true);
    if (fw::Node* l = c->FindDeep("Label"))
        if (auto* label = l->GetComponent<fw::Label>()) label->SetText("×" + std::to_string(tapCount_));
    fw::Tw::PunchScale(c, fw::Vec3{0.3f, 0.3f, 0}, 0.25f);
    // Shows at 0 s and 1 s get numbers 1 and 2. The hide due at 1.2 s finds 2 and does nothing;
    // the one at 2.2 s hides the counter.
    int shown = ++counterShown_;
    fw::Ref<CueTwins> self = this;
    TaskUtil::Delay(this, [self, shown] {
        if (self && self->counter && self->counterShown_ == shown) self->counter->SetActive(false);
    }, kCounterSeconds);
}

}  // namespace game
