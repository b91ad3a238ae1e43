#include "levels/swipe/RopeCutLevel.h"

#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

void RopeCutLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("hide", hide);
    r.field("show", show);
    r.field("slashSpeed", slashSpeed);
    r.field("cutClip", cutClip);
    r.field("fall", fall);
    r.field("fallGoneSeconds", fallGoneSeconds);
    r.field("stopSlide", stopSlide);
    r.field("decoys", decoys);
    r.field("decoyParent", decoyParent);
    r.field("decoyHome", decoyHome);
    r.field("cutCollider", cutCollider);
    static const char* const kDrag[kMaxDecoys] = {"DragItem1", "DragItem2", "DragItem3"};
    static const char* const kEnd[kMaxDecoys] = {"EndDragItem1", "EndDragItem2", "EndDragItem3"};
    for (int i = 0; i < kMaxDecoys; ++i) {
        r.handler(kDrag[i], &RopeCutLevel::DragDecoy, i);
        r.handler(kEnd[i], &RopeCutLevel::EndDragDecoy, i);
    }
}

void RopeCutLevel::Validate(fw::ValidationReport& report) const {
    if (hide.empty()) report.Missing("hide");
    if (show.empty()) report.Missing("show");
}

void RopeCutLevel::Start() {
    decoyDefaults_.clear();
    for (auto& d : decoys) decoyDefaults_.push_back(idiom::DefaultPosition(d));
    _boolItem = false;
    held = false;
    slash_.Reset();
    audioSource = idiom::LevelAudio(this);
}

fw::FrameNeed RopeCutLevel::WantsFrame() const { return fw::FrameNeed::When(slash_.Busy()); }

void RopeCutLevel::Update() {
    if (_boolItem || held || !idiom::Live(this)) {
        slash_.Reset();
        return;
    }
    slash_.minSpeed = slashSpeed;
    fw::Node* link = slash_.Step(node(), node());
    if (!link) return;
    link->Destroy();
    Cut();
}

void RopeCutLevel::Cut() {
    _boolItem = true;
    idiom::PlayClip(cutClip);
    for (auto& n : hide) idiom::Hide(n);
    for (auto& n : show) idiom::Show(n);
    if (fall) {
        fw::Ref<fw::Node> body = fall;
        idiom::After(this, fallGoneSeconds, [body] { idiom::Hide(body); });
        if (auto* rb = fall->GetComponent<fw::Rigidbody2D>())
            rb->SetBodyType(fw::BodyType::Dynamic);
    }
    if (stopSlide)
        if (auto* slide = node()->GetComponent<Lv30_Swipe>()) slide->SetEnabled(false);
    HideHint();
    idiom::WinCheck();
}

void RopeCutLevel::DragDecoy(int i) {
    if (_boolItem || i < 0 || i >= static_cast<int>(decoys.size())) return;
    if (cutCollider) cutCollider->SetEnabled(false);
    held = true;
    idiom::FollowUnder(decoys[i], decoyParent);
}

void RopeCutLevel::EndDragDecoy(int i) {
    if (_boolItem || i < 0 || i >= static_cast<int>(decoyDefaults_.size())) return;
    if (cutCollider) cutCollider->SetEnabled(true);
    held = false;
    idiom::MissHome(decoys[i], decoyHome, decoyDefaults_[i]);
}

// The levels that are this rule under their own name (their templates set the fields).
// Someone is struggling in the sea while the ring buoy hangs out of reach on its rope. A slide
// across the rope cuts it and the buoy drops into the water beside the swimmer.
FW_LEVEL(Level_44, RopeCutLevel);
// The piñata hangs high on its rope over the party. A slide across the rope cuts it: the piñata
// drops and bursts into sweets.
FW_LEVEL(Level_65, RopeCutLevel);
// A whale is caught in a fishing line tied to the jetty. A quick slash across the line cuts it
// and the whale swims free.
FW_LEVEL(Level_70, RopeCutLevel);
// Opening day, and the red ribbon still bars the shop door. A slide across the ribbon cuts it and
// the shop is open.
FW_LEVEL(Level_85, RopeCutLevel);
// A spider dangles on its thread right in front of a frightened face. A slide across the thread
// cuts it and the spider scuttles off.
FW_LEVEL(Level_89, RopeCutLevel);
// Cut the rope. A slide that crosses a rope piece cuts it: the piece goes, the rope falls apart and
// the level is solved.
FW_LEVEL(Level_90, RopeCutLevel);
// The cheese hangs on a string high above the hungry mouse. A slide across the string cuts it and
// the cheese drops.
FW_LEVEL(Level_114, RopeCutLevel);
// A little fish dangles on the fisherman's line. A slide across the line cuts it and the fish
// swims free.
FW_LEVEL(Level_161, RopeCutLevel);
// The campfire has got out of hand and a bucket of water hangs right above it. A slide across the
// bucket's rope cuts it (a snap): the bucket falls onto the flames and the fire goes out in a puff
// of steam; the level is solved while the bucket is still falling.
FW_LEVEL(Level_190, RopeCutLevel);
// The grapes hang on their stalk far above the fox. A slide across the stalk cuts it and the bunch
// drops into the fox's paws.
FW_LEVEL(Level_262, RopeCutLevel);
// The birthday present is tied up tight with string. A slide across the string cuts it and the
// present opens.
FW_LEVEL(Level_263, RopeCutLevel);
// The bananas hang on a rope high above the monkey. A slide across the rope cuts it and the bunch
// drops. The scissors are a decoy: while they are held the rope cannot be cut.
FW_LEVEL(Level_285, RopeCutLevel);
// The countdown is over, but the rocket is still roped to its pad. A slide across the rope cuts it,
// and the slide detector is switched off after.
FW_LEVEL(Level_291, RopeCutLevel);
// A little bird is caught by a kite string tied to the fence. A slide across the string cuts it
// and the bird flies off. The scissors and the saw are decoys: while either is held the string
// cannot be cut.
FW_LEVEL(Level_297, RopeCutLevel);

}  // namespace game
