#include "levels/component/ReportWinLevel.h"

#include <set>
#include <string>

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/input/PointerRelay.h"
#include "platform/scene/Registry.h"

namespace game {

void ReportWinLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
    r.field("lock", lock);
    r.field("decoys", decoys);
    r.field("decoyLift", decoyLift);
    r.field("decoyHideHint", decoyHideHint);
    r.handler("DragDecoy", &ReportWinLevel::DragDecoy);
    r.handler("EndDragDecoy", &ReportWinLevel::EndDragDecoy);
    r.handler("TapScenery", &ReportWinLevel::TapScenery);
}

void ReportWinLevel::Validate(fw::ValidationReport& report) const {
    if (after && !before) report.Missing("before");
    for (auto& n : decoys)
        if (!n) report.Problem("an entry of decoys is not set");
    std::set<std::string> bound = idiom::BoundHandlers(this);
    if ((bound.count("DragDecoy") || bound.count("EndDragDecoy")) && decoys.empty())
        report.Missing("decoys");
}

void ReportWinLevel::Start() {
    Level::Start();
    homes_ = {};
    for (auto& n : decoys) homes_.Add(n.get());
}

void ReportWinLevel::OnUpdate() {
    Level::OnUpdate();
    idiom::Hide(before);
    idiom::Show(after);
    if (lock) lock->SetEnabled(false);
    if (idiom::Live(this)) idiom::WinCheck();
}

void ReportWinLevel::HoldDecoy(bool held) {
    if (auto* slash = node()->GetComponent<Swipe>()) slash->SetEnabled(!held);
}

void ReportWinLevel::DragDecoy(fw::Node* n) {
    if (decoyHideHint) HideHint();
    HoldDecoy(true);
    if (decoyLift)
        idiom::LiftFollow(n);
    else
        idiom::FollowZ(n);
}

void ReportWinLevel::EndDragDecoy(fw::Node* n) {
    HoldDecoy(false);
    if (decoyLift)
        idiom::LiftMiss(n, homes_);
    else
        homes_.Miss(n);
}

// The levels that are this rule under their own name (their templates set the fields).
// Slash detector over the fogged window panes.
FW_LEVEL(Level_36, ReportWinLevel);
// Drag-to-target component for the snowman's missing nose.
FW_LEVEL(Level_37, ReportWinLevel);
// Slash detector over the drawn curtains.
FW_LEVEL(Level_38, ReportWinLevel);
// The sofa cushion pulled off uncovers the game controller; the TV, the plant and the cat
// take a tap and do nothing.
FW_LEVEL(Level_40, ReportWinLevel);
// Drag-to-target component for the rain cloud.
FW_LEVEL(Level_46, ReportWinLevel);
// Slash detector over the mud on the puppy.
FW_LEVEL(Level_48, ReportWinLevel);
// Drag-to-target component for the rising sun.
FW_LEVEL(Level_49, ReportWinLevel);
// Slash detector over the spider's web.
FW_LEVEL(Level_50, ReportWinLevel);
// The coin dropped into the piggy bank: the sad piggy gives way to the happy one.
FW_LEVEL(Level_52, ReportWinLevel);
// The fish on the hook: the slack line gives way to the taut one.
FW_LEVEL(Level_55, ReportWinLevel);
// Drag-away component for the cat on guard.
FW_LEVEL(Level_56, ReportWinLevel);
// A pinch zoom that wins when the tiny letter is spread to twice its size; the cup and the
// glasses are decoys.
FW_LEVEL(Level_58, ReportWinLevel);
// The chick carried back to its nest; its relay is locked.
FW_LEVEL(Level_71, ReportWinLevel);
// The jar lid pulled off; its relay is locked.
FW_LEVEL(Level_72, ReportWinLevel);
// The battery dropped in the robot's chest; the banana and the coffee on the shelf are decoys
// (their drag hides the hint).
FW_LEVEL(Level_73, ReportWinLevel);
// Slash detector over the candle flames.
FW_LEVEL(Level_75, ReportWinLevel);
// A pinch zoom that wins when the huge sandwich is pinched to half its size; milk, apple and knife
// are decoys.
FW_LEVEL(Level_96, ReportWinLevel);
// A pinch zoom that wins when the tiny pizza is spread to twice its size; the drinks and the
// cutter are decoys.
FW_LEVEL(Level_98, ReportWinLevel);
// The ice cube dropped in grandma's tea; the steam is hidden.
FW_LEVEL(Level_101, ReportWinLevel);
// A pinch zoom that wins when the elephant is pinched small enough to ride the car; car, tree and
// pump are decoys.
FW_LEVEL(Level_102, ReportWinLevel);
// A slash detector over the ants marching across the picnic blanket.
FW_LEVEL(Level_105, ReportWinLevel);
// Drag-to-target component for the snail's skateboard ride.
FW_LEVEL(Level_124, ReportWinLevel);
// Slash detector over the wrong answer on the board.
FW_LEVEL(Level_125, ReportWinLevel);
// Drag-away component for the cloud in front of the sun.
FW_LEVEL(Level_126, ReportWinLevel);
// A pinch zoom that wins when the big present is pinched small enough to post; stamp, letters and
// dog are decoys.
FW_LEVEL(Level_136, ReportWinLevel);
// The melting ice cream put in the freezer; the melting one is hidden.
FW_LEVEL(Level_142, ReportWinLevel);
// The bamboo fed to the panda; the bone, the fish and the cheese are decoys.
FW_LEVEL(Level_144, ReportWinLevel);
// Slash detector over the dust on the old photo; the dust is hidden.
FW_LEVEL(Level_154, ReportWinLevel);
// The crate pushed away from the dog flap; the crate is hidden.
FW_LEVEL(Level_158, ReportWinLevel);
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
// A pinch zoom that wins when the tiny balloon is spread to twice its size; the cake and the gifts
// are decoys.
FW_LEVEL(Level_186, ReportWinLevel);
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
// The ladder against the tree: the stuck cat gives way to the rescued one.
FW_LEVEL(Level_228, ReportWinLevel);
// Drag-to-target component for the melting snowman.
FW_LEVEL(Level_229, ReportWinLevel);
// The lamp's pull cord pulled down: the dark room gives way to the lit one.
FW_LEVEL(Level_232, ReportWinLevel);
// The coin's drop into the slot; the cookie is a decoy.
FW_LEVEL(Level_236, ReportWinLevel);
// Slash detector over the silver panels of a scratch card.
FW_LEVEL(Level_239, ReportWinLevel);
// Slash detector over the flies above the cake.
FW_LEVEL(Level_242, ReportWinLevel);
// Drag-to-target component for the car's missing wheel.
FW_LEVEL(Level_252, ReportWinLevel);
// Slash detector over the grumpy cat.
FW_LEVEL(Level_255, ReportWinLevel);
// The crown on the king's head; the two hats are lifted decoys.
FW_LEVEL(Level_258, ReportWinLevel);
// The plaster on the torn heart mends it; the honey pot is a lifted decoy.
FW_LEVEL(Level_260, ReportWinLevel);
// Slash across the pile of leaves: the worried girl gives way to the happy one.
FW_LEVEL(Level_271, ReportWinLevel);
// The battery's drop: the flat robot gives way to the charged one.
FW_LEVEL(Level_273, ReportWinLevel);
// Slash across the mooring rope: the moored boat gives way to the sailing one.
FW_LEVEL(Level_274, ReportWinLevel);
// The doormat moved aside; the flowerpot is a lifted decoy.
FW_LEVEL(Level_278, ReportWinLevel);

}  // namespace game
