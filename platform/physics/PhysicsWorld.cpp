#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace fw {

namespace {

constexpr float kMinBoxSize = 0.01f;      // smallest full box side, world units
constexpr float kMinRadius = 0.005f;      // smallest circle radius, world units
constexpr float kPointSlop = 1e-4f;       // point queries count points this close as inside
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kMaxDeliveryRounds = 8;
constexpr size_t kScanDynamicLimit = 32;  // up to this many dynamic bodies, wake by scanning

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
        default: return b2_staticBody;
    }
}

uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

// A shape placed in the world: an oriented box or a circle, with its exact bounds. Trigger
// overlaps and all queries work on these (no polygon skin, edges count as inside).
struct WorldForm {
    bool isBox = true;
    b2Vec2 center{0, 0};
    b2Rot rot{0};
    b2Vec2 half{0, 0};  // box half extents
    float radius = 0;   // circle radius
    b2AABB aabb;

    static WorldForm Make(bool isBox, b2Vec2 half, float radius, b2Vec2 offset,
                          const b2Transform& xf) {
        WorldForm f;
        f.isBox = isBox;
        f.center = b2Mul(xf, offset);
        f.rot = xf.q;
        f.half = half;
        f.radius = radius;
        b2Vec2 e = isBox ? b2Vec2(half.x * std::fabs(xf.q.c) + half.y * std::fabs(xf.q.s),
                                  half.x * std::fabs(xf.q.s) + half.y * std::fabs(xf.q.c))
                         : b2Vec2(radius, radius);
        f.aabb.lowerBound = f.center - e;
        f.aabb.upperBound = f.center + e;
        return f;
    }
    bool AxisAligned() const { return rot.s == 0.0f; }
    // Point p in the box's own axes, relative to its centre.
    b2Vec2 Local(b2Vec2 p) const { return b2MulT(rot, p - center); }

    bool Contains(b2Vec2 p, float slop) const {
        if (isBox) {
            b2Vec2 l = Local(p);
            return std::fabs(l.x) <= half.x + slop && std::fabs(l.y) <= half.y + slop;
        }
        float r = radius + slop;
        return (p - center).LengthSquared() <= r * r;
    }
    // Radius of the box projected on unit axis n.
    float Reach(b2Vec2 n) const {
        return half.x * std::fabs(b2Dot(rot.GetXAxis(), n)) +
               half.y * std::fabs(b2Dot(rot.GetYAxis(), n));
    }
    // Fraction along from + t*d (t in 0..1) where the segment first meets the shape, 0 when
    // it starts inside, or a negative number when it misses.
    float SegmentEntry(b2Vec2 from, b2Vec2 d) const {
        if (!isBox) {
            b2Vec2 m = from - center;
            float c = b2Dot(m, m) - radius * radius;
            if (c <= 0) return 0;
            float a = b2Dot(d, d), b = b2Dot(m, d);
            float disc = b * b - a * c;
            if (a <= 0 || disc < 0) return -1;
            float t = (-b - std::sqrt(disc)) / a;
            return t >= 0 && t <= 1 ? t : -1;
        }
        b2Vec2 p = Local(from), v = b2MulT(rot, d);
        float lo = 0, hi = 1;
        for (int i = 0; i < 2; ++i) {
            float pi = i ? p.y : p.x, vi = i ? v.y : v.x, h = i ? half.y : half.x;
            if (std::fabs(vi) < 1e-12f) {
                if (std::fabs(pi) > h) return -1;
                continue;
            }
            float t1 = (-h - pi) / vi, t2 = (h - pi) / vi;
            if (t1 > t2) std::swap(t1, t2);
            lo = std::max(lo, t1);
            hi = std::min(hi, t2);
            if (lo > hi) return -1;
        }
        return lo;
    }
};

bool BoxCircleOverlap(const WorldForm& box, const WorldForm& circle) {
    b2Vec2 l = box.Local(circle.center);
    b2Vec2 nearest(b2Clamp(l.x, -box.half.x, box.half.x), b2Clamp(l.y, -box.half.y, box.half.y));
    return (l - nearest).LengthSquared() <= circle.radius * circle.radius;
}

