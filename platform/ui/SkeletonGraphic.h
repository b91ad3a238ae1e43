// SkeletonGraphic: stand-in for a skeletal-animation character. It draws its picture (an
// emoji or shape) over its rectangle with a small motion chosen by the name of the animation
// playing (see PictureMotion.h), tinted by its colour (color.a is the tint opacity fades use).
// Animations play on numbered tracks, looping or once; each lasts `defaultDuration` seconds
// unless listed in animationNames/animationDurations. The highest track playing sets the
// motion. Queued animations (AddAnimation) start when the one before ends (a looping one at
// the end of its current loop), after their delay.
// Template shorthand: "skeleton": "🐶" (the picture), or "skeleton": {"picture": ..., ...}.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PictureMotion.h"

namespace fw {

// One animation on a track.
struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
    float time = 0;          // seconds played (game time x timeScale)
    float duration = 1;      // seconds per cycle
    float delay = 0;         // queued entries: seconds after the previous one ends
    bool complete = false;   // a non-looping entry reached its end
};

class SkeletonGraphic : public Graphic {
    FW_CLASS(SkeletonGraphic)
public:
    Sprite picture;
    bool preserveAspect = true;
    std::string startingAnimation;       // set on track 0 at start ("" none)
    bool startingLoop = true;
    float timeScale = 1;
    float defaultDuration = 1;           // seconds
    std::vector<std::string> animationNames;
    std::vector<float> animationDurations;  // seconds, same order as animationNames

    // Called when an entry completes (every loop of a looping one): track, animation name.
    std::vector<std::function<void(int, const std::string&)>> onComplete;

    void Reflect(Reflector& r) override;
    void Start() override;
    void Update() override;
    // A looping animation is a decoration (idle rate); one playing once, or a queue, runs at
    // the full rate; nothing when every track has ended.
    FrameNeed WantsFrame() const override;
    void Draw(DrawContext& ctx) override;
    Rect LocalBounds() const override;

    // Plays name on track now, replacing what plays there and dropping the queue. The entry
    // stays valid until the track changes again.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues name on track after what plays (or queued) there; plays at once on an empty track.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Name of the animation playing on track ("" when none).
    std::string CurrentAnimation(int track) const;
    // The entry playing on track, or null.
    TrackEntry* GetCurrent(int track);
    // True when a non-looping entry on track reached its end and nothing is queued after it,
    // or the track is empty. Looping entries never complete.
    bool IsComplete(int track) const;
    // Empties every track (the picture rests).
    void ClearTracks();
    // Empties one track.
    void ClearTrack(int track);
    // Duration of an animation, seconds.
    float AnimationDuration(const std::string& name) const;
    // The pose now (rest when nothing plays).
    PictureMotion CurrentMotion() const;
    // Advances the tracks by dt seconds of game time (Update does this each frame).
    void Advance(float dt);

private:
    struct Track {
        bool playing = false;
        TrackEntry current;
        std::deque<TrackEntry> queue;
        float endedFor = 0;   // seconds since the current entry ended, while a queue waits
        bool ended = false;
    };
    TrackEntry MakeEntry(int track, const std::string& name, bool loop, float delay) const;
    std::map<int, Track> tracks_;
};

}  // namespace fw
