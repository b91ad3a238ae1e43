// ReadingPanel: the reading settings card opened from the home screen's settings panel:
// the language (each language listed in its own name), the text size (normal, large,
// largest) and high contrast. A choice is stored and shown at once, every label included;
// the chosen button of each row is marked.
// Buttons under `card`, by name: "lang_<code>" (lang_de, lang_pt-BR ...), "size_0".."size_2",
// "contrast_off", "contrast_on".
#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace game {

class ReadingPanel : public fw::Component {
    FW_CLASS(ReadingPanel)
public:
    fw::Ref<fw::Node> card;  // the card with the rows of buttons

    void Reflect(fw::Reflector& r) override;
    void Open();
    void Close();
    void ChooseLanguage(const std::string& code);
    void ChooseTextSize(int size);        // 0 normal, 1 large, 2 largest
    void ChooseContrast(int on);          // 0 off, 1 on
    // Marks the current choices on the buttons.
    void MarkChoices();

private:
    void Mark(const std::string& buttonName, bool chosen);
};

}  // namespace game
