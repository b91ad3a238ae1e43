/*
 * Runs a level from creation to its win. Awake and Start prepare the sound and the pictures, and
 * Win chains two delays that swap the pictures and then report back to the caller. Reflect
 * publishes the fields and the handlers by name. Node, picture and sound references are tested
 * before use, so a level works with any of them left unset.
 */
#include "core/Level.h"

#include "audio/SoundManager.h"
#include "core/GameShell.h"
#include "core/LevelSound.h"
#include "core/TaskUtil.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

FW_REGISTER(Level);

namespace {
// First LevelSound on n or its shown descendants.
LevelSound* FindLevelSound(fw::Node* n) {
    // The node itself is tested before its children, and its own hidden state is not looked at, so
    // the search also works from a hidden root.
    if (auto* s = n->GetComponent<LevelSound>()) return s;
    for (auto& ch : n->Children()) {
        // A hidden child is skipped with everything below it, so a LevelSound under a hidden node
        // is not found.
        if (!ch->ActiveSelf()) continue;
        if (auto* s = FindLevelSound(ch.get())) return s;
    }
    return nullptr;
}
}  // namespace

Level::Level() { zoomFactor = 0.5f; }

void Level::Reflect(fw::Reflector& r) {
    r.field("hint", hint);
    r.field("tick", tick);
    r.field("canvasGroupBefore", canvasGroupBefore);
    r.field("canvasGroupAfter", canvasGroupAfter);
    r.field("levelSound", levelSound);
    r.field("canvasGroupWinObj", canvasGroupWinObj);
    r.field("zoomFactor", zoomFactor);
    r.handler("UseHint", &Level::UseHint);
    r.handler("HideHint", &Level::HideHint);
    r.handler("DOWin", &Level::DOWin);
    r.handler("OnUpdate", &Level::OnUpdate);
    r.handler("ShowPose2", &Level::ShowPose2);
}

void Level::Awake() {
    // Must come before the hook, so that OnLevelAwake can already use levelSound. The result
    // replaces any value the field held, even when nothing is found.
    levelSound = FindLevelSound(node());
    OnLevelAwake();
}

void Level::Start() {
    if (canvasGroupAfter) canvasGroupAfter->node()->SetActive(false);
}

void Level::OnUpdate() {}

void Level::Win(Callback callback) {
    if (tick) tick->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->PlayAudioClip(SoundManager::instance->trueSound);
    if (canvasGroupWinObj) {
        fw::CanvasGroup* g = canvasGroupWinObj.get();
        fw::Tw::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.f, 0.1f,
                   canvasGroupWinObj);
    }
    // This level hosts both delays, so hiding or destroying its node during the sequence drops the
    // remaining steps, callback included. The second delay starts inside the first, which puts the
    // callback at 1 + 1 = 2 seconds or slightly later.
    TaskUtil::Delay(this, [this, callback] {
        if (levelSound) levelSound->PlayWinSound();
        if (canvasGroupBefore) {
            canvasGroupBefore->alpha = 0;
            canvasGroupBefore->node()->SetActive(false);
        }
        if (canvasGroupAfter) {
            canvasGroupAfter->node()->SetActive(true);
            canvasGroupAfter->alpha = 1;
        }
        if (tick) tick->SetActive(false);
        TaskUtil::Delay(this, [callback] { callback(); }, 1.f);
    }, 1.f);
}

void Level::ShowPose2() {
    if (canvasGroupAfter) canvasGroupAfter->node()->SetActive(true);
    if (canvasGroupBefore) {
        canvasGroupBefore->alpha = 0;
        canvasGroupBefore->node()->SetActive(false);
    }
    if (canvasGroupAfter) canvasGroupAfter->alpha = 1;
}

void Level::UseHint() {
    if (hint) hint->SetActive(true);
}

void Level::HideHint() {
    if (hint) hint->SetActive(false);
}

bool Level::IsHintShown() const { return hint && hint->ActiveSelf(); }

void Level::DOWin() {
    GameShell::CheckWin();
}

}  // namespace game
