// The game's one palette and type scale. Warm casual colours on a cream background; every
// screen, popup and level draws with these so the whole game reads as one piece.
// Font sizes are in canvas units (the reference canvas is 720 x 1280).
#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace fw {

// Colour from 0xRRGGBB and an alpha 0..1, usable in constant expressions.
constexpr Color ColorHex(uint32_t rgb, float alpha = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.f, static_cast<float>(rgb & 0xFF) / 255.f,
            alpha};
}

struct Palette {
    static constexpr Color Cream = ColorHex(0xFFF6E5);     // background
    static constexpr Color Coral = ColorHex(0xFF6B5B);     // primary (main buttons, accents)
    static constexpr Color Teal = ColorHex(0x2EC4B6);      // secondary
    static constexpr Color Gold = ColorHex(0xFFC94A);      // stars, coins, highlights
    static constexpr Color Ink = ColorHex(0x2D2A32);       // text
    static constexpr Color SoftGrey = ColorHex(0x8A8590);  // secondary text, locked items
    static constexpr Color White = ColorHex(0xFFFFFF);
    static constexpr Color Success = ColorHex(0x3BB273);   // success tick, right answer
    static constexpr Color Danger = ColorHex(0xE54B4B);    // wrong answer, warnings
    static constexpr Color Dim = ColorHex(0x000000, 0.55f); // full-screen dimmer behind popups

    static constexpr Color Background = Cream;
    static constexpr Color Primary = Coral;
    static constexpr Color Secondary = Teal;
};

// Font sizes, canvas units.
struct TypeScale {
    static constexpr float Title = 64;
    static constexpr float Heading = 44;
    static constexpr float Body = 34;
    static constexpr float Caption = 26;
};

}  // namespace fw
