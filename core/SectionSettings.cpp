#include "core/SectionSettings.h"

#include "platform/storage/Prefs.h"

namespace game {

int SectionSettings::LastLevel() { return fw::Prefs::Global().GetInt(LastLevelKey, 1); }
void SectionSettings::SetLastLevel(int level) { fw::Prefs::Global().SetInt(LastLevelKey, level); }

int SectionSettings::CurrentLevel() {
    return fw::Prefs::Global().GetInt(CurrentLevelkey, LastLevel());
}
void SectionSettings::SetCurrentLevel(int level) {
    fw::Prefs::Global().SetInt(CurrentLevelkey, level);
}

}  // namespace game
