// SwipeDownReplaceLevel: a swipe down changes `Sum` for `Sum1` and solves the level. Every
// downward swipe is used up when seen; only the first one does anything. The levels of this
// rule differ in their templates alone and are thin subclasses that give the class name.
#pragma once
#include "core/Level.h"

namespace game {

class SwipeDownReplaceLevel : public Level {
public:
    fw::Ref<fw::Node> Sum, Sum1;   // before and after the swipe
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
