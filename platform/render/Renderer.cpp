#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <unordered_map>

#include "platform/core/Log.h"

namespace fw {
namespace {

constexpr int kEmojiStrike = 109;  // the emoji font's one bitmap strike
constexpr int kMaxFontPx = 512;
constexpr size_t kMaxFonts = 16;
constexpr size_t kMaxLayouts = 512;
constexpr size_t kFailedEntryCost = 64;
constexpr float kPi = 3.14159265358979f;

// ---- shared library lifetime (several renderers may live one after another) ----

int g_libRefs = 0;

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
    if (g_libRefs > 0 && --g_libRefs == 0) {
        TTF_Quit();
        IMG_Quit();
    }
}

// ---- small helpers ----

SDL_Color ToSdl(Color c) {
    auto ch = [](float f) { return static_cast<Uint8>(std::lround(Clamp01(f) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool Invisible(Color c) { return c.a <= 0.5f / 255.f; }

// Angle in (-360, 360); zero when the turn is a whole number of turns.
float NormAngle(float deg) {
    if (!std::isfinite(deg)) return 0;
    float a = std::fmod(deg, 360.f);
    return std::fabs(a) < 1e-4f ? 0.f : a;
}

// Segments for a full circle of radius r so that the chord error stays below ~0.35 px.
int CircleSegments(float r) {
    if (r < 1.f) return 8;
    float t = 1.f - 0.35f / r;
    float step = 2.f * std::acos(std::max(-1.f, std::min(1.f, t)));
    int n = step > 0 ? static_cast<int>(std::ceil(2.f * kPi / step)) : 256;
    return std::max(12, std::min(256, n));
}

bool FileReadable(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Finds a font file in FUMEWICK_FONT_DIR when it is set, else in the system folder.
std::string FindFont(const char* file, const char* systemDir, const char* package) {
    const char* env = std::getenv("FUMEWICK_FONT_DIR");
    std::string dir = env && *env ? std::string(env) : std::string(systemDir);
    std::string p = dir + "/" + file;
    if (FileReadable(p)) return p;
    Log::Error(std::string("Renderer: font ") + p + " not found; install the Debian package " +
               package + (env && *env ? " or fix FUMEWICK_FONT_DIR" : ""));
    return {};
}

// ---- UTF-8 and emoji segmentation ----

// Decodes the code point at s[i], advancing i; malformed bytes give U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    i += len;
    return cp;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Code points shown as emoji by default (emoji presentation), outside the big emoji blocks.
bool DefaultEmojiBmp(uint32_t cp) {
    static const uint32_t ranges[][2] = {
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},
        {0x25FD, 0x25FE}, {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F},
        {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
        {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA},
        {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
        {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
        {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797},
        {0x27B0, 0x27B0}, {0x27BF, 0x27BF}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50},
        {0x2B55, 0x2B55}};
    for (auto& r : ranges)
        if (cp >= r[0] && cp <= r[1]) return true;
    return false;
}

bool IsRegional(uint32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// Marks that stick to the emoji before them.
bool IsEmojiModifier(uint32_t cp) {
    return cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

// A piece of text: one code point of text, or one whole emoji cluster.
struct Atom {
    std::string s;
    bool emoji = false;
    bool space = false;
    bool newline = false;
};

std::vector<Atom> SplitAtoms(const std::string& text, TTF_Font* textFont, TTF_Font* emojiFont) {
    std::vector<uint32_t> cps;
    cps.reserve(text.size());
    for (size_t i = 0; i < text.size();) cps.push_back(NextCodepoint(text, i));
    std::vector<Atom> out;
    out.reserve(cps.size());
    for (size_t i = 0; i < cps.size();) {
        uint32_t cp = cps[i];
        uint32_t next = i + 1 < cps.size() ? cps[i + 1] : 0;
        bool emoji = false;
        if (next == 0xFE0E) {
            emoji = false;
        } else if (next == 0xFE0F || (cp >= 0x1F000 && cp <= 0x1FAFF) || DefaultEmojiBmp(cp)) {
            emoji = TTF_GlyphIsProvided32(emojiFont, cp);
        } else if (cp >= 0x80) {
            emoji = !TTF_GlyphIsProvided32(textFont, cp) && TTF_GlyphIsProvided32(emojiFont, cp);
        }
        Atom a;
        if (!emoji) {
            ++i;
            if (cp == 0xFE0E || cp == 0xFE0F || cp == 0x200D || cp == '\r') continue;
            a.newline = cp == '\n';
            a.space = cp == ' ' || cp == '\t';
            if (!a.newline) AppendUtf8(a.s, a.space ? ' ' : cp);
            out.push_back(std::move(a));
            continue;
        }
        a.emoji = true;
        AppendUtf8(a.s, cp);
        ++i;
        int regional = IsRegional(cp) ? 1 : 0;
        while (i < cps.size()) {
            uint32_t c = cps[i];
            if (IsEmojiModifier(c)) {
                AppendUtf8(a.s, c);
                ++i;
            } else if (c == 0x200D && i + 1 < cps.size()) {
                AppendUtf8(a.s, c);
                AppendUtf8(a.s, cps[i + 1]);
                i += 2;
            } else if (regional == 1 && IsRegional(c)) {
                AppendUtf8(a.s, c);
                ++i;
                regional = 2;
            } else {
                break;
            }
        }
        out.push_back(std::move(a));
    }
    return out;
}

}  // namespace

int TextGlyphCount(const std::string& text) {
    std::vector<uint32_t> cps;
    for (size_t i = 0; i < text.size();) cps.push_back(NextCodepoint(text, i));
    int n = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        const uint32_t cp = cps[i], next = i + 1 < cps.size() ? cps[i + 1] : 0;
        if (cp <= ' ' || cp == 0xFE0E || cp == 0xFE0F || cp == 0x200D || IsEmojiModifier(cp)) continue;
        if (next != 0xFE0E && (next == 0xFE0F || (cp >= 0x1F000 && cp <= 0x1FAFF) || DefaultEmojiBmp(cp)))
            continue;
        ++n;
    }
    return n;
}

namespace {

bool IsPlainAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80 || c == '\n' || c == '\t' || c == '\r') return false;
    return true;
}

// ---- LRU cache keyed by string, bounded by a cost sum ----

template <class V>
class Lru {
public:
    using Evict = void (*)(V&);
    explicit Lru(size_t capacity, Evict evict) : cap(capacity), onEvict(evict) {}
    ~Lru() { Clear(); }

    V* Get(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        items.splice(items.begin(), items, it->second);
        return &it->second->value;
    }
    // Inserts (the key must be absent) and evicts the least recently used beyond the cap;
    // the new entry itself is never evicted here.
    V& Put(const std::string& key, V value, size_t cost) {
        items.push_front({key, std::move(value), cost});
        index[key] = items.begin();
        total += cost;
        Trim();
        return items.front().value;
    }
    void SetCapacity(size_t c) {
        cap = c;
        Trim();
    }
    void Clear() {
        for (auto& n : items)
            if (onEvict) onEvict(n.value);
        items.clear();
        index.clear();
        total = 0;
    }
    size_t Size() const { return items.size(); }
    size_t Cost() const { return total; }

private:
    struct Node {
        std::string key;
        V value;
        size_t cost;
    };
    void Trim() {
        while (total > cap && items.size() > 1) {
            Node& n = items.back();
            total -= n.cost;
            if (onEvict) onEvict(n.value);
            index.erase(n.key);
            items.pop_back();
        }
    }
    std::list<Node> items;
    std::unordered_map<std::string, typename std::list<Node>::iterator> index;
    size_t total = 0;
    size_t cap;
    Evict onEvict;
};

struct Tex {
    SDL_Texture* tex = nullptr;     // nullptr: rendering failed once, do not retry
    SDL_Surface* pixels = nullptr;  // software back-end: the ARGB8888 source, for resizing
    int w = 0, h = 0;
};

void DestroyTex(Tex& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t.tex = nullptr;
    t.pixels = nullptr;
}

// Premultiplied RGBA floats of an ARGB8888 surface resized to dw x dh (no dark fringes at
// transparent edges): a box filter along an axis that shrinks, linear along one that grows.
// flipX mirrors it left-right.
std::vector<float> ResizePremultiplied(SDL_Surface* src, int dw, int dh, bool flipX) {
    struct Tap {
        int i;
        float w;
    };
    auto weights = [](int n, int dn) {
        std::vector<std::vector<Tap>> out(dn);
        float scale = float(n) / float(dn);
        for (int d = 0; d < dn; ++d) {
            if (scale > 1.f) {
                float a = d * scale, b = a + scale;
                for (int i = int(a); i < n && i < b; ++i) {
                    float cov = std::min(b, float(i + 1)) - std::max(a, float(i));
                    if (cov > 0) out[d].push_back({i, cov / scale});
                }
            } else {
                float c = (d + 0.5f) * scale - 0.5f;
                int i0 = int(std::floor(c));
                float f = c - float(i0);
                out[d].push_back({std::max(0, std::min(n - 1, i0)), 1.f - f});
                out[d].push_back({std::max(0, std::min(n - 1, i0 + 1)), f});
            }
        }
        return out;
    };
    const int sw = src->w, sh = src->h;
    auto wx = weights(sw, dw), wy = weights(sh, dh);
    std::vector<float> pre(size_t(sw) * sh * 4), mid(size_t(dw) * sh * 4, 0.f);
    std::vector<float> out(size_t(dw) * dh * 4, 0.f);
    for (int y = 0; y < sh; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(
            static_cast<const uint8_t*>(src->pixels) + size_t(y) * src->pitch);
        for (int x = 0; x < sw; ++x) {
            Uint32 p = row[x];
            float a = float(p >> 24) / 255.f;
            float* o = &pre[(size_t(y) * sw + x) * 4];
            o[0] = float((p >> 16) & 0xFF) / 255.f * a;
            o[1] = float((p >> 8) & 0xFF) / 255.f * a;
            o[2] = float(p & 0xFF) / 255.f * a;
            o[3] = a;
        }
    }
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < dw; ++x) {
            float* o = &mid[(size_t(y) * dw + (flipX ? dw - 1 - x : x)) * 4];
            for (const Tap& t : wx[x]) {
                const float* q = &pre[(size_t(y) * sw + t.i) * 4];
                for (int k = 0; k < 4; ++k) o[k] += q[k] * t.w;
            }
        }
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            float* o = &out[(size_t(y) * dw + x) * 4];
            for (const Tap& t : wy[y]) {
                const float* q = &mid[(size_t(t.i) * dw + x) * 4];
                for (int k = 0; k < 4; ++k) o[k] += q[k] * t.w;
            }
        }
    return out;
}

// Premultiplied picture w x h turned angleDeg clockwise about its centre (bilinear), into
// a buffer of its bounding size bw x bh.
std::vector<float> RotatePremultiplied(const std::vector<float>& in, int w, int h,
                                       float angleDeg, int& bw, int& bh) {
    float a = angleDeg * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    bw = int(std::ceil(std::fabs(w * c) + std::fabs(h * s))) + 2;
    bh = int(std::ceil(std::fabs(w * s) + std::fabs(h * c))) + 2;
    std::vector<float> out(size_t(bw) * bh * 4, 0.f);
    auto at = [&](int x, int y, int k) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0.f : in[(size_t(y) * w + x) * 4 + k];
    };
    for (int oy = 0; oy < bh; ++oy)
        for (int ox = 0; ox < bw; ++ox) {
            float qx = ox + 0.5f - bw * 0.5f, qy = oy + 0.5f - bh * 0.5f;
            // Inverse turn: where this pixel comes from in the upright picture.
            float sx = qx * c + qy * s + w * 0.5f - 0.5f, sy = -qx * s + qy * c + h * 0.5f - 0.5f;
            int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            float fx = sx - x0, fy = sy - y0;
            if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h) continue;
            float* o = &out[(size_t(oy) * bw + ox) * 4];
            for (int k = 0; k < 4; ++k)
                o[k] = (at(x0, y0, k) * (1 - fx) + at(x0 + 1, y0, k) * fx) * (1 - fy) +
                       (at(x0, y0 + 1, k) * (1 - fx) + at(x0 + 1, y0 + 1, k) * fx) * fy;
        }
    return out;
}

// Straight-alpha ARGB8888 surface from premultiplied floats, multiplied by tint.
SDL_Surface* PackArgb(const std::vector<float>& in, int w, int h, Color tint) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    const float tr = Clamp01(tint.r), tg = Clamp01(tint.g), tb = Clamp01(tint.b);
    const float ta = Clamp01(tint.a);
    for (int y = 0; y < h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(dst->pixels) +
                                                size_t(y) * dst->pitch);
        for (int x = 0; x < w; ++x) {
            const float* q = &in[(size_t(y) * w + x) * 4];
            float a = std::min(1.f, std::max(0.f, q[3]));
            auto ch = [&](float v, float t) {
                float c = a > 0 ? v / a * t : 0.f;
                return Uint32(std::min(255.f, std::max(0.f, c * 255.f + 0.5f)));
            };
            row[x] = (Uint32(a * ta * 255.f + 0.5f) << 24) | (ch(q[0], tr) << 16) |
                     (ch(q[1], tg) << 8) | ch(q[2], tb);
        }
    }
    return dst;
}

