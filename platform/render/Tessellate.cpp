/*
 * Turns shapes into rectangles and triangles appended to a ShapeBatch. Most paths first lay out
 * the outline as a list of points, turn it about the centre if asked, then cover it: a fan round
 * an inner point for filled shapes, a strip between two lists for outlines and rings. Upright
 * rectangles mostly bypass this and emit rectangles, with triangles for the rounded corners. The
 * point lists are two scratch vectors per thread, so a list must be cleared before it is refilled
 * and is not to be kept past the shape it was built for.
 */
#include "platform/render/Tessellate.h"

#include <algorithm>
#include <cmath>

namespace fw {
namespace {

constexpr float kPi = 3.14159265358979f;

void Tri(Vec2 a, Vec2 b, Vec2 c, ShapeBatch& out) {
    out.triangles.push_back(a);
    out.triangles.push_back(b);
    out.triangles.push_back(c);
}

// With y pointing down, a positive angle turns clockwise on screen: at 90 degrees an offset of (1,
// 0) becomes (0, 1), which lies below the centre. dx and dy are taken before p.x is overwritten
// because both new coordinates need the old pair.
void Rotate(std::vector<Vec2>& pts, Vec2 c, float angleDeg) {
    if (angleDeg == 0) return;
    float s = std::sin(angleDeg * kDeg2Rad), co = std::cos(angleDeg * kDeg2Rad);
    for (auto& p : pts) {
        float dx = p.x - c.x, dy = p.y - c.y;
        p.x = c.x + dx * co - dy * s;
        p.y = c.y + dx * s + dy * co;
    }
}

// Walks the corners clockwise from the top left and yields 4 * (perCorner + 1) points. The count
// depends on perCorner alone, not on rad, which is what lets AddStrip pair an outer outline with
// an inner one of another radius.
void RoundRectPoints(Rect r, float rad, int perCorner, std::vector<Vec2>& out) {
    out.clear();
    const float cx[4] = {r.x + rad, r.x + r.w - rad, r.x + r.w - rad, r.x + rad};
    const float cy[4] = {r.y + rad, r.y + rad, r.y + r.h - rad, r.y + r.h - rad};
    const float start[4] = {180, 270, 0, 90};
    for (int k = 0; k < 4; ++k) {
        // A square corner is one point, inset by rad, which callers keep below half a pixel here.
        // It also keeps perCorner out of the division below.
        if (perCorner == 0) {
            out.push_back({cx[k], cy[k]});
            continue;
        }
        for (int i = 0; i <= perCorner; ++i) {
            float a = (start[k] + 90.f * i / perCorner) * kDeg2Rad;
            out.push_back({cx[k] + std::cos(a) * rad, cy[k] + std::sin(a) * rad});
        }
    }
}

// Needs an outline that is wholly visible from centre, as the convex shapes here are. The modulo
// joins the last point back to the first, so outlines must not repeat their first point.
void AddFan(const std::vector<Vec2>& pts, Vec2 centre, ShapeBatch& out) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) Tri(centre, pts[i], pts[(i + 1) % n], out);
}

// Band between two point lists of equal length; closed joins the last pair to the first.
void AddStrip(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, bool closed,
              ShapeBatch& out) {
    size_t n = outer.size();
    // An open strip needs at least one pair, or n - 1 would wrap round; TessellateRing passes
    // three or more.
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        size_t j = (i + 1) % n;
        Tri(outer[i], inner[i], outer[j], out);
        Tri(outer[j], inner[i], inner[j], out);
    }
}

void AddQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, ShapeBatch& out) {
    Tri(p0, p1, p2, out);
    Tri(p0, p2, p3, out);
}

void CirclePoints(Vec2 c, float r, std::vector<Vec2>& out) {
    int n = CircleSegments(r);
    out.clear();
    for (int i = 0; i < n; ++i) {
        float a = 2.f * kPi * i / n;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
}

// Scratch point lists, reused between shapes (one pair per thread).
std::vector<Vec2>& PointsA() {
    // The same list comes back on each call within a thread, so a shape needing two outlines at
    // once takes the second from PointsB.
    thread_local std::vector<Vec2> v;
    return v;
}
std::vector<Vec2>& PointsB() {
    thread_local std::vector<Vec2> v;
    return v;
}

}  // namespace