// Exact overlap, touching included: bounds first, then separating axes for two boxes.
bool Overlap(const WorldForm& a, const WorldForm& b) {
    if (!b2TestOverlap(a.aabb, b.aabb)) return false;
    if (!a.isBox && !b.isBox) {
        float r = a.radius + b.radius;
        return (a.center - b.center).LengthSquared() <= r * r;
    }
    if (!b.isBox) return BoxCircleOverlap(a, b);
    if (!a.isBox) return BoxCircleOverlap(b, a);
    if (a.AxisAligned() && b.AxisAligned()) return true;
    b2Vec2 d = b.center - a.center;
    for (b2Vec2 n : {a.rot.GetXAxis(), a.rot.GetYAxis(), b.rot.GetXAxis(), b.rot.GetYAxis()})
        if (std::fabs(b2Dot(d, n)) > a.Reach(n) + b.Reach(n)) return false;
    return true;
}

// Where an item of a grid sits: the range of cells it covers and a query stamp.
struct GridSlot {
    bool in = false, big = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    uint32_t stamp = 0;
};

// Uniform grid of boxes. Cheaper than a tree here: items are few, mostly still, and the
// moving ones look up only the couple of cells they cover. Items that cover many cells sit in
// one list that every query looks at.
template <class T>
class CellGrid {
public:
    void Insert(T* item, const b2AABB& box) {
        GridSlot& g = item->grid;
        SetRange(g, box);
        g.in = true;
        g.big = Cells(g) > kMaxCells;
        if (g.big) {
            big.push_back({box, item});
            return;
        }
        for (int x = g.x0; x <= g.x1; ++x)
            for (int y = g.y0; y <= g.y1; ++y) cells[Key(x, y)].push_back({box, item});
    }
    void Move(T* item, const b2AABB& box) {
        GridSlot& g = item->grid;
        GridSlot moved = g;
        SetRange(moved, box);
        if (g.big || moved.x0 != g.x0 || moved.y0 != g.y0 || moved.x1 != g.x1 ||
            moved.y1 != g.y1) {
            Remove(item);
            Insert(item, box);
            return;
        }
        for (int x = g.x0; x <= g.x1; ++x)
            for (int y = g.y0; y <= g.y1; ++y)
                for (Entry& e : cells[Key(x, y)])
                    if (e.item == item) e.box = box;
    }
    void Remove(T* item) {
        GridSlot& g = item->grid;
        if (!g.in) return;
        g.in = false;
        if (g.big) {
            Drop(big, item);
            return;
        }
        for (int x = g.x0; x <= g.x1; ++x)
            for (int y = g.y0; y <= g.y1; ++y) {
                auto it = cells.find(Key(x, y));
                if (it == cells.end()) continue;
                Drop(it->second, item);
                if (it->second.empty()) cells.erase(it);
            }
    }
    // Calls visit(item) once for every item whose box overlaps box (touching included).
    template <class F>
    void Query(const b2AABB& box, F&& visit) {
        ++stamp;
        auto look = [&](const Entry& e) {
            if (e.item->grid.stamp == stamp || !b2TestOverlap(e.box, box)) return;
            e.item->grid.stamp = stamp;
            visit(e.item);
        };
        GridSlot r;
        SetRange(r, box);
        if (Cells(r) > kMaxCells) {
            for (auto& [key, list] : cells)
                for (const Entry& e : list) look(e);
        } else {
            for (int x = r.x0; x <= r.x1; ++x)
                for (int y = r.y0; y <= r.y1; ++y) {
                    auto it = cells.find(Key(x, y));
                    if (it != cells.end())
                        for (const Entry& e : it->second) look(e);
                }
        }
        for (const Entry& e : big) look(e);
    }

private:
    struct Entry {
        b2AABB box;
        T* item;
    };
    static constexpr float kCell = 1.0f;  // world units
    static constexpr int kMaxCells = 64;
    static constexpr float kLimit = 1 << 20;

