/*
 * Runs the drag and tap puzzles of the early levels. Start records the home positions, and in
 * DragBox and DragGlass the angles, that a failed or finished drag returns to, so it must run
 * before the first drag. Drag handlers move a node; several release handlers then read a contact
 * flag and choose between success and a snap back. Success raises ManaLevel::_level, sets a
 * character's flag or calls SignalSolved, often from a routine that first lets an animation play
 * out. Zone flags such as TriggerObj::_boolObj live outside these components, so one drop's
 * contact can reach the next unless it is cleared.
 */
#include "behaviours/DragEarly.h"

#include <algorithm>

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "behaviours/ManaLevel.h"
#include "behaviours/Triggers.h"
#include "behaviours/TrueFall.h"
#include "core/Flags.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"

namespace game {

FW_REGISTER(Drag_Drop);
FW_REGISTER(DragBox);
FW_REGISTER(DragBox_1);
FW_REGISTER(DragDrop);
FW_REGISTER(DragGlass);
FW_REGISTER(TriggerDrag);

using idiom::DragFollow;
using idiom::Hide;
using idiom::Show;
using idiom::SnapBack;

namespace {
// Accepts null because Dog and Cat may be unset in a template that does not use their taps; Start
// calls this for both regardless.
fw::SkeletonGraphic* SkeletonOf(const fw::Node* n) {
    return n ? n->GetComponent<fw::SkeletonGraphic>() : nullptr;
}
}  // namespace

// --- Drag_Drop -------------------------------------------------------------------------------

void Drag_Drop::Reflect(fw::Reflector& r) {
    r.field("Ap", Ap);
    r.field("Dog", Dog);
    r.field("Cat", Cat);
    r.field("v", v);
    r.field("v1", v1);
    r.field("v2", v2);
    r.field("v3", v3);
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("dog", dog);
    r.field("cat", cat);
    r.field("Play", Play);
    r.field("Ladder", Ladder);
    r.field("Play_1", Play_1);
    r.field("Level6", Level6);
    r.field("Roll", Roll);
    r.field("Roll_1", Roll_1);
    r.field("Stick", Stick);
    r.field("Cloud", Cloud);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("k", k);
    r.field("n", n);
    r.field("m", m);
    r.handler("DragItem", &Drag_Drop::DragItem);
    r.handler("EndDragItem", &Drag_Drop::EndDragItem);
    r.handler("TapDog", &Drag_Drop::TapDog);
    r.handler("TapCat", &Drag_Drop::TapCat);
    r.handler("TapLadder", &Drag_Drop::TapLadder);
    r.handler("Lv7_TapRoll", &Drag_Drop::Lv7_TapRoll);
    r.handler("DragStick", &Drag_Drop::DragStick);
    r.handler("EndDragStick", &Drag_Drop::EndDragStick);
    r.handler("DragCloud", &Drag_Drop::DragCloud);
    r.handler("DragPaint1", &Drag_Drop::DragPaint1);
    r.handler("DragPaint2", &Drag_Drop::DragPaint2);
    r.handler("EndDragPaint1", &Drag_Drop::EndDragPaint1);
    r.handler("EndDragPaint2", &Drag_Drop::EndDragPaint2);
}

void Drag_Drop::Validate(fw::ValidationReport& report) const {
    // The start-up step takes the default positions of all four, whichever puzzle is used.
    idiom::Need(report, {{"Ap", &Ap}, {"Stick", &Stick}, {"Paint1", &Paint1}, {"Paint2", &Paint2}});
    // The nodes below belong to single puzzles, so each is demanded only where the template binds
    // the handler that uses it.
    auto bound = idiom::BoundHandlers(this);
    idiom::NeedFor(report, bound, "TapDog", {{"Dog", &Dog}});
    idiom::NeedFor(report, bound, "TapCat", {{"Cat", &Cat}});
    idiom::NeedFor(report, bound, "TapLadder",
                   {{"Ladder", &Ladder}, {"Play_1", &Play_1}, {"Level6", &Level6}});
    idiom::NeedFor(report, bound, "Lv7_TapRoll", {{"Roll_1", &Roll_1}});
    idiom::NeedFor(report, bound, "DragCloud", {{"Cloud", &Cloud}});
}

void Drag_Drop::Start() {
    // The taps index their tables with k - 1 and m - 1 after adding one, so both counters must
    // start at 0 whatever the template holds; a negative start would read before the table.
    k = 0;
    m = 0;
    v = idiom::DefaultPosition(Ap.get());
    v1 = idiom::DefaultPosition(Stick.get());
    v2 = idiom::DefaultPosition(Paint1.get());
    v3 = idiom::DefaultPosition(Paint2.get());
    dog = SkeletonOf(Dog.get());
    cat = SkeletonOf(Cat.get());
}

fw::Routine Drag_Drop::HeadPhone() {
    // Matches the 1.2 s scale tween that EndDragItem starts, so Ap is hidden only when the tween
    // has run out. Delay then adds 1 s, which puts _level about 2.2 s after the drop.
    co_await fw::WaitSeconds(1.2f);
    Hide(Ap.get());
    StartRoutine(Delay());
}

// Shared by the headphones, dog, paper roll and stick, so a new delay here changes the ending of
// all four. The ladder and the cloud use the 2 s one below.
fw::Routine Drag_Drop::Delay() { return idiom::RaiseAfter(1.f, ManaLevel::_level); }
fw::Routine Drag_Drop::Delay_1() { return idiom::RaiseAfter(2.f, ManaLevel::_level); }

void Drag_Drop::DragItem() { DragFollow(Ap.get()); }

void Drag_Drop::EndDragItem() {
    if (!Ap) return;
    if (!Trigger::_bool) {
        SnapBack(Ap.get(), v);
        return;
    }
    rect = idiom::RectOf(Ap.get());
    // The negative x scale leaves the node mirrored, at 0.4 of full size.
    fw::Tw::Scale(Ap.get(), fw::Vec3{-0.4f, 0.4f, 0.4f}, 1.2f);
    StartRoutine(HeadPhone());
}

void Drag_Drop::TapDog() {
    // k is the ladder's counter, so a tap on the dog discards ladder progress: after two ladder
    // taps and one dog tap, three more ladder taps are needed.
    k = 0;
    _bool1 = true;
    idiom::StartAnimation(dog.get(), "22");
    StartRoutine(Delay());
}

void Drag_Drop::TapCat() {
    // Unlike the dog, the cat starts no routine towards _level; the tap only sets this flag and
    // plays the animation.
    _bool2 = true;
    idiom::StartAnimation(cat.get(), "99");
}

void Drag_Drop::TapLadder() {
    k += 1;
    struct Wobble {
        float a1, a2;
        int loops;
    };
    // The swing about 90 degrees widens with each tap. Tap 1 takes row 0 (87 to 93), tap 2 row 1,
    // and tap 3 or later row 2 (75 to 98), because min(k, 3) keeps the index inside the table.
    static constexpr Wobble kWobbles[] = {{87, 93, 3}, {80, 95, 3}, {75, 98, 4}};
    const Wobble& w = kWobbles[std::min(k, 3) - 1];
    idiom::RockZ(Ladder.get(), w.a1, w.a2, 90, 0.15f, w.loops);
    if (k < 3 || !Play_1) return;
    // The move below is in local units, so Play_1 must already be under Level6 or the same numbers
    // would lead to another place. The move takes 1.5 s and Delay_1 waits 2 s, leaving half a
    // second at the end before _level goes up.
    Play_1->SetParent(Level6.get(), true);
    fw::Tw::LocalMove(Play_1.get(), {-214, -266, 0}, 1.5f)->SetEase(fw::Ease::Linear);
    StartRoutine(Delay_1());
}

void Drag_Drop::Lv7_TapRoll() {
    m += 1;
    if (!Roll_1) return;
    struct Pull {
        float scaleY;
        fw::Vec3 pos;
    };
    // One row per tap for the first three taps: the second tap, m = 2, reads row 1 and sets y
    // scale 3.4 at (185, -45). The fourth tap finds no row, hides the roll and starts the win
    // delay.
    static constexpr Pull kPulls[] = {{2.3f, {185, 45, 0}}, {3.4f, {185, -45, 0}}, {5, {185, -157, 0}}};
    if (m <= 3) {
        Roll_1->localScale.y = kPulls[m - 1].scaleY;
        Roll_1->localPosition = kPulls[m - 1].pos;
        return;
    }
    Hide(Roll_1.get());
    StartRoutine(Delay());
}

void Drag_Drop::DragStick() { DragFollow(Stick.get()); }

void Drag_Drop::EndDragStick() {
    // The stick has its own zone flag; Trigger::_bool, which decides the headphones, plays no part
    // here.
    if (!Trigger_Stick::_boolBox) {
        SnapBack(Stick.get(), v1);
        return;
    }
    Hide(Stick.get());
    StartRoutine(Delay());
}

void Drag_Drop::DragCloud() {
    DragFollow(Cloud.get());
    // There is no release test for the cloud: dragging it is the solution, and _level goes up 2 s
    // after the first drag event even if the cloud is still held.
    StartRoutine(Delay_1());
}

void Drag_Drop::DragPaint1() { DragFollow(Paint1.get()); }
void Drag_Drop::DragPaint2() { DragFollow(Paint2.get()); }
void Drag_Drop::EndDragPaint1() { PlacePaintings(); }
void Drag_Drop::EndDragPaint2() { PlacePaintings(); }

// Both release handlers end here and both paintings are placed every time, so a drop without
// overlap sends the dragged one back to the place it currently owns. No win is raised from here.
void Drag_Drop::PlacePaintings() {
    // Two places, v2 (where Paint1 starts) and v3 (where Paint2 starts); each overlapping
    // drop swaps the paintings over.
    if (Trigger_Paint::_boolPaint) {
        n += 1;
        // Cleared at once so that one overlap counts as one swap; left up, the next release would
        // swap the paintings again without a new contact.
        Trigger_Paint::_boolPaint = false;
    }
    // Only the parity of n matters: at 1 Paint1 goes to v3 and Paint2 to v2, at 2 both are back in
    // their starting places.
    const bool swapped = n % 2 == 1;
    SnapBack(Paint1.get(), swapped ? v3 : v2);
    SnapBack(Paint2.get(), swapped ? v2 : v3);
}

// --- DragBox ---------------------------------------------------------------------------------

void DragBox::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("rect2", rect2);
    r.field("Box", Box);
    r.field("Box1", Box1);
    r.field("Effect", Effect);
    r.field("v", v);
    r.field("v1", v1);
    r.field("boolItem", boolItem);
    r.field("audioSource", audioSource);
    r.field("k", k);
    r.handler("DragItem", &DragBox::DragItem);
    r.handler("ExitDrag", &DragBox::ExitDrag);
}

