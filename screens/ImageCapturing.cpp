/*
 * Makes the picture that is shared. TakeLevelScreenshot starts a routine that waits for the end of
 * the frame, renders the capture canvas at screen size, cuts the requested rectangle out of it,
 * writes that as a PNG, hands the pixels to SharePanel and then opens the share sheet. A failed
 * render or write is logged and ends the routine before the panel or the sheet gets anything.
 * cachedTexture holds the cut-out between these steps and is emptied at the end.
 */
#include "screens/ImageCapturing.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/services/DataPaths.h"
#include "platform/services/LaunchOptions.h"
#include "platform/text/Strings.h"
#include "platform/ui/Palette.h"
#include "platform/services/ShareSheet.h"
#include "screens/SharePanel.h"
#include "core/UiUtil.h"

namespace game {

namespace {
const fw::CodeText kShareSubject{"share.subject", "ui/SharePanel:Sheet/Panel/Subject"};
const fw::CodeText kShareText{"share.text", "ui/SharePanel:Sheet/Panel/Body"};
}  // namespace

FW_REGISTER(ImageCapturing);

namespace {
std::string& CacheOverride() {
    // A static inside the function is built on first use, so the folder can be set at any point of
    // start-up. Empty means no override.
    static std::string dir;
    return dir;
}
}  // namespace

void ImageCapturing::SetCacheFolder(const std::string& dir) { CacheOverride() = dir; }

std::string ImageCapturing::CacheFolder() {
    // The first folder that is set wins: the override, the platform's cache folder, the launch
    // option, then a subfolder of the system's temporary folder, with /tmp as its base if that
    // lookup fails.
    if (!CacheOverride().empty()) return CacheOverride();
    std::string dir = fw::DataPaths::CacheDir();
    if (!dir.empty()) return dir;
    dir = fw::LaunchOptions::Current().cacheDir;
    if (!dir.empty()) return dir;
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    return ((ec ? std::filesystem::path("/tmp") : tmp) / "fumewick-cache").string();
}

std::string ImageCapturing::SharedPicturePath() {
    return (std::filesystem::path(CacheFolder()) / kFileName).string();
}

void ImageCapturing::Reflect(fw::Reflector& r) {
    r.field("captureCamera", captureCamera);
    r.field("captureCanvas", captureCanvas);
}

void ImageCapturing::Awake() {
    const fw::Vec2 s = UiUtil::ScreenSize();
    renderTexture = {std::floor(s.x), std::floor(s.y)};
}

void ImageCapturing::TakeLevelScreenshot(fw::Rect rect) {
    StartRoutine(IEOnImageCaptureRequest(rect));
}

bool ImageCapturing::RenderCapture(int w, int h, std::vector<uint8_t>& rgb) {
    rgb.clear();
    fw::SceneRenderer* sr = fw::SceneRenderer::Current();
    fw::Node* root = captureCanvas ? captureCanvas.get() : nullptr;
    if (!sr || !root) return false;
    return sr->RenderToRGB24(root, w, h, fw::Palette::Cream, rgb);
}

fw::Routine ImageCapturing::IEOnImageCaptureRequest(fw::Rect boundary) {
    co_await fw::EndOfFrame{};
    // A rectangle under 64 pixels on either side ends the routine without a log line; 63 x 500 is
    // dropped, 64 x 64 is taken.
    if (boundary.w < 64 || boundary.h < 64) co_return;

    // The capture target has the screen's size; the boundary is read out of it.
    const fw::Vec2 screen = UiUtil::ScreenSize();
    // Measured again because the screen's size may have changed since Awake.
    renderTexture = {std::floor(screen.x), std::floor(screen.y)};
    const int tw = static_cast<int>(renderTexture.x), th = static_cast<int>(renderTexture.y);
    std::vector<uint8_t> target;
    // The copy below reads target without further size checks, so it must hold 3 bytes for each
    // pixel: 1080 x 1920 needs 6,220,800.
    if (!RenderCapture(tw, th, target) || target.size() < static_cast<size_t>(tw) * th * 3) {
        fw::Log::Warning("Capture failed: the capture canvas could not be rendered");
        co_return;
    }

    cachedTexture.clear();
    const int w = static_cast<int>(std::floor(boundary.w));
    const int h = static_cast<int>(std::floor(boundary.h));
    cachedWidth = w;
    cachedHeight = h;
    // Filled with zeros, so any part of the rectangle that lies outside the target stays black.
    cachedTexture.assign(static_cast<size_t>(w) * h * 3, 0);
    // boundary.y counts from the bottom edge; rows of the target run top to bottom.
    const int x0 = static_cast<int>(boundary.x);
    // Turns the bottom-based y into a top-based row. With th 1920, y 100 and h 400 the first row
    // is 1420 and the last 1819, which leaves 100 rows below it.
    const int yTop = th - static_cast<int>(boundary.y) - h;
    for (int row = 0; row < h; ++row) {
        const int sy = yTop + row;
        if (sy < 0 || sy >= th) continue;
        for (int col = 0; col < w; ++col) {
            const int sx = x0 + col;
            if (sx < 0 || sx >= tw) continue;
            // The source offset uses the target's width and the other the picture's own: at tw
            // 1080, column 2 of row 1 starts at byte (1080 + 2) * 3 = 3246.
            const size_t si = (static_cast<size_t>(sy) * tw + sx) * 3;
            const size_t di = (static_cast<size_t>(row) * w + col) * 3;
            cachedTexture[di] = target[si];
            cachedTexture[di + 1] = target[si + 1];
            cachedTexture[di + 2] = target[si + 2];
        }
    }

    const std::string path = SharedPicturePath();
    std::error_code ec;
    // With an error code this call does not throw on a file system error; a folder that cannot be
    // made shows up as a failed write below.
    std::filesystem::create_directories(CacheFolder(), ec);
    std::string error;
    const bool written = fw::SavePNG_RGB24(path, cachedTexture.data(), w, h, &error);
    if (!written) {
        fw::Log::Warning("Could not write the shared picture " + path + ": " + error);
        cachedTexture.clear();
        cachedWidth = cachedHeight = 0;
        co_return;
    }
    SharePanel::SetPendingPicture(std::move(cachedTexture), w, h, path);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    cachedTexture.clear();
    cachedWidth = cachedHeight = 0;
    fw::ShareSheet::Share(fw::ShareContent{path, kShareSubject.Get(), kShareText.Get(), kTitle});
}

}  // namespace game
