// Physics2D: the scene side of 2D physics. An engine system that owns the PhysicsWorld and
// keeps it in step with the nodes: a node with an enabled collider (or rigid body) gets one
// body. Before each fixed step (0.02 s) nodes that moved since the last step push their
// pose and their collider sizes into it; after the step dynamic bodies write their pose
// back. Contacts are buffered during the step and delivered after it, to the components of
// both nodes (OnTriggerEnter2D/Exit2D for triggers, OnCollisionEnter2D/Exit2D for solid
// contacts), each with the other node, its name and tag. Components on an active node hear
// contacts even while disabled.
//
// Collider sizes are in the node's local units and follow its world scale: on a UI node
// they are canvas units, so they scale with the canvas. A collider left at size 0 covers
// the node's rect (box) or the rect's inscribed circle (circle). A node without a
// Rigidbody2D gets a static body that follows the node by hand.
//
// Templates: "collider": true (a trigger over the rect), "collider": {"size": [w, h],
// "offset": [x, y], "isTrigger": true} or {"radius": r}; "body": "Dynamic" | "Kinematic" |
// "Static", or {"bodyType": ..., "gravityScale": g, "velocity": [x, y], "simulated": b}.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace fw {

class Collider2D;
class Rigidbody2D;

class Physics2D : public EngineSystem {
public:
    Physics2D();
    ~Physics2D() override;

    // The current engine's physics system, or null.
    static Physics2D* Current();
    // The Box2D world (for tests and other queries).
    PhysicsWorld& World() { return *world_; }

    // Nodes whose enabled colliders contain the world point p (world units), in a stable
    // order (oldest collider first), each once.
    static std::vector<Node*> OverlapPointAll(Vec2 p);
    // The first of OverlapPointAll, or null.
    static Node* OverlapPoint(Vec2 p);
    // World gravity, world units per second squared (default 0, -9.81).
    static void SetGravity(Vec2 g);
    // True when n lies in a subtree the engine holds still (Engine::HoldStill): its colliders
    // and bodies take no part in physics (no contacts, not found by queries, never moved),
    // as for the capture copy of a level. Applies to colliders and bodies enabled from then on.
    bool IsIgnored(const Node* n) const;

    // Pushes moved nodes and changed collider sizes into the world now (queries do this).
    void SyncTransforms();

    void FixedStep(float dt) override;
    void NodeDestroyed(Node* n) override;

    // Called by the components.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void BodyChanged(Node* n);  // a Rigidbody2D was enabled, disabled or changed
    int BodyOf(const Node* n) const;

private:
    struct ShapeEntry {
        uint64_t owner = 0;
        Ref<Collider2D> collider;
        Collider2D* raw = nullptr;
        int shape = -1;
        ShapeDesc desc;
    };
    struct BodyEntry {
        Ref<Node> node;
        Node* raw = nullptr;
        int body = -1;
        BodyType type = BodyType::Static;
        bool simulated = true;
        Vec2 pos;        // pose last pushed or written back
        float angle = 0;
        std::vector<ShapeEntry> shapes;
    };
    struct OwnerInfo {
        Ref<Node> node;
        Ref<Collider2D> collider;
        std::string name, tag;
    };

    BodyEntry* Entry(const Node* n);
    BodyEntry& EnsureBody(Node* n);
    void RefreshBodyType(BodyEntry& b);
    void DropBodyIfEmpty(Node* n);
    void SyncBody(BodyEntry& b);
    void Deliver(const ContactEvent& e);
    void ApplyPending();

    std::unique_ptr<PhysicsWorld> world_;
    std::unordered_map<const Node*, BodyEntry> bodies_;
    std::vector<const Node*> order_;              // bodies in creation order
    std::unordered_map<uint64_t, OwnerInfo> owners_;  // every collider ever registered
    std::vector<uint64_t> departed_;              // owners whose shape went (info kept a step)
    std::vector<Ref<Collider2D>> pendingAdd_, pendingRemove_;
    std::vector<Collider2D*> pendingRemoveRaw_;
    uint64_t nextOwner_ = 1;
    bool delivering_ = false;
};

// A 2D collider on a node: a box or a circle, trigger or solid. See Physics2D.
class Collider2D : public Component {
    FW_CLASS(Collider2D)
public:
    std::string shape;          // "box", "circle", or "" (a circle when radius > 0)
    Vec2 size{0, 0};            // box size, local units (0,0: the node's rect, else 1x1)
    float radius = 0;           // circle radius, local units (0: half the rect's short side)
    Vec2 offset{0, 0};          // centre relative to the node, local units
    bool isTrigger = false;

    void Reflect(Reflector& r) override;
    void Validate(ValidationReport& report) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True when this collider is a circle.
    bool IsCircle() const;
    // The shape in world units for a node at its current world scale.
    ShapeDesc WorldShape() const;
    // The same for a node whose world scale (absolute, x and y) is already known.
    ShapeDesc WorldShape(Vec2 worldScale) const;
    // True when the world point p lies inside this collider (as of the last sync).
    bool OverlapPoint(Vec2 p) const;

    uint64_t owner_ = 0;        // id in the physics world while registered
};

// A box collider (shape fixed to "box").
class BoxCollider2D : public Collider2D {
    FW_CLASS(BoxCollider2D)
public:
    BoxCollider2D() { shape = "box"; }
};

// A circle collider (shape fixed to "circle").
class CircleCollider2D : public Collider2D {
    FW_CLASS(CircleCollider2D)
public:
    CircleCollider2D() { shape = "circle"; }
};

// A rigid body: the node moves under physics (Dynamic), by its velocity (Kinematic), or only
// by hand (Static).
class Rigidbody2D : public Component {
    FW_CLASS(Rigidbody2D)
public:
    std::string bodyType = "Dynamic";  // "Dynamic", "Kinematic" or "Static"
    float gravityScale = 1;
    Vec2 velocity{0, 0};               // starting velocity, world units per second
    bool simulated = true;             // false: no contacts and no motion

    void Reflect(Reflector& r) override;
    void Validate(ValidationReport& report) const override;
    void OnEnable() override;
    void OnDisable() override;

    // The type as an enum (Dynamic for an unknown name).
    BodyType Type() const;
    void SetBodyType(BodyType t);
    void SetSimulated(bool on);
    void SetGravityScale(float g);
    // Velocity of the body, world units per second.
    Vec2 GetVelocity() const;
    void SetVelocity(Vec2 v);
    // Puts the node (and its body) at a world position now, world units.
    void MovePosition(Vec2 p);

    static const char* TypeName(BodyType t);
    static bool ParseType(const std::string& s, BodyType& out);
};

}  // namespace fw
