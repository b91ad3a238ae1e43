#include "levels/component/ReportWinLevel.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void ReportWinLevel::OnUpdate() {
    Level::OnUpdate();
    if (!idiom::Live(this)) return;
    if (winOnReport)
        DOWin();
    else
        idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// Slash detector over the fogged window panes.
FW_LEVEL(Level_36, ReportWinLevel);
// Drag-to-target component for the snowman's missing nose.
FW_LEVEL(Level_37, ReportWinLevel);
// Slash detector over the drawn curtains.
FW_LEVEL(Level_38, ReportWinLevel);
// Drag-to-target component for the rain cloud.
FW_LEVEL(Level_46, ReportWinLevel);
// Slash detector over the mud on the puppy.
FW_LEVEL(Level_48, ReportWinLevel);
// Drag-to-target component for the rising sun.
FW_LEVEL(Level_49, ReportWinLevel);
// Slash detector over the spider's web.
FW_LEVEL(Level_50, ReportWinLevel);
// Drag-away component for the cat on guard.
FW_LEVEL(Level_56, ReportWinLevel);
// Slash detector over the candle flames.
FW_LEVEL(Level_75, ReportWinLevel);
// Drag-to-target component for the snail's skateboard ride.
FW_LEVEL(Level_124, ReportWinLevel);
// Slash detector over the wrong answer on the board.
FW_LEVEL(Level_125, ReportWinLevel);
// Drag-away component for the cloud in front of the sun.
FW_LEVEL(Level_126, ReportWinLevel);
// Slash detector over the snow on the windscreen.
FW_LEVEL(Level_173, ReportWinLevel);
// Drag-to-target component for the king's crown.
FW_LEVEL(Level_176, ReportWinLevel);
// Slash detector over the ribbons of the present.
FW_LEVEL(Level_177, ReportWinLevel);
// Drag-to-target component for the fish that jumped out of its bowl.
FW_LEVEL(Level_179, ReportWinLevel);
// Drag-to-target component for the astronaut's trip home.
FW_LEVEL(Level_180, ReportWinLevel);
// Drag-to-target component for the TV's plug.
FW_LEVEL(Level_201, ReportWinLevel);
// Slash detector over the stains on the plate.
FW_LEVEL(Level_205, ReportWinLevel);
// Drag-to-target component for the frog and its lily pad.
FW_LEVEL(Level_206, ReportWinLevel);
// Drag-away component for the big leaf that hides the ladybird.
FW_LEVEL(Level_208, ReportWinLevel);
// Slash detector over the steamed-up lenses.
FW_LEVEL(Level_209, ReportWinLevel);
// Drag-to-target component for the kite lifted into the wind.
FW_LEVEL(Level_221, ReportWinLevel);
// Drag-to-target component for the melting snowman.
FW_LEVEL(Level_229, ReportWinLevel);
// Slash detector over the silver panels of a scratch card.
FW_LEVEL(Level_239, ReportWinLevel);
// Slash detector over the flies above the cake.
FW_LEVEL(Level_242, ReportWinLevel);

}  // namespace game
