// Horizontal swipe detectors that decide every frame, at the end of their frame update
// (vertical swipes and perfect diagonals are ignored). Both run the shared swipe tracker.
//
//   ViewDrag    raises its static swipe on a left or right swipe (nothing reads it)
//   ViewDarg_1  raises its own swipe; from then on its rectangle grows 10 units a frame
//               while it is at most 400 wide, then it slides to (181, -129) and 1 s later
//               raises ManaLevel's _level
#pragma once
#include "behaviours/Swipes.h"
#include "core/Flags.h"

namespace game {

class ViewDrag : public SwipeTracker, public flags::ViewDrag {
    FW_CLASS(ViewDrag)
public:
    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    // The decision of this frame.
    void test();
};

class ViewDarg_1 : public SwipeTracker {
    FW_CLASS(ViewDarg_1)
public:
    // _boolDum: done, the view has slid away
    bool swipe = false;  // a horizontal swipe has been seen

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    // After the swipe the view grows frame by frame until it slides away.
    fw::FrameNeed WantsFrame() const override {
        fw::FrameNeed need = SwipeTracker::WantsFrame();
        need.Add(fw::FrameNeed::When(swipe && !_boolDum));
        return need;
    }
    void test();

private:
    fw::Routine Delay();
};

}  // namespace game
