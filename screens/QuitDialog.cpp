/*
 * Asks the player whether to quit and passes a yes on to fw::QuitRequest. Open shows the dialog
 * node and either button hides it again; no separate flag is kept, since IsOpen reads the node's
 * own active state.
 */
#include "screens/QuitDialog.h"

#include "platform/core/QuitRequest.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(QuitDialog);

void QuitDialog::Reflect(fw::Reflector& r) {
    r.field("dialog", dialog);
    r.field("container", container);
    r.handler("Open", &QuitDialog::Open);
    r.handler("OnClickStay", &QuitDialog::OnClickStay);
    r.handler("OnClickQuit", &QuitDialog::OnClickQuit);
}

void QuitDialog::Awake() { instance = this; }

void QuitDialog::OnDestroy() {
    // Cleared only by its holder, so a dialog that has already replaced this one stays registered.
    if (instance.get() == this) instance = nullptr;
}

void QuitDialog::Open() {
    // A second Open while showing would restart the growth from 0.6.
    if (IsOpen() || !dialog) return;
    dialog->SetActive(true);
    if (container) {
        container->localScale = {0.6f, 0.6f, 1};
        fw::Tw::Scale(container.get(), fw::Vec3{1, 1, 1}, 0.2f)->SetEase(fw::Ease::OutBack);
    }
}

void QuitDialog::OnClickStay() {
    if (dialog) dialog->SetActive(false);
}

void QuitDialog::OnClickQuit() {
    if (dialog) dialog->SetActive(false);
    fw::QuitRequest::Ask();
}

bool QuitDialog::IsOpen() const { return dialog && dialog->ActiveSelf(); }

}  // namespace game
