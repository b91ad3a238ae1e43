/*
 * Maps world positions to output pixels and back, and tracks which camera is the main one. Each
 * query builds a fresh CameraView from the node's present position, so nothing needs refreshing
 * after a move. Awake claims Camera::main, and OnDestroy and the destructor both give it up, so
 * the pointer does not outlive its camera.
 */
#include "platform/render/Camera.h"

#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(Camera);

// With the default view PixelsPerUnit is 1280 / 12.8 = 100, so world (1, 1) lands on pixel (460,
// 540).
Vec2 CameraView::WorldToPixel(Vec3 w) const {
    float ppu = PixelsPerUnit();
    return {(w.x - center.x) * ppu + width * 0.5f, height * 0.5f - (w.y - center.y) * ppu};
}

Vec3 CameraView::PixelToWorld(Vec2 px, float depth) const {
    float ppu = PixelsPerUnit();
    return {center.x + (px.x - width * 0.5f) / ppu, center.y - (px.y - height * 0.5f) / ppu,
            z + depth};
}

Affine CameraView::WorldToPixelMatrix() const {
    float ppu = PixelsPerUnit();
    Affine m;
    m.a = ppu;
    m.b = 0;
    m.c = 0;
    m.d = -ppu;
    m.tx = width * 0.5f - center.x * ppu;
    // The sign is plus because d is negative: -(y - center.y) * ppu + height / 2, multiplied out.
    m.ty = height * 0.5f + center.y * ppu;
    m.tz = -z;
    return m;
}

Camera::~Camera() {
    if (main == this) main = nullptr;
}

void Camera::Reflect(Reflector& r) {
    r.field("orthographicSize", orthographicSize);
    r.field("isMain", isMain);
    r.field("backgroundColor", backgroundColor);
}

void Camera::Awake() {
    if (isMain || !Main()) main = this;
}

void Camera::OnDestroy() {
    if (main == this) main = nullptr;
}

void Camera::SetPixelSize(int w, int h) {
    if (w < 1 || h < 1) return;
    pixelWidth_ = w;
    pixelHeight_ = h;
    lastWidth_ = w;
    lastHeight_ = h;
}

float Camera::Aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

float Camera::PixelsPerUnit() const { return View().PixelsPerUnit(); }

CameraView Camera::View() const {
    CameraView v;
    if (node()) {
        Vec3 p = node()->Position();
        v.center = p.xy();
        v.z = p.z;
    }
    // The lower bound keeps PixelsPerUnit from dividing by zero.
    v.orthoSize = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    v.width = pixelWidth_;
    v.height = pixelHeight_;
    return v;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 px, float depth) const { return View().PixelToWorld(px, depth); }

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return View().WorldToPixel(world); }

Camera* Camera::Main() { return main && !main->IsDestroyed() ? main : nullptr; }

CameraView Camera::DefaultView() {
    CameraView v;
    v.width = lastWidth_;
    v.height = lastHeight_;
    return v;
}

}  // namespace fw
