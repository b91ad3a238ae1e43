// The SDL back-end of Renderer.h: an SDL_Renderer on a window, or headless a software
// renderer on a 32-bit surface; fonts through SDL_ttf, pictures through SDL_image. What does
// not touch the device is shared with other back-ends: tessellation (Tessellate.h), text
// segmentation and layout (Utf8.h, TextLayout.h), the caches (LruCache.h), resampling
// (Resample.h) and PNG files (PngWriter.h).
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/render/EmojiAtlas.h"
#include "platform/render/FontFiles.h"
#include "platform/render/LruCache.h"
#include "platform/render/Resample.h"
#include "platform/render/Tessellate.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace fw {
namespace {

// A DRM render node is there when the machine has a graphics card the GL can use.
bool HasGraphicsCard() {
#ifdef __EMSCRIPTEN__
    return true;  // the browser's WebGL, whatever draws it
#endif
    // The error_code overloads report a missing or unreadable /dev/dri through ec instead of
    // throwing; the loop then ends and the answer is false. An entry such as renderD128 counts,
    // while card0 does not.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/dev/dri", ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// True when ren is a GL renderer whose GL is one of Mesa's software rasterisers.
bool DrawsWithSoftwareGl(SDL_Renderer* ren) {
    SDL_RendererInfo info{};
    // Comparing six letters takes "opengl", "opengles" and "opengles2" alike. A renderer of
    // another kind has no GL to ask, so the answer is false.
    if (SDL_GetRendererInfo(ren, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString answers for the current GL context, so this must run while ren's context is
    // current, as it is right after ren is created.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : nullptr;  // GL_RENDERER
    if (!name) return false;
    // A substring is enough, because drivers add details such as the LLVM version to the name.
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// Ceiling for font sizes in TextFont and GetLayout: text asked for at 600 pixels is laid out and
// drawn at 512.
constexpr int kMaxFontPx = 512;
// Fonts kept open at one time; the regular and bold forms of one size count as two.
constexpr size_t kMaxFonts = 16;
// Layouts go in with cost 1, so this cap is a number of entries.
constexpr size_t kMaxLayouts = 512;
// Charged for a remembered failure, which has no pixels. At cost 0 such entries would add nothing
// to the total and could pile up without pushing the cache over its cap.
constexpr size_t kFailedEntryCost = 64;

// ---- shared library lifetime (several renderers may live one after another) ----

int g_libRefs = 0;

// The count rises only after SDL_ttf has started, so a false result leaves nothing to release. A
// true result must be paired with one ReleaseLibraries; Impl::libsHeld records that debt.
bool AcquireLibraries() {
    if (g_libRefs == 0) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Renderer: cannot start SDL_ttf: ") + TTF_GetError());
            return false;
        }
        IMG_Init(IMG_INIT_PNG);
    }
    ++g_libRefs;
    return true;
}

void ReleaseLibraries() {
    // Testing for a positive count keeps an extra call from driving it below zero. The libraries
    // stop when the last holder lets go.
    if (g_libRefs > 0 && --g_libRefs == 0) {
        TTF_Quit();
        IMG_Quit();
    }
}

// ---- small helpers ----

SDL_Color ToSdl(Color c) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128, where a plain cast would give
    // 127.
    auto ch = [](float f) { return static_cast<Uint8>(std::lround(Clamp01(f) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Alpha up to half a byte step, about 0.00196, counts as nothing to draw: 0.001 is skipped and
// 0.01 is drawn.
bool Invisible(Color c) { return c.a <= 0.5f / 255.f; }

// Angle in (-360, 360); zero when the turn is a whole number of turns.
float NormAngle(float deg) {
    if (!std::isfinite(deg)) return 0;
    // fmod keeps the sign: 725 becomes 5 and -370 becomes -10.
    float a = std::fmod(deg, 360.f);
    // Tiny remainders snap to exactly 0, because Blit and DrawText compare with 0 to choose the
    // unrotated path.
    return std::fabs(a) < 1e-4f ? 0.f : a;
}

// A plain bundle of handles: copying it copies the pointers, not the texture. The copy stored in a
// cache or in images is the owner, and DestroyTex frees it there.
struct Tex {
    SDL_Texture* tex = nullptr;     // nullptr: rendering failed once, do not retry
    SDL_Surface* pixels = nullptr;  // software back-end: the ARGB8888 source, for resizing
    int w = 0, h = 0;
    bool opaque = false;            // drawn without blending unless the tint is translucent
};

// Also the eviction function of both texture caches. It has to run while the SDL_Renderer still
// exists, because destroying the renderer frees its textures too. The pointers are nulled so that
// a second call does nothing.
void DestroyTex(Tex& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t.tex = nullptr;
    t.pixels = nullptr;
}

// Taken by reference so the holder's pointer is nulled and closing it again has no effect. Fonts
// must be closed before TTF_Quit.
void CloseFont(TTF_Font*& f) {
    if (f) TTF_CloseFont(f);
    f = nullptr;
}

}  // namespace

// ============================================================================================

struct Renderer::Impl {
    // Set at the end of a successful Init; cleared by Shutdown and by a headless Resize that
    // fails.
    bool ready = false;
    bool headless = false;
    bool software = false;  // software rasteriser: emoji get resized copies (see DrawEmojiAt)
    // Counts BeginFrame calls. BakedEmoji compares it with sizeFirstSeen to tell a look that
    // returns in a later frame from one repeated within the same frame.
    uint32_t frame = 0;
    std::unordered_map<std::string, uint32_t> sizeFirstSeen;  // emoji@WxH -> frame
    // True once this object has started SDL video, so Shutdown quits the subsystem only if Init
    // got that far.
    bool videoStarted = false;
    bool libsHeld = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* ren = nullptr;
    // The headless pixels. The software renderer draws straight into them, so the surface must
    // outlive ren.
    SDL_Surface* surface = nullptr;
    // Last known output size; in window mode it is not refreshed while a capture target is active.
    int screenW = 0, screenH = 0;

    std::string regularPath, boldPath, emojiPath;
    TTF_Font* emojiFont = nullptr;
    std::unique_ptr<EmojiAtlas> atlas;  // where there is no emoji font (the browser)
    std::unordered_map<std::string, bool> missingEmoji;  // reported once each
    std::list<std::pair<int, TTF_Font*>> fonts;  // most recently used first

    // 24 MiB, shared by plain emoji, keyed by their text, and baked looks, keyed by text plus a
    // tag (see BakedEmoji).
    LruCache<Tex> emojiCache{24u << 20, DestroyTex};
    LruCache<Tex> textCache{16u << 20, DestroyTex};
    LruCache<TextLayout> layouts{kMaxLayouts, nullptr};

    struct Clip {
        SDL_Rect r;
        bool empty;
    };
    // A stack whose top is the clip in force. PushClip stores rectangles already cut to their
    // parent, so PopClip can go back to the one below without recalculating.
    std::vector<Clip> clips;
    // The screen's clip stack, parked here while a capture target is active.
    std::vector<Clip> savedScreenClips;

    // Kept after a capture for reuse at the same size, unless EndTargetAs finds it too big.
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    bool inTarget = false;

    std::unordered_map<int, Tex> images;
    // Starts at 1 because 0 is the failure result. It is not reset when images are destroyed, so
    // an old id does not come to mean a new picture.
    int nextImage = 1;

    ShapeBatch shape;              // the shape being drawn
    // This array and the next are scratch space, refilled by Submit and kept between draws so that
    // their memory is reused.
    std::vector<SDL_FRect> rects;  // its rectangles for SDL
    std::vector<SDL_Vertex> verts; // its triangles for SDL
    std::vector<int> identity;     // 0, 1, 2, ... (see Submit)

    RenderStats stats;

    // ---- setup ----

    bool CreateHeadless(int w, int h) {
        // On failure whatever was already made stays in surface, where Shutdown frees it. Init and
        // Resize both come through here.
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            Log::Error(std::string("Renderer: cannot make a headless surface: ") +
                       SDL_GetError());
            return false;
        }
        ren = SDL_CreateSoftwareRenderer(surface);
        if (!ren) {
            Log::Error(std::string("Renderer: cannot make the software renderer: ") +
                       SDL_GetError());
            return false;
        }
        screenW = w;
        screenH = h;
        // Makes Emoji keep the source pixels and DrawEmojiAt try baked copies.
        software = true;
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        return true;
    }

    // Frees what belongs to the SDL_Renderer, so it must run before the renderer is destroyed.
    // Fonts and layouts hold no textures and stay. Image ids handed out earlier are no longer
    // found afterwards.
    void DestroyDeviceObjects() {
        emojiCache.Clear();
        textCache.Clear();
        for (auto& [id, t] : images) DestroyTex(t);
        images.clear();
        if (target) SDL_DestroyTexture(target);
        target = nullptr;
        inTarget = false;
        clips.clear();
        savedScreenClips.clear();
    }

    void UpdateScreenSize() {
        if (headless) {
            if (surface) screenW = surface->w, screenH = surface->h;
        } else if (ren && !inTarget) {
            // While a target is set SDL reports the target's size here, so the screen size is then
            // left as it was. BeginTarget refreshes it just before switching.
            SDL_GetRendererOutputSize(ren, &screenW, &screenH);
        }
    }

    // ---- fonts ----

    TTF_Font* TextFont(int px, bool bold) {
        px = std::max(1, std::min(kMaxFontPx, px));
        // The lowest bit tells the weights apart: size 24 gives 48 for regular and 49 for bold.
        int key = px * 2 + (bold ? 1 : 0);
        for (auto it = fonts.begin(); it != fonts.end(); ++it) {
            if (it->first == key) {
                // splice relinks the list node without copying it, so the entry moves to the front
                // and the font stays open.
                if (it != fonts.begin()) fonts.splice(fonts.begin(), fonts, it);
                return fonts.front().second;
            }
        }
        const std::string& path = bold ? boldPath : regularPath;
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        if (!f) {
            // A failed open is not remembered, so the next request for this size tries again.
            Log::Error("Renderer: cannot open " + path + ": " + TTF_GetError());
            return nullptr;
        }
        fonts.emplace_front(key, f);
        // The new font sits at the front and closing starts at the back, so f survives. A pointer
        // from an earlier call may be closed here, so fetch fonts through TextFont when needed
        // instead of storing them.
        while (fonts.size() > kMaxFonts) {
            CloseFont(fonts.back().second);
            fonts.pop_back();
        }
        return f;
    }

    // ---- cached textures ----

    SDL_Texture* MakeTexture(SDL_Surface* s, bool linear) {
        // The texture gets its own copy of the pixels, so s still belongs to the caller, who frees
        // it.
        SDL_Texture* t = SDL_CreateTextureFromSurface(ren, s);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return t;
    }

    // An emoji run drawn white on transparent, from the atlas or the emoji font; null with a
    // warning (once per missing emoji) when neither has it.
    SDL_Surface* RenderEmoji(const std::string& text) {
        std::string missing;
        if (atlas) {
            // Init makes the atlas only when no emoji font file was found, so the font below is
            // the usual source where one is installed.
            if (SDL_Surface* s = atlas->Render(text, &missing)) return s;
        }
        // White, so that the colour modulation set in Blit can turn it into the tint.
        if (emojiFont) return TTF_RenderUTF8_Blended(emojiFont, text.c_str(), {255, 255, 255, 255});
        // emplace reports true for the first insertion of a key, which is what limits the warning
        // to once per emoji.
        if (!missing.empty() && missingEmoji.emplace(missing, true).second)
            Log::Warning("Renderer: emoji \"" + missing + "\" is not in the emoji atlas");
        return nullptr;
    }

    bool HasEmojiGlyph(uint32_t cp) const {
        // Asks the same source that RenderEmoji would draw from, so the layout treats as emoji
        // what can be drawn as one.
        return emojiFont ? TTF_GlyphIsProvided32(emojiFont, cp) != 0 : atlas && atlas->HasCodepoint(cp);
    }

    // The result points into the cache. Reordering leaves it valid, but a later Put may evict it,
    // so use it before asking for another emoji. Null means there is nothing to draw.
    const Tex* Emoji(const std::string& text) {
        if (text.empty() || (!emojiFont && !atlas)) return nullptr;
        // A hit without a texture is a remembered failure, reported as null without rendering
        // again.
        if (Tex* t = emojiCache.Get(text)) return t->tex ? t : nullptr;
        ++stats.emojiRenders;
        Tex t;
        SDL_Surface* s = RenderEmoji(text);
        if (s) {
            t.tex = MakeTexture(s, true);
            t.w = s->w;
            t.h = s->h;
            // ARGB8888 is the layout BakedEmoji hands to the resampler, whatever format the
            // rendered surface had.
            if (software && t.tex)
                t.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
        if (!t.tex) {
            // An emoji that the atlas merely lacks was already reported by RenderEmoji. This
            // covers a failed font rendering or a failed texture.
            if (s || emojiFont) Log::Warning("Renderer: cannot draw emoji \"" + text + "\": " + TTF_GetError());
            emojiCache.Put(text, t, kFailedEntryCost);
            return nullptr;
        }
        // Four bytes a pixel, doubled when the source pixels are kept too: 100 x 100 costs 40000
        // bytes, or 80000 with the copy.
        size_t cost = size_t(t.w) * t.h * 4 * (t.pixels ? 2 : 1);
        Tex& put = emojiCache.Put(text, t, cost);
        return &put;
    }

    // Software back-end: an emoji baked at exactly the size, turn, mirroring and tint it is
    // drawn with, so drawing it is one plain blend (scaling, smooth turning and colour
    // modulation per draw are what make the software path slow). Made only for a look already
    // asked for in an earlier frame, so looks that change every frame (tweens) are drawn the
    // ordinary way instead of filling the cache. w, h: pixels; angleTenths: 0.1 degrees.
    const Tex* BakedEmoji(const std::string& text, int w, int h, int angleTenths, bool flipX,
                          SDL_Color tint) {
        // Null sends DrawEmojiAt down the ordinary scaling path; the upper bound keeps one huge
        // emoji from filling much of the cache.
        if (w < 1 || h < 1 || w > 1024 || h > 1024) return nullptr;
        char tag[64];
        // Size, tenths of a degree, mirroring and tint in hex: 48 x 48 turned 15 degrees,
        // unmirrored, in opaque white gives "@48x48/150nffffffff".
        std::snprintf(tag, sizeof tag, "@%dx%d/%d%c%02x%02x%02x%02x", w, h, angleTenths,
                      flipX ? 'f' : 'n', tint.r, tint.g, tint.b, tint.a);
        std::string key = text + tag;
        if (Tex* t = emojiCache.Get(key)) return t->tex ? t : nullptr;
        auto seen = sizeFirstSeen.find(key);
        if (seen == sizeFirstSeen.end()) {
            // Looks that change constantly add keys that are not asked for again, so the table is
            // emptied past 8192 entries. The cost is that a steady look waits one more frame for
            // its bake.
            if (sizeFirstSeen.size() > 8192) sizeFirstSeen.clear();
            sizeFirstSeen.emplace(key, frame);
            return nullptr;
        }
        // Several copies of one emoji in a single frame do not count as a repeat.
        if (seen->second == frame) return nullptr;
        // The look now moves to the cache, so its waiting entry is no longer needed.
        sizeFirstSeen.erase(seen);
        // This may render and insert the plain emoji. base must be finished with before the Put
        // below, which can evict it.
        const Tex* base = Emoji(text);
        if (!base || !base->pixels) return nullptr;
        const SDL_Surface* src = base->pixels;
        std::vector<float> px = ResizePremultiplied(static_cast<const uint32_t*>(src->pixels),
                                                    src->w, src->h, src->pitch, w, h, flipX);
        int bw = w, bh = h;
        // Turning enlarges the picture to hold its corners, so bw and bh replace w and h from here
        // on.
        if (angleTenths != 0) px = RotatePremultiplied(px, w, h, angleTenths * 0.1f, bw, bh);
        Tex t;
        // Built from the rounded bytes rather than the caller's floats, so the pixels match the
        // tint written in the key.
        Color tf{tint.r / 255.f, tint.g / 255.f, tint.b / 255.f, tint.a / 255.f};
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888)) {
            PackArgb(px, bw, bh, tf, static_cast<uint32_t*>(s->pixels), s->pitch);
            t.tex = MakeTexture(s, false);  // always drawn 1:1
            t.w = bw;
            t.h = bh;
            SDL_FreeSurface(s);
        }
        // A failed bake is stored as well, at the small cost, so it is not attempted on each draw.
        Tex& put = emojiCache.Put(key, t, t.tex ? size_t(bw) * bh * 4 : kFailedEntryCost);
        return put.tex ? &put : nullptr;
    }

    // Draws an emoji into dst, turned angleDeg clockwise about pivot (relative to dst's
    // corner; nullptr = dst's centre), mirrored when flipX, multiplied by tint.
    bool DrawEmojiAt(const std::string& text, SDL_FRect dst, float angleDeg,
                     const SDL_FPoint* pivot, bool flipX, Color tint) {
        const Tex* t = Emoji(text);
        if (!t) return false;
        if (software) {
            int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
            // NormAngle leaves angles inside a full turn, but rounding can still reach one: 359.96
            // gives 3600, which the remainder turns into 0.
            int tenths = int(std::lround(angleDeg * 10.f)) % 3600;
            SDL_Color tc = ToSdl(tint);
            // The bitwise and of the four channels is 255 only if each of them is 255. Such an
            // emoji is already a one-to-one copy and gains nothing from baking.
            bool plain = w == t->w && h == t->h && tenths == 0 && !flipX &&
                         (tc.r & tc.g & tc.b & tc.a) == 255;
            if (!plain) {
                if (const Tex* b = BakedEmoji(text, w, h, tenths, flipX, tc)) {
                    float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
                    if (pivot && tenths != 0) {  // the centre swings about the pivot
                        float px = dst.x + pivot->x, py = dst.y + pivot->y;
                        float a = tenths * 0.1f * kDeg2Rad, co = std::cos(a), si = std::sin(a);
                        float dx = cx - px, dy = cy - py;
                        // Rotates the centre about the pivot, clockwise because y points down.
                        // With the pivot at (0, 0) and the centre at (5, 5), 90 degrees moves the
                        // centre to (-5, 5).
                        cx = px + dx * co - dy * si;
                        cy = py + dx * si + dy * co;
                    }
                    // Centred on the intended middle, since a turned copy is larger than dst, and
                    // rounded to whole pixels because its texture is drawn one to one.
                    SDL_FRect d{std::round(cx - b->w * 0.5f), std::round(cy - b->h * 0.5f),
                                float(b->w), float(b->h)};
                    // Size, turn, mirroring and tint are already in the pixels, so none is passed
                    // on.
                    Blit(b->tex, d, 0, nullptr, false, Color{});
                    return true;
                }
                // A failed bake may also have evicted the entry t pointed to, so the pointer is
                // fetched again.
                t = Emoji(text);  // the bake may have reordered the cache
                if (!t) return false;
            }
        }
        Blit(t->tex, dst, angleDeg, pivot, flipX, tint);
        return true;
    }

    const Tex* TextRun(const std::string& text, int px, bool bold) {
        if (text.empty()) return nullptr;
        // Size and weight come before the text: "24b|Hi" and "24r|Hi" are separate textures.
        // Colour is left out because Blit applies it, so one texture serves differently coloured
        // draws.
        std::string key = std::to_string(px) + (bold ? "b|" : "r|") + text;
        if (Tex* t = textCache.Get(key)) return t->tex ? t : nullptr;
        TTF_Font* f = TextFont(px, bold);
        // A missing font is not cached as a failure, unlike a failed rendering below.
        if (!f) return nullptr;
        ++stats.textRenders;
        Tex t;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255});
        if (s) {
            t.tex = MakeTexture(s, true);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        if (!t.tex) {
            Log::Warning("Renderer: cannot draw text \"" + text + "\": " + TTF_GetError());
            textCache.Put(key, t, kFailedEntryCost);
            return nullptr;
        }
        Tex& put = textCache.Put(key, t, size_t(t.w) * t.h * 4);
        return &put;
    }

    // ---- text layout ----

    float TextWidth(TTF_Font* f, const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

    float EmojiWidth(const std::string& s, float lineH) {
        const Tex* t = Emoji(s);
        // An emoji that cannot be drawn still takes a square of the line height, so the text
        // around it keeps its place.
        if (!t || t->h <= 0) return lineH;
        return static_cast<float>(t->w) * lineH / static_cast<float>(t->h);
    }

    // Returns the cached layout or builds it. The pointer stays valid until a later GetLayout
    // inserts another entry and evicts it, or the cache is cleared. Null means empty text, an
    // unusable size or a font that did not open.
    const TextLayout* GetLayout(const std::string& text, float sizePx, bool bold, float wrap) {
        if (!std::isfinite(sizePx)) return nullptr;
        int px = static_cast<int>(std::lround(sizePx));
        if (px < 1 || text.empty()) return nullptr;
        // Limited before the key is built, so sizes beyond the ceiling share one entry.
        px = std::min(px, kMaxFontPx);
        // An infinite, NaN or non-positive width becomes 0, so these cases share a key too.
        int wrapPx = std::isfinite(wrap) && wrap > 0 ? static_cast<int>(std::lround(wrap)) : 0;
        // Size 24, bold, wrapped at 200.4 gives "24b200|" followed by the text. The bar ends the
        // number, so text starting with digits cannot run into it.
        std::string key =
            std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapPx) + "|" + text;
        if (TextLayout* l = layouts.Get(key)) return l;
        TTF_Font* f = TextFont(px, bold);
        if (!f) return nullptr;

        TextLayout lay;
        lay.fontPx = px;
        lay.bold = bold;
        lay.lineHeight = static_cast<float>(TTF_FontHeight(f));
        // Some fonts give a line skip below their height; taking the larger keeps lines from
        // overlapping.
        lay.lineSkip = static_cast<float>(std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)));

        std::vector<TextAtom> atoms;
        // ASCII needs no segmentation or glyph lookups, so each character is an atom of its own.
        if (IsPlainAscii(text)) {
            atoms.reserve(text.size());
            for (char ch : text) atoms.push_back({std::string(1, ch), false, ch == ' ', false});
        } else {
            atoms = SplitTextAtoms(
                text, [f](uint32_t cp) { return TTF_GlyphIsProvided32(f, cp) != 0; },
                [this](uint32_t cp) { return HasEmojiGlyph(cp); });
        }
        // Measuring an emoji may render it into emojiCache, but neither callback touches layouts
        // or opens a font, so f stays usable throughout.
        LayOutText(
            atoms, wrapPx,
            [&](const std::string& run, bool emoji) {
                return emoji ? EmojiWidth(run, lay.lineHeight) : TextWidth(f, run);
            },
            lay);

        return &layouts.Put(key, std::move(lay), 1);
    }