    static int CellOf(float v) { return int(std::floor(b2Clamp(v / kCell, -kLimit, kLimit))); }
    static void SetRange(GridSlot& g, const b2AABB& box) {
        g.x0 = CellOf(box.lowerBound.x);
        g.y0 = CellOf(box.lowerBound.y);
        g.x1 = CellOf(box.upperBound.x);
        g.y1 = CellOf(box.upperBound.y);
    }
    static int64_t Cells(const GridSlot& g) {
        return int64_t(g.x1 - g.x0 + 1) * int64_t(g.y1 - g.y0 + 1);
    }
    static uint64_t Key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
    static void Drop(std::vector<Entry>& list, T* item) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].item == item) {
                list[i] = list.back();
                list.pop_back();
                return;
            }
    }

    std::unordered_map<uint64_t, std::vector<Entry>> cells;
    std::vector<Entry> big;
    uint32_t stamp = 0;
};

}  // namespace

// Box2D simulates the solid shapes and reports their contacts. Trigger shapes are not given
// to Box2D at all: every pair with a trigger is tested here, on a grid of all shapes, for the
// bodies that moved. That covers pairs Box2D never makes (two non-dynamic bodies) and keeps
// Box2D's step free of the sensor contacts of many hand-moved UI colliders.
struct PhysicsWorld::Impl : b2ContactListener {
    struct Body;
    struct Pair;
    struct Shape;
    struct PartnerRef {
        Shape* other;
        Pair* pair;
    };
    struct Shape {
        int id = 0;
        Body* body = nullptr;
        BodyOwner owner = 0;
        ShapeDesc desc;
        b2Vec2 half{0, 0};             // box half extents (clamped)
        float radius = 0;              // circle radius (clamped)
        b2Fixture* fixture = nullptr;  // solid shapes while enabled
        bool enabled = true;
        WorldForm form;                // where it is now (kept while in a grid)
        GridSlot grid;
        std::vector<PartnerRef> partners;

        bool IsBox() const { return desc.kind == ShapeDesc::Box; }
        bool IsTrigger() const { return desc.isTrigger; }
        Pair* PairWith(const Shape* other) const {
            for (const PartnerRef& r : partners)
                if (r.other == other) return r.pair;
            return nullptr;
        }
    };
    struct Body {
        int id = 0;
        BodyOwner owner = 0;
        BodyType type = BodyType::Static;
        b2Body* body = nullptr;
        std::vector<Shape*> shapes;  // creation order
        b2Transform synced;          // transform the shapes' forms were last placed at
        bool dirty = false;          // moved / changed since the last trigger pass
        bool dying = false;          // destruction deferred until the delivery ends
    };
    // Touch state of two shapes; events fire when it changes. Solid pairs are set by Box2D's
    // callbacks, trigger pairs by our own pass.
    struct Pair {
        Shape* a = nullptr;  // the older shape
        Shape* b = nullptr;
        bool box2d = false;    // Box2D says the solid shapes touch
        bool overlap = false;  // our trigger pass says the shapes overlap
        bool reported = false, queued = false;
        uint64_t since = 0;  // order of the reported Begin
        uint64_t Key() const { return PairKey(a->id, b->id); }
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    CellGrid<Shape> triggers, solids;  // every enabled shape is in one of them
    std::unordered_map<int, Body> bodies;
    std::unordered_map<int, Shape> shapes;
    std::unordered_map<uint64_t, Pair> pairs;
    std::vector<uint64_t> changedPairs;  // in order of first change since the last settle
    std::vector<Body*> dirtyBodies;
    std::vector<Body*> kinematicBodies, dynamicBodies;
    std::vector<ContactEvent> events;
    std::vector<int> pendingDestroy;
    std::vector<Shape*> scratch;
    bool delivering = false;
    int nextBodyId = 1, nextShapeId = 1;
    uint64_t beginCounter = 0;

    Impl() { world.SetContactListener(this); }
    ~Impl() override { world.SetContactListener(nullptr); }

    Body* FindBody(int id) {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : &it->second;
    }
    Shape* FindShape(int id) {
        auto it = shapes.find(id);
        return it == shapes.end() ? nullptr : &it->second;
    }
    static Shape* FixtureShape(b2Fixture* f) {
        return reinterpret_cast<Shape*>(f->GetUserData().pointer);
    }
    CellGrid<Shape>& GridOf(const Shape& s) { return s.IsTrigger() ? triggers : solids; }

