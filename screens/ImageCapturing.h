// ImageCapturing: renders the capture canvas (the capture copy of the level and its title)
// once into an offscreen target, reads it back as RGB24, writes "shared img.png" into the
// cache folder and opens the share sheet with it. A picture that cannot be written is logged
// and the game goes on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace fw {
class Camera;
}

namespace game {

class ImageCapturing : public fw::Component {
    FW_CLASS(ImageCapturing)
public:
    static constexpr const char* kFileName = "shared img.png";
    // The share sheet's subject and text come from the string tables (share.subject,
    // share.text) in the player's language; the title is the game's name.
    static constexpr const char* kTitle = "Fumewick";

    std::vector<uint8_t> cachedTexture;  // RGB24 pixels of the picture being encoded
    int cachedWidth = 0, cachedHeight = 0;
    fw::Vec2 renderTexture{0, 0};        // size of the capture target, pixels
    fw::Ref<fw::Camera> captureCamera;   // optional: the capture frames its canvas itself
    fw::Ref<fw::Node> captureCanvas;     // the capture canvas (never drawn on screen)

    // Folder of the shared picture (default: the platform's cache folder).
    static void SetCacheFolder(const std::string& dir);
    static std::string CacheFolder();
    // Full path of the shared picture.
    static std::string SharedPicturePath();

    void Reflect(fw::Reflector& r) override;
    void Awake() override;

    // Timed routine: waits for the end of the frame, renders, encodes, shares.
    fw::Routine IEOnImageCaptureRequest(fw::Rect boundary);
    // Starts IEOnImageCaptureRequest(rect) on this component.
    void TakeLevelScreenshot(fw::Rect rect);
    // Renders the capture canvas into RGB24 pixels of the given size; false when no renderer
    // is available (then the pixels are left empty).
    bool RenderCapture(int w, int h, std::vector<uint8_t>& rgb);
};

}  // namespace game
