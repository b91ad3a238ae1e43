// Node: one element of the scene tree. It has a name, a tag, an active flag, a parent and
// ordered children (the order is the drawing order), a local transform (position in the
// parent's units, rotation angles in degrees, scale) and components. Nodes are created by
// the Engine or by instantiating templates, and destroyed at the end of the frame.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Object.h"

namespace fw {

class Component;
class Engine;

// 2D affine transform plus a z offset: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Affine operator*(const Affine& o) const;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine Inverse() const;
};

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    const Node* SceneNode() const override { return this; }

    std::string name;
    std::string tag = "Untagged";

    // --- hierarchy -------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // The child at index i (0-based sibling order), or null when out of range.
    Node* Child(int i) const;
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
    // Moves this node under parent (null: the scene root). keepWorld keeps the world pose.
    void SetParent(Node* parent, bool keepWorld = true);
    // Index among the siblings; also the drawing order (later siblings draw on top).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by path of names separated by '/', relative to this node ("Board/Sock").
    // A leading "/" searches from the scene root. Null when any step is missing.
    Node* Find(std::string_view path) const;
    // First descendant (depth first, this node excluded) with that exact name, or null.
    Node* FindDeep(std::string_view name, bool includeInactive = true) const;
    // Every descendant (this node excluded) with that exact name.
    void FindAllDeep(std::string_view name, std::vector<Node*>& out) const;
    // The path of names from the scene root, for messages ("GamePlay/HUD/btnBack").
    std::string Path() const;
    bool IsChildOf(const Node* ancestor) const;
    // The topmost ancestor below the scene root (the node itself when it is on top).
    Node* Root() const;

    // --- activity ----------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    // Active and every ancestor active: only then do its components run.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides the node. Hiding drops every timed routine in the subtree for good.
    void SetActive(bool active);

    // --- transform -----------------------------------------------------------------------
    Vec3 localPosition{0, 0, 0};
    Vec3 localEuler{0, 0, 0};  // degrees; y and x angles flip the picture (cos projection)
    Vec3 localScale{1, 1, 1};
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    // World position (world units).
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // World rotation about z, degrees.
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Scale of the node in world terms (product of scales up the tree), absolute values.
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // --- components ----------------------------------------------------------------------
    template <class T>
    T* AddComponent() {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Makes room for that many components and children (copies use this).
    void Reserve(size_t components, size_t children) {
        components_.reserve(components);
        children_.reserve(children);
    }
    // Adds an already constructed component (the registry's factories use this).
    Component* Attach(std::shared_ptr<Component> c);
    // Component slots: a class that declares `using NodeSlotClass = itself` and a static
    // kNodeSlot (with NodeSlot() returning it) is kept in that slot of its node, so looking it
    // (or a subclass) up needs no search: an empty slot means there is none.
    static constexpr int kComponentSlots = 6;
    template <class T>
    T* GetComponent() const {
        if constexpr (requires { T::kNodeSlot; typename T::NodeSlotClass; }) {
            Component* c = slots_[T::kNodeSlot];
            if (!c) return nullptr;
            if (!IsGone(c)) {
                if constexpr (std::is_same_v<T, typename T::NodeSlotClass>) return static_cast<T*>(c);
                else if (auto* t = dynamic_cast<T*>(c)) return t;
            }
        }
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Asks for destruction at the end of the frame (the whole subtree goes).
    void Destroy();

    // Tells this node's components that one of its children changed (OnChildrenChanged).
    void ChildrenChanged();

    Engine* engine() const { return engine_; }

private:
    friend class Engine;
    friend class Component;
    static bool IsGone(const Component* c);
    void UpdateActiveInHierarchy(bool parentActive);
    void DetachFromParent();
    // Takes a component out of the list (its destruction is under way).
    void RemoveComponent(Component* c);

    Engine* engine_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Component* slots_[kComponentSlots] = {};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

}  // namespace fw