    // --- pair bookkeeping -----------------------------------------------------------------

    Pair* CreatePair(Shape& s, Shape& t) {
        Pair& p = pairs[PairKey(s.id, t.id)];
        p.a = s.id < t.id ? &s : &t;
        p.b = s.id < t.id ? &t : &s;
        s.partners.push_back({&t, &p});
        t.partners.push_back({&s, &p});
        return &p;
    }
    void Queue(Pair& p) {
        if (!p.queued) {
            p.queued = true;
            changedPairs.push_back(p.Key());
        }
    }
    void Emit(const Pair& p, ContactEvent::Type type) {
        events.push_back({type, p.a->owner, p.b->owner, p.a->IsTrigger() || p.b->IsTrigger(),
                          p.a->id, p.b->id});
    }
    static void DropPartner(Shape& s, const Shape* partner) {
        auto& v = s.partners;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].other == partner) {
                v[i] = v.back();
                v.pop_back();
                return;
            }
    }
    void ErasePair(Pair& p) {
        DropPartner(*p.a, p.b);
        DropPartner(*p.b, p.a);
        pairs.erase(p.Key());
    }
    // Turns the changes collected since the last call into Begin/End events.
    void Settle() {
        for (uint64_t key : changedPairs) {
            auto it = pairs.find(key);
            if (it == pairs.end()) continue;
            Pair& p = it->second;
            p.queued = false;
            bool touching = p.box2d || p.overlap;
            if (touching != p.reported) {
                p.reported = touching;
                if (touching) p.since = ++beginCounter;
                Emit(p, touching ? ContactEvent::Begin : ContactEvent::End);
            }
            if (!touching) ErasePair(p);
        }
        changedPairs.clear();
    }
    // Ends every pair of a shape at once (removal, disabling, destruction), oldest first.
    void EndAllPairs(Shape& s) {
        std::vector<Pair*> all;
        for (const PartnerRef& r : s.partners) all.push_back(r.pair);
        std::sort(all.begin(), all.end(), [](Pair* x, Pair* y) { return x->since < y->since; });
        for (Pair* p : all)
            if (p->reported) Emit(*p, ContactEvent::End);
        for (Pair* p : all) ErasePair(*p);
    }

    // --- Box2D solid contacts (collected here, reported after the step) ---------------------

    void BeginContact(b2Contact* c) override { OnBox2DContact(c, true); }
    void EndContact(b2Contact* c) override { OnBox2DContact(c, false); }
    void OnBox2DContact(b2Contact* c, bool touching) {
        Shape* a = FixtureShape(c->GetFixtureA());
        Shape* b = FixtureShape(c->GetFixtureB());
        Pair* p = a->PairWith(b);
        if (touching) {
            if (!p) p = CreatePair(*a, *b);
            p->box2d = true;
        } else {
            if (!p) return;  // already ended by a removal
            p->box2d = false;
        }
        Queue(*p);
    }

    // --- trigger overlaps -------------------------------------------------------------------

    void MarkDirty(Body& b) {
        if (!b.dirty) {
            b.dirty = true;
            dirtyBodies.push_back(&b);
        }
    }
    // Re-places the shapes of a body at its current transform.
    void SyncBody(Body& b) {
        b.synced = b.body->GetTransform();
        for (Shape* s : b.shapes) {
            if (!s->enabled) continue;
            s->form = WorldForm::Make(s->IsBox(), s->half, s->radius, ToB2(s->desc.offset),
                                      b.synced);
            GridOf(*s).Move(s, s->form.aabb);
        }
        MarkDirty(b);
    }
    // Without dynamic bodies and moving kinematic ones Box2D has nothing to simulate (static
    // and kinematic bodies never touch in it), so the step is skipped: most levels are UI only.
    bool NeedsBox2DStep() const {
        if (!dynamicBodies.empty()) return true;
        for (const Body* b : kinematicBodies)
            if (b->body->GetLinearVelocity().LengthSquared() > 0 ||
                b->body->GetAngularVelocity() != 0)
                return true;
        return false;
    }
    // Bodies Box2D moved in the step (dynamic ones, kinematic ones with velocity).
    void SyncMovedBodies() {
        auto check = [&](Body* b) {
            const b2Transform& xf = b->body->GetTransform();
            if (xf.p != b->synced.p || xf.q.s != b->synced.q.s || xf.q.c != b->synced.q.c)
                SyncBody(*b);
        };
        for (Body* b : dynamicBodies) check(b);
        for (Body* b : kinematicBodies) check(b);
    }
    // Re-tests the trigger overlaps of one shape: a trigger against every shape, a solid
    // shape against the triggers.
    void RefreshTriggerPairs(Shape& s) {
        scratch.clear();
        if (s.grid.in) {
            auto visit = [&](Shape* t) {
                if (t->body != s.body && Overlap(s.form, t->form)) scratch.push_back(t);
            };
            triggers.Query(s.form.aabb, visit);
            if (s.IsTrigger()) solids.Query(s.form.aabb, visit);
        }
        auto byId = [](const Shape* x, const Shape* y) { return x->id < y->id; };
        std::sort(scratch.begin(), scratch.end(), byId);
        for (const PartnerRef& r : s.partners) {
            if (r.pair->overlap &&
                !std::binary_search(scratch.begin(), scratch.end(), r.other, byId)) {
                r.pair->overlap = false;
                Queue(*r.pair);
            }
        }
        for (Shape* t : scratch) {
            Pair* p = s.PairWith(t);
            if (!p) p = CreatePair(s, *t);
            if (!p->overlap) {
                p->overlap = true;
                Queue(*p);
            }
        }
    }
    void TriggerPass() {
        std::sort(dirtyBodies.begin(), dirtyBodies.end(),
                  [](const Body* x, const Body* y) { return x->id < y->id; });
        for (Body* b : dirtyBodies) {
            b->dirty = false;
            for (Shape* s : b->shapes) RefreshTriggerPairs(*s);
        }
        dirtyBodies.clear();
    }

    // --- waking (solid contacts) ------------------------------------------------------------

    // Box2D only updates a contact when one of its bodies is awake and not static, so a moved
    // static body wakes the dynamic bodies it touched and the ones it now overlaps.
    static void WakeContacts(b2Body* body) {
        for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
            ce->other->SetAwake(true);
    }
    void WakeAround(Body& b) {
        if (dynamicBodies.empty()) return;
        WakeContacts(b.body);
        for (Shape* s : b.shapes) {
            if (!s->fixture) continue;
            const b2AABB& box = s->form.aabb;
            if (dynamicBodies.size() <= kScanDynamicLimit) {
                // Usually a handful of dynamic bodies: looking at the sleeping ones is cheaper
                // than a query of the whole broad-phase.
                for (Body* d : dynamicBodies) {
                    if (d->body->IsAwake()) continue;
                    for (b2Fixture* f = d->body->GetFixtureList(); f; f = f->GetNext())
                        if (b2TestOverlap(f->GetAABB(0), box)) d->body->SetAwake(true);
                }
            } else {
                auto wake = [](b2Fixture* f) {
                    b2Body* other = f->GetBody();
                    if (other->GetType() == b2_dynamicBody) other->SetAwake(true);
                };
                struct Query : b2QueryCallback {
                    decltype(wake)& f;
                    explicit Query(decltype(wake)& fn) : f(fn) {}
                    bool ReportFixture(b2Fixture* fixture) override {
                        f(fixture);
                        return true;
                    }
                } query(wake);
                world.QueryAABB(&query, box);
            }
        }
    }
    // Only solid shapes live in Box2D; a body without any needs no waking (kinematic ones
    // left awake would cost Box2D an island each step).
    void WakeAfterChange(Body& b) {
        // Box2D recomputes a body's mass from its solid fixtures whenever its type or
        // fixtures change; a dynamic body with none (only triggers) would get no mass and
        // never move. Such a body weighs 1 kg and does not rotate.
        if (b.type == BodyType::Dynamic && b.body->GetMass() <= 0) {
            b2MassData md;
            md.mass = 1;
            md.center = b2Vec2_zero;
            md.I = 0;
            b.body->SetMassData(&md);
        }
        if (b.type == BodyType::Dynamic) b.body->SetAwake(true);
        if (!b.body->GetFixtureList()) return;
        if (b.type == BodyType::Static)
            WakeAround(b);
        else
            b.body->SetAwake(true);
    }

    // --- shapes and bodies ------------------------------------------------------------------

    void Attach(Shape& s) {
        s.form = WorldForm::Make(s.IsBox(), s.half, s.radius, ToB2(s.desc.offset),
                                 s.body->body->GetTransform());
        GridOf(s).Insert(&s, s.form.aabb);
        if (!s.IsTrigger()) {
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef def;
            if (s.IsBox()) {
                box.SetAsBox(s.half.x, s.half.y, ToB2(s.desc.offset), 0.0f);
                def.shape = &box;
            } else {
                circle.m_radius = s.radius;
                circle.m_p = ToB2(s.desc.offset);
                def.shape = &circle;
            }
            def.density = std::max(0.0f, s.desc.density);
            def.friction = std::max(0.0f, s.desc.friction);
            def.restitution = std::max(0.0f, s.desc.restitution);
            def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
            s.fixture = s.body->body->CreateFixture(&def);
            WakeAfterChange(*s.body);
        }
        MarkDirty(*s.body);
    }
    void Detach(Shape& s) {
        EndAllPairs(s);
        if (s.fixture) {
            WakeContacts(s.body->body);
            s.body->body->DestroyFixture(s.fixture);  // its Box2D End callbacks find no pair
            s.fixture = nullptr;
        }
        GridOf(s).Remove(&s);
    }
    void SetTypeBookkeeping(Body& b, BodyType type, int sign) {
        if (type == BodyType::Static) return;
        auto& list = type == BodyType::Kinematic ? kinematicBodies : dynamicBodies;
        if (sign > 0)
            list.push_back(&b);
        else
            std::erase(list, &b);
    }
    void DoDestroyBody(int id) {
        Body* b = FindBody(id);
        if (!b) return;
        for (Shape* s : b->shapes) {
            Detach(*s);
            shapes.erase(s->id);
        }
        world.DestroyBody(b->body);
        SetTypeBookkeeping(*b, b->type, -1);
        if (b->dirty) std::erase(dirtyBodies, b);
        bodies.erase(id);
    }

    // --- queries ----------------------------------------------------------------------------

    template <class F>
    void QueryAll(const b2AABB& box, F&& visit) {
        triggers.Query(box, visit);
        solids.Query(box, visit);
    }
    std::vector<int> ShapesAtPoint(b2Vec2 p) {
        std::vector<int> ids;
        b2AABB box;
        box.lowerBound = p - b2Vec2(kPointSlop, kPointSlop);
        box.upperBound = p + b2Vec2(kPointSlop, kPointSlop);
        QueryAll(box, [&](Shape* s) {
            if (s->form.Contains(p, kPointSlop)) ids.push_back(s->id);
        });
        return ids;
    }
    std::vector<BodyOwner> OwnersInOrder(std::vector<int>& ids) const {
        std::sort(ids.begin(), ids.end());
        std::vector<BodyOwner> out;
        out.reserve(ids.size());
        for (int id : ids) out.push_back(shapes.at(id).owner);
        return out;
    }
};

