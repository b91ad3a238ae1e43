#include "platform/ui/Label.h"

#include <cmath>

#include "platform/ui/SceneRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(Label);

namespace {
struct LabelShorthand {
    LabelShorthand() { Resources::RegisterShorthand("label", "Label", "text"); }
} g_labelShorthand;

constexpr float kNoWrapWidth = 100000;  // local units: wide enough to never wrap
}  // namespace

Label::Label() {
    color = Palette::Ink;
    raycastTarget = false;
}

void Label::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.field("text", text);
    r.field("fontSize", fontSize);
    r.field("alignment", alignment);
    r.field("bold", bold);
    r.field("wrap", wrap);
}

Rect Label::LocalBounds() const {
    Rect r = RaycastRect();
    if (wrap) return r;
    // Unwrapped text may run past its rectangle sideways.
    float grow = std::max(r.w, fontSize * static_cast<float>(text.size()) * 0.6f);
    if (alignment == TextAlign::Left) return {r.x, r.y, r.w + grow, r.h};
    if (alignment == TextAlign::Right) return {r.x - grow, r.y, r.w + grow, r.h};
    return {r.x - grow * 0.5f, r.y, r.w + grow, r.h};
}

void Label::Draw(DrawContext& ctx) {
    if (text.empty() || !ctx.renderer) return;
    Color c = ctx.Tinted(color);
    if (c.a <= 0) return;
    Rect r = RaycastRect();
    if (!wrap) {
        float extra = kNoWrapWidth;
        if (alignment == TextAlign::Left) r.w += extra;
        else if (alignment == TextAlign::Right) { r.x -= extra; r.w += extra; }
        else { r.x -= extra * 0.5f; r.w += extra; }
    }
    PixelBox box = ctx.Box(r);
    Vec2 s = DrawContext::AxisScale(ctx.pixel);
    float sizePx = fontSize * ctx.canvasUnit * s.y;
    if (sizePx < 1) return;
    ctx.renderer->DrawText(text, box.rect, sizePx, c, alignment, bold, box.angle);
}

Vec2 Label::PreferredSize() const {
    SceneRenderer* sr = SceneRenderer::Current();
    if (!sr || text.empty()) return {0, 0};
    // Measured at 1 pixel per canvas unit, so the result is in canvas units.
    float wrapW = wrap ? RaycastRect().w : 0.f;
    return sr->renderer().MeasureText(text, fontSize, bold, wrapW);
}

}  // namespace fw
