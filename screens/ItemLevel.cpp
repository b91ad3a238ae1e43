/*
 * Drives one cell of the level grid. UpdateItem works out the cell's look from its ID and the
 * frontier in SectionSettings, and has to run again when the frontier moves, since the cell stores
 * no state of its own for it. A press on a reached cell goes through PlayLevel, which switches
 * screens under the fade; a press on a locked one gets a shake, a sound and a toast. The optimize
 * pair hides and shows the cell's content, with showInUI remembering which was done last.
 */
#include "screens/ItemLevel.h"

#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "core/SectionSettings.h"
#include "platform/scene/Registry.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/GamePlay.h"
#include "screens/Home.h"
#include "screens/WinPopup.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"
#include "core/Toast.h"
#include "core/UiUtil.h"
#include "platform/tween/Tween.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(ItemLevel);

namespace {
const fw::CodeText kLocked{"toast.level_locked", "ui/Toast:Pill/Text"};
}

void ItemLevel::Reflect(fw::Reflector& r) {
    r.field("ID", ID);
    r.field("button", button);
    r.field("itemLevelId", itemLevelId);
    r.field("iconTickPass", iconTickPass);
    r.field("iconLock", iconLock);
    r.field("bgImage", bgImage);
    r.field("bgImagePass", bgImagePass);
    r.field("bgImageNotPass", bgImageNotPass);
    r.field("bgImageProcessing", bgImageProcessing);
    r.field("colorPass", colorPass);
    r.field("colorNotPass", colorNotPass);
    r.field("colorProcessing", colorProcessing);
    r.field("textColorPass", textColorPass);
    r.field("textColorNotPass", textColorNotPass);
    r.field("textColorProcessing", textColorProcessing);
    r.field("showInUI", showInUI);
    r.field("container", container);
    r.handler("OnLevelButtonClick", &ItemLevel::OnLevelButtonClick);
    r.handler("OnLockedClick", &ItemLevel::OnLockedClick);
}

void ItemLevel::Init(int id) {
    ID = id;
    // Sets the flag without touching the container, so the container is expected to be active
    // here; ShowByOptimize would return early and not activate it.
    showInUI = true;
    node()->name = "ItemLevel_" + std::to_string(id);
    if (itemLevelId) UiUtil::SetText(itemLevelId.get(), std::to_string(ID));
    UpdateItem();
}

void ItemLevel::UpdateUI() {
    if (itemLevelId) UiUtil::SetText(itemLevelId.get(), std::to_string(ID));
    UpdateItem();
}

void ItemLevel::UpdateItem() {
    const int last = SectionSettings::LastLevel();
    const fw::Sprite* bg = nullptr;
    fw::Color color, textColor;
    bool tick = false, enabled = true;
    // With the frontier at 12, cells 1 to 11 are passed, 12 is in progress and 13 onwards are
    // locked. When the frontier is the last level there is no later one to mark it as passed, so
    // that cell counts as passed too.
    if (ID < last || (ID == last && last == SectionSettings::TotalLevel)) {
        bg = &bgImagePass;
        color = colorPass;
        textColor = textColorPass;
        tick = true;
    } else if (ID == last) {
        bg = &bgImageProcessing;
        color = colorProcessing;
        textColor = textColorProcessing;
    } else {
        bg = &bgImageNotPass;
        color = colorNotPass;
        textColor = textColorNotPass;
        enabled = false;
    }
    if (itemLevelId) itemLevelId->color = textColor;
    if (bgImage) {
        // Each branch above has pointed bg at a sprite. One that is not set leaves the image's
        // present picture, and the colour is applied either way.
        if (bg->IsSet()) UiUtil::SetSprite(bgImage.get(), *bg);
        UiUtil::SetColor(bgImage.get(), color);
    }
    if (tick && iconTickPass) iconTickPass->SetActive(true);
    if (iconLock) iconLock->SetActive(!enabled);
    if (button) UiUtil::SetInteractable(button.get(), enabled);
}

void ItemLevel::ShowByOptimize() {
    if (showInUI) return;
    if (container) container->SetActive(true);
    showInUI = true;
}

void ItemLevel::HideByOptimize() {
    if (!showInUI) return;
    // Switches the content and not the cell's own node, which stays active in the grid.
    if (container) container->SetActive(false);
    showInUI = false;
}

void ItemLevel::OnLevelButtonClick() {
    // PlayLevel makes no lock test, so this is where a locked cell is stopped. A cell without a
    // button passes.
    if (button && !UiUtil::IsInteractable(button.get())) return;
    PlayLevel(false);
}

void ItemLevel::OnLockedClick() {
    if (container) {
        fw::Node* c = container.get();
        // A press during a shake would otherwise start the next one from a shifted position, so
        // the old tween is ended and the content put back first.
        fw::Tw::KillTweensOf(c);
        c->localPosition = {0, 0, 0};  // the content's place in the cell
        fw::Tw::ShakePosition(c, 0.35f, fw::Vec3{14, 0, 0}, 24, 0.f);
    }
    if (auto* sm = SoundManager::instance.get()) sm->PlayAudioClip(sm->locked);
    // Pressing cell 20 with the frontier at 12 passes n = 20 and frontier = 12 to the text.
    Toast::Show(kLocked, {{"n", std::to_string(ID)}, {"frontier", std::to_string(SectionSettings::LastLevel())}});
}

void ItemLevel::PlayLevel(bool closeOtherScreens) {
    auto* ui = UIController::instance.get();
    if (!ui) return;
    // Copied so that the callback needs nothing from the cell, which may be gone by then.
    const int id = ID;
    ui->StartFadeScreen([id, closeOtherScreens] {
        auto* ui = UIController::instance.get();
        if (closeOtherScreens && ui) {
            // Home's OnClose also stops music and hides adverts, so it is called only for a screen
            // that is open.
            if (ui->home && ui->home->node()->ActiveSelf()) ui->home->OnClose();
            if (ui->winPopup && ui->winPopup->node()->ActiveSelf()) ui->winPopup->OnClose();
        }
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
        if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::LoadLevel);
        if (GameController::instance) GameController::instance->LoadLevel(id);
        if (ui && ui->selectLevel) ui->selectLevel->OnClose();
        // Comes after Home's OnClose, which stops the menu music.
        if (SoundManager::instance) SoundManager::instance->PlayMusicGamePlay();
    });
}

}  // namespace game
