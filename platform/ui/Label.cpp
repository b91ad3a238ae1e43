/*
 * Draws a text over its rectangle and keeps it in step with the string tables. Refresh resolves
 * textId into text, and drawing starts with it, so a language switch shows up at the next frame
 * drawn. Draw then takes a size from FitText, cached with the values it was worked out from, and
 * only afterwards widens the box of unwrapped text and converts to pixels. Validate checks the ids
 * against the loaded tables and never changes the label.
 */
#include "platform/ui/Label.h"

#include <cmath>

#include "platform/ui/SceneRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/ReadingStyle.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(Label);

namespace {
// The constructor of the global below does the registering, so it runs during static
// initialisation and needs no call from elsewhere.
struct LabelShorthand {
    LabelShorthand() { Resources::RegisterShorthand("label", "Label", "text"); }
} g_labelShorthand;

constexpr float kNoWrapWidth = 100000;  // local units: wide enough to never wrap
constexpr float kPlatePadding = 0.18f;  // high-contrast plate margin, part of the text size
}  // namespace

Label::Label() {
    color = Palette::Ink;
    raycastTarget = false;
}

void Label::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.field("text", text);
    r.field("textId", textId);
    r.field("fontSize", fontSize);
    r.field("alignment", alignment);
    r.field("bold", bold);
    r.field("wrap", wrap);
}

void Label::OnEnable() { Refresh(); }

void Label::Validate(ValidationReport& report) const {
    if (textId.empty() || !Strings::Loaded()) return;
    // An id may name its table after an '@': "title@shop" looks for "title" in table "shop" only.
    // A plain id has to be present in every loaded table.
    if (size_t at = textId.find('@'); at != std::string::npos) {
        const StringTable* t = Strings::Table(textId.substr(at + 1));
        if (!t || !t->Find(textId.substr(0, at)))
            report.Problem("text id '" + textId + "': no table " + textId.substr(at + 1) +
                           " with the id " + textId.substr(0, at));
        return;
    }
    for (const StringTable& t : Strings::Tables())
        if (!t.Find(textId)) report.Problem("text id '" + textId + "' is missing from " + t.file);
    // The template keeps the English for its authors: it must be the table's English.
    const StringEntry* en = Strings::Table(Strings::kSource)->Find(textId);
    // Entries with placeholders are left out of the comparison, since what they show depends on
    // the arguments filled in.
    if (en && Placeholders(en->text).empty() && en->text != text)
        report.Problem("the text \"" + text + "\" is not the English of '" + textId + "' in " +
                       Strings::Table(Strings::kSource)->file + ":" + std::to_string(en->line) +
                       " (\"" + en->text + "\"): change both together");
}

void Label::SetText(const std::string& literal) {
    // With the id gone Refresh returns at once; if it stayed, a later language switch would
    // replace the literal.
    textId.clear();
    args_.clear();
    text = literal;
}

void Label::SetTextId(const std::string& id, TextArgs args) {
    textId = id;
    args_ = std::move(args);
    // Forgets the generation of the previous id, so that Refresh does not take the new one as
    // already looked up.
    textGeneration_ = 0;
    Refresh();
}

// The generation is recorded before the lookup, so an id that is not found costs one search per
// generation instead of one per frame, and text stays as it was.
void Label::Refresh() {
    if (textId.empty() || textGeneration_ == Strings::Generation()) return;
    textGeneration_ = Strings::Generation();
    if (const std::string* t = Strings::Find(textId)) text = FillPlaceholders(*t, args_);
}

void Label::RefreshAll(Node* root) {
    if (!root) return;
    std::vector<Label*> labels;
    root->GetComponentsInChildren(labels, true);
    for (Label* l : labels) l->Refresh();
}

Rect Label::LocalBounds() const {
    Rect r = RaycastRect();
    if (wrap) return r;
    // Unwrapped text may run past its rectangle sideways.
    float size = fontSize * ReadingStyle::TextScale();
    // An estimate that needs no renderer: 0.6 of the size per byte of text, and at least one
    // rectangle width. Ten bytes at size 34 give 204, so a left-aligned label 100 wide reports a
    // width of 304.
    float grow = std::max(r.w, size * static_cast<float>(text.size()) * 0.6f);
    if (alignment == TextAlign::Left) return {r.x, r.y, r.w + grow, r.h};
    if (alignment == TextAlign::Right) return {r.x - grow, r.y, r.w + grow, r.h};
    return {r.x - grow * 0.5f, r.y, r.w + grow, r.h};
}

