/*
 * Turns a node's local rectangles into pixel boxes and draws sprites and contrast edges with them.
 * Box splits the mapping into mirror, angle and size, using AxisScale for the size; DrawSprite and
 * DrawContrastOutline then pass these to the Renderer call that suits the sprite's kind. No state
 * is kept between calls, and both draw methods do nothing without a renderer, a set sprite or a
 * visible alpha.
 */
#include "platform/ui/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

namespace fw {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Sizes stop at 0, so rectangles that lie apart give an empty one rather than a negative one.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Vec2 DrawContext::AxisScale(const Affine& m) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float det = std::fabs(m.a * m.d - m.b * m.c);
    // The determinant is the area scale, so dividing it by the x scale leaves the scale across the
    // x axis. With a = 2, d = -3 and b = c = 0 this gives (2, 3). A collapsed x axis gives 0
    // instead of a division by zero.
    return {sx, sx > 1e-9f ? det / sx : 0.f};
}

PixelBox DrawContext::Box(const Affine& m, Rect local) {
    // Pixel space has y down, so an unmirrored node maps with a negative determinant.
    float det = m.a * m.d - m.b * m.c;
    PixelBox box;
    box.flipX = det > 0;
    // The mirror is taken out of the x axis before the angle is measured; otherwise a mirrored,
    // unturned node would read as turned by 180 degrees.
    float ax = box.flipX ? -m.a : m.a, bx = box.flipX ? -m.b : m.b;
    box.angle = std::atan2(bx, ax) / kDeg2Rad;
    Vec2 s = AxisScale(m);
    // The box turns about its centre, so the centre is what gets mapped, not a corner.
    Vec2 c = m.Apply(Vec3{local.x + local.w * 0.5f, local.y + local.h * 0.5f, 0}).xy();
    float w = std::fabs(local.w) * s.x, h = std::fabs(local.h) * s.y;
    box.rect = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    return box;
}

Rect DrawContext::Bounds(const Affine& m, Rect l) {
    // All four corners are mapped because under rotation any of them can be the outermost.
    Vec2 p[4] = {m.Apply(Vec3{l.x, l.y, 0}).xy(), m.Apply(Vec3{l.x + l.w, l.y, 0}).xy(),
                 m.Apply(Vec3{l.x, l.y + l.h, 0}).xy(), m.Apply(Vec3{l.x + l.w, l.y + l.h, 0}).xy()};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawContext::DrawSprite(const Sprite& s, const Affine& m, Rect local, Color c,
                             bool preserveAspect, float ringWidth) const {
    if (!renderer || !s.IsSet() || c.a <= 0) return;
    PixelBox box = Box(m, local);
    Rect& r = box.rect;
    if (r.w <= 0 || r.h <= 0) return;
    // The smaller axis scale keeps corners and rings from growing with a one-way stretch. For a
    // world-space sprite at 100 pixels per unit, 100 * 0.01 gives 1 pixel per canvas unit.
    float pxPerCanvas = std::min(AxisScale(m).x, AxisScale(m).y) * canvasUnit;
    switch (s.kind) {
        case Sprite::Kind::Emoji: {
            if (preserveAspect) {
                const Vec2 native = renderer->EmojiSize(s.emoji);
                // r refers to box.rect, so the fitted size is what gets drawn.
                r = r.Fit(native.x, native.y);
            }
            renderer->DrawEmoji(s.emoji, r, box.angle, c, box.flipX);
            break;
        }
        case Sprite::Kind::Rect: renderer->DrawRect(r, c, box.angle, 0); break;
        case Sprite::Kind::RoundRect:
            renderer->DrawRect(r, c, box.angle, s.cornerRadius * pxPerCanvas);
            break;
        case Sprite::Kind::Circle:
            // A difference under one pixel still counts as round, which absorbs rounding in the
            // mapping.
            if (std::fabs(r.w - r.h) < 1.f) renderer->DrawCircle(r.Center(), r.w * 0.5f, c);
            else renderer->DrawRect(r, c, box.angle, std::min(r.w, r.h));  // a stadium
            break;
        case Sprite::Kind::Ring: {
            float radius = std::min(r.w, r.h) * 0.5f;
            // The width is capped at the radius; a wider ring becomes a full disc.
            renderer->DrawRing(r.Center(), radius, std::min(radius, ringWidth * pxPerCanvas), c);
            break;
        }
        case Sprite::Kind::None: break;
    }
}

void DrawContext::DrawContrastOutline(const Sprite& s, const Affine& m, Rect local,
                                      float alpha) const {
    if (!renderer || !s.IsSet() || alpha <= 0) return;
    PixelBox box = Box(m, local);
    Rect r = box.rect;
    if (r.w <= 0 || r.h <= 0) return;
    // The edge is 4% of the shorter side, held to 2..5 pixels: 80 pixels give 3.2, while 200 give
    // 5.
    float t = std::clamp(std::min(r.w, r.h) * 0.04f, 2.f, 5.f);
    Color black{0, 0, 0, alpha}, white{1, 1, 1, alpha};
    if (s.kind == Sprite::Kind::Circle && std::fabs(r.w - r.h) < 1.f) {
        Vec2 c = r.Center();
        float radius = r.w * 0.5f;
        renderer->DrawRing(c, radius, t, black);
        renderer->DrawRing(c, radius + t, t, white);
        return;
    }
    float pxPerCanvas = std::min(AxisScale(m).x, AxisScale(m).y) * canvasUnit;
    float corner = s.kind == Sprite::Kind::RoundRect ? s.cornerRadius * pxPerCanvas
                   : s.kind == Sprite::Kind::Rect    ? 0.f
                                                     : std::min(r.w, r.h) * 0.5f;
    renderer->DrawRectOutline(r, black, t, corner, box.angle);
    Rect outer{r.x - t, r.y - t, r.w + 2 * t, r.h + 2 * t};
    // Growing the corner by t along with the rectangle keeps the white edge parallel to the black
    // one.
    renderer->DrawRectOutline(outer, white, t, corner + t, box.angle);
}

}  // namespace fw
