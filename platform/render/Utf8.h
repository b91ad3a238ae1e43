// UTF-8 decoding and the segmentation of label text into atoms: single code points of
// ordinary text, and whole emoji clusters (a base with its variation selector, skin tone,
// keycap and tag marks, zero-width-joined sequences, flag pairs). Which code points count as
// emoji depends on the fonts, so the caller says which glyphs each font provides. No
// drawing and no fonts here: every renderer back-end shares it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fw {

// Decodes the code point at s[i], advancing i; malformed bytes give U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i);
// Appends cp encoded as UTF-8.
void AppendUtf8(std::string& out, uint32_t cp);
// True when s is printable ASCII only (no byte >= 0x80, no '\n', '\t' or '\r').
bool IsPlainAscii(const std::string& s);

// A piece of text: one code point of text, or one whole emoji cluster.
struct TextAtom {
    std::string s;         // its UTF-8 ("" for a line break; a tab reads as a space)
    bool emoji = false;    // drawn from the emoji font
    bool space = false;    // a space or tab: where lines may break
    bool newline = false;  // '\n'
};

// Whether a font has a glyph for a code point.
using GlyphTest = std::function<bool(uint32_t cp)>;

// Splits text into atoms. A code point is an emoji when the emoji font has it and it asks
// for emoji presentation (U+FE0F after it, the emoji blocks, default-emoji symbols), or when
// only the emoji font has it; U+FE0E after it forces text. Stray selectors, joiners and '\r'
// are dropped.
std::vector<TextAtom> SplitTextAtoms(const std::string& text, const GlyphTest& textHasGlyph,
                                     const GlyphTest& emojiHasGlyph);
// Number of atoms of text drawn as text glyphs in the label's colour: not blanks or line
// breaks, not emoji (those asking for emoji presentation, drawn in their own colours).
int TextGlyphCount(const std::string& text);

}  // namespace fw
