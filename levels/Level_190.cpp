/*
 * Polls in the fixed step for a swipe over a rope link and, on the first hit, runs the whole cut
 * in one pass, from the rope to the win. _boolItem lets that pass run only once. Hiding the bucket
 * is the one delayed part.
 */
#include "levels/Level_190.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_190);

namespace {
constexpr float kBucketGoneSeconds = 1.5f;   // the falling bucket hides after this
}  // namespace

void Level_190::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Cord", Cord);
    r.field("Cord1", Cord1);
    r.field("Cord2", Cord2);
    r.field("Sum", Sum);
    r.field("audioClip", audioClip);
}

void Level_190::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cord", &Cord},
                       {"Cord1", &Cord1},
                       {"Cord2", &Cord2},
                       {"Sum", &Sum}});
}

void Level_190::Start() {
    _boolItem = false;
    audioSource = idiom::LevelAudio(this);
}

void Level_190::FixedUpdate() {
    if (_boolItem || !idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(node());
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    _boolItem = true;
    Lv30_Swipe::swipe = false;
    idiom::PlayClip(audioClip);
    idiom::Replace(Cord, Cord1);
    idiom::Show(Cord2);
    DelayCord();
    // Without a Rigidbody2D the bucket does not fall, but the level is still solved and the timer
    // still hides it.
    if (auto* body = Sum->GetComponent<fw::Rigidbody2D>())
        body->SetBodyType(fw::BodyType::Dynamic);
    HideHint();
    idiom::WinCheck();
}

void Level_190::DelayCord() {
    // The callback captures its own Ref to the bucket, so it needs no access to the level when it
    // fires.
    fw::Ref<fw::Node> sum = Sum;
    idiom::After(this, kBucketGoneSeconds, [sum] { idiom::Hide(sum); });
}

}  // namespace game
