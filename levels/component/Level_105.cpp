// Level_105: the puzzle lives in a component of the template (a slash detector over the flies
// on the picnic). On its step report the script runs the win check; it does not run the base.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_105 : public Level {
    FW_CLASS(Level_105)
public:
    void OnUpdate() override {
        if (idiom::Live(this)) idiom::WinCheck();
    }
};

FW_REGISTER(Level_105);

}  // namespace game
