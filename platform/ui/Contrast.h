// Contrast of colours as people see it: the relative luminance of an sRGB colour and the
// contrast ratio of two colours, from 1:1 (the same) to 21:1 (black on white). Text reads well
// from 4.5:1 (3:1 when large); the game's high-contrast option aims at 7:1.
#pragma once
#include "platform/core/Math.h"

namespace fw {

// Relative luminance of c (its alpha ignored): 0 for black, 1 for white.
float RelativeLuminance(Color c);
// (lighter + 0.05) / (darker + 0.05), in 1..21; alpha ignored.
float ContrastRatio(Color a, Color b);
// c drawn with its alpha over an opaque background.
Color Over(Color c, Color background);

}  // namespace fw