    // ---- clip ----

    // Reads the capture target back in format and ends it (EndTarget, EndTargetRGBA32).
    bool EndTargetAs(Uint32 format, int bytesPerPixel, std::vector<uint8_t>& out, int& w, int& h);

    void ApplyClip() {
        if (!ren) return;
        // With an empty clip on top neither branch runs. SDL keeps its old rectangle, and CanDraw
        // holds drawing back through ClipEmpty instead.
        if (clips.empty()) {
            SDL_RenderSetClipRect(ren, nullptr);
        } else if (!clips.back().empty) {
            SDL_RenderSetClipRect(ren, &clips.back().r);
        }
    }
    bool ClipEmpty() const { return !clips.empty() && clips.back().empty; }

    // Sets the draw colour; opaque colours skip blending (much faster in software).
    void SetColour(SDL_Color col) {
        SDL_SetRenderDrawColor(ren, col.r, col.g, col.b, col.a);
        SDL_SetRenderDrawBlendMode(ren, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }

    // Draws the shape batch in colour col (its rectangles, then its triangles) and empties
    // it. Triangles go out separately with an identity index list: SDL's software path
    // guesses axis-aligned rectangles from consecutive triangles that share two corners
    // (shared indices, or equal positions when no indices are given) and, on bands such as
    // rounded outlines, fills the wrong rectangle; unique indices keep it from guessing.
    void Submit(Color c) {
        SDL_Color col = ToSdl(c);
        SetColour(col);
        if (!shape.rects.empty()) {
            rects.clear();
            for (const Rect& r : shape.rects) rects.push_back({r.x, r.y, r.w, r.h});
            SDL_RenderFillRectsF(ren, rects.data(), static_cast<int>(rects.size()));
        }
        if (!shape.triangles.empty()) {
            verts.clear();
            for (const Vec2& p : shape.triangles) verts.push_back({{p.x, p.y}, col, {0, 0}});
            while (identity.size() < verts.size()) identity.push_back((int)identity.size());
            // The index list is as long as the vertex list and names each vertex once.
            SDL_RenderGeometry(ren, nullptr, verts.data(), static_cast<int>(verts.size()),
                               identity.data(), static_cast<int>(verts.size()));
            ++stats.geometryBatches;
        }
        // The tessellators add to this batch, so it must be empty before the next shape.
        shape.Clear();
    }

    // Colour and alpha modulation belong to the texture and last between draws, so both are set
    // here on each call. Otherwise a cached texture would keep the tint of its previous use. A
    // null centre turns the picture about the middle of dst.
    void Blit(SDL_Texture* t, const SDL_FRect& dst, float angleDeg, const SDL_FPoint* centre,
              bool flipX, Color tint) {
        SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        if (angleDeg == 0 && !flipX) {
            SDL_RenderCopyF(ren, t, nullptr, &dst);
        } else {
            SDL_RenderCopyExF(ren, t, nullptr, &dst, angleDeg, centre,
                              flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        ++stats.textureCopies;
    }

    // True when a draw call may go ahead.
    bool CanDraw(Color c) const { return ren && !ClipEmpty() && !Invisible(c); }
};

// ============================================================================================

Renderer::Renderer() : impl(std::make_unique<Impl>()) {}
// Runs while impl still exists. After an explicit Shutdown it finds the handles nulled and does
// nothing more.
Renderer::~Renderer() { Shutdown(); }

// Finds the font files, starts the libraries, opens the fonts and last makes the device, so a
// missing font is reported before a window appears. Failures after the libraries start go through
// Shutdown, which leaves the object ready for another try.
bool Renderer::Init(int widthPx, int heightPx, bool headless, const std::string& title) {
    if (impl->ready) {
        Log::Warning("Renderer: Init called twice; keeping the first set-up");
        return true;
    }
    Impl& m = *impl;
    if (widthPx < 1 || heightPx < 1) {
        Log::Error("Renderer: bad output size " + std::to_string(widthPx) + "x" +
                   std::to_string(heightPx));
        return false;
    }
    m.headless = headless;
    m.regularPath = FindFontFile(kTextFontFile, kTextFontDir, kTextFontPackage);
    m.boldPath = FindFontFile(kBoldFontFile, kTextFontDir, kTextFontPackage);
    // Emoji: the emoji font where it is installed, else the baked atlas (the browser).
    m.emojiPath = FindFontFile(kEmojiFontFile, kEmojiFontDir, kEmojiFontPackage, true);
    if (m.emojiPath.empty()) {
        const std::string dir = EmojiAtlas::DefaultDir();
        std::string atlasError;
        m.atlas = std::make_unique<EmojiAtlas>();
        if (m.atlas->Load(dir, atlasError)) {
            Log::Info(std::string("Renderer: no emoji font (Debian package ") + kEmojiFontPackage +
                      "); emoji come from the emoji atlas in " + dir);
        } else {
            m.atlas.reset();
            FindFontFile(kEmojiFontFile, kEmojiFontDir, kEmojiFontPackage);  // logs the package
            Log::Error("Renderer: and no emoji atlas either: " + atlasError);
        }
    }
    if (m.regularPath.empty() || m.boldPath.empty() || (m.emojiPath.empty() && !m.atlas)) {
        // The libraries are not held yet, so this path drops the atlas itself and does not need
        // Shutdown.
        m.atlas.reset();
        return false;
    }

    if (!AcquireLibraries()) return false;
    // Must be set before fail can be used, or Shutdown would not give the libraries back.
    m.libsHeld = true;
    auto fail = [&] {
        Shutdown();
        return false;
    };

    if (!m.emojiPath.empty()) m.emojiFont = TTF_OpenFont(m.emojiPath.c_str(), kEmojiStrike);
    if (!m.emojiFont && !m.atlas) {
        Log::Error("Renderer: cannot open " + m.emojiPath + ": " + TTF_GetError() +
                   " (reinstall the Debian package fonts-noto-color-emoji)");
        return fail();
    }
    // Opens both weights now so that an unusable font file fails Init and not the first text
    // drawn.
    for (bool bold : {false, true}) {
        if (!m.TextFont(24, bold)) return fail();
    }

    if (headless) {
        if (!m.CreateHeadless(widthPx, heightPx)) return fail();
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Renderer: cannot start SDL video: ") + SDL_GetError());
            return fail();
        }
        m.videoStarted = true;
        // Without a graphics card the GL would be Mesa's software rasteriser: SDL's own
        // software renderer draws this game with less CPU and without loading LLVM (about
        // 85 MB). A renderer the player chose (SDL_RENDER_DRIVER) is left alone.
        const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
        // True means accelerated renderers are not even tried.
        bool plain = !chosen && !HasGraphicsCard();
        auto open = [&] {
            // Without this hint SDL may present a software window through an accelerated texture,
            // which would bring the GL back in.
            if (plain) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, widthPx, heightPx,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!m.window) return false;
            const Uint32 tries[] = {
                SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
                SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
                SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, SDL_RENDERER_SOFTWARE};
            // Goes from the fastest to the plainest set of flags, giving up vsync first, then
            // acceleration, then target textures. The first that works is kept.
            for (Uint32 flags : tries) {
                if (plain && (flags & SDL_RENDERER_ACCELERATED)) continue;
                m.ren = SDL_CreateRenderer(m.window, -1, flags);
                if (m.ren) break;
            }
            return m.ren != nullptr;
        };
        bool opened = open();
        // Some machines have a render node and still end up with a software GL, which shows only
        // once a renderer exists. The window is then made again with plain set.
        if (opened && !chosen && !plain && DrawsWithSoftwareGl(m.ren)) {
            Log::Info("Renderer: the GL draws in software; the window uses SDL's software renderer");
            SDL_DestroyRenderer(m.ren);
            m.ren = nullptr;
            SDL_DestroyWindow(m.window);
            m.window = nullptr;
            plain = true;
            opened = open();
        }
        // open returns false for a missing window and for a missing renderer; testing the window
        // first picks the right message.
        if (!m.window) {
            Log::Error(std::string("Renderer: cannot open the window: ") + SDL_GetError());
            return fail();
        }
        if (!opened) {
            Log::Error(std::string("Renderer: no SDL renderer for the window: ") +
                       SDL_GetError());
            return fail();
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m.ren, &info);
        Log::Info(std::string("Renderer: window uses the ") + (info.name ? info.name : "?") +
                  " renderer");
        // Read from the renderer actually obtained, since several sets of flags were tried.
        m.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_SetRenderDrawBlendMode(m.ren, SDL_BLENDMODE_BLEND);
        m.UpdateScreenSize();
    }
    m.ready = true;
    return true;
}

// Frees things in order of dependence: textures before the renderer, the renderer before its
// surface or window, fonts before SDL_ttf stops. Each handle is checked and then nulled or
// emptied, so this works after a half-finished Init and when called twice.
void Renderer::Shutdown() {
    Impl& m = *impl;
    m.DestroyDeviceObjects();
    m.layouts.Clear();
    m.sizeFirstSeen.clear();
    for (auto& [key, f] : m.fonts) CloseFont(f);
    m.fonts.clear();
    CloseFont(m.emojiFont);
    m.atlas.reset();
    m.missingEmoji.clear();
    if (m.ren) SDL_DestroyRenderer(m.ren);
    m.ren = nullptr;
    if (m.surface) SDL_FreeSurface(m.surface);
    m.surface = nullptr;
    if (m.window) SDL_DestroyWindow(m.window);
    m.window = nullptr;
    if (m.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m.videoStarted = false;
    if (m.libsHeld) ReleaseLibraries();
    m.libsHeld = false;
    m.ready = false;
}

bool Renderer::IsReady() const { return impl->ready; }
bool Renderer::IsHeadless() const { return impl->headless; }

void Renderer::Resize(int w, int h) {
    Impl& m = *impl;
    if (!m.ready || w < 1 || h < 1) return;
    if (m.headless) {
        if (m.surface && m.surface->w == w && m.surface->h == h) return;
        // A software renderer is tied to its surface, so a new size needs both made anew. Textures
        // go first, which also drops loaded images and the clip stack.
        m.DestroyDeviceObjects();
        SDL_DestroyRenderer(m.ren);
        m.ren = nullptr;
        SDL_FreeSurface(m.surface);
        m.surface = nullptr;
        // ren or surface may now be null. The drawing methods test ren, so they do nothing from
        // here on.
        if (!m.CreateHeadless(w, h)) m.ready = false;
    } else {
        // The window size is in window units, which differ from pixels on a high-DPI display, so
        // the real output size is read back.
        SDL_SetWindowSize(m.window, w, h);
        m.UpdateScreenSize();
    }
}

int Renderer::Width() const {
    // During a capture the target is the drawing area, so layout code that asks for the size fits
    // itself to the picture.
    if (impl->inTarget) return impl->targetW;
    return ScreenWidth();
}
int Renderer::Height() const {
    if (impl->inTarget) return impl->targetH;
    return ScreenHeight();
}
int Renderer::ScreenWidth() const {
    // Asked afresh on each call, so a window resized by the user is noticed without an event.
    impl->UpdateScreenSize();
    return impl->screenW;
}
int Renderer::ScreenHeight() const {
    impl->UpdateScreenSize();
    return impl->screenH;
}
SDL_Window* Renderer::Window() const { return impl->window; }
SDL_Renderer* Renderer::SdlRenderer() const { return impl->ren; }

void Renderer::SetWindowIcon(const uint8_t* rgba, int w, int h) {
    SDL_Window* win = impl->window;
    if (!win || !rgba || w < 1 || h < 1) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    // SDL keeps its own copy of the icon, so the surface and the caller's pixels may go
    // afterwards.
    SDL_SetWindowIcon(win, s);
    SDL_FreeSurface(s);
}

void Renderer::SetFullscreen(bool on) {
    SDL_Window* win = impl->window;
    if (!win || on == IsFullscreen()) return;
    if (SDL_SetWindowFullscreen(win, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Renderer: fullscreen refused: ") + SDL_GetError());
}

bool Renderer::IsFullscreen() const {
    SDL_Window* win = impl->window;
    // The desktop fullscreen flag includes this bit, so the test recognises the mode SetFullscreen
    // uses.
    return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Renderer::SetVSync(bool on) {
    if (impl->ren && !impl->headless) SDL_RenderSetVSync(impl->ren, on ? 1 : 0);
}

void Renderer::BeginFrame(Color clear) {
    Impl& m = *impl;
    if (!m.ren) return;
    // The clip stacks are not swapped back here, because both are emptied just below.
    if (m.inTarget) {
        Log::Warning("Renderer: a capture target was left open; dropping it");
        SDL_SetRenderTarget(m.ren, nullptr);
        m.inTarget = false;
    }
    m.clips.clear();
    m.savedScreenClips.clear();
    m.ApplyClip();
    m.stats = RenderStats{};
    // Advancing the count is what lets BakedEmoji treat looks from the previous frame as repeated.
    ++m.frame;
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m.ren, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m.ren);
}

void Renderer::Present() {
    if (!impl->ren) return;
    if (impl->headless)
        SDL_RenderFlush(impl->ren);  // nothing to show; just finish the queued drawing
    else
        SDL_RenderPresent(impl->ren);
}

void Renderer::DrawRect(Rect r, Color c, float angleDeg, float cornerRadius) {
    Impl& m = *impl;
    // Written as a negated comparison so that NaN sizes are refused too.
    if (!m.CanDraw(c) || !(r.w > 0) || !(r.h > 0)) return;
    // At most half the shorter side: a 100 x 40 rectangle asked for radius 50 gets 20, which makes
    // its ends half circles.
    float rad = Clamp(std::isfinite(cornerRadius) ? cornerRadius : 0.f, 0.f,
                      std::min(r.w, r.h) * 0.5f);
    ++m.stats.drawCalls;
    TessellateRect(r, rad, NormAngle(angleDeg), m.shape);
    m.Submit(c);
}

void Renderer::DrawRectOutline(Rect r, Color c, float thickness, float cornerRadius,
                               float angleDeg) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(r.w > 0) || !(r.h > 0) || !(thickness > 0)) return;
    float half = std::min(r.w, r.h) * 0.5f;
    // An outline this thick leaves no hole: on 100 x 40, thickness 20 already meets in the middle.
    // DrawRect counts the draw call itself, so this returns before the counter.
    if (thickness >= half) {
        DrawRect(r, c, angleDeg, cornerRadius);
        return;
    }
    float rad = Clamp(std::isfinite(cornerRadius) ? cornerRadius : 0.f, 0.f, half);
    ++m.stats.drawCalls;
    TessellateRectOutline(r, thickness, rad, NormAngle(angleDeg), m.shape);
    m.Submit(c);
}

void Renderer::DrawCircle(Vec2 center, float radius, Color c) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(radius > 0)) return;
    ++m.stats.drawCalls;
    TessellateCircle(center, radius, m.shape);
    m.Submit(c);
}

