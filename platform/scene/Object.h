// Base of everything the scene owns (nodes and components), and Ref<T>, the checked handle
// to one. A destroyed object is never touched again: its handles read as null from the end
// of the frame it was destroyed in (destruction is deferred), and IsDestroyed() is true at once.
#pragma once
#include <memory>

namespace fw {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    // True once Destroy was asked for this object (or an ancestor node).
    bool IsDestroyed() const { return destroyed_; }
    // The node this object is (a node) or sits on (a component); null for neither.
    virtual const class Node* SceneNode() const { return nullptr; }

protected:
    friend class Engine;
    friend class Node;
    bool destroyed_ = false;
};

// Untyped part of a handle; reflection and copying work on this.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* o) { Reset(o); }
    void Reset(Object* o) {
        raw_ = o;
        weak_ = o ? o->weak_from_this() : std::weak_ptr<Object>();
        if (o && weak_.expired()) raw_ = nullptr;  // not owned by a shared_ptr: refuse
    }
    // The object, or null once it is gone.
    Object* GetObject() const { return weak_.expired() ? nullptr : raw_; }
    bool IsSet() const { return GetObject() != nullptr; }

protected:
    std::weak_ptr<Object> weak_;
    Object* raw_ = nullptr;
};

// Typed handle: Ref<Node>, Ref<Image>, Ref<Level>...
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(static_cast<Object*>(p)) {}
    Ref& operator=(T* p) {
        Reset(static_cast<Object*>(p));
        return *this;
    }
    T* get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
};

}  // namespace fw
