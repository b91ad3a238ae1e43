// The class registry: maps the class names used in templates to factories. A duplicate
// registration aborts at start-up; an unknown name is an error at template load that names
// the file and node. Register a component class in its .cpp with FW_REGISTER(ClassName).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Reflect.h"

namespace fw {

struct ClassInfo {
    std::string name;
    std::function<std::shared_ptr<Component>()> create;
    bool (*isInstance)(const Component*) = nullptr;
    // Handlers of the class (its own and its bases'), collected once from a fresh instance.
    const std::vector<HandlerInfo>& Handlers() const;
    const HandlerInfo* FindHandler(const std::string& handler) const;

private:
    mutable bool collected_ = false;
    mutable std::vector<HandlerInfo> handlers_;
};

class Registry {
public:
    static Registry& Get();
    // Registers a class; a second class of the same name aborts the program.
    void Register(ClassInfo info);
    // The class of that name, or null.
    const ClassInfo* Find(const std::string& name) const;
    // A new component of that class, or null when the name is unknown.
    std::shared_ptr<Component> Create(const std::string& name) const;
    // The same for a name that lives as long as the program (a class's ClassName()): the
    // lookup is remembered by the name's address (copies use this).
    std::shared_ptr<Component> CreateByClassName(const char* className) const;
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> classes_;
    mutable std::unordered_map<const char*, const ClassInfo*> byAddress_;
};

template <class T>
struct Registrar {
    explicit Registrar(const char* name) {
        ClassInfo info;
        info.name = name;
        info.create = [] { return std::make_shared<T>(); };
        info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        Registry::Get().Register(std::move(info));
    }
};

}  // namespace fw

#define FW_REGISTER_NAMED(Class, Name) \
    static ::fw::Registrar<Class> fw_registrar_##Name(#Name)
#define FW_REGISTER(Class) FW_REGISTER_NAMED(Class, Class)
