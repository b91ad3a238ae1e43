/*
 * Packs emoji bitmaps into PNG pages with a JSON index, reads such an atlas back to draw runs of
 * emoji, and scans text files for the emoji they use. Write lays out the pages and saves the index
 * last; Load checks that index and fills the glyph table and code point set that the lookups
 * share. Render goes through Clusters, Find and Page, so it draws nothing before a successful
 * Load, and Page keeps decoded surfaces in a cache the atlas owns. CheckEmojiAtlas joins the two
 * sides by looking up each emoji found in the asset files.
 */
#include "platform/render/EmojiAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/JsonLimits.h"
#include "platform/core/Log.h"
#include "platform/render/FontFiles.h"

namespace fw {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormat = 1;

// A file that cannot be opened leaves ok false; an empty one gives ok true and an empty string,
// which Load tests for separately.
std::string ReadAll(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    return ss.str();
}

std::string PageName(int page) { return "emoji-atlas-" + std::to_string(page) + ".png"; }

// Every string of a JSON value, object keys included.
void ForEachString(const json& v, const std::function<void(const std::string&)>& fn) {
    // Numbers, booleans and null match none of the branches and yield nothing.
    if (v.is_string()) {
        fn(v.get_ref<const std::string&>());
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            fn(it.key());
            ForEachString(it.value(), fn);
        }
    } else if (v.is_array()) {
        for (const json& e : v) ForEachString(e, fn);
    }
}

// Path order with numbers compared by value ("Level_9" before "Level_10").
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
            const std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
            // Digit runs of different length are settled by length alone: "9" against "10" is 1 <
            // 2, so Level_9 sorts first. Runs of equal length order correctly as plain text.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one string has run out here, so the one with nothing left sorts first; equal
    // strings give 0 < 0, which is false as std::sort requires.
    return a.size() - i < b.size() - j;
}

}  // namespace

EmojiAtlas::EmojiAtlas() = default;

EmojiAtlas::~EmojiAtlas() {
    for (auto& [page, s] : decoded_) SDL_FreeSurface(s);
}

// Everything is parsed into locals and moved into the members only after the last check, so a
// failed Load leaves the glyphs and page names as they were.
bool EmojiAtlas::Load(const std::string& dir, std::string& error) {
    const std::string path = (fs::path(dir) / kIndexFile).string();
    bool ok = false;
    const std::string text = ReadAll(path, ok);
    if (!ok || text.empty()) {
        error = "no emoji atlas at " + path;
        return false;
    }
    json index;
    std::string why;
    if (!ParseJson(text, kTemplateJsonLimits, index, &why)) {
        error = path + ": " + why;
        return false;
    }
    // On a non-const JSON object, operator[] adds a null for an absent key, so a missing list
    // fails the is_array test like one of the wrong type.
    if (!index.is_object() || index.value("format", 0) != kFormat || !index["pages"].is_array() ||
        !index["glyphs"].is_array()) {
        error = path + ": not an emoji atlas index of format " + std::to_string(kFormat);
        return false;
    }
    std::vector<std::string> pages;
    for (const json& p : index["pages"]) {
        // Page joins these names onto the atlas folder, so a name with a slash in it is refused.
        if (!p.is_string() || p.get_ref<const std::string&>().find('/') != std::string::npos) {
            error = path + ": bad page name";
            return false;
        }
        pages.push_back(p.get<std::string>());
    }
    std::unordered_map<std::string, Glyph> glyphs;
    for (const json& g : index["glyphs"]) {
        if (!g.is_array() || g.size() != 6 || !g[0].is_string()) {
            error = path + ": bad glyph entry " + Printable(g.dump());
            return false;
        }
        Glyph gl;
        // The order here must match the entry order after the cluster text, which is also the
        // order Write stores: page, x, y, w, h.
        int* fields[] = {&gl.page, &gl.x, &gl.y, &gl.w, &gl.h};
        for (int i = 0; i < 5; ++i) {
            if (!g[i + 1].is_number_integer()) {
                error = path + ": bad glyph entry " + Printable(g.dump());
                return false;
            }
            *fields[i] = g[i + 1].get<int>();
        }
        // Page indexes pageFiles_ without a check of its own and relies on this one. A glyph at x
        // 900 with width 136 ends at 1036, past 1024, and fails the load.
        if (gl.page < 0 || gl.page >= static_cast<int>(pages.size()) || gl.x < 0 || gl.y < 0 ||
            gl.w < 1 || gl.h < 1 || gl.x + gl.w > kPageSize || gl.y + gl.h > kPageSize) {
            error = path + ": glyph outside its page: " + Printable(g.dump());
            return false;
        }
        // When a cluster is listed twice, the later entry wins.
        glyphs[g[0].get<std::string>()] = gl;
    }
    dir_ = dir;
    pageFiles_ = std::move(pages);
    glyphs_ = std::move(glyphs);
    codepoints_.clear();
    for (const auto& [cluster, g] : glyphs_) {
        // NextCodepoint moves i forward, so the loop has no step of its own. A cluster of several
        // code points adds each of them to the set.
        for (size_t i = 0; i < cluster.size();) codepoints_.insert(NextCodepoint(cluster, i));
    }
    return true;
}

