/*
 * Holds the process-wide table of component classes and makes components from it by name. Each
 * ClassInfo sits behind its own pointer, so addresses given out by Find stay good while the table
 * grows. A class's handler list is gathered on first request by reflecting a throwaway instance.
 */
#include "platform/scene/Registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fw {

Registry& Registry::Get() {
    static Registry r;
    // Built on first use, since registrars in other source files run during static initialisation
    // in no fixed order.
    return r;
}

void Registry::Register(ClassInfo info) {
    if (classes_.count(info.name)) {
        std::fprintf(stderr, "fatal: class %s registered twice\n", info.name.c_str());
        std::abort();
    }
    std::string name = info.name;
    classes_[name] = std::make_unique<ClassInfo>(std::move(info));
    // Misses are remembered as null too, so a name asked for before its class registered would
    // otherwise stay unknown.
    byAddress_.clear();
}

const ClassInfo* Registry::Find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

std::shared_ptr<Component> Registry::Create(const std::string& name) const {
    const ClassInfo* c = Find(name);
    return c ? c->create() : nullptr;
}

std::shared_ptr<Component> Registry::CreateByClassName(const char* className) const {
    auto it = byAddress_.find(className);
    if (it == byAddress_.end()) it = byAddress_.emplace(className, Find(className)).first;
    return it->second ? it->second->create() : nullptr;
}

std::vector<std::string> Registry::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : classes_) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

const std::vector<HandlerInfo>& ClassInfo::Handlers() const {
    if (!collected_) {
        collected_ = true;
        auto probe = create();
        FieldCollector fc;
        probe->Reflect(fc);
        handlers_ = std::move(fc.handlers);
    }
    return handlers_;
}

const HandlerInfo* ClassInfo::FindHandler(const std::string& handler) const {
    for (auto& h : Handlers())
        if (handler == h.name) return &h;
    return nullptr;
}

}  // namespace fw
