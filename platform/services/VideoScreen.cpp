#include "platform/services/VideoScreen.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/Registry.h"
#include "platform/services/VideoPlayer.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(VideoScreen);

namespace {
constexpr int kSizeStep = 16;     // a growing screen asks for pictures in steps of this many pixels
constexpr int kSettleFrames = 3;  // frames of one size before the pictures are made at that size

// Rounds up to a whole step, at least one: 100 px gives ceil(6.25) = 7 steps, so 112, while 112
// stays 112.
int StepUp(float px) { return std::max(1, static_cast<int>(std::ceil(px / kSizeStep))) * kSizeStep; }
}  // namespace

VideoScreen::VideoScreen() { raycastTarget = false; }

VideoScreen::~VideoScreen() { ReleaseTexture(); }

void VideoScreen::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.field("texture", texture);
}

VideoPlayer* VideoScreen::Player() {
    // The cached player is kept only while it still renders into this texture, so a retargeted or
    // destroyed one is looked up again.
    if (VideoPlayer* p = player_.get(); p && !p->IsDestroyed() && p->targetTexture == texture) return p;
    player_ = VideoPlayer::ForTarget(texture);
    return player_.get();
}

void VideoScreen::OnDisable() { StopWatching(); }

void VideoScreen::OnDestroy() {
    StopWatching();
    ReleaseTexture();
}

void VideoScreen::StopWatching() {
    if (VideoPlayer* p = watched_.get()) p->Unwatch(this);
    watched_ = nullptr;
}

void VideoScreen::ReleaseTexture() {
    if (renderer_ && image_) renderer_->DestroyImage(image_);
    image_ = imageW_ = imageH_ = 0;
    hasPicture_ = false;
    uploaded_ = 0;
}

void VideoScreen::AskSize(VideoPlayer& player, const Rect& shown) {
    if (player.VideoWidth() != askVideoW_) {
        askVideoW_ = player.VideoWidth();
        // With nothing asked yet, the growing branch below runs even if the rectangle kept its
        // size.
        askW_ = askH_ = 0;
    }
    const int w = std::max(1, static_cast<int>(std::lround(shown.w)));
    const int h = std::max(1, static_cast<int>(std::lround(shown.h)));
    // Counts draws that repeat the previous size, so the value 3 comes on the fourth equal draw.
    // The test for exactly 3 makes the exact size be asked once per rest.
    settled_ = w == seenW_ && h == seenH_ ? settled_ + 1 : 0;
    seenW_ = w;
    seenH_ = h;
    if (w > askW_ || h > askH_) {
        // Growing (the pop-in): a step ahead, so the picture is never much smaller than shown.
        askW_ = StepUp(static_cast<float>(w));
        askH_ = StepUp(static_cast<float>(h));
        player.SetScreenSize(askW_, askH_);
    } else if (settled_ == kSettleFrames && (w != askW_ || h != askH_)) {
        // Still for a few frames: exactly the shown size, drawn without scaling.
        askW_ = w;
        askH_ = h;
        player.SetScreenSize(w, h);
    }
}

void VideoScreen::Draw(DrawContext& ctx) {
    Renderer* rd = ctx.renderer;
    if (!rd) return;
    auto* rt = GetComponent<RectTransform>();
    const Rect local = rt ? rt->LocalRect() : Rect{-0.5f, -0.5f, 1, 1};
    const PixelBox box = ctx.Box(local);
    showedPicture_ = false;

    VideoPlayer* p = Player();
    if (p != watched_.get()) {
        StopWatching();
        if (p) p->Watch(this);
        watched_ = p;
    }
    const VideoFrame* f = nullptr;
    if (p) {
        const float vw = static_cast<float>(p->VideoWidth()), vh = static_cast<float>(p->VideoHeight());
        AskSize(*p, box.rect.Fit(vw, vh));
        f = p->FrameDue(rd->IsHeadless());
    }
    if (rd != renderer_) {
        // Pictures of another renderer are gone with it.
        image_ = imageW_ = imageH_ = 0;
        hasPicture_ = false;
        renderer_ = rd;
    }
    if (f && p->PictureSerial() != uploaded_) {
        // The texture is rewritten in place while the size matches. The last argument is the row
        // length in bytes, four per RGBA pixel.
        hasPicture_ = image_ && imageW_ == f->w && imageH_ == f->h &&
                      rd->UpdateImageRGBA(image_, f->rgba.data(), f->w, f->h, f->w * 4);
        if (!hasPicture_) {
            // A new size, or the renderer dropped its pictures (a headless resize).
            if (image_) rd->DestroyImage(image_);
            image_ = rd->CreateStreamingImage(f->w, f->h);
            imageW_ = f->w;
            imageH_ = f->h;
            hasPicture_ = image_ && rd->UpdateImageRGBA(image_, f->rgba.data(), f->w, f->h, f->w * 4);
        }
        uploaded_ = p->PictureSerial();
    }
    if (!f || !hasPicture_) {
        DrawStandIn(ctx, box, p);
        return;
    }
    DrawBehindPicture(ctx, box);
    const PixelBox shown = ctx.Box(local.Fit(static_cast<float>(p->VideoWidth()), static_cast<float>(p->VideoHeight())));
    rd->DrawImage(image_, shown.rect, shown.angle, ctx.Tinted(color));
    showedPicture_ = true;
}

}  // namespace fw
