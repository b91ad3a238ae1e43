/*
 * Turns colours into contrast ratios and applies them to labels and icons. LabelContrast picks
 * three points along the text, asks BackgroundAt for the colour behind each and keeps the lowest
 * ratio. BackgroundAt runs a Walk from the root, which blends flat shapes into one opaque colour
 * until it meets the node. Nothing is cached, so a result holds only for the tree as it stands
 * during the call.
 */
#include "platform/ui/Contrast.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "platform/render/Utf8.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
float Linear(float channel) {
    channel = std::clamp(channel, 0.f, 1.f);
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float RelativeLuminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps the division finite for black and caps the ratio at 1.05 / 0.05 = 21. Taking
    // max and min makes the argument order irrelevant.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color c, Color background) {
    float a = std::clamp(c.a, 0.f, 1.f);
    // The result has alpha 1, so it can serve as the background of the next layer.
    return {c.r * a + background.r * (1 - a), c.g * a + background.g * (1 - a),
            c.b * a + background.b * (1 - a), 1.f};
}

namespace contrast {

namespace {

// The world-space box of a UI node's rectangle (rotations are not used by the screens).
bool WorldBox(const Node* n, Rect& out) {
    auto* rt = n->GetComponent<RectTransform>();
    if (!rt) return false;
    Vec3 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    // An empty box is refused, which also keeps Covers from dividing by zero.
    return out.w > 0 && out.h > 0;
}

bool Covers(const Image& img, const Rect& box, Vec2 p) {
    if (p.x < box.x || p.x > box.x + box.w || p.y < box.y || p.y > box.y + box.h) return false;
    // A rounded rectangle counts as its whole box, corners included.
    if (img.sprite.kind != Sprite::Kind::Circle) return true;
    const float dx = (p.x - (box.x + box.w * 0.5f)) / (box.w * 0.5f);
    const float dy = (p.y - (box.y + box.h * 0.5f)) / (box.h * 0.5f);
    // Offsets are in half-widths and half-heights, so a stretched circle is tested as an ellipse.
    // In a 200 x 100 box, a point 50 right and 25 up of the centre gives 0.25 + 0.25, inside.
    return dx * dx + dy * dy <= 1.f;
}

// Dimming a disabled button gives its subtree (its own graphics included).
float ButtonFade(const Node* n) {
    auto* b = n->GetComponent<Button>();
    return b && b->enabled() && !b->interactable ? b->disabledAlpha : 1.f;
}

// Visits the tree parent first and children in order, blending each shape that covers p into acc.
// Reaching the target sets done, which ends the walk at every level.
struct Walk {
    const Node* target = nullptr;
    std::unordered_set<const Node*> ancestors;
    Vec2 p;
    Color acc;
    bool done = false;

    void Visit(const Node* n, float alpha) {
        if (done || n->IsDestroyed()) return;
        // Tested before the active check, so an inactive target still ends the walk. Its own
        // images and children are never blended.
        if (n == target) {
            done = true;
            return;
        }
        const bool ancestor = ancestors.count(n) > 0;
        if (!ancestor && !n->ActiveSelf()) return;
        if (auto* cv = n->GetComponent<Canvas>(); cv && cv->isCapture && !ancestor) return;
        // alpha is passed by value, so a fade reaches this node and its subtree but not its
        // siblings.
        alpha *= ButtonFade(n);
        // Groups on the target's ancestors are skipped, so a popup faded to 0 is measured as if
        // open. For other groups, an inherited 0.5 and a group alpha of 0.4 give 0.2, or 0.4 with
        // ignoreParentGroups, which drops inherited button dimming too.
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled() && !ancestor)
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        Rect box;
        if (alpha > 0.001f && WorldBox(n, box)) {
            for (auto& c : n->Components()) {
                auto* img = dynamic_cast<const Image*>(c.get());
                if (!img || c->IsDestroyed() || !img->enabled()) continue;
                const auto k = img->sprite.kind;
                if (k != Sprite::Kind::Rect && k != Sprite::Kind::RoundRect && k != Sprite::Kind::Circle)
                    continue;
                if (!Covers(*img, box, p)) continue;
                Color top = img->color;
                top.a *= alpha;
                acc = Over(top, acc);
            }
        }
        // Children come after the node's own images because they are drawn on top of them.
        for (auto& kid : n->Children()) Visit(kid.get(), alpha);
    }
};

const Node* TopOf(const Node* n) {
    while (n->Parent()) n = n->Parent();
    return n;
}

}  // namespace

