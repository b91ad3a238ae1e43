#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(HorizontalLayoutGroup);

namespace {
struct HorizontalShorthand {
    HorizontalShorthand() { Resources::RegisterShorthand("hlayout", "HorizontalLayoutGroup", "spacing"); }
} g_horizontalShorthand;
}  // namespace

void HorizontalLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.field("spacing", spacing);
    r.field("childForceExpandWidth", childForceExpandWidth);
    r.field("childForceExpandHeight", childForceExpandHeight);
}

Vec2 HorizontalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    float w = 0, h = 0;
    for (auto* k : kids) {
        Vec2 s = k->Size();
        w += s.x;
        h = std::max(h, s.y);
    }
    if (!kids.empty()) w += spacing * static_cast<float>(kids.size() - 1);
    return {paddingLeft + paddingRight + w, paddingTop + paddingBottom + h};
}

void HorizontalLayoutGroup::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    Rect r = rt->LocalRect();
    float innerW = r.w - paddingLeft - paddingRight;
    float innerH = r.h - paddingTop - paddingBottom;
    std::vector<Vec2> sizes;
    sizes.reserve(kids.size());
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (auto* k : kids) {
        Vec2 s = k->Size();
        if (childForceExpandHeight) s.y = innerH;
        sizes.push_back(s);
        total += s.x;
    }
    if (childForceExpandWidth && total < innerW) {
        float extra = (innerW - total) / static_cast<float>(kids.size());
        for (auto& s : sizes) s.x += extra;
        total = innerW;
    }
    float x = r.x + paddingLeft + (innerW - total) * AlignX();
    float top = r.y + r.h - paddingTop;
    for (size_t i = 0; i < kids.size(); ++i) {
        float y = top - (innerH - sizes[i].y) * AlignY();
        PlaceChild(kids[i], {x, y}, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

}  // namespace fw
