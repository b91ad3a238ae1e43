// GalleryReadout: a developer aid for the behaviour gallery (assets/gallery). Each frame it
// writes what a behaviour did into a label, so a reviewer sees it work in the window:
//   mode "swipes"  the last swipe flag of Swipes ("Swipe: left"...), read and cleared the way a
//                  level script reads them
//   mode "scale"   the local scale of `target` ("Scale 0.72")
// Level templates do not use it.
#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace fw {
class Label;
}

namespace game {

class GalleryReadout : public fw::Component {
    FW_CLASS(GalleryReadout)
public:
    fw::Ref<fw::Label> text;    // where the reading is written
    std::string mode = "swipes";
    fw::Ref<fw::Node> target;   // mode "scale": the node whose scale is shown
    std::string prefix;         // written before the reading

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Update() override;
};

}  // namespace game
