// Tessellation: the shapes the renderer draws (rounded and turned rectangles, outlines,
// discs, rings and arcs, round-capped lines and polylines) as a batch of one colour that any
// device can submit: axis-aligned rectangles first, then separate triangles. Upright shapes
// keep whole-pixel rectangles where they can, because a software rasteriser fills those much
// faster than triangles. All positions and sizes are output pixels (y down); angles are
// degrees turning clockwise on screen.
#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace fw {

// One shape in one colour: rects are filled first, then every three points of triangles
// make one triangle.
struct ShapeBatch {
    std::vector<Rect> rects;
    std::vector<Vec2> triangles;
    void Clear() {
        rects.clear();
        triangles.clear();
    }
};

// Segments for a full circle of radius r so that the chord error stays below ~0.35 px
// (12 to 256).
int CircleSegments(float r);

// The shapes append to out. Callers check sizes first: w, h, radius, thickness and width
// are > 0 and finite where they are used.

// Rectangle r, corners rounded by cornerRadius (already clamped to half the shorter side),
// turned by angleDeg about its centre.
void TessellateRect(Rect r, float cornerRadius, float angleDeg, ShapeBatch& out);
// Outline of thickness pixels inside r (thickness below half the shorter side), corners
// rounded by cornerRadius (clamped as above), turned by angleDeg about the centre.
void TessellateRectOutline(Rect r, float thickness, float cornerRadius, float angleDeg,
                           ShapeBatch& out);
// Disc of radius about center.
void TessellateCircle(Vec2 center, float radius, ShapeBatch& out);
// Ring whose outer edge has radius, thickness wide inward; an arc of sweepDeg from startDeg
// (0 = pointing right, growing clockwise) unless |sweepDeg| >= 360.
void TessellateRing(Vec2 center, float radius, float thickness, float startDeg, float sweepDeg,
                    ShapeBatch& out);
// Line from a to b (at least 1e-3 apart), width thick, with round caps.
void TessellateLine(Vec2 a, Vec2 b, float width, ShapeBatch& out);
// Connected segments through at least three points, width thick, round joins and caps.
void TessellatePolyline(const std::vector<Vec2>& points, float width, ShapeBatch& out);

}  // namespace fw
