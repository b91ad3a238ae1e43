// ItemLevel: one cell of the level grid: its number and whether the level is passed, is the
// frontier or is locked. Pressing a reached cell plays that level.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace fw {
class Button;
class Label;
class Image;
}

namespace game {

class ItemLevel : public fw::Component {
    FW_CLASS(ItemLevel)
public:
    int ID = 0;
    fw::Ref<fw::Button> button;       // OnLevelButtonClick
    fw::Ref<fw::Label> itemLevelId;   // shows ID
    fw::Ref<fw::Node> iconTickPass;   // tick on passed levels
    fw::Ref<fw::Node> iconLock;       // padlock, shown while the level is locked (optional)
    fw::Ref<fw::Image> bgImage;
    fw::Sprite bgImagePass, bgImageNotPass, bgImageProcessing;
    fw::Color colorPass{1, 1, 1, 1}, colorNotPass{1, 1, 1, 1}, colorProcessing{1, 1, 1, 1};
    // Colour of the number on each background (kept readable on each).
    fw::Color textColorPass{1, 1, 1, 1}, textColorNotPass{1, 1, 1, 1}, textColorProcessing{1, 1, 1, 1};
    bool showInUI = false;
    fw::Ref<fw::Node> container;      // the cell's content (culled)

    void Reflect(fw::Reflector& r) override;

    void Init(int id);
    void UpdateUI();
    void UpdateItem();
    void ShowByOptimize();
    void HideByOptimize();
    void OnLevelButtonClick();
    // A press on a locked cell: the cell shakes, the soft locked sound plays and a toast says
    // which level opens it.
    void OnLockedClick();
    // The cell's switch, without the lock test: through the screen fade, the HUD with this
    // level. closeOtherScreens also closes the home screen and the win popup at full cover
    // (the harness opens levels from anywhere).
    void PlayLevel(bool closeOtherScreens = false);
};

}  // namespace game
