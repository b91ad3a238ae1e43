/*
 * Turns play, pause and stop requests into voices on an AudioDevice, while the start and end times
 * kept with each voice decide what counts as sounding. Start builds a voice and Release stops and
 * resets it. Device calls on an existing voice first pass Alive, which turns away voices of a
 * shared device that has since been replaced. Callers must take the times they pass from one
 * clock, because end times and pause lengths are worked out by comparing them.
 */
#include "platform/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLog.h"

namespace fw {

AudioPlayer::AudioPlayer(AudioDevice* device) : ownDevice_(device) {}

AudioPlayer::~AudioPlayer() { Stop(); }

AudioDevice& AudioPlayer::Device() const {
    return ownDevice_ ? *ownDevice_ : AudioDevice::Shared();
}

// Install destroys the previous shared device, so voice.device may dangle; comparing generations
// settles that without touching the pointer.
bool AudioPlayer::Alive(const Voice& voice) const {
    if (voice.id == 0 || !voice.device) return false;
    if (voice.generation == 0) return true;  // an explicit device, owned by the caller
    return voice.generation == AudioDevice::SharedGeneration();
}

AudioPlayer::Voice AudioPlayer::Start(const AudioClip& clip, float scale, bool loop,
                                      double now) {
    Voice v;
    v.device = &Device();
    v.generation = ownDevice_ ? 0 : AudioDevice::SharedGeneration();
    v.scale = scale;
    v.start = now;
    // A 0.5 s clip started at 10 ends at 10.5; with infinity the "now < end" tests hold until
    // Release resets the voice.
    v.end = loop ? std::numeric_limits<double>::infinity() : now + clip.Duration();
    v.id = v.device->Play(clip, volume_ * scale, loop);
    // Set even when Play returned 0, so a sound the device could not start still counts as playing
    // on the game clock.
    v.active = true;
    AudioLog::Record(clip.Name(), now, loop);
    return v;
}

void AudioPlayer::Release(Voice& voice) {
    if (voice.active && Alive(voice)) voice.device->Stop(voice.id);
    // The reset happens for dead voices too, which is what ends a pause and makes Time return 0.
    voice = Voice{};
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Release(main_);
    clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
    // std::clamp would let NaN through, since every comparison with it is false.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (main_.active && Alive(main_)) main_.device->SetVolume(main_.id, volume_);
    for (const Voice& v : oneShots_)
        if (Alive(v)) v.device->SetVolume(v.id, volume_ * v.scale);
}

void AudioPlayer::Play(double now) {
    Release(main_);
    if (clip_) main_ = Start(*clip_, 1.0f, loop_, now);
}

void AudioPlayer::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, double now) {
    SetClip(std::move(clip));
    SetVolume(volume);
    SetLoop(loop);
    Play(now);
}

void AudioPlayer::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale,
                              double now) {
    if (!clip) return;
    // Finished one-shots are only bookkeeping by now: the device has let them go.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [now](const Voice& v) { return v.end <= now; }),
                    oneShots_.end());
    float scale = std::isnan(volumeScale) ? 0.0f : std::clamp(volumeScale, 0.0f, 1.0f);
    oneShots_.push_back(Start(*clip, scale, false, now));
}

void AudioPlayer::Stop() {
    Release(main_);
    for (Voice& v : oneShots_) Release(v);
    oneShots_.clear();
}

void AudioPlayer::Pause(double now) {
    if (!main_.active || main_.paused || now >= main_.end) return;
    main_.paused = true;
    main_.pausedAt = now;
    if (Alive(main_)) main_.device->SetPaused(main_.id, true);
}

void AudioPlayer::Resume(double now) {
    if (!main_.active || !main_.paused) return;
    // Paused at 3 and resumed at 5, a clip due to end at 4 now ends at 6. The max keeps a clock
    // that went back from shortening it.
    const double held = std::max(0.0, now - main_.pausedAt);
    main_.start += held;
    main_.end += held;  // a loop's end stays infinite
    main_.paused = false;
    if (Alive(main_)) main_.device->SetPaused(main_.id, false);
}

bool AudioPlayer::IsPlaying(double now) const {
    if (main_.active && !main_.paused && now < main_.end) return true;
    for (const Voice& v : oneShots_)
        if (now < v.end) return true;
    return false;
}

double AudioPlayer::Time(double now) const {
    if (main_.paused) now = main_.pausedAt;
    if (!main_.active || !clip_ || now >= main_.end) return 0;
    double t = std::max(0.0, now - main_.start);
    double length = clip_->Duration();
    // A 2 s loop started at 10 gives 5 at time 15, which wraps to 1. The length test avoids fmod
    // by zero.
    if (std::isinf(main_.end) && length > 0) t = std::fmod(t, length);
    return t;
}

}  // namespace fw