void CloseFont(TTF_Font*& f) {
    if (f) TTF_CloseFont(f);
    f = nullptr;
}

struct Run {
    std::string text;
    bool emoji = false;
    float x = 0, w = 0;
};
struct Line {
    std::vector<Run> runs;
    float w = 0;
};
struct Layout {
    std::vector<Line> lines;
    float lineHeight = 0, lineSkip = 0, w = 0, h = 0;
    int fontPx = 0;
    bool bold = false;
};

// ---- in-memory SDL_RWops for PNG encoding ----

struct MemBuf {
    std::vector<uint8_t> data;
    size_t pos = 0;
};

MemBuf* BufOf(SDL_RWops* rw) { return static_cast<MemBuf*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL MemSize(SDL_RWops* rw) { return static_cast<Sint64>(BufOf(rw)->data.size()); }
Sint64 SDLCALL MemSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemBuf* b = BufOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? (Sint64)b->pos
                                                                   : (Sint64)b->data.size();
    Sint64 p = base + offset;
    if (p < 0) return SDL_SetError("seek before start");
    b->pos = static_cast<size_t>(p);
    return p;
}
size_t SDLCALL MemRead(SDL_RWops* rw, void* ptr, size_t size, size_t num) {
    MemBuf* b = BufOf(rw);
    if (size == 0 || b->pos >= b->data.size()) return 0;
    size_t n = std::min(num, (b->data.size() - b->pos) / size);
    std::memcpy(ptr, b->data.data() + b->pos, n * size);
    b->pos += n * size;
    return n;
}
size_t SDLCALL MemWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t num) {
    MemBuf* b = BufOf(rw);
    size_t n = size * num;
    if (b->pos + n > b->data.size()) b->data.resize(b->pos + n);
    std::memcpy(b->data.data() + b->pos, ptr, n);
    b->pos += n;
    return num;
}
int SDLCALL MemClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool WriteAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t k = ::write(fd, p, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (k == 0) {
            errno = ENOSPC;
            return false;
        }
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

}  // namespace

