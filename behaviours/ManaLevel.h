// ManaLevel: the legacy level manager of a scene that keeps a sequence of levels inside
// itself (the nodes of Level, one shown at a time, the label reading "LV" and the number).
// A solved level raises _level: the win panel grows in, the level shrinks onto the panel, the
// next button shows after 1.2 s and the share button 1.2 s later. LoadLevel goes on to the
// next level; BackLevel reloads the scene one level back (count survives the reload: it is
// class-wide).
#pragma once
#include <string>
#include <vector>

#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class Label;
class RectTransform;
}  // namespace fw

namespace game {

class ManaLevel : public fw::Component, public flags::ManaLevel {
    FW_CLASS(ManaLevel)
public:
    // The sequence holds 26 levels (indices 0..25).
    static constexpr int kLastIndex = 25;
    // The scene BackLevel reloads.
    static constexpr const char* SceneName = "GamePlay";


    int testCount = 0;                  // copy of count, each physics step
    fw::Ref<fw::Label> text;            // "LV" + (count + 1)
    fw::Ref<fw::Node> Win;              // the win panel
    fw::Ref<fw::Node> Parent_Level;     // where the solved level goes
    fw::Ref<fw::Node> I_Next, I_Share;  // buttons of the panel
    std::vector<fw::Ref<fw::Node>> Level;
    fw::Ref<fw::RectTransform> rect;    // kept: Win's UI rectangle
    fw::Ref<fw::RectTransform> rect1;   // kept
    bool _next = false;                 // the next button has been used

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;

    // Next level of the sequence (nothing after the last).
    void LoadLevel();
    // One level back, through a reload of the scene (nothing at the first).
    void BackLevel();

private:
    fw::Routine DelayOther();
    fw::Routine DelayOther_1();
    fw::Node* LevelAt(int index) const;
    void ShowLabel();
};

}  // namespace game
