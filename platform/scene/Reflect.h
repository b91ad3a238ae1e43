// One declaration per component: each component class lists its fields and handlers once,
// in Reflect(Reflector&):
//     r.field("Sock", Sock);  r.handler("DragItem", &Level_68::DragItem);
// That list serves template loading, copying with reference remapping, handler binding by
// name, the asset checker and debug dumps. Reflectors are visitors over that list.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/scene/Sprite.h"

namespace fw {

// Forward declarations are enough for the references and pointers here. Code that reflects a
// Ref<T> needs the full T, because Accepts uses dynamic_cast.
class Node;
class Component;
class AudioClip;
struct Binding;
using ClipPtr = std::shared_ptr<AudioClip>;

// The kind is the only record of the type behind FieldInfo::ptr, so a visitor must pick its cast
// by it.
enum class FieldKind {
    Int, Float, Bool, String, Vec2, Vec3, Color, Sprite, Clip,
    NodeRef, ComponentRef,
    IntList, FloatList, StringList, Vec3List, SpriteList, ClipList, NodeList, ComponentList, BindingList,
};

// Type-erased access to a std::vector<Ref<T>> (nodes or components).
struct RefListOps {
    size_t (*size)(void* vec);
    // Growing adds null handles; shrinking drops those at the end.
    void (*resize)(void* vec, size_t n);
    // The reference points into the vector, so a later resize may invalidate it. The index is not
    // checked.
    RefBase& (*at)(void* vec, size_t i);
};

// One reflected field: its name, kind and where it lives in the component.
struct FieldInfo {
    // Only the pointer is kept, so the text must outlive every copy of this record; a string
    // literal does.
    const char* name;
    FieldKind kind;
    // Points into the live component: writes change the component directly, and the pointer is
    // dead once the component is.
    void* ptr;
    // For component references: the wanted class (for messages) and a type test.
    const char* typeName = nullptr;
    // Ask this before storing an object through RefBase, which takes any Object, while Ref<T>::get
    // casts to T without a check. It answers false for null, so clearing a reference must not
    // depend on it. Plain fields leave it null.
    bool (*accepts)(Object*) = nullptr;
    // Set only for lists of references; for other kinds it stays null.
    const RefListOps* listOps = nullptr;
};

// Argument a binding passes to a handler ("Level_5.TapItem(2)", "Level_9.Drop(Board/Sock)").
struct HandlerArg {
    // Tells which one of the members below holds the value; the others keep their defaults.
    enum class Kind { None, Int, Float, String, Node } kind = Kind::None;
    int i = 0;
    float f = 0;
    std::string s;
    Ref<Node> node;
};

// One reflected handler: callable by name with an optional argument.
struct HandlerInfo {
    const char* name;
    // The member of HandlerArg that call will read. The call doesn't compare it with the
    // argument's kind: a String argument "2" given to an Int handler arrives as i = 0.
    HandlerArg::Kind argKind;
    // The component must really be of the class that declared the handler, since the cast inside
    // is unchecked.
    std::function<void(Component*, const HandlerArg&)> call;
};

class Reflector {
public:
    virtual ~Reflector() = default;
    // The record lives only for the duration of the call, so a visitor that needs it later must
    // copy it.
    virtual void OnField(FieldInfo& f) = 0;
    // Empty by default, so visitors interested only in fields can ignore handlers.
    virtual void OnHandler(const HandlerInfo& h) {}

    void field(const char* name, int& v) { Add(name, FieldKind::Int, &v); }
    void field(const char* name, float& v) { Add(name, FieldKind::Float, &v); }
    void field(const char* name, bool& v) { Add(name, FieldKind::Bool, &v); }
    void field(const char* name, std::string& v) { Add(name, FieldKind::String, &v); }
    void field(const char* name, Vec2& v) { Add(name, FieldKind::Vec2, &v); }
    void field(const char* name, Vec3& v) { Add(name, FieldKind::Vec3, &v); }
    void field(const char* name, Color& v) { Add(name, FieldKind::Color, &v); }
    void field(const char* name, Sprite& v) { Add(name, FieldKind::Sprite, &v); }
    void field(const char* name, ClipPtr& v) { Add(name, FieldKind::Clip, &v); }
    void field(const char* name, std::vector<int>& v) { Add(name, FieldKind::IntList, &v); }
    void field(const char* name, std::vector<float>& v) { Add(name, FieldKind::FloatList, &v); }
    void field(const char* name, std::vector<std::string>& v) { Add(name, FieldKind::StringList, &v); }
    void field(const char* name, std::vector<Vec3>& v) { Add(name, FieldKind::Vec3List, &v); }
    void field(const char* name, std::vector<Sprite>& v) { Add(name, FieldKind::SpriteList, &v); }
    void field(const char* name, std::vector<ClipPtr>& v) { Add(name, FieldKind::ClipList, &v); }
    void field(const char* name, std::vector<Binding>& v) { Add(name, FieldKind::BindingList, &v); }
    // Enums are stored as their integer value.
    template <class E>
        requires std::is_enum_v<E>
    void field(const char* name, E& v) {
        // Visitors write through the pointer as an int. An enum based on a one-byte type would
        // have its neighbours overwritten, so it is refused at compile time.
        static_assert(sizeof(E) == sizeof(int));
        Add(name, FieldKind::Int, &v);
    }
    // Ref<Node> or Ref<SomeComponent>.
    template <class T>
    void field(const char* name, Ref<T>& v) {
        // Only Ref<Node> itself counts as a node reference; any other T is treated as a component.
        FieldInfo f{name, std::is_same_v<T, Node> ? FieldKind::NodeRef : FieldKind::ComponentRef,
                    &v};
        f.typeName = TypeName<T>();
        f.accepts = &Accepts<T>;
        OnField(f);
    }
    template <class T>
    void field(const char* name, std::vector<Ref<T>>& v) {
        FieldInfo f{name, std::is_same_v<T, Node> ? FieldKind::NodeList : FieldKind::ComponentList,
                    &v};
        f.typeName = TypeName<T>();
        f.accepts = &Accepts<T>;
        // With the size, resize and at functions a visitor can fill the list without knowing T.
        f.listOps = &ListOps<T>;
        OnField(f);
    }

