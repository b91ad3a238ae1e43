// The idiom library: the interaction idioms that behaviours, early levels and level scripts
// share, written once in namespace game::idiom and included from here. A level script is
// its rule and little else; its handlers call these.
//
//   Drag.h     follow forms, the one-axis slide, drawing order while dragged, snap backs
//   Drop.h     distances and drop tests (radius, marker pivots)
//   Outcome.h  win check, step report, item and target successes, swaps, misses, decoys
//   Sound.h    the sound manager's sounds, own and level audio, press sounds
//   Look.h     show and hide, before/after, shakes, buttons, pictures, falls, animations
//   Hints.h    the second hint a level sells
//   Polls.h    live level or capture copy, flags, what lies under the finger, delays
//   Pinch.h    the pinch copy
//   Checks.h   template checks for Validate
#pragma once
#include "idioms/Checks.h"
#include "idioms/Drag.h"
#include "idioms/Drop.h"
#include "idioms/Hints.h"
#include "idioms/Look.h"
#include "idioms/Outcome.h"
#include "idioms/Pinch.h"
#include "idioms/Polls.h"
#include "idioms/Sound.h"
