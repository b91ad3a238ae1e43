// Level_127: three buttons. The green one lifts mainMC by 97 units and, once it is up,
// solves the level. The red and the yellow ones send supportMC up to the same height and
// back down again. Every button works once and then shows its pressed picture.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_127 : public Level {
    FW_CLASS(Level_127)
public:
    fw::Ref<fw::Node> btnGreen, btnRed, btnYellow;
    fw::Sprite greenClicked, redClicked, yellowClicked;   // pressed pictures
    fw::Ref<fw::Node> mainMC, supportMC;                  // the lifted ones (siblings)
    fw::ClipPtr audioClip, audioClip1;                    // decoy lift, main lift

    // The lift, parent units, and each way of it, seconds.
    static constexpr float kLift = 97;
    static constexpr float kLiftSeconds = 0.75f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btnGreen", btnGreen);
        r.field("btnRed", btnRed);
        r.field("btnYellow", btnYellow);
        r.field("greenClicked", greenClicked);
        r.field("redClicked", redClicked);
        r.field("yellowClicked", yellowClicked);
        r.field("mainMC", mainMC);
        r.field("supportMC", supportMC);
        r.field("audioClip", audioClip);
        r.field("audioClip1", audioClip1);
        r.handler("TapGreenBtn", &Level_127::TapGreenBtn);
        r.handler("TapRedBtn", &Level_127::TapRedBtn);
        r.handler("TapYellowBtn", &Level_127::TapYellowBtn);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btnGreen", &btnGreen},
                           {"btnRed", &btnRed},
                           {"btnYellow", &btnYellow},
                           {"mainMC", &mainMC},
                           {"supportMC", &supportMC}});
    }

    void TapGreenBtn() {
        idiom::PlayTap();
        HideHint();
        idiom::SetTappable(btnGreen, false);
        idiom::SetPicture(btnGreen, greenClicked);
        idiom::PlayClip(audioClip1);
        if (!mainMC) return;
        fw::Tw::LocalMoveY(mainMC, mainMC->localPosition.y + kLift, kLiftSeconds)
            ->OnComplete([] { idiom::WinCheck(); });
    }

    void TapRedBtn() { Decoy(btnRed, redClicked); }

    void TapYellowBtn() { Decoy(btnYellow, yellowClicked); }

private:
    void Decoy(fw::Node* btn, const fw::Sprite& clicked) {
        HideHint();
        idiom::PlayTap();
        idiom::SetTappable(btn, false);
        idiom::SetPicture(btn, clicked);
        idiom::PlayClip(audioClip);
        if (!mainMC || !supportMC) return;
        const float rest = mainMC->localPosition.y;
        fw::Ref<fw::Node> support = supportMC;
        fw::Tw::LocalMoveY(supportMC, rest + kLift, kLiftSeconds)->OnComplete([support, rest] {
            if (support) fw::Tw::LocalMoveY(support, rest, kLiftSeconds);
        });
    }
};

FW_REGISTER(Level_127);

}  // namespace game
