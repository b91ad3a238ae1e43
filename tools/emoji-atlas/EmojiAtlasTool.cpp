// Build tool: bakes the emoji atlas (platform/render/EmojiAtlas.h). It reads every template
// and string table under the asset folder and the game's sources, finds each emoji cluster
// they use with the renderer's own segmentation, draws each one once with SDL_ttf from the
// emoji font at its native strike and writes the PNG pages and the index.
//
//   fumewick_emoji_atlas --assets DIR --out DIR [--sources DIR]...
//
// Exit 0 with one summary line; 1 with the reason (a font missing, a page not written).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/EmojiAtlas.h"
#include "platform/render/FontFiles.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::string assets, out;
    std::vector<std::string> sourceDirs;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--assets") assets = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
        else if (a == "--sources") sourceDirs.push_back(argv[i + 1]);
        else {
            std::fprintf(stderr, "fumewick_emoji_atlas: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (assets.empty() || out.empty()) {
        std::fprintf(stderr, "usage: fumewick_emoji_atlas --assets DIR --out DIR [--sources DIR]...\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "fumewick_emoji_atlas: cannot start SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    const std::string textPath = fw::FindFontFile(fw::kTextFontFile, fw::kTextFontDir, fw::kTextFontPackage);
    const std::string emojiPath = fw::FindFontFile(fw::kEmojiFontFile, fw::kEmojiFontDir, fw::kEmojiFontPackage);
    TTF_Font* text = textPath.empty() ? nullptr : TTF_OpenFont(textPath.c_str(), 24);
    TTF_Font* emoji = emojiPath.empty() ? nullptr : TTF_OpenFont(emojiPath.c_str(), fw::kEmojiStrike);
    if (!text || !emoji) {
        std::fprintf(stderr, "fumewick_emoji_atlas: the fonts are missing (see above)\n");
        return 1;
    }

    std::vector<std::string> files = fw::TextAssetFiles(assets);
    for (const std::string& dir : sourceDirs) {
        std::vector<std::string> found;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) found.push_back(it->path().string());
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    const auto uses = fw::CollectEmojiUse(
        files, [text](uint32_t cp) { return TTF_GlyphIsProvided32(text, cp) != 0; },
        [emoji](uint32_t cp) { return TTF_GlyphIsProvided32(emoji, cp) != 0; });

    std::vector<std::pair<std::string, SDL_Surface*>> glyphs;
    for (const fw::EmojiUse& u : uses) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(emoji, u.cluster.c_str(), {255, 255, 255, 255});
        SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!argb) {
            std::fprintf(stderr, "fumewick_emoji_atlas: the emoji font cannot draw \"%s\" (%s)\n",
                         u.cluster.c_str(), u.file.c_str());
            continue;
        }
        glyphs.emplace_back(u.cluster, argb);
    }
    std::string error;
    const bool ok = fw::EmojiAtlas::Write(out, glyphs, fw::kEmojiStrike, error);
    for (auto& g : glyphs) SDL_FreeSurface(g.second);
    TTF_CloseFont(text);
    TTF_CloseFont(emoji);
    TTF_Quit();
    if (!ok) {
        std::fprintf(stderr, "fumewick_emoji_atlas: %s\n", error.c_str());
        return 1;
    }
    std::printf("emoji atlas: %zu emoji from %zu files in %s\n", glyphs.size(), files.size(), out.c_str());
    return 0;
}