// ============================================================================================

struct Renderer::Impl {
    bool ready = false;
    bool headless = false;
    bool software = false;  // software rasteriser: emoji get resized copies (see DrawEmojiAt)
    uint32_t frame = 0;
    std::unordered_map<std::string, uint32_t> sizeFirstSeen;  // emoji@WxH -> frame
    bool videoStarted = false;
    bool libsHeld = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Surface* surface = nullptr;
    int screenW = 0, screenH = 0;

    std::string regularPath, boldPath, emojiPath;
    TTF_Font* emojiFont = nullptr;
    std::list<std::pair<int, TTF_Font*>> fonts;  // most recently used first

    Lru<Tex> emojiCache{24u << 20, DestroyTex};
    Lru<Tex> textCache{16u << 20, DestroyTex};
    Lru<Layout> layouts{kMaxLayouts, nullptr};

    struct Clip {
        SDL_Rect r;
        bool empty;
    };
    std::vector<Clip> clips;
    std::vector<Clip> savedScreenClips;

    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    bool inTarget = false;

    std::unordered_map<int, Tex> images;
    int nextImage = 1;

    std::vector<SDL_Vertex> verts;
    std::vector<int> identity;  // 0, 1, 2, ... (see Tri)
    std::vector<SDL_FPoint> ptsA, ptsB;

    RenderStats stats;

    // ---- setup ----

