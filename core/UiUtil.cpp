/*
 * Small helpers that let screens pass widgets that may be null. With a null widget the setters do
 * nothing and the getters return a neutral value: empty text, false or 0. Fades run as tweens, and
 * the measuring calls work even without a main camera or an engine.
 */
#include "core/UiUtil.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/SkeletonGraphic.h"

namespace game {

void UiUtil::SetText(fw::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void UiUtil::SetTextOrId(fw::Label* label, const std::string& idOrText) {
    if (!label) return;
    // The tables are asked first, so a literal text that happens to equal an id is shown as that
    // id's translation.
    if (fw::Strings::Find(idOrText)) label->SetTextId(idOrText);
    else label->SetText(idOrText);
}

std::string UiUtil::GetText(const fw::Label* label) { return label ? label->text : std::string(); }

void UiUtil::SetInteractable(fw::Button* button, bool on) {
    if (button) button->interactable = on;
}

bool UiUtil::IsInteractable(const fw::Button* button) { return button && button->interactable; }

void UiUtil::SetSprite(fw::Image* image, const fw::Sprite& sprite) {
    if (image) image->sprite = sprite;
}

void UiUtil::SetColor(fw::Image* image, fw::Color color) {
    if (image) image->color = color;
}

fw::Graphic* UiUtil::GraphicOf(fw::Node* n) { return n ? n->GetComponent<fw::Graphic>() : nullptr; }

void UiUtil::FadeGraphic(fw::Node* n, float alpha, float seconds,
                         std::function<void()> onComplete) {
    fw::Graphic* g = GraphicOf(n);
    if (!g) {
        // With nothing to fade, the completion runs at once, inside this call, so a sequence built
        // on it still goes on. Callers must be ready for it to run before FadeGraphic returns.
        if (onComplete) onComplete();
        return;
    }
    fw::Ref<fw::Graphic> ref = g;
    fw::Tw::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, seconds, ref)
        ->OnComplete(std::move(onComplete));
}

void UiUtil::SetSkeletonAnimation(fw::Node* n, const std::string& name, bool loop) {
    if (!n) return;
    // A skeletal graphic on n itself wins; only without one are its children searched, and if none
    // is found the call has no effect.
    if (auto* sk = n->GetComponent<fw::SkeletonGraphic>()) sk->SetAnimation(0, name, loop);
    else if (auto* sk2 = n->GetComponentInChildren<fw::SkeletonGraphic>(true))
        sk2->SetAnimation(0, name, loop);
}

fw::Vec2 UiUtil::ScreenSize() {
    return {static_cast<float>(fw::Input::ScreenWidth()),
            static_cast<float>(fw::Input::ScreenHeight())};
}

float UiUtil::MainCameraAspect() {
    if (fw::Camera* cam = fw::Camera::Main()) return cam->Aspect();
    const fw::Vec2 s = ScreenSize();
    // The height test avoids a division by zero. The fallback is 9 / 16, the same ratio that a
    // 1080 by 1920 output gives.
    return s.y > 0 ? s.x / s.y : 0.5625f;
}

void UiUtil::SetScalerMatch(fw::CanvasScaler* scaler, float match) {
    if (scaler) scaler->SetMatch(match);
}

float UiUtil::ScalerMatch(const fw::CanvasScaler* scaler) {
    // A missing scaler reads as 0, which is also the value for matching the width.
    return scaler ? scaler->matchWidthOrHeight : 0;
}

void UiUtil::ForceUpdateLayouts() {
    if (fw::Engine* e = fw::Engine::TryGet()) fw::LayoutRebuilder::RebuildTree(e->Root());
}

}  // namespace game
