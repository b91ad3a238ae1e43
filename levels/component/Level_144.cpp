// Level_144: the puzzle lives in a component of the template (the bamboo fed to the panda);
// the script runs the base and the win check on its step report. The listed decoys are
// served by one handler pair: a dropped decoy plays the fail sound, and every listed node of
// its name goes back to its own default position.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_144 : public Level {
    FW_CLASS(Level_144)
public:
    std::vector<fw::Ref<fw::Node>> objDrags;  // decoys
    std::vector<fw::Vec2> posDefaults;        // their default local positions (first enable)

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrags", objDrags);
        r.handler("DragItem", &Level_144::DragItem);
        r.handler("EndDrag", &Level_144::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        if (objDrags.empty()) report.Missing("objDrags");
        for (auto& n : objDrags)
            if (!n) report.Problem("an entry of objDrags is not set");
    }

    void Start() override {
        posDefaults.clear();
        for (auto& n : objDrags) posDefaults.push_back(idiom::DefaultPosition(n.get()));
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void DragItem(fw::Node* node) {
        HideHint();
        idiom::FollowZ(node);
    }

    void EndDrag(fw::Node* node) {
        idiom::PlayFail();
        if (!node) return;
        for (size_t i = 0; i < objDrags.size() && i < posDefaults.size(); ++i)
            if (objDrags[i] && objDrags[i]->name == node->name)
                idiom::SnapBack(objDrags[i].get(), posDefaults[i]);
    }
};

FW_REGISTER(Level_144);

}  // namespace game