    bool CreateHeadless(int w, int h) {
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
        software = true;
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        return true;
    }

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
            SDL_GetRendererOutputSize(ren, &screenW, &screenH);
        }
    }

    // ---- fonts ----

    TTF_Font* TextFont(int px, bool bold) {
        px = std::max(1, std::min(kMaxFontPx, px));
        int key = px * 2 + (bold ? 1 : 0);
        for (auto it = fonts.begin(); it != fonts.end(); ++it) {
            if (it->first == key) {
                if (it != fonts.begin()) fonts.splice(fonts.begin(), fonts, it);
                return fonts.front().second;
            }
        }
        const std::string& path = bold ? boldPath : regularPath;
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        if (!f) {
            Log::Error("Renderer: cannot open " + path + ": " + TTF_GetError());
            return nullptr;
        }
        fonts.emplace_front(key, f);
        while (fonts.size() > kMaxFonts) {
            CloseFont(fonts.back().second);
            fonts.pop_back();
        }
        return f;
    }

    // ---- cached textures ----

    SDL_Texture* MakeTexture(SDL_Surface* s, bool linear) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(ren, s);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return t;
    }

    const Tex* Emoji(const std::string& text) {
        if (text.empty() || !emojiFont) return nullptr;
        if (Tex* t = emojiCache.Get(text)) return t->tex ? t : nullptr;
        ++stats.emojiRenders;
        Tex t;
        SDL_Surface* s = TTF_RenderUTF8_Blended(emojiFont, text.c_str(), {255, 255, 255, 255});
        if (s) {
            t.tex = MakeTexture(s, true);
            t.w = s->w;
            t.h = s->h;
            if (software && t.tex)
                t.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
        if (!t.tex) {
            Log::Warning("Renderer: cannot draw emoji \"" + text + "\": " + TTF_GetError());
            emojiCache.Put(text, t, kFailedEntryCost);
            return nullptr;
        }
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
        if (w < 1 || h < 1 || w > 1024 || h > 1024) return nullptr;
        char tag[64];
        std::snprintf(tag, sizeof tag, "@%dx%d/%d%c%02x%02x%02x%02x", w, h, angleTenths,
                      flipX ? 'f' : 'n', tint.r, tint.g, tint.b, tint.a);
        std::string key = text + tag;
        if (Tex* t = emojiCache.Get(key)) return t->tex ? t : nullptr;
        auto seen = sizeFirstSeen.find(key);
        if (seen == sizeFirstSeen.end()) {
            if (sizeFirstSeen.size() > 8192) sizeFirstSeen.clear();
            sizeFirstSeen.emplace(key, frame);
            return nullptr;
        }
        if (seen->second == frame) return nullptr;
        sizeFirstSeen.erase(seen);
        const Tex* base = Emoji(text);
        if (!base || !base->pixels) return nullptr;
        std::vector<float> px = ResizePremultiplied(base->pixels, w, h, flipX);
        int bw = w, bh = h;
        if (angleTenths != 0) px = RotatePremultiplied(px, w, h, angleTenths * 0.1f, bw, bh);
        Tex t;
        Color tf{tint.r / 255.f, tint.g / 255.f, tint.b / 255.f, tint.a / 255.f};
        if (SDL_Surface* s = PackArgb(px, bw, bh, tf)) {
            t.tex = MakeTexture(s, false);  // always drawn 1:1
            t.w = bw;
            t.h = bh;
            SDL_FreeSurface(s);
        }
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
            int tenths = int(std::lround(angleDeg * 10.f)) % 3600;
            SDL_Color tc = ToSdl(tint);
            bool plain = w == t->w && h == t->h && tenths == 0 && !flipX &&
                         (tc.r & tc.g & tc.b & tc.a) == 255;
            if (!plain) {
                if (const Tex* b = BakedEmoji(text, w, h, tenths, flipX, tc)) {
                    float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
                    if (pivot && tenths != 0) {  // the centre swings about the pivot
                        float px = dst.x + pivot->x, py = dst.y + pivot->y;
                        float a = tenths * 0.1f * kDeg2Rad, co = std::cos(a), si = std::sin(a);
                        float dx = cx - px, dy = cy - py;
                        cx = px + dx * co - dy * si;
                        cy = py + dx * si + dy * co;
                    }
                    SDL_FRect d{std::round(cx - b->w * 0.5f), std::round(cy - b->h * 0.5f),
                                float(b->w), float(b->h)};
                    Blit(b->tex, d, 0, nullptr, false, Color{});
                    return true;
                }
                t = Emoji(text);  // the bake may have reordered the cache
                if (!t) return false;
            }
        }
        Blit(t->tex, dst, angleDeg, pivot, flipX, tint);
        return true;
    }

    const Tex* TextRun(const std::string& text, int px, bool bold) {
        if (text.empty()) return nullptr;
        std::string key = std::to_string(px) + (bold ? "b|" : "r|") + text;
        if (Tex* t = textCache.Get(key)) return t->tex ? t : nullptr;
        TTF_Font* f = TextFont(px, bold);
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
        if (!t || t->h <= 0) return lineH;
        return static_cast<float>(t->w) * lineH / static_cast<float>(t->h);
    }

    const Layout* GetLayout(const std::string& text, float sizePx, bool bold, float wrap) {
        if (!std::isfinite(sizePx)) return nullptr;
        int px = static_cast<int>(std::lround(sizePx));
        if (px < 1 || text.empty()) return nullptr;
        px = std::min(px, kMaxFontPx);
        int wrapPx = std::isfinite(wrap) && wrap > 0 ? static_cast<int>(std::lround(wrap)) : 0;
        std::string key =
            std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapPx) + "|" + text;
        if (Layout* l = layouts.Get(key)) return l;
        TTF_Font* f = TextFont(px, bold);
        if (!f) return nullptr;

        Layout lay;
        lay.fontPx = px;
        lay.bold = bold;
        lay.lineHeight = static_cast<float>(TTF_FontHeight(f));
        lay.lineSkip = static_cast<float>(std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)));

        std::vector<Atom> atoms;
        if (IsPlainAscii(text)) {
            atoms.reserve(text.size());
            for (char ch : text) atoms.push_back({std::string(1, ch), false, ch == ' ', false});
        } else {
            atoms = SplitAtoms(text, f, emojiFont);
        }

        // Greedy word wrap over atoms; a line is a list of atoms.
        auto atomsWidth = [&](const std::vector<const Atom*>& as) {
            float w = 0;
            std::string run;
            bool runEmoji = false;
            auto flush = [&] {
                if (run.empty()) return;
                w += runEmoji ? EmojiWidth(run, lay.lineHeight) : TextWidth(f, run);
                run.clear();
            };
            for (const Atom* a : as) {
                if (a->emoji != runEmoji) flush();
                runEmoji = a->emoji;
                run += a->s;
            }
            flush();
            return w;
        };
        std::vector<std::vector<const Atom*>> lines(1);
        std::vector<const Atom*> word;
        auto placeWord = [&] {
            if (word.empty()) return;
            auto& line = lines.back();
            if (wrapPx > 0 && !line.empty()) {
                std::vector<const Atom*> trial = line;
                trial.insert(trial.end(), word.begin(), word.end());
                if (atomsWidth(trial) > wrapPx) {
                    while (!lines.back().empty() && lines.back().back()->space)
                        lines.back().pop_back();
                    lines.emplace_back();
                }
            }
            // A word wider than the whole line is cut where it stops fitting.
            if (wrapPx > 0 && lines.back().empty() && atomsWidth(word) > wrapPx) {
                std::vector<const Atom*> piece;
                for (const Atom* a : word) {
                    piece.push_back(a);
                    if (piece.size() > 1 && atomsWidth(piece) > wrapPx) {
                        piece.pop_back();
                        lines.back() = piece;
                        lines.emplace_back();
                        piece.assign(1, a);
                    }
                }
                lines.back() = piece;
            } else {
                auto& cur = lines.back();
                cur.insert(cur.end(), word.begin(), word.end());
            }
            word.clear();
        };
        for (const Atom& a : atoms) {
            if (a.newline) {
                placeWord();
                lines.emplace_back();
            } else if (a.space) {
                placeWord();
                if (!lines.back().empty() || wrapPx == 0) lines.back().push_back(&a);
            } else {
                word.push_back(&a);
            }
        }
        placeWord();

        // Merge each line's atoms into runs of one font.
        for (auto& la : lines) {
            while (!la.empty() && la.back()->space) la.pop_back();
            Line line;
            std::string run;
            bool runEmoji = false;
            auto flush = [&] {
                if (run.empty()) return;
                Run r;
                r.emoji = runEmoji;
                r.text = run;
                r.x = line.w;
                r.w = runEmoji ? EmojiWidth(run, lay.lineHeight) : TextWidth(f, run);
                line.w += r.w;
                line.runs.push_back(std::move(r));
                run.clear();
            };
            for (const Atom* a : la) {
                if (a->emoji != runEmoji) flush();
                runEmoji = a->emoji;
                run += a->s;
            }
            flush();
            lay.w = std::max(lay.w, line.w);
            lay.lines.push_back(std::move(line));
        }
        lay.h = lay.lines.empty()
                    ? 0
                    : lay.lineSkip * static_cast<float>(lay.lines.size() - 1) + lay.lineHeight;
        return &layouts.Put(key, std::move(lay), 1);
    }

    // Reads the capture target back in format and ends it (EndTarget, EndTargetRGBA32).
    bool EndTargetAs(Uint32 format, int bytesPerPixel, std::vector<uint8_t>& out, int& w, int& h);

    // ---- clip ----

    void ApplyClip() {
        if (!ren) return;
        if (clips.empty()) {
            SDL_RenderSetClipRect(ren, nullptr);
        } else if (!clips.back().empty) {
            SDL_RenderSetClipRect(ren, &clips.back().r);
        }
    }
    bool ClipEmpty() const { return !clips.empty() && clips.back().empty; }

    // ---- geometry ----

    void Rotate(std::vector<SDL_FPoint>& pts, Vec2 c, float angleDeg) {
        if (angleDeg == 0) return;
        float s = std::sin(angleDeg * kDeg2Rad), co = std::cos(angleDeg * kDeg2Rad);
        for (auto& p : pts) {
            float dx = p.x - c.x, dy = p.y - c.y;
            p.x = c.x + dx * co - dy * s;
            p.y = c.y + dx * s + dy * co;
        }
    }

    static void RoundRectPoints(Rect r, float rad, int perCorner, std::vector<SDL_FPoint>& out) {
        out.clear();
        const float cx[4] = {r.x + rad, r.x + r.w - rad, r.x + r.w - rad, r.x + rad};
        const float cy[4] = {r.y + rad, r.y + rad, r.y + r.h - rad, r.y + r.h - rad};
        const float start[4] = {180, 270, 0, 90};
        for (int k = 0; k < 4; ++k) {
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

    // Geometry goes out as separate triangles with an identity index list. SDL's software
    // path guesses axis-aligned rectangles from consecutive triangles that share two corners
    // (shared indices, or equal positions when no indices are given) and, on bands such as
    // rounded outlines, fills the wrong rectangle; unique indices keep it from guessing.
    void Tri(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color col) {
        verts.push_back({a, col, {0, 0}});
        verts.push_back({b, col, {0, 0}});
        verts.push_back({c, col, {0, 0}});
    }

    void AddFan(const std::vector<SDL_FPoint>& pts, SDL_FPoint centre, SDL_Color col) {
        size_t n = pts.size();
        for (size_t i = 0; i < n; ++i) Tri(centre, pts[i], pts[(i + 1) % n], col);
    }

    // Band between two point lists of equal length; closed joins the last pair to the first.
    void AddStrip(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
                  bool closed, SDL_Color col) {
        size_t n = outer.size();
        size_t segs = closed ? n : n - 1;
        for (size_t i = 0; i < segs; ++i) {
            size_t j = (i + 1) % n;
            Tri(outer[i], inner[i], outer[j], col);
            Tri(outer[j], inner[i], inner[j], col);
        }
    }

    void AddQuad(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, SDL_FPoint p3, SDL_Color col) {
        Tri(p0, p1, p2, col);
        Tri(p0, p2, p3, col);
    }

    void CirclePoints(Vec2 c, float r, std::vector<SDL_FPoint>& out) {
        int n = CircleSegments(r);
        out.clear();
        for (int i = 0; i < n; ++i) {
            float a = 2.f * kPi * i / n;
            out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
        }
    }

    // Sets the draw colour; opaque colours skip blending (much faster in software).
    void SetColour(SDL_Color col) {
        SDL_SetRenderDrawColor(ren, col.r, col.g, col.b, col.a);
        SDL_SetRenderDrawBlendMode(ren, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }

    // Submits the queued triangles, all of colour col.
    void Flush(SDL_Color col) {
        SetColour(col);
        if (!verts.empty()) {
            while (identity.size() < verts.size()) identity.push_back((int)identity.size());
            SDL_RenderGeometry(ren, nullptr, verts.data(), static_cast<int>(verts.size()),
                               identity.data(), static_cast<int>(verts.size()));
            ++stats.geometryBatches;
        }
        verts.clear();
    }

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
Renderer::~Renderer() { Shutdown(); }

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
    m.regularPath = FindFont("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu",
                             "fonts-dejavu-core");
    m.boldPath = FindFont("DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu",
                          "fonts-dejavu-core");
    m.emojiPath = FindFont("NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto",
                           "fonts-noto-color-emoji");
    if (m.regularPath.empty() || m.boldPath.empty() || m.emojiPath.empty()) return false;

    if (!AcquireLibraries()) return false;
    m.libsHeld = true;
    auto fail = [&] {
        Shutdown();
        return false;
    };

    m.emojiFont = TTF_OpenFont(m.emojiPath.c_str(), kEmojiStrike);
    if (!m.emojiFont) {
        Log::Error("Renderer: cannot open " + m.emojiPath + ": " + TTF_GetError() +
                   " (reinstall the Debian package fonts-noto-color-emoji)");
        return fail();
    }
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
        m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, widthPx, heightPx,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m.window) {
            Log::Error(std::string("Renderer: cannot open the window: ") + SDL_GetError());
            return fail();
        }
        const Uint32 tries[] = {
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
            SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, SDL_RENDERER_SOFTWARE};
        for (Uint32 flags : tries) {
            m.ren = SDL_CreateRenderer(m.window, -1, flags);
            if (m.ren) break;
        }
        if (!m.ren) {
            Log::Error(std::string("Renderer: no SDL renderer for the window: ") +
                       SDL_GetError());
            return fail();
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m.ren, &info);
        Log::Info(std::string("Renderer: window uses the ") + (info.name ? info.name : "?") +
                  " renderer");
        m.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_SetRenderDrawBlendMode(m.ren, SDL_BLENDMODE_BLEND);
        m.UpdateScreenSize();
    }
    m.ready = true;
    return true;
}

