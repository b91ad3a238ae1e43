// RopeCutLevel: cut the rope. A slash that crosses a rope piece (a node tagged "link") cuts
// it: the piece goes, the nodes of `hide` give way to those of `show` and the level is
// solved. A slash is a stroke across the rope (not along it) moving at least `slashSpeed`
// canvas units a second where it crosses the rope (a quick flick does; touching the rope, or dragging a finger slowly over
// it as if to carry something, does nothing); the path between two frames is followed, so
// a quick flick does not skip a thin rope (idiom::Slash). What a member differs in is data
// in its template:
//   slashSpeed       the slash's least speed (canvas units a second)
//   cutClip          played at the cut (optional)
//   fall, fallGoneSeconds   a body that starts falling at the cut and hides after that long
//   stopSlide        the cut also switches the slide detector on the level's node off
//   decoys           things that invite a drag (bound as DragItem1/EndDragItem1,
//                    DragItem2/...): they follow the finger, under `decoyParent` when set,
//                    and go back with the fail sound, under `decoyHome` when set; while one
//                    is held the rope cannot be cut and `cutCollider` (the link) is off.
#pragma once
#include <vector>

#include "core/Level.h"
#include "idioms/Polls.h"

namespace fw {
class AudioSource;
class Collider2D;
}

namespace game {

class RopeCutLevel : public Level {
public:
    static constexpr int kMaxDecoys = 3;   // DragItem1..DragItem3
    static constexpr float kSlashSpeed = 1500;   // canvas units a second: a flick, not a carry

    std::vector<fw::Ref<fw::Node>> hide, show;   // the whole rope, the cut rope
    float slashSpeed = kSlashSpeed;
    fw::ClipPtr cutClip;
    fw::Ref<fw::Node> fall;
    float fallGoneSeconds = 1.5f;
    bool stopSlide = false;
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Ref<fw::Node> decoyParent, decoyHome;
    fw::Ref<fw::Collider2D> cutCollider;

    bool _boolItem = false;   // cut
    bool held = false;        // a decoy is being dragged
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // It follows a slash frame to frame while a finger is down, and waits otherwise.
    fw::FrameNeed WantsFrame() const override;

    // Decoy i of `decoys`: its drag, and its release (always a miss).
    void DragDecoy(int i);
    void EndDragDecoy(int i);

private:
    std::vector<fw::Vec2> decoyDefaults_;
    idiom::Slash slash_;
    void Cut();

};

}  // namespace game
