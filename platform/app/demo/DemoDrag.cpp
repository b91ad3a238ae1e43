/*
 * Moves a node with the finger and decides at release where it comes to rest. Each drag runs
 * begin, move, end: the begin step stores the finger offset that later moves add back, and the end
 * step picks a tween to the zone or to the position stored in Awake.
 */
#include "platform/app/demo/DemoDrag.h"

#include <algorithm>

#include "platform/app/demo/DemoZone.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace fw {

FW_REGISTER(DemoDrag);

void DemoDrag::Reflect(Reflector& r) {
    r.field("zone", zone);
    r.field("status", status);
    r.field("snapSeconds", snapSeconds);
    r.field("dropClip", dropClip);
    r.field("missClip", missClip);
}

void DemoDrag::Validate(ValidationReport& report) const {
    if (!zone) report.Missing("zone");
}

// Taken once in the parent's space, so a miss returns here even after an earlier drop in the zone.
void DemoDrag::Awake() { home_ = node()->localPosition; }

Vec3 DemoDrag::FingerLocal(Vec2 px) const {
    Node* parent = node()->Parent();
    Vec2 p = parent ? Canvas::ScreenToLocalPoint(parent, px) : px;
    return {p.x, p.y, node()->localPosition.z};
}

void DemoDrag::Say(const std::string& text) {
    if (Label* l = status.get()) l->text = text;
    Log::Info("Demo: " + text);
}

void DemoDrag::Play(const ClipPtr& clip) {
    auto* source = GetComponent<AudioSource>();
    if (source && clip) source->PlayOneShot(clip);
}

void DemoDrag::OnBeginDrag(PointerEventData& e) {
    // A settle or snap-back tween still running would pull the node away from the finger.
    Tw::KillTweensOf(node());
    // Keeps the node from jumping to the finger: a node at (100, 0) grabbed at (110, 5) keeps the
    // offset (-10, -5).
    grab_ = node()->localPosition - FingerLocal(e.position);
    node()->SetAsLastSibling();  // drawn above the zone while carried
    inZone_ = false;
    Say("Carrying the " + node()->name);
}

void DemoDrag::OnDrag(PointerEventData& e) {
    Vec3 p = FingerLocal(e.position) + grab_;
    node()->localPosition = {p.x, p.y, home_.z};
}

void DemoDrag::OnEndDrag(PointerEventData& e) {
    // The last finger position must be applied before the drop test reads the node's position.
    OnDrag(e);
    Node* z = zone.get();
    bool dropped = false;
    if (z && z->ActiveInHierarchy()) {
        auto* dz = z->GetComponent<DemoZone>();
        auto under = Physics2D::OverlapPointAll(node()->Position().xy());
        // Either test suffices: the zone's recorded contacts, or its collider under the node's
        // centre.
        dropped = (dz && dz->Holds(node())) ||
                  std::find(under.begin(), under.end(), z) != under.end();
    }
    if (dropped) {
        inZone_ = true;
        Vec3 target = z->Position();
        target.z = node()->Position().z;
        Tw::Move(node(), target, snapSeconds)->SetEase(Ease::OutBack);
        Say("The " + node()->name + " is in the " + z->name + "!");
        Play(dropClip);
    } else {
        Tw::LocalMove(node(), home_, snapSeconds)->SetEase(Ease::OutBack);
        Say("Missed: the " + node()->name + " snaps back");
        Play(missClip);
    }
}

}  // namespace fw
