// Level_89: a spider dangles on its thread right in front of a frightened face. A slide
// across the thread (a node tagged "link") cuts it and the spider scuttles off. Touching
// the thread without sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_89 : public Level {
    FW_CLASS(Level_89)
public:
    fw::Ref<fw::Node> Spider, Spider1;   // dangling on its thread, scuttling away
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
