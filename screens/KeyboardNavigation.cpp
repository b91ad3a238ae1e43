/*
 * Turns Escape, Return and Space into presses on the screen in front. Update takes one key a
 * frame, Press drops it while a fade or an advert is up, and Topmost picks the target that gets
 * it. That KeyTarget clicks its button or, for back without a button, calls its handlers.
 */
#include "screens/KeyboardNavigation.h"

#include "platform/core/QuitRequest.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/services/AdMediation.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/UIController.h"

namespace game {

FW_REGISTER(KeyTarget);
FW_REGISTER(KeyboardNavigation);

void KeyTarget::Reflect(fw::Reflector& r) {
    r.field("back", back);
    r.field("confirm", confirm);
    r.field("onBack", onBack);
}

bool KeyTarget::Back() {
    // The button takes precedence: when it is set, onBack is not called, even if Click returns
    // false.
    if (back) return back->Click();
    if (onBack.empty()) return false;
    fw::InvokeAll(onBack, node());
    return true;
}

bool KeyTarget::Confirm() { return confirm && confirm->Click(); }

namespace {

// The screen fade covers a switch in progress; an advert covers everything.
bool Busy() {
    if (auto* ui = UIController::instance.get())
        if (ui->fadeScreen && ui->fadeScreen->node()->ActiveInHierarchy()) return true;
    // The cast gives null when there is no network or it is of another kind; then the fade alone
    // counts as busy.
    auto* ads = dynamic_cast<fw::LocalAdNetwork*>(fw::AdMediation::Current());
    return ads && ads->Showing() != fw::LocalAdNetwork::AdKind::None;
}

void Collect(fw::Node* n, KeyTarget*& last) {
    // Returning here skips the whole subtree, so targets on hidden screens are not found.
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    // Later finds replace earlier ones in this depth-first walk, so a popup placed after the HUD
    // among its siblings wins. A disabled target is passed over, but its children are still
    // searched.
    if (auto* t = n->GetComponent<KeyTarget>(); t && t->enabled()) last = t;
    for (auto& kid : n->Children()) Collect(kid.get(), last);
}

}  // namespace

KeyTarget* KeyboardNavigation::Topmost() {
    fw::Engine* engine = fw::Engine::TryGet();
    if (!engine) return nullptr;
    KeyTarget* last = nullptr;
    Collect(engine->Root(), last);
    return last;
}

KeyTarget* KeyboardNavigation::Press(fw::KeyCode key) {
    const bool back = key == fw::KeyCode::Escape;
    if (!back && key != fw::KeyCode::Return && key != fw::KeyCode::Space) return nullptr;
    if (Busy()) return nullptr;
    KeyTarget* t = Topmost();
    if (!t) return nullptr;
    if (back) t->Back();
    else t->Confirm();
    // Returned even if the target had nothing to click: it tells who was asked, not whether
    // anything happened.
    return t;
}

// The program leaves Escape to us while we are in the scene (it quits at once elsewhere).
void KeyboardNavigation::Awake() { fw::QuitRequest::SetEscapeHandled(true); }
void KeyboardNavigation::OnDestroy() { fw::QuitRequest::SetEscapeHandled(false); }

void KeyboardNavigation::Update() {
    // The order sets the priority: with Escape and Return down in the same frame, Escape is used.
    for (fw::KeyCode k : {fw::KeyCode::Escape, fw::KeyCode::Return, fw::KeyCode::Space})
        if (fw::Input::GetKeyDown(k)) {
            Press(k);
            return;  // one key a frame: the first one moves the screens
        }
}

}  // namespace game
