/*
 * Converts sprites to and from template text, which carries the kind and the emoji but no corner
 * radius, so a parsed round shape has the default 24.
 */
#include "platform/scene/Sprite.h"

namespace fw {

bool Sprite::Parse(const std::string& text, Sprite& out) {
    // Reset before the checks, so a failed parse leaves an empty sprite and not the caller's old
    // value.
    out = Sprite{};
    if (text.empty()) return true;
    if (text.rfind("shape:", 0) == 0) {
        std::string s = text.substr(6);
        if (s == "rect") out.kind = Kind::Rect;
        else if (s == "round") out.kind = Kind::RoundRect;
        else if (s == "circle") out.kind = Kind::Circle;
        else if (s == "ring") out.kind = Kind::Ring;
        else return false;
        return true;
    }
    out = Emoji(text);
    return true;
}

std::string Sprite::ToString() const {
    switch (kind) {
        case Kind::None: return "";
        case Kind::Emoji: return emoji;
        case Kind::Rect: return "shape:rect";
        case Kind::RoundRect: return "shape:round";
        case Kind::Circle: return "shape:circle";
        case Kind::Ring: return "shape:ring";
    }
    return "";
}

}  // namespace fw
