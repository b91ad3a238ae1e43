// Low-level 2D renderer of the engine: filled and outlined shapes, colour emoji pictures and
// wrapped labels drawn with SDL_Renderer, either into a real window or, headless, into a
// 32-bit software surface (the same drawing code for both). It knows nothing of nodes or
// scenes; the scene renderer maps its canvas onto these calls.
//
// Units: every position and size is in output pixels (float, x right, y down, origin at the
// top-left of what is being drawn on), angles are in degrees and turn clockwise on screen
// (a counter-clockwise UI/world rotation z is passed as -z), colours are fw::Color with
// channels 0..1 whose alpha the caller has already multiplied by the node's opacity.
//
// Emoji are rendered once at the emoji font's one strike (about 136x128 px) and the texture is
// scaled at draw time; label runs are rendered white once per (text, pixel size, bold) and
// coloured at draw time. Both caches are size-capped LRUs so memory stays bounded. On a
// software renderer (headless), an emoji drawn with the same size, turn, mirroring and tint
// in two frames is baked into a ready copy (high-quality resampling) so that later draws are
// a plain blend; looks that change every frame keep the ordinary scaled draw.
//
// Back-ends: Renderer.cpp is the SDL one. The pieces that do not touch a device are shared
// and a second back-end (the browser) reuses them: Tessellate.h (shapes to rectangles and
// triangles of one colour), Utf8.h and TextLayout.h (emoji segmentation, word wrap), LruCache.h,
// Resample.h (baked emoji) and PngWriter.h.
//
// Fonts come from /usr/share/fonts/truetype/{dejavu,noto}/ (Debian packages fonts-dejavu-core
// and fonts-noto-color-emoji); when FUMEWICK_FONT_DIR is set, all three are taken from that
// folder instead (FontFiles.h). Without the emoji font (the browser build ships none) emoji
// come from the baked emoji atlas (EmojiAtlas.h), the same pictures at the same strike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PngWriter.h"  // SavePNG_RGB24, for callers of SaveScreenshot

struct SDL_Window;
struct SDL_Renderer;

