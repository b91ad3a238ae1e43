// LayoutRebuilder: runs the layout of a UI tree. Sizes come first, bottom-up (content size
// fitters take the preferred size of the layout group on their node), then positions,
// top-down (each layout group places its active children). Layout groups also rebuild by
// themselves once per frame (LateUpdate) when their children or size changed, and freshly
// built or instantiated templates are laid out at once.
#pragma once

namespace fw {

class Node;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out rt's node and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    // The same from a node (any node; nodes without layout components are walked through).
    static void RebuildTree(Node* root);
    // Asks the layout group on rt's node (if any) to rebuild at its next check this frame.
    static void MarkLayoutForRebuild(RectTransform* rt);
};

}  // namespace fw
