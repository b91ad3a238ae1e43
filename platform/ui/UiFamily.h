// Families of the UI classes (Component::Families): the scene renderer tells a node's
// graphics, rectangle, canvas, group, mask and button apart with these bits instead of
// dynamic_cast. A class adds its bit to its base class's Families().
#pragma once
#include <cstdint>

namespace fw {

enum UiFamily : uint32_t {
    kFamilyGraphic = 1u << 0,
    kFamilyRectTransform = 1u << 1,
    kFamilyCanvas = 1u << 2,
    kFamilyCanvasGroup = 1u << 3,
    kFamilyMask = 1u << 4,
    kFamilyButton = 1u << 5,
};

}  // namespace fw
