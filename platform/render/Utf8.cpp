/*
 * Decodes UTF-8 into code points and groups them into the atoms that text layout works on.
 * SplitTextAtoms decodes the whole string first, because deciding between text and emoji needs a
 * look at the following code point, then encodes the pieces again into each atom. The caller's
 * glyph tests settle whether an emoji candidate becomes an emoji cluster or plain text.
 */
#include "platform/render/Utf8.h"

namespace fw {

namespace {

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

// Regional indicator letters; two in a row make one flag.
bool IsRegional(uint32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// Marks that stick to the emoji before them.
bool IsEmojiModifier(uint32_t cp) {
    // In order: the emoji presentation selector, the enclosing keycap, the skin tones and the tag
    // characters.
    return cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

}  // namespace

// Needs i < s.size(). The lead byte gives the length and its low bits start the value; each
// following byte adds six bits. E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    // char may be signed, so bytes from 0x80 up must be made unsigned before they are shifted or
    // compared.
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Covers a continuation byte in lead position, an impossible lead byte and a sequence cut off
    // by the end of the string.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        // Just the lead byte is skipped, so the byte that broke the sequence is decoded afresh and
        // an ordinary letter there is not lost.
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

std::vector<TextAtom> SplitTextAtoms(const std::string& text, const GlyphTest& textHasGlyph,
                                     const GlyphTest& emojiHasGlyph) {
    std::vector<uint32_t> cps;
    cps.reserve(text.size());
    for (size_t i = 0; i < text.size();) cps.push_back(NextCodepoint(text, i));
    std::vector<TextAtom> out;
    out.reserve(cps.size());
    for (size_t i = 0; i < cps.size();) {
        uint32_t cp = cps[i];
        uint32_t next = i + 1 < cps.size() ? cps[i + 1] : 0;
        bool emoji = false;
        // The text selector wins over all other rules, even if the text font lacks the glyph.
        if (next == 0xFE0E) {
            emoji = false;
        } else if (next == 0xFE0F || (cp >= 0x1F000 && cp <= 0x1FAFF) || DefaultEmojiBmp(cp)) {
            // A candidate the emoji font cannot draw falls back to a text atom.
            emoji = emojiHasGlyph(cp);
        } else if (cp >= 0x80) {
            // ASCII never gets here, so a digit turns into an emoji only when U+FE0F follows it,
            // as in keycap sequences.
            emoji = !textHasGlyph(cp) && emojiHasGlyph(cp);
        }
        TextAtom a;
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
        // Extends the cluster as far as it goes. A joiner takes the code point after it along, so
        // U+1F468 U+200D U+1F469 becomes one atom.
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
                // Closes the pair: four indicators in a row make two flags, not one long cluster.
                regional = 2;
            } else {
                break;
            }
        }
        out.push_back(std::move(a));
    }
    return out;
}

bool IsPlainAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80 || c == '\n' || c == '\t' || c == '\r') return false;
    return true;
}

// With both fonts claiming every glyph, only the presentation rules decide, so the count does not
// depend on the fonts installed. "Hi", a space and U+1F600 give 2.
int TextGlyphCount(const std::string& text) {
    const auto any = [](uint32_t) { return true; };
    int n = 0;
    for (const TextAtom& a : SplitTextAtoms(text, any, any)) n += !a.emoji && !a.space && !a.newline;
    return n;
}

}  // namespace fw
