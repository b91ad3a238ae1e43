// Checks: the template checks of components (Validate).
// References a component needs, and the ones only a handler the template binds needs.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/scene/Component.h"

namespace fw {
class AudioClip;
class Component;
}  // namespace fw

namespace game::idiom {

// Validation: references a handler or step needs, left unset in the template
// (Need(report, {{"Obj", &Obj}, {"Effect", &Effect}})).
void Need(fw::ValidationReport& report,
          std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs);

// The handlers of c's class that the template holding c binds anywhere (relay entries,
// buttons), so Validate asks only for the fields of the handlers a template really uses.
std::set<std::string> BoundHandlers(const fw::Component* c);

// Need, for references that only `handler` uses: reported when the template binds it.
void NeedFor(fw::ValidationReport& report, const std::set<std::string>& bound,
             const char* handler,
             std::initializer_list<std::pair<const char*, const fw::RefBase*>> refs);

// The same for sound clips that only `handler` uses.
void NeedClipsFor(fw::ValidationReport& report, const std::set<std::string>& bound,
                  const char* handler,
                  std::initializer_list<std::pair<const char*, const std::shared_ptr<fw::AudioClip>*>> clips);

}  // namespace game::idiom
