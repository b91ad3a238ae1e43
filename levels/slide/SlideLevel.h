// SlideLevel: one thing slides along one axis under the finger (x, or y when "vertical"),
// its local coordinate kept within "slideMin".."slideMax" (parent units; either may be left
// out). Let go within "offsetWin" world units of its target it is solved: snapped onto the
// target when "snap", the "winHide" nodes hidden, its relay locked and the win check run
// (Solved, which a rule with a second step overrides). Let go anywhere else it slides back
// with the fail sound. The grab plays "audioClip", or the level's own source when
// "ownSound". The "decoys" follow the finger and always go back with the fail sound (their
// relays bind DragDecoy(node) and EndDragDecoy(node)).
#pragma once
#include <limits>
#include <vector>

#include "core/Level.h"
#include "idioms/Drag.h"
#include "idioms/Outcome.h"
#include "platform/audio/AudioSource.h"

namespace game {

class SlideLevel : public Level {
public:
    fw::Ref<fw::Node> objDrag, target;
    float offsetWin = 0.5f;          // reach of the target, world units
    bool vertical = false;           // slides along y, not x
    float slideMin = -std::numeric_limits<float>::infinity();
    float slideMax = std::numeric_limits<float>::infinity();
    bool snap = false;               // the solved slide sits exactly on the target
    std::vector<fw::Ref<fw::Node>> winHide;
    fw::ClipPtr audioClip;           // played at the grab
    bool ownSound = false;           // the grab plays the level's own audio source instead
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 posDefault;
    bool hintUsed = false;           // the level's hint was shown when a slide began

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    // Hides the level's hint (noting that it was in use), then slides.
    virtual void Drag();
    void EndDrag();
    void DragDecoy(fw::Node* n);
    void EndDragDecoy(fw::Node* n);

protected:
    // The grab sound on the first event of a gesture, then the move along the axis.
    void SlideUnderFinger();
    // The slide let go on its target: locks the relay and runs the win check.
    virtual void Solved();

    idiom::Slide slide_;

private:
    fw::Ref<fw::AudioSource> audioSource_;
    idiom::DecoyList decoys_;
};

}  // namespace game