void Renderer::Shutdown() {
    Impl& m = *impl;
    m.DestroyDeviceObjects();
    m.layouts.Clear();
    m.sizeFirstSeen.clear();
    for (auto& [key, f] : m.fonts) CloseFont(f);
    m.fonts.clear();
    CloseFont(m.emojiFont);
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
        m.DestroyDeviceObjects();
        SDL_DestroyRenderer(m.ren);
        m.ren = nullptr;
        SDL_FreeSurface(m.surface);
        m.surface = nullptr;
        if (!m.CreateHeadless(w, h)) m.ready = false;
    } else {
        SDL_SetWindowSize(m.window, w, h);
        m.UpdateScreenSize();
    }
}

int Renderer::Width() const {
    if (impl->inTarget) return impl->targetW;
    return ScreenWidth();
}
int Renderer::Height() const {
    if (impl->inTarget) return impl->targetH;
    return ScreenHeight();
}
int Renderer::ScreenWidth() const {
    impl->UpdateScreenSize();
    return impl->screenW;
}
int Renderer::ScreenHeight() const {
    impl->UpdateScreenSize();
    return impl->screenH;
}
SDL_Window* Renderer::Window() const { return impl->window; }
SDL_Renderer* Renderer::SdlRenderer() const { return impl->ren; }