// The pointer leads into glyphs_ and must not be kept across another successful Load.
const EmojiAtlas::Glyph* EmojiAtlas::Find(const std::string& cluster) const {
    auto it = glyphs_.find(cluster);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// The text test always answers no, so the split depends on the atlas's code points alone and no
// font is needed.
std::vector<std::string> EmojiAtlas::Clusters(const std::string& run) const {
    std::vector<std::string> out;
    const auto atoms = SplitTextAtoms(
        run, [](uint32_t) { return false; }, [this](uint32_t cp) { return HasCodepoint(cp); });
    for (const TextAtom& a : atoms)
        if (!a.s.empty()) out.push_back(a.s);
    return out;
}

// Returns a surface the cache still owns: callers must not free it, and a later call that decodes
// another page may. A page that fails to load is not remembered, so the next call tries again.
SDL_Surface* EmojiAtlas::Page(int page) {
    for (auto it = decoded_.begin(); it != decoded_.end(); ++it) {
        if (it->first != page) continue;
        // Splicing relinks the node at the front without copying, which keeps the list in order of
        // use for the eviction below.
        if (it != decoded_.begin()) decoded_.splice(decoded_.begin(), decoded_, it);
        return decoded_.front().second;
    }
    const std::string path = (fs::path(dir_) / pageFiles_[page]).string();
    SDL_Surface* raw = IMG_Load(path.c_str());
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!s) {
        Log::Error("Emoji atlas: cannot read " + path + ": " + IMG_GetError());
        return nullptr;
    }
    // Without blending, a blit copies the page's pixels with their alpha as they are instead of
    // mixing them into the target.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    decoded_.emplace_front(page, s);
    // The new page sits at the front and eviction takes from the back, so the surface about to be
    // returned is never the one freed.
    while (decoded_.size() > kMaxDecodedPages) {
        SDL_FreeSurface(decoded_.back().second);
        decoded_.pop_back();
    }
    return s;
}