// A chord spanning the angle step strays from the arc by r * (1 - cos(step / 2)); setting that to
// 0.35 gives the step. For r = 50, t = 0.993 and step is about 0.237, so 26.5 rounds up to 27
// segments. Radii below 1 get a flat 8, which also keeps a zero radius out of the division.
int CircleSegments(float r) {
    if (r < 1.f) return 8;
    float t = 1.f - 0.35f / r;
    float step = 2.f * std::acos(std::max(-1.f, std::min(1.f, t)));
    // For a huge radius t rounds to 1 and the step to 0, so the upper limit is used instead of
    // dividing by it.
    int n = step > 0 ? static_cast<int>(std::ceil(2.f * kPi / step)) : 256;
    return std::max(12, std::min(256, n));
}

void TessellateRect(Rect r, float rad, float angle, ShapeBatch& out) {
    if (angle == 0 && rad < 0.5f) {
        out.rects.push_back(r);
        return;
    }
    if (angle == 0) {
        // Upright: the body as three rectangles and only the corners as triangles, on whole
        // pixels so the pieces meet without seams or double blending.
        float x0 = std::round(r.x), y0 = std::round(r.y);
        // Both edges are rounded, rather than the width, so rectangles that share an edge still
        // share it afterwards.
        float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
        // Rounding may push the radius past half the side, so it is limited again: a 9 px side
        // with rad 4.5 rounds to 5, is cut to floor(4.5) = 4, and a 1 px middle remains.
        float rr = std::min(std::round(rad), std::floor(std::min(x1 - x0, y1 - y0) * 0.5f));
        if (rr >= 1) {
            // Wide bands: the software fill pays per row, so few rows beat few pixels.
            const Rect body[3] = {{x0 + rr, y0, x1 - x0 - 2 * rr, rr},
                                  {x0, y0 + rr, x1 - x0, y1 - y0 - 2 * rr},
                                  {x0 + rr, y1 - rr, x1 - x0 - 2 * rr, rr}};
            for (auto& b : body)
                if (b.w > 0 && b.h > 0) out.rects.push_back(b);
            // Each quarter arc gets at least two triangles, however small the radius.
            int perCorner = std::max(2, CircleSegments(rr) / 4);
            const float cx[4] = {x0 + rr, x1 - rr, x1 - rr, x0 + rr};
            const float cy[4] = {y0 + rr, y0 + rr, y1 - rr, y1 - rr};
            for (int k = 0; k < 4; ++k) {
                Vec2 ctr{cx[k], cy[k]}, prev{};
                for (int i = 0; i <= perCorner; ++i) {
                    float a = (180.f + 90.f * k + 90.f * i / perCorner) * kDeg2Rad;
                    Vec2 p{cx[k] + std::cos(a) * rr, cy[k] + std::sin(a) * rr};
                    if (i > 0) Tri(ctr, prev, p, out);
                    prev = p;
                }
            }
            return;
        }
    }
    // Reached by turned rectangles, and by upright ones too small for a whole-pixel corner; those
    // keep their unrounded position.
    std::vector<Vec2>& pts = PointsA();
    int perCorner = rad < 0.5f ? 0 : std::max(1, CircleSegments(rad) / 4);
    RoundRectPoints(r, rad, perCorner, pts);
    Vec2 ctr = r.Center();
    Rotate(pts, ctr, angle);
    AddFan(pts, ctr, out);
}

