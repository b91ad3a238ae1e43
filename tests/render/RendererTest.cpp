// Headless checks of the low-level renderer: shapes land where asked, emoji come out in colour,
// labels draw and wrap, capture targets read back, PNGs save atomically and fail cleanly.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "tests/render/PixelProbe.h"

namespace {

using fw::Color;
using fw::Rect;
using fw::Renderer;
using fw::Vec2;

using pixeltest::At;
using pixeltest::Near;
using pixeltest::Px;

// Pixels in the region whose channels differ strongly (a coloured, non-grey pixel).
int Saturated(const std::vector<uint8_t>& rgb, int w, Rect r) {
    // Greys, black and white have equal channels and are not counted, so black text on white adds
    // nothing while an emoji does. The region must lie inside the buffer, since the coordinates
    // are not checked.
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            Px p = At(rgb, w, x, y);
            int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
            if (hi - lo > 60) ++n;
        }
    return n;
}

// Counts what was drawn in whatever colour, black text included. The tolerance of 8 steps ignores
// slight rounding of the background.
int Differing(const std::vector<uint8_t>& rgb, int w, Rect r, Color clear) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x)
            if (!Near(At(rgb, w, x, y), clear, 8)) ++n;
    return n;
}

const Color kClear{0.1f, 0.2f, 0.6f, 1};
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

// Each test gets its own renderer with a 720 by 1280 screen, and the probes below use those pixel
// coordinates directly.
class RendererTest : public ::testing::Test {
protected:
    // The dummy driver lets SDL start without a display. It has to be set before Init, and the
    // final 0 leaves a driver already chosen in the environment alone.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    void SetUp() override { ASSERT_TRUE(r.Init(720, 1280, true, "test")); }

    // Uses EXPECT throughout because the ASSERT macros need a function that returns void.
    std::vector<uint8_t> Frame() {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(r.ReadScreenRGB24(px, w, h));
        EXPECT_EQ(w, 720);
        EXPECT_EQ(h, 1280);
        EXPECT_EQ(px.size(), size_t(720) * 1280 * 3);
        return px;
    }

    Renderer r;
};

TEST_F(RendererTest, RedRectReadsBackRedInsideAndClearOutside) {
    EXPECT_EQ(r.Width(), 720);
    EXPECT_EQ(r.Height(), 1280);
    r.BeginFrame(kClear);
    // The rectangle covers x 100 to 400 and y 200 to 300, so the last two probes lie 10 pixels
    // below it and 5 pixels to its right.
    r.DrawRect({100, 200, 300, 100}, kRed);
    auto px = Frame();
    EXPECT_TRUE(Near(At(px, 720, 250, 250), kRed));
    EXPECT_TRUE(Near(At(px, 720, 50, 50), kClear));
    EXPECT_TRUE(Near(At(px, 720, 250, 310), kClear));
    EXPECT_TRUE(Near(At(px, 720, 405, 250), kClear));
    EXPECT_GE(r.Stats().drawCalls, 1);
}

