// The fonts the renderer draws with and where they are found: DejaVu Sans (regular and
// bold, Debian package fonts-dejavu-core) for text, Noto Color Emoji (fonts-noto-color-emoji)
// for emoji, from the system's font folders or, when FUMEWICK_FONT_DIR is set, from that
// folder alone.
#pragma once
#include <string>

namespace fw {

inline constexpr const char* kTextFontFile = "DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "DejaVuSans-Bold.ttf";
inline constexpr const char* kTextFontDir = "/usr/share/fonts/truetype/dejavu";
inline constexpr const char* kTextFontPackage = "fonts-dejavu-core";
inline constexpr const char* kEmojiFontFile = "NotoColorEmoji.ttf";
inline constexpr const char* kEmojiFontDir = "/usr/share/fonts/truetype/noto";
inline constexpr const char* kEmojiFontPackage = "fonts-noto-color-emoji";
// The emoji font's one bitmap strike, in the size SDL_ttf opens it at (glyphs of about
// 136 x 128 pixels).
inline constexpr int kEmojiStrike = 109;

// The path of font file: in FUMEWICK_FONT_DIR when it is set, else in systemDir. Empty when
// it is not readable there; unless quiet, that is logged with the package to install.
std::string FindFontFile(const char* file, const char* systemDir, const char* package,
                         bool quiet = false);

}  // namespace fw
