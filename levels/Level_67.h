// Level_67: the afternoon sun glares on the television. A swipe down pulls the blind; the
// cabinet's two doors open and close on a tap (sunglasses inside, but they do not help).
#pragma once
#include "core/Level.h"

namespace game {

class Level_67 : public Level {
    FW_CLASS(Level_67)
public:
    fw::Ref<fw::Node> Blank, Blank1;                              // blind rolled up, pulled down
    fw::Ref<fw::Node> CabinetWingRight, CabinetWingRight1;        // right door closed, open
    fw::Ref<fw::Node> CabinetWingLeft, CabinetWingLeft1;          // left door closed, open
    fw::ClipPtr audioClip;                                        // the doors' creak
    bool isRightOpen = false, isLeftOpen = false;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void TapCabinetRight();
    void TapCabinetLeft();

private:
    void Toggle(bool& open, fw::Node* closed, fw::Node* opened);
};

}  // namespace game
