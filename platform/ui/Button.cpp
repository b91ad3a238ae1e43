/*
 * Turns pointer events into calls: a click first tries Click, which runs the listeners and then
 * onClick, and falls back to ClickWhileBlocked when that is refused. Both run code that may
 * destroy the button, so they hold a Ref to it and test it between calls.
 */
#include "platform/ui/Button.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace fw {

FW_REGISTER(Button);

namespace {
// The global instance's constructor registers the template key during static initialisation.
struct ButtonShorthand {
    ButtonShorthand() { Resources::RegisterShorthand("button", "Button", "onClick"); }
} g_buttonShorthand;
}  // namespace

void Button::Reflect(Reflector& r) {
    r.field("interactable", interactable);
    r.field("onClick", onClick);
    r.field("onBlockedClick", onBlockedClick);
    r.field("pressedScale", pressedScale);
    r.field("pressedColor", pressedColor);
    r.field("disabledAlpha", disabledAlpha);
    r.field("targetGraphic", targetGraphic);
    r.handler("Click", &Button::Press);
}

void Button::Validate(ValidationReport& report) const {
    if (pressedScale <= 0) report.Problem("pressedScale must be above 0");
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::GroupInteractable(node());
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (!Click()) ClickWhileBlocked();
}

bool Button::ClickWhileBlocked() {
    // The button's own interactable flag must be what blocks the click: a disabled button, or one
    // under a non-interactable group, stays silent.
    if (interactable || onBlockedClick.empty() || !IsActiveAndEnabled() ||
        !CanvasGroup::GroupInteractable(node()))
        return false;
    Ref<Button> self(this);
    // self is tested first because IsDestroyed() reads this object.
    for (size_t i = 0; i < onBlockedClick.size() && self && !IsDestroyed(); ++i)
        onBlockedClick[i].Invoke(node());
    return true;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    Ref<Button> self(this);
    // Copies: a listener may add or remove listeners, or destroy the button.
    auto fns = listeners;
    for (auto& fn : fns) {
        if (fn) fn();
        // Returns true because the click did happen; the remaining listeners and the onClick
        // bindings are skipped once the button is gone.
        if (!self || self->IsDestroyed()) return true;
    }
    // Destruction is deferred, so the list outlives a handler that destroys the button; an
    // index keeps going if a handler changes the list.
    for (size_t i = 0; i < onClick.size() && self && !IsDestroyed(); ++i) onClick[i].Invoke(node());
    return true;
}

}  // namespace fw
