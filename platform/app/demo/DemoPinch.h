// DemoPinch: the pinch-scalable picture of the engine demo. Two fingers that go down over
// the picture scale it by how far they spread or close; the mouse wheel over it does the
// same on a desktop. The scale stays between minScale and maxScale.
#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace fw {

class DemoPinch : public Component {
    FW_CLASS(DemoPinch)
public:
    float minScale = 0.5f;
    float maxScale = 2.5f;
    Ref<Label> status;  // tells the new size when a pinch ends

    void Reflect(Reflector& r) override;
    void Update() override;

    // True while two fingers are pinching the picture.
    bool IsPinching() const { return pinching_; }

private:
    bool IsOver(Vec2 screenPx) const;
    void SetScale(float s);
    void Report();

    bool pinching_ = false;
    float startDistance_ = 1;
    float startScale_ = 1;
};

}  // namespace fw
