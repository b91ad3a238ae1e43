#include "core/SectionSettings.h"

#include "platform/storage/Prefs.h"

namespace game {

namespace {
bool ReadSwitch(const char* key) { return fw::Prefs::Global().GetInt(key, 1) == 1; }
}  // namespace

bool SectionSettings::MusicEnable() { return ReadSwitch(MusicKey); }
void SectionSettings::SetMusicEnable(bool on) { fw::Prefs::Global().SetInt(MusicKey, on ? 1 : 0); }
bool SectionSettings::SoundEnable() { return ReadSwitch(SoundKey); }
void SectionSettings::SetSoundEnable(bool on) { fw::Prefs::Global().SetInt(SoundKey, on ? 1 : 0); }

int SectionSettings::LastLevel() { return fw::Prefs::Global().GetInt(LastLevelKey, 1); }
void SectionSettings::SetLastLevel(int level) { fw::Prefs::Global().SetInt(LastLevelKey, level); }

int SectionSettings::CurrentLevel() {
    return fw::Prefs::Global().GetInt(CurrentLevelkey, LastLevel());
}
void SectionSettings::SetCurrentLevel(int level) {
    fw::Prefs::Global().SetInt(CurrentLevelkey, level);
}

int SectionSettings::PassedLevels() {
    const int last = LastLevel();
    if (last >= TotalLevel) return TotalLevel;
    return last > 1 ? last - 1 : 0;
}

void SectionSettings::Flush() { fw::Prefs::Global().Flush(); }

}  // namespace game