void DragBox::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Box", &Box}, {"Box1", &Box1}, {"Effect", &Effect}});
}

void DragBox::Start() {
    rect = idiom::RectOf(Box.get());
    rect1 = idiom::RectOf(Box1.get());
    if (Box) {
        // The start position is more than the way home: the sign of v.x also picks the tilt in
        // DragItem and decides whether a contact can win.
        v = Box->localPosition;
        v1 = Box->localEuler;
    }
    audioSource = idiom::OwnAudioSource(this);
}

void DragBox::DragItem() {
    if (!Box) return;
    // ExitDrag switches the collider off again, so after a release the box can make no contact
    // until it is next dragged.
    idiom::SetColliderEnabled(Box.get(), true);
    DragFollow(Box.get());
    // A box that starts on the right tilts one way, one on the left the other way.
    Box->localEuler = {0, 0, v.x >= 0 ? 120.f : -120.f};
}

// The release decides nothing: the win comes from a contact during the drag. The box always goes
// home, with v1 undoing the tilt, and the sound plays whether or not anything was poured.
void DragBox::ExitDrag() {
    idiom::SetColliderEnabled(Box.get(), false);
    SnapBack(Box.get(), v, v1);
    idiom::PlayOwnSound(audioSource.get());
}

void DragBox::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag != "other") return;
    // Only the first contact acts; k goes on counting, so touching the target again cannot start a
    // second DelayWin.
    const bool first = k == 0;
    k += 1;
    if (!first) return;
    Show(Box1.get());
    // A box that started left of x = 0 has shown Box1 by now but goes no further; only one that
    // started at 0 or to the right leads to the win.
    if (v.x < 0) return;
    boolItem = true;
    StartRoutine(DelayWin());
}

