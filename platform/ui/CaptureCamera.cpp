/*
 * Renders a canvas into an offscreen picture through the running SceneRenderer, and can save it as
 * a PNG. CaptureToPNG calls Capture, which hands the configured canvas and size to RenderToRGB24
 * and gets the pixels back in a local buffer.
 */
#include "platform/ui/CaptureCamera.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(CaptureCamera);

void CaptureCamera::Reflect(Reflector& r) {
    r.field("canvas", canvas);
    r.field("width", width);
    r.field("height", height);
    r.field("clearColor", clearColor);
}

bool CaptureCamera::RenderToRGB24(Node* canvasRoot, int w, int h, std::vector<uint8_t>& out) {
    SceneRenderer* sr = SceneRenderer::Current();
    if (!sr) {
        Log::Error("Capture: no scene renderer is running");
        return false;
    }
    if (!canvasRoot) {
        Log::Error("Capture: no canvas to capture");
        return false;
    }
    return sr->RenderToRGB24(canvasRoot, w, h, clearColor, out);
}

bool CaptureCamera::CaptureToPNG(const std::string& path, std::string* error) {
    std::vector<uint8_t> rgb;
    if (!Capture(rgb)) {
        // The caller gets this general reason; RenderToRGB24 logs whether the renderer or the
        // canvas was absent.
        if (error) *error = "the capture could not be rendered";
        return false;
    }
    return SavePNG_RGB24(path, rgb.data(), width, height, error);
}

}  // namespace fw
