// CrossAdsPrefab: the cross-promotion widget, at the root of the widget template. It names
// the widget's parts for TBcrossinstall: the frame, the video screen (an image with a UI
// group), the install button area shown with the screen, and the label under the video with
// the promoted game's name. A tap on the widget's button runs OnClickCross, which
// TBcrossinstall sets (assigned, not added: one tap opens one link however often the widget
// was shown). curveIn names the ease of the screen's pop-in.
#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace fw {
class Label;
}

namespace game {

class CrossAdsPrefab : public fw::Component {
    FW_CLASS(CrossAdsPrefab)
public:
    fw::Ref<fw::Node> farther;          // the widget's frame
    fw::Ref<fw::Label> txtShowName;     // the promoted game's name, or "Connect Internet!"
    fw::Ref<fw::Node> tv;               // the video screen: an image and a UI group
    fw::Ref<fw::Node> obcrossinstall;   // the install button area
    std::string curveIn = "OutBack";    // ease of the pop-in, by name
    std::function<void()> OnClickCross; // what a tap does (set by TBcrossinstall)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    // The widget's button: runs OnClickCross when it is set.
    void ClickCross();
};

}  // namespace game
