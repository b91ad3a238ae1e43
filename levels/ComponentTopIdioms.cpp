/*
 * Adds a sorting-layer change to the shared drag helpers, raising the node on a drag and lowering
 * it on a miss, and builds picture fades from opacity tweens.
 */
#include "levels/ComponentTopIdioms.h"

#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"

namespace game::script {

void LiftFollow(fw::Node* n) {
    SetSortingLayer(n, kLiftedLayer);
    FollowZ(n);
}

void LiftFollowAt(fw::Node* n, float z) {
    if (!n) return;
    SetSortingLayer(n, kLiftedLayer);
    Follow(n);
    // Comes after Follow, so that the requested depth is the one that remains.
    n->localPosition.z = z;
}

void LiftMiss(fw::Node* n, fw::Vec2 def) {
    SetSortingLayer(n, kRestingLayer);
    Miss(n, def);
}

void LiftMiss(fw::Node* n, const Homes& homes) {
    SetSortingLayer(n, kRestingLayer);
    homes.Miss(n);
}

fw::TweenHandle FadeImage(fw::Image* image, float to, float seconds) {
    if (!image) return nullptr;
    fw::Ref<fw::Image> ref = image;
    return fw::Tw::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; },
                      to, seconds, ref);
}

void FadeToPicture(fw::Image* image, const fw::Sprite& picture, float seconds) {
    fw::TweenHandle out = FadeImage(image, 0.f, seconds);
    // No handle means there was no image, so there is nothing to chain on.
    if (!out) return;
    fw::Ref<fw::Image> ref = image;
    out->OnComplete([ref, picture, seconds] {
        // The image may be gone by the time the fade-out ends, so the reference is checked before
        // the picture is changed.
        if (!ref) return;
        ref->sprite = picture;
        FadeImage(ref.get(), 1.f, seconds);
    });
}

}  // namespace game::script
