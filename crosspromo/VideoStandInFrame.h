// VideoStandInFrame: the widget's video screen. It shows the pictures of the video player
// that renders into its target (see fw::VideoScreen) on a dark screen, and while there are
// none (no video playing yet, a file the decoder refused, a build without a decoder) a
// poster in their place: a dark screen with a soft glow, the promoted game's name, a play
// indicator that travels along a track and pulses with the play clock, and a progress bar
// for the loop. A stopped player leaves the poster still.
#pragma once
#include <string>

#include "platform/services/VideoScreen.h"

namespace game {

class VideoStandInFrame : public fw::VideoScreen {
    FW_CLASS(VideoStandInFrame)
public:
    float nameSize = 20;  // canvas units

    void Reflect(fw::Reflector& r) override;

    // Where the play indicator is at play-clock phase 0..1: x and y as fractions of the
    // frame (0,0 bottom left), and its scale.
    struct Indicator {
        float x, y, scale;
    };
    static Indicator IndicatorAt(float phase);

protected:
    void DrawStandIn(fw::DrawContext& ctx, const fw::PixelBox& box, fw::VideoPlayer* player) override;
    void DrawBehindPicture(fw::DrawContext& ctx, const fw::PixelBox& box) override;

private:
    fw::Color Tinted(const fw::DrawContext& ctx, fw::Color c) const;
};

}  // namespace game
