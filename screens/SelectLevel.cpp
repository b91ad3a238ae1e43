/*
 * Builds the level grid once and then keeps it up to date. Start and OnOpen both call Init, and
 * whichever comes first creates the cells. Scrolling leads to OnChangeValue, which shows or hides
 * the content of each cell by its place between the two pivots. OnOpen also switches the music,
 * resets the UI state and centres the grid, while OnClickBackToHome closes it behind the screen
 * fade.
 */
#include "screens/SelectLevel.h"

#include "audio/SoundManager.h"
#include "screens/GameController.h"
#include "core/SectionSettings.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/text/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/Home.h"
#include "screens/ItemLevel.h"
#include "screens/ScrollRectExtension.h"
#include "screens/UIController.h"
#include "core/UiUtil.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(SelectLevel);

namespace {
const fw::CodeText kProgress{"select.progress", "ui/SelectLevel:Container/Header/Progress"};  // "12 / 300"
}  // namespace

void SelectLevel::Reflect(fw::Reflector& r) {
    r.field("scrollRect", scrollRect);
    r.field("levelUIContainer", levelUIContainer);
    r.field("itemLevelPrefab", itemLevelPrefab);
    r.field("itemLevelFakePrefab", itemLevelFakePrefab);
    r.field("crossAdsPrefab", crossAdsPrefab);
    r.field("listItemLevel", listItemLevel);
    r.field("topPivot", topPivot);
    r.field("bottomPivot", bottomPivot);
    r.field("container", container);
    r.field("isInit", isInit);
    r.field("height", height);
    r.field("crossAdsSelectLevel", crossAdsSelectLevel);
    r.field("progressText", progressText);
    r.handler("OnClose", &SelectLevel::OnClose);
    r.handler("OnClickBackToHome", &SelectLevel::OnClickBackToHome);
    r.handler("UpdateCurrentLevel", &SelectLevel::UpdateCurrentLevel);
    r.handler("OnChangeValue", &SelectLevel::OnChangeValue);
    r.handler("ChangeScrollViewSizeForIphoneX", &SelectLevel::ChangeScrollViewSizeForIphoneX);
}

void SelectLevel::Start() {
    if (scrollRect) {
        // The scroll view keeps this callback, so it holds a Ref and tests it instead of using a
        // bare this.
        fw::Ref<SelectLevel> self = this;
        scrollRect->onValueChanged.push_back([self](fw::Vec2) {
            if (self) self->OnChangeValue();
        });
    }
    Init();
}

void SelectLevel::Init() {
    // isInit is set only near the end, so a call that returns early for want of the content node
    // or the cell template can be repeated later.
    if (isInit) return;
    if (!levelUIContainer) return;
    fw::Node* cellProto = fw::Resources::Load(itemLevelPrefab);
    if (!cellProto) return;
    // Taken from the template before any cell exists; OnChangeValue uses half of it as the margin
    // around a cell's position.
    if (auto* rt = cellProto->GetComponent<fw::RectTransform>()) height = rt->Size().y;
    listItemLevel.clear();
    listItemLevel.reserve(SectionSettings::TotalLevel);
    for (int id = 1; id <= SectionSettings::TotalLevel; ++id) {
        fw::Node* cell = fw::Resources::Instantiate(cellProto, levelUIContainer.get());
        auto* item = cell ? cell->GetComponent<ItemLevel>() : nullptr;
        if (!item) continue;
        item->Init(id);
        listItemLevel.push_back(item);
    }
    // The filler and the promotion cell go in after the level cells, so they do not shift the
    // child index that OnOpen works out from the level number.
    if (fw::Node* fake = fw::Resources::Instantiate(itemLevelFakePrefab, levelUIContainer.get()))
        fake->name = "ItemLevelFake";
    if (fw::Node* ads = fw::Resources::Instantiate(crossAdsPrefab, levelUIContainer.get())) {
        ads->name = "crossAdsSelectLevel";
        crossAdsSelectLevel = ads;
    }
    isInit = true;
    UpdateUI();
}

void SelectLevel::UpdateUI() {
    UiUtil::ForceUpdateLayouts();
    for (auto& item : listItemLevel)
        if (item) item->UpdateUI();
}

void SelectLevel::UpdateCurrentLevel(int id) {
    for (auto& item : listItemLevel) {
        // Init gives each cell its own ID, so the search can stop at the first match. An unknown
        // id changes nothing.
        if (item && item->ID == id) {
            item->UpdateUI();
            return;
        }
    }
}

