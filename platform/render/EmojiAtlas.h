// The baked emoji atlas: every emoji cluster the templates, string tables and game sources
// use, drawn once by the emoji font at its native strike (kEmojiStrike, about 136x128 px) and
// packed into PNG pages of kPageSize x kPageSize pixels, with an index, emoji-atlas.json:
//
//   {"format": 1, "strike": 109, "pages": ["emoji-atlas-0.png", ...],
//    "glyphs": [["<cluster>", page, x, y, w, h], ...]}      (pixels, top-left origin)
//
// The build writes it (tools/emoji-atlas, the target emoji_atlas); the renderer draws emoji
// from it where the emoji font is not shipped (the browser, where the font alone would be
// about 10 MB); --check-assets names an emoji in use that it lacks. Glyphs are listed in the
// order the files first use them (screens before levels, levels in order), so one level's
// emoji share a few pages; a page is decoded when first drawn from and at most
// kMaxDecodedPages stay decoded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/render/Utf8.h"

struct SDL_Surface;

namespace fw {

class EmojiAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr std::size_t kMaxDecodedPages = 6;
    static constexpr const char* kIndexFile = "emoji-atlas.json";

    struct Glyph {
        int page = 0, x = 0, y = 0, w = 0, h = 0;  // pixels in the page
    };

    EmojiAtlas();
    ~EmojiAtlas();
    EmojiAtlas(const EmojiAtlas&) = delete;
    EmojiAtlas& operator=(const EmojiAtlas&) = delete;

    // Reads the index in dir (pages are read when first needed); false with the reason.
    bool Load(const std::string& dir, std::string& error);
    // Number of glyphs; 0 before a successful Load.
    std::size_t Count() const { return glyphs_.size(); }
    // The glyph of one emoji cluster, or null.
    const Glyph* Find(const std::string& cluster) const;
    // True when some cluster of the atlas holds code point cp (how text is told from emoji
    // when there is no emoji font to ask).
    bool HasCodepoint(uint32_t cp) const { return codepoints_.count(cp) != 0; }
    // Splits a run of emoji into its clusters (a run a label or picture draws).
    std::vector<std::string> Clusters(const std::string& run) const;
    // The run drawn as its clusters side by side, as the emoji font draws it: a new
    // ARGB8888 surface the caller frees. Null when a cluster is missing (its text in
    // *missing) or a page cannot be read (logged).
    SDL_Surface* Render(const std::string& run, std::string* missing);

    // Where the game reads the atlas: FUMEWICK_EMOJI_ATLAS when set, else FUMEWICK_FONT_DIR
    // when that folder holds an index, else the build's own folder.
    static std::string DefaultDir();
    // Writes glyphs (cluster text, ARGB8888 surface; in this order) as an atlas into dir,
    // replacing one that is there. False with the reason.
    static bool Write(const std::string& dir,
                      const std::vector<std::pair<std::string, SDL_Surface*>>& glyphs,
                      int strike, std::string& error);

private:
    SDL_Surface* Page(int page);

    std::string dir_;
    std::vector<std::string> pageFiles_;
    std::unordered_map<std::string, Glyph> glyphs_;
    std::unordered_set<uint32_t> codepoints_;
    std::list<std::pair<int, SDL_Surface*>> decoded_;  // most recently used first
};

// One emoji cluster in use and the first file it appears in.
struct EmojiUse {
    std::string cluster;
    std::string file;
};

// Every emoji cluster in files, in order of first appearance: every string (keys too) of a
// .json file, every line of a .txt file, the whole text of other files (game sources).
// A cluster is what SplitTextAtoms makes of the text with these glyph tests.
std::vector<EmojiUse> CollectEmojiUse(const std::vector<std::string>& files,
                                      const GlyphTest& textHasGlyph,
                                      const GlyphTest& emojiHasGlyph);

// The files under the asset root that hold player-visible text: every template (.json) and
// string table (.txt), walkthroughs left out; screens and UI first, then GamePlay, then the
// levels in number order, then the rest.
std::vector<std::string> TextAssetFiles(const std::string& assetRoot);

// --check-assets: one fault for each emoji cluster the templates and string tables use that
// the atlas in DefaultDir() lacks (or one fault when there is no atlas there).
std::vector<std::string> CheckEmojiAtlas(const std::string& assetRoot);

}  // namespace fw
