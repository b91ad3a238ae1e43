// SlideRevealLevel: the slide (SlideLevel) only uncovers the real step. Solved, it offers the
// second hint ("btnHint2", or "hint2" at once when the level's hint was in use); tapping the
// uncovered button ("btn") then hides "tapHide", shows "tapShow" and wins.
#pragma once
#include "levels/slide/SlideLevel.h"

namespace game {

class SlideRevealLevel : public SlideLevel {
public:
    fw::Ref<fw::Node> hint2, btnHint2;   // second hint and the button that sells it
    fw::Ref<fw::Node> btn;               // the uncovered button
    std::vector<fw::Ref<fw::Node>> tapHide, tapShow;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();
    void BtnHint2();

protected:
    void Solved() override;
};

}  // namespace game
