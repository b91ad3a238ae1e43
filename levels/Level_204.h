// Level_204: the dog food is shut in the cabinet. Tapping the cabinet opens it (and offers
// the second hint, or shows it after 0.5 s when the level's hint was in use); the food's
// own component reports when it reaches the bowl, and the script runs the base, hides the
// second hint and runs the win check. Chocolate and chili are decoys that always go back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_204 : public Level {
    FW_CLASS(Level_204)
public:
    fw::ClipPtr audioClip;                         // the cabinet door
    fw::Ref<fw::Node> cabinetsClose, cabinetsOpen; // the cabinet closed / open
    fw::Ref<fw::Node> hint2, btnHintFake;          // second hint and the button that sells it
    fw::Ref<fw::Node> objDrag1, objDrag2;          // decoys

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void TapCabinet(int isClose);
    void TapHintFake();
    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