// --- public calls -------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::CreateBody(BodyOwner owner, BodyType type, Vec2 position, float angleDeg,
                             float gravityScale) {
    b2BodyDef def;
    def.type = ToB2(type);
    if (std::isfinite(position.x) && std::isfinite(position.y)) def.position = ToB2(position);
    if (std::isfinite(angleDeg)) def.angle = angleDeg * kDeg2Rad;
    def.gravityScale = gravityScale;
    int id = impl->nextBodyId++;
    Impl::Body& b = impl->bodies[id];
    b.id = id;
    b.owner = owner;
    b.type = type;
    b.body = impl->world.CreateBody(&def);
    b.synced = b.body->GetTransform();
    impl->SetTypeBookkeeping(b, type, +1);
    return id;
}

void PhysicsWorld::DestroyBody(int body) {
    Impl::Body* b = impl->FindBody(body);
    if (!b) return;
    if (impl->delivering) {
        if (!b->dying) {
            b->dying = true;
            impl->pendingDestroy.push_back(body);
        }
        return;
    }
    impl->DoDestroyBody(body);
}

bool PhysicsWorld::HasBody(int body) const { return impl->FindBody(body) != nullptr; }

BodyOwner PhysicsWorld::GetBodyOwner(int body) const {
    Impl::Body* b = impl->FindBody(body);
    return b ? b->owner : 0;
}

