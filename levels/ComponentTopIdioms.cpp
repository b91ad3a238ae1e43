#include "levels/ComponentTopIdioms.h"

namespace game::script {

void LiftFollow(fw::Node* n) {
    SetSortingLayer(n, kLiftedLayer);
    FollowZ(n);
}

void LiftMiss(fw::Node* n, fw::Vec2 def) {
    SetSortingLayer(n, kRestingLayer);
    Miss(n, def);
}

void LiftMiss(fw::Node* n, const Homes& homes) {
    SetSortingLayer(n, kRestingLayer);
    homes.Miss(n);
}

}  // namespace game::script