void Renderer::SetVSync(bool on) {
    if (impl->ren && !impl->headless) SDL_RenderSetVSync(impl->ren, on ? 1 : 0);
}

void Renderer::BeginFrame(Color clear) {
    Impl& m = *impl;
    if (!m.ren) return;
    if (m.inTarget) {
        Log::Warning("Renderer: a capture target was left open; dropping it");
        SDL_SetRenderTarget(m.ren, nullptr);
        m.inTarget = false;
    }
    m.clips.clear();
    m.savedScreenClips.clear();
    m.ApplyClip();
    m.stats = RenderStats{};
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
    if (!m.CanDraw(c) || !(r.w > 0) || !(r.h > 0)) return;
    float angle = NormAngle(angleDeg);
    float rad = Clamp(std::isfinite(cornerRadius) ? cornerRadius : 0.f, 0.f,
                      std::min(r.w, r.h) * 0.5f);
    SDL_Color col = ToSdl(c);
    ++m.stats.drawCalls;
    if (angle == 0 && rad < 0.5f) {
        m.SetColour(col);
        SDL_FRect fr{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(m.ren, &fr);
        return;
    }
    if (angle == 0) {
        // Upright: the body as three rectangles and only the corners as triangles, on whole
        // pixels so the pieces meet without seams or double blending.
        float x0 = std::round(r.x), y0 = std::round(r.y);
        float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
        float rr = std::min(std::round(rad), std::floor(std::min(x1 - x0, y1 - y0) * 0.5f));
        if (rr >= 1) {
            m.SetColour(col);
            // Wide bands: the software fill pays per row, so few rows beat few pixels.
            SDL_FRect body[3] = {{x0 + rr, y0, x1 - x0 - 2 * rr, rr},
                                 {x0, y0 + rr, x1 - x0, y1 - y0 - 2 * rr},
                                 {x0 + rr, y1 - rr, x1 - x0 - 2 * rr, rr}};
            int n = 0;
            SDL_FRect keep[3];
            for (auto& b : body)
                if (b.w > 0 && b.h > 0) keep[n++] = b;
            if (n) SDL_RenderFillRectsF(m.ren, keep, n);
            int perCorner = std::max(2, CircleSegments(rr) / 4);
            const float cx[4] = {x0 + rr, x1 - rr, x1 - rr, x0 + rr};
            const float cy[4] = {y0 + rr, y0 + rr, y1 - rr, y1 - rr};
            for (int k = 0; k < 4; ++k) {
                SDL_FPoint ctr{cx[k], cy[k]}, prev{};
                for (int i = 0; i <= perCorner; ++i) {
                    float a = (180.f + 90.f * k + 90.f * i / perCorner) * kDeg2Rad;
                    SDL_FPoint p{cx[k] + std::cos(a) * rr, cy[k] + std::sin(a) * rr};
                    if (i > 0) m.Tri(ctr, prev, p, col);
                    prev = p;
                }
            }
            m.Flush(col);
            return;
        }
    }
    int perCorner = rad < 0.5f ? 0 : std::max(1, CircleSegments(rad) / 4);
    Impl::RoundRectPoints(r, rad, perCorner, m.ptsA);
    Vec2 ctr = r.Center();
    m.Rotate(m.ptsA, ctr, angle);
    m.AddFan(m.ptsA, {ctr.x, ctr.y}, col);
    m.Flush(col);
}

void Renderer::DrawRectOutline(Rect r, Color c, float thickness, float cornerRadius,
                               float angleDeg) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(r.w > 0) || !(r.h > 0) || !(thickness > 0)) return;
    float half = std::min(r.w, r.h) * 0.5f;
    if (thickness >= half) {
        DrawRect(r, c, angleDeg, cornerRadius);
        return;
    }
    float angle = NormAngle(angleDeg);
    float rad = Clamp(std::isfinite(cornerRadius) ? cornerRadius : 0.f, 0.f, half);
    SDL_Color col = ToSdl(c);
    ++m.stats.drawCalls;
    float t = thickness;
    if (angle == 0 && rad < 0.5f) {
        m.SetColour(col);
        SDL_FRect sides[4] = {{r.x, r.y, r.w, t},
                              {r.x, r.y + r.h - t, r.w, t},
                              {r.x, r.y + t, t, r.h - 2 * t},
                              {r.x + r.w - t, r.y + t, t, r.h - 2 * t}};
        SDL_RenderFillRectsF(m.ren, sides, 4);
        return;
    }
    int perCorner = rad < 0.5f ? 0 : std::max(1, CircleSegments(rad) / 4);
    Impl::RoundRectPoints(r, rad, perCorner, m.ptsA);
    Rect in{r.x + t, r.y + t, r.w - 2 * t, r.h - 2 * t};
    Impl::RoundRectPoints(in, std::max(0.f, rad - t), perCorner, m.ptsB);
    Vec2 ctr = r.Center();
    m.Rotate(m.ptsA, ctr, angle);
    m.Rotate(m.ptsB, ctr, angle);
    m.AddStrip(m.ptsA, m.ptsB, true, col);
    m.Flush(col);
}

