/*
 * Ties scene nodes to bodies and shapes in the physics world. Components register through
 * AddCollider, RemoveCollider and BodyChanged, which keep one BodyEntry per node in bodies_, while
 * order_ gives a stable walking order. Shapes carry a numeric owner id, and owners_ turns the ids
 * that come back from queries and contact events into nodes again. FixedStep pushes poses in,
 * steps, writes poses back and then delivers contacts; collider changes made by handlers meanwhile
 * wait in pending lists. Ids of removed shapes stay in departed_ until the next delivery is over,
 * so their last events can still be resolved.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(Collider2D);
FW_REGISTER(BoxCollider2D);
FW_REGISTER(CircleCollider2D);
FW_REGISTER(Rigidbody2D);

namespace {

struct PhysicsShorthands {
    PhysicsShorthands() {
        Resources::RegisterShorthand("collider", "Collider2D", "isTrigger");
        Resources::RegisterShorthand("body", "Rigidbody2D", "bodyType");
    }
} g_physicsShorthands;

// Differences up to these limits count as unchanged, so float noise neither pushes poses nor
// rebuilds shapes. Angles are in degrees and use 100 times the pose limit, about 0.001 degrees.
constexpr float kPoseEpsilon = 1e-5f;
constexpr float kShapeEpsilon = 1e-5f;

bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
bool Near(Vec2 a, Vec2 b, float eps) { return Near(a.x, b.x, eps) && Near(a.y, b.y, eps); }

bool SameShape(const ShapeDesc& a, const ShapeDesc& b) {
    return a.kind == b.kind && a.isTrigger == b.isTrigger && Near(a.size, b.size, kShapeEpsilon) &&
           Near(a.radius, b.radius, kShapeEpsilon) && Near(a.offset, b.offset, kShapeEpsilon);
}

// Prefers the component's own engine and falls back to the current one; callers must handle null.
Physics2D* SystemOf(const Component* c) {
    Engine* e = c->engine();
    if (!e) e = Engine::TryGet();
    return e ? e->System<Physics2D>() : nullptr;
}

}  // namespace

// --- Physics2D ---------------------------------------------------------------------------

Physics2D::Physics2D() : world_(std::make_unique<PhysicsWorld>()) {}
Physics2D::~Physics2D() = default;

Physics2D* Physics2D::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->System<Physics2D>() : nullptr;
}

std::vector<Node*> Physics2D::OverlapPointAll(Vec2 p) {
    std::vector<Node*> out;
    Physics2D* s = Current();
    if (!s) return out;
    // Nodes may have moved since the last step, so their poses are pushed before the world is
    // asked.
    s->SyncTransforms();
    for (BodyOwner o : s->world_->OverlapPoint(p)) {
        auto it = s->owners_.find(o);
        if (it == s->owners_.end()) continue;
        Node* n = it->second.node.get();
        if (!n || n->IsDestroyed() || !n->ActiveInHierarchy()) continue;
        // A node with several colliders under p comes back once per shape; only the first hit is
        // kept.
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

bool Physics2D::IsIgnored(const Node* n) const {
    const Engine* e = Engine::TryGet();
    return e && e->IsHeldStill(n);
}

Node* Physics2D::OverlapPoint(Vec2 p) {
    auto all = OverlapPointAll(p);
    return all.empty() ? nullptr : all.front();
}

void Physics2D::SetGravity(Vec2 g) {
    if (Physics2D* s = Current()) s->world_->SetGravity(g);
}

// The pointer survives insertions into bodies_, since an unordered_map does not move its elements,
// but it dangles once the entry is erased, as DropBodyIfEmpty may do.
Physics2D::BodyEntry* Physics2D::Entry(const Node* n) {
    auto it = bodies_.find(n);
    return it == bodies_.end() ? nullptr : &it->second;
}

int Physics2D::BodyOf(const Node* n) const {
    auto it = bodies_.find(n);
    return it == bodies_.end() ? -1 : it->second.body;
}

// Returns the node's entry, creating it on first use. The body starts Static, matching the default
// of BodyEntry::type, and RefreshBodyType then changes it if a rigid body asks for more. Its id
// comes from the same counter as collider ids, so the two never coincide.
Physics2D::BodyEntry& Physics2D::EnsureBody(Node* n) {
    if (BodyEntry* b = Entry(n)) return *b;
    BodyEntry& b = bodies_[n];
    b.node = n;
    b.raw = n;
    b.pos = n->Position().xy();
    b.angle = n->Rotation();
    b.body = world_->CreateBody(nextOwner_++, BodyType::Static, b.pos, b.angle);
    order_.push_back(n);
    RefreshBodyType(b);
    return b;
}

// Works out type and simulation from the node's rigid body. Without an active one the body is
// Static with its shapes enabled, so plain colliders still take part; with simulated off it is
// Static too, but its shapes are disabled. The world is told of type and simulation only when they
// differ from the cached values.
void Physics2D::RefreshBodyType(BodyEntry& b) {
    Rigidbody2D* rb = b.raw->GetComponent<Rigidbody2D>();
    bool useBody = rb && rb->IsActiveAndEnabled();
    BodyType type = useBody ? rb->Type() : BodyType::Static;
    bool simulated = !useBody || rb->simulated;
    if (!simulated) type = BodyType::Static;
    if (type != b.type) {
        world_->SetBodyType(b.body, type);
        b.type = type;
    }
    if (useBody) {
        world_->SetGravityScale(b.body, rb->gravityScale);
    }
    if (simulated != b.simulated) {
        b.simulated = simulated;
        for (auto& s : b.shapes) world_->SetShapeEnabled(s.shape, simulated);
    }
}

void Physics2D::BodyChanged(Node* n) {
    if (!n) return;
    if (IsIgnored(n)) return;  // a still copy's bodies never fall nor move
    Rigidbody2D* rb = n->GetComponent<Rigidbody2D>();
    bool wants = rb && rb->IsActiveAndEnabled();
    BodyEntry* b = Entry(n);
    // Only an active rigid body creates an entry here; a disabled one merely updates an entry that
    // its colliders may still need.
    if (!b && wants) b = &EnsureBody(n);
    if (!b) return;
    RefreshBodyType(*b);
    DropBodyIfEmpty(n);
}

// An entry lives as long as it has a shape or an active rigid body. After this call, pointers to
// the node's entry may be invalid.
void Physics2D::DropBodyIfEmpty(Node* n) {
    BodyEntry* b = Entry(n);
    if (!b || !b->shapes.empty()) return;
    Rigidbody2D* rb = n->IsDestroyed() ? nullptr : n->GetComponent<Rigidbody2D>();
    if (rb && rb->IsActiveAndEnabled()) return;
    world_->DestroyBody(b->body);
    bodies_.erase(n);
    std::erase(order_, n);
}

void Physics2D::AddCollider(Collider2D* c) {
    // A non-zero owner_ marks a collider as registered, which makes a repeated call harmless.
    if (!c || !c->node() || c->owner_ != 0) return;
    // Event delivery is in progress, so the change waits for ApplyPending.
    if (delivering_) {
        pendingAdd_.emplace_back(c);
        return;
    }
    Node* n = c->node();
    if (IsIgnored(n)) return;
    BodyEntry& b = EnsureBody(n);
    ShapeEntry s;
    s.owner = nextOwner_++;
    s.collider = c;
    s.raw = c;
    s.desc = c->WorldShape();
    s.shape = world_->AddShape(b.body, s.owner, s.desc);
    if (!b.simulated) world_->SetShapeEnabled(s.shape, false);
    c->owner_ = s.owner;
    // Name and tag are copied so that a contact can still report them after the node is gone.
    owners_[s.owner] = {Ref<Node>(n), Ref<Collider2D>(c), n->name, n->tag};
    b.shapes.push_back(s);
}

void Physics2D::RemoveCollider(Collider2D* c) {
    if (!c || c->owner_ == 0) return;
    if (delivering_) {
        pendingRemove_.emplace_back(c);
        pendingRemoveRaw_.push_back(c);
        return;
    }
    uint64_t owner = c->owner_;
    // Zeroed at once, so a second call, such as OnDestroy after OnDisable, returns early.
    c->owner_ = 0;
    BodyEntry* b = Entry(c->node());
    if (!b) return;
    auto it = std::find_if(b->shapes.begin(), b->shapes.end(),
                           [&](const ShapeEntry& s) { return s.owner == owner; });
    if (it == b->shapes.end()) return;
    world_->RemoveShape(it->shape);
    b->shapes.erase(it);
    // The owners_ entry stays for now: Deliver drops events whose id it cannot find, so erasing it
    // here would lose the exit contact.
    departed_.push_back(owner);
    DropBodyIfEmpty(b->raw);
}

// Must run with delivering_ false, or the calls below would queue themselves again. The lists are
// moved out and cleared before use. An add is rechecked because a handler may have enabled a
// collider and disabled it again within the same delivery.
void Physics2D::ApplyPending() {
    auto adds = std::move(pendingAdd_);
    pendingAdd_.clear();
    auto removes = std::move(pendingRemoveRaw_);
    pendingRemoveRaw_.clear();
    pendingRemove_.clear();
    for (Collider2D* c : removes) RemoveCollider(c);
    for (auto& r : adds)
        if (Collider2D* c = r.get(); c && c->IsActiveAndEnabled()) AddCollider(c);
}

// Drops the whole body at once. Colliders get owner_ = 0 so their own later RemoveCollider does
// nothing, and the ids go to departed_ so exit contacts can still be resolved.
void Physics2D::NodeDestroyed(Node* n) {
    BodyEntry* b = Entry(n);
    if (!b) return;
    for (auto& s : b->shapes) {
        if (Collider2D* c = s.collider.get()) c->owner_ = 0;
        departed_.push_back(s.owner);
    }
    world_->DestroyBody(b->body);
    bodies_.erase(n);
    std::erase(order_, n);
}

void Physics2D::SyncBody(BodyEntry& b) {
    Node* n = b.raw;
    // One world matrix gives the pose and the scale the shapes need.
    const Affine m = n->WorldMatrix();
    // The matrix columns (a, b) and (c, d) are the node's axes: their lengths are the scale, and
    // the direction of the first is the angle. With a = 0, b = 2, c = -3, d = 0 the angle is 90
    // degrees and the scale is (2, 3).
    Vec2 pos{m.tx, m.ty};
    float angle = std::atan2(m.b, m.a) / kDeg2Rad;
    const Vec2 scale{std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
    if (!Near(pos, b.pos, kPoseEpsilon) || !Near(angle, b.angle, kPoseEpsilon * 100)) {
        world_->SetTransform(b.body, pos, angle);
        b.pos = pos;
        b.angle = angle;
    }
    for (auto& s : b.shapes) {
        Collider2D* c = s.collider.get();
        if (!c) continue;
        ShapeDesc d = c->WorldShape(scale);
        if (SameShape(d, s.desc)) continue;
        // A changed shape is replaced rather than resized. It keeps its owner id, so the owners_
        // entry stays valid, but the disabled state has to be applied again.
        world_->RemoveShape(s.shape);
        s.desc = d;
        s.shape = world_->AddShape(b.body, s.owner, d);
        if (!b.simulated) world_->SetShapeEnabled(s.shape, false);
    }
}

void Physics2D::SyncTransforms() {
    for (const Node* key : order_) {
        BodyEntry* b = Entry(key);
        if (b && b->node && !b->raw->IsDestroyed()) SyncBody(*b);
    }
}

// The order matters: node moves go in before the step, poses come back before handlers run so that
// they see current positions, and queued collider changes follow once delivery is over.
void Physics2D::FixedStep(float dt) {
    SyncTransforms();
    world_->Step(dt);
    for (const Node* key : order_) {
        BodyEntry* b = Entry(key);
        if (!b || b->type == BodyType::Static || !b->node || b->raw->IsDestroyed()) continue;
        Vec2 pos;
        float angle;
        world_->GetTransform(b->body, pos, angle);
        // A body that did not move leaves its node untouched.
        if (Near(pos, b->pos, kPoseEpsilon) && Near(angle, b->angle, kPoseEpsilon * 100)) continue;
        Node* n = b->raw;
        n->SetPosition({pos.x, pos.y, n->Position().z});
        n->SetRotation(angle);
        // Read back from the node, not from the world, so that rounding in the node's own
        // transform does not look like a move at the next sync.
        b->pos = n->Position().xy();
        b->angle = n->Rotation();
    }
    delivering_ = true;
    world_->DeliverEvents([this](const ContactEvent& e) { Deliver(e); });
    delivering_ = false;
    ApplyPending();
    // Owners whose shape went have had their End events now; forget them.
    for (uint64_t o : departed_) owners_.erase(o);
    departed_.clear();
}

// Sends one contact event to both sides, a first and then b, each seeing the other as "other". An
// event with an unknown id on either side is dropped.
void Physics2D::Deliver(const ContactEvent& e) {
    auto ia = owners_.find(e.a), ib = owners_.find(e.b);
    if (ia == owners_.end() || ib == owners_.end()) return;
    // Copies: handlers may register colliders and grow the map.
    OwnerInfo a = ia->second, b = ib->second;
    auto send = [&](const OwnerInfo& self, const OwnerInfo& other) {
        Node* n = self.node.get();
        if (!n || n->IsDestroyed() || !n->ActiveInHierarchy()) return;
        Contact2D c;
        c.other = other.node.get();
        if (c.other && c.other->IsDestroyed()) c.other = nullptr;
        c.otherName = c.other ? c.other->name : other.name;
        c.otherTag = c.other ? c.other->tag : other.tag;
        c.otherCollider = other.collider.get();
        // Targets are collected first because a handler may add or destroy components while the
        // list is being walked; each one is checked again just before its call.
        std::vector<Ref<Component>> targets;
        for (auto& comp : n->Components())
            if (comp->Overrides(kStepContacts)) targets.emplace_back(comp.get());
        for (auto& t : targets) {
            Component* comp = t.get();
            if (!comp || comp->IsDestroyed() || !n->ActiveInHierarchy()) continue;
            if (e.trigger) {
                if (e.type == ContactEvent::Begin) comp->OnTriggerEnter2D(c);
                else comp->OnTriggerExit2D(c);
            } else {
                if (e.type == ContactEvent::Begin) comp->OnCollisionEnter2D(c);
                else comp->OnCollisionExit2D(c);
            }
        }
    };
    send(a, b);
    send(b, a);
}

// --- Collider2D --------------------------------------------------------------------------

void Collider2D::Reflect(Reflector& r) {
    r.field("shape", shape);
    r.field("size", size);
    r.field("radius", radius);
    r.field("offset", offset);
    r.field("isTrigger", isTrigger);
}

// Only reports. At run time an unknown shape name counts as a box, because IsCircle returns false
// for it.
void Collider2D::Validate(ValidationReport& report) const {
    if (!shape.empty() && shape != "box" && shape != "circle")
        report.Problem("shape \"" + shape + "\" is not box or circle");
    if (size.x < 0 || size.y < 0 || radius < 0) report.Problem("negative collider size");
}

void Collider2D::OnEnable() {
    if (Physics2D* s = SystemOf(this)) s->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (Physics2D* s = SystemOf(this)) s->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    if (Physics2D* s = SystemOf(this)) s->RemoveCollider(this);
}

// An explicit name wins over the radius: "box" with radius 2 is a box, while an empty name with
// radius 2 is a circle.
bool Collider2D::IsCircle() const { return shape == "circle" || (shape.empty() && radius > 0); }

ShapeDesc Collider2D::WorldShape() const {
    Vec3 scale = node() ? node()->LossyScale() : Vec3::One();
    // Absolute values keep sizes positive on a mirrored node.
    return WorldShape({std::fabs(scale.x), std::fabs(scale.y)});
}

ShapeDesc Collider2D::WorldShape(Vec2 s) const {
    ShapeDesc d;
    d.isTrigger = isTrigger;
    Node* n = node();
    Vec2 localSize = size;
    Vec2 localOffset = offset;
    RectTransform* rt = n ? n->GetComponent<RectTransform>() : nullptr;
    // One missing side is enough for a box to take both sides from the rect: size (100, 0) on a
    // 200 x 50 rect gives 200 x 50. The rect's centre is added to the offset, since it need not
    // lie at the node's origin. At scale 0.01 the box becomes 2 x 0.5 world units.
    if (rt && ((IsCircle() && radius <= 0) || (!IsCircle() && (size.x <= 0 || size.y <= 0)))) {
        Rect r = rt->LocalRect();
        localSize = {r.w, r.h};
        localOffset = localOffset + r.Center();
    }
    if (IsCircle()) {
        d.kind = ShapeDesc::Circle;
        float rad = radius > 0 ? radius
                  : rt         ? 0.5f * std::min(localSize.x, localSize.y)
                               : 0.5f;
        // A circle cannot stretch into an ellipse, so the larger scale wins: radius 1 at scale (2,
        // 3) gives 3.
        d.radius = rad * std::max(s.x, s.y);
    } else {
        d.kind = ShapeDesc::Box;
        if (localSize.x <= 0 || localSize.y <= 0) localSize = {1, 1};
        d.size = {localSize.x * s.x, localSize.y * s.y};
    }
    d.offset = {localOffset.x * s.x, localOffset.y * s.y};
    return d;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    Node* n = node();
    if (!n) return false;
    for (Node* hit : Physics2D::OverlapPointAll(p))
        if (hit == n) return true;
    return false;
}

// --- Rigidbody2D -------------------------------------------------------------------------

void Rigidbody2D::Reflect(Reflector& r) {
    r.field("bodyType", bodyType);
    r.field("gravityScale", gravityScale);
    r.field("velocity", velocity);
    r.field("simulated", simulated);
}

void Rigidbody2D::Validate(ValidationReport& report) const {
    BodyType t;
    if (!ParseType(bodyType, t))
        report.Problem("bodyType \"" + bodyType + "\" is not Dynamic, Kinematic or Static");
}

void Rigidbody2D::OnEnable() {
    // Comes before the velocity, because BodyChanged creates the body that SetVelocity needs. A
    // non-zero velocity field is applied again on every enable.
    if (Physics2D* s = SystemOf(this)) s->BodyChanged(node());
    if (velocity.x != 0 || velocity.y != 0) SetVelocity(velocity);
}

void Rigidbody2D::OnDisable() {
    if (Physics2D* s = SystemOf(this)) s->BodyChanged(node());
}

BodyType Rigidbody2D::Type() const {
    BodyType t = BodyType::Dynamic;
    // ParseType leaves t alone on an unknown name, so the Dynamic set above stands.
    ParseType(bodyType, t);
    return t;
}

void Rigidbody2D::SetBodyType(BodyType t) {
    bodyType = TypeName(t);
    if (Physics2D* s = SystemOf(this)) s->BodyChanged(node());
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated = on;
    if (Physics2D* s = SystemOf(this)) s->BodyChanged(node());
}

void Rigidbody2D::SetGravityScale(float g) {
    gravityScale = g;
    if (Physics2D* s = SystemOf(this)) s->BodyChanged(node());
}

Vec2 Rigidbody2D::GetVelocity() const {
    Physics2D* s = SystemOf(this);
    int body = s ? s->BodyOf(node()) : -1;
    // BodyOf gives -1 when the node has no body; the stored field then answers instead.
    return body > 0 ? s->World().GetVelocity(body) : velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    // Kept in the field as well, so a velocity set before the body exists is applied by OnEnable.
    velocity = v;
    Physics2D* s = SystemOf(this);
    int body = s ? s->BodyOf(node()) : -1;
    if (body > 0) s->World().SetVelocity(body, v);
}

void Rigidbody2D::MovePosition(Vec2 p) {
    Node* n = node();
    if (!n) return;
    n->SetPosition({p.x, p.y, n->Position().z});
    // Syncs all bodies, not just this one, so the move does not wait for the next fixed step.
    if (Physics2D* s = SystemOf(this)) s->SyncTransforms();
}

const char* Rigidbody2D::TypeName(BodyType t) {
    switch (t) {
        case BodyType::Static: return "Static";
        case BodyType::Kinematic: return "Kinematic";
        default: return "Dynamic";
    }
}

// Matching is exact and case-sensitive: "dynamic" fails. On failure out keeps its old value, which
// Type relies on.
bool Rigidbody2D::ParseType(const std::string& s, BodyType& out) {
    if (s == "Dynamic") out = BodyType::Dynamic;
    else if (s == "Kinematic") out = BodyType::Kinematic;
    else if (s == "Static") out = BodyType::Static;
    else return false;
    return true;
}

}  // namespace fw
