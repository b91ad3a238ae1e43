/*
 * Arranges children in a row by passing the horizontal flag to the base class's shared line
 * routines.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"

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

Vec2 HorizontalLayoutGroup::PreferredSize() const { return LinePreferredSize(true, spacing); }

void HorizontalLayoutGroup::SetLayout() {
    // The spacing is the same one PreferredSize measures with, so a row whose widths are not
    // expanded takes up the measured length inside the padding.
    LayOutLine(true, spacing, childForceExpandWidth, childForceExpandHeight);
}

}  // namespace fw
