// VerticalLayoutGroup: stacks the children top to bottom with spacing (canvas units). Each
// child keeps its height; childForceExpandWidth (default on) stretches it to the padded width,
// otherwise it keeps its width and is placed across by childAlignment. childForceExpandHeight
// grows the children's heights evenly to fill the padded height. When the stack is shorter
// than the rectangle it is placed by childAlignment.
// Template shorthand: "vlayout": 10 (spacing), or "vlayout": {...}.
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace fw {

class VerticalLayoutGroup : public LayoutGroup {
    FW_CLASS(VerticalLayoutGroup)
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;

    void Reflect(Reflector& r) override;
    void SetLayout() override;
    Vec2 PreferredSize() const override;
};

}  // namespace fw
