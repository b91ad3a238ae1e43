#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(VerticalLayoutGroup);

namespace {
struct VerticalShorthand {
    VerticalShorthand() { Resources::RegisterShorthand("vlayout", "VerticalLayoutGroup", "spacing"); }
} g_verticalShorthand;
}  // namespace

void VerticalLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.field("spacing", spacing);
    r.field("childForceExpandWidth", childForceExpandWidth);
    r.field("childForceExpandHeight", childForceExpandHeight);
}

Vec2 VerticalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    float h = 0, w = 0;
    for (auto* k : kids) {
        Vec2 s = k->Size();
        h += s.y;
        w = std::max(w, s.x);
    }
    if (!kids.empty()) h += spacing * static_cast<float>(kids.size() - 1);
    return {paddingLeft + paddingRight + w, paddingTop + paddingBottom + h};
}

void VerticalLayoutGroup::SetLayout() {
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
        if (childForceExpandWidth) s.x = innerW;
        sizes.push_back(s);
        total += s.y;
    }
    if (childForceExpandHeight && total < innerH) {
        float extra = (innerH - total) / static_cast<float>(kids.size());
        for (auto& s : sizes) s.y += extra;
        total = innerH;
    }
    float y = r.y + r.h - paddingTop - (innerH - total) * AlignY();
    for (size_t i = 0; i < kids.size(); ++i) {
        float x = r.x + paddingLeft + (innerW - sizes[i].x) * AlignX();
        PlaceChild(kids[i], {x, y}, sizes[i]);
        y -= sizes[i].y + spacing;
    }
}

}  // namespace fw