void Renderer::DrawRing(Vec2 center, float radius, float thickness, Color c, float startDeg,
                        float sweepDeg) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(radius > 0) || !(thickness > 0) || !std::isfinite(sweepDeg) ||
        !std::isfinite(startDeg) || std::fabs(sweepDeg) < 1e-3f)
        return;
    bool full = std::fabs(sweepDeg) >= 360.f;
    // A full turn whose band reaches the centre is a disc. A partial sweep that thick still goes
    // to TessellateRing.
    if (full && thickness >= radius) {
        DrawCircle(center, radius, c);
        return;
    }
    ++m.stats.drawCalls;
    TessellateRing(center, radius, thickness, startDeg, sweepDeg, m.shape);
    m.Submit(c);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float width, Color c) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(width > 0)) return;
    // Points this close give no usable direction, so the line becomes a dot as wide as the line.
    if ((b - a).Length() < 1e-3f) {
        DrawCircle(a, width * 0.5f, c);
        return;
    }
    ++m.stats.drawCalls;
    TessellateLine(a, b, width, m.shape);
    m.Submit(c);
}

void Renderer::DrawPolyline(const std::vector<Vec2>& points, float width, Color c) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(width > 0) || points.empty()) return;
    if (points.size() == 1) {
        DrawCircle(points[0], width * 0.5f, c);
        return;
    }
    if (points.size() == 2) {
        DrawLine(points[0], points[1], width, c);
        return;
    }
    ++m.stats.drawCalls;
    TessellatePolyline(points, width, m.shape);
    m.Submit(c);
}

