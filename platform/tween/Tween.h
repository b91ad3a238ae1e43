// Tweens: values animated over game time with an ease, built with chained setters:
//     Tw::Move(sock, pos->Position(), 0.4f)->SetEase(Ease::OutBack)->OnComplete([] {...});
//     Tw::To(getAlpha, setAlpha, 0.f, 0.5f, Ref(group));        // any float, Vec3 or Color
// A tween is shared (TweenHandle); the TweenManager system advances every running one once
// per frame, after the components' Update and timed routines. Rules every tween follows:
// - Time: a tween advances by the game time of the frames after the one it was created in
//   (it is picked up, with no time passed, by the manager's update of its own frame). So a
//   1 s tween created during frame N, or between frames N and N + 1, is at its end in frame
//   N + 60 at 1/60 s.
// - Start values are read when the tween starts, after its delay (also inside sequences, so
//   appended moves chain from where the previous one ended). SetRelative/From act then.
// - The end: the final value is applied exactly, then OnUpdate, OnStepComplete and
//   OnComplete run once. A finished or killed tween is dropped by the manager; its handle
//   stays valid and reads inactive.
// - A tween bound to a node or component (its target) ends silently, without callbacks,
//   once that object is destroyed. Node tweens are bound to their node; To/Value take an
//   optional lifetime.
// - Tweens keep playing on hidden nodes (hiding is not destroying). Tweens bound to a node
//   or component the engine holds still (Engine::HoldStill) wait, as does the sequence
//   that holds them.
// - Callbacks may create, kill or complete any tween, this one included.
// - Loops: count > 0 plays that many times, -1 forever. Restart replays from the start,
//   Yoyo plays back and forth (each way is one loop), Incremental keeps adding the change.
// Angles are degrees, times seconds, positions world units unless a call says local.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"

namespace fw {

class Node;
class Tween;
class TweenSequence;
class TweenManager;
using TweenHandle = std::shared_ptr<Tween>;
using SequenceHandle = std::shared_ptr<TweenSequence>;

enum class LoopType { Restart, Yoyo, Incremental };

// What a tween lives for: a node or component (raw pointer or Ref<T>), or nothing.
struct TweenTarget {
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(Object* o) : ref(o), bound(o != nullptr) {}
    template <class T>
    TweenTarget(const Ref<T>& r) : ref(r), bound(true) {}  // a Ref already gone ends the tween

    RefBase ref;
    bool bound = false;
    // True when bound and the object is gone or being destroyed.
    bool Gone() const {
        if (!bound) return false;
        Object* o = ref.GetObject();
        return !o || o->IsDestroyed();
    }
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- set up (each returns the tween for chaining) -----------------------------------
    // Curve of the tween (default OutQuad; sequences, shakes and punches default Linear).
    TweenHandle SetEase(Ease ease);
    // Seconds of game time to wait before starting (counted once, not per loop).
    TweenHandle SetDelay(float seconds);
    // Plays count times (-1: forever; 0 or 1: once) in the given way.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value read when it starts.
    TweenHandle SetRelative(bool relative = true);
    // Plays from the given value back to the value the target has when it starts.
    TweenHandle From();
    // A name for Tw::Kill(id) / Tw::Complete(id); several tweens may share one.
    TweenHandle SetId(std::string id);
    // Binds the tween to an object: it ends silently once that object is destroyed.
    TweenHandle SetTarget(TweenTarget target);
    // Called after every applied value (each frame while it runs, and at its end).
    TweenHandle OnUpdate(std::function<void()> fn);
    // Called at the end of every loop (also the last one, before OnComplete).
    TweenHandle OnStepComplete(std::function<void()> fn);
    // Called once when the whole tween has played (never for a forever loop, unless
    // completed by hand, nor when killed or when its target is destroyed).
    TweenHandle OnComplete(std::function<void()> fn);

    // --- control (a tween inside a sequence is controlled through its outermost sequence) -
    // Stops advancing until Play().
    TweenHandle Pause();
    // Resumes a paused tween.
    TweenHandle Play();
    // Stops the tween for good; complete = true first jumps to its end with callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop for a forever loop), runs the end
    // callbacks and ends.
    void Complete();