// Each shape must cover the point inside it and leave the point outside it alone.
TEST_F(RendererTest, ShapesCoverTheirInsideOnly) {
    // One point that must be painted and one that must keep the clear colour. The outside point is
    // chosen where a likely mistake, such as a wrong turn direction or a filled middle, would
    // paint.
    struct Case {
        const char* name;
        std::function<void(Renderer&)> draw;
        Vec2 inside, outside;
    };
    // The cut corner has its centre at (160, 160), and (103, 103) is about 81 from it, beyond the
    // radius of 60. The rotated bar turns about (200, 200) with y pointing down, so clockwise
    // takes its right end towards (260, 260). The circle's probes are about 42 and 64 from its
    // centre. The line's round cap reaches 10 past x = 300. For the polyline, (200, 200) lies on
    // the straight line between its two ends, so closing or filling the path would fail.
    const std::vector<Case> cases = {
        {"rounded rect corner is cut",
         [](Renderer& g) { g.DrawRect({100, 100, 200, 200}, kRed, 0, 60); }, {200, 200},
         {103, 103}},
        {"rotated rect turns clockwise",
         [](Renderer& g) { g.DrawRect({100, 190, 200, 20}, kRed, 45); }, {260, 260},
         {260, 140}},
        {"outline leaves its middle",
         [](Renderer& g) { g.DrawRectOutline({100, 100, 200, 200}, kRed, 10, 0); },
         {105, 200}, {200, 200}},
        {"rounded outline leaves its middle",
         [](Renderer& g) { g.DrawRectOutline({100, 100, 200, 200}, kRed, 10, 30); },
         {200, 104}, {200, 200}},
        {"circle", [](Renderer& g) { g.DrawCircle({300, 300}, 50, kRed); }, {330, 330},
         {345, 345}},
        {"ring leaves its hole", [](Renderer& g) { g.DrawRing({300, 300}, 50, 10, kRed); },
         {345, 300}, {300, 300}},
        {"half ring from the top, clockwise",
         [](Renderer& g) { g.DrawRing({300, 300}, 50, 10, kRed, -90, 180); }, {345, 300},
         {255, 300}},
        {"thick line has round caps",
         [](Renderer& g) { g.DrawLine({100, 100}, {300, 100}, 20, kRed); }, {305, 100},
         {200, 115}},
        {"polyline bends",
         [](Renderer& g) { g.DrawPolyline({{100, 100}, {300, 100}, {300, 300}}, 10, kRed); },
         {300, 200}, {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing for each case keeps the previous shape from satisfying or spoiling the probes.
        r.BeginFrame(kClear);
        c.draw(r);
        auto px = Frame();
        EXPECT_TRUE(Near(At(px, 720, int(c.inside.x), int(c.inside.y)), kRed));
        EXPECT_TRUE(Near(At(px, 720, int(c.outside.x), int(c.outside.y)), kClear));
    }
}

// Walks the middle of a rounded outline's band: every sample must be drawn (no seams where
// the corners meet the sides).
TEST_F(RendererTest, RoundedOutlineHasNoGaps) {
    const Rect box{100, 100, 200, 160};
    // The band lies inside the box edge, so its middle runs at radius 30 - 4 = 26 around the
    // corner centres.
    const float t = 8, rad = 30, mid = rad - t / 2;
    r.BeginFrame(kClear);
    r.DrawRectOutline(box, kRed, t, rad);
    auto px = Frame();
    const Vec2 centres[4] = {{box.x + rad, box.y + rad},
                             {box.x + box.w - rad, box.y + rad},
                             {box.x + box.w - rad, box.y + box.h - rad},
                             {box.x + rad, box.y + box.h - rad}};
    int misses = 0;
    // Corners go clockwise from the top left, matching the angles: with y down, 180 degrees points
    // left and 270 up, so corner 0 sweeps from the left side to the top.
    for (int k = 0; k < 4; ++k) {
        Vec2 c = centres[k], n = centres[(k + 1) % 4];
        for (int i = 0; i <= 30; ++i) {  // the corner arc, then the side to the next corner
            float a = (180.f + 90.f * k + 3.f * i) * fw::kDeg2Rad;
            Vec2 p{c.x + std::cos(a) * mid, c.y + std::sin(a) * mid};
            float e = (270.f + 90.f * k) * fw::kDeg2Rad;  // where the arc meets the side
            // For corner 0 the arc ends at (130, 104). From there q slides 140 pixels right to
            // (270, 104), in the middle of the top band, which spans y 100 to 108.
            Vec2 q = c + Vec2{std::cos(e) * mid, std::sin(e) * mid} + (n - c) * (i / 30.f);
            for (Vec2 s : {p, q})
                if (!Near(At(px, 720, int(s.x), int(s.y)), kRed)) ++misses;
        }
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(RendererTest, ClipStackLimitsDrawingAndNests) {
    r.BeginFrame(kClear);
    r.PushClip({100, 100, 200, 200});
    r.PushClip({250, 250, 200, 200});  // intersects to 250..300
    r.DrawRect({0, 0, 720, 1280}, kRed);
    r.PopClip();
    // The outer clip of 100 to 300 is still in force, so this one already leaves nothing to draw.
    // An empty intersection must not be taken for having no clip, or the white fill would cover
    // the screen.
    r.PushClip({500, 500, 10, 10});
    r.PushClip({0, 0, 10, 10});  // empty intersection: nothing at all
    r.DrawRect({0, 0, 720, 1280}, kWhite);
    r.PopClip();
    r.PopClip();
    r.PopClip();
    auto px = Frame();
    // The point at 200 is inside the outer clip but outside the nested one, so it shows that the
    // two were intersected.
    EXPECT_TRUE(Near(At(px, 720, 275, 275), kRed));
    EXPECT_TRUE(Near(At(px, 720, 200, 200), kClear));
    EXPECT_TRUE(Near(At(px, 720, 5, 5), kClear));
    EXPECT_TRUE(Near(At(px, 720, 505, 505), kClear));
}

TEST_F(RendererTest, EmojiDrawInColourScaledTintedAndCached) {
    // Asking for the size renders the emoji, so it has to come before BeginFrame for the frame's
    // own render count to stay 0.
    Vec2 native = r.EmojiSize("🍎");
    EXPECT_GT(native.x, 100);
    EXPECT_GT(native.y, 100);
    r.BeginFrame(kWhite);
    r.DrawEmoji("🍎", {100, 100, 200, 200}, 0, kWhite);
    r.DrawEmoji("🍎", {400, 100, 50, 50}, 30, kWhite, true);
    r.DrawEmoji("🍎", {100, 400, 200, 200}, 0, {1, 1, 1, 0});  // fully faded: nothing
    auto px = Frame();
    EXPECT_GT(Saturated(px, 720, {100, 100, 200, 200}), 5000);
    // A 50 pixel square turned by 30 degrees reaches about 34 from its centre at (425, 125), hence
    // the region from 390 to 460.
    EXPECT_GT(Saturated(px, 720, {390, 90, 70, 70}), 200);
    EXPECT_EQ(Differing(px, 720, {100, 400, 200, 200}, kWhite), 0);
    EXPECT_EQ(Saturated(px, 720, {320, 100, 60, 200}), 0);
    // Draws with different sizes, angles and tints share one entry, so the cache does not grow
    // with each new look.
    EXPECT_EQ(r.Stats().emojiCacheEntries, 1);
    EXPECT_EQ(r.Stats().emojiRenders, 0);  // rendered once, before this frame
}

// The software back-end bakes an emoji look it sees again into a ready copy; the baked copy
// must land where, and look like, the first frame's ordinary draw.
TEST_F(RendererTest, BakedEmojiMatchTheFirstDraw) {
    // The three frames must be drawn identically, since a changed size, angle or tint would be a
    // new look.
    auto draw = [&] {
        r.BeginFrame(kWhite);
        r.DrawEmoji("🍎", {100, 100, 90, 85}, 0, kWhite);
        r.DrawEmoji("🐶", {300, 100, 120, 113}, 35, {1, 1, 1, 1}, true);
        r.DrawEmoji("🔑", {500, 100, 70, 66}, 0, {1, 0.5f, 0.5f, 0.6f});
        r.DrawText("turn 🧦", {100, 400, 400, 80}, 40, {0, 0, 0, 1}, fw::TextAlign::Left, false,
                   -25);
        return Frame();
    };
    auto first = draw();
    // This frame's pixels are not read; it makes the looks come up a second time before the frame
    // that is compared.
    draw();
    auto baked = draw();
    // Centroid of coloured pixels per area, and how many pixels differ a lot.
    const Rect areas[] = {{80, 80, 130, 130}, {270, 60, 180, 190}, {480, 80, 110, 110},
                          {60, 250, 500, 380}};
    // The areas leave room for rotation: the emoji turned by 35 degrees spans about x 278 to 442
    // and y 76 to 237.
    for (const Rect& a : areas) {
        SCOPED_TRACE(a.x);
        double sx[2] = {0, 0}, sy[2] = {0, 0}, n[2] = {0, 0};
        int differ = 0;
        for (int y = int(a.y); y < int(a.y + a.h); ++y)
            for (int x = int(a.x); x < int(a.x + a.w); ++x) {
                Px p[2] = {At(first, 720, x, y), At(baked, 720, x, y)};
                // Index 0 is the first frame and 1 the baked one. Near-white edge pixels are left
                // out so that smoothing does not sway the count or the centroid.
                for (int k = 0; k < 2; ++k)
                    if (!Near(p[k], kWhite, 40)) sx[k] += x, sy[k] += y, n[k] += 1;
                if (std::abs(p[0].r - p[1].r) + std::abs(p[0].g - p[1].g) +
                        std::abs(p[0].b - p[1].b) > 150)
                    ++differ;
            }
        // Stops the test before the divisions below if little or nothing was drawn.
        ASSERT_GT(n[0], 300);
        EXPECT_NEAR(n[1] / n[0], 1.0, 0.1);
        EXPECT_NEAR(sx[0] / n[0], sx[1] / n[1], 1.5);
        EXPECT_NEAR(sy[0] / n[0], sy[1] / n[1], 1.5);
        // Baking may smooth edges differently, so up to 8 percent of the drawn pixels may differ
        // strongly: 400 where 5000 were drawn.
        EXPECT_LT(differ, n[0] * 0.08);
    }
    EXPECT_EQ(r.Stats().emojiRenders, 0);
}

TEST_F(RendererTest, TextDrawsWrapsAndShowsInlineEmoji) {
    const Color ink{0, 0, 0, 1};
    r.BeginFrame(kWhite);
    r.DrawText("Hello world", {50, 50, 600, 100}, 40, ink, fw::TextAlign::Center, true);
    r.DrawText("Find the 🧦 now", {50, 300, 600, 100}, 40, ink, fw::TextAlign::Left, false);
    auto px = Frame();
    EXPECT_GT(Differing(px, 720, {50, 50, 600, 100}, kWhite), 300);
    // The ink is black, so coloured pixels in this region can come only from the emoji.
    EXPECT_GT(Saturated(px, 720, {50, 300, 600, 100}), 100);

    Vec2 one = r.MeasureText("one two three four", 30, false, 0);
    // A width of 0 means no wrapping, which gives the full line's width. Allowing 60 percent of it
    // forces at least two lines; the factor 1.5 proves the extra line without fixing the line
    // spacing.
    Vec2 wrapped = r.MeasureText("one two three four", 30, false, one.x * 0.6f);
    EXPECT_GT(one.x, 100);
    EXPECT_GT(wrapped.y, one.y * 1.5f);
    EXPECT_LE(wrapped.x, one.x * 0.6f);
    EXPECT_GT(r.MeasureText("a\nb", 30, false, 0).y, one.y * 1.5f);
    EXPECT_EQ(r.MeasureText("", 30, false, 0).x, 0);
}

TEST_F(RendererTest, CaptureTargetReadsBackRgb24AndRestoresTheScreen) {
    r.BeginFrame(kClear);
    r.DrawRect({0, 0, 720, 100}, kRed);
    ASSERT_TRUE(r.BeginTarget(200, 100, kWhite));
    EXPECT_EQ(r.Width(), 200);
    // A second target is refused while one is open. The draw and read-back that follow show that
    // the first target stays in use.
    EXPECT_FALSE(r.BeginTarget(10, 10));
    r.DrawRect({0, 0, 100, 100}, {0, 1, 0, 1});
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(r.EndTarget(rgb, w, h));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    ASSERT_EQ(rgb.size(), size_t(200) * 100 * 3);
    EXPECT_TRUE(Near(At(rgb, 200, 50, 50), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At(rgb, 200, 150, 50), kWhite));
    EXPECT_EQ(r.Width(), 720);
    // The strip was drawn before the capture and must survive it. The same point is white in the
    // target, so leaked target contents would show.
    auto px = Frame();
    EXPECT_TRUE(Near(At(px, 720, 150, 50), kRed));
    EXPECT_TRUE(Near(At(px, 720, 150, 150), kClear));
}

TEST_F(RendererTest, MissingFontFailsInitNamingThePackage) {
    // The process id keeps test runs going on at the same time out of each other's directories.
    auto dir = std::filesystem::temp_directory_path() / ("fw_nofonts_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("FUMEWICK_FONT_DIR", dir.c_str(), 1);
    // Emptied so that the package names found below come from this Init and not from earlier
    // output.
    fw::Log::Clear();
    Renderer other;
    EXPECT_FALSE(other.Init(100, 100, true, "x"));
    // Undone before the remaining checks, so later tests in the same process look for fonts in the
    // usual place again.
    unsetenv("FUMEWICK_FONT_DIR");
    EXPECT_TRUE(fw::Log::Contains("fonts-dejavu-core"));
    EXPECT_TRUE(fw::Log::Contains("fonts-noto-color-emoji"));
    std::filesystem::remove_all(dir);
}

TEST(SavePngTest, WritesLoadablePngAtomicallyAndFailsCleanly) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("fw_png_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<uint8_t> rgb(size_t(4) * 3 * 3);
    // The buffer starts zeroed, so setting the first of every three bytes makes the 4 by 3 picture
    // pure red.
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 255;  // all red
    std::string path = (dir / "shot.png").string();
    std::string err;
    ASSERT_TRUE(fw::SavePNG_RGB24(path, rgb.data(), 4, 3, &err)) << err;
    ASSERT_TRUE(fw::SavePNG_RGB24(path, rgb.data(), 4, 3, &err)) << err;  // replaces it
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 4);
    EXPECT_EQ(s->h, 3);
    // The loader may choose another pixel layout, so the surface is converted before its bytes are
    // read as red, green and blue.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    ASSERT_NE(c, nullptr);
    auto* p = static_cast<uint8_t*>(c->pixels);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    // The picture is the directory's sole entry, so neither save left a temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);

    // The first path has a missing parent directory; the second uses a regular file as its parent.
    std::vector<std::string> bad = {(dir / "missing" / "shot.png").string(),
                                    (dir / "shot.png" / "inside.png").string()};
    fs::path ro = dir / "readonly";
    fs::create_directories(ro);
    chmod(ro.c_str(), 0555);
    if (geteuid() != 0) bad.push_back((ro / "shot.png").string());  // root writes anyway
    for (const std::string& b : bad) {
        SCOPED_TRACE(b);
        // Cleared so that the message checked below belongs to this attempt. It must contain the
        // path that failed.
        err.clear();
        EXPECT_FALSE(fw::SavePNG_RGB24(b, rgb.data(), 4, 3, &err));
        EXPECT_NE(err.find(b), std::string::npos);
    }
    EXPECT_FALSE(fw::SavePNG_RGB24(path, nullptr, 4, 3, &err));
    EXPECT_TRUE(fs::is_empty(ro));
    chmod(ro.c_str(), 0755);
    fs::remove_all(dir);
}

}  // namespace
