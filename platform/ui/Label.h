// Label: a line or block of text over its rectangle, in DejaVu Sans, fontSize canvas units
// high, wrapped to the rectangle's width (unless wrap is off), centred vertically, each line
// aligned by alignment (0 left, 1 centre, 2 right). Emoji inside the text draw in colour.
// Labels do not catch the pointer unless "raycast" is set (so a caption over a draggable
// picture does not block it).
// Template shorthand: "label": "Level 12" or "label": {"text": "Play", "fontSize": 44}.
#pragma once
#include <string>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Palette.h"

namespace fw {

class Label : public Graphic {
    FW_CLASS(Label)
public:
    std::string text;
    float fontSize = TypeScale::Body;     // canvas units
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    bool wrap = true;

    // Ink colour, no raycast target.
    Label();
    void Reflect(Reflector& r) override;
    void Draw(DrawContext& ctx) override;
    Rect LocalBounds() const override;
    // Size of the laid-out text in canvas units (needs a renderer: the scene renderer's).
    Vec2 PreferredSize() const;
};

}  // namespace fw