void Renderer::DrawCircle(Vec2 center, float radius, Color c) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(radius > 0)) return;
    ++m.stats.drawCalls;
    SDL_Color col = ToSdl(c);
    m.CirclePoints(center, radius, m.ptsA);
    m.AddFan(m.ptsA, {center.x, center.y}, col);
    m.Flush(col);
}

void Renderer::DrawRing(Vec2 center, float radius, float thickness, Color c, float startDeg,
                        float sweepDeg) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(radius > 0) || !(thickness > 0) || !std::isfinite(sweepDeg) ||
        !std::isfinite(startDeg) || std::fabs(sweepDeg) < 1e-3f)
        return;
    bool full = std::fabs(sweepDeg) >= 360.f;
    if (full && thickness >= radius) {
        DrawCircle(center, radius, c);
        return;
    }
    ++m.stats.drawCalls;
    float inner = std::max(0.f, radius - thickness);
    int n = CircleSegments(radius);
    int steps = full ? n : std::max(2, (int)std::ceil(n * std::fabs(sweepDeg) / 360.f));
    int count = full ? n : steps + 1;
    float sweep = full ? 360.f : sweepDeg;
    m.ptsA.clear();
    m.ptsB.clear();
    for (int i = 0; i < count; ++i) {
        float a = (startDeg + sweep * i / steps) * kDeg2Rad;
        float co = std::cos(a), s = std::sin(a);
        m.ptsA.push_back({center.x + co * radius, center.y + s * radius});
        m.ptsB.push_back({center.x + co * inner, center.y + s * inner});
    }
    SDL_Color col = ToSdl(c);
    m.AddStrip(m.ptsA, m.ptsB, full, col);
    m.Flush(col);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float width, Color c) {
    Impl& m = *impl;
    if (!m.CanDraw(c) || !(width > 0)) return;
    float half = width * 0.5f;
    Vec2 d = b - a;
    float len = d.Length();
    if (len < 1e-3f) {
        DrawCircle(a, half, c);
        return;
    }
    ++m.stats.drawCalls;
    float phi = std::atan2(d.y, d.x);
    int k = std::max(2, CircleSegments(half) / 2);
    m.ptsA.clear();
    for (int i = 0; i <= k; ++i) {
        float t = phi - kPi * 0.5f + kPi * i / k;
        m.ptsA.push_back({b.x + std::cos(t) * half, b.y + std::sin(t) * half});
    }
    for (int i = 0; i <= k; ++i) {
        float t = phi + kPi * 0.5f + kPi * i / k;
        m.ptsA.push_back({a.x + std::cos(t) * half, a.y + std::sin(t) * half});
    }
    Vec2 mid = (a + b) * 0.5f;
    SDL_Color col = ToSdl(c);
    m.AddFan(m.ptsA, {mid.x, mid.y}, col);
    m.Flush(col);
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
    SDL_Color col = ToSdl(c);
    float half = width * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 d = b - a;
        float len = d.Length();
        if (len < 1e-3f) continue;
        Vec2 n{-d.y / len * half, d.x / len * half};
        m.AddQuad({a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y},
                  {a.x - n.x, a.y - n.y}, col);
    }
    for (const Vec2& p : points) {
        m.CirclePoints(p, half, m.ptsA);
        m.AddFan(m.ptsA, {p.x, p.y}, col);
    }
    m.Flush(col);
}

