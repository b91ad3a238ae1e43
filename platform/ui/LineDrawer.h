// LineDrawer: a line through points in the node's local canvas units, width canvas units
// thick with round joins and caps, in its colour. Finger-drawn lines add points as the finger
// moves (AddPoint); points closer than minDistance to the last one are skipped.
// It does not catch the pointer unless "raycast" is set.
// Template shorthand: "line": {"points": [[0,0],[100,50]], "width": 12, "color": "#2D2A32"}.
#pragma once
#include <vector>

#include "platform/ui/Graphic.h"

namespace fw {

class LineDrawer : public Graphic {
    FW_CLASS(LineDrawer)
public:
    std::vector<Vec3> points;     // local canvas units (z unused)
    float width = 12;             // canvas units
    float minDistance = 2;        // canvas units between added points

    // Ink colour, no raycast target.
    LineDrawer();
    void Reflect(Reflector& r) override;
    void Draw(DrawContext& ctx) override;
    Rect LocalBounds() const override;

    // Adds a point in local canvas units; false when it was too close to the last one.
    bool AddPoint(Vec2 local);
    // Adds a world point (converted into local units).
    bool AddWorldPoint(Vec3 world);
    // Adds a screen point (pixels, y down) seen through the node's camera.
    bool AddScreenPoint(Vec2 screenPx);
    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }
    // Length of the line, canvas units.
    float Length() const;

private:
    std::vector<Vec2> scratch_;
};

}  // namespace fw
