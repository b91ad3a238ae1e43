// Text layout: greedy word wrap of label atoms (Utf8.h) into lines, and each line into runs
// of one font (text or emoji) with their offsets. Measuring is the caller's: it knows the
// fonts. No drawing here; every renderer back-end shares it. Units are pixels.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Utf8.h"

namespace fw {

struct TextLayout {
    struct Run {
        std::string text;
        bool emoji = false;
        float x = 0, w = 0;  // offset from the line's start, and width
    };
    struct Line {
        std::vector<Run> runs;
        float w = 0;
    };
    std::vector<Line> lines;
    float lineHeight = 0, lineSkip = 0;  // the font's height, and the distance between lines
    float w = 0, h = 0;                  // size of the whole block
    int fontPx = 0;
    bool bold = false;
    bool cutWord = false;  // a word wider than the wrap width was cut across lines
};

// Width in pixels of a run of one font (emoji or text).
using RunWidth = std::function<float(const std::string& run, bool emoji)>;

// Lays atoms out into layout.lines and sets layout.w and h (lineHeight and lineSkip must be
// set). wrapPx > 0 wraps at spaces to that width (a word wider than the line is cut where it
// stops fitting, spaces at a break are dropped); 0 breaks only at '\n'.
void LayOutText(const std::vector<TextAtom>& atoms, int wrapPx, const RunWidth& width,
                TextLayout& layout);

}  // namespace fw
