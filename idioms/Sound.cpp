/*
 * Plays feedback sounds through the shared sound manager or through an audio source on a node.
 * Without a manager its sounds are skipped, but the GameShell cues for tap and fail still run.
 * Node and level sounds pass through PlayOwnSound, which checks the sound switch itself because it
 * plays the source directly.
 */
#include "idioms/Sound.h"

#include "audio/SoundManager.h"
#include "core/GameShell.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"

namespace game::idiom {

void PlayFailSound() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayRandomAudioClip(s->listFailSound);
    GameShell::FailCue();
}

void PlayTapSound() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(s->tap);
    GameShell::TapCue();
}

void PlayTrueSound() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(s->trueSound);
}

bool SoundOn() {
    SoundManager* s = SoundManager::instance.get();
    return s && s->soundEnable;
}

fw::AudioSource* OwnAudioSource(const fw::Component* c) {
    return c ? c->GetComponent<fw::AudioSource>() : nullptr;
}

bool PlayOwnSound(fw::AudioSource* source, const fw::ClipPtr& clip, bool unlessPlaying) {
    if (!source) return false;
    // The clip is assigned before the switch is checked, so a call that returns false with sound
    // off still leaves the new clip on the source.
    if (clip) source->clip = clip;
    if (!SoundOn() || (unlessPlaying && source->IsPlaying())) return false;
    source->Play();
    return true;
}

void PlayTap() { idiom::PlayTapSound(); }

void PlayFail() { idiom::PlayFailSound(); }

void PlayClip(const fw::ClipPtr& clip) {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayAudioClip(clip);
}

fw::AudioSource* LevelAudio(const Level* level) { return idiom::OwnAudioSource(level); }

void PlayLevelAudio(fw::AudioSource* source, bool onlyIfSilent) {
    idiom::PlayOwnSound(source, nullptr, onlyIfSilent);
}

void PlayLevelAudio(fw::AudioSource* source, const fw::ClipPtr& clip) {
    idiom::PlayOwnSound(source, clip);
}

// The caller keeps isAudio between frames. For pressed = 1, 1, 0, 1 the clip is requested on the
// first and fourth frames.
bool PressSound(bool pressed, bool& isAudio, const fw::ClipPtr& clip) {
    if (!pressed) {
        isAudio = false;
        return false;
    }
    if (!isAudio) {
        isAudio = true;
        PlayClip(clip);
    }
    return true;
}

}  // namespace game::idiom
