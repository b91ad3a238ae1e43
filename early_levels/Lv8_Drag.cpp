/*
 * Lets the bin be carried and returns it on every drop. Start stores its local position, DragItem
 * moves it under ParentBox2 and after the pointer, and EndDrag undoes both.
 */
#include "early_levels/Lv8_Drag.h"

#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(Lv8_Drag);

namespace {
// An unset reference becomes null, which the drag helpers called here accept without moving
// anything.
fw::Node* NodeOf(const fw::Ref<fw::RectTransform>& r) { return r ? r->node() : nullptr; }
}  // namespace

void Lv8_Drag::Reflect(fw::Reflector& r) {
    r.field("ParentBox1", ParentBox1);
    r.field("ParentBox2", ParentBox2);
    r.field("Recycle", Recycle);
    r.field("v", v);
    r.field("rect", rect);
    r.handler("DragItem", &Lv8_Drag::DragItem);
    r.handler("EndDrag", &Lv8_Drag::EndDrag);
}

void Lv8_Drag::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ParentBox1", &ParentBox1}, {"ParentBox2", &ParentBox2},
                         {"Recycle", &Recycle}});
}

void Lv8_Drag::Start() {
    rect = Recycle;
    v = idiom::DefaultPosition(NodeOf(Recycle));
}

void Lv8_Drag::DragItem() { idiom::DragFollowWithParent(NodeOf(Recycle), NodeOf(ParentBox2)); }

void Lv8_Drag::EndDrag() {
    idiom::PlayFailSound();
    fw::Node* bin = NodeOf(Recycle);
    // The parent must change first. The change keeps the world pose, and v was measured under the
    // home parent, so it only gives the right place once the bin is back there.
    idiom::ReturnToHomeParent(bin, NodeOf(ParentBox1));
    idiom::SnapBack(bin, v);
}

}  // namespace game
