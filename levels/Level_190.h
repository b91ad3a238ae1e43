// Level_190: the campfire has got out of hand and a bucket of water hangs right above it.
// A slide across the bucket's rope (a node tagged "link") cuts it: the bucket drops under
// gravity onto the flames, the fire goes out in a puff of steam and the level is solved
// while the bucket is still falling. Touching the rope without sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_190 : public Level {
    FW_CLASS(Level_190)
public:
    fw::Ref<fw::Node> Cord;          // the whole rope and the roaring fire
    fw::Ref<fw::Node> Cord1, Cord2;  // the cut rope, the steam over the doused fire
    fw::Ref<fw::Node> Sum;           // the bucket: a static body that falls once cut
    fw::ClipPtr audioClip;           // the snap of the rope
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;

private:
    void DelayCord();
};

}  // namespace game
