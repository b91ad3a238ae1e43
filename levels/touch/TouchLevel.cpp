/*
 * Drags decoys and sends them home through one shared table of start positions.
 */
#include "levels/touch/TouchLevel.h"

namespace game {

void TouchLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.handler("DragDecoy", &TouchLevel::DragDecoy);
    r.handler("EndDragDecoy", &TouchLevel::EndDragDecoy);
}

void TouchLevel::DragDecoy(fw::Node* decoy) {
    if (!decoy) return;
    // Recorded once, before Follow moves the node, so later drags keep the first home.
    if (!decoyHomes_.Find(decoy)) decoyHomes_.Add(decoy);
    idiom::Follow(decoy);
}

void TouchLevel::EndDragDecoy(fw::Node* decoy) {
    if (decoy) decoyHomes_.Miss(decoy);
}

}  // namespace game
