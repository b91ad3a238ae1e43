// Pinch zoom: components that let the player shrink or enlarge a scene node with two fingers.
// The pinch is measured each frame from exactly two touches that both moved; each such frame
// changes parentObject's local scale by a fixed step (scale_factor), within MIN_SCALE and
// MAXSCALE, shrinking when the fingers close and growing when they open. So the zoom speed is
// per frame, not per pixel: ZoomIn goes from 1 to 0.5 in eight closing frames. A pinch is only
// measured while a drag is under way on the component's node: the node's relay calls Drag at
// each drag event and Exit at the end of the drag.
//
//   ZoomIn       pinching the node down to 0.5 wins (HideHint, then the win check); with
//                isZoomOut it may also grow, up to 2, without a win
//   ZoomOut      spreading it to 2 wins; with isZoomIn it may also shrink, down to 0.5
//   TuanZoomIn   shrinks only; reaching 0.5 raises its static _boolItem (nothing reads it)
//   PinchZoom    shrinks by 0.1 a frame (a frame with unchanged finger distance too) and
//                locks at 0.5
//   TuanZoomOut  empty
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace game {

// What the pinch components share: the fixed limits, the measurement and the scale steps.
class PinchZoomBase : public fw::Component {
public:
    // A press under way on zoom's node (false without a component).
    static bool Pressed(const PinchZoomBase* zoom) { return zoom && zoom->_bool; }
    // The last pivot; never changed, so the node only scales about its own pivot.
    static inline fw::Vec3 prevPos{0, 0, 0};

    float scale_factor = 0.07f;   // scale step per frame (fixed by the class)
    float MAXSCALE = 6;           // upper scale limit (fixed)
    float MIN_SCALE = 0.5f;       // lower scale limit (fixed)
    bool isMousePressed = false;  // not used
    fw::Vec2 prevDist;            // touch 0 - touch 1 one frame earlier, pixels
    fw::Vec2 curDist;             // touch 0 - touch 1 now, pixels
    fw::Vec2 midPoint{0, 0};      // pivot passed to scaleFromPosition; never changed
    fw::Vec2 ScreenSize;          // world point of the screen's top-right corner (not used)
    fw::Vec3 originalPos;         // parentObject's world position at start (not used)
    fw::Ref<fw::Node> parentObject;  // the node whose local scale changes
    bool _bool = false;           // a drag is under way on the component's node

    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    // Relay drag entry: a drag is under way ("Drag"). End-drag entry: it ended ("EndDrag").
    void Drag();
    void Exit();
    // The pinch step of this frame.
    void checkForMultiTouch();
    // Pinch steps run only while a drag is under way on the node.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(_bool); }
    // Sets parentObject's local scale (the pivot equals prevPos, so it does not move).
    void scaleFromPosition(fw::Vec3 scale, fw::Vec3 fromPos);

protected:
    // The shared fields (and Drag / Exit), in declared order.
    void ReflectPinch(fw::Reflector& r);
    // d: length of curDist - length of prevDist (negative: closing, positive: opening).
    virtual void OnPinch(float d) = 0;
    // The next shrink / grow step of parentObject's scale (x, y), clamped to the limit; false
    // when the current scale is already at the limit on either axis.
    bool ShrinkStep(fw::Vec2& next) const;
    bool GrowStep(fw::Vec2& next) const;
    // Applies a step: local scale (x, y, 1).
    void ApplyStep(fw::Vec2 s);
    // Puts the scale to (v, v, current z).
    void ClampTo(float v);
};

class ZoomIn : public PinchZoomBase {
    FW_CLASS(ZoomIn)
public:
    bool _boolItem = false;   // goal reached: locked
    int k = 0;                // not used
    bool isZoomOut = false;   // may also grow (up to 2, no win)

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;

protected:
    void OnPinch(float d) override;
};

class ZoomOut : public PinchZoomBase {
    FW_CLASS(ZoomOut)
public:
    ZoomOut() { MIN_SCALE = 0.1f; }
    bool _boolItem = false;   // goal reached: locked
    bool isZoomIn = false;    // may also shrink (down to 0.5, no win)

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;

protected:
    void OnPinch(float d) override;
};

class TuanZoomIn : public PinchZoomBase, public flags::TuanZoomIn {
    FW_CLASS(TuanZoomIn)
public:
    int k = 0;                             // not used

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;

protected:
    void OnPinch(float d) override;
};

class PinchZoom : public PinchZoomBase {
    FW_CLASS(PinchZoom)
public:
    PinchZoom() { scale_factor = 0.1f; }
    bool _boolItem = false;   // reached 0.5: locked (not cleared at start)
    int k = 0;                // not used

    void Reflect(fw::Reflector& r) override;
    void Update() override;

protected:
    void OnPinch(float d) override;
};

class TuanZoomOut : public fw::Component {
    FW_CLASS(TuanZoomOut)
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
