// Level: the base of every level script, on the root node of a level template. It holds
// what all levels share (before/after pictures, tick, hint, own win sound, optional win
// overlay), runs the win sequence, shows and hides the hint, and offers OnUpdate, the step
// report through which the level's components tell the script that a step is done.
//
// First enable: Level::Start hides the after picture. A script that declares its own Start
// replaces this step (it does not call Level::Start), so its template keeps the after picture
// hidden itself. The creation step (finding the LevelSound) runs for every script; scripts
// that need a creation step of their own override OnLevelAwake.
#pragma once
#include "core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Registry.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class LevelSound;

class Level : public fw::Component {
    FW_CLASS(Level)
public:
    Level();

    fw::Ref<fw::Node> hint;                      // hidden until UseHint
    fw::Ref<fw::Node> tick;                      // shown during the win sequence
    fw::Ref<fw::CanvasGroup> canvasGroupBefore;  // unsolved picture
    fw::Ref<fw::CanvasGroup> canvasGroupAfter;   // solved picture
    fw::Ref<LevelSound> levelSound;              // found at creation; may be none
    fw::Ref<fw::CanvasGroup> canvasGroupWinObj;  // optional overlay faded in at the win
    float zoomFactor = 0.5f;                     // shared by the pinch levels

    void Reflect(fw::Reflector& r) override;
    void Awake() final;
    void Start() override;

    // Creation hook for scripts (runs after levelSound was found).
    virtual void OnLevelAwake() {}
    // The step report: nothing in the base; scripts override it to count their steps.
    virtual void OnUpdate();

    // Win sequence: tick and true sound now; at 1 s win sound, after picture replaces the
    // before picture, tick hidden; at 2 s callback.
    void Win(Callback callback);
    // Shows the solved picture at once (no sound, no tick).
    void ShowPose2();
    // Shows / hides the hint node.
    void UseHint();
    void HideHint();
    // Runs the win check of the game controller.
    void DOWin();

    // True when the hint node is shown.
    bool IsHintShown() const;
};

// A level that is its family's rule under its own name, in one line of the list beside the
// rule: FW_LEVEL(Level_185, ItemDropLevel). The template names the level's class and sets
// the fields; the name is registered like any class (a duplicate aborts at start-up).
#define FW_LEVEL(Name, Rule)   \
    class Name : public Rule { \
        FW_CLASS(Name)         \
    };                         \
    FW_REGISTER(Name)

}  // namespace game
