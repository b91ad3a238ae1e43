// WinPopup: follows every won level: a random praising title, the solved level shrunk onto
// a board, then share (0.25 s) and next (0.5 s, pressable from 1 s). Next goes on to the
// following level, or after the last level back to the level grid.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace fw {
class CanvasGroup;
class Label;
class Button;
}

namespace game {

class GameController;
class UIController;

class WinPopup : public fw::Component {
    FW_CLASS(WinPopup)
public:
    WinPopup();

    fw::Ref<fw::CanvasGroup> container;  // the content; opacity 0 while closed
    fw::Ref<fw::Node> levelPlay;         // the level view
    fw::Ref<fw::Node> boardShowLevel;    // where the level view comes to rest
    fw::Ref<fw::Label> tittleText;
    fw::Ref<fw::Button> buttonNext;      // OnClickNextLevel
    fw::Ref<fw::Button> buttonShare;     // OnClickButtonShare
    std::vector<std::string> tittleRandoms;

    void Reflect(fw::Reflector& r) override;

    void OnOpen();
    void OnClose();
    void OnClickNextLevel();
    void OnClickButtonShare();
    // Escape on the popup: through the screen fade to the level grid, as the HUD's back would
    // have done, with the won level already stored. Play then opens the level after it, as
    // after Next.
    void OnClickBackToGrid();

private:
    // Leaves once: Next switched off, the screen fades, and under the fade the popup closes
    // and `then` runs with the game controller (and the screens, when there are any).
    void Leave(std::function<void(GameController&, UIController*)> then);
    bool leaving_ = false;  // Next or back pressed: a second press does nothing
};

}  // namespace game
