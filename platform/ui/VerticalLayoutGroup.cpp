/*
 * Runs LayoutGroup's shared line layout along the vertical axis; SetLayout and PreferredSize must
 * pass the same false flag and spacing, so that the size reported matches the way the children are
 * placed.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"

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

Vec2 VerticalLayoutGroup::PreferredSize() const { return LinePreferredSize(false, spacing); }

void VerticalLayoutGroup::SetLayout() {
    LayOutLine(false, spacing, childForceExpandWidth, childForceExpandHeight);
}

}  // namespace fw