void Renderer::DrawEmoji(const std::string& utf8, Rect dst, float angleDeg, Color tint,
                         bool flipX) {
    Impl& m = *impl;
    if (!m.CanDraw(tint) || !(dst.w > 0) || !(dst.h > 0)) return;
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    // The tests in CanDraw come first, so an invisible or clipped emoji is not rendered into the
    // cache. The call is counted only if something was drawn.
    if (m.DrawEmojiAt(utf8, d, NormAngle(angleDeg), nullptr, flipX, tint)) ++m.stats.drawCalls;
}

Vec2 Renderer::EmojiSize(const std::string& utf8) {
    if (!impl->ren) return {};
    const Tex* t = impl->Emoji(utf8);
    return t ? Vec2{float(t->w), float(t->h)} : Vec2{};
}

void Renderer::DrawText(const std::string& utf8, Rect box, float sizePx, Color c,
                        TextAlign align, bool bold, float angleDeg) {
    Impl& m = *impl;
    if (!m.CanDraw(c)) return;
    // The box width is also the wrap width, so MeasureText with the same width, size and weight
    // shares this layout.
    const TextLayout* lay = m.GetLayout(utf8, sizePx, bold, box.w);
    if (!lay || lay->lines.empty()) return;
    // Fetching run textures below touches only the texture caches, so the layout stays put.
    const TextLayout& l = *lay;
    ++m.stats.drawCalls;
    float angle = NormAngle(angleDeg);
    Vec2 ctr = box.Center();
    // Centres the block vertically: a box at y 10, 100 high, with text 40 high starts at 40. Text
    // taller than the box sticks out equally above and below.
    float top = box.y + (box.h - l.h) * 0.5f;
    // Emoji keep their own colours and take just the opacity of the text.
    Color emojiTint{1, 1, 1, c.a};
    for (size_t li = 0; li < l.lines.size(); ++li) {
        const TextLayout::Line& line = l.lines[li];
        float x0 = align == TextAlign::Left     ? box.x
                   : align == TextAlign::Right  ? box.x + box.w - line.w
                                                : box.x + (box.w - line.w) * 0.5f;
        float y = top + l.lineSkip * static_cast<float>(li);
        if (angle == 0) {
            x0 = std::round(x0);  // whole pixels keep glyphs crisp
            y = std::round(y);
        }
        for (const TextLayout::Run& run : line.runs) {
            if (run.emoji) {
                SDL_FRect d{x0 + run.x, y, run.w, l.lineHeight};
                // The pivot is the box centre measured from this run's corner, so the runs turn
                // together as one block and not each about its own middle.
                SDL_FPoint pivot{ctr.x - d.x, ctr.y - d.y};
                m.DrawEmojiAt(run.text, d, angle, &pivot, false, emojiTint);
                continue;
            }
            const Tex* t = m.TextRun(run.text, l.fontPx, l.bold);
            if (!t) continue;
            SDL_FRect d{x0 + run.x, y, float(t->w), float(t->h)};
            SDL_FPoint pivot{ctr.x - d.x, ctr.y - d.y};
            m.Blit(t->tex, d, angle, &pivot, false, c);
        }
    }
}

