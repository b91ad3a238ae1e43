// ReadingSettings: the player's language, text size and high contrast, kept in the stored
// settings beside the audio switches and applied to every label at once (no restart).
// Language: the stored choice, else the system's (Strings::SystemLanguage), else English.
#pragma once
#include <string>

namespace game {

class ReadingSettings {
public:
    static constexpr const char* LanguageKey = "LanguageKey";          // table code; absent: the system's
    static constexpr const char* TextSizeKey = "TextSizeKey";          // 0 normal, 1 large, 2 largest
    static constexpr const char* HighContrastKey = "HighContrastKey";  // 1 on, else off

    enum class TextSize { Normal = 0, Large = 1, Largest = 2 };
    static constexpr int kTextSizes = 3;
    // Label size factor of a text size.
    static float Scale(TextSize size);

    // The language shown: the stored one when a table has it, else the system's.
    static std::string Language();
    // Stores code and switches every label to it now; false for a language without a table.
    static bool SetLanguage(const std::string& code);
    static TextSize GetTextSize();
    static void SetTextSize(TextSize size);
    static bool HighContrast();
    static void SetHighContrast(bool on);

    // Puts the stored settings into effect (start-up). A non-empty forcedLanguage (the
    // command line's --lang) is shown instead of the stored one for this run, not stored.
    static void Apply(const std::string& forcedLanguage = "");
    // The platform reports the player's locale (the browser's navigator.language): it becomes
    // the system language and, unless the player chose one, is shown at once.
    static void UseSystemLocale(const std::string& locale);
};

}  // namespace game