int PhysicsWorld::AddShape(int body, BodyOwner shapeOwner, const ShapeDesc& desc) {
    Impl::Body* b = impl->FindBody(body);
    if (!b) return -1;
    int id = impl->nextShapeId++;
    Impl::Shape& s = impl->shapes[id];
    s.id = id;
    s.body = b;
    s.owner = shapeOwner;
    s.desc = desc;
    s.half = {std::max(std::fabs(desc.size.x), kMinBoxSize) * 0.5f,
              std::max(std::fabs(desc.size.y), kMinBoxSize) * 0.5f};
    s.radius = std::max(std::fabs(desc.radius), kMinRadius);
    b->shapes.push_back(&s);
    impl->Attach(s);
    return id;
}

void PhysicsWorld::RemoveShape(int shape) {
    Impl::Shape* s = impl->FindShape(shape);
    if (!s) return;
    impl->Detach(*s);
    std::erase(s->body->shapes, s);
    impl->shapes.erase(shape);
}

void PhysicsWorld::SetShapeEnabled(int shape, bool enabled) {
    Impl::Shape* s = impl->FindShape(shape);
    if (!s || s->enabled == enabled) return;
    s->enabled = enabled;
    if (enabled)
        impl->Attach(*s);
    else
        impl->Detach(*s);
}

