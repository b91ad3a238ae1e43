// Level_210: a level whose components finish it by themselves (here the campfire that grows
// with each tap and the camper who cheers when it is big enough). The script keeps only the
// base step report and holds no rule.
#include "core/Level.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_210 : public Level {
    FW_CLASS(Level_210)
public:
    void OnUpdate() override { Level::OnUpdate(); }
};

FW_REGISTER(Level_210);

}  // namespace game
