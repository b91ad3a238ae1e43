/*
 * Moves nodes with the pointer and puts them back. The follow helpers set the world position from
 * PointerWorld, and some then overwrite local z; the short-named forms forward to them. Slide
 * moves along one axis and keeps state between drag events, so End must be called between
 * gestures. A null node moves nothing.
 */
#include "idioms/Drag.h"

#include "idioms/Idioms.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"

namespace game::idiom {

namespace {

fw::Canvas* CanvasOn(fw::Node* n) { return n ? n->GetComponent<fw::Canvas>() : nullptr; }

}  // namespace

fw::Vec3 PointerWorld() {
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec2 p = fw::Input::mousePosition();
    // Without a main camera the raw screen position stands in for world x and y, with z 0.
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
    // Has to come after SetPosition, which writes all three world coordinates and would change
    // local z again.
    n->localPosition.z = 0;
}

void DragFollowWithParent(fw::Node* n, fw::Node* dragParent) {
    if (!n) return;
    // The parent test limits the change to the first drag event, since later ones find the node
    // already there. A null dragParent leaves the node under its present parent.
    if (dragParent && n->Parent() != dragParent) n->SetParent(dragParent, true);
    DragFollow(n);
}

void ReturnToHomeParent(fw::Node* n, fw::Node* homeParent) {
    if (n && homeParent && n->Parent() != homeParent) n->SetParent(homeParent, true);
}

fw::Vec2 DefaultPosition(const fw::Node* n) { return n ? n->localPosition.xy() : fw::Vec2{}; }

void SnapBack(fw::Node* n, fw::Vec2 d) {
    // Local z becomes 0 whatever it was before; the form with a Vec3 position restores a stored z.
    if (n) n->localPosition = {d.x, d.y, 0};
}

void SnapBack(fw::Node* n, fw::Vec3 localPos, fw::Vec3 localEuler) {
    if (!n) return;
    n->localPosition = localPos;
    n->localEuler = localEuler;
}

void Follow(fw::Node* n) { idiom::DragFollow(n); }

void FollowZ(fw::Node* n) { idiom::DragFollowLocalZ(n); }

void FollowZ(fw::Node* n, float rotationZ) { idiom::DragFollowLocalZ(n, rotationZ); }

void FollowUnder(fw::Node* n, fw::Node* dragParent, bool zReset) {
    idiom::DragFollowWithParent(n, dragParent);
    // By now the node may have changed parents, so this z is measured in the new parent's space.
    if (n && zReset) n->localPosition.z = 0;
}

void GoHome(fw::Node* n, fw::Node* home) { idiom::ReturnToHomeParent(n, home); }

void Carry(fw::Node* carried, const fw::Node* by) {
    if (carried && by) carried->localPosition = by->localPosition;
}

void Tilt(fw::Node* n, bool near, fw::Vec3 stored, float z) {
    if (!n) return;
    n->localEuler = near ? fw::Vec3{stored.x, stored.y, z} : fw::Vec3{0, 0, 0};
}

void SetSortingOrder(fw::Node* n, int order) {
    if (auto* c = CanvasOn(n)) c->sortingOrder = order;
}

void SetSortingLayer(fw::Node* n, const std::string& layer) {
    if (auto* c = CanvasOn(n)) c->sortingLayer = layer;
}

void SetOverrideSorting(fw::Node* n, bool on) {
    if (auto* c = CanvasOn(n)) c->overrideSorting = on;
}

float PointerAxis(Slide::Axis axis) {
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec2 px = fw::Input::mousePosition();
    fw::Vec3 p = cam ? cam->ScreenToWorldPoint(px, kPointerDepth) : fw::Vec3{px.x, px.y, 0};
    return axis == Slide::Axis::X ? p.x : p.y;
}

float Slide::Clamp(float local) const {
    // With limits 0 and 100, -5 gives 0, 40 stays 40 and 130 gives 100. If min were above max, max
    // would win, being applied last.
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
        // Pointer 5 and node 3 give an offset of 2, so a pointer at 6 later puts the node at 4
        // instead of under the finger.
        offset = p - (axis == Axis::X ? w.x : w.y);
        isClick = true;
    }
    if (axis == Axis::X) w.x = p - offset;
    else w.y = p - offset;
    n->SetPosition(w);
    // The limits are local while the move is in world units, so the clamp has to wait until
    // SetPosition has updated the local position. It leaves offset alone: a finger that overshoots
    // must come back the same distance before the node moves again.
    float& local = axis == Axis::X ? n->localPosition.x : n->localPosition.y;
    local = Clamp(local);
    return first;
}

void LiftFollow(fw::Node* n) {
    // The layer changes only if the node carries a Canvas; the follow happens either way.
    SetSortingLayer(n, kLiftedLayer);
    FollowZ(n);
}

void LiftFollowAt(fw::Node* n, float z) {
    if (!n) return;
    SetSortingLayer(n, kLiftedLayer);
    Follow(n);
    n->localPosition.z = z;
}

}  // namespace game::idiom