    // --- state --------------------------------------------------------------------------
    // Neither finished nor killed nor ended with its target.
    bool IsActive() const;
    // Active and not paused (also true while waiting for its delay).
    bool IsPlaying() const;
    // Played to its end (by time or by Complete).
    bool IsComplete() const;
    // True once the delay is over and the start values were read.
    bool IsStarted() const { return started_; }
    // Seconds of one loop, or of all loops (infinity for forever); the delay not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played after the delay, of all loops or of the current loop.
    float Elapsed(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    // Loops played to their end so far.
    int CompletedLoops() const;
    Ease GetEase() const { return ease_; }
    const std::string& Id() const { return id_; }
    // The bound object, or null (none, or gone).
    Object* Target() const { return target_.ref.GetObject(); }
    // True once appended to a sequence.
    bool IsNested() const { return nested_; }

protected:
    explicit Tween(float seconds, Ease ease = kDefaultEase);

    // Reads the start values (the delay is over).
    virtual void Begin() {}
    // Shows the tween at pos seconds (0..Duration(false)) into loop number loop.
    virtual void Apply(int loop, double pos) = 0;
    // Whether this tween (or one nested in it) is bound to target / named id.
    virtual bool Animates(const Object* target) const;
    // Whether this tween (or one nested in it) is bound to an object for which held is true.
    virtual bool BoundWhere(const std::function<bool(const Object*)>& held) const;
    virtual bool HasId(const std::string& id) const;
    // Marks this tween and every nested one killed.
    virtual void KillTree();
    // Played fraction of loop `loop` at pos seconds after yoyo and ease (may leave 0..1).
    double Fraction(int loop, double pos) const;
    // Loops to play: loops_, but once for a zero-length tween asked to loop forever.
    int EffectiveLoops() const;

    // Moves the tween to `time` seconds since it was created (delay included) and shows it.
    // Moving forward runs the callbacks crossed unless silent.
    void Render(double time, bool silent);
    TweenHandle Self() { return shared_from_this(); }
    Tween* Root() const;
    // Seconds from creation to the end (delay + all loops), infinity for forever.
    double FullLength() const;

    double duration_ = 0;  // one loop, seconds
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool relative_ = false;
    bool from_ = false;
    bool started_ = false;
    bool killed_ = false;
    bool complete_ = false;
    bool paused_ = false;
    bool nested_ = false;           // played by a sequence, not by the manager
    bool fresh_ = true;             // not yet seen by the manager
    bool shown_ = false;            // rendered at least once
    bool silent_ = false;           // the render under way runs no callbacks
    bool rendering_ = false;        // inside Render (callbacks are running)
    bool completeRequested_ = false;  // Complete() asked from inside its own callbacks
    bool inStepComplete_ = false;   // OnStepComplete of a loop that ended is running
    long createdFrame_ = 0;
    double time_ = 0;               // seconds since creation, delay included
    int shownDone_ = 0;             // loops played to their end as last shown
    bool shownFinished_ = false;    // at its end as last shown
    std::string id_;
    TweenTarget target_;
    std::weak_ptr<Tween> parent_;   // the sequence holding it
    std::function<void()> onUpdate_, onStepComplete_, onComplete_;

private:
    struct Where {
        int loop = 0;      // loop being played (the last one once finished)
        double pos = 0;    // seconds into that loop
        int done = 0;      // loops played to their end
        bool finished = false;
    };
    Where Locate(double time) const;
    void RenderSteps(double time, bool silent);
    // Runs the callback in slot (which it may replace); false when the tween got killed.
    bool Call(std::function<void()>& slot);

    friend class TweenManager;
    friend class TweenSequence;
};

// The tween builder. Every call creates a running tween in the current engine's
// TweenManager (a warning and an inactive tween when there is none).
namespace Tw {

// --- nodes (bound to the node) ---------------------------------------------------------
// Moves the node's world position to target.
TweenHandle Move(Node* n, Vec3 worldTarget, float seconds);
// Moves the node's local position to target (parent units).
TweenHandle LocalMove(Node* n, Vec3 localTarget, float seconds);
// Moves one world axis; the other axes stay free for other tweens.
TweenHandle MoveX(Node* n, float x, float seconds);
TweenHandle MoveY(Node* n, float y, float seconds);
// Moves one local axis.
TweenHandle LocalMoveX(Node* n, float x, float seconds);
TweenHandle LocalMoveY(Node* n, float y, float seconds);
// Scales the node's local scale to scale (a float sets all three axes).
TweenHandle Scale(Node* n, Vec3 scale, float seconds);
TweenHandle Scale(Node* n, float scale, float seconds);
// Turns the node's local angles to euler, degrees, linearly (360 is a full turn).
TweenHandle Rotate(Node* n, Vec3 euler, float seconds);
// Turns the node's local z angle to degrees.
TweenHandle LocalRotateZ(Node* n, float degrees, float seconds);

// --- shakes and punches (local values, back at the start value at the end; Linear) -----
// Shakes around the start value: vibrato moves a second, each turning at most randomness
// degrees away from straight back; the reach fades to nothing when fadeOut. Deterministic
// under fw::Random's seed. A float strength shakes x and y (rotation: z).
TweenHandle ShakePosition(Node* n, float seconds, Vec3 strength, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakePosition(Node* n, float seconds, float strength = 1.f, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakeRotation(Node* n, float seconds, Vec3 strength, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakeRotation(Node* n, float seconds, float strength = 90.f, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakeScale(Node* n, float seconds, Vec3 strength, int vibrato = 10,
                       float randomness = 90.f, bool fadeOut = true);
TweenHandle ShakeScale(Node* n, float seconds, float strength = 1.f, int vibrato = 10,
                       float randomness = 90.f, bool fadeOut = true);
// Kicks towards start + punch and swings back and forth (vibrato swings a second, each
// back swing elasticity 0..1 of the forward one) to rest at the start value.
TweenHandle PunchPosition(Node* n, Vec3 punch, float seconds, int vibrato = 10,
                          float elasticity = 1.f);
TweenHandle PunchRotation(Node* n, Vec3 punch, float seconds, int vibrato = 10,
                          float elasticity = 1.f);
TweenHandle PunchScale(Node* n, Vec3 punch, float seconds, int vibrato = 10,
                       float elasticity = 1.f);
// The same on any Vec3 value.
TweenHandle Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds,
                  Vec3 strength, int vibrato = 10, float randomness = 90.f, bool fadeOut = true,
                  TweenTarget lifetime = {});
TweenHandle Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                  float seconds, int vibrato = 10, float elasticity = 1.f,
                  TweenTarget lifetime = {});

// --- any value ---------------------------------------------------------------------------
// Tweens whatever get/set reach to `to`; lifetime binds it (a fade is one line:
// Tw::To(getAlpha, setAlpha, 0.f, 0.5f, Ref(group))).
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to,
               float seconds, TweenTarget lifetime = {});
TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
               float seconds, TweenTarget lifetime = {});
TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color to,
               float seconds, TweenTarget lifetime = {});
// Calls onUpdate with a value going from `from` to `to`.
TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onUpdate,
                  TweenTarget lifetime = {});
// Calls fn once after seconds of game time (a tween with no value; Kill cancels it).
TweenHandle DelayedCall(float seconds, std::function<void()> fn, TweenTarget lifetime = {});

// --- sequences ---------------------------------------------------------------------------
// An empty running sequence; fill it in the same frame (see TweenSequence).
SequenceHandle Sequence();

// --- many at once (sequences holding a match count as a match) ---------------------------
// Kills the tweens with that id; complete = true jumps them to their end first. Returns
// how many.
int Kill(const std::string& id, bool complete = false);
// Kills the tweens bound to target (a node or component).
int KillTweensOf(const Object* target, bool complete = false);
// Jumps the tweens with that id / bound to target to their end, with callbacks.
int Complete(const std::string& id);
int Complete(const Object* target);
// Kills every tween.
int KillAll(bool complete = false);
// True when a running tween is bound to target.
bool IsTweening(const Object* target);

}  // namespace Tw
}  // namespace fw

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSequence.h"
