/*
 * Spawns effect nodes in answer to a static flag and to pointer events. TrueFall checks its flag
 * in the physics step, so other code only has to raise it and the spawn, the sound and the reset
 * follow together. Effect_TrueFall works straight from its handlers: Down places a new ring and
 * the slash, Drag moves the trail nodes, and EndDrag and Up put them away. Its four handlers first
 * pass through the same Ignored test.
 */
#include "behaviours/TrueFall.h"

#include "idioms/Idioms.h"
#include "core/TaskUtil.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(TrueFall);
FW_REGISTER(Effect_TrueFall);

// --- TrueFall --------------------------------------------------------------------------------

void TrueFall::Reflect(fw::Reflector& r) {
    r.field("Pos", Pos);
    r.field("rect", rect);
    r.field("ManaTrueFall", ManaTrueFall);
    r.handler("Down", &TrueFall::Down);
}

void TrueFall::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Pos", &Pos}, {"ManaTrueFall", &ManaTrueFall}});
}

// Clears a static flag that may still be up from an earlier level, which would otherwise drop a
// tick at the first physics step.
void TrueFall::Start() { flags::TrueFall::ClearAtStart(); }

void TrueFall::FixedUpdate() {
    if (!_boolTrue) return;
    Trues();
    idiom::PlayTrueSound();
    // Left raised, the flag would spawn another tick and play the sound again at every physics
    // step.
    _boolTrue = false;
}

fw::Node* TrueFall::Spawn(const char* path) {
    // Effects go under ManaTrueFall; a template that left it unset gets them on this node.
    fw::Node* parent = ManaTrueFall ? ManaTrueFall.get() : node();
    return fw::Resources::Instantiate(path, parent);
}

void TrueFall::Trues() {
    fw::Node* tick = Spawn(TruesPath);
    // With no Pos the tick is still spawned and stays where Instantiate put it.
    if (tick && Pos) tick->SetPosition(Pos->Position());
}

void TrueFall::Down() {
    if (fw::Node* fall = Spawn(FallsPath)) fall->SetPosition(idiom::PointerWorld());
}

// --- Effect_TrueFall -------------------------------------------------------------------------

void Effect_TrueFall::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("levelPlay", levelPlay);
    r.field("Circles", Circles);
    r.field("slash", slash);
    r.field("k", k);
    r.handler("Down", &Effect_TrueFall::Down);
    r.handler("Drag", &Effect_TrueFall::Drag);
    r.handler("EndDrag", &Effect_TrueFall::EndDrag);
    r.handler("Up", &Effect_TrueFall::Up);
}

void Effect_TrueFall::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"levelPlay", &levelPlay}, {"Circles", &Circles}, {"slash", &slash}});
}

bool Effect_TrueFall::Ignored() const { return !idiom::InPlay() || idiom::FingersDown() >= 2; }

void Effect_TrueFall::Down() {
    if (Ignored()) return;
    fw::Vec3 p = idiom::PointerWorld();
    if (fw::Node* ring = fw::Resources::Instantiate(CirclePath, levelPlay ? levelPlay.get() : node()))
        ring->SetPosition(p);
    // Unlike the ring, slash is an existing node that is reused. It is moved before it is shown,
    // so it does not appear at its old place.
    if (slash) {
        slash->SetPosition(p);
        idiom::Show(slash.get());
    }
}

void Effect_TrueFall::Drag() {
    if (Ignored()) return;
    // Circles is shown here and not in Down, so a press without a drag does not bring it up.
    idiom::Show(Circles.get());
    idiom::DragFollow(Circles.get());
    idiom::DragFollow(slash.get());
}

void Effect_TrueFall::EndDrag() {
    if (Ignored()) return;
    idiom::Hide(Circles.get());
}

void Effect_TrueFall::Up() {
    if (Ignored()) return;
    idiom::Hide(Circles.get());
    // The delayed call holds its own copy of the reference and so reads no member of this
    // component when it runs 0.25 s later.
    fw::Ref<fw::Node> s = slash;
    TaskUtil::Delay(this, [s] { idiom::Hide(s.get()); }, 0.25f);
}

}  // namespace game
