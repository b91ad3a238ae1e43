// VideoStandInFrame: what the widget's video screen shows until a video decoder is chosen.
// It draws the frame of the video player that renders into its target (VideoPlayer with the
// same targetTexture) as a poster: a dark screen with a soft glow, the promoted game's name,
// a play indicator that travels along a track and pulses with the play clock, and a
// progress bar for the loop. A stopped player leaves the poster still.
#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace fw {
class VideoPlayer;
}

namespace game {

class VideoStandInFrame : public fw::Graphic {
    FW_CLASS(VideoStandInFrame)
public:
    std::string texture = "CrossTVVertical";  // the render target shown
    float nameSize = 20;                      // canvas units

    VideoStandInFrame();
    void Reflect(fw::Reflector& r) override;
    void Draw(fw::DrawContext& ctx) override;

    // The player drawn, or null when none renders into texture.
    fw::VideoPlayer* Player();
    // Where the play indicator is at play-clock phase 0..1: x and y as fractions of the
    // frame (0,0 bottom left), and its scale.
    struct Indicator {
        float x, y, scale;
    };
    static Indicator IndicatorAt(float phase);

private:
    fw::Ref<fw::VideoPlayer> player_;
};

}  // namespace game