Label::Fit Label::FitText(Renderer& r, const std::string& shown, float scale) const {
    float target = fontSize * scale;
    if (shown.empty()) return {target, true};
    Rect box = RaycastRect();
    // An unwrapped label keeps to one line (its '\n' apart) and shrinks to the box's width.
    float wrapWidth = wrap ? box.w : 0.f;
    // The half unit of slack keeps rounding in the measured size from rejecting text that just
    // fills the box.
    auto fits = [&](float size) {
        bool cut = false;
        Vec2 m = r.MeasureText(shown, size, bold, wrapWidth, &cut);
        return !cut && m.x <= box.w + 0.5f && m.y <= box.h + 0.5f;
    };
    if (fits(target)) return {target, true};
    // Whole sizes only (the renderer lays out whole pixels at the reference scale).
    int lo = static_cast<int>(std::ceil(std::min(target, FloorSize())));
    int hi = static_cast<int>(std::floor(target));
    if (hi >= target) --hi;
    // At small reading scales the target can already lie under the floor; the smaller of the two
    // is returned, so a failed fit never enlarges the text.
    if (lo > hi || !fits(static_cast<float>(lo))) return {std::min(target, FloorSize()), false};
    // Binary search in which lo is a size known to fit. Rounding mid up matters: with lo 26 and hi
    // 27, rounding down would test 26 again and never end.
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        if (fits(static_cast<float>(mid))) lo = mid;
        else hi = mid - 1;
    }
    return {static_cast<float>(lo), true};
}

void Label::Draw(DrawContext& ctx) {
    Refresh();
    if (text.empty() || !ctx.renderer) return;
    Color c = ctx.Tinted(color);
    if (c.a <= 0) return;
    Rect r = RaycastRect();
    float scale = ReadingStyle::TextScale();
    if (fitText_ != text || fitScale_ != scale || fitFont_ != fontSize || fitBox_.x != r.w ||
        fitBox_.y != r.h) {
        fit_ = FitText(*ctx.renderer, text, scale);
        fitText_ = text;
        fitScale_ = scale;
        fitFont_ = fontSize;
        fitBox_ = {r.w, r.h};
    }
    // Widening moves only the free side: left keeps its left edge, right its right edge, and
    // centre gains half on each side. It has to come after the cache check, which compares and
    // stores the rectangle's own width.
    if (!wrap) {
        float extra = kNoWrapWidth;
        if (alignment == TextAlign::Left) r.w += extra;
        else if (alignment == TextAlign::Right) { r.x -= extra; r.w += extra; }
        else { r.x -= extra * 0.5f; r.w += extra; }
    }
    PixelBox box = ctx.Box(r);
    Vec2 s = DrawContext::AxisScale(ctx.pixel);
    // The fit is in canvas units; canvasUnit and the node's vertical scale turn it into pixels.
    // Text under one pixel is skipped.
    float sizePx = fit_.size * ctx.canvasUnit * s.y;
    if (sizePx < 1) return;
    if (ReadingStyle::HighContrast()) {
        // Black on white, or white on black for light text: 21:1 whatever the scene behind.
        bool light = RelativeLuminance(color) > 0.4f;
        Color ink = light ? Palette::White : ColorHex(0x000000);
        Color plate = light ? ColorHex(0x000000) : Palette::White;
        ink.a = plate.a = c.a;
        Vec2 m = ctx.renderer->MeasureText(text, sizePx, bold, box.rect.w);
        float pad = sizePx * kPlatePadding;
        // The plate hugs the measured text, not the box: at 40 pixels the pad is 7.2, so text of
        // 100 by 48 gets a plate of 114.4 by 62.4. Its x follows the alignment so that it stays
        // behind the text.
        Rect pr{0, box.rect.y + (box.rect.h - m.y) * 0.5f - pad, m.x + 2 * pad, m.y + 2 * pad};
        pr.x = alignment == TextAlign::Left    ? box.rect.x - pad
               : alignment == TextAlign::Right ? box.rect.x + box.rect.w - m.x - pad
                                               : box.rect.x + (box.rect.w - m.x) * 0.5f - pad;
        ctx.renderer->DrawRect(pr, plate, box.angle, pad);
        c = ink;
    }
    ctx.renderer->DrawText(text, box.rect, sizePx, c, alignment, bold, box.angle);
}

// Uses the full scaled size, before any shrinking to fit. Without a current scene renderer, or
// with empty text, the result is zero.
Vec2 Label::PreferredSize() const {
    SceneRenderer* sr = SceneRenderer::Current();
    if (!sr || text.empty()) return {0, 0};
    // Measured at 1 pixel per canvas unit, so the result is in canvas units.
    float wrapW = wrap ? RaycastRect().w : 0.f;
    return sr->renderer().MeasureText(text, fontSize * ReadingStyle::TextScale(), bold, wrapW);
}

}  // namespace fw
