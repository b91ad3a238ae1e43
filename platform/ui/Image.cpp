/*
 * Draws a sprite over its node's rectangle, whole or cut to a fill amount. Draw takes the
 * rectangle from RaycastRect, so what is drawn and what catches the pointer agree, then applies
 * the tint and the animator's motion. Full images go straight to DrawContext; partial ones become
 * a ring sector, a smaller shape or a clipped picture.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/ReadingStyle.h"
#include "platform/ui/PictureMotion.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(Image);

namespace {
struct ImageShorthand {
    // Runs during static initialization, so the shorthand is known without a call from elsewhere.
    ImageShorthand() { Resources::RegisterShorthand("image", "Image", "sprite"); }
} g_imageShorthand;
}  // namespace

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.field("sprite", sprite);
    r.field("preserveAspect", preserveAspect);
    r.field("fillMethod", fillMethod);
    r.field("fillAmount", fillAmount);
    r.field("fillOrigin", fillOrigin);
    r.field("ringWidth", ringWidth);
    r.field("size", size);
}

Rect Image::RaycastRect() const {
    if (auto* rt = GetComponent<RectTransform>()) return rt->LocalRect();
    // size is in world units; on a canvas the local units are canvas units (100 a world unit).
    float k = Canvas::RootCanvasOf(node()) ? 100.f : 1.f;
    // A size of 1 x 1 on a canvas gives {-50, -50, 100, 100}, centred on the node.
    return {-size.x * 0.5f * k, -size.y * 0.5f * k, size.x * k, size.y * k};
}

Rect Image::LocalBounds() const {
    Rect r = RaycastRect();
    if (animator) {  // hops and sways reach a little outside the rectangle
        // The origin moves before the size grows, since both steps use the old size. A 100 wide
        // rectangle from -50 becomes 150 wide from -75.
        r.x -= r.w * 0.25f;
        r.y -= r.h * 0.25f;
        r.w *= 1.5f;
        r.h *= 1.5f;
    }
    return r;
}

void Image::SetNativeSize() {
    if (sprite.kind != Sprite::Kind::Emoji) return;
    if (auto* rt = GetComponent<RectTransform>()) rt->SetSize({128, 128});
    else size = {1.28f, 1.28f};
}

void Image::Draw(DrawContext& ctx) {
    if (!sprite.IsSet() || !ctx.renderer) return;
    Color c = ctx.Tinted(color);
    if (c.a <= 0) return;
    Rect r = RaycastRect();
    Affine m = ctx.pixel;
    // The motion multiplies on the right, so it acts in local units before the mapping to pixels.
    // A disabled or inactive animator leaves the picture still.
    if (Animator* a = animator.get(); a && a->IsActiveAndEnabled())
        m = m * PictureMotionMatrix(a->CurrentMotion(), r);

    float fill = Clamp01(fillAmount);
    // A full fill is drawn like an unfilled image, and only this path adds the high-contrast edge.
    if (fillMethod == FillMethod::None || fill >= 1.f) {
        ctx.DrawSprite(sprite, m, r, c, preserveAspect, ringWidth);
        // A button's face gets a two-tone edge in high contrast, so it stands out from the scene.
        if (ReadingStyle::HighContrast() && sprite.kind != Sprite::Kind::Emoji && GetComponent<Button>())
            ctx.DrawContrastOutline(sprite, m, r, c.a);
        return;
    }
    if (fill <= 0.f) return;
    Renderer& ren = *ctx.renderer;
    if (fillMethod == FillMethod::Radial360) {
        if (sprite.kind == Sprite::Kind::Emoji) {
            ctx.DrawSprite(sprite, m, r, c, preserveAspect, ringWidth);
            return;
        }
        PixelBox box = DrawContext::Box(m, r);
        float radius = std::min(box.rect.w, box.rect.h) * 0.5f;
        // A thickness equal to the radius reaches the centre, so shapes other than rings fill as a
        // pie. The pie is round whatever the shape, sized by the shorter side.
        float thick = radius;
        if (sprite.kind == Sprite::Kind::Ring) {
            Vec2 s = DrawContext::AxisScale(m);
            thick = std::min(radius, ringWidth * ctx.canvasUnit * std::min(s.x, s.y));
        }
        // -90 puts the start at the top, and the box angle turns it with the node. A fill of 0.25
        // sweeps 90 degrees.
        ren.DrawRing(box.rect.Center(), radius, thick, c, -90.f + box.angle, 360.f * fill);
        return;
    }
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.w = r.w * fill;
        // With x -50, width 100 and fill 0.3, the part is 30 wide; fillOrigin 1 moves its x to 20,
        // so it ends at the right edge.
        if (fillOrigin == 1) part.x = r.x + r.w - part.w;
    } else {
        part.h = r.h * fill;
        if (fillOrigin == 1) part.y = r.y + r.h - part.h;
    }
    if (sprite.kind == Sprite::Kind::Emoji) {
        // The picture cannot be cut, so the visible part is clipped.
        ren.PushClip(DrawContext::Bounds(m, part));
        // Drawn over the full rectangle so the picture keeps its scale while the fill changes. The
        // clip is popped right after, or it would cut later graphics too.
        ctx.DrawSprite(sprite, m, r, c, preserveAspect, ringWidth);
        ren.PopClip();
    } else {
        // A shape is redrawn at the smaller size, so a rounded bar keeps rounded corners at its
        // moving end.
        ctx.DrawSprite(sprite, m, part, c, false, ringWidth);
    }
}

}  // namespace fw
