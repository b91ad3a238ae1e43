// The baked emoji atlas: what is written reads back glyph for glyph across pages, runs of
// emoji are drawn side by side, a damaged index is refused, the renderer draws emoji from
// the atlas when the emoji font is missing, and the asset check names an emoji in use that
// the atlas lacks.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/EmojiAtlas.h"
#include "platform/render/FontFiles.h"
#include "platform/render/Renderer.h"

namespace {

namespace fs = std::filesystem;
using fw::EmojiAtlas;

// A folder of its own for one test, removed at the end.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name)
        : path(fs::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// A w x h ARGB picture of one colour (alpha 255).
SDL_Surface* Solid(int w, int h, uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return s;
}

uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

class EmojiAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    void SetUp() override { IMG_Init(IMG_INIT_PNG); }
};

TEST_F(EmojiAtlasTest, WrittenGlyphsReadBackAcrossPagesAndRunsDrawSideBySide) {
    TempDir dir("fw_atlas_pages");
    // Nine glyphs of 400 x 400: two to a row, two rows to a page, so three pages.
    const std::vector<std::string> clusters = {"🍎", "🐶", "👍🏽", "🏳️‍🌈", "1️⃣", "⭐", "🌙", "🔥", "🧀"};
    std::vector<std::pair<std::string, SDL_Surface*>> glyphs;
    for (size_t i = 0; i < clusters.size(); ++i)
        glyphs.emplace_back(clusters[i], Solid(400, 400, 0xFF000000u | static_cast<uint32_t>(i + 1) * 0x101010u));
    std::string error;
    ASSERT_TRUE(EmojiAtlas::Write(dir.path.string(), glyphs, fw::kEmojiStrike, error)) << error;
    for (auto& g : glyphs) SDL_FreeSurface(g.second);

    EmojiAtlas atlas;
    ASSERT_TRUE(atlas.Load(dir.path.string(), error)) << error;
    EXPECT_EQ(atlas.Count(), clusters.size());
    EXPECT_EQ(atlas.Find("🍎")->page, 0);
    EXPECT_EQ(atlas.Find("🧀")->page, 2);
    EXPECT_EQ(atlas.Find("🐶")->x, 400);
    EXPECT_EQ(atlas.Find("🏳️‍🌈")->y, 400);  // a joined sequence is one glyph
    EXPECT_EQ(atlas.Find("👍"), nullptr);     // the tone belongs to its glyph
    EXPECT_TRUE(atlas.HasCodepoint(0x1F34E));
    EXPECT_FALSE(atlas.HasCodepoint('a'));

    // A run of three, from pages 0, 1 and 2, drawn side by side with their own colours.
    SDL_Surface* run = atlas.Render("🍎👍🏽🧀", nullptr);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->w, 1200);
    EXPECT_EQ(run->h, 400);
    EXPECT_EQ(PixelAt(run, 10, 10), 0xFF101010u);
    EXPECT_EQ(PixelAt(run, 410, 390), 0xFF303030u);
    EXPECT_EQ(PixelAt(run, 1190, 200), 0xFF909090u);
    SDL_FreeSurface(run);

    std::string missing;
    EXPECT_EQ(atlas.Render("🍎🦄", &missing), nullptr);
    EXPECT_EQ(missing, "🦄");
}

TEST_F(EmojiAtlasTest, DamagedIndexesAreRefusedWithTheReason) {
    TempDir dir("fw_atlas_bad");
    const struct {
        const char* index;
        const char* says;
    } cases[] = {
        {"", "no emoji atlas"},
        {"{\"format\": 1, \"pages\": [\"p.png\"], \"glyphs\": [[\"x\", 0, 900, 0, 200, 10]]}", "outside its page"},
        {"{\"format\": 1, \"pages\": [\"p.png\"], \"glyphs\": [[\"x\", 1, 0, 0, 10, 10]]}", "outside its page"},
        {"{\"format\": 1, \"pages\": [\"../p.png\"], \"glyphs\": []}", "bad page name"},
        {"{\"format\": 2, \"pages\": [], \"glyphs\": []}", "not an emoji atlas index"},
        {"{\"format\": 1, \"pages\": [], \"glyphs\": [[\"x\", 0]]}", "bad glyph entry"},
        {"[1, 2", ""},
    };
    for (const auto& c : cases) {
        WriteFile(dir.path / EmojiAtlas::kIndexFile, c.index);
        EmojiAtlas atlas;
        std::string error;
        EXPECT_FALSE(atlas.Load(dir.path.string(), error)) << c.index;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.index << " -> " << error;
        EXPECT_EQ(atlas.Count(), 0u);
    }
}

