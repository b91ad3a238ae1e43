/*
 * Lays out a UI tree in two walks: fitters settle sizes from the leaves up, then groups place
 * children from the root down. The order matters because groups should work with sizes the first
 * walk has already set. A static object hooks the same run into template building and
 * instantiation.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {

// Sizes bottom-up: a fitter needs its children's sizes first.
void FitSizes(Node* n) {
    for (auto& ch : n->Children())
        if (!ch->IsDestroyed()) FitSizes(ch.get());
    if (auto* f = n->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Apply();
}

// Positions top-down: a group places its children, which then place theirs.
void Arrange(Node* n) {
    if (auto* g = n->GetComponent<LayoutGroup>(); g && g->enabled()) {
        g->SetLayout();
        // The group was just placed, so its pending rebuild is dropped here.
        g->MarkClean();
    }
    for (auto& ch : n->Children())
        if (!ch->IsDestroyed()) Arrange(ch.get());
}

struct LayoutHooks {
    LayoutHooks() {
        Resources::AddBuildHook(&LayoutRebuilder::RebuildTree);
        Resources::AddInstantiateHook(&LayoutRebuilder::RebuildTree);
    }
} g_layoutHooks;

}  // namespace

void LayoutRebuilder::RebuildTree(Node* root) {
    if (!root) return;
    FitSizes(root);
    Arrange(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (rt && rt->node()) RebuildTree(rt->node());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    if (!rt || !rt->node()) return;
    // Only the group on this very node is marked; a group on the parent is not told.
    if (auto* g = rt->node()->GetComponent<LayoutGroup>()) g->SetDirty();
}

}  // namespace fw
