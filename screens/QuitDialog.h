// QuitDialog: "Quit Fumewick?", asked on the home screen (Escape there) before the game
// ends. Quit asks the program to end (the window closes after the frame); Stay closes the
// dialog. It is a popup over the home screen with its own dimmer.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class QuitDialog : public fw::Component {
    FW_CLASS(QuitDialog)
public:
    static inline fw::Ref<QuitDialog> instance;
    fw::Ref<fw::Node> dialog;     // dimmer and panel, shown while open
    fw::Ref<fw::Node> container;  // the panel (grows in when opened)

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    void Open();
    void OnClickStay();
    void OnClickQuit();
    bool IsOpen() const;
};

}  // namespace game
