// DemoZone: the drop zone of the engine demo (the basket). It counts the trigger colliders
// that overlap it and lights its picture up while any does.
#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace fw {

class DemoZone : public Component {
    FW_CLASS(DemoZone)
public:
    Ref<Image> picture;           // tinted while lit (default: the image on this node)
    Color idleColor{1, 1, 1, 1};
    Color litColor{1, 0.85f, 0.3f, 1};

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnTriggerEnter2D(const Contact2D& c) override;
    void OnTriggerExit2D(const Contact2D& c) override;
    void OnDisable() override;

    // True while something overlaps the zone.
    bool IsLit() const { return !inside_.empty(); }
    // True while node n overlaps the zone (as of the last physics step).
    bool Holds(const Node* n) const;

private:
    void Show();
    std::vector<Ref<Node>> inside_;
};

}  // namespace fw
