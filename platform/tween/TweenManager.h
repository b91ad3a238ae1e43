// TweenManager: the engine system that plays tweens. Added once by the front-end
// (engine.AddSystem<TweenManager>()); Tw:: calls reach it through Current(). Each frame's
// Update advances every running tween by the frame's game time, in creation order, over a
// snapshot: tweens created by callbacks wait for the next frame, killed ones are skipped.
// No allocation per frame once the list has grown to its working size.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"

namespace fw {

class Tween;

class TweenManager : public EngineSystem {
public:
    TweenManager();
    // Running tweens are killed (their handles read inactive).
    ~TweenManager() override;

    // The current engine's tween manager, or null.
    static TweenManager* Current();

    // Advances every running tween by dt seconds of game time.
    void Update(float dt) override;
    // Full rate while a tween plays (a tween that loops for ever is a decoration: idle rate);
    // a tween still in its delay asks for the frame it starts in.
    FrameNeed WantsFrame() const override;

    // Starts playing a new tween (the Tw:: builders call this).
    void Add(std::shared_ptr<Tween> t);
    // Kills the tweens with that id / bound to target; complete = jump to the end first.
    int Kill(const std::string& id, bool complete = false);
    int KillTweensOf(const Object* target, bool complete = false);
    // Jumps the matching tweens to their end with callbacks.
    int Complete(const std::string& id);
    int Complete(const Object* target);
    int KillAll(bool complete = false);
    // True when a running tween is bound to target.
    bool IsTweening(const Object* target) const;
    // Tweens still running (finished or killed ones are counted until the next Update).
    size_t ActiveCount() const;

private:
    template <class Pred>
    int KillWhere(Pred pred, bool complete);

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace fw
