// Level_95: tap the book three times, each shake a little harder and silent. The third
// takes its button away and solves the level; 0.3 s later the book shows what it held.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_95 : public Level {
    FW_CLASS(Level_95)
public:
    fw::Ref<fw::Node> Book, Book1;   // the shaken book, and the book after the shaking
    fw::Ref<fw::Node> ButtonBook;    // the button over the book
    int k = 0;

    // Seconds after the third tap until Book1 replaces Book.
    static constexpr float kLadderDelay = 0.3f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Book", Book);
        r.field("Book1", Book1);
        r.field("ButtonBook", ButtonBook);
        r.handler("TapItem", &Level_95::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Book", &Book},
                           {"Book1", &Book1},
                           {"ButtonBook", &ButtonBook}});
    }

    void TapItem() {
        ++k;
        if (k < 3) {
            idiom::Shake(Book, idiom::Escalate(k, {1, 1.2f}));
        } else if (k == 3) {
            idiom::Shake(Book, 1.5f);
            idiom::Hide(ButtonBook);
            StartRoutine(DelayLadder());
            HideHint();
            idiom::WinCheck();
        }
    }

private:
    fw::Routine DelayLadder() {
        co_await fw::WaitSeconds(kLadderDelay);
        idiom::Replace(Book, Book1);
    }
};

FW_REGISTER(Level_95);

}  // namespace game
