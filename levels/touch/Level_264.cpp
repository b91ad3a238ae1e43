// Level_264: spread two fingers on the picture to blow it up; at twice its size the level
// is solved. Pinching it smaller does nothing.
#include "levels/touch/PinchScaleLevel.h"
#include "platform/core/Math.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_264 : public PinchScaleLevel {
    FW_CLASS(Level_264)
public:
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_264() : PinchScaleLevel(true) { prevPos = {0, 0, 0}; }
};

FW_REGISTER(Level_264);

}  // namespace game
