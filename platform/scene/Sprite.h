// What a picture shows: a colour-emoji run, a shape, or nothing. Sprites are plain values,
// written in templates as "🧦" (emoji) or "shape:rect", "shape:round", "shape:circle".
#pragma once
#include <string>

namespace fw {

struct Sprite {
    enum class Kind { None, Emoji, Rect, RoundRect, Circle, Ring };
    Kind kind = Kind::None;
    std::string emoji;          // the emoji text when kind == Emoji
    float cornerRadius = 24;    // canvas units, RoundRect only

    static Sprite Emoji(const std::string& e) { return {Kind::Emoji, e, 24}; }
    static Sprite Shape(Kind k) { return {k, "", 24}; }
    // Parses the template form; unknown "shape:" names give Kind::None and false.
    static bool Parse(const std::string& text, Sprite& out);
    // The template form of this sprite.
    std::string ToString() const;
    bool IsSet() const { return kind != Kind::None; }
    bool operator==(const Sprite& o) const { return kind == o.kind && emoji == o.emoji; }
};

}  // namespace fw
