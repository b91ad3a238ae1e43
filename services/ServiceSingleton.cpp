/*
 * Moves a live node to the top of the scene unless it is already there.
 */
#include "services/ServiceSingleton.h"

namespace game {

void KeepAcrossScenes(fw::Node* node) {
    if (!node || node->IsDestroyed() || !node->engine()) return;
    if (node->Parent() == node->engine()->Root()) return;
    node->SetParent(nullptr, true);
}

}  // namespace game