Vec2 Renderer::MeasureText(const std::string& utf8, float sizePx, bool bold, float wrapWidth,
                           bool* cutWord) {
    // Set before the early returns, so the caller gets a defined value even when there is no
    // layout.
    if (cutWord) *cutWord = false;
    if (!impl->ren) return {};
    const TextLayout* l = impl->GetLayout(utf8, sizePx, bold, wrapWidth);
    if (l && cutWord) *cutWord = l->cutWord;
    return l ? Vec2{l->w, l->h} : Vec2{};
}

int Renderer::CreateImageRGB24(const uint8_t* rgb, int w, int h) {
    Impl& m = *impl;
    if (!m.ren || !rgb || w < 1 || h < 1) return 0;
    // Wraps the caller's pixels without copying; they need to last only until the texture is made.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), w, h, 24,
                                                        w * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) return 0;
    SDL_Texture* t = m.MakeTexture(s, true);
    SDL_FreeSurface(s);
    if (!t) {
        Log::Error(std::string("Renderer: cannot make a picture texture: ") + SDL_GetError());
        return 0;
    }
    int id = m.nextImage++;
    m.images[id] = Tex{t, nullptr, w, h};
    return id;
}

int Renderer::LoadImageFile(const std::string& path) {
    Impl& m = *impl;
    if (!m.ren) return 0;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Error("Renderer: cannot load picture " + path + ": " + IMG_GetError());
        return 0;
    }
    SDL_Texture* t = m.MakeTexture(s, true);
    // The size is taken before the surface is freed. If t is null this bundle is dropped unused.
    Tex tex{t, nullptr, s->w, s->h};
    SDL_FreeSurface(s);
    if (!t) {
        Log::Error("Renderer: cannot make a texture of " + path + ": " + SDL_GetError());
        return 0;
    }
    int id = m.nextImage++;
    m.images[id] = tex;
    return id;
}

