/*
 * Measures distances between nodes and judges them against a radius or marker nodes. World
 * distances go through Distance2D, while local ones compare localPosition directly and so mean
 * something only within one parent space. Dropped joins the two halves, measuring with Distance
 * and judging with Passes.
 */
#include "idioms/Drop.h"

#include "idioms/Idioms.h"
#include "platform/scene/Node.h"

namespace game::idiom {

float Distance2D(const fw::Node* a, const fw::Node* b) {
    // A missing node counts as very far away, so Within and Inside fail for ordinary radii. Away
    // and Beyond would pass, which is why Dropped needs its own null test.
    if (!a || !b) return 1e9f;
    return fw::Distance2D(a->Position(), b->Position());
}

bool InDropRadius(const fw::Node* dragged, const fw::Node* target, float radius) {
    return dragged && target && Distance2D(dragged, target) <= radius;
}

bool Passes(Drop test, float d, float r) {
    // At exactly d = r, Within and Away both pass while Inside and Beyond both fail. Within is the
    // opposite of Beyond, and Inside of Away.
    switch (test) {
        case Drop::Within: return d <= r;
        case Drop::Inside: return d < r;
        case Drop::Away: return d >= r;
        case Drop::Beyond: return d > r;
    }
    return false;
}

float Distance(const fw::Node* a, const fw::Node* b) { return idiom::Distance2D(a, b); }

float LocalDistance(const fw::Node* a, const fw::Node* b) {
    if (!a || !b) return 1e9f;
    return (a->localPosition.xy() - b->localPosition.xy()).Length();
}

float LocalDistance(const fw::Node* a, fw::Vec2 p) {
    if (!a) return 1e9f;
    return (a->localPosition.xy() - p).Length();
}

bool Dropped(const fw::Node* n, const fw::Node* ref, float radius, Drop test) {
    return n && ref && Passes(test, Distance(n, ref), radius);
}

bool InsidePivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                  const fw::Node* bottom, const fw::Node* top) {
    if (!n || !left || !right || !bottom || !top) return false;
    // Each marker lends a single coordinate, its x or its y. The node and the markers need a
    // common parent for these local numbers to be comparable.
    const fw::Vec3 p = n->localPosition;
    return p.x >= left->localPosition.x && p.x <= right->localPosition.x &&
           p.y >= bottom->localPosition.y && p.y <= top->localPosition.y;
}

bool PastPivots(const fw::Node* n, const fw::Node* left, const fw::Node* right,
                const fw::Node* bottom, const fw::Node* top, float margin) {
    if (!n || !left || !right || !bottom || !top) return false;
    const fw::Vec3 p = n->localPosition;
    // One side is enough. With right at x 100 and margin 10, x = 91 passes that side and x = 90
    // does not, because the comparisons are strict.
    return p.x > right->localPosition.x - margin || p.y > top->localPosition.y - margin ||
           p.x < left->localPosition.x + margin || p.y < bottom->localPosition.y + margin;
}

}  // namespace game::idiom
