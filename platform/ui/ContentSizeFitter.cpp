/*
 * Resizes a node's rectangle to the preferred size of the layout group beside it, on the axes
 * whose fit mode asks for it, and does nothing when the rectangle or an enabled group is absent.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <cmath>

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(ContentSizeFitter);

namespace {
struct FitterShorthand {
    FitterShorthand() { Resources::RegisterShorthand("fitter", "ContentSizeFitter", "verticalFit"); }
} g_fitterShorthand;
}  // namespace

void ContentSizeFitter::Reflect(Reflector& r) {
    r.field("horizontalFit", horizontalFit);
    r.field("verticalFit", verticalFit);
}

bool ContentSizeFitter::Apply() {
    auto* rt = GetComponent<RectTransform>();
    auto* group = GetComponent<LayoutGroup>();
    if (!rt || !group || !group->enabled()) return false;
    Vec2 pref = group->PreferredSize();
    Vec2 size = rt->Size();
    Vec2 want = size;
    if (horizontalFit != FitMode::Unconstrained) want.x = pref.x;
    if (verticalFit != FitMode::Unconstrained) want.y = pref.y;
    // Differences below 1e-4 count as no change, so rounding noise neither resizes the rectangle
    // nor makes the caller see a change.
    if (std::fabs(want.x - size.x) < 1e-4f && std::fabs(want.y - size.y) < 1e-4f) return false;
    rt->SetSize(want);
    return true;
}

}  // namespace fw
