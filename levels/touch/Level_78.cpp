/*
 * Turns a dial with one finger and shows the door once the dial is let go at an accepted angle.
 * Each frame with a touch, Update asks TouchesDial whether the finger is on the dial, and a hit
 * arms isMove. While armed, the touch phases record a start x, turn clockWise, and on release let
 * InWindow choose between winning and resetting the dial.
 */
#include "levels/touch/Level_78.h"

#include <cmath>

#include "idioms/Idioms.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_78);

// Maps any angle into the turn below zero before comparing, so the window bounds are negative
// degrees: 330 and -30 both give -30, while 30 gives -330. Both bounds are inclusive.
bool Level_78::InWindow(float worldZ) {
    float a = std::fmod(worldZ, 360.f);
    if (a < 0) a += 360.f;
    const float rel = a - 360.f;
    return rel >= kWindowMin && rel <= kWindowMax;
}

Level_78::Level_78() { rotatespeed = 1.5f; }

void Level_78::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("clockWise", clockWise);
    r.field("colliders", colliders);
    r.field("door", door);
}

void Level_78::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"clockWise", &clockWise},
                       {"door", &door}});
    if (colliders.empty()) report.Missing("colliders");
}

bool Level_78::TouchesDial(fw::Vec2 px) const {
    // Hits are matched by node name, so a node sharing a collider's node name counts as the dial
    // too.
    for (fw::Node* hit : idiom::NodesAtScreen(px, node()))
        for (auto& c : colliders)
            if (c && hit && hit->name == c->node()->name) return true;
    return false;
}

fw::FrameNeed Level_78::WantsFrame() const { return fw::FrameNeed::When(fw::Input::touchCount() > 0); }

void Level_78::Update() {
    if (!idiom::Live(this) || fw::Input::touchCount() < 1) return;
    const fw::Touch t = fw::Input::GetTouch(0);
    if (TouchesDial(t.position)) {
        isMove = true;
        HideHint();
    }
    // isMove outlives the hit test, so a finger that slides off the dial keeps turning it until
    // release.
    if (!isMove || isWin || !clockWise) return;
    switch (t.phase) {
        case fw::TouchPhase::Began:
            startingPosition = t.position.x;
            break;
        // Each move event turns one fixed step, however far the finger went; direction depends on
        // the side of the start x, not on the latest motion.
        case fw::TouchPhase::Moved:
            // A turn about (0, 0, -1): clockwise while the finger is left of its start.
            if (startingPosition > t.position.x) clockWise->localEuler.z -= rotatespeed;
            else if (startingPosition < t.position.x) clockWise->localEuler.z += rotatespeed;
            break;
        case fw::TouchPhase::Ended:
            if (InWindow(clockWise->Rotation())) {
                idiom::Show(door);
                idiom::WinCheck();
                isWin = true;
            } else {
                idiom::PlayFail();
                clockWise->localEuler = {0, 0, 0};
            }
            isMove = false;
            break;
        default:
            break;
    }
}

}  // namespace game