float RequiredForText(float fontSize) { return fontSize >= kLargeTextSize ? kLargeText : kText; }

Color BackgroundAt(const Node* node, Vec2 worldPoint, Color base) {
    Walk w;
    w.target = node;
    // Starts at the parent: node itself is the target, not an ancestor. node must not be null.
    for (const Node* a = node->Parent(); a; a = a->Parent()) w.ancestors.insert(a);
    w.p = worldPoint;
    w.acc = base;
    w.acc.a = 1;
    w.Visit(TopOf(node), 1.f);
    return w.acc;
}

// Counts button dimming only; the opacity of UI groups is left out. A colour alpha of 0.8 under
// one disabled button with disabledAlpha 0.5 gives 0.4.
float ShownAlpha(const Node* node, float colourAlpha) {
    float a = colourAlpha;
    for (const Node* n = node; n; n = n->Parent()) a *= ButtonFade(n);
    return a;
}

float LabelContrast(const Label& label, Color base) {
    const Node* n = label.node();
    int glyphs = TextGlyphCount(label.text);
    Rect box;
    // 21 is the highest possible ratio, so a label with nothing to measure never lowers a minimum.
    if (glyphs == 0 || !WorldBox(n, box)) return 21.f;
    auto* rt = n->GetComponent<RectTransform>();
    const float localW = rt->LocalRect().w;
    const float unit = localW > 0 ? box.w / localW : 1.f;  // world units per canvas unit
    // Estimates the text width at 0.55 of the font size per glyph, capped at the box: 10 glyphs at
    // size 20 give 110 canvas units.
    const float textW = std::min(box.w, glyphs * 0.55f * label.fontSize * unit);
    const float cy = box.y + box.h * 0.5f;
    float xs[3];
    switch (label.alignment) {
        case TextAlign::Left:
            // Samples at 0.1, 0.5 and 0.9 of the text width, which keeps the points off its very
            // ends.
            for (int i = 0; i < 3; ++i) xs[i] = box.x + textW * (0.1f + 0.4f * i);
            break;
        case TextAlign::Right:
            for (int i = 0; i < 3; ++i) xs[i] = box.x + box.w - textW * (0.1f + 0.4f * i);
            break;
        default:
            for (int i = 0; i < 3; ++i) xs[i] = box.x + box.w * 0.5f + textW * (0.4f * (i - 1));
            break;
    }
    float worst = 21.f;
    Color ink = label.color;
    ink.a = ShownAlpha(n, label.color.a);
    for (float x : xs) {
        const Color bg = BackgroundAt(n, {x, cy}, base);
        // The ink is blended over the background first, so translucent text is judged by the
        // colour it shows.
        worst = std::min(worst, ContrastRatio(Over(ink, bg), bg));
    }
    return worst;
}

float IconContrast(const unsigned char* rgba, int w, int h, Color background, float share) {
    std::vector<float> ratios;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* px = rgba + size_t(i) * 4;
        // Pixels less than about half opaque are skipped, so soft edges do not pull the result
        // down.
        if (px[3] < 128) continue;
        const Color c{px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
        ratios.push_back(ContrastRatio(Over(c, background), background));
    }
    // A picture with no covered pixels gets 1, the lowest ratio.
    if (ratios.empty()) return 1.f;
    std::sort(ratios.begin(), ratios.end(), std::greater<>());
    // Ratios run from high to low, so the entry at share * count is reached by at least that
    // share. With 10 ratios and share 0.5 this is index 5, which six pixels reach. The min keeps
    // share 1 inside the array.
    const size_t at = std::min(ratios.size() - 1, static_cast<size_t>(share * ratios.size()));
    return ratios[at];
}

}  // namespace contrast
}  // namespace fw