void TessellateRectOutline(Rect r, float t, float rad, float angle, ShapeBatch& out) {
    if (angle == 0 && rad < 0.5f) {
        // The side bars fit between the top and bottom ones, so no pixel is covered twice and
        // translucent colours blend once. A 100 x 40 outline 2 thick gets sides 36 tall.
        out.rects.push_back({r.x, r.y, r.w, t});
        out.rects.push_back({r.x, r.y + r.h - t, r.w, t});
        out.rects.push_back({r.x, r.y + t, t, r.h - 2 * t});
        out.rects.push_back({r.x + r.w - t, r.y + t, t, r.h - 2 * t});
        return;
    }
    std::vector<Vec2>& a = PointsA();
    std::vector<Vec2>& b = PointsB();
    int perCorner = rad < 0.5f ? 0 : std::max(1, CircleSegments(rad) / 4);
    RoundRectPoints(r, rad, perCorner, a);
    Rect in{r.x + t, r.y + t, r.w - 2 * t, r.h - 2 * t};
    // The inner arcs share the outer arcs' centres while rad exceeds t. Otherwise the inner corner
    // collapses to repeated points, keeping both lists equally long.
    RoundRectPoints(in, std::max(0.f, rad - t), perCorner, b);
    Vec2 ctr = r.Center();
    Rotate(a, ctr, angle);
    Rotate(b, ctr, angle);
    AddStrip(a, b, true, out);
}

void TessellateCircle(Vec2 center, float radius, ShapeBatch& out) {
    std::vector<Vec2>& pts = PointsA();
    CirclePoints(center, radius, pts);
    AddFan(pts, center, out);
}

void TessellateRing(Vec2 center, float radius, float thickness, float startDeg, float sweepDeg,
                    ShapeBatch& out) {
    bool full = std::fabs(sweepDeg) >= 360.f;
    float inner = std::max(0.f, radius - thickness);
    int n = CircleSegments(radius);
    // An arc takes its share of the full circle's segments: radius 50 has 27, so 90 degrees needs
    // 6.75, rounded up to 7 steps and 8 points. A full ring omits the end point because the closed
    // strip joins it. A negative sweep runs counter-clockwise.
    int steps = full ? n : std::max(2, (int)std::ceil(n * std::fabs(sweepDeg) / 360.f));
    int count = full ? n : steps + 1;
    float sweep = full ? 360.f : sweepDeg;
    std::vector<Vec2>& a = PointsA();
    std::vector<Vec2>& b = PointsB();
    a.clear();
    b.clear();
    for (int i = 0; i < count; ++i) {
        float ang = (startDeg + sweep * i / steps) * kDeg2Rad;
        float co = std::cos(ang), s = std::sin(ang);
        a.push_back({center.x + co * radius, center.y + s * radius});
        b.push_back({center.x + co * inner, center.y + s * inner});
    }
    AddStrip(a, b, full, out);
}

// Builds one capsule outline: a half circle round b, then one round a, with the long sides arising
// where the two are joined. From (0, 0) to (10, 0) at width 4, the first cap runs from (10, -2) to
// (10, 2) and the second from (0, 2) to (0, -2).
void TessellateLine(Vec2 a, Vec2 b, float width, ShapeBatch& out) {
    float half = width * 0.5f;
    Vec2 d = b - a;
    float phi = std::atan2(d.y, d.x);
    int k = std::max(2, CircleSegments(half) / 2);
    std::vector<Vec2>& pts = PointsA();
    pts.clear();
    for (int i = 0; i <= k; ++i) {
        float t = phi - kPi * 0.5f + kPi * i / k;
        pts.push_back({b.x + std::cos(t) * half, b.y + std::sin(t) * half});
    }
    for (int i = 0; i <= k; ++i) {
        float t = phi + kPi * 0.5f + kPi * i / k;
        pts.push_back({a.x + std::cos(t) * half, a.y + std::sin(t) * half});
    }
    AddFan(pts, (a + b) * 0.5f, out);
}

void TessellatePolyline(const std::vector<Vec2>& points, float width, ShapeBatch& out) {
    float half = width * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 d = b - a;
        float len = d.Length();
        // Points this close give no usable direction to divide by; the disc drawn at each point
        // still covers the spot.
        if (len < 1e-3f) continue;
        Vec2 n{-d.y / len * half, d.x / len * half};
        AddQuad({a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y},
                {a.x - n.x, a.y - n.y}, out);
    }
    // A disc at each point fills the wedge between neighbouring segments and rounds both ends.
    std::vector<Vec2>& pts = PointsA();
    for (const Vec2& p : points) {
        CirclePoints(p, half, pts);
        AddFan(pts, p, out);
    }
}

}  // namespace fw
