/*
 * Lays tweens and callbacks out as entries on one timeline and plays them as a single tween. While
 * it is being filled, the add methods check CanAdd, then grow duration_ and record where entries
 * start. Begin sorts the entries and settles their lengths; Apply then turns a loop position into
 * timeline seconds for Seek, which renders the children and runs the callbacks passed since
 * cursor_. Lookups and kills recurse into the children.
 */
#include "platform/tween/TweenSequence.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace fw {

namespace {
constexpr double kTimeEpsilon = 1e-5;  // as in Tween.cpp
}

TweenSequence::TweenSequence() : Tween(0.f, Ease::Linear) {}

SequenceHandle TweenSequence::SelfSeq() {
    return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

bool TweenSequence::CanAdd(const char* what) const {
    if (!started_ && !killed_ && !complete_) return true;
    Log::Warning(std::string("Tween sequence already playing: ") + what + " ignored");
    return false;
}

bool TweenSequence::Place(double at, TweenHandle t) {
    if (!t) {
        Log::Warning("Tween sequence: no tween given");
        return false;
    }
    // Walks up through the sequences that hold this one. If A holds B, B->Append(A) meets A on the
    // way up and is refused; such a cycle would make recursive walks like HasId and KillTree
    // endless.
    for (const Tween* p = this; p; p = p->nested_ ? p->parent_.lock().get() : nullptr) {
        if (p == t.get()) {
            Log::Warning("Tween sequence: a sequence cannot hold itself");
            return false;
        }
    }
    if (t->nested_ || t->shown_ || t->killed_ || t->complete_) {
        Log::Warning("Tween sequence: the tween is already playing, held or ended; ignored");
        return false;
    }
    if (t->loops_ < 0) {
        Log::Warning("Tween sequence: a forever loop inside a sequence plays once");
        t->loops_ = 1;
    }
    t->nested_ = true;
    t->parent_ = weak_from_this();
    Entry e;
    e.at = std::max(at, 0.0);
    e.length = t->FullLength();
    e.tween = std::move(t);
    // Only an entry reaching past the end lengthens the timeline: with duration_ at 1.0, a 0.5 s
    // tween at 0.2 leaves it at 1.0, while one at 0.8 makes it 1.3.
    duration_ = std::max(duration_, e.at + e.length);
    lastStart_ = e.at;
    entries_.push_back(std::move(e));
    return true;
}

SequenceHandle TweenSequence::Append(TweenHandle t) {
    if (CanAdd("Append")) Place(duration_, std::move(t));
    return SelfSeq();
}

SequenceHandle TweenSequence::Join(TweenHandle t) {
    if (CanAdd("Join")) Place(lastStart_, std::move(t));
    return SelfSeq();
}

SequenceHandle TweenSequence::Insert(float seconds, TweenHandle t) {
    if (CanAdd("Insert")) Place(seconds, std::move(t));
    return SelfSeq();
}

SequenceHandle TweenSequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(static_cast<float>(duration_), std::move(fn));
}

// A callback has no length and leaves lastStart_ alone, so a Join after it still lines up with the
// last tween. An empty fn is dropped here because Seek calls the callback without testing it.
SequenceHandle TweenSequence::InsertCallback(float seconds, std::function<void()> fn) {
    if (CanAdd("callback") && fn) {
        Entry e;
        e.at = std::max(static_cast<double>(seconds), 0.0);
        e.callback = std::move(fn);
        duration_ = std::max(duration_, e.at);
        entries_.push_back(std::move(e));
    }
    return SelfSeq();
}

SequenceHandle TweenSequence::AppendInterval(float seconds) {
    if (CanAdd("AppendInterval") && seconds > 0.f) duration_ += seconds;
    return SelfSeq();
}

SequenceHandle TweenSequence::PrependInterval(float seconds) {
    if (CanAdd("PrependInterval") && seconds > 0.f) {
        // With a 0.2 s interval, entries at 0 and 0.3 move to 0.2 and 0.5; lastStart_ has to shift
        // too, or a later Join would miss its partner.
        for (Entry& e : entries_) e.at += seconds;
        duration_ += seconds;
        lastStart_ += seconds;
    }
    return SelfSeq();
}

