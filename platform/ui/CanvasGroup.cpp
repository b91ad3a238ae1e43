/*
 * Combines the settings of enabled groups from a node up through its ancestors; Button uses the
 * interactable result to decide whether it can be clicked.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(CanvasGroup);

namespace {
struct GroupShorthand {
    GroupShorthand() { Resources::RegisterShorthand("group", "CanvasGroup", "alpha"); }
} g_groupShorthand;
}  // namespace

float CanvasGroup::GroupAlpha(const Node* n) {
    float a = 1;
    for (; n; n = n->Parent())
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
            // A group's own value counts before ignoreParentGroups stops the climb: 0.5 under 0.5
            // gives 0.25, or 0.5 if the inner group ignores its parents.
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    return a;
}

// The nearest refusal decides; a disabled group neither refuses nor stops the climb.
bool CanvasGroup::GroupInteractable(const Node* n) {
    for (; n; n = n->Parent())
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasGroup::GroupBlocksRaycasts(const Node* n) {
    for (; n; n = n->Parent())
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

}  // namespace fw
