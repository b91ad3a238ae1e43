// SectionSettings: the player's progress and the two audio switches, kept between runs in the
// stored settings. No cache: every read goes to the store and every write is stored at once.
// A value stored with the wrong type reads as its default (the store guarantees that).
#pragma once
#include "audio/AudioSettings.h"

namespace game {

class SectionSettings {
public:
    static constexpr const char* MusicKey = AudioSettings::MusicKey;
    static constexpr const char* SoundKey = AudioSettings::SoundKey;
    static constexpr const char* LastLevelKey = "LastLevelKey";
    static constexpr const char* CurrentLevelkey = "CurrentLevelKey";
    // Number of levels of the game; not stored.
    static constexpr int TotalLevel = 300;

    // The audio switches (AudioSettings).
    static bool MusicEnable() { return AudioSettings::MusicEnable(); }
    static void SetMusicEnable(bool on) { AudioSettings::SetMusicEnable(on); }
    static bool SoundEnable() { return AudioSettings::SoundEnable(); }
    static void SetSoundEnable(bool on) { AudioSettings::SetSoundEnable(on); }
    // Highest level reached (absent: 1).
    static int LastLevel();
    static void SetLastLevel(int level);
    // Level that Play opens (absent: LastLevel at the moment of the read).
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    // Levels the grid shows as passed: every level below LastLevel, all of them once
    // LastLevel is the last level.
    static int PassedLevels();
    // Makes every value stored so far durable now (the store writes changes a moment later;
    // a won level must not wait for that).
    static void Flush();
};

}  // namespace game
