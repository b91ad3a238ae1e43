/*
 * Fits root canvases to the view of their camera and answers which canvas, camera and view a node
 * is seen through. Awake and each LateUpdate call Place, which passes the camera's view to Fit;
 * Fit derives size, scale and position and writes only what differs. The static helpers climb the
 * node's parents to the topmost enabled canvas and convert points through that canvas's camera.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(Canvas);

namespace {
struct CanvasShorthand {
    CanvasShorthand() { Resources::RegisterShorthand("canvas", "Canvas", "sortingOrder"); }
} g_canvasShorthand;

bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
}  // namespace

void Canvas::Reflect(Reflector& r) {
    r.field("sortingOrder", sortingOrder);
    r.field("overrideSorting", overrideSorting);
    r.field("sortingLayer", sortingLayer);
    r.field("renderCamera", renderCamera);
    r.field("isCapture", isCapture);
    r.field("planeDistance", planeDistance);
}

// The rectangle is added first because Place sizes it; placing here gives the canvas its size
// before the first LateUpdate.
void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) node()->AddComponent<RectTransform>();
    Place();
}

void Canvas::LateUpdate() { Place(); }

// Disabled canvases above do not count, so turning off an outer canvas makes an inner one a root
// that places itself.
bool Canvas::IsRootCanvas() const {
    for (const Node* p = node() ? node()->Parent() : nullptr; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// A camera already marked destroyed is passed over in favour of the main one.
Camera* Canvas::RenderCamera() const {
    if (Camera* c = renderCamera.get(); c && !c->IsDestroyed()) return c;
    return Camera::Main();
}

void Canvas::Place() {
    if (!node() || isCapture || !IsRootCanvas()) return;
    Camera* cam = RenderCamera();
    CameraView v = cam ? cam->View() : Camera::DefaultView();
    Vec3 at{v.center.x, v.center.y, v.z + planeDistance};
    Fit(v.width, v.height, v.orthoSize, &at);
}

void Canvas::Fit(int w, int h, float orthoSize, const Vec3* moveTo) {
    if (!node() || w < 1 || h < 1) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = node()->AddComponent<RectTransform>();
    auto* scaler = GetComponent<CanvasScaler>();
    float sf = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(w, h) : 1.f;
    if (scaler) scaler->scaleFactor = sf;
    Vec2 size{static_cast<float>(w) / sf, static_cast<float>(h) / sf};
    // World units per canvas unit. For 1080 pixels of height, orthoSize 5 and a factor of 2 this
    // is 10 / 1080 * 2, about 0.0185, so the 540 canvas units of height span the view's 10 world
    // units.
    float unit = 2.f * orthoSize / static_cast<float>(h) * sf;

    Vec2 old = rt->Size();
    // The tolerance keeps rounding noise from causing a new layout each frame.
    bool resized = !Near(old.x, size.x, 1e-3f) || !Near(old.y, size.y, 1e-3f);
    if (resized) {
        rt->SetSize(size);
        RectTransform::Relayout(node());
    }
    Node* n = node();
    Vec3 parentScale{1, 1, 1};
    if (Node* p = n->Parent()) parentScale = p->LossyScale();
    // Divides out the parent's scale so the canvas keeps its world size under a scaled node; a
    // scale near or below zero is treated as 1 to avoid a bad division.
    Vec3 wantScale{unit / (parentScale.x > 1e-9f ? parentScale.x : 1.f),
                   unit / (parentScale.y > 1e-9f ? parentScale.y : 1.f), n->localScale.z};
    if (!Near(n->localScale.x, wantScale.x, 1e-7f) || !Near(n->localScale.y, wantScale.y, 1e-7f))
        n->localScale = wantScale;
    if (n->localEuler != Vec3{0, 0, 0}) n->localEuler = {0, 0, 0};
    if (moveTo) {
        // The pivot sits where the view's centre would be offset by the pivot's distance from
        // the middle of the rectangle.
        Vec3 at{moveTo->x + (rt->pivot.x - 0.5f) * size.x * unit,
                moveTo->y + (rt->pivot.y - 0.5f) * size.y * unit, moveTo->z};
        Vec3 cur = n->Position();
        if (!Near(cur.x, at.x, 1e-5f) || !Near(cur.y, at.y, 1e-5f) || !Near(cur.z, at.z, 1e-5f))
            n->SetPosition(at);
    }
    // Comes last, once size, scale and position are all final.
    if (resized) LayoutRebuilder::RebuildTree(n);
}

// With an unknown name the loop runs to the end and returns the place of "Default", or 0 if the
// list lacks it.
int Canvas::SortingLayerRank() const {
    auto& layers = SortingLayers();
    int fallback = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == sortingLayer) return static_cast<int>(i);
        if (layers[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

// Returns the shared list itself, so a change by the caller applies from the next rank lookup.
std::vector<std::string>& Canvas::SortingLayers() {
    // Later layers draw on top: "UI" lifts a dragged picture above the level's art.
    static std::vector<std::string> layers{"Default", "UI"};
    return layers;
}

// Keeps climbing after a hit, so the topmost enabled canvas wins over a nested one.
Canvas* Canvas::RootCanvasOf(const Node* n) {
    Canvas* found = nullptr;
    for (; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

Camera* Canvas::CameraFor(const Node* n) {
    if (Canvas* c = RootCanvasOf(n)) return c->RenderCamera();
    return Camera::Main();
}

CameraView Canvas::ViewFor(const Node* n) {
    Camera* cam = CameraFor(n);
    return cam ? cam->View() : Camera::DefaultView();
}

// Goes from pixels to world and then into n's own space; without a node the pixels come back
// unchanged.
Vec2 Canvas::ScreenToLocalPoint(const Node* n, Vec2 screenPx) {
    if (!n) return screenPx;
    Vec3 world = ViewFor(n).PixelToWorld(screenPx, 0);
    return n->InverseTransformPoint(world).xy();
}

Vec2 Canvas::LocalToScreenPoint(const Node* n, Vec2 local) {
    if (!n) return local;
    return ViewFor(n).WorldToPixel(n->TransformPoint(Vec3{local.x, local.y, 0}));
}

}  // namespace fw
