/*
 * Keeps a list of the nodes now in contact, fed by trigger enter and exit, and recolours the
 * picture after each change.
 */
#include "platform/app/demo/DemoZone.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(DemoZone);

void DemoZone::Reflect(Reflector& r) {
    r.field("picture", picture);
    r.field("idleColor", idleColor);
    r.field("litColor", litColor);
}

void DemoZone::Awake() {
    if (!picture) picture = GetComponent<Image>();
    Show();
}

bool DemoZone::Holds(const Node* n) const {
    for (auto& r : inside_)
        if (r.get() == n) return true;
    return false;
}

void DemoZone::OnTriggerEnter2D(const Contact2D& c) {
    // A node is listed once at most, so a single exit is enough to remove it.
    if (!c.other || Holds(c.other)) return;
    inside_.emplace_back(c.other);
    Log::Info("Demo: " + c.otherName + " is over the " + node()->name);
    Show();
}

void DemoZone::OnTriggerExit2D(const Contact2D& c) {
    // References whose node no longer exists go too, or they would keep the zone lit.
    std::erase_if(inside_, [&](const Ref<Node>& r) { return !r || r.get() == c.other; });
    Show();
}

void DemoZone::OnDisable() {
    inside_.clear();
    Show();
}

void DemoZone::Show() {
    if (Image* img = picture.get()) img->color = IsLit() ? litColor : idleColor;
}

}  // namespace fw
