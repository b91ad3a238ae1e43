// ReadingStyle: how the player wants text drawn, for every label at once. The text scale
// multiplies every label's font size (a label then shrinks back, down to its floor, when the
// larger text would not fit its box); high contrast draws every label in black or white on a
// plate of the other colour (21:1) and gives buttons a two-tone outline. The game sets both from
// its stored settings; Generation() moves on at each change so cached layouts are redone.
#pragma once
#include <cstdint>

namespace fw {

class ReadingStyle {
public:
    static float TextScale();
    // Clamped to 0.5..2.
    static void SetTextScale(float scale);
    static bool HighContrast();
    static void SetHighContrast(bool on);
    static uint32_t Generation();
};

}  // namespace fw
