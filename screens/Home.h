// Home: the first screen: Play opens the current level; the settings button slides a small
// panel with the music and sound switches in and out. Plays the home music.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace fw {
class Image;
class Label;
}

namespace game {

class Home : public fw::Component {
    FW_CLASS(Home)
public:
    fw::Ref<fw::Node> zoomInPos;           // where the panel rests when closed
    fw::Ref<fw::Node> zoomOutPos;          // where the panel rests when open
    fw::Ref<fw::Node> settingSliderTrans;  // the sliding panel
    fw::Ref<fw::Image> musicImage;
    fw::Sprite musicEnableSprite, musicDisableSprite;
    fw::Ref<fw::Image> soundImage;
    fw::Sprite soundEnableSprite, soundDisableSprite;
    // Drawn across the switch's picture while it is off (optional): the music switch shows
    // notes and the sound switch a speaker in both states, so the two never look alike.
    fw::Ref<fw::Node> musicOffMark, soundOffMark;
    fw::Ref<fw::Label> progressText;  // "N / 300" under Play (optional)
    bool isShowSetting = false;  // the panel is open (or opening)
    bool zooming = false;        // the panel is moving

    void Reflect(fw::Reflector& r) override;
    void Start() override;

    void OnOpen();
    void OnClose();
    void OnClickBtnPlay();
    void OnClickBtnSetting();
    void OnClickBtnMusic();
    void OnClickBtnSound();
    // Puts the panel back to its closed place at once.
    void ResetZoomSetting();
    void ZoomInSetting();
    void ZoomOutSetting();
    void UpdateMusicState();
    void UpdateSoundState();

    static constexpr float kSlideSeconds = 0.25f;

private:
    // Slides the panel to the world height of `to` (open: isShowSetting), zooming meanwhile.
    void SlideSetting(bool open, fw::Node* to);
};

}  // namespace game