fw::Routine DragBox::DelayWin() {
    co_await fw::WaitSeconds(1.8f);
    Hide(Effect.get());
    idiom::SignalSolved();
}

// --- DragBox_1 -------------------------------------------------------------------------------

void DragBox_1::Reflect(fw::Reflector& r) {
    r.field("Pos1", Pos1);
    r.field("Pos2", Pos2);
    r.field("Pos3", Pos3);
    r.field("Pos", Pos);
    r.field("Box1", Box1);
    r.field("Box2", Box2);
    r.field("Box3", Box3);
    r.field("Box", Box);
    r.field("Frame1", Frame1);
    r.field("Frame2", Frame2);
    r.field("ParentBox", ParentBox);
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("_boolDrag1", _boolDrag1);
    r.field("_boolDrag2", _boolDrag2);
    r.field("_boolItem1", _boolItem1);
    r.field("_boolItem2", _boolItem2);
    r.field("_boolItem3", _boolItem3);
    r.field("audioSource", audioSource);
    r.handler("DragItem1", &DragBox_1::DragItem1);
    r.handler("EndDragItem1", &DragBox_1::EndDragItem1);
    r.handler("DragItem2", &DragBox_1::DragItem2);
    r.handler("EndDragItem2", &DragBox_1::EndDragItem2);
    r.handler("DragItem3", &DragBox_1::DragItem3);
    r.handler("EndDragItem3", &DragBox_1::EndDragItem3);
    r.handler("DragBox", &DragBox_1::DragBox);
    r.handler("EndDragBox", &DragBox_1::EndDragBox);
}

