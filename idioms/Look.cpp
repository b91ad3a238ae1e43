#include "idioms/Look.h"

#include "idioms/Idioms.h"
#include "platform/input/PointerRelay.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"

namespace game::idiom {

fw::SequenceHandle RockZ(fw::Node* n, float a, float b, float step, int loops) {
    return RockZ(n, a, b, 0, step, loops);
}

fw::SequenceHandle RockZ(fw::Node* n, float a, float b, float rest, float step, int loops) {
    auto s = fw::Tw::Sequence();
    if (!n) return s;
    s->Append(fw::Tw::Rotate(n, {0, 0, a}, step))
        ->Append(fw::Tw::Rotate(n, {0, 0, b}, step))
        ->Append(fw::Tw::Rotate(n, {0, 0, rest}, step))
        ->SetLoops(loops)
        ->SetTarget(n);
    return s;
}

void Show(fw::Node* n) {
    if (n) n->SetActive(true);
}

void Hide(fw::Node* n) {
    if (n) n->SetActive(false);
}

fw::RectTransform* RectOf(const fw::Node* n) { return n ? n->GetComponent<fw::RectTransform>() : nullptr; }

void LetFall(fw::Node* n) {
    if (!n) return;
    auto* body = n->GetComponent<fw::Rigidbody2D>();
    if (!body) body = n->AddComponent<fw::Rigidbody2D>();
    body->SetBodyType(fw::BodyType::Dynamic);
}

void StartAnimation(fw::SkeletonGraphic* s, const std::string& name) {
    if (!s) return;
    s->SetAnimation(1, name, true);
    s->SetAnimation(0, name, true);
}

void SetColliderEnabled(fw::Node* n, bool on) {
    if (!n) return;
    if (auto* c = n->GetComponent<fw::Collider2D>()) c->SetEnabled(on);
}

fw::SequenceHandle Shake(fw::Node* n, float a, int loops) {
    return idiom::RockZ(n, a, -a, kShakeStepSeconds, loops);
}

float Escalate(int k, std::initializer_list<float> amplitudes) {
    if (amplitudes.size() == 0) return 0;
    size_t i = k <= 1 ? 0 : static_cast<size_t>(k - 1);
    if (i >= amplitudes.size()) i = amplitudes.size() - 1;
    return *(amplitudes.begin() + i);
}

void Replace(fw::Node* before, fw::Node* after) { idiom::Swap(before, after); }

void ShowAll(std::initializer_list<fw::Node*> nodes) {
    for (fw::Node* n : nodes) Show(n);
}

void HideAll(std::initializer_list<fw::Node*> nodes) {
    for (fw::Node* n : nodes) Hide(n);
}

void SetButton(fw::Node* n, bool interactable) {
    if (!n) return;
    if (auto* b = n->GetComponent<fw::Button>()) b->interactable = interactable;
}

void SetTappable(fw::Node* n, bool on) {
    if (!n) return;
    SetButton(n, on);
    std::vector<fw::PointerRelay*> relays;
    n->GetComponentsInChildren(relays);
    for (auto* r : relays) r->SetEnabled(on);
}

void SetPicture(fw::Node* n, const fw::Sprite& picture) {
    if (!n) return;
    if (auto* img = n->GetComponent<fw::Image>()) img->sprite = picture;
}

fw::TweenHandle FadeImage(fw::Image* image, float to, float seconds) {
    if (!image) return nullptr;
    fw::Ref<fw::Image> ref = image;
    return fw::Tw::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; },
                      to, seconds, ref);
}

void FadeToPicture(fw::Image* image, const fw::Sprite& picture, float seconds) {
    fw::TweenHandle out = FadeImage(image, 0.f, seconds);
    if (!out) return;
    fw::Ref<fw::Image> ref = image;
    out->OnComplete([ref, picture, seconds] {
        if (!ref) return;
        ref->sprite = picture;
        FadeImage(ref.get(), 1.f, seconds);
    });
}

}  // namespace game::idiom
