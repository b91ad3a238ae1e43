// Level_103: the curtain keeps the room dark. Slid to either end of its rail it lets the
// sunshine in and the level is won; let go in between it slides back over the window.
// The things in the room are decoys: picked up, they go back with the fail sound.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Every end within reach counts (and runs the win check) on its own.

class Level_103 : public Level {
    FW_CLASS(Level_103)
public:
    fw::Ref<fw::Node> objDrag;
    std::vector<fw::Ref<fw::Node>> target;   // the rail's ends, tried in order
    float offsetWin = 0.5f;                  // reach of each end, world units (template)
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 posDefault;
    bool isWin = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("offsetWin", offsetWin);
        r.field("decoys", decoys);
        r.handler("Drag", &Level_103::Drag);
        r.handler("EndDrag", &Level_103::EndDrag);
        r.handler("DragDecoy", &Level_103::DragDecoy);
        r.handler("EndDragDecoy", &Level_103::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}});
        if (target.empty()) report.Missing("target");
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        decoys_.Reset(decoys);
    }

    void OnUpdate() override {}

    void Drag() {
        isWin = false;
        HideHint();
        slide_.Drag(objDrag);
    }

    void EndDrag() {
        slide_.End();
        bool matched = false;
        for (const auto& end : target) {
            if (!idiom::Dropped(objDrag, end.get(), offsetWin)) continue;
            matched = true;
            isWin = true;
            idiom::WinCheck();
            idiom::LockRelay(objDrag);
        }
        if (!matched) idiom::Miss(objDrag, posDefault);
    }

    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

private:
    idiom::Slide slide_ = idiom::Slide::X();
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_103);

}  // namespace game