void DragBox_1::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Box1", &Box1},
                         {"Box2", &Box2},
                         {"Box3", &Box3},
                         {"Box", &Box},
                         {"Frame1", &Frame1},
                         {"Frame2", &Frame2},
                         {"ParentBox", &ParentBox}});
}

void DragBox_1::Start() {
    Pos1 = idiom::DefaultPosition(Box1.get());
    Pos2 = idiom::DefaultPosition(Box2.get());
    Pos3 = idiom::DefaultPosition(Box3.get());
    Pos = idiom::DefaultPosition(Box.get());
    audioSource = idiom::OwnAudioSource(this);
}

void DragBox_1::PlacedSound() { idiom::PlayOwnSound(audioSource.get(), nullptr, true); }

// While dragged, a box hangs under ParentBox. The release handlers must return it to Frame1 before
// SnapBack, because the home positions and kPlace1 to kPlace3 are local to Frame1.
void DragBox_1::Pick(fw::Node* box) {
    idiom::DragFollowWithParent(box, ParentBox.get());
    rect = idiom::RectOf(box);
}

void DragBox_1::DragItem1() {
    if (_boolItem1) return;
    Pick(Box1.get());
}

void DragBox_1::EndDragItem1() {
    if (_boolItem1) return;
    idiom::ReturnToHomeParent(Box1.get(), Frame1.get());
    if (!TriggerObj::_boolObj) {
        SnapBack(Box1.get(), Pos1);
        _boolDrag1 = false;
        idiom::PlayFailSound();
        return;
    }
    _boolDrag1 = true;
    SnapBack(Box1.get(), kPlace1);
    _boolItem1 = true;
    // All three boxes are judged by this one flag, so it is cleared here; otherwise box 1's
    // contact could make the release of box 2 count as a hit.
    TriggerObj::_boolObj = false;
    PlacedSound();
}

void DragBox_1::DragItem2() {
    // _boolDrag1 goes up only when box 1 is placed, which keeps the order of the stack.
    if (_boolItem2 || !_boolDrag1) return;
    // Raised at pick-up, not at the drop: a hit leaves it up, which unlocks box 3, and a miss
    // takes it down again.
    _boolDrag2 = true;
    Pick(Box2.get());
}

void DragBox_1::EndDragItem2() {
    if (_boolItem2) return;
    idiom::ReturnToHomeParent(Box2.get(), Frame1.get());
    if (TriggerObj::_boolObj) {
        SnapBack(Box2.get(), kPlace2);
        _boolItem2 = true;
        PlacedSound();
        TriggerObj::_boolObj = false;
        return;
    }
    SnapBack(Box2.get(), Pos2);
    _boolDrag2 = false;
    // A box that could not be picked up yet fails silently.
    if (_boolItem1) idiom::PlayFailSound();
}

void DragBox_1::DragItem3() {
    if (_boolItem3 || !_boolDrag2) return;
    Pick(Box3.get());
}

void DragBox_1::EndDragItem3() {
    if (_boolItem3) return;
    idiom::ReturnToHomeParent(Box3.get(), Frame1.get());
    if (TriggerObj::_boolObj) {
        PlacedSound();
        _boolItem3 = true;
        SnapBack(Box3.get(), kPlace3);
        // The step is reported at once; DelayItem only changes the picture 1.2 s later.
        idiom::SignalSolved();
        StartRoutine(DelayItem());
        return;
    }
    SnapBack(Box3.get(), Pos3);
    if (_boolItem2) idiom::PlayFailSound();
}

