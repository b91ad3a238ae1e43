// Button: a pressable UI node. A click (pointer down and up on it without a drag) calls the
// code listeners (AddListener) and then the template's onClick bindings ("Class.Handler"),
// but only when the button is interactable and no UI group above it is non-interactable.
// While pressed the button's subtree draws at pressedScale (0.95) about its centre and its
// target graphic (the node's own graphic unless set) is tinted by pressedColor; a button
// that cannot be clicked draws its subtree at disabledAlpha (50%). A click on a shown button
// that is not interactable calls the onBlockedClick bindings instead, so a locked thing can
// say why it does nothing.
// Template shorthand: "button": "Home.OnPlay" or "button": {"onClick": [...], ...}.
#pragma once
#include <functional>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiFamily.h"

namespace fw {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
    FW_CLASS(Button)
public:
    uint32_t Families() const override { return Component::Families() | kFamilyButton; }
    bool interactable = true;
    std::vector<Binding> onClick;
    std::vector<Binding> onBlockedClick;  // clicked while not interactable (nothing else runs)
    float pressedScale = 0.95f;
    Color pressedColor{0.82f, 0.82f, 0.82f, 1};
    float disabledAlpha = 0.5f;
    Ref<Graphic> targetGraphic;        // unset: the first graphic on the node

    // Code listeners, called before the bindings.
    std::vector<std::function<void()>> listeners;

    void Reflect(Reflector& r) override;
    void Validate(ValidationReport& report) const override;
    void OnDisable() override { pressed_ = false; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    void AddListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners.clear(); }
    // Clicks the button as a player would; false (nothing called) when it cannot be clicked.
    bool Click();
    // A click while the button is shown but switched off (interactable false, no UI group
    // above forbidding clicks): calls onBlockedClick. False when that is not the case.
    bool ClickWhileBlocked();
    // Handler form of Click for bindings ("Button.Click").
    void Press() { Click(); }
    // Interactable, active and enabled, and no UI group above forbids it.
    bool IsInteractable() const;
    // True between pointer down and up on it.
    bool IsPressed() const { return pressed_; }
    // The graphic the pressed tint goes to.
    Graphic* TargetGraphic() const;

private:
    bool pressed_ = false;
};

}  // namespace fw
