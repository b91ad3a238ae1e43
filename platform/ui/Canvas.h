// Canvas: the root of a UI tree. A root canvas (one with no canvas above it) is placed in front
// of its camera (renderCamera, or the main camera when unset) and scaled so its canvas units
// map onto the output: with a CanvasScaler on the same node the scale factor follows the
// reference resolution, without one 1 canvas unit is 1 pixel. Its RectTransform is sized to
// the output in canvas units; when that size changes the tree is re-laid out.
// Drawing order: the scene is drawn in tree order, grouped by (sortingLayer, sortingOrder) of
// the canvas each node belongs to; a nested canvas with overrideSorting draws in its own
// order. A capture canvas (isCapture) is never drawn on screen nor hit by the pointer; only a
// capture (CaptureCamera) draws it.
// Template shorthand: "canvas": 5 (a canvas with sortingOrder 5), or "canvas": {...}.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/UiFamily.h"

namespace fw {

class Camera;
struct CameraView;

class Canvas : public Component {
    FW_CLASS(Canvas)
public:
    uint32_t Families() const override { return Component::Families() | kFamilyCanvas; }
    // Found through a component slot of the node (no search).
    using NodeSlotClass = Canvas;
    static constexpr int kNodeSlot = 3;
    int NodeSlot() const override { return kNodeSlot; }
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayer = "Default";
    Ref<Camera> renderCamera;        // unset: the main camera
    bool isCapture = false;
    float planeDistance = 10;        // world units in front of the camera

    void Reflect(Reflector& r) override;
    void Awake() override;
    void LateUpdate() override;
    // Placing follows the camera's view, which changes with a resize (an event) or a tween.
    FrameNeed WantsFrame() const override { return FrameNeed::None(); }

    // True when no enabled canvas is above this one.
    bool IsRootCanvas() const;
    // The camera this canvas is drawn through (renderCamera or Camera::Main()), or null.
    Camera* RenderCamera() const;
    // Root canvases: places, scales and sizes the canvas for its camera's current view; cheap
    // when nothing changed. Capture canvases are left where they are.
    void Place();
    // Sizes and scales the canvas for an output of w x h pixels seen through an orthographic
    // half-height of orthoSize (captures use it); keeps its position unless moveTo is given.
    void Fit(int w, int h, float orthoSize, const Vec3* moveTo);
    // Rank of the sorting layer (index in SortingLayers(); unknown names rank as "Default").
    int SortingLayerRank() const;

    // The sorting layers, back to front (default: just "Default"). The game may set its own.
    static std::vector<std::string>& SortingLayers();
    // The root canvas n belongs to (n itself or its nearest root-canvas ancestor), or null.
    static Canvas* RootCanvasOf(const Node* n);
    // The camera n is seen through: its root canvas's camera, else the main camera; or null.
    static Camera* CameraFor(const Node* n);
    // The view n is seen through (the default view when there is no camera).
    static CameraView ViewFor(const Node* n);
    // Screen point (pixels, y down) to n's local units (x, y), through n's camera.
    static Vec2 ScreenToLocalPoint(const Node* n, Vec2 screenPx);
    // n's local point to screen pixels.
    static Vec2 LocalToScreenPoint(const Node* n, Vec2 local);
};

}  // namespace fw