// The first pass finds every glyph and adds up the size before anything is allocated: two glyphs
// of 136 x 128 give a surface of 272 x 128. Shorter glyphs are aligned to the top edge.
SDL_Surface* EmojiAtlas::Render(const std::string& run, std::string* missing) {
    std::vector<const Glyph*> parts;
    int w = 0, h = 0;
    for (const std::string& c : Clusters(run)) {
        const Glyph* g = Find(c);
        if (!g) {
            if (missing) *missing = c;
            return nullptr;
        }
        parts.push_back(g);
        w += g->w;
        h = std::max(h, g->h);
    }
    // A run that splits into no clusters is reported as missing in full.
    if (parts.empty()) {
        if (missing) *missing = run;
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    int x = 0;
    for (const Glyph* g : parts) {
        // Each page is used up before the next Page call, so a run may span more pages than the
        // cache holds.
        SDL_Surface* page = Page(g->page);
        if (!page) {
            SDL_FreeSurface(out);
            return nullptr;
        }
        SDL_Rect src{g->x, g->y, g->w, g->h};
        SDL_Rect dst{x, 0, g->w, g->h};
        SDL_BlitSurface(page, &src, out, &dst);
        x += g->w;
    }
    return out;
}

std::string EmojiAtlas::DefaultDir() {
    if (const char* env = std::getenv("FUMEWICK_EMOJI_ATLAS"); env && *env) return env;
    if (const char* fonts = std::getenv("FUMEWICK_FONT_DIR"); fonts && *fonts) {
        // FUMEWICK_EMOJI_ATLAS is returned unchecked, but the font folder counts only if it holds
        // an index, since it may be set for the fonts alone. The error_code form keeps a failed
        // lookup from throwing.
        std::error_code ec;
        if (fs::exists(fs::path(fonts) / kIndexFile, ec)) return fonts;
    }
#ifdef FW_EMOJI_ATLAS_DIR
    return FW_EMOJI_ATLAS_DIR;
#else
    return "emoji";
#endif
}

bool EmojiAtlas::Write(const std::string& dir,
                       const std::vector<std::pair<std::string, SDL_Surface*>>& glyphs,
                       int strike, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    // The prefix matches both the index and the numbered pages, so pages of a larger earlier atlas
    // do not linger beside the new ones.
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind("emoji-atlas", 0) == 0) fs::remove(e.path(), ec);

    // Shelf packing: glyphs left to right in rows, rows top to bottom, then the next page.
    json list = json::array();
    std::vector<SDL_Surface*> pages;
    int x = 0, y = 0, rowH = 0;
    std::vector<int> usedH;
    // Pushes to pages and usedH together so that their indices stay in step, and puts the cursor
    // back at the top left.
    auto newPage = [&] {
        SDL_Surface* p =
            SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (p) SDL_FillRect(p, nullptr, 0);
        pages.push_back(p);
        usedH.push_back(0);
        x = y = rowH = 0;
        return p != nullptr;
    };
    bool ok = newPage();
    for (const auto& [cluster, s] : glyphs) {
        if (!ok) break;
        if (!s || s->w > kPageSize || s->h > kPageSize) {
            error = "emoji " + cluster + " does not fit a page";
            ok = false;
            break;
        }
        // The row wrap must come before the page test, which needs the new row's y. With glyphs of
        // 136 x 128, seven fill a row (952 pixels; an eighth would reach 1088) and eight rows fill
        // the page exactly, so the 57th glyph opens a new page.
        if (x + s->w > kPageSize) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        if (y + s->h > kPageSize && !(ok = newPage())) break;
        SDL_Rect dst{x, y, s->w, s->h};
        // Copies alpha unchanged into the page. The mode stays set on the caller's surface, which
        // Write does not free.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, pages.back(), &dst);
        list.push_back({cluster, static_cast<int>(pages.size()) - 1, x, y, s->w, s->h});
        x += s->w;
        rowH = std::max(rowH, s->h);
        usedH.back() = std::max(usedH.back(), y + s->h);
    }
    json pageNames = json::array();
    for (size_t i = 0; ok && i < pages.size(); ++i) {
        // The last page keeps only its used rows.
        SDL_Surface* p = pages[i];
        SDL_Surface* cropped = nullptr;
        // Applies to any page whose rows stop short of the bottom: one row of 128-pixel glyphs is
        // saved as 1024 x 128. If the smaller surface cannot be made, the full page is saved
        // instead.
        if (usedH[i] > 0 && usedH[i] < kPageSize) {
            cropped = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, usedH[i], 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Rect src{0, 0, kPageSize, usedH[i]};
            SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
            if (cropped) SDL_BlitSurface(p, &src, cropped, nullptr);
        }
        const std::string name = PageName(static_cast<int>(i));
        if (IMG_SavePNG(cropped ? cropped : p, (fs::path(dir) / name).string().c_str()) != 0) {
            error = "cannot write " + name + ": " + IMG_GetError();
            ok = false;
        }
        if (cropped) SDL_FreeSurface(cropped);
        pageNames.push_back(name);
    }
    // The loops above break rather than return on failure, so the pages are freed here on both
    // outcomes.
    for (SDL_Surface* p : pages)
        if (p) SDL_FreeSurface(p);
    if (!ok) return false;
    json index = {{"format", kFormat}, {"strike", strike}, {"pages", pageNames}, {"glyphs", list}};
    std::ofstream out((fs::path(dir) / kIndexFile).string(), std::ios::binary | std::ios::trunc);
    out << index.dump() << "\n";
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) {
        error = "cannot write " + (fs::path(dir) / kIndexFile).string();
        return false;
    }
    return true;
}

std::vector<EmojiUse> CollectEmojiUse(const std::vector<std::string>& files,
                                      const GlyphTest& textHasGlyph,
                                      const GlyphTest& emojiHasGlyph) {
    std::vector<EmojiUse> out;
    std::unordered_set<std::string> seen;
    auto scan = [&](const std::string& text, const std::string& file) {
        if (IsPlainAscii(text)) return;
        // The insert succeeds only the first time a cluster is seen, which ties it to the earliest
        // file in the list.
        for (const TextAtom& a : SplitTextAtoms(text, textHasGlyph, emojiHasGlyph))
            if (a.emoji && !a.s.empty() && seen.insert(a.s).second) out.push_back({a.s, file});
    };
    for (const std::string& file : files) {
        bool ok = false;
        const std::string text = ReadAll(file, ok);
        if (!ok) continue;
        const std::string ext = fs::path(file).extension().string();
        if (ext == ".json") {
            json v;
            if (ParseJson(text, kTemplateJsonLimits, v, nullptr))
                ForEachString(v, [&](const std::string& s) { scan(s, file); });
        } else if (ext == ".txt") {
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) scan(line, file);
        } else {
            scan(text, file);
        }
    }
    return out;
}

