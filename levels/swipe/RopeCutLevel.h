// RopeCutLevel: cut the rope. A slide that crosses a rope piece (a node tagged "link") cuts
// it: the piece goes, the whole rope `Cord` gives way to the cut rope `Cord1` and the level
// is solved. Touching the rope without sliding does nothing. The levels of this rule are
// thin subclasses that give the class name and, in their constructor, the template's names
// of the pair where they are not `Cord` and `Cord1`.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class RopeCutLevel : public Level {
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the whole rope, the cut rope
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;

protected:
    // whole, cut: the template's field names of Cord and Cord1 (string literals).
    explicit RopeCutLevel(const char* whole = "Cord", const char* cut = "Cord1")
        : wholeName_(whole), cutName_(cut) {}

    // The cut also switches the slide detector on the level's node off.
    bool stopSlideOnCut = false;

private:
    const char* wholeName_;
    const char* cutName_;
};

}  // namespace game
