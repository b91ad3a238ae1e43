// Level_148: a cloud sits on the sun and the sunflower droops. A swipe to the right blows
// the cloud aside. Taps on the trees only rustle them, a little harder each time. Every
// rightward swipe is used up when seen; only the first one does anything.
#pragma once
#include "core/Level.h"

namespace game {

class Level_148 : public Level {
    FW_CLASS(Level_148)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the cloud over the sun, blown aside
    fw::Ref<fw::Node> Trees;       // rustle when tapped
    int k = 0;                     // taps on the trees
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void TapTrees();
};

}  // namespace game
