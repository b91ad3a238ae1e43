// TweenSequence: tweens and callbacks laid out on one timeline and played as one tween.
//     auto s = Tw::Sequence();
//     s->Append(Tw::Move(item, bin->Position(), 0.3f))     // 0.0 .. 0.3
//      ->Join(Tw::Scale(item, 0.f, 0.3f))                  // 0.0 .. 0.3, with the move
//      ->AppendInterval(0.2f)                              // 0.3 .. 0.5
//      ->AppendCallback([this] { ShowTick(); });          // at 0.5
// Fill a sequence in the frame it was created in (before it starts); additions after that
// are ignored with a warning. Appended tweens leave the manager and are played by the
// sequence: their own delay, loops, ease and callbacks still apply, and each reads its
// start values when the timeline reaches it. A nested tween with forever loops plays once.
// The sequence's ease (Linear by default) bends its whole timeline; Incremental loops act
// like Restart. Callbacks on the timeline run when time moves forward over them (not on the
// way back of a Yoyo loop). The sequence ends silently once a tween it is about to play has
// lost its target; a sequence of callbacks only can be bound with SetTarget.
#pragma once
#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace fw {

class TweenSequence : public Tween {
public:
    TweenSequence();

    // Adds t at the end of the timeline.
    SequenceHandle Append(TweenHandle t);
    // Adds t to start with the last appended (or joined, or inserted) one.
    SequenceHandle Join(TweenHandle t);
    // Adds t to start at seconds into the timeline.
    SequenceHandle Insert(float seconds, TweenHandle t);
    // Adds fn at the end of the timeline.
    SequenceHandle AppendCallback(std::function<void()> fn);
    // Adds fn at seconds into the timeline.
    SequenceHandle InsertCallback(float seconds, std::function<void()> fn);
    // Adds seconds of nothing at the end.
    SequenceHandle AppendInterval(float seconds);
    // Shifts everything later by seconds.
    SequenceHandle PrependInterval(float seconds);

    // Tween's setters, returning the sequence for chaining.
    SequenceHandle SetEase(Ease ease);
    SequenceHandle SetDelay(float seconds);
    SequenceHandle SetLoops(int count, LoopType type = LoopType::Restart);
    SequenceHandle SetId(std::string id);
    SequenceHandle SetTarget(TweenTarget target);
    SequenceHandle OnUpdate(std::function<void()> fn);
    SequenceHandle OnStepComplete(std::function<void()> fn);
    SequenceHandle OnComplete(std::function<void()> fn);
    SequenceHandle Pause();
    SequenceHandle Play();

    // Number of tweens and callbacks on the timeline.
    int EntryCount() const { return static_cast<int>(entries_.size()); }

protected:
    void Begin() override;
    void Apply(int loop, double pos) override;
    bool Animates(const Object* target) const override;
    bool BoundWhere(const std::function<bool(const Object*)>& held) const override;
    bool HasId(const std::string& id) const override;
    void KillTree() override;

private:
    struct Entry {
        double at = 0;             // seconds into the timeline
        double length = 0;         // of the tween: delay + loops
        TweenHandle tween;         // or
        std::function<void()> callback;
    };
    SequenceHandle SelfSeq();
    bool CanAdd(const char* what) const;
    bool Place(double at, TweenHandle t);
    // Moves the timeline to seconds tl, showing the children and running callbacks crossed.
    void Seek(double tl, bool silent);

    std::vector<Entry> entries_;
    double lastStart_ = 0;  // where the last added tween starts (for Join)
    double cursor_ = -1;    // timeline seconds last shown; -1 before the start
};

}  // namespace fw
