/*
 * Plays named animations on numbered tracks and turns the highest playing track into a small
 * motion of one picture. SetAnimation and AddAnimation fill a track's current entry and its queue.
 * Advance then moves the clocks on, starts queued entries and calls the onComplete listeners, and
 * Draw asks CurrentMotion for the pose. A timeScale of zero or below stops the clocks, and
 * WantsFrame then asks for no frames.
 */
#include "platform/ui/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(SkeletonGraphic);

namespace {
struct SkeletonShorthand {
    SkeletonShorthand() { Resources::RegisterShorthand("skeleton", "SkeletonGraphic", "picture"); }
} g_skeletonShorthand;
}  // namespace

void SkeletonGraphic::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.field("picture", picture);
    r.field("preserveAspect", preserveAspect);
    r.field("startingAnimation", startingAnimation);
    r.field("startingLoop", startingLoop);
    r.field("timeScale", timeScale);
    r.field("defaultDuration", defaultDuration);
    r.field("animationNames", animationNames);
    r.field("animationDurations", animationDurations);
}

void SkeletonGraphic::Start() {
    // An animation that other code has put on track 0 before Start wins over the starting one.
    if (!startingAnimation.empty() && !GetCurrent(0)) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Update() { Advance(Time::deltaTime); }

FrameNeed SkeletonGraphic::WantsFrame() const {
    if (timeScale <= 0) return FrameNeed::None();
    FrameNeed need;
    for (const auto& [index, t] : tracks_) {
        if (!t.playing) continue;
        // One track with a running one-shot or a waiting queue settles the full rate for the whole
        // graphic, so the search stops here.
        if (!t.queue.empty() || (!t.current.loop && !t.current.complete)) return FrameNeed::Next();
        if (t.current.loop) need.Add(FrameNeed::Idle());
    }
    return need;
}

// The result is above zero whatever the lists hold, because Advance and CurrentMotion divide by
// it. A listed duration of zero or less is passed over, and the last resort is 1 second.
float SkeletonGraphic::AnimationDuration(const std::string& name) const {
    for (size_t i = 0; i < animationNames.size() && i < animationDurations.size(); ++i)
        if (animationNames[i] == name && animationDurations[i] > 0) return animationDurations[i];
    return defaultDuration > 0 ? defaultDuration : 1.f;
}

TrackEntry SkeletonGraphic::MakeEntry(int track, const std::string& name, bool loop, float delay) const {
    TrackEntry e;
    e.track = track;
    e.animation = name;
    e.loop = loop;
    e.duration = AnimationDuration(name);
    e.delay = delay > 0 ? delay : 0;
    return e;
}

TrackEntry* SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    Track& t = tracks_[track];
    t.current = MakeEntry(track, name, loop, 0);
    t.playing = true;
    t.queue.clear();
    t.ended = false;
    t.endedFor = 0;
    return &t.current;
}

TrackEntry* SkeletonGraphic::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Track& t = tracks_[track];
    if (!t.playing) {
        TrackEntry* e = SetAnimation(track, name, loop);
        return e;
    }
    t.queue.push_back(MakeEntry(track, name, loop, delay));
    // This points into the queue. Later additions leave it valid, but it dangles once Advance
    // copies the entry to current and pops it.
    return &t.queue.back();
}

std::string SkeletonGraphic::CurrentAnimation(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.playing ? it->second.current.animation : std::string();
}

TrackEntry* SkeletonGraphic::GetCurrent(int track) {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.playing ? &it->second.current : nullptr;
}

bool SkeletonGraphic::IsComplete(int track) const {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.playing) return true;
    const Track& t = it->second;
    return !t.current.loop && t.current.complete && t.queue.empty();
}

void SkeletonGraphic::ClearTracks() { tracks_.clear(); }
void SkeletonGraphic::ClearTrack(int track) { tracks_.erase(track); }

void SkeletonGraphic::Advance(float dt) {
    dt *= timeScale;
    if (dt <= 0) return;
    std::vector<std::pair<int, std::string>> completed;
    for (auto& [index, t] : tracks_) {
        if (!t.playing) continue;
        TrackEntry& e = t.current;
        float before = e.time;
        e.time += dt;
        if (e.loop) {
            // Counts whole cycles before and after the step: with a duration of 1, going from 0.9
            // to 1.1 gives 0 and 1, so the loop completed. A step over several cycles reports one
            // completion.
            if (std::floor(e.time / e.duration) > std::floor(before / e.duration)) {
                completed.push_back({index, e.animation});
                if (!t.queue.empty() && !t.ended) {
                    t.ended = true;
                    // Keeps the overshoot, 0.1 in that case, towards the queued entry's delay. The
                    // continue stops dt from being added again below.
                    t.endedFor = e.time - std::floor(e.time / e.duration) * e.duration;
                    continue;
                }
            }
        } else if (!e.complete && e.time >= e.duration) {
            e.complete = true;
            completed.push_back({index, e.animation});
            if (!t.ended) {
                t.ended = true;
                t.endedFor = e.time - e.duration;
                continue;
            }
        }
        if (t.ended) t.endedFor += dt;
    }
    // Start queued entries whose delay after the previous end has passed.
    for (auto& [index, t] : tracks_) {
        // A long step can start a one-shot, finish it and reach the next. With 0.5 s since the end
        // and a delay of 0.2, the entry starts at 0.3; if it lasts 0.1, it has already been over
        // for 0.2.
        while (t.playing && t.ended && !t.queue.empty() && t.endedFor >= t.queue.front().delay) {
            float carry = t.endedFor - t.queue.front().delay;
            t.current = t.queue.front();
            t.queue.pop_front();
            t.current.time = carry;
            t.ended = false;
            t.endedFor = 0;
            if (!t.current.loop && t.current.time >= t.current.duration) {
                t.current.complete = true;
                t.ended = true;
                t.endedFor = t.current.time - t.current.duration;
            }
        }
    }
    // Listeners run after both loops and get copied names, so they may set or clear tracks without
    // breaking the iteration. Copying the list lets them change onComplete too. Queued entries
    // have already started by now.
    for (auto& [track, name] : completed) {
        auto listeners = onComplete;
        for (auto& fn : listeners)
            if (fn) fn(track, name);
    }
}

PictureMotion SkeletonGraphic::CurrentMotion() const {
    for (auto it = tracks_.rbegin(); it != tracks_.rend(); ++it) {
        const Track& t = it->second;
        if (!t.playing) continue;
        const TrackEntry& e = t.current;
        // A loop wraps, so 2.3 s into a 1 s cycle poses at 0.3, while a finished one-shot holds
        // its end pose.
        float time = e.loop ? std::fmod(e.time, e.duration) : std::min(e.time, e.duration);
        return MotionFor(e.animation, time, e.duration);
    }
    return {};
}

Rect SkeletonGraphic::LocalBounds() const {
    Rect r = RaycastRect();
    // Leaves a quarter of the size on each side for the motion Draw applies: 100 x 40 at 0, 0
    // becomes 150 x 60 at -25, -10.
    return {r.x - r.w * 0.25f, r.y - r.h * 0.25f, r.w * 1.5f, r.h * 1.5f};
}

void SkeletonGraphic::Draw(DrawContext& ctx) {
    if (!picture.IsSet()) return;
    Rect r = RaycastRect();
    Affine m = ctx.pixel * PictureMotionMatrix(CurrentMotion(), r);
    ctx.DrawSprite(picture, m, r, ctx.Tinted(color), preserveAspect);
}

}  // namespace fw