    template <class C>
    void handler(const char* name, void (C::*m)()) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::None,
                   [m](Component* c, const HandlerArg&) { (static_cast<C*>(c)->*m)(); }});
    }
    template <class C>
    void handler(const char* name, void (C::*m)(int)) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::Int,
                   [m](Component* c, const HandlerArg& a) { (static_cast<C*>(c)->*m)(a.i); }});
    }
    template <class C>
    void handler(const char* name, void (C::*m)(float)) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::Float,
                   [m](Component* c, const HandlerArg& a) { (static_cast<C*>(c)->*m)(a.f); }});
    }
    template <class C>
    void handler(const char* name, void (C::*m)(const std::string&)) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::String,
                   [m](Component* c, const HandlerArg& a) { (static_cast<C*>(c)->*m)(a.s); }});
    }
    template <class C>
    void handler(const char* name, void (C::*m)(Node*)) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::Node, [m](Component* c, const HandlerArg& a) {
                       (static_cast<C*>(c)->*m)(a.node.get());
                   }});
    }

    // A handler bound with a fixed argument: the template binds it by name with no argument
    // and the call passes `fixed` (decoys keep their own handler names and share one body:
    // r.handler("DragItem1", &Self::DragDecoy, 1)). A node field given as the fixed
    // argument is read when the handler runs (r.handler("DragCactus", &Self::Drag,
    // &Self::Cactus)).
    template <class C>
    void handler(const char* name, void (C::*m)(int), int fixed) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::None,
                   [m, fixed](Component* c, const HandlerArg&) { (static_cast<C*>(c)->*m)(fixed); }});
    }
    template <class C>
    void handler(const char* name, void (C::*m)(float), float fixed) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::None,
                   [m, fixed](Component* c, const HandlerArg&) { (static_cast<C*>(c)->*m)(fixed); }});
    }
    template <class C>
    void handler(const char* name, void (C::*m)(const std::string&), std::string fixed) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::None, [m, fixed](Component* c, const HandlerArg&) {
                       (static_cast<C*>(c)->*m)(fixed);
                   }});
    }
    template <class C, class D>
        requires std::is_base_of_v<D, C>
    void handler(const char* name, void (C::*m)(Node*), Ref<Node> D::*field) {
        if (!wantsHandlers_) return;
        OnHandler({name, HandlerArg::Kind::None, [m, field](Component* c, const HandlerArg&) {
                       C* self = static_cast<C*>(c);
                       (self->*m)((self->*field).get());
                   }});
    }

protected:
    // A visitor that only reads fields sets this false: handlers are then not even listed.
    bool wantsHandlers_ = true;

private:
    void Add(const char* name, FieldKind k, void* p) {
        FieldInfo f{name, k, p};
        OnField(f);
    }
    template <class T>
    static bool Accepts(Object* o) {
        return dynamic_cast<T*>(o) != nullptr;
    }
    template <class T>
    static const char* TypeName() {
        // Uses the class's kClassName when it has one, perhaps inherited, and otherwise the
        // general word "Component".
        if constexpr (std::is_same_v<T, Node>) return "Node";
        else if constexpr (requires { T::kClassName; }) return T::kClassName;
        else return "Component";
    }
    // One static table per T, so the address kept in FieldInfo stays valid for the whole run.
    template <class T>
    static inline const RefListOps ListOps = {
        [](void* v) { return static_cast<std::vector<Ref<T>>*>(v)->size(); },
        [](void* v, size_t n) { static_cast<std::vector<Ref<T>>*>(v)->resize(n); },
        [](void* v, size_t i) -> RefBase& { return (*static_cast<std::vector<Ref<T>>*>(v))[i]; },
    };
};

// Collects the fields and handlers of one component, in declaration order.
class FieldCollector : public Reflector {
public:
    FieldCollector() = default;
    // withHandlers false: fields only (cheaper, for copying).
    explicit FieldCollector(bool withHandlers) { wantsHandlers_ = withHandlers; }
    // Forgets what was collected, keeping the storage (for a collector used again).
    void Clear() {
        fields.clear();
        handlers.clear();
    }
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    void OnField(FieldInfo& f) override { fields.push_back(f); }
    void OnHandler(const HandlerInfo& h) override { handlers.push_back(h); }
    FieldInfo* Find(const std::string& name);
};

}  // namespace fw
