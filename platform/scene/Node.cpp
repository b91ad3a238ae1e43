/*
 * Keeps a scene tree linked, placed and switched on or off. Parents own their children through
 * shared pointers, while the link upward is a plain pointer. World poses are not stored: each
 * query multiplies local matrices up the parent chain. Reparenting, showing and hiding end in one
 * walk that recomputes the active flags of the subtree and then calls the engine, which runs
 * component steps and updates its lists. Those steps can call back into the tree, so links and
 * flags are settled before the engine is told.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace fw {

// The right operand applies first, so a world matrix is parent * local. With a parent scaled by 2
// at x 10 and a child at x 3, tx is 2 * 3 + 10 = 16.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A zero scale makes the determinant 0. Keeping it at least 1e-12 in size, with its sign,
    // avoids a division by zero.
    if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset is undone after the turn and scale, so it goes through the inverted 2x2 part,
    // negated.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Node::Node(std::string n) : name(std::move(n)) {}
Node::~Node() = default;

bool Node::IsGone(const Component* c) { return c->IsDestroyed(); }

Node* Node::Child(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return children_[i].get();
}

// Erasing the entry drops the parent's ownership, so the caller must hold its own reference to
// this node.
void Node::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    for (auto it = sib.begin(); it != sib.end(); ++it) {
        if (it->get() == this) {
            sib.erase(it);
            break;
        }
    }
    Node* was = parent_;
    parent_ = nullptr;
    was->ChildrenChanged();
}

void Node::ChildrenChanged() {
    // Walks by index and rereads the size, because a callback may add components and move the
    // vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsDestroyed() && c->Overrides(kStepChildren)) c->OnChildrenChanged();
    }
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (!parent && engine_) parent = engine_->Root();
    // Moving under itself or a descendant would close a loop and cut the branch off the tree. The
    // same parent is a no-op, so the sibling order stays.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Must be read before detaching, since it depends on the old parent chain.
    Affine world = WorldMatrix();
    std::shared_ptr<Node> self = std::static_pointer_cast<Node>(shared_from_this());
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
        if (!engine_) engine_ = parent->engine_;
        parent->ChildrenChanged();
    }
    if (keepWorld && parent_) {
        Affine local = parent_->WorldMatrix().Inverse() * world;
        localPosition = {local.tx, local.ty, local.tz};
        // Rotation and scale from the 2x2 part (no shear expected in the game's trees).
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        // The determinant carries the mirror, so sy takes its sign. For a local scale of (-1, 1),
        // sx is 1, sy is -1 and the angle is a half turn, which draws the same picture.
        float det = local.a * local.d - local.b * local.c;
        float sy = sx > 0 ? det / sx : 0;
        float rot = std::atan2(local.b, local.a) / kDeg2Rad;
        // Keep a flip that was expressed through the y angle or a negative scale x.
        localEuler = {0, 0, rot};
        localScale = {sx, sy, localScale.z};
    }
    bool parentActive = parent_ && parent_->activeInHierarchy_;
    if (!parent_) parentActive = false;
    UpdateActiveInHierarchy(parentActive);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = SiblingIndex();
    // This copy keeps the node alive while it is out of the list.
    auto self = sib[cur];
    sib.erase(sib.begin() + cur);
    // The index counts places after removal. Among three children two remain, so a huge index
    // becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, self);
    if (index != cur) parent_->ChildrenChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows only the first live child that matches each name and does not backtrack to a later
// sibling of the same name. Empty parts stay in place, so "a//b" equals "a/b" and an empty path
// returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    if (!path.empty() && path[0] == '/') {
        while (cur->parent_) cur = cur->parent_;
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        if (part == "..") {
            next = cur->parent_;
        } else if (part == "." || part.empty()) {
            next = cur;
        } else {
            for (auto& ch : cur->children_)
                if (!ch->destroyed_ && ch->name == part) {
                    next = ch.get();
                    break;
                }
        }
        if (!next) return nullptr;
        cur = next;
        // Without this stop, npos + 1 would wrap to 0 and the last part would be searched for
        // again without end.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(cur);
}

Node* Node::FindDeep(std::string_view n, bool includeInactive) const {
    for (auto& ch : children_) {
        // Tests the child's own flag, so a hidden ancestor of the starting node does not matter,
        // but a hidden child takes its whole subtree out of the search.
        if (ch->destroyed_ || (!includeInactive && !ch->activeSelf_)) continue;
        if (ch->name == n) return ch.get();
        if (Node* f = ch->FindDeep(n, includeInactive)) return f;
    }
    return nullptr;
}

void Node::FindAllDeep(std::string_view n, std::vector<Node*>& out) const {
    for (auto& ch : children_) {
        if (ch->destroyed_) continue;
        if (ch->name == n) out.push_back(ch.get());
        ch->FindAllDeep(n, out);
    }
}

std::string Node::Path() const {
    // The topmost node adds nothing, so its name is left out of the path.
    if (!parent_) return "";
    std::string up = parent_->Path();
    return up.empty() ? name : up + "/" + name;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Root() const {
    const Node* n = this;
    while (n->parent_ && n->parent_->parent_) n = n->parent_;
    return const_cast<Node*>(n);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // At this point the parent's components see the new own flag, but the active-in-hierarchy
    // flags are still the old ones.
    if (parent_) parent_->ChildrenChanged();
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : (engine_ && engine_->Root() == this));
}

namespace {
// Node lists for walks that may nest (callbacks show and hide other nodes): each walk takes
// one from a pool and gives it back, so walks do not allocate once the pool is warm.
class ScratchNodes {
public:
    ScratchNodes() {
        if (!Pool().empty()) {
            list_ = std::move(Pool().back());
            Pool().pop_back();
        }
    }
    ~ScratchNodes() {
        // Clearing keeps the capacity, which is what the next walk reuses.
        list_.clear();
        Pool().push_back(std::move(list_));
    }
    std::vector<Node*>& operator*() { return list_; }

private:
    static std::vector<std::vector<Node*>>& Pool() {
        static thread_local std::vector<std::vector<Node*>> pool;
        return pool;
    }
    std::vector<Node*> list_;
};
}  // namespace

void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // Descendants depend on this flag, so if it stays the same nothing below changes either.
    // Showing a node under a hidden parent stops here.
    if (now == activeInHierarchy_) return;
    // Flip the flags of the whole subtree first so that every callback sees the final state.
    ScratchNodes changedList, stackList;
    std::vector<Node*>& changed = *changedList;
    std::vector<Node*>& stack = *stackList;
    stack.push_back(this);
    activeInHierarchy_ = now;
    changed.push_back(this);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& ch : n->children_) {
            bool childNow = n->activeInHierarchy_ && ch->activeSelf_ && !ch->destroyed_;
            // A child that was hidden by its own flag stays hidden, and its subtree needs no
            // visit.
            if (childNow == ch->activeInHierarchy_) continue;
            ch->activeInHierarchy_ = childNow;
            changed.push_back(ch.get());
            stack.push_back(ch.get());
        }
    }
    if (!engine_) return;
    if (now) {
        // Creation and enable steps run for the whole subtree before the per-step lists are
        // refreshed.
        engine_->Activate(this);
        for (Node* n : changed) engine_->NodeActivitySettled(n);
    } else {
        for (Node* n : changed) engine_->NodeActivityChanged(n, false);
    }
}

Affine Node::LocalMatrix() const {
    if (localEuler.x == 0 && localEuler.y == 0 && localEuler.z == 0) {
        // Most nodes are not turned: no trigonometry.
        Affine m;
        m.a = localScale.x;
        m.b = 0.f * localScale.x;  // signed zeros as the general form gives them
        m.c = -0.f * localScale.y;
        m.d = localScale.y;
        m.tx = localPosition.x;
        m.ty = localPosition.y;
        m.tz = localPosition.z;
        return m;
    }
    float rz = localEuler.z * kDeg2Rad;
    float cs = std::cos(rz), sn = std::sin(rz);
    // Rotations about x and y seen through an orthographic camera squash the axes.
    float fx = localScale.x * std::cos(localEuler.y * kDeg2Rad);
    // An x angle of 60 halves the height, and 180 gives a cosine of -1, which flips the picture.
    float fy = localScale.y * std::cos(localEuler.x * kDeg2Rad);
    Affine m;
    m.a = cs * fx;
    m.b = sn * fx;
    m.c = -sn * fy;
    m.d = cs * fy;
    m.tx = localPosition.x;
    m.ty = localPosition.y;
    m.tz = localPosition.z;
    return m;
}

Affine Node::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Walks from the nearest parent outward, each one multiplied on the left. With no cache, the
    // public local fields can be written directly without marking anything stale.
    for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Node::Position() const {
    Affine m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void Node::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 local = parent_->WorldMatrix().Inverse().Apply(world);
    localPosition = local;
}

float Node::Rotation() const {
    Affine m = WorldMatrix();
    return std::atan2(m.b, m.a) / kDeg2Rad;
}

void Node::SetRotation(float worldDegrees) {
    float parentRot = parent_ ? parent_->Rotation() : 0.f;
    localEuler.z = worldDegrees - parentRot;
}

Vec3 Node::LossyScale() const {
    Affine m = WorldMatrix();
    // Column lengths measure the node's own axes after all turns. Under a parent scaled (2, 1), an
    // unscaled child turned by 90 degrees gives (1, 2).
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    float sz = localScale.z;
    // The matrix holds no z scale, so z is multiplied up the tree separately.
    for (const Node* p = parent_; p; p = p->parent_) sz *= p->localScale.z;
    return {sx, sy, std::fabs(sz)};
}

Vec3 Node::TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
Vec3 Node::InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

Component* Node::Attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->node_ = this;
    raw->families_ = raw->Families();
    const int slot = raw->NodeSlot();
    // The first component to claim a slot keeps it; later ones are reachable through the list
    // only.
    if (slot >= 0 && slot < kComponentSlots && !slots_[slot]) slots_[slot] = raw;
    components_.push_back(std::move(c));
    // Comes last, so that the component is already linked and can be found when the engine hears
    // of it.
    if (engine_) engine_->ComponentAdded(raw);
    return raw;
}

void Node::RemoveComponent(Component* c) {
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [c](const std::shared_ptr<Component>& x) { return x.get() == c; }),
                      components_.end());
    // The component is still read after leaving the list, so the caller must keep it alive.
    const int slot = c->NodeSlot();
    if (slot < 0 || slot >= kComponentSlots || slots_[slot] != c) return;
    slots_[slot] = nullptr;
    // The next component in list order inherits the slot, because GetComponent takes an empty slot
    // as proof that there is none.
    for (auto& x : components_)
        if (x->NodeSlot() == slot) {
            slots_[slot] = x.get();
            break;
        }
}

void Node::Destroy() {
    // A node that has not joined an engine ignores the request.
    if (engine_) engine_->DestroyNode(this);
}

}  // namespace fw
