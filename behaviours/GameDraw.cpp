/*
 * Moves a pen node to the pointer while the button is held and drawing is enabled, and records its
 * path twice: as world points in a list and as local points in a LineDrawer. Awake finds the
 * drawer and stores the pen's start position, which ExitDraws later restores. Draws and ExitDraws
 * are registered as handlers and only open or close the gate that Update tests.
 */
#include "behaviours/GameDraw.h"

#include <algorithm>

#include "idioms/Idioms.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"
#include "platform/ui/LineDrawer.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(GameDraw);

void GameDraw::Reflect(fw::Reflector& r) {
    r.field("line", line);
    r.field("isMousePressed", isMousePressed);
    r.field("pointsList", pointsList);
    r.field("mousePos", mousePos);
    r.field("rect", rect);
    r.field("Obj", Obj);
    r.field("v", v);
    r.field("v1", v1);
    r.field("v2", v2);
    r.field("v3", v3);
    r.field("_boolItem", _boolItem);
    r.field("_bool", _bool);
    r.field("t", t);
    r.handler("Draws", &GameDraw::Draws);
    r.handler("ExitDraws", &GameDraw::ExitDraws);
}

void GameDraw::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}});
    if (!GetComponent<fw::LineDrawer>()) report.Problem("needs a LineDrawer (\"line\") on its node");
}

void GameDraw::Awake() {
    rect = idiom::RectOf(Obj.get());
    if (Obj) v1 = Obj->localPosition;
    line = GetComponent<fw::LineDrawer>();
    if (line) line->Clear();
    isMousePressed = false;
    pointsList.clear();
}

bool GameDraw::InBox(fw::Vec3 p) { return p.x >= kMinX && p.x <= kMaxX && p.y >= kMinY && p.y <= kMaxY; }

void GameDraw::Update() {
    if (fw::Input::GetMouseButtonDown(0)) {
        // Every press starts a new line.
        isMousePressed = true;
        if (line) line->Clear();
        pointsList.clear();
    } else if (fw::Input::GetMouseButtonUp(0)) {
        isMousePressed = false;
    }
    // The press is tracked above even while drawing is off, so calling Draws in the middle of a
    // press starts the line at once.
    if (!isMousePressed || !_bool || !Obj) return;
    v = idiom::PointerWorld();
    Obj->SetPosition(v);
    // Read back after the world move, because the box is given in local units.
    v2 = Obj->localPosition;
    if (!InBox(v2)) return;
    t += fw::Time::deltaTime;
    mousePos = {v.x, v.y, 0};
    // Compares with the whole list, not just the last point, so a resting finger adds nothing. The
    // time in t has already been counted.
    if (std::find(pointsList.begin(), pointsList.end(), mousePos) != pointsList.end()) return;
    pointsList.push_back(mousePos);
    if (!line) return;
    // The list holds world points; the line draws in its own node's units.
    fw::Vec3 local = line->node()->InverseTransformPoint(mousePos);
    // Keeps the drawer's points matched index for index with the list, so only the new last one
    // has to be written.
    line->points.resize(pointsList.size());
    line->points.back() = {local.x, local.y, 0};
}

void GameDraw::Draws() { _bool = true; }

// The line stays visible; the next press clears it, even with drawing off.
void GameDraw::ExitDraws() {
    _bool = false;
    if (Obj) Obj->localPosition = v1;
}

void GameDraw::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag != "other") return;
    fw::Log::Info("va cham");
    _boolItem = true;
}

void GameDraw::OnTriggerExit2D(const fw::Contact2D& c) {
    if (c.otherTag == "other") fw::Log::Info("Exit");
}

}  // namespace game
