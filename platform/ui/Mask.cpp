/*
 * Registers the mask component and its template shorthand, whose bare value sets showGraphic,
 * during static initialisation.
 */
#include "platform/ui/Mask.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(Mask);

namespace {
struct MaskShorthand {
    MaskShorthand() { Resources::RegisterShorthand("mask", "Mask", "showGraphic"); }
} g_maskShorthand;
}  // namespace

}  // namespace fw