// An atlas of real emoji drawn by the emoji font, as the build bakes it.
void BakeFromFont(const fs::path& dir, const std::vector<std::string>& clusters) {
    ASSERT_EQ(TTF_Init(), 0);
    const std::string path = fw::FindFontFile(fw::kEmojiFontFile, fw::kEmojiFontDir, fw::kEmojiFontPackage);
    TTF_Font* font = TTF_OpenFont(path.c_str(), fw::kEmojiStrike);
    ASSERT_NE(font, nullptr);
    std::vector<std::pair<std::string, SDL_Surface*>> glyphs;
    for (const auto& c : clusters) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, c.c_str(), {255, 255, 255, 255});
        glyphs.emplace_back(c, SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(s);
    }
    std::string error;
    EXPECT_TRUE(EmojiAtlas::Write(dir.string(), glyphs, fw::kEmojiStrike, error)) << error;
    for (auto& g : glyphs) SDL_FreeSurface(g.second);
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST_F(EmojiAtlasTest, WithoutTheEmojiFontTheRendererDrawsFromTheAtlas) {
    TempDir fonts("fw_atlas_fonts");
    BakeFromFont(fonts.path, {"🍎"});
    for (const char* f : {fw::kTextFontFile, fw::kBoldFontFile})
        fs::copy_file(fs::path(fw::kTextFontDir) / f, fonts.path / f);
    setenv("FUMEWICK_FONT_DIR", fonts.path.c_str(), 1);  // no emoji font in there
    fw::Renderer r;
    const bool ok = r.Init(200, 200, true, "atlas");
    unsetenv("FUMEWICK_FONT_DIR");
    ASSERT_TRUE(ok);
    EXPECT_EQ(r.EmojiSize("🍎"), (fw::Vec2{136, 128}));
    EXPECT_EQ(r.EmojiSize("🍎🍎"), (fw::Vec2{272, 128}));
    EXPECT_EQ(r.EmojiSize("🦄"), (fw::Vec2{0, 0}));  // not baked: nothing to draw
    r.BeginFrame({0, 0, 0, 1});
    r.DrawEmoji("🍎", {0, 0, 200, 200}, 0, {1, 1, 1, 1});
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(r.ReadScreenRGB24(rgb, w, h));
    const uint8_t* mid = &rgb[(100 * w + 100) * 3];
    EXPECT_GT(mid[0], 150);  // the apple's red, from the atlas page
    EXPECT_LT(mid[1], 100);
}

TEST_F(EmojiAtlasTest, TheAssetCheckNamesEmojiInUseThatTheAtlasLacks) {
    TempDir atlasDir("fw_atlas_check");
    TempDir assets("fw_atlas_assets");
    BakeFromFont(atlasDir.path, {"🍎", "👍🏽"});
    WriteFile(assets.path / "Levels" / "Level_1.json",
              R"({"name": "Level 1", "children": [{"label": {"text": "🍎 and 👍🏽 are baked, 🦄 is not"}}]})");
    WriteFile(assets.path / "strings" / "en.txt", "level.title = Level ★ 🐙\n");
    WriteFile(assets.path / "walkthroughs" / "level_1.txt", "# 🐢 is only a comment of a script\n");
    setenv("FUMEWICK_EMOJI_ATLAS", atlasDir.path.c_str(), 1);
    const auto faults = fw::CheckEmojiAtlas(assets.path.string());
    unsetenv("FUMEWICK_EMOJI_ATLAS");
    ASSERT_EQ(faults.size(), 2u) << (faults.empty() ? "" : faults[0]);
    // The string table comes before the levels; a text star (★) is no emoji.
    EXPECT_NE(faults[0].find("strings/en.txt: emoji \"🐙\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("Levels/Level_1.json: emoji \"🦄\""), std::string::npos) << faults[1];
}

}  // namespace