std::vector<std::string> TextAssetFiles(const std::string& assetRoot) {
    std::vector<std::pair<int, std::string>> files;
    std::error_code ec;
    const fs::path root(assetRoot);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // The generic form uses forward slashes on every platform, which the prefix tests below
        // depend on.
        const std::string rel = fs::relative(it->path(), root, ec).generic_string();
        if (rel.rfind("walkthroughs/", 0) == 0) continue;
        const std::string ext = it->path().extension().string();
        if (ext != ".json" && ext != ".txt") continue;
        int rank = 5;
        // The first match wins, so strings/en.txt must be tested before the strings/ prefix: it
        // gets rank 1, the other string tables 2. Files directly in the root get 3, and other
        // folders keep 5.
        if (rel.rfind("ui/", 0) == 0) rank = 0;
        else if (rel == "strings/en.txt") rank = 1;
        else if (rel.rfind("strings/", 0) == 0) rank = 2;
        else if (rel.find('/') == std::string::npos) rank = 3;
        else if (rel.rfind("Levels/", 0) == 0) rank = 4;
        files.emplace_back(rank, it->path().string());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : NaturalLess(a.second, b.second);
    });
    std::vector<std::string> out;
    for (auto& f : files) out.push_back(f.second);
    return out;
}

std::vector<std::string> CheckEmojiAtlas(const std::string& assetRoot) {
    std::vector<std::string> faults;
    EmojiAtlas atlas;
    std::string error;
    const std::string dir = EmojiAtlas::DefaultDir();
    if (!atlas.Load(dir, error)) {
        faults.push_back(error + " (the build makes it: cmake --build build --target emoji_atlas)");
        return faults;
    }
    if (TTF_Init() != 0) {
        faults.push_back(std::string("emoji check: cannot start SDL_ttf: ") + TTF_GetError());
        return faults;
    }
    // Which code points are emoji is the emoji font's to say where it is installed, as it
    // was when the atlas was made; otherwise the atlas's own.
    const std::string textPath = FindFontFile(kTextFontFile, kTextFontDir, kTextFontPackage, true);
    // Both lookups are quiet: a missing emoji font is allowed and has a fallback, while a missing
    // text font becomes a fault in the returned list.
    const std::string emojiPath = FindFontFile(kEmojiFontFile, kEmojiFontDir, kEmojiFontPackage, true);
    TTF_Font* text = textPath.empty() ? nullptr : TTF_OpenFont(textPath.c_str(), 24);
    TTF_Font* emoji = emojiPath.empty() ? nullptr : TTF_OpenFont(emojiPath.c_str(), kEmojiStrike);
    if (!text) {
        faults.push_back("emoji check: the text font " + std::string(kTextFontFile) + " is missing");
    } else {
        GlyphTest textHas = [text](uint32_t cp) { return TTF_GlyphIsProvided32(text, cp) != 0; };
        // With the atlas as fallback, a code point found in none of its clusters answers no here,
        // so this test is narrower than asking the font.
        GlyphTest emojiHas = emoji ? GlyphTest([emoji](uint32_t cp) { return TTF_GlyphIsProvided32(emoji, cp) != 0; })
                                   : GlyphTest([&atlas](uint32_t cp) { return atlas.HasCodepoint(cp); });
        const fs::path root(assetRoot);
        for (const EmojiUse& u : CollectEmojiUse(TextAssetFiles(assetRoot), textHas, emojiHas)) {
            if (atlas.Find(u.cluster)) continue;
            std::error_code ec;
            faults.push_back(fs::relative(u.file, root, ec).generic_string() + ": emoji \"" + u.cluster +
                             "\" is not in the emoji atlas " + dir + " (rebuild it)");
        }
    }
    // Fonts have to be closed before TTF_Quit shuts the library down.
    if (text) TTF_CloseFont(text);
    if (emoji) TTF_CloseFont(emoji);
    TTF_Quit();
    return faults;
}

}  // namespace fw
