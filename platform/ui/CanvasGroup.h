// CanvasGroup ("UI group"): opacity, interactable and blocks-raycasts for a whole subtree.
// Opacities multiply down the tree; a group that does not block raycasts lets pointer
// events through to what lies below; a non-interactable group disables its buttons.
#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiFamily.h"

namespace fw {

class CanvasGroup : public Component {
    FW_CLASS(CanvasGroup)
public:
    uint32_t Families() const override { return Component::Families() | kFamilyCanvasGroup; }
    // Found through a component slot of the node (no search).
    using NodeSlotClass = CanvasGroup;
    static constexpr int kNodeSlot = 5;
    int NodeSlot() const override { return kNodeSlot; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Reflect(Reflector& r) override {
        r.field("alpha", alpha);
        r.field("interactable", interactable);
        r.field("blocksRaycasts", blocksRaycasts);
        r.field("ignoreParentGroups", ignoreParentGroups);
    }
    // Product of the opacities of every group on n and its ancestors (1 with none).
    static float GroupAlpha(const Node* n);
    // False when any group on n or its ancestors is not interactable.
    static bool GroupInteractable(const Node* n);
    // False when any group on n or its ancestors does not block raycasts.
    static bool GroupBlocksRaycasts(const Node* n);
};

}  // namespace fw
