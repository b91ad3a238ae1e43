// GameDraw: a pen (Obj) that follows the finger while drawing is enabled (Draws) and leaves a
// line behind it (the LineDrawer on this node) while it stays inside its box: local x from
// -113 to 272 and y from -90 to 450, bounds included. Every press starts a new line; outside
// the box the pen moves but adds no points, and coming back continues the same line.
// ExitDraws stops drawing and puts the pen back where it started.
#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace fw {
class LineDrawer;
class RectTransform;
}  // namespace fw

namespace game {

class GameDraw : public fw::Component {
    FW_CLASS(GameDraw)
public:
    // The pen's box, its local units.
    static constexpr float kMinX = -113, kMaxX = 272, kMinY = -90, kMaxY = 450;

    fw::Ref<fw::LineDrawer> line;     // kept: the line drawer on this node
    bool isMousePressed = false;
    std::vector<fw::Vec3> pointsList; // world points of the line
    fw::Vec3 mousePos;                // last point added (world, z 0)
    fw::Ref<fw::RectTransform> rect;  // kept: Obj's UI rectangle
    fw::Ref<fw::Node> Obj;            // the pen
    fw::Vec3 v;                       // pen world position this frame
    fw::Vec3 v1;                      // pen local position at start
    fw::Vec3 v2;                      // pen local position this frame
    fw::Vec3 v3;                      // kept for templates; not used
    bool _boolItem = false;           // the pen has touched "other"
    bool _bool = false;               // drawing enabled
    float t = 0;                      // seconds spent drawing inside the box

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
    void OnTriggerExit2D(const fw::Contact2D& c) override;

    void Draws();
    void ExitDraws();

    // True when a pen local position lies in the box.
    static bool InBox(fw::Vec3 local);
};

}  // namespace game
