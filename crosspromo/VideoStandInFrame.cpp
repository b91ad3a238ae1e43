/*
 * Paints the dark screen behind a video and, when there is no picture, an animated poster on top
 * of it. The poster keeps no state of its own: its motion comes from one phase, the player's time
 * divided by its length, so it stops when the play clock stops. Positions are fractions of the
 * pixel box, while strokes, corners and text size are canvas units converted by PixelsPerUnit.
 */
#include "crosspromo/VideoStandInFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/Registry.h"
#include "platform/services/VideoPlayer.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Palette.h"

namespace game {

FW_REGISTER(VideoStandInFrame);

namespace {
constexpr float kTwoPi = 6.2831853f;

// Pixels per canvas unit.
float PixelsPerUnit(const fw::DrawContext& ctx) {
    // The smaller axis decides, so strokes and corners stay in proportion to the tighter
    // direction: scales 2 and 3 with a canvasUnit of 1.5 give 3 pixels.
    const fw::Vec2 axis = fw::DrawContext::AxisScale(ctx.pixel);
    return std::min(axis.x, axis.y) * ctx.canvasUnit;
}
}

void VideoStandInFrame::Reflect(fw::Reflector& r) {
    fw::VideoScreen::Reflect(r);
    r.field("nameSize", nameSize);
}

fw::Color VideoStandInFrame::Tinted(const fw::DrawContext& ctx, fw::Color c) const {
    // The component's colour multiplies each channel first, so its alpha fades the whole drawing:
    // 0.5 turns a 0.22 glow into 0.11.
    return ctx.Tinted({c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
}

void VideoStandInFrame::DrawBehindPicture(fw::DrawContext& ctx, const fw::PixelBox& box) {
    if (box.rect.w < 2 || box.rect.h < 2) return;
    ctx.renderer->DrawRect(box.rect, Tinted(ctx, fw::Palette::Ink), box.angle, 12 * PixelsPerUnit(ctx));
}

VideoStandInFrame::Indicator VideoStandInFrame::IndicatorAt(float phase) {
    // Keeps the fraction only, so 1.25 and -0.75 both become 0.25.
    phase -= std::floor(phase);
    // Across the frame and back once per loop, bobbing twice, pulsing four times.
    const float across = 0.5f - 0.5f * std::cos(phase * kTwoPi);
    // Phase 0 gives x 0.25 and phase 0.5 gives x 0.75, both at y 0.36 and scale 1; at 0.125 y
    // peaks at 0.395. The track in DrawStandIn repeats 0.25, 0.75 and 0.36, so change them
    // together.
    return {0.25f + 0.5f * across, 0.36f + 0.035f * std::sin(phase * 2 * kTwoPi),
            1.f + 0.12f * std::sin(phase * 4 * kTwoPi)};
}

void VideoStandInFrame::DrawStandIn(fw::DrawContext& ctx, const fw::PixelBox& box, fw::VideoPlayer* player) {
    fw::Renderer* rd = ctx.renderer;
    const fw::Rect px = box.rect;
    if (px.w < 2 || px.h < 2) return;
    const float unit = PixelsPerUnit(ctx);

    const float length = player ? static_cast<float>(player->Length()) : 4.f;
    // Without a player the phase is 0: indicator at the left end, empty bar.
    const float phase = player ? static_cast<float>(player->time()) / length : 0.f;
    const std::string name = player ? player->title : std::string();

    auto tinted = [&](fw::Color c) { return Tinted(ctx, c); };
    // Screen and glow (kept inside the screen).
    DrawBehindPicture(ctx, box);
    // The first glow's radius is over half the width, so unclipped it would spill past the frame.
    rd->PushClip({px.x + 4 * unit, px.y + 4 * unit, px.w - 8 * unit, px.h - 8 * unit});
    const float glowR = px.w * 0.55f;
    const fw::Vec2 glowAt{px.x + px.w * (0.3f + 0.4f * (0.5f + 0.5f * std::sin(phase * kTwoPi))),
                          px.y + px.h * 0.22f};
    rd->DrawCircle(glowAt, glowR, tinted(fw::ColorHex(0x2EC4B6, 0.22f)));
    rd->DrawCircle({px.x + px.w * 0.85f, px.y + px.h * 0.12f}, px.w * 0.3f,
                   tinted(fw::ColorHex(0xFFC94A, 0.16f)));
    rd->PopClip();

    // The game's name, upper half.
    if (!name.empty()) {
        const fw::Rect nameBox{px.x + px.w * 0.08f, px.y + px.h * 0.12f, px.w * 0.84f, px.h * 0.36f};
        rd->DrawText(name, nameBox, nameSize * unit, tinted(fw::Palette::White),
                     fw::TextAlign::Center, true, box.angle);
    }

    // Track, play indicator, progress.
    const float trackY = px.y + px.h * (1.f - 0.36f);
    rd->DrawLine({px.x + px.w * 0.25f, trackY}, {px.x + px.w * 0.75f, trackY}, 2 * unit,
                 tinted(fw::ColorHex(0xFFFFFF, 0.25f)));
    const Indicator ind = IndicatorAt(phase);
    // The indicator's y counts from the bottom and pixel y from the top: 0.36 lands at 0.64 of the
    // height.
    const fw::Vec2 at{px.x + px.w * ind.x, px.y + px.h * (1.f - ind.y)};
    const float r = std::min(px.w, px.h) * 0.16f * ind.scale;
    rd->DrawCircle(at, r, tinted(fw::Palette::Coral));
    // A play triangle drawn as three strokes (no glyph needed).
    const fw::Color white = tinted(fw::Palette::White);
    const fw::Vec2 a{at.x - r * 0.3f, at.y - r * 0.42f}, b{at.x - r * 0.3f, at.y + r * 0.42f},
        c{at.x + r * 0.45f, at.y};
    rd->DrawPolyline({a, b, c, a}, std::max(1.f, r * 0.22f), white);

    const float barW = px.w * 0.8f, barH = std::max(2.f, 5 * unit);
    const fw::Rect bar{px.x + px.w * 0.1f, px.y + px.h * 0.88f, barW, barH};
    rd->DrawRect(bar, tinted(fw::ColorHex(0xFFFFFF, 0.2f)), 0, barH * 0.5f);
    // Wrapped like the indicator, so a phase of 2.3 fills 0.3 of the bar and a finished loop
    // starts it empty.
    const float done = std::clamp(phase - std::floor(phase), 0.f, 1.f);
    if (done > 0) rd->DrawRect({bar.x, bar.y, barW * done, barH}, tinted(fw::Palette::Gold), 0, barH * 0.5f);
}

}  // namespace game