void DragBox_1::DragBox() {
    // The decoy can be tried only until box 1 is in place; after that both of its handlers do
    // nothing.
    if (_boolItem3 || _boolItem1) return;
    // The decoy never lights the zone.
    idiom::SetColliderEnabled(Box.get(), false);
    Pick(Box.get());
}

void DragBox_1::EndDragBox() {
    if (_boolItem3 || _boolItem1) return;
    idiom::PlayFailSound();
    idiom::ReturnToHomeParent(Box.get(), Frame1.get());
    SnapBack(Box.get(), Pos);
    // Switched back on last, once the box has been sent home, so that dropping the decoy over the
    // zone does not count as a contact.
    idiom::SetColliderEnabled(Box.get(), true);
}

fw::Routine DragBox_1::DelayItem() {
    co_await fw::WaitSeconds(1.2f);
    idiom::Swap(Frame1.get(), Frame2.get());
}

// --- DragDrop --------------------------------------------------------------------------------

void DragDrop::Reflect(fw::Reflector& r) {
    r.field("Pos", Pos);
    r.field("Scale", Scale);
    r.field("t", t);
    r.field("Obj", Obj);
    r.field("ParentObjet", ParentObjet);
    r.field("rect", rect);
    r.field("v", v);
    r.field("v1", v1);
    r.field("EffectHappy", EffectHappy);
    r.field("_boolItem", _boolItem);
    r.field("_boolItem9", _boolItem9);
    r.field("k", k);
    r.field("dist", dist);
    r.handler("DragItem", &DragDrop::DragItem);
    r.handler("DragItemLv4", &DragDrop::DragItemLv4);
    r.handler("Lv9_DragItem", &DragDrop::Lv9_DragItem);
    r.handler("Lv18_Drag", &DragDrop::Lv18_Drag);
    r.handler("EndDragItem", &DragDrop::EndDragItem);
    r.handler("EndDragItem_1", &DragDrop::EndDragItem_1);
    r.handler("Lv18_Endrag", &DragDrop::Lv18_Endrag);
}

void DragDrop::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj}});
    idiom::NeedFor(report, idiom::BoundHandlers(this), "EndDragItem",
                   {{"EffectHappy", &EffectHappy}});
}

void DragDrop::Start() {
    // Two start positions are kept in different spaces: v is in world units for the distance in
    // Lv18_Endrag, Pos is local for SnapBack. They cannot stand in for each other.
    if (Obj) v = Obj->Position().xy();
    Pos = idiom::DefaultPosition(Obj.get());
    rect = idiom::RectOf(Obj.get());
}

void DragDrop::DragItem() { DragFollow(Obj.get()); }

void DragDrop::DragItemLv4() {
    // Counted before the lock is tested, so k also rises for drag events that no longer move the
    // object; EndDragItem sets it back to 0.
    k += 1;
    if (_boolItem) return;
    DragFollow(Obj.get());
}

void DragDrop::Lv9_DragItem() {
    if (_boolItem9) return;
    // Once the object has met the zone it stops for good.
    if (TriggerExit::_boolTrigger) {
        // Latched in the component, so the object stays put even if _boolTrigger is lowered later.
        _boolItem9 = true;
        return;
    }
    DragFollow(Obj.get());
}

void DragDrop::Lv18_Drag() {
    // Lv18_Endrag raises this flag, so a release far enough from the start also ends the dragging.
    if (flags::Lv18_Zoom::_boolItem) return;
    DragFollow(Obj.get());
}

void DragDrop::Miss() {
    SnapBack(Obj.get(), Pos);
    idiom::PlayFailSound();
}

void DragDrop::EndDragItem() {
    k = 0;
    if (_boolItem) return;
    if (!TriggerObj::_boolObj) return Miss();
    // Set before the effects start: it stops DragItemLv4 from moving the object while it shrinks
    // and keeps a second release from starting DelayObj again.
    _boolItem = true;
    if (Obj) fw::Tw::Scale(Obj.get(), fw::Vec3{Scale.x, Scale.y, 0}, t);
    TrueFall::_boolTrue = true;
    Hide(EffectHappy.get());
    StartRoutine(DelayObj());
}

