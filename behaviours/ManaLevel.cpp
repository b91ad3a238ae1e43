/*
 * Runs a row of levels in one scene, with count as the zero-based index of the current one.
 * FixedUpdate waits for _level, then brings up the win panel and starts two chained routines that
 * reveal the buttons. LoadLevel moves on inside the same scene, while BackLevel replaces the whole
 * scene and leaves the step back to the new copy's Start. That handover works through _back and
 * count, which must outlive the component.
 */
#include "behaviours/ManaLevel.h"

#include "idioms/Idioms.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "core/UiUtil.h"

namespace game {

FW_REGISTER(ManaLevel);

namespace {
// Replaces the scene's top node named `scene` (or, when there is none, the top node holding
// `from`) with a fresh copy of the template of that name. False when the template is missing.
bool ReloadScene(const char* scene, fw::Node* from) {
    // Checked before anything is destroyed, so a missing template leaves the running scene in
    // place.
    if (!fw::Resources::Exists(scene)) {
        fw::Log::Warning(std::string("Cannot reload the scene ") + scene + ": no such template");
        return false;
    }
    fw::Node* old = nullptr;
    if (fw::Engine* e = fw::Engine::TryGet())
        for (auto& ch : e->Root()->Children())
            if (ch->name == scene && !ch->IsDestroyed()) old = ch.get();
    if (!old) old = from->Root();
    old->Destroy();
    return fw::Resources::Instantiate(scene, nullptr) != nullptr;
}
}  // namespace

void ManaLevel::Reflect(fw::Reflector& r) {
    r.field("testCount", testCount);
    r.field("text", text);
    r.field("Win", Win);
    r.field("Parent_Level", Parent_Level);
    r.field("I_Next", I_Next);
    r.field("I_Share", I_Share);
    r.field("Level", Level);
    r.field("rect", rect);
    r.field("rect1", rect1);
    r.field("_next", _next);
    r.handler("LoadLevel", &ManaLevel::LoadLevel);
    r.handler("BackLevel", &ManaLevel::BackLevel);
}

void ManaLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"text", &text},
                         {"Win", &Win},
                         {"Parent_Level", &Parent_Level},
                         {"I_Next", &I_Next},
                         {"I_Share", &I_Share}});
    if (Level.empty()) report.Missing("Level");
    for (size_t i = 0; i < Level.size(); ++i)
        if (!Level[i]) report.Problem("field Level[" + std::to_string(i) + "] is not set");
}

// Gives null outside the list, so callers can ask for count + 1 without checking the range first.
fw::Node* ManaLevel::LevelAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Level.size())) return nullptr;
    return Level[index].get();
}

void ManaLevel::ShowLabel() { UiUtil::SetText(text.get(), "LV" + std::to_string(count + 1)); }

void ManaLevel::Start() {
    rect = idiom::RectOf(Win.get());
    // Set by BackLevel before the reload. With count 3 (LV4), the new scene shows index 2 as LV3.
    if (_back) {
        count -= 1;
        // Hidden before the target is shown, because going back from count 1 makes both the same
        // node, which must end up visible.
        idiom::Hide(LevelAt(0));
        idiom::Show(LevelAt(count));
        ShowLabel();
        _back = false;
    } else {
        count = 0;
        ShowLabel();
    }
}

void ManaLevel::FixedUpdate() {
    testCount = count;
    if (!_level) return;
    // Cleared for each win, since DelayOther_1 reads it to decide on the share button.
    _next = false;
    idiom::Show(Win.get());
    StartRoutine(DelayOther());
    // count still points at the solved level here; only LoadLevel advances it.
    if (fw::Node* done = LevelAt(count); done && Parent_Level) {
        done->SetParent(Parent_Level.get(), true);
        done->localPosition = {0, 0, 0};
        fw::Tw::Scale(done, fw::Vec3{0.5f, 0.5f, 0}, 0.6f);
    }
    if (Win) fw::Tw::Scale(Win.get(), fw::Vec3{1, 1, 0}, 0.8f);
    _level = false;
}

fw::Routine ManaLevel::DelayOther() {
    co_await fw::WaitSeconds(1.2f);
    idiom::Show(I_Next.get());
    // Started from inside the first wait, so the share button comes 2.4 s after the win.
    StartRoutine(DelayOther_1());
}

fw::Routine ManaLevel::DelayOther_1() {
    co_await fw::WaitSeconds(1.2f);
    // The player may have pressed next during this wait, and the button would then appear over the
    // new level.
    if (!_next) idiom::Show(I_Share.get());
}

void ManaLevel::LoadLevel() {
    // The last level of the sequence has no next one (nor has the template's last node).
    if (count > kLastIndex - 1 || !LevelAt(count + 1)) return;
    _next = true;
    // The next win scales the panel from 1.36 down to 1.
    if (Win) Win->localScale = {1.36f, 1.36f, 0};
    idiom::Hide(Win.get());
    idiom::Hide(I_Next.get());
    idiom::Hide(I_Share.get());
    count += 1;
    idiom::Hide(LevelAt(count - 1));
    idiom::Show(LevelAt(count));
    ShowLabel();
}

void ManaLevel::BackLevel() {
    if (count <= 0) return;
    // Raised before the reload so that the new scene's Start finds it, and lowered again on
    // failure so that a later Start does not step back by mistake.
    _back = true;
    if (!ReloadScene(SceneName, node())) _back = false;
}

}  // namespace game