int PhysicsWorld::GetShapeBody(int shape) const {
    Impl::Shape* s = impl->FindShape(shape);
    return s ? s->body->id : -1;
}

void PhysicsWorld::SetTransform(int body, Vec2 position, float angleDeg) {
    Impl::Body* b = impl->FindBody(body);
    if (!b || !std::isfinite(position.x) || !std::isfinite(position.y) ||
        !std::isfinite(angleDeg))
        return;
    float angle = angleDeg * kDeg2Rad;
    b2Vec2 p = ToB2(position);
    if (b->body->GetPosition() == p && b->body->GetAngle() == angle) return;
    b->body->SetTransform(p, angle);
    impl->SyncBody(*b);
    impl->WakeAfterChange(*b);
}

void PhysicsWorld::GetTransform(int body, Vec2& position, float& angleDeg) const {
    Impl::Body* b = impl->FindBody(body);
    if (!b) {
        position = {};
        angleDeg = 0;
        return;
    }
    position = FromB2(b->body->GetPosition());
    angleDeg = b->body->GetAngle() / kDeg2Rad;
}

void PhysicsWorld::SetVelocity(int body, Vec2 velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
    if (Impl::Body* b = impl->FindBody(body)) b->body->SetLinearVelocity(ToB2(velocity));
}