void SelectLevel::OnChangeValue() {
    if (!topPivot || !bottomPivot) return;
    const float top = topPivot->localPosition.y;
    const float bottom = bottomPivot->localPosition.y;
    const float half = height * 0.5f;
    fw::Node* screen = node();
    // One inverse for the whole pass: cells are compared in the screen node's space.
    const fw::Affine toScreen = screen->WorldMatrix().Inverse();
    for (auto& ref : listItemLevel) {
        ItemLevel* item = ref.get();
        if (!item) continue;
        const float y = toScreen.Apply(item->node()->Position()).y;
        // A cell is hidden only when it lies wholly outside the band. With height 100 and top 400,
        // a cell at y 460 has its lower edge at 410 and is hidden; one at 440 reaches down to 390
        // and stays shown. The bottom test mirrors this.
        if (top < y - half) item->HideByOptimize();
        else if (bottom > y + half) item->HideByOptimize();
        else item->ShowByOptimize();
    }
}

void SelectLevel::OnOpen(bool scrollToLast) {
    if (container) container->SetActive(true);
    if (progressText)
        progressText->SetTextId(kProgress.id(), {{"n", std::to_string(SectionSettings::PassedLevels())},
                                                 {"total", std::to_string(SectionSettings::TotalLevel)}});
    UIController::ShowCrossAds(crossAdsSelectLevel.get());
    if (auto* sm = SoundManager::instance.get()) {
        sm->StopMusicGamePlay();
        sm->PlayMusicSelectLevel();
    }
    // Does nothing when the grid is already built; needed here because the screen may be opened
    // before Start has run.
    Init();
    OnChangeValue();
    // Leaves the Play state, without which StandInLevel::OnClickSolve ignores presses.
    UIController::currentState = UIController::State::None;
    // Centring works from the cells' positions, so pending layout must be settled first.
    UiUtil::ForceUpdateLayouts();
    if (!levelUIContainer || !scrollRect) return;
    // Child indexes start at 0: with 300 level cells at 0 to 299, index 300 is the filler behind
    // them, which brings the end of the grid into view. Otherwise level 12 gives index 11, and
    // without a GameController level 1 gives index 0.
    int index = 300;
    if (!scrollToLast)
        index = (GameController::instance ? GameController::instance->currentLevelID : 1) - 1;
    fw::Node* target = levelUIContainer->Child(index);
    if (target)
        ScrollRectExtension::CenterOnItem(scrollRect.get(),
                                          target->GetComponent<fw::RectTransform>());
    // Centring has moved the content since the first pass, so the visible cells are worked out
    // again.
    OnChangeValue();
}

void SelectLevel::OnClose() {
    if (container) container->SetActive(false);
    UIController::HideCrossAds(crossAdsSelectLevel.get());
    if (SoundManager::instance) SoundManager::instance->StopMusicSelectLevel();
}

void SelectLevel::OnClickBackToHome() {
    auto* ui = UIController::instance.get();
    if (!ui) return;
    fw::Ref<SelectLevel> self = this;
    // The work is handed to the fade as a callback. It tests its Ref to this screen and looks
    // UIController up again, so it does not rely on pointers taken before the fade. The grid is
    // closed before the home screen opens.
    ui->StartFadeScreen([self] {
        if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::BackToMainMenu);
        if (self) self->OnClose();
        auto* ui = UIController::instance.get();
        if (ui && ui->home) ui->home->OnOpen();
        if (SoundManager::instance) SoundManager::instance->StopMusicGamePlay();
    });
}

void SelectLevel::ChangeScrollViewSizeForIphoneX(float bottomSize) {
    if (!scrollRect) return;
    auto* rt = scrollRect->node()->GetComponent<fw::RectTransform>();
    if (!rt) return;
    // Lower-left offset y := bottomSize, the upper edge stays where it is.
    const float offsetMinY = rt->AnchoredPosition().y - rt->sizeDelta.y * rt->pivot.y;
    // Example with pivot 0.5, anchored y 0 and height 1000: the lower edge is at -500. A
    // bottomSize of -400 gives delta 100, so the height becomes 900 and the position rises by 50.
    // The upper edge is 50 + 450 = 500 as before, and the lower one 50 - 450 = -400.
    const float delta = bottomSize - offsetMinY;
    rt->sizeDelta.y -= delta;
    rt->node()->localPosition.y += delta * (1 - rt->pivot.y);
}

}  // namespace game
