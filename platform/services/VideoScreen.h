// VideoScreen: a UI graphic that shows what a VideoPlayer plays into a render target (the
// player whose targetTexture is this screen's texture). While it is drawn it watches the
// player, tells it the size in pixels it shows pictures at, and uploads the picture due into
// one streaming texture of its own, drawn over its rectangle with the video's aspect kept.
// When there is no picture (nothing playing, the file refused, a build without a decoder)
// it draws its stand-in frame instead (DrawStandIn: nothing here; games override it). Being
// hidden or destroyed ends its watch, which stops the player's decoding.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/DrawContext.h"
#include "platform/ui/Graphic.h"

namespace fw {

class Renderer;
class VideoPlayer;

class VideoScreen : public Graphic {
    FW_CLASS(VideoScreen)
public:
    std::string texture = "CrossTVVertical";  // the render target shown

    VideoScreen();
    ~VideoScreen() override;
    void Reflect(Reflector& r) override;
    void Draw(DrawContext& ctx) override;
    void OnDisable() override;
    void OnDestroy() override;

    // The player drawn, or null when none renders into texture.
    VideoPlayer* Player();
    // True when the last Draw showed a picture of the video (not the stand-in).
    bool ShowedPicture() const { return showedPicture_; }

protected:
    // Draws what shows while there is no picture; box is the screen's rectangle in pixels.
    virtual void DrawStandIn(DrawContext& ctx, const PixelBox& box, VideoPlayer* player) {}
    // Draws what shows around a picture whose aspect differs from the rectangle's.
    virtual void DrawBehindPicture(DrawContext& ctx, const PixelBox& box) {}

private:
    void StopWatching();
    void ReleaseTexture();
    // Size in pixels to ask pictures at: while the shown rectangle grows (the pop-in grows
    // it from nothing) a step above it, once it has kept one size for a few frames that size.
    void AskSize(VideoPlayer& player, const Rect& shown);

    Ref<VideoPlayer> player_;
    Ref<VideoPlayer> watched_;  // the player this screen watches now
    Renderer* renderer_ = nullptr;
    int image_ = 0, imageW_ = 0, imageH_ = 0;
    uint64_t uploaded_ = 0;  // the player's picture serial in the texture
    bool hasPicture_ = false;
    bool showedPicture_ = false;
    int askW_ = 0, askH_ = 0, askVideoW_ = 0;
    int seenW_ = 0, seenH_ = 0, settled_ = 0;
};

}  // namespace fw
