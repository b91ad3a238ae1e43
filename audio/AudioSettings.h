// AudioSettings: the player's two audio switches, kept between runs in the stored settings
// (SectionSettings, the rest of what is stored, offers them under the same names). No
// cache: every read goes to the store and every write is stored at once.
#pragma once

namespace game {

class AudioSettings {
public:
    static constexpr const char* MusicKey = "MusicKey";
    static constexpr const char* SoundKey = "SoundKey";

    // Music switch: true only when the stored integer is 1 (absent: on).
    static bool MusicEnable();
    static void SetMusicEnable(bool on);
    // Sound switch: true only when the stored integer is 1 (absent: on).
    static bool SoundEnable();
    static void SetSoundEnable(bool on);
};

}  // namespace game
