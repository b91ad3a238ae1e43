// Sound: the sounds levels and behaviours play.
// The sound manager's tap, fail and true sounds and clips (honouring the sound switch), a
// node's own audio source, the level's audio, and the press sound played once a press.
//
// Units: world units for world positions and radii, canvas units (the parent's units) for
// local positions, degrees, seconds. Part of the idiom library (idioms/Idioms.h).
#pragma once
#include <memory>

#include "core/Level.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fw {
class AudioClip;
class AudioSource;
class Component;
}  // namespace fw

namespace game::idiom {

// A random fail sound of the sound manager (honours the sound switch), and its visible twin
// (CueTwins: a cross at the finger), shown with the sound on or off.
void PlayFailSound();

// The sound manager's tap sound, and its twin (a count of the taps in a row on one thing).
void PlayTapSound();

// The sound manager's true sound.
void PlayTrueSound();

// Whether the sound manager's sound switch is on (false when there is no sound manager).
bool SoundOn();

// The own audio source: the one on the component's own node (null when there is none).
fw::AudioSource* OwnAudioSource(const fw::Component* c);

// An own sound: clip (when given) is put on the source first; it plays only when the sound
// switch is on and the source exists, and, with unlessPlaying, not while it already sounds.
// True when it started.
bool PlayOwnSound(fw::AudioSource* source, const std::shared_ptr<fw::AudioClip>& clip = nullptr,
                  bool unlessPlaying = false);

void PlayTap();

void PlayFail();

// A clip through the sound manager (honours the sound switch).
void PlayClip(const fw::ClipPtr& clip);

// The audio source on the level's own node, or null.
fw::AudioSource* LevelAudio(const Level* level);

// The level's audio: plays when the sound switch is on and the source exists (onlyIfSilent:
// and it is not already playing); a clip given first replaces the source's clip.
void PlayLevelAudio(fw::AudioSource* source, bool onlyIfSilent = false);

void PlayLevelAudio(fw::AudioSource* source, const fw::ClipPtr& clip);

// One frame of a press sound: while pressed, plays clip once and raises isAudio; when the
// press is over isAudio is cleared so the next press plays again. Returns pressed. (The zoom
// levels pass their zoom component's press, PinchZoomBase::Pressed.)
bool PressSound(bool pressed, bool& isAudio, const fw::ClipPtr& clip);

}  // namespace game::idiom
