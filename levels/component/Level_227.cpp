// Level_227: a component of the template (the star key's drop on the chest's lock) reports
// the solving step; the script then locks the three wrong keys and runs the win check. Each
// wrong key is a handle the finger drags and a picture carried along above the scene; on
// release the picture goes back to its row and the handle snaps back to its place.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/core/Math.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_227 : public Level {
    FW_CLASS(Level_227)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, objDrag3;  // decoy handles
    fw::Ref<fw::Node> obj1, obj2, obj3;              // the pictures they carry
    fw::Ref<fw::Node> parentBefore, parentAfter;     // the pictures' row, the layer above

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("objDrag3", objDrag3);
        r.field("obj1", obj1);
        r.field("obj2", obj2);
        r.field("obj3", obj3);
        r.field("parentBefore", parentBefore);
        r.field("parentAfter", parentAfter);
        r.handler("DragItem", &Level_227::DragItem);
        r.handler("EndDrag", &Level_227::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2},
                           {"objDrag3", &objDrag3},
                           {"obj1", &obj1},
                           {"obj2", &obj2},
                           {"obj3", &obj3},
                           {"parentBefore", &parentBefore},
                           {"parentAfter", &parentAfter}});
    }

    void Start() override {
        fw::Node* handles[3] = {objDrag1, objDrag2, objDrag3};
        fw::Node* carried[3] = {obj1, obj2, obj3};
        for (int i = 0; i < 3; ++i)
            decoys_[i] = {handles[i], carried[i], idiom::DefaultPosition(handles[i])};
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::LockRelay(objDrag1);
        idiom::LockRelay(objDrag2);
        idiom::LockRelay(objDrag3);
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void DragItem(fw::Node* node) {
        idiom::FollowZ(node);
        const Decoy* d = Find(node);
        if (!d || !d->carried) return;
        d->carried->SetParent(parentAfter.get());
        idiom::Carry(d->carried, node);
    }

    void EndDrag(fw::Node* node) {
        idiom::PlayFail();
        const Decoy* d = Find(node);
        if (!d) return;
        if (d->carried) d->carried->SetParent(parentBefore.get());
        idiom::SnapBack(node, d->home);
        idiom::Carry(d->carried, node);
    }

private:
    // A handle, the picture it carries and the handle's default local position.
    struct Decoy {
        fw::Node* handle = nullptr;
        fw::Node* carried = nullptr;
        fw::Vec2 home;
    };
    // The decoy whose handle has the dragged node's name (first match), or null.
    const Decoy* Find(const fw::Node* node) const {
        if (!node) return nullptr;
        for (const Decoy& d : decoys_)
            if (d.handle && d.handle->name == node->name) return &d;
        return nullptr;
    }

    Decoy decoys_[3];
};

FW_REGISTER(Level_227);

}  // namespace game
