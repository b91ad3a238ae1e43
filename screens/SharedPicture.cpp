/*
 * Draws a picture held in memory. SetPixels and Clear only store the data and set dirty_; the
 * image is made in the next Draw, where a renderer is at hand. The pixels are kept afterwards, so
 * the image can be made again for another renderer.
 */
#include "screens/SharedPicture.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Registry.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(SharedPicture);

SharedPicture::~SharedPicture() {
    if (renderer_ && handle_) renderer_->DestroyImage(handle_);
}

// The size is not checked here: rgb must hold w * h * 3 bytes, so 4 x 2 needs 24.
void SharedPicture::SetPixels(std::vector<uint8_t> rgb, int w, int h) {
    pixels_ = std::move(rgb);
    width_ = w;
    height_ = h;
    dirty_ = true;
}

void SharedPicture::Clear() {
    pixels_.clear();
    width_ = height_ = 0;
    dirty_ = true;
}

void SharedPicture::Draw(fw::DrawContext& ctx) {
    if (!ctx.renderer) return;
    if (dirty_ || renderer_ != ctx.renderer) {
        // A handle means something only to the renderer that made it, so it is never passed to a
        // different one.
        if (renderer_ && handle_ && renderer_ == ctx.renderer) renderer_->DestroyImage(handle_);
        handle_ = 0;
        renderer_ = ctx.renderer;
        if (HasPicture()) handle_ = renderer_->CreateImageRGB24(pixels_.data(), width_, height_);
        dirty_ = false;
    }
    if (!handle_) return;
    fw::Rect local = fw::Rect{-50, -50, 100, 100};
    if (auto* rt = GetComponent<fw::RectTransform>()) local = rt->LocalRect();
    // Keep the picture's aspect inside the rectangle.
    local = local.Fit(static_cast<float>(width_), static_cast<float>(height_));
    fw::PixelBox box = ctx.Box(local);
    renderer_->DrawImage(handle_, box.rect, box.angle, ctx.Tinted(color));
}

}  // namespace game
