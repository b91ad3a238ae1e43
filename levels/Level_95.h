// Level_95: tap the book three times, each shake a little harder and silent. The third
// takes its button away and solves the level; 0.3 s later the book shows what it held.
#pragma once
#include "core/Level.h"

namespace game {

class Level_95 : public Level {
    FW_CLASS(Level_95)
public:
    fw::Ref<fw::Node> Book, Book1;   // the shaken book, and the book after the shaking
    fw::Ref<fw::Node> ButtonBook;    // the button over the book
    int k = 0;

    // Seconds after the third tap until Book1 replaces Book.
    static constexpr float kLadderDelay = 0.3f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();

private:
    fw::Routine DelayLadder();
};

}  // namespace game
