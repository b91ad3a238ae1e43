// Toast: a short line near the bottom of the screen saying what just happened ("Saved to
// ..."), drawn over every screen and popup. It shows at once, stays showSeconds and fades
// out over fadeSeconds; a new line replaces the one showing. Every line is also logged
// ("Toast: ..."), so headless runs and scripts see it.
#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/text/Strings.h"

namespace fw {
class Label;
class CanvasGroup;
}

namespace game {

class Toast : public fw::Component {
    FW_CLASS(Toast)
public:
    static inline fw::Ref<Toast> instance;

    fw::Ref<fw::Node> container;       // the pill; hidden while there is nothing to say
    fw::Ref<fw::Label> text;
    fw::Ref<fw::CanvasGroup> group;    // the pill's opacity
    float showSeconds = 2.5f;
    float fadeSeconds = 0.3f;

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    // Says a text on the game's toast, in the current language (only logs it when the scene
    // has no toast). The texts a toast says are declared with shownIn "ui/Toast:Pill/Text".
    static void Show(const fw::CodeText& text, const fw::TextArgs& args = {});
    // Shows a text on this toast.
    void Present(const fw::CodeText& text, const fw::TextArgs& args = {});
    // The line showing now, empty when quiet.
    std::string Showing() const;

private:
    int generation_ = 0;  // a newer line cancels the older line's fade
};

}  // namespace game
