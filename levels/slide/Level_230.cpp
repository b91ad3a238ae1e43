// Level_230: the ship is ready but its sail is down. The sail slides up the mast (never
// below where it lies, never past the top); hoisted high enough it fills with wind and the
// level is won, otherwise it drops back down. The things on deck are decoys: picked up,
// they go back with the fail sound.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_230 : public Level {
    FW_CLASS(Level_230)
public:
    fw::Ref<fw::Node> objDrag;
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 posDefault;             // the sail's default world position

    // The hoist counts from this local y; the sail stops at the top, parent units.
    static constexpr float kWinY = 140;
    static constexpr float kTopY = 260;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("decoys", decoys);
        r.handler("Drag", &Level_230::Drag);
        r.handler("EndDrag", &Level_230::EndDrag);
        r.handler("DragDecoy", &Level_230::DragDecoy);
        r.handler("EndDragDecoy", &Level_230::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}});
    }

    void Start() override {
        if (objDrag) posDefault = objDrag->Position().xy();
        decoys_.Reset(decoys);
    }

    void Drag() {
        if (!objDrag) return;
        slide_.Drag(objDrag);
        fw::Vec3 w = objDrag->Position();
        if (w.y < posDefault.y) {
            w.y = posDefault.y;
            objDrag->SetPosition(w);
        }
        if (objDrag->localPosition.y >= kTopY)
            objDrag->localPosition = {objDrag->localPosition.x, kTopY, 0};
    }

    void EndDrag() {
        slide_.End();
        if (objDrag && objDrag->localPosition.y >= kWinY) {
            HideHint();
            idiom::LockRelay(objDrag);
            idiom::WinCheck();
            return;
        }
        idiom::PlayFail();
        if (objDrag) objDrag->SetPosition({posDefault.x, posDefault.y, 0});
    }

    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

private:
    idiom::Slide slide_ = idiom::Slide::Y();
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_230);

}  // namespace game