void Renderer::DrawEmoji(const std::string& utf8, Rect dst, float angleDeg, Color tint,
                         bool flipX) {
    Impl& m = *impl;
    if (!m.CanDraw(tint) || !(dst.w > 0) || !(dst.h > 0)) return;
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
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
    const Layout* lay = m.GetLayout(utf8, sizePx, bold, box.w);
    if (!lay || lay->lines.empty()) return;
    // Fetching run textures below touches only the texture caches, so the layout stays put.
    const Layout& l = *lay;
    ++m.stats.drawCalls;
    float angle = NormAngle(angleDeg);
    Vec2 ctr = box.Center();
    float top = box.y + (box.h - l.h) * 0.5f;
    Color emojiTint{1, 1, 1, c.a};
    for (size_t li = 0; li < l.lines.size(); ++li) {
        const Line& line = l.lines[li];
        float x0 = align == TextAlign::Left     ? box.x
                   : align == TextAlign::Right  ? box.x + box.w - line.w
                                                : box.x + (box.w - line.w) * 0.5f;
        float y = top + l.lineSkip * static_cast<float>(li);
        if (angle == 0) {
            x0 = std::round(x0);  // whole pixels keep glyphs crisp
            y = std::round(y);
        }
        for (const Run& run : line.runs) {
            if (run.emoji) {
                SDL_FRect d{x0 + run.x, y, run.w, l.lineHeight};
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

Vec2 Renderer::MeasureText(const std::string& utf8, float sizePx, bool bold, float wrapWidth) {
    if (!impl->ren) return {};
    const Layout* l = impl->GetLayout(utf8, sizePx, bold, wrapWidth);
    return l ? Vec2{l->w, l->h} : Vec2{};
}

int Renderer::CreateImageRGB24(const uint8_t* rgb, int w, int h) {
    Impl& m = *impl;
    if (!m.ren || !rgb || w < 1 || h < 1) return 0;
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
    m.Blit(it->second.tex, d, NormAngle(angleDeg), nullptr, false, tint);
}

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

void Renderer::PushClip(Rect r) {
    Impl& m = *impl;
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
    Impl::Clip c{{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, false};
    c.empty = c.r.w <= 0 || c.r.h <= 0 || (!m.clips.empty() && m.clips.back().empty);
    m.clips.push_back(c);
    m.ApplyClip();
}

void Renderer::PopClip() {
    Impl& m = *impl;
    if (m.clips.empty()) {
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
    m.UpdateScreenSize();
    if (SDL_SetRenderTarget(m.ren, m.target) != 0) {
        Log::Error(std::string("Renderer: cannot draw into the capture target: ") +
                   SDL_GetError());
        return false;
    }
    m.inTarget = true;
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
        if (a == 0 || a == 255) continue;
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
    bool ok = SDL_RenderReadPixels(m.ren, nullptr, format, out.data(), w * bytesPerPixel) == 0;
    if (!ok) Log::Error(std::string("Renderer: cannot read the capture target: ") + SDL_GetError());
    SDL_SetRenderTarget(m.ren, nullptr);
    m.inTarget = false;
    m.clips.swap(m.savedScreenClips);
    m.savedScreenClips.clear();
    m.ApplyClip();
    // A big target is not worth keeping between captures.
    if (size_t(w) * h * 4 > (8u << 20)) {
        SDL_DestroyTexture(m.target);
        m.target = nullptr;
    }
    if (!ok) out.clear();
    return ok;
}

bool Renderer::InTarget() const { return impl->inTarget; }

bool Renderer::ReadScreenRGB24(std::vector<uint8_t>& rgb24, int& w, int& h) {
    Impl& m = *impl;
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
    RenderStats& s = impl->stats;
    s.textCacheEntries = static_cast<int>(impl->textCache.Size());
    s.emojiCacheEntries = static_cast<int>(impl->emojiCache.Size());
    s.textCacheBytes = impl->textCache.Cost();
    s.emojiCacheBytes = impl->emojiCache.Cost();
    return s;
}

void Renderer::ClearCaches() {
    impl->sizeFirstSeen.clear();
    impl->emojiCache.Clear();
    impl->textCache.Clear();
    impl->layouts.Clear();
}

void Renderer::SetCacheLimits(size_t emojiBytes, size_t textBytes) {
    impl->emojiCache.SetCapacity(emojiBytes);
    impl->textCache.SetCapacity(textBytes);
}

// ============================================================================================

namespace {

bool SavePNG(const std::string& path, const uint8_t* rgb, int w, int h, Uint32 format,
             int bytesPerPixel, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Log::Error("Screenshot: " + why);
        return false;
    };
    if (!rgb || w < 1 || h < 1) return fail("no pixels to save for " + path);
    if (path.empty()) return fail("empty file name");

    // Encode in memory first so a write failure can be told apart and nothing half-written
    // is ever left under the real name.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), w, h,
                                                        bytesPerPixel * 8, w * bytesPerPixel,
                                                        format);
    if (!s) return fail(std::string("cannot wrap pixels: ") + SDL_GetError());
    MemBuf buf;
    buf.data.reserve(size_t(w) * h);
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        return fail("out of memory");
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = MemSize;
    rw->seek = MemSeek;
    rw->read = MemRead;
    rw->write = MemWrite;
    rw->close = MemClose;
    rw->hidden.unknown.data1 = &buf;
    IMG_Init(IMG_INIT_PNG);
    int rc = IMG_SavePNG_RW(s, rw, 0);
    SDL_FreeRW(rw);
    SDL_FreeSurface(s);
    if (rc != 0 || buf.data.empty())
        return fail("cannot encode PNG for " + path + ": " + IMG_GetError());

    static unsigned counter = 0;
    std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + path + ": " + std::strerror(errno));
    auto abandon = [&](const char* what) {
        std::string why = std::string("cannot ") + what + " " + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return fail(why);
    };
    if (!WriteAll(fd, buf.data.data(), buf.data.size())) return abandon("write");
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return abandon("flush");
    int closeRc = ::close(fd);
    fd = -1;
    if (closeRc != 0) return abandon("close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon("rename into");
    // Make the rename itself durable; a folder that cannot be opened is not an error.
    std::string dir = ".";
    if (size_t slash = path.find_last_of('/'); slash != std::string::npos)
        dir = slash == 0 ? "/" : path.substr(0, slash);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (error) error->clear();
    return true;
}

}  // namespace

bool SavePNG_RGB24(const std::string& path, const uint8_t* rgb, int w, int h,
                   std::string* error) {
    return SavePNG(path, rgb, w, h, SDL_PIXELFORMAT_RGB24, 3, error);
}

bool SavePNG_RGBA32(const std::string& path, const uint8_t* rgba, int w, int h,
                    std::string* error) {
    return SavePNG(path, rgba, w, h, SDL_PIXELFORMAT_RGBA32, 4, error);
}

}  // namespace fw