fw::Routine DragDrop::DelayObj() {
    // Independent of the shrink time t: with t at 2 the object would be hidden at 1.2 s, 0.8 s
    // before its tween ends.
    co_await fw::WaitSeconds(1.2f);
    Hide(Obj.get());
    // This success ends through the player character's reaction, not through SignalSolved as in
    // EndDragItem_1.
    Player::_boolPlayer = true;
    ManaHint::_boolHintOff = true;
}

void DragDrop::EndDragItem_1() {
    if (!TriggerObj::_boolObj) return Miss();
    Hide(Obj.get());
    // Picks the reaction of Other that walks first and plays its animation afterwards.
    Other::_boolOther2 = true;
    idiom::SignalSolved();
}

void DragDrop::Lv18_Endrag() {
    if (!Obj) return;
    // Always measured from the original start, and a short drag is not snapped back, so the player
    // can carry on from there. From (0, 0), a release at (0.4, 0.3) gives 0.5 and is too near;
    // moving on to (0.6, 0.3) gives about 0.67 and passes 0.65.
    dist = (v - Obj->Position().xy()).Length();
    if (dist >= kLv18Distance) flags::Lv18_Zoom::_boolItem = true;
}

// --- DragGlass -------------------------------------------------------------------------------

void DragGlass::Reflect(fw::Reflector& r) {
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("v", v);
    r.field("v1", v1);
    r.field("Box", Box);
    r.field("Box1", Box1);
    r.field("Water", Water);
    r.field("Clock", Clock);
    r.field("Effect", Effect);
    r.field("k", k);
    r.field("audioSource", audioSource);
    r.field("tapClock", tapClock);
    r.field("water", water);
    r.field("_boolItem", _boolItem);
    r.field("_boolItem1", _boolItem1);
    r.field("_bool", _bool);
    r.handler("DragItem", &DragGlass::DragItem);
    r.handler("ExitDrag", &DragGlass::ExitDrag);
    r.handler("Tap_Clock", &DragGlass::Tap_Clock);
}

void DragGlass::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Box", &Box}, {"Box1", &Box1}, {"Water", &Water}, {"Effect", &Effect}});
    idiom::NeedFor(report, idiom::BoundHandlers(this), "Tap_Clock", {{"Clock", &Clock}});
}

void DragGlass::Start() {
    rect = idiom::RectOf(node());
    v = node()->localPosition;
    v1 = node()->localEuler;
    audioSource = idiom::OwnAudioSource(this);
}

void DragGlass::OnTriggerEnter2D(const fw::Contact2D& c) {
    // Enter and exit together make _boolItem follow the present overlap, so merely crossing the
    // "play" node and leaving it does not count at the release.
    if (c.otherTag == "play") _boolItem = true;
}

void DragGlass::OnTriggerExit2D(const fw::Contact2D& c) {
    if (c.otherTag == "play") _boolItem = false;
}

void DragGlass::DragItem() {
    if (_boolItem1) return;
    DragFollow(node());
}

void DragGlass::ExitDrag() {
    if (_boolItem1) return;
    // On a miss the glass returns to its start position and angles; on a hit it stays where it was
    // released.
    if (!_boolItem) {
        SnapBack(node(), v, v1);
        idiom::PlayFailSound();
        return;
    }
    idiom::PlayOwnSound(audioSource.get(), water);
    Hide(Box.get());
    Show(Water.get());
    Show(Box1.get());
    // Locks both drag handlers, so the pour and its DelayWin happen once.
    _boolItem1 = true;
    StartRoutine(DelayWin());
}

fw::Routine DragGlass::DelayWin() {
    // The time the water stays visible; it and Effect are hidden before the step is reported.
    co_await fw::WaitSeconds(1.5f);
    Hide(Water.get());
    Hide(Effect.get());
    idiom::SignalSolved();
}

// Tests no lock and touches no puzzle state, so the clock answers taps before and after the pour.
void DragGlass::Tap_Clock() {
    idiom::PlayOwnSound(audioSource.get(), tapClock);
    rect1 = idiom::RectOf(Clock.get());
    idiom::RockZ(Clock.get(), 8, -8, 0.15f, 5);
}

// The handler is registered although its body is empty, so a template can bind "DragItem" to a
// node that should not react.
void TriggerDrag::Reflect(fw::Reflector& r) { r.handler("DragItem", &TriggerDrag::DragItem); }

}  // namespace game
