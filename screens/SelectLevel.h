// SelectLevel: the level grid: a vertical scroll view of 300 cells, a filler cell and a
// cross-promotion cell, built once; only cells inside the visible band keep their content
// shown. Opening centres the grid on the current level (or scrolls to its end).
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace fw {
class Label;
class ScrollRect;
class RectTransform;
}

namespace game {

class ItemLevel;

class SelectLevel : public fw::Component {
    FW_CLASS(SelectLevel)
public:
    fw::Ref<fw::ScrollRect> scrollRect;
    fw::Ref<fw::Node> levelUIContainer;            // the scroll content
    std::string itemLevelPrefab = "ui/ItemLevel";  // cell template
    std::string itemLevelFakePrefab = "ui/ItemLevelFake";  // filler after cell 300
    std::string crossAdsPrefab = "ui/CrossAdsCell";        // cross-promotion cell
    std::vector<fw::Ref<ItemLevel>> listItemLevel;
    fw::Ref<fw::Node> topPivot, bottomPivot;       // the visible band (local y)
    fw::Ref<fw::Node> container;                   // the screen's visible root
    bool isInit = false;
    float height = 0;                              // cell height
    fw::Ref<fw::Node> crossAdsSelectLevel;         // the cross-promotion cell
    fw::Ref<fw::Label> progressText;               // "N / 300" at the top (optional)

    void Reflect(fw::Reflector& r) override;
    void Start() override;

    void OnOpen(bool scrollToLast);
    void OnClose();
    void OnClickBackToHome();
    void UpdateCurrentLevel(int id);
    void OnChangeValue();
    void ChangeScrollViewSizeForIphoneX(float bottomSize);
    void Init();
    void UpdateUI();
};

}  // namespace game
