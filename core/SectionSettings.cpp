/*
 * Keeps the level progress in the global preferences and derives the number of passed levels from
 * the last one reached.
 */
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

int SectionSettings::PassedLevels() {
    const int last = LastLevel();
    // A last level of 5 gives 4 passed, 300 gives 300 instead of 299, and 1 or less gives 0.
    if (last >= TotalLevel) return TotalLevel;
    return last > 1 ? last - 1 : 0;
}

void SectionSettings::Flush() { fw::Prefs::Global().Flush(); }

}  // namespace game
