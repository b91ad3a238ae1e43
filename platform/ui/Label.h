// Label: a line or block of text over its rectangle, in DejaVu Sans, fontSize canvas units
// high, wrapped to the rectangle's width (unless wrap is off), centred vertically, each line
// aligned by alignment (0 left, 1 centre, 2 right). Emoji inside the text draw in colour.
// Labels do not catch the pointer unless "raycast" is set (so a caption over a draggable
// picture does not block it).
//
// A label that names a textId shows that text of the string table in the player's language
// (Strings), placeholders filled from the arguments the code gave; text keeps the English of
// the template for authors and is what shows when no table has the id. The size drawn is
// fontSize times the reading text scale, shrunk (down to FloorSize) until the wrapped text
// fits its rectangle without cutting a word; unwrapped labels only scale. In high contrast
// the text is drawn black or white on a plate of the other colour.
// Template shorthand: "label": "Level 12" or
//   "label": {"text": "Play", "textId": "home.play", "fontSize": 44}.
#pragma once
#include <string>

#include "platform/render/Renderer.h"
#include "platform/text/Strings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Palette.h"

namespace fw {

class Label : public Graphic {
    FW_CLASS(Label)
public:
    // The smallest a label shrinks to, as a part of its fontSize.
    static constexpr float kFloorFraction = 0.6f;

    std::string text;
    std::string textId;
    float fontSize = TypeScale::Body;     // canvas units
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    bool wrap = true;

    // Ink colour, no raycast target.
    Label();
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void Validate(ValidationReport& report) const override;
    void Draw(DrawContext& ctx) override;
    Rect LocalBounds() const override;
    // Size of the laid-out text in canvas units (needs a renderer: the scene renderer's).
    Vec2 PreferredSize() const;

    // Shows a literal text (no id: a number, a name); a later language switch leaves it.
    void SetText(const std::string& literal);
    // Shows the table text id with its placeholders filled, now and after language switches.
    void SetTextId(const std::string& id, TextArgs args = {});
    // Brings text up to the current language (drawing and showing the label do it too).
    void Refresh();
    // Refresh for every label under root, shown or hidden: after a language switch.
    static void RefreshAll(Node* root);

    // The size text is drawn at, in canvas units, at the reading scale given: the largest
    // whole size from fontSize * scale down to FloorSize at which it fits the rectangle;
    // fits is false (and size the floor) when even the floor does not fit.
    struct Fit {
        float size = 0;
        bool fits = true;
    };
    Fit FitText(Renderer& r, const std::string& shown, float scale) const;
    float FloorSize() const { return fontSize * kFloorFraction; }

private:
    TextArgs args_;
    uint32_t textGeneration_ = 0;
    // The last fit, redone when the text, the reading scale or the rectangle changes.
    std::string fitText_;
    float fitScale_ = 0, fitFont_ = 0;
    Vec2 fitBox_{};
    Fit fit_;
};

}  // namespace fw
