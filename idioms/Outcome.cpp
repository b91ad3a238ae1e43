#include "idioms/Outcome.h"

#include "core/Flags.h"
#include "core/GameShell.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/input/PointerRelay.h"
#include "platform/scene/Node.h"

namespace game::idiom {

void LockRelay(fw::Node* n) {
    if (!n) return;
    if (auto* r = n->GetComponent<fw::PointerRelay>()) r->SetEnabled(false);
}

void UnlockRelay(fw::Node* n) {
    if (!n) return;
    if (auto* r = n->GetComponent<fw::PointerRelay>()) r->SetEnabled(true);
}

bool StepReport(const fw::Component* c) {
    if (!c || !c->node()) return false;
    Level* level = c->node()->GetComponent<Level>();
    if (!level) return false;
    level->HideHint();
    level->OnUpdate();
    return true;
}

void WinCheck() {
    GameShell::CheckWin();
}

bool InPlay() {
    return flags::UIController::currentState == flags::UIController::State::Play;
}

void HideLevelHint(const fw::Component* c) {
    if (!c || !c->node()) return;
    if (Level* level = c->node()->GetComponent<Level>()) level->HideHint();
}

void Swap(fw::Node* hide, fw::Node* show) {
    Hide(hide);
    Show(show);
}

void SignalSolved() {
    flags::Player::_boolPlayer = true;
    flags::ManaHint::_boolHintOff = true;
    flags::TrueFall::_boolTrue = true;
}

fw::Routine RaiseAfter(float seconds, bool& flag) {
    co_await fw::WaitSeconds(seconds);
    flag = true;
}

void ItemSuccess(Level* level, bool& done, std::initializer_list<fw::Node*> hide,
                 std::initializer_list<fw::Node*> show) {
    ItemSuccess(level, done, std::vector<fw::Node*>(hide), std::vector<fw::Node*>(show));
}

void ItemSuccess(Level* level, bool& done, const std::vector<fw::Node*>& hide,
                 const std::vector<fw::Node*>& show) {
    done = true;
    for (fw::Node* n : hide) Hide(n);
    for (fw::Node* n : show) Show(n);
    if (level) level->HideHint();
    idiom::WinCheck();
}

void TargetSuccess(Level* level, std::initializer_list<fw::Node*> lock) {
    if (level) level->HideHint();
    for (fw::Node* n : lock) idiom::LockRelay(n);
    Report(level);
}

void Report(Level* level) {
    if (level) idiom::StepReport(level);
}

void Swap(fw::Node* dropped, fw::Vec2 otherDefault, fw::Node* other, fw::Vec2 droppedDefault,
          float seconds) {
    if (dropped) dropped->localPosition = {otherDefault.x, otherDefault.y, 0};
    if (other) fw::Tw::LocalMove(other, {droppedDefault.x, droppedDefault.y, 0}, seconds);
}

void Miss(fw::Node* n, fw::Vec2 def) {
    PlayFail();
    idiom::SnapBack(n, def);
}

void MissHome(fw::Node* n, fw::Node* home, fw::Vec2 def) {
    GoHome(n, home);
    Miss(n, def);
}

void Homes::Add(fw::Node* n) {
    if (n) entries_.emplace_back(n->name, idiom::DefaultPosition(n));
}

void Homes::Add(std::initializer_list<fw::Node*> nodes) {
    for (fw::Node* n : nodes) Add(n);
}

const fw::Vec2* Homes::Find(const fw::Node* n) const {
    if (!n) return nullptr;
    for (auto& [name, pos] : entries_)
        if (name == n->name) return &pos;
    return nullptr;
}

bool Homes::SnapBack(fw::Node* n) const {
    const fw::Vec2* def = Find(n);
    if (!def) return false;
    idiom::SnapBack(n, *def);
    return true;
}

void Homes::Miss(fw::Node* n) const {
    PlayFail();
    SnapBack(n);
}

void DecoyList::Reset(const std::vector<fw::Ref<fw::Node>>& nodes) {
    homes_ = {};
    for (const auto& n : nodes) homes_.Add(n);
}

void DecoyList::Drag(fw::Node* n) const { FollowZ(n); }

void DecoyList::End(fw::Node* n) const { homes_.Miss(n); }

void LiftMiss(fw::Node* n, fw::Vec2 def) {
    SetSortingLayer(n, kRestingLayer);
    Miss(n, def);
}

void LiftMiss(fw::Node* n, const Homes& homes) {
    SetSortingLayer(n, kRestingLayer);
    homes.Miss(n);
}

}  // namespace game::idiom
