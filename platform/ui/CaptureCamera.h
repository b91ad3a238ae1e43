// CaptureCamera: renders one canvas (a capture canvas: flagged isCapture, so it is neither
// drawn on screen nor hit by the pointer) once into an offscreen picture, for the share
// picture and similar. The canvas is sized for the picture by its CanvasScaler (or 1 canvas
// unit per pixel) and framed so its rectangle fills the picture. Uses the current
// SceneRenderer; fails with a log line when there is none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace fw {

class CaptureCamera : public Component {
    FW_CLASS(CaptureCamera)
public:
    Ref<Node> canvas;                    // what Capture() renders
    int width = 720;                     // pixels
    int height = 720;                    // pixels
    Color clearColor = {255 / 255.f, 246 / 255.f, 229 / 255.f, 1.f};  // behind the canvas: cream, #FFF6E5

    void Reflect(Reflector& r) override;

    // Renders canvasRoot into a w x h picture: out gets w * h * 3 bytes of RGB24, rows top to
    // bottom. False when there is no renderer, no node or the picture cannot be made.
    bool RenderToRGB24(Node* canvasRoot, int w, int h, std::vector<uint8_t>& out);
    // The same for the configured canvas and size.
    bool Capture(std::vector<uint8_t>& out) { return RenderToRGB24(canvas.get(), width, height, out); }
    // Captures the configured canvas and writes it to path as PNG; false with a reason.
    bool CaptureToPNG(const std::string& path, std::string* error = nullptr);
};

}  // namespace fw