namespace fw {

enum class TextAlign { Left, Center, Right };

// Draw counters of the current frame (reset by BeginFrame) and cache sizes, for debug overlays.
struct RenderStats {
    int drawCalls = 0;          // Draw* calls that drew something this frame
    int geometryBatches = 0;    // SDL_RenderGeometry submissions this frame
    int textureCopies = 0;      // texture blits (emoji, label runs, images) this frame
    int textRenders = 0;        // label runs rendered this frame (text cache misses)
    int emojiRenders = 0;       // emoji rendered this frame (emoji cache misses)
    int textCacheEntries = 0;   // label run textures held
    int emojiCacheEntries = 0;  // emoji textures held
    size_t textCacheBytes = 0;  // pixel bytes held by label run textures
    size_t emojiCacheBytes = 0; // pixel bytes held by emoji textures
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Opens a window of widthPx x heightPx screen pixels titled title (accelerated renderer if
    // available, else software), or headless a software surface of that size. Loads the
    // fonts; false (with a log line) when anything is missing. Safe to call once per object.
    bool Init(int widthPx, int heightPx, bool headless, const std::string& title);
    // Releases every texture, font, the renderer and the window or surface (also on destroy).
    void Shutdown();
    // True between a successful Init and Shutdown.
    bool IsReady() const;
    // True for the software-surface back-end.
    bool IsHeadless() const;

    // Window: sets the window size in screen pixels. Headless: replaces the surface with one of
    // w x h pixels (caches are dropped). Ignored for sizes below 1.
    void Resize(int w, int h);
    // Width in pixels of what drawing lands on: the output (window or headless surface), or
    // the capture target between BeginTarget and EndTarget.
    int Width() const;
    // Height in pixels of what drawing lands on (see Width).
    int Height() const;
    // Output size in pixels regardless of any capture target.
    int ScreenWidth() const;
    int ScreenHeight() const;
    // The window (nullptr headless).
    SDL_Window* Window() const;
    // The SDL renderer, for back-ends that need it (video frames); nullptr before Init.
    SDL_Renderer* SdlRenderer() const;
    // Window: turns waiting for the display's refresh in Present on or off (on by default).
    void SetVSync(bool on);
    // Window: the picture the desktop shows for the window (RGBA, not premultiplied, w x h).
    // Ignored headless.
    void SetWindowIcon(const uint8_t* rgba, int w, int h);
    // Window: fullscreen at the desktop's resolution, or back to the window; ignored headless.
    void SetFullscreen(bool on);
    bool IsFullscreen() const;

    // Starts a frame on the output: ends any capture target, empties the clip stack, resets
    // the frame counters and fills the output with clear.
    void BeginFrame(Color clear);
    // Shows the frame in the window (read it back before this). Headless there is nothing to
    // show: the queued drawing is only finished, the surface keeps the frame.
    void Present();

    // Filled rectangle r (pixels) with corners rounded by cornerRadius pixels (clamped to half
    // the shorter side), turned by angleDeg degrees clockwise about the rectangle's centre.
    void DrawRect(Rect r, Color c, float angleDeg = 0, float cornerRadius = 0);
    // Outline of thickness pixels drawn inside r, corners rounded by cornerRadius pixels,
    // turned by angleDeg degrees clockwise about the centre.
    void DrawRectOutline(Rect r, Color c, float thickness, float cornerRadius,
                         float angleDeg = 0);
    // Filled disc of radius pixels about center.
    void DrawCircle(Vec2 center, float radius, Color c);
    // Ring whose outer edge has radius pixels, thickness pixels wide inward; an arc when
    // sweepDeg < 360, starting at startDeg (0 = pointing right, growing clockwise on screen,
    // -90 = top).
    void DrawRing(Vec2 center, float radius, float thickness, Color c, float startDeg = 0,
                  float sweepDeg = 360);
    // Line from a to b, width pixels thick, with round caps.
    void DrawLine(Vec2 a, Vec2 b, float width, Color c);
    // Connected lines through points, width pixels thick, round joins and caps. Where joins
    // overlap a translucent colour blends twice.
    void DrawPolyline(const std::vector<Vec2>& points, float width, Color c);
    // Colour emoji text utf8 (one or more emoji) stretched to dst (pixels), turned angleDeg
    // degrees clockwise about dst's centre, mirrored left-right when flipX. tint multiplies
    // colour and alpha (white = as drawn).
    void DrawEmoji(const std::string& utf8, Rect dst, float angleDeg, Color tint,
                   bool flipX = false);
    // Native size in pixels of an emoji text's texture (about 136x128 per emoji); 0,0 when it
    // cannot be rendered.
    Vec2 EmojiSize(const std::string& utf8);
    // Label utf8 in DejaVu Sans (Bold when bold) of sizePx pixels (rounded to whole pixels),
    // word-wrapped to box's width ('\n' breaks lines), the block centred vertically in box and
    // each line aligned by align; emoji in the text are drawn in colour at the line height.
    // The whole block turns angleDeg degrees clockwise about box's centre.
    void DrawText(const std::string& utf8, Rect box, float sizePx, Color c, TextAlign align,
                  bool bold, float angleDeg = 0);
    // Size in pixels of the block DrawText lays out for this text; wrapWidth <= 0 means no
    // wrapping (only '\n' breaks lines). cutWord, when given, tells whether a word wider than
    // wrapWidth had to be cut across lines.
    Vec2 MeasureText(const std::string& utf8, float sizePx, bool bold, float wrapWidth,
                     bool* cutWord = nullptr);

    // Picture from tightly packed RGB24 pixels (w x h); returns a handle > 0, or 0 on failure.
    int CreateImageRGB24(const uint8_t* rgb, int w, int h);
    // Picture loaded from an image file (PNG...); returns a handle > 0, or 0 with a log line.
    int LoadImageFile(const std::string& path);
    // Draws picture id stretched to dst (pixels), turned angleDeg clockwise, tint multiplied.
    void DrawImage(int id, Rect dst, float angleDeg = 0, Color tint = {});
    // Native size in pixels of picture id (0,0 for an unknown handle).
    Vec2 ImageSize(int id) const;
    // Frees picture id; unknown handles are ignored.
    void DestroyImage(int id);
    // Opaque picture whose pixels are replaced often (video frames): w x h, black until the
    // first UpdateImageRGBA; its alpha is ignored, and it is drawn without blending unless
    // the tint is translucent. Returns a handle > 0 (drawn and freed as any picture), or 0.
    int CreateStreamingImage(int w, int h);
    // Replaces every pixel of streaming picture id with w x h RGBA pixels (byte order R, G,
    // B, A; rows top to bottom, pitch bytes apart). False for an unknown handle or a picture
    // of another size.
    bool UpdateImageRGBA(int id, const uint8_t* rgba, int w, int h, int pitch);

    // Intersects the clip with r (pixels of the current surface) until the matching PopClip.
    void PushClip(Rect r);
    // Restores the clip in force before the last PushClip.
    void PopClip();

    // Redirects drawing into an offscreen w x h pixel target cleared to clear (transparent
    // black by default). False when a target is already active or cannot be made.
    bool BeginTarget(int w, int h, Color clear = {0, 0, 0, 0});
    // Reads the target back as tightly packed RGB24 (rows top to bottom, w*3 bytes each),
    // sets w and h, and sends drawing back to the output.
    bool EndTarget(std::vector<uint8_t>& rgb24, int& w, int& h);
    // The same with the target's alpha kept: RGBA, 4 bytes a pixel, not premultiplied (an
    // icon drawn on a transparent clear keeps its transparent corners). Meant for targets
    // cleared to transparent black: partly covered pixels have their colour divided by alpha.
    bool EndTargetRGBA32(std::vector<uint8_t>& rgba32, int& w, int& h);
    // True between BeginTarget and EndTarget.
    bool InTarget() const;
    // Reads the output frame drawn so far as tightly packed RGB24 (call before Present).
    // False while a capture target is active.
    bool ReadScreenRGB24(std::vector<uint8_t>& rgb24, int& w, int& h);
    // Reads the output frame and writes it to path as PNG (atomically); false with a reason.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

    // This frame's counters and the cache sizes.
    const RenderStats& Stats() const;
    // Drops every cached emoji and label texture (they are made again when next drawn).
    void ClearCaches();
    // Caps of the caches, in pixel bytes (defaults: emoji 24 MB including baked copies,
    // labels 16 MB).
    void SetCacheLimits(size_t emojiBytes, size_t textBytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace fw
