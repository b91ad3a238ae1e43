// DrawContext: what a Graphic is given to draw itself. The scene renderer fills it for each
// graphic: the mapping from the node's local units to output pixels (world transform, camera,
// pressed-button scale), the opacity inherited from UI groups, the pressed tint, and the size
// of a canvas unit in the node's local units (1 on a canvas, 0.01 for world-space sprites).
// The helpers turn local rectangles into the pixel boxes the Renderer takes.
#pragma once
#include "platform/core/Math.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace fw {

class Renderer;

// A rectangle on the output: unturned pixel rectangle, turned angle degrees clockwise about
// its centre, mirrored left-right when flipX.
struct PixelBox {
    Rect rect;
    float angle = 0;
    bool flipX = false;
};

struct DrawContext {
    Renderer* renderer = nullptr;
    Affine pixel;               // node local units -> output pixels
    float alpha = 1;            // opacity of UI groups (and disabled buttons) above, 0..1
    Color tint{1, 1, 1, 1};     // multiplies the colour (pressed buttons' target graphic)
    float canvasUnit = 1;       // local units per canvas unit
    Rect clip{0, 0, 0, 0};      // the drawable part of the output, pixels

    // c times the tint, with the inherited opacity applied to alpha.
    Color Tinted(Color c) const {
        return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
    }
    // Local rectangle (local units) through m to a pixel box.
    static PixelBox Box(const Affine& m, Rect local);
    PixelBox Box(Rect local) const { return Box(pixel, local); }
    // Axis-aligned pixel bounds of a local rectangle through m.
    static Rect Bounds(const Affine& m, Rect local);
    // Pixels per local unit along x and y of m (absolute values).
    static Vec2 AxisScale(const Affine& m);
    // Local point to pixels.
    Vec2 ToPixel(Vec2 local) const { return pixel.Apply(Vec3{local.x, local.y, 0}).xy(); }

    // Draws a sprite stretched over local (through m): emoji pictures (fitted to their own
    // aspect when preserveAspect), rectangles, rounded rectangles (corner radius in canvas
    // units), circles and rings (ringWidth in canvas units).
    void DrawSprite(const Sprite& s, const Affine& m, Rect local, Color c, bool preserveAspect,
                    float ringWidth = 10) const;
    // High contrast: a black edge just inside the sprite's outline and a white one just
    // outside it (21:1 to each other, so the edge reads on any background); alpha 0..1.
    void DrawContrastOutline(const Sprite& s, const Affine& m, Rect local, float alpha) const;
};

// True when two pixel rectangles overlap.
inline bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// Intersection of two rectangles (w or h 0 when they do not overlap).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace fw
