/*
 * Shows one line at a time on a single registered toast. Show logs the line and hands it to the
 * instance set in Awake; Present displays it, waits, fades the group and hides the container. The
 * wait and the final hide both compare generation numbers, so a replaced line cannot hide its
 * successor.
 */
#include "core/Toast.h"

#include "core/TaskUtil.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "core/UiUtil.h"

namespace game {

FW_REGISTER(Toast);

void Toast::Reflect(fw::Reflector& r) {
    r.field("container", container);
    r.field("text", text);
    r.field("group", group);
    r.field("showSeconds", showSeconds);
    r.field("fadeSeconds", fadeSeconds);
}

void Toast::Awake() { instance = this; }

void Toast::OnDestroy() {
    // Cleared only if still this toast, so one that registered later stays in place.
    if (instance.get() == this) instance = nullptr;
}

void Toast::Show(const fw::CodeText& line, const fw::TextArgs& args) {
    fw::Log::Info("Toast: " + line.Get(args));
    if (Toast* t = instance.get(); t && !t->IsDestroyed()) t->Present(line, args);
}

void Toast::Present(const fw::CodeText& line, const fw::TextArgs& args) {
    // If a second line comes 1 s after the first, the count goes from 1 to 2: the first line's
    // delay returns idle at 2.5 s, and the second fades at 3.5 s.
    const int gen = ++generation_;
    if (text) text->SetTextId(line.id(), args);
    if (container) container->SetActive(true);
    fw::CanvasGroup* g = group.get();
    if (g) {
        // A fade still running from the older line would keep lowering the alpha set to 1 here.
        fw::Tw::KillTweensOf(g);
        g->alpha = 1;
    }
    fw::Ref<Toast> self = this;
    TaskUtil::Delay(this, [self, gen] {
        if (!self || self->generation_ != gen) return;
        fw::CanvasGroup* g = self->group.get();
        auto hide = [self, gen] {
            if (self && self->generation_ == gen && self->container) self->container->SetActive(false);
        };
        if (!g) return hide();
        fw::Tw::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.f,
                   self->fadeSeconds, self->group)
            ->OnComplete(hide);
    }, showSeconds);
}

std::string Toast::Showing() const {
    if (!container || !container->ActiveSelf() || !text) return "";
    return UiUtil::GetText(text.get());
}

}  // namespace game
