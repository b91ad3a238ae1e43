// Level_100: the morning sun pours onto the vampire. A swipe down draws the curtain; the
// sunlight goes and the room turns cosy. The downward swipe stays raised once seen.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_100 : public Level {
    FW_CLASS(Level_100)
public:
    fw::Ref<fw::Node> Curtain, Sunlight;   // the curtain gathered up, the beam of sun
    fw::Ref<fw::Node> Curtain1, Image;     // the drawn curtain, the cosy room
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Curtain", Curtain);
        r.field("Sunlight", Sunlight);
        r.field("Curtain1", Curtain1);
        r.field("Image", Image);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Curtain", &Curtain},
                           {"Sunlight", &Sunlight},
                           {"Curtain1", &Curtain1},
                           {"Image", &Image}});
    }

    void Start() override { boolItem = false; }

    void Update() override {
        if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeD, false)) return;
        boolItem = true;
        idiom::HideAll({Curtain, Sunlight});
        idiom::ShowAll({Curtain1, Image});
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_100);

}  // namespace game