void Renderer::DrawImage(int id, Rect dst, float angleDeg, Color tint) {
    Impl& m = *impl;
    if (!m.CanDraw(tint) || !(dst.w > 0) || !(dst.h > 0)) return;
    auto it = m.images.find(id);
    if (it == m.images.end()) return;
    ++m.stats.drawCalls;
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (it->second.opaque)
        SDL_SetTextureBlendMode(it->second.tex, ToSdl(tint).a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    m.Blit(it->second.tex, d, NormAngle(angleDeg), nullptr, false, tint);
}

// An unknown id gives a default Vec2, as a missing emoji does in EmojiSize.
Vec2 Renderer::ImageSize(int id) const {
    auto it = impl->images.find(id);
    return it == impl->images.end() ? Vec2{} : Vec2{float(it->second.w), float(it->second.h)};
}

void Renderer::DestroyImage(int id) {
    auto it = impl->images.find(id);
    if (it == impl->images.end()) return;
    DestroyTex(it->second);
    impl->images.erase(it);
}

int Renderer::CreateStreamingImage(int w, int h) {
    Impl& m = *impl;
    if (!m.ren || w < 1 || h < 1) return 0;
    SDL_Texture* t = SDL_CreateTexture(m.ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) {
        Log::Error(std::string("Renderer: cannot make a streaming texture: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Black until the first picture arrives.
    void* px = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &px, &pitch) == 0) {
        // Zeroes alpha as well. The picture still shows as black because opaque makes DrawImage
        // skip blending at full tint. The pitch may exceed w * 4, so whole rows are cleared by
        // pitch.
        std::memset(px, 0, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h));
        SDL_UnlockTexture(t);
    }
    int id = m.nextImage++;
    Tex tex{t, nullptr, w, h};
    tex.opaque = true;
    m.images[id] = tex;
    return id;
}

bool Renderer::UpdateImageRGBA(int id, const uint8_t* rgba, int w, int h, int pitch) {
    auto it = impl->images.find(id);
    // The size must match the texture exactly, because the update covers all of it. pitch is the
    // caller's row length in bytes.
    if (it == impl->images.end() || !rgba || it->second.w != w || it->second.h != h) return false;
    return SDL_UpdateTexture(it->second.tex, nullptr, rgba, pitch) == 0;
}

void Renderer::PushClip(Rect r) {
    Impl& m = *impl;
    // Rounds the edges and not the width: x 10.4 and width 5.2 run from 10 to 16. Clips that share
    // an edge therefore meet without a gap or overlap.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w));
    int y1 = static_cast<int>(std::lround(r.y + r.h));
    if (!m.clips.empty()) {
        const SDL_Rect& p = m.clips.back().r;
        x0 = std::max(x0, p.x);
        y0 = std::max(y0, p.y);
        x1 = std::min(x1, p.x + p.w);
        y1 = std::min(y1, p.y + p.h);
    }
    // Rectangles that do not meet would give a negative size; 0 marks them empty.
    Impl::Clip c{{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, false};
    // Emptiness is inherited, so nothing nested in an empty clip can draw.
    c.empty = c.r.w <= 0 || c.r.h <= 0 || (!m.clips.empty() && m.clips.back().empty);
    m.clips.push_back(c);
    m.ApplyClip();
}

void Renderer::PopClip() {
    Impl& m = *impl;
    if (m.clips.empty()) {
        // Possible in a capture too: BeginTarget starts an empty stack, so the screen's clips
        // cannot be popped by mistake.
        Log::Warning("Renderer: PopClip without a matching PushClip");
        return;
    }
    m.clips.pop_back();
    m.ApplyClip();
}

bool Renderer::BeginTarget(int w, int h, Color clear) {
    Impl& m = *impl;
    if (!m.ren || w < 1 || h < 1) return false;
    if (m.inTarget) {
        Log::Warning("Renderer: a capture target is already active");
        return false;
    }
    // A leftover target of the same size is reused; another size needs a new texture.
    if (m.target && (m.targetW != w || m.targetH != h)) {
        SDL_DestroyTexture(m.target);
        m.target = nullptr;
    }
    if (!m.target) {
        m.target = SDL_CreateTexture(m.ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     w, h);
        if (!m.target) {
            Log::Error(std::string("Renderer: cannot make a capture target: ") + SDL_GetError());
            return false;
        }
        m.targetW = w;
        m.targetH = h;
    }
    // Has to come before the switch, since afterwards SDL would report the target's size.
    m.UpdateScreenSize();
    if (SDL_SetRenderTarget(m.ren, m.target) != 0) {
        Log::Error(std::string("Renderer: cannot draw into the capture target: ") +
                   SDL_GetError());
        return false;
    }
    m.inTarget = true;
    // Done after the switch has succeeded, so a failed BeginTarget leaves the screen's clips in
    // force.
    m.savedScreenClips.swap(m.clips);
    m.clips.clear();
    m.ApplyClip();
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m.ren, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m.ren);
    return true;
}

bool Renderer::EndTarget(std::vector<uint8_t>& rgb24, int& w, int& h) {
    return impl->EndTargetAs(SDL_PIXELFORMAT_RGB24, 3, rgb24, w, h);
}

bool Renderer::EndTargetRGBA32(std::vector<uint8_t>& rgba32, int& w, int& h) {
    if (!impl->EndTargetAs(SDL_PIXELFORMAT_RGBA32, 4, rgba32, w, h)) return false;
    // Blending onto transparent black leaves colour times coverage: divide it back out.
    for (size_t i = 0; i + 3 < rgba32.size(); i += 4) {
        const unsigned a = rgba32[i + 3];
        // Alpha 0 has no colour to recover and would divide by zero; at 255 the colour is already
        // right.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap catches rounding that would pass 255.
        for (int c = 0; c < 3; ++c)
            rgba32[i + c] = static_cast<uint8_t>(std::min(255u, (rgba32[i + c] * 255u + a / 2) / a));
    }
    return true;
}

bool Renderer::Impl::EndTargetAs(Uint32 format, int bytesPerPixel, std::vector<uint8_t>& out,
                                 int& w, int& h) {
    Impl& m = *this;
    if (!m.ren || !m.inTarget) return false;
    w = m.targetW;
    h = m.targetH;
    out.resize(size_t(w) * h * bytesPerPixel);
    // Pixels are read while the target is still set; after the switch back this would read the
    // screen.
    bool ok = SDL_RenderReadPixels(m.ren, nullptr, format, out.data(), w * bytesPerPixel) == 0;
    if (!ok) Log::Error(std::string("Renderer: cannot read the capture target: ") + SDL_GetError());
    // Runs even when reading failed, so a failed capture still returns drawing and clips to the
    // screen.
    SDL_SetRenderTarget(m.ren, nullptr);
    m.inTarget = false;
    m.clips.swap(m.savedScreenClips);
    m.savedScreenClips.clear();
    m.ApplyClip();
    // A big target is not worth keeping between captures.
    if (size_t(w) * h * 4 > (8u << 20)) {
        // The limit is 8 MiB: 1920 x 1080 takes 8294400 bytes and is kept, 1920 x 1200 takes
        // 9216000 and is freed.
        SDL_DestroyTexture(m.target);
        m.target = nullptr;
    }
    if (!ok) out.clear();
    return ok;
}

bool Renderer::InTarget() const { return impl->inTarget; }

bool Renderer::ReadScreenRGB24(std::vector<uint8_t>& rgb24, int& w, int& h) {
    Impl& m = *impl;
    // Refused during a capture, when SDL would read the target and not the screen.
    if (!m.ren || m.inTarget) return false;
    m.UpdateScreenSize();
    w = m.screenW;
    h = m.screenH;
    if (w < 1 || h < 1) return false;
    rgb24.resize(size_t(w) * h * 3);
    SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(m.ren, &all, SDL_PIXELFORMAT_RGB24, rgb24.data(), w * 3) != 0) {
        Log::Error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
        rgb24.clear();
        return false;
    }
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!ReadScreenRGB24(px, w, h)) {
        if (error) *error = "cannot read the frame";
        return false;
    }
    return SavePNG_RGB24(path, px.data(), w, h, error);
}

const RenderStats& Renderer::Stats() const {
    // impl is a pointer, so this const method may still fill in the cache figures. The reference
    // leads to live counters that BeginFrame resets; copy them to keep them.
    RenderStats& s = impl->stats;
    s.textCacheEntries = static_cast<int>(impl->textCache.Size());
    s.emojiCacheEntries = static_cast<int>(impl->emojiCache.Size());
    s.textCacheBytes = impl->textCache.Cost();
    s.emojiCacheBytes = impl->emojiCache.Cost();
    return s;
}

void Renderer::ClearCaches() {
    // Goes with the baked looks: emoji must again be seen in two frames before they are baked.
    // Images and open fonts are kept.
    impl->sizeFirstSeen.clear();
    impl->emojiCache.Clear();
    impl->textCache.Clear();
    impl->layouts.Clear();
}

void Renderer::SetCacheLimits(size_t emojiBytes, size_t textBytes) {
    // Takes effect at once. A cache whose single entry exceeds the new limit still keeps that
    // entry.
    impl->emojiCache.SetCapacity(emojiBytes);
    impl->textCache.SetCapacity(textBytes);
}

}  // namespace fw
