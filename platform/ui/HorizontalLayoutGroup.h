// HorizontalLayoutGroup: lines the children up left to right with spacing (canvas units). Each
// child keeps its width; childForceExpandHeight (default on) stretches it to the padded
// height, otherwise it keeps its height and is placed by childAlignment. childForceExpandWidth
// grows the widths evenly to fill the padded width. A row narrower than the rectangle is
// placed by childAlignment.
// Template shorthand: "hlayout": 10 (spacing), or "hlayout": {...}.
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace fw {

class HorizontalLayoutGroup : public LayoutGroup {
    FW_CLASS(HorizontalLayoutGroup)
public:
    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = true;

    void Reflect(Reflector& r) override;
    void SetLayout() override;
    Vec2 PreferredSize() const override;
};

}  // namespace fw
