/*
 * Passes the component's calls on to its AudioPlayer, adding the current game time where one is
 * needed. Play hands over the clip, volume and loop fields as they are at that moment, so a later
 * change to the loop field waits for the next Play.
 */
#include "platform/audio/AudioSource.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(AudioSource);

namespace {
struct AudioShorthand {
    // The constructor of this global registers the shorthand during static initialisation.
    AudioShorthand() { Resources::RegisterShorthand("audio", "AudioSource", "clip"); }
} g_audioShorthand;
}  // namespace

void AudioSource::Reflect(Reflector& r) {
    r.field("clip", clip);
    r.field("volume", volume);
    r.field("loop", loop);
    r.field("playOnAwake", playOnAwake);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { player_->Stop(); }

void AudioSource::Play() {
    if (!clip) return;
    player_->Play(clip, volume, loop, Time::time);
}

void AudioSource::PlayOneShot(const ClipPtr& c, float volumeScale) {
    // The volume field may have been written directly since the last call; this also applies it to
    // voices already sounding.
    player_->SetVolume(volume);
    player_->PlayOneShot(c, volumeScale, Time::time);
}

void AudioSource::Stop() { player_->Stop(); }

void AudioSource::Pause() { player_->Pause(Time::time); }

void AudioSource::UnPause() { player_->Resume(Time::time); }

bool AudioSource::IsPlaying() const { return player_->IsPlaying(Time::time); }

void AudioSource::SetVolume(float v) {
    volume = v;
    player_->SetVolume(v);
}

}  // namespace fw
