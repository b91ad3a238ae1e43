/*
 * Keeps the two audio switches as integers in the global settings store, 1 for on and 0 for off.
 */
#include "audio/AudioSettings.h"

#include "platform/storage/Prefs.h"

namespace game {

namespace {
// The default of 1 makes a never-stored switch read as on.
bool ReadSwitch(const char* key) { return fw::Prefs::Global().GetInt(key, 1) == 1; }
}  // namespace

bool AudioSettings::MusicEnable() { return ReadSwitch(MusicKey); }
void AudioSettings::SetMusicEnable(bool on) { fw::Prefs::Global().SetInt(MusicKey, on ? 1 : 0); }
bool AudioSettings::SoundEnable() { return ReadSwitch(SoundKey); }
void AudioSettings::SetSoundEnable(bool on) { fw::Prefs::Global().SetInt(SoundKey, on ? 1 : 0); }

}  // namespace game
