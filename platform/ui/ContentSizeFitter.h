// ContentSizeFitter: sizes its node to what the layout group on the same node needs (the
// scroll view's content grows with its grid). Fit modes, stored as numbers: 0 Unconstrained
// (leave that axis), 1 MinSize and 2 PreferredSize (both take the group's preferred size).
// The rectangle grows away from its pivot (a content pivoted at its top grows downwards).
// Template shorthand: "fitter": 2 (vertical preferred size).
#pragma once
#include "platform/scene/Component.h"

namespace fw {

class ContentSizeFitter : public Component {
    FW_CLASS(ContentSizeFitter)
public:
    // Found through a component slot of the node (no search).
    using NodeSlotClass = ContentSizeFitter;
    static constexpr int kNodeSlot = 2;
    int NodeSlot() const override { return kNodeSlot; }

    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void Reflect(Reflector& r) override;
    // Sets the node's size from its layout group now; true when the size changed.
    bool Apply();
};

}  // namespace fw
