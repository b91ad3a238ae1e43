/*
 * Reports unset references and sound clips to a ValidationReport. Need checks unconditionally,
 * while NeedFor and NeedClipsFor first look for their handler in the set passed to them, so
 * BoundHandlers has to run before them. It builds that set by walking the whole node tree and
 * reading binding lists through reflection.
 */
#include "idioms/Checks.h"

#include "idioms/Idioms.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game::idiom {

namespace {

void CollectBound(const fw::Node* n, const fw::Component* c, std::set<std::string>& out) {
    for (auto& comp : n->Components()) {
        fw::FieldCollector fc;
        comp->Reflect(fc);
        for (auto& f : fc.fields) {
            // The kind test is what makes the cast below valid, as f.ptr itself carries no type.
            if (f.kind != fw::FieldKind::BindingList) continue;
            for (auto& b : *static_cast<std::vector<fw::Binding>*>(f.ptr)) {
                // A binding names its class as text, so the registry has to resolve it; unknown
                // names are skipped. The match is by class and not by object, so a binding meant
                // for another component of c's class counts too.
                const fw::ClassInfo* info = fw::Registry::Get().Find(b.className);
                if (info && info->isInstance && info->isInstance(c)) out.insert(b.handler);
            }
        }
    }
    for (auto& ch : n->Children()) CollectBound(ch.get(), c, out);
}

}  // namespace

void Need(fw::ValidationReport& report,
          std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs) {
    for (auto& [field, ref] : refs)
        if (!ref || !ref->IsSet()) report.Missing(field);
}

std::set<std::string> BoundHandlers(const fw::Component* c) {
    std::set<std::string> out;
    // Without a node there is no tree to search. The empty set then makes the per-handler checks
    // report nothing.
    if (!c || !c->node()) return out;
    // Climbs to the root first, because a button that binds the handler may sit in another branch
    // than c.
    const fw::Node* top = c->node();
    while (top->Parent()) top = top->Parent();
    CollectBound(top, c, out);
    return out;
}

void NeedFor(fw::ValidationReport& report, const std::set<std::string>& bound,
             const char* handler,
             std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs) {
    // The name must equal the bound handler's text exactly; a misspelt one silently skips the
    // check.
    if (!bound.count(handler)) return;
    for (auto& [field, ref] : refs)
        if (!ref || !ref->IsSet())
            report.Problem(std::string("field ") + field + " is not set (" + handler + " uses it)");
}

void NeedClipsFor(fw::ValidationReport& report, const std::set<std::string>& bound,
                  const char* handler,
                  std::initializer_list<std::pair<const char*, const fw::ClipPtr*>> clips) {
    if (!bound.count(handler)) return;
    // A null pointer to the field and an empty clip are reported alike.
    for (auto& [field, clip] : clips)
        if (!clip || !*clip)
            report.Problem(std::string("field ") + field + " is not set (" + handler + " uses it)");
}

}  // namespace game::idiom
