// Camera: the orthographic view of the world. orthographicSize is the half-height of the view
// in world units (6.4: the reference 720 x 1280 canvas shows 12.8 world units top to bottom,
// so 1 world unit = 100 canvas units). The view is centred on the camera node's x, y; world y
// points up, screen y points down. Camera rotation and scale are not used.
// The front-end tells the camera the pixel size of the output (SetPixelSize); the scene
// renderer keeps it in step with the output too.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace fw {

// A camera's mapping between world units and output pixels, as a plain value (the scene
// renderer and captures use it; a capture builds one that frames its canvas).
struct CameraView {
    Vec2 center{0, 0};        // world point at the middle of the output, world units
    float z = -10;            // the camera's z, world units
    float orthoSize = 6.4f;   // half-height of the view, world units
    int width = 720;          // output width, pixels
    int height = 1280;        // output height, pixels

    // Output pixels per world unit.
    float PixelsPerUnit() const { return static_cast<float>(height) / (2.f * orthoSize); }
    // World point (world units) to output pixels (x right, y down).
    Vec2 WorldToPixel(Vec3 world) const;
    // Output pixels to the world point depth units in front of the camera (z = camera z + depth).
    Vec3 PixelToWorld(Vec2 px, float depth) const;
    // The world-to-pixel mapping as an affine transform (y flipped).
    Affine WorldToPixelMatrix() const;
};

class Camera : public Component {
    FW_CLASS(Camera)
public:
    float orthographicSize = 6.4f;
    bool isMain = false;                  // wins Camera::main over cameras made before it
    Color backgroundColor = {255 / 255.f, 246 / 255.f, 229 / 255.f, 1.f};  // cream, #FFF6E5

    // The main camera: the first camera woken, or the last one with isMain. Null when none.
    static inline Camera* main = nullptr;

    ~Camera() override;
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    // Sets the pixel size of the output this camera draws to (also the size new cameras
    // start with). Sizes below 1 are ignored.
    void SetPixelSize(int w, int h);
    // Output size, pixels.
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // Width over height of the output.
    float Aspect() const;
    // Output pixels per world unit (pixel height / (2 * orthographicSize)).
    float PixelsPerUnit() const;
    // Screen point (pixels, y down) to the world point depth units in front of the camera;
    // the result's z is the camera's z + depth.
    Vec3 ScreenToWorldPoint(Vec2 screenPx, float depth = 0) const;
    // Screen point given as (x, y, depth), as above.
    Vec3 ScreenToWorldPoint(Vec3 screenPxAndDepth) const {
        return ScreenToWorldPoint(Vec2{screenPxAndDepth.x, screenPxAndDepth.y}, screenPxAndDepth.z);
    }
    // World point to screen pixels (x right, y down).
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The current mapping of this camera.
    CameraView View() const;

    // Camera::main when it is alive, else null.
    static Camera* Main();
    // The view used when there is no camera: centred on the origin, z -10, half-height 6.4,
    // the last pixel size any camera was given (720 x 1280 at start).
    static CameraView DefaultView();

private:
    static inline int lastWidth_ = 720, lastHeight_ = 1280;
    int pixelWidth_ = lastWidth_;
    int pixelHeight_ = lastHeight_;
};

}  // namespace fw
