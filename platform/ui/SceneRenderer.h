// SceneRenderer: draws the scene tree through the Renderer each frame.
// The tree is walked in sibling order; what it finds is grouped by the sorting of the canvas
// each node belongs to (sorting layer, then sortingOrder; ties keep tree order; world-space
// nodes outside any canvas sort as layer "Default", order 0). Inactive nodes, disabled
// graphics and capture canvases are skipped, UI group opacities multiply down, Masks clip
// their subtree, pressed buttons draw their subtree slightly smaller. Each graphic is drawn at
// its world rectangle mapped to pixels through its canvas's camera (world-space images through
// the main camera), rotation and non-uniform scale honoured; graphics whose pixel bounds lie
// outside the output or the clip are not drawn at all.
// The same walk answers the UI hit test (RaycastUI) so what is hit is what is seen on top.
// One SceneRenderer is current at a time (the last made); captures and label measuring use it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Camera.h"

namespace fw {

class Node;
class Renderer;

// Counters of the last Render or capture.
struct SceneRenderStats {
    int graphics = 0;   // enabled graphics met on active nodes
    int drawn = 0;      // graphics drawn
    int culled = 0;     // graphics skipped as outside the output, their clip, or invisible
    int batches = 0;    // runs of one sorting order
};

class SceneRenderer {
public:
    // Draws through renderer (which must outlive it); becomes the current scene renderer.
    explicit SceneRenderer(Renderer& renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The current scene renderer, or null.
    static SceneRenderer* Current();
    Renderer& renderer() const { return renderer_; }

    // Draws the scene below root onto the output (it neither clears nor presents). The main
    // camera and the canvases' cameras are first given the output's pixel size.
    void Render(Node* root);
    // Starts a frame cleared to the main camera's background colour, then Render(root).
    void RenderFrame(Node* root);
    // Draws one subtree (a capture canvas, sized and framed for w x h pixels) into an
    // offscreen target cleared to clear, and reads it back as RGB24 (w * h * 3 bytes, rows
    // top to bottom). False when the renderer cannot make the target.
    bool RenderToRGB24(Node* subtreeRoot, int w, int h, Color clear, std::vector<uint8_t>& out);
    // The same read back as RGBA (w * h * 4 bytes), on a transparent clear: what the subtree
    // leaves uncovered stays transparent (the program's icons).
    bool RenderToRGBA32(Node* subtreeRoot, int w, int h, std::vector<uint8_t>& out);

    // Counters of the last Render or capture.
    const SceneRenderStats& Stats() const { return stats_; }

    // Every UI node under a screen point (pixels, y down), topmost first: nodes on a canvas
    // with an enabled raycast-target graphic containing the point, active, not below a UI group
    // that blocks no raycasts, not clipped away by a Mask, not on a capture canvas.
    static std::vector<Node*> RaycastUI(Node* sceneRoot, Vec2 screenPx);
    // True when any UI node is under the point.
    static bool IsPointerOverUI(Node* sceneRoot, Vec2 screenPx);

    struct Walk;  // the tree walk shared by drawing and hit testing

private:
    void Emit(Walk& w);
    bool RenderTo(Node* subtreeRoot, int w, int h, Color clear, bool alpha, std::vector<uint8_t>& out);

    Renderer& renderer_;
    SceneRenderStats stats_;
    std::unique_ptr<Walk> walk_;  // reused between frames
    SceneRenderer* previous_ = nullptr;
};

}  // namespace fw
