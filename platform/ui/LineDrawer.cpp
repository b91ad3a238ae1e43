/*
 * Collects points in local canvas units and draws them as one line. World and screen points are
 * converted to local space and then pass through AddPoint, so the same minimum distance applies to
 * them. Pixels are worked out only while drawing, from the stored local points.
 */
#include "platform/ui/LineDrawer.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Palette.h"

namespace fw {

FW_REGISTER(LineDrawer);

namespace {
struct LineShorthand {
    LineShorthand() { Resources::RegisterShorthand("line", "LineDrawer", "points"); }
} g_lineShorthand;
}  // namespace

LineDrawer::LineDrawer() {
    color = Palette::Ink;
    raycastTarget = false;
}

void LineDrawer::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.field("points", points);
    r.field("width", width);
    r.field("minDistance", minDistance);
}

bool LineDrawer::AddPoint(Vec2 p) {
    // Measured from the last kept point, so slow movement adds up: with minDistance 2, steps of 1
    // keep every second point.
    if (!points.empty() && (points.back().xy() - p).Length() < minDistance) return false;
    points.push_back({p.x, p.y, 0});
    return true;
}

bool LineDrawer::AddWorldPoint(Vec3 world) {
    if (!node()) return false;
    return AddPoint(node()->InverseTransformPoint(world).xy());
}

bool LineDrawer::AddScreenPoint(Vec2 screenPx) {
    if (!node()) return false;
    return AddPoint(Canvas::ScreenToLocalPoint(node(), screenPx));
}

float LineDrawer::Length() const {
    float len = 0;
    for (size_t i = 1; i < points.size(); ++i) len += (points[i].xy() - points[i - 1].xy()).Length();
    return len;
}

Rect LineDrawer::LocalBounds() const {
    if (points.empty()) return {0, 0, 0, 0};
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (auto& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Half the width plus one unit of margin on each side: at width 12 a single point gets a 14 by
    // 14 box.
    float h = width * 0.5f + 1;
    return {x0 - h, y0 - h, x1 - x0 + 2 * h, y1 - y0 + 2 * h};
}

void LineDrawer::Draw(DrawContext& ctx) {
    if (points.empty() || !ctx.renderer) return;
    Color c = ctx.Tinted(color);
    if (c.a <= 0) return;
    Vec2 s = DrawContext::AxisScale(ctx.pixel);
    // The line has one thickness, so under uneven scaling the smaller axis decides it.
    float px = width * ctx.canvasUnit * std::min(s.x, s.y);
    scratch_.clear();
    for (auto& p : points) scratch_.push_back(ctx.ToPixel(p.xy()));
    // A single point has no segment, so it becomes a dot as wide as the line.
    if (scratch_.size() == 1) ctx.renderer->DrawCircle(scratch_[0], px * 0.5f, c);
    else ctx.renderer->DrawPolyline(scratch_, px, c);
}

}  // namespace fw
