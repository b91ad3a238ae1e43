// PaintingSwapLevel: two paintings hang in each other's place. Dropping either one onto the
// other makes them trade places and solves the level; a drop elsewhere sends both home with
// the fail sound. Whether the two meet is their distance (closer than kDropRadius) or, where
// the level says so, the contact flag of the trigger on the first painting. Levels of this
// rule are subclasses that give the class name, set their options in the constructor and
// replace `Trade` where the meeting does something else. The template's "decoys" follow the
// finger and go back with the fail sound (relays bind DragDecoy(node) / EndDragDecoy(node)).
#pragma once
#include <vector>

#include "levels/swap/PaintPairLevel.h"
#include "idioms/Outcome.h"

namespace game {

class PaintingSwapLevel : public PaintPairLevel {
public:
    std::vector<fw::Ref<fw::Node>> decoys;
    bool _boolDrag1 = false, _boolDrag2 = false;

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void DragPaint(int which) override;
    void EndDragPaint(int which) override;
    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

protected:
    // The two meet when the trigger on the first painting reports the contact (instead of
    // their distance).
    bool meetOnContact = false;
    // Every drag event hides the hint (and the meeting does not).
    bool hideHintOnDrag = false;

    // What the meeting does to the pair: by default they trade their home positions.
    virtual void Trade();

private:
    idiom::DecoyList decoys_;
};

}  // namespace game
