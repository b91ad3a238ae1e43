// The 2D physics world: bodies (static, kinematic, dynamic), box and circle shapes (solid or
// trigger), gravity, contact events and queries. It knows nothing of nodes or components:
// every body and shape carries an opaque owner id chosen by the caller, and events and queries
// answer with those ids.
//
// Box2D simulates the solid shapes (falling, landing, stacking) and reports their contacts;
// those need at least one dynamic body, as in Box2D. Trigger overlaps are our own: every pair
// with a trigger shape is tested on a grid of all shapes for the bodies that moved, whatever
// the body types (two static UI colliders moved by hand report like any other pair). Trigger
// tests are exact (no polygon skin) and shapes touching edge to edge count as overlapping.
// Events are collected during Step and handed out after it, in order of occurrence, each
// change of a pair reported once; nothing is delivered from inside a Box2D callback.
//
// Units: world units, degrees, seconds. Ids are never reused; a call with an unknown or
// destroyed id does nothing (getters return zeros / false), and non-finite positions,
// angles and velocities are ignored.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace fw {

// Opaque id the caller gives to a body or shape (the glue maps it to a collider component).
using BodyOwner = uint64_t;

enum class BodyType { Static, Kinematic, Dynamic };

// One collider shape, placed relative to its body.
struct ShapeDesc {
    enum Kind { Box, Circle };
    Kind kind = Box;
    Vec2 size{1, 1};      // box full width and height, world units
    float radius = 0.5f;  // circle radius, world units
    Vec2 offset;          // centre relative to the body, world units (rotates with the body)
    bool isTrigger = false;
    float density = 1, friction = 0.3f, restitution = 0;  // solid shapes only
};

// A pair of shapes started or stopped touching. a is the owner of the older shape.
struct ContactEvent {
    enum Type { Begin, End };
    Type type = Begin;
    BodyOwner a = 0, b = 0;  // shape owners
    bool trigger = false;    // at least one of the two shapes is a trigger
    int shapeA = 0, shapeB = 0;  // the shape ids of a and b
};

class PhysicsWorld {
public:
    // An empty world with gravity (0, -9.81).
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Creates a body at position (world units) turned by angleDeg; returns its id (> 0).
    int CreateBody(BodyOwner owner, BodyType type, Vec2 position, float angleDeg,
                   float gravityScale = 1.0f);
    // Destroys a body and its shapes; End events for its live contacts are buffered. Called
    // while DeliverEvents is running, it takes effect right after the delivery.
    void DestroyBody(int body);
    // True while the body exists (also while its destruction is pending).
    bool HasBody(int body) const;
    // The owner id given at creation, or 0.
    BodyOwner GetBodyOwner(int body) const;

    // Adds a shape to a body; returns the shape id (> 0), or -1 for an unknown body. Box sizes
    // and radii are taken as absolute values, at least 0.01 / 0.005 world units. Triggers
    // carry no mass: a dynamic body with only triggers weighs 1 kg and does not turn.
    int AddShape(int body, BodyOwner shapeOwner, const ShapeDesc& desc);
    // Removes a shape; End events for its live contacts are buffered.
    void RemoveShape(int shape);
    // A disabled shape ends its current contacts (End events buffered) and makes no new ones
    // and is skipped by queries; enabling it again brings it back at the next step.
    void SetShapeEnabled(int shape, bool enabled);
    // The body a shape belongs to, or -1.
    int GetShapeBody(int shape) const;

    // Moves a body (world units, degrees); queries see it at once, contacts at the next step.
    void SetTransform(int body, Vec2 position, float angleDeg);
    // Position (world units) and angle (degrees) of a body.
    void GetTransform(int body, Vec2& position, float& angleDeg) const;
    // Linear velocity in world units per second (ignored on static bodies).
    void SetVelocity(int body, Vec2 velocity);
    // Linear velocity in world units per second.
    Vec2 GetVelocity(int body) const;
    // Changes the body type; solid contacts that still hold are not re-reported.
    void SetBodyType(int body, BodyType type);
    // The body type (Static for unknown ids).
    BodyType GetBodyType(int body) const;
    // Multiplier of the world gravity for one body.
    void SetGravityScale(int body, float scale);
    // Wakes or puts a non-static body to sleep.
    void SetAwake(int body, bool awake);
    // True when the body is awake (static bodies are never awake).
    bool IsAwake(int body) const;

    // World gravity in world units per second squared; default (0, -9.81).
    void SetGravity(Vec2 gravity);
    // Advances the world by dt seconds (the engine steps 0.02 s) and buffers the contact
    // events of the step. Box2D itself is skipped while it has nothing to move.
    void Step(float dt);

    // Hands out the buffered events, oldest first, and clears the buffer.
    std::vector<ContactEvent> TakeEvents();
    // Calls handler for every buffered event, oldest first. Bodies destroyed by the handler
    // go away after the batch, and the End events that causes are delivered in the same call.
    void DeliverEvents(const std::function<void(const ContactEvent&)>& handler);

    // Owners of every enabled shape containing point p (edges included), oldest shape first.
    std::vector<BodyOwner> OverlapPoint(Vec2 p) const;
    // Owners of every enabled shape on the segment from-to, nearest first; shapes containing
    // from come first (distance 0). Shapes hit at the same distance keep creation order.
    std::vector<BodyOwner> RayCast(Vec2 from, Vec2 to) const;
    // Owners of every enabled shape overlapping the box of full size at center turned by
    // angleDeg, oldest shape first.
    std::vector<BodyOwner> OverlapBox(Vec2 center, Vec2 size, float angleDeg = 0) const;
    // True when the two shapes touch as of the last step; a removed or disabled shape touches
    // nothing.
    bool IsTouching(int shapeA, int shapeB) const;

    // Number of live bodies and shapes (for tests and debug overlays).
    int BodyCount() const;
    int ShapeCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace fw
