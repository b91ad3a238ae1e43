/*
 * Lets the player change language, text size and contrast from one card. Each Choose method hands
 * the value to ReadingSettings and then calls MarkChoices, which reads the settings back and
 * restyles all the buttons, so the marks follow what is in force and not what was pressed.
 */
#include "screens/ReadingPanel.h"

#include "audio/SoundManager.h"
#include "core/ReadingSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Palette.h"

namespace game {

FW_REGISTER(ReadingPanel);

namespace {
// The chosen button is gold, the others a light cream; the text stays ink on both (9:1 and more).
constexpr fw::Color kChosen = fw::Palette::Gold;
constexpr fw::Color kOther = fw::ColorHex(0xF3EDE2);
}  // namespace

void ReadingPanel::Reflect(fw::Reflector& r) {
    r.field("card", card);
    r.handler("Open", &ReadingPanel::Open);
    r.handler("Close", &ReadingPanel::Close);
    r.handler("ChooseLanguage", &ReadingPanel::ChooseLanguage);
    r.handler("ChooseTextSize", &ReadingPanel::ChooseTextSize);
    r.handler("ChooseContrast", &ReadingPanel::ChooseContrast);
}

void ReadingPanel::Open() {
    node()->SetActive(true);
    // The settings may have changed while the card was hidden, so the marks are refreshed on every
    // opening.
    MarkChoices();
    if (SoundManager* sm = SoundManager::instance.get()) sm->PlayAudioClip(sm->settingOpen);
}

void ReadingPanel::Close() {
    node()->SetActive(false);
    if (SoundManager* sm = SoundManager::instance.get()) sm->PlayAudioClip(sm->settingClose);
}

void ReadingPanel::ChooseLanguage(const std::string& code) {
    // A refused code only logs a warning; MarkChoices then marks the language that is still in
    // use.
    if (!ReadingSettings::SetLanguage(code)) fw::Log::Warning("no texts for the language " + code);
    MarkChoices();
}

void ReadingPanel::ChooseTextSize(int size) {
    // Checked before the cast, so a wrong number from a template's handler never becomes a
    // TextSize value.
    if (size < 0 || size >= ReadingSettings::kTextSizes) return;
    ReadingSettings::SetTextSize(static_cast<ReadingSettings::TextSize>(size));
    fw::Log::Info("Text size " + std::to_string(size));
    MarkChoices();
}

void ReadingPanel::ChooseContrast(int on) {
    ReadingSettings::SetHighContrast(on != 0);
    fw::Log::Info(std::string("High contrast ") + (on ? "on" : "off"));
    MarkChoices();
}

void ReadingPanel::MarkChoices() {
    for (const fw::StringTable& t : fw::Strings::Tables())
        Mark("lang_" + t.code, t.code == fw::Strings::Language());
    // With size 1 in force, "size_1" is marked and the other sizes are unmarked in the same pass.
    int size = static_cast<int>(ReadingSettings::GetTextSize());
    for (int i = 0; i < ReadingSettings::kTextSizes; ++i) Mark("size_" + std::to_string(i), i == size);
    bool contrast = ReadingSettings::HighContrast();
    Mark("contrast_off", !contrast);
    Mark("contrast_on", contrast);
}

void ReadingPanel::Mark(const std::string& buttonName, bool chosen) {
    // A button missing from the card is skipped, so a language table without its own button does
    // no harm.
    fw::Node* b = card ? card->FindDeep(buttonName) : nullptr;
    if (!b) return;
    if (auto* img = b->GetComponent<fw::Image>()) img->color = chosen ? kChosen : kOther;
    if (fw::Node* l = b->FindDeep("Label"))
        if (auto* label = l->GetComponent<fw::Label>()) label->bold = chosen;
}

}  // namespace game
