// The check of the texts against the screens: every label of the templates a player sees is
// laid out with its own font and box in every language of the string tables and at every text
// scale the game offers, and must fit (shrunk no further than its floor, no word cut). Texts
// the code shows (CodeText) are measured in the label they name. Also reported: a label that
// shows words but names no text id and a CodeText whose label does not exist; English ids
// that nothing shows are noted (a text may arrive in the tables before the screen that shows
// it). Placeholders are measured filled with "300".
#pragma once
#include <string>
#include <vector>

namespace fw {

class Renderer;

struct TextCheckOptions {
    std::vector<float> scales{1.f};           // text scales to try
    std::vector<std::string> skipPrefixes;    // resource paths players never see ("gallery/")
};

// How far each language had to shrink its texts: the smallest drawn size as a part of the
// label's own fontSize (the floor is Label::kFloorFraction), and where.
struct TextShrink {
    std::string language;
    float smallest = 1;     // drawn size / fontSize, over every scale
    std::string where;      // "file: node: id at scale"
    int shrunk = 0;         // (text, scale) pairs drawn smaller than fontSize * scale
};

struct TextCheckResult {
    std::vector<std::string> faults;  // one line each ("file: node: ..."); none when all fits
    std::vector<std::string> notes;   // English ids nothing shows
    std::vector<TextShrink> shrink;   // one entry per language
};

// The tables must be loaded (Strings::Load); renderer must be initialised (headless is fine).
TextCheckResult CheckTextsFit(Renderer& renderer, const TextCheckOptions& options);

}  // namespace fw
