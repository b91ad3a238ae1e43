#include "idioms/Polls.h"

#include <algorithm>
#include <cmath>


#include "core/Level.h"
#include "core/TaskUtil.h"
#include "idioms/Idioms.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game::idiom {

fw::Vec2 ScreenYUp(fw::Vec2 px) { return {px.x, static_cast<float>(fw::Input::ScreenHeight()) - px.y}; }

int FingersDown() {
    int n = 0;
    for (int i = 0; i < fw::Input::touchCount(); ++i) {
        fw::TouchPhase p = fw::Input::GetTouch(i).phase;
        n += p != fw::TouchPhase::Ended && p != fw::TouchPhase::Canceled;
    }
    return n;
}

fw::RoutineId After(Level* level, float seconds, std::function<void()> fn) {
    return TaskUtil::Delay(level, std::move(fn), seconds);
}

bool Consume(bool& flag, bool clear) {
    if (!flag) return false;
    if (clear) flag = false;
    return true;
}

bool Live(const fw::Component* c) {
    if (!c || !c->node()) return false;
    fw::Canvas* root = fw::Canvas::RootCanvasOf(c->node());
    return !root || !root->isCapture;
}

std::vector<fw::Node*> NodesAtScreen(fw::Vec2 px, const fw::Node* within) {
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec3 p = cam ? cam->ScreenToWorldPoint(px, kPointerDepth) : fw::Vec3{px.x, px.y, 0};
    std::vector<fw::Node*> hits = fw::Physics2D::OverlapPointAll(p.xy());
    if (within)
        std::erase_if(hits, [within](fw::Node* n) { return !n || (n != within && !n->IsChildOf(within)); });
    return hits;
}

fw::Node* LinkUnderPointer(const fw::Node* within) {
    if (!fw::Input::GetMouseButton(0)) return nullptr;
    for (fw::Node* n : NodesAtScreen(fw::Input::mousePosition(), within))
        if (n && n->tag == kLinkTag) return n;
    return nullptr;
}

fw::Node* LinkAlongStroke(const fw::Node* within, fw::Vec2 fromPx, fw::Vec2 toPx) {
    constexpr float kStepPx = 4;
    const fw::Vec2 d = toPx - fromPx;
    const int steps = std::max(1, static_cast<int>(std::ceil(d.Length() / kStepPx)));
    for (int i = 0; i <= steps; ++i)
        for (fw::Node* n : NodesAtScreen(fromPx + d * (static_cast<float>(i) / steps), within))
            if (n && n->tag == kLinkTag) return n;
    return nullptr;
}

fw::Node* Slash::Step(const fw::Node* units, const fw::Node* within) {
    fw::Vec2 px;
    if (!FingerScreen(px)) {
        stroke_ = false;
        return nullptr;
    }
    const bool pressed = fw::Input::GetMouseButtonDown(0) ||
                         (fw::Input::touchCount() > 0 && fw::Input::GetTouch(0).phase == fw::TouchPhase::Began);
    const fw::Vec2 from = lastPx_;
    const bool moving = stroke_ && !pressed;
    stroke_ = true;
    lastPx_ = px;
    if (!moving || fw::Time::deltaTime <= 0) return nullptr;
    const float moved = (fw::Canvas::ScreenToLocalPoint(units, px) - fw::Canvas::ScreenToLocalPoint(units, from)).Length();
    if (moved <= 0 || moved < minSpeed * fw::Time::deltaTime) return nullptr;
    fw::Node* link = LinkAlongStroke(within, from, px);
    return link && Across(link, from, px) ? link : nullptr;
}

bool Slash::Busy() const {
    fw::Vec2 px;
    return stroke_ || FingerScreen(px);
}

bool Slash::Cutting(bool sliding) const {
    return minSpeed > 0 ? Busy() : sliding && fw::Input::GetMouseButton(0);
}

fw::Node* Slash::Cut(const fw::Node* units, const fw::Node* within, bool sliding) {
    if (minSpeed > 0) return Step(units, within);
    fw::Node* link = LinkUnderPointer(within);
    return link && sliding ? link : nullptr;
}

bool Slash::Across(const fw::Node* link, fw::Vec2 fromPx, fw::Vec2 toPx) {
    const fw::RectTransform* rect = RectOf(link);
    if (!rect) return true;
    const fw::Vec2 d = fw::Canvas::ScreenToLocalPoint(link, toPx) - fw::Canvas::ScreenToLocalPoint(link, fromPx);
    const fw::Vec2 size = rect->Size();
    return size.y >= size.x ? std::abs(d.x) >= std::abs(d.y) : std::abs(d.y) >= std::abs(d.x);
}

bool FingerScreen(fw::Vec2& px) {
    if (fw::Input::touchCount() > 0) {
        px = fw::Input::GetTouch(0).position;
        return true;
    }
    if (fw::Input::GetMouseButton(0)) {
        px = fw::Input::mousePosition();
        return true;
    }
    return false;
}

bool FingerOn(const fw::Collider2D* probe, const fw::Node* within) {
    fw::Vec2 px;
    return FingerScreen(px) && ProbeAt(probe, within, px);
}

bool ProbeAt(const fw::Collider2D* probe, const fw::Node* within, fw::Vec2 screenPx) {
    if (!probe || !probe->node()) return false;
    for (fw::Node* n : NodesAtScreen(screenPx, within))
        if (n && n->name == probe->node()->name) return true;
    return false;
}

void TrackSwipe(bool& isDraging, fw::Vec2& startTouch, fw::Vec2& delta) {
    if (fw::Input::GetMouseButtonDown(0)) {
        isDraging = true;
        startTouch = fw::Input::MousePositionYUp();
    } else if (fw::Input::GetMouseButtonUp(0)) {
        isDraging = false;
        startTouch = delta = {0, 0};
    }
    if (fw::Input::touchCount() > 0) {
        fw::Touch t = fw::Input::GetTouch(0);
        if (t.phase == fw::TouchPhase::Began) {
            isDraging = true;
            startTouch = idiom::ScreenYUp(t.position);
        } else if (t.phase == fw::TouchPhase::Ended || t.phase == fw::TouchPhase::Canceled) {
            isDraging = false;
            startTouch = delta = {0, 0};
        }
    }
    delta = {0, 0};
    if (!isDraging) return;
    if (fw::Input::touchCount() > 0)
        delta = idiom::ScreenYUp(fw::Input::GetTouch(0).position) - startTouch;
    else if (fw::Input::GetMouseButton(0))
        delta = fw::Input::MousePositionYUp() - startTouch;
}

float SwipeLength(const fw::Node* n, fw::Vec2 deltaPx) {
    if (!n) return 0;
    const fw::Vec2 a = fw::Canvas::ScreenToLocalPoint(n, {0, 0});
    const fw::Vec2 b = fw::Canvas::ScreenToLocalPoint(n, deltaPx);
    return (b - a).Length();
}

}  // namespace game::idiom
