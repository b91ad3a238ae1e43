// Level_227: a component of the template (the star key's drop on the chest's lock) reports
// the solving step; the script then locks the three wrong keys and runs the win check. Each
// wrong key is a handle the finger drags and a picture carried along above the scene; on
// release the picture goes back to its row and the handle snaps back to its place.
#pragma once
#include "core/Level.h"
#include "platform/core/Math.h"

namespace game {

class Level_227 : public Level {
    FW_CLASS(Level_227)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, objDrag3;  // decoy handles
    fw::Ref<fw::Node> obj1, obj2, obj3;              // the pictures they carry
    fw::Ref<fw::Node> parentBefore, parentAfter;     // the pictures' row, the layer above

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    // A handle, the picture it carries and the handle's default local position.
    struct Decoy {
        fw::Node* handle = nullptr;
        fw::Node* carried = nullptr;
        fw::Vec2 home;
    };
    // The decoy whose handle has the dragged node's name (first match), or null.
    const Decoy* Find(const fw::Node* node) const;

    Decoy decoys_[3];
};

}  // namespace game
