/*
 * Links three stored preferences to what the player sees: fw::Strings holds the language in
 * effect, fw::ReadingStyle the text scale and contrast. The setters write the store and update
 * those two in the same call. Apply does the reverse at start-up, reading the store and writing
 * nothing back.
 */
#include "core/ReadingSettings.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Strings.h"
#include "platform/ui/ReadingStyle.h"

namespace game {

namespace {
fw::Prefs& Store() { return fw::Prefs::Global(); }
}  // namespace

float ReadingSettings::Scale(TextSize size) {
    switch (size) {
        case TextSize::Large: return 1.2f;
        case TextSize::Largest: return 1.4f;
        default: return 1.f;
    }
}

std::string ReadingSettings::Language() {
    std::string stored = Store().GetString(LanguageKey);
    // A stored code whose table is gone is passed over, not erased, and the system language is
    // used.
    if (!stored.empty() && fw::Strings::Table(stored)) return stored;
    return fw::Strings::SystemLanguage();
}

namespace {
// Every label of the scene, hidden ones too, shows the new language now.
void RelabelScene() {
    // Without an engine there is no scene to relabel, so this does nothing.
    if (fw::Engine* e = fw::Engine::TryGet()) fw::Label::RefreshAll(e->Root());
}
}  // namespace

bool ReadingSettings::SetLanguage(const std::string& code) {
    // Switching comes first because it also validates: a refused code leaves both the store and
    // the labels as they were.
    if (!fw::Strings::SetLanguage(code)) return false;
    RelabelScene();
    Store().SetString(LanguageKey, code);
    fw::Log::Info("Language " + code);
    return true;
}

ReadingSettings::TextSize ReadingSettings::GetTextSize() {
    int v = Store().GetInt(TextSizeKey, 0);
    // Clamping keeps the cast within the enum: a stored 7 reads as Largest (2), a stored -1 as
    // Normal (0).
    return static_cast<TextSize>(std::clamp(v, 0, kTextSizes - 1));
}

void ReadingSettings::SetTextSize(TextSize size) {
    Store().SetInt(TextSizeKey, static_cast<int>(size));
    fw::ReadingStyle::SetTextScale(Scale(size));
}

bool ReadingSettings::HighContrast() { return Store().GetInt(HighContrastKey, 0) == 1; }

void ReadingSettings::SetHighContrast(bool on) {
    Store().SetInt(HighContrastKey, on ? 1 : 0);
    fw::ReadingStyle::SetHighContrast(on);
}

void ReadingSettings::Apply(const std::string& forcedLanguage) {
    // Only a forced language goes through MatchLocale; an empty result means that no table fits,
    // and the source language steps in.
    std::string lang = forcedLanguage.empty() ? Language() : fw::Strings::MatchLocale(forcedLanguage);
    if (lang.empty()) {
        fw::Log::Warning("no texts for the language " + forcedLanguage + "; showing English");
        lang = fw::Strings::kSource;
    }
    fw::Strings::SetLanguage(lang);
    fw::ReadingStyle::SetTextScale(Scale(GetTextSize()));
    fw::ReadingStyle::SetHighContrast(HighContrast());
}

void ReadingSettings::UseSystemLocale(const std::string& locale) {
    fw::Strings::SetPlatformLocale(locale);
    // The locale is recorded above in either case, and before Language() is called, since that
    // falls back on the system language. A stored choice only stops the switch of the labels.
    if (!Store().GetString(LanguageKey).empty()) return;
    fw::Strings::SetLanguage(Language());
    RelabelScene();
}

}  // namespace game