SequenceHandle TweenSequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return SelfSeq();
}
SequenceHandle TweenSequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return SelfSeq();
}
SequenceHandle TweenSequence::SetLoops(int count, LoopType type) {
    Tween::SetLoops(count, type);
    return SelfSeq();
}
SequenceHandle TweenSequence::SetId(std::string id) {
    Tween::SetId(std::move(id));
    return SelfSeq();
}
SequenceHandle TweenSequence::SetTarget(TweenTarget target) {
    Tween::SetTarget(std::move(target));
    return SelfSeq();
}
SequenceHandle TweenSequence::OnUpdate(std::function<void()> fn) {
    Tween::OnUpdate(std::move(fn));
    return SelfSeq();
}
SequenceHandle TweenSequence::OnStepComplete(std::function<void()> fn) {
    Tween::OnStepComplete(std::move(fn));
    return SelfSeq();
}
SequenceHandle TweenSequence::OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return SelfSeq();
}
SequenceHandle TweenSequence::Pause() {
    Tween::Pause();
    return SelfSeq();
}
SequenceHandle TweenSequence::Play() {
    Tween::Play();
    return SelfSeq();
}

void TweenSequence::Begin() {
    // Lock the timeline: in time order (ties keep the order they were added in), with the
    // children's lengths as they were set up by now.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
    // A child's delay or loops may have changed since it was added. Start times stay put, so a
    // child that grew overlaps its successor and one that shrank leaves a gap; duration_ can only
    // grow here.
    for (Entry& e : entries_) {
        if (!e.tween) continue;
        e.length = e.tween->FullLength();
        duration_ = std::max(duration_, e.at + e.length);
    }
}

void TweenSequence::Apply(int loop, double pos) {
    // The clamp holds an overshooting ease at the ends of the timeline. A zero-length sequence
    // seeks to 0, which still runs callbacks at 0 on the first pass because cursor_ starts at -1.
    double tl = duration_ > 0 ? std::clamp(Fraction(loop, pos), 0.0, 1.0) * duration_ : 0.0;
    Seek(tl, silent_);
}

void TweenSequence::Seek(double tl, bool silent) {
    if (tl >= cursor_) {
        for (Entry& e : entries_) {
            if (e.at > tl + kTimeEpsilon) break;  // not reached yet, nor anything after it
            if (e.tween) {
                Tween& c = *e.tween;
                double ct = std::clamp(tl - e.at, 0.0, e.length);
                // Once the timeline is past a child, ct stays at its length, so it is not rendered
                // again. Testing shown_ lets the first render happen even when ct is 0.
                if (c.shown_ && ct == c.time_) continue;
                c.Render(ct, silent);
            } else if (!silent && e.at > cursor_ + kTimeEpsilon) {
                // cursor_ still holds the previous position: moving from 0.4 to 0.6 runs a
                // callback at 0.5, and the next move, from 0.6, does not repeat it.
                e.callback();
            }
            if (killed_) return;
        }
        cursor_ = tl;
    } else {
        // Backwards (a Yoyo loop, or rewinding for a Restart loop): the latest first, so the
        // earliest tween of a shared value sets it last; no callbacks.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            // A child the timeline has not reached yet has nothing to rewind.
            if (!it->tween || !it->tween->shown_) continue;
            Tween& c = *it->tween;
            double ct = std::clamp(tl - it->at, 0.0, it->length);
            if (ct == c.time_) continue;
            c.Render(ct, true);
            if (killed_) return;
        }
        cursor_ = tl <= 0 ? -1 : tl;  // at the very start, callbacks at 0 run again
    }
}

// A match in a child counts for the whole sequence, at any depth of nesting.
bool TweenSequence::Animates(const Object* target) const {
    if (Tween::Animates(target)) return true;
    for (const Entry& e : entries_)
        if (e.tween && e.tween->Animates(target)) return true;
    return false;
}

bool TweenSequence::BoundWhere(const std::function<bool(const Object*)>& held) const {
    if (Tween::BoundWhere(held)) return true;
    for (const Entry& e : entries_)
        if (e.tween && e.tween->BoundWhere(held)) return true;
    return false;
}

bool TweenSequence::HasId(const std::string& id) const {
    if (Tween::HasId(id)) return true;
    for (const Entry& e : entries_)
        if (e.tween && e.tween->HasId(id)) return true;
    return false;
}

void TweenSequence::KillTree() {
    Tween::KillTree();
    for (Entry& e : entries_)
        if (e.tween) e.tween->KillTree();
}

}  // namespace fw