Vec2 PhysicsWorld::GetVelocity(int body) const {
    Impl::Body* b = impl->FindBody(body);
    return b ? FromB2(b->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::SetBodyType(int body, BodyType type) {
    Impl::Body* b = impl->FindBody(body);
    if (!b || b->type == type) return;
    impl->SetTypeBookkeeping(*b, b->type, -1);
    impl->SetTypeBookkeeping(*b, type, +1);
    b->type = type;
    // Box2D drops the body's solid contacts here; the ones that still hold come back in the
    // next step before anything is reported. SetType only touches the proxies: re-setting the
    // transform makes that step look for the new pairs before it updates contacts.
    b->body->SetType(ToB2(type));
    b->body->SetTransform(b->body->GetPosition(), b->body->GetAngle());
    impl->WakeAfterChange(*b);
}

BodyType PhysicsWorld::GetBodyType(int body) const {
    Impl::Body* b = impl->FindBody(body);
    return b ? b->type : BodyType::Static;
}

void PhysicsWorld::SetGravityScale(int body, float scale) {
    Impl::Body* b = impl->FindBody(body);
    if (!b) return;
    b->body->SetGravityScale(scale);
    if (b->type == BodyType::Dynamic) b->body->SetAwake(true);
}

void PhysicsWorld::SetAwake(int body, bool awake) {
    if (Impl::Body* b = impl->FindBody(body)) b->body->SetAwake(awake);
}

bool PhysicsWorld::IsAwake(int body) const {
    Impl::Body* b = impl->FindBody(body);
    return b && b->type != BodyType::Static && b->body->IsAwake();
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    impl->world.SetGravity(ToB2(gravity));
    for (Impl::Body* b : impl->dynamicBodies) b->body->SetAwake(true);
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f)) dt = 0.0f;
    if (impl->NeedsBox2DStep()) impl->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl->SyncMovedBodies();
    impl->TriggerPass();
    impl->Settle();
}

std::vector<ContactEvent> PhysicsWorld::TakeEvents() {
    std::vector<ContactEvent> out;
    out.swap(impl->events);
    return out;
}

void PhysicsWorld::DeliverEvents(const std::function<void(const ContactEvent&)>& handler) {
    if (impl->delivering) return;
    for (int round = 0; round < kMaxDeliveryRounds && !impl->events.empty(); ++round) {
        std::vector<ContactEvent> batch = TakeEvents();
        impl->delivering = true;
        for (const ContactEvent& e : batch) handler(e);
        impl->delivering = false;
        std::vector<int> pending;
        pending.swap(impl->pendingDestroy);
        for (int id : pending) impl->DoDestroyBody(id);
    }
}

std::vector<BodyOwner> PhysicsWorld::OverlapPoint(Vec2 p) const {
    std::vector<int> ids = impl->ShapesAtPoint(ToB2(p));
    return impl->OwnersInOrder(ids);
}

std::vector<BodyOwner> PhysicsWorld::RayCast(Vec2 from, Vec2 to) const {
    b2Vec2 a = ToB2(from), d = ToB2(to - from);
    b2AABB box;
    box.lowerBound = b2Min(a, a + d) - b2Vec2(kPointSlop, kPointSlop);
    box.upperBound = b2Max(a, a + d) + b2Vec2(kPointSlop, kPointSlop);
    std::vector<std::pair<float, int>> hits;
    impl->QueryAll(box, [&](Impl::Shape* s) {
        float t = s->form.Contains(a, kPointSlop) ? 0.0f : s->form.SegmentEntry(a, d);
        if (t >= 0) hits.push_back({t, s->id});
    });
    std::sort(hits.begin(), hits.end());
    std::vector<BodyOwner> out;
    out.reserve(hits.size());
    for (auto [t, id] : hits) out.push_back(impl->shapes.at(id).owner);
    return out;
}

std::vector<BodyOwner> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDeg) const {
    b2Vec2 half(std::max(std::fabs(size.x), kMinBoxSize) * 0.5f,
                std::max(std::fabs(size.y), kMinBoxSize) * 0.5f);
    b2Transform xf(ToB2(center), b2Rot(angleDeg * kDeg2Rad));
    WorldForm box = WorldForm::Make(true, half, 0, b2Vec2_zero, xf);
    std::vector<int> ids;
    impl->QueryAll(box.aabb, [&](Impl::Shape* s) {
        if (Overlap(box, s->form)) ids.push_back(s->id);
    });
    return impl->OwnersInOrder(ids);
}

bool PhysicsWorld::IsTouching(int shapeA, int shapeB) const {
    Impl::Shape* a = impl->FindShape(shapeA);
    Impl::Shape* b = impl->FindShape(shapeB);
    if (!a || !b) return false;
    Impl::Pair* p = a->PairWith(b);
    return p && p->reported;
}

int PhysicsWorld::BodyCount() const { return int(impl->bodies.size()); }
int PhysicsWorld::ShapeCount() const { return int(impl->shapes.size()); }

}  // namespace fw
