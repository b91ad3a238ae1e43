/*
 * Plays clips through SDL_mixer and tracks which voice owns which channel. A ready clip goes from
 * Play straight to Start, which gets its converted samples from ChunkFor and claims an idle
 * channel. An unready one becomes an entry in waiting_, and needs later calls of Update to reach
 * Start under the id Play already returned. Stop, SetVolume and SetPaused therefore look in both
 * waiting_ and channelVoice_.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"

namespace fw {

namespace {

int MixVolume(float volume) {
    // Adding 0.5 rounds to the nearest step when the cast truncates: 0.7 * 128 = 89.6 becomes
    // 90.1, so 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    // The subsystem counts its starts: the device holds one for its lifetime.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    device->startedAudioSubsystem_ = true;
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        if (device->startedAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device->startedAudioSubsystem_ = false;
        return nullptr;
    }
    device->opened_ = true;
    // The card may settle on another format than the one requested; ChunkFor converts to the
    // values read here.
    Mix_QuerySpec(&device->frequency_, &device->format_, &device->channels_);
    Mix_AllocateChannels(kChannels);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // After a failed Open there is nothing to undo here: Open has already given back any subsystem
    // start.
    if (!opened_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : chunks_) Mix_FreeChunk(converted->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    if (startedAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.Id());
    if (it != chunks_.end()) return it->second->chunk;
    // Nothing is cached on this or the failure paths below, so a later call tries again.
    if (clip.Samples().empty()) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()),
                          AudioClip::kSampleRate, format_, static_cast<Uint8>(channels_),
                          frequency_) < 0) {
        Log::Warning("Cannot convert sound " + clip.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    const size_t bytes = clip.Samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size. For
    // instance, 2000 bytes with a len_mult of 2 need 4000.
    converted->data.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted->data.data(), clip.Samples().data(), bytes);
    size_t finalBytes = bytes;
    if (cvt.needed) {
        cvt.buf = converted->data.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) {
            Log::Warning("Cannot convert sound " + clip.Name() + ": " + SDL_GetError());
            return nullptr;
        }
        finalBytes = static_cast<size_t>(cvt.len_cvt);
    }
    converted->data.resize(finalBytes);
    // The chunk points into data instead of copying it, so data must have its final size by now
    // and must outlive the chunk.
    converted->chunk =
        Mix_QuickLoad_RAW(converted->data.data(), static_cast<Uint32>(converted->data.size()));
    if (!converted->chunk) {
        Log::Warning("Cannot load sound " + clip.Name() + ": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted->chunk;
    chunks_.emplace(clip.Id(), std::move(converted));
    return chunk;
}

int MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (!clip.Ready()) {
        // A waiting voice holds only a weak reference, so a clip not owned by a shared_ptr cannot
        // wait and yields 0.
        std::shared_ptr<const AudioClip> shared = clip.weak_from_this().lock();
        if (!shared) return 0;
        ClipLibrary::MakeSoon(std::const_pointer_cast<AudioClip>(shared));
        Waiting w;
        w.voice = NewVoiceId();
        w.clip = shared;
        w.volume = volume;
        w.loop = loop;
        w.askedMs = SDL_GetTicks64();
        waiting_.push_back(w);
        return w.voice;
    }
    return Start(clip, volume, loop, NewVoiceId());
}

int MixerAudioDevice::NewVoiceId() {
    int voice = nextVoice_++;
    if (nextVoice_ <= 0) nextVoice_ = 1;
    return voice;
}

bool MixerAudioDevice::Update() {
    const uint64_t now = SDL_GetTicks64();
    for (size_t i = 0; i < waiting_.size();) {
        Waiting& w = waiting_[i];
        std::shared_ptr<const AudioClip> clip = w.clip.lock();
        // Exactly 300 ms still counts as in time; 301 ms is late. Loops are never late.
        const bool late = !w.loop && static_cast<double>(now - w.askedMs) > kLateSeconds * 1000.0;
        if (clip && !clip->Ready() && !late) {
            ++i;
            continue;
        }
        if (clip && clip->Ready() && !late) {
            Start(*clip, w.volume, w.loop, w.voice);
            // A pause requested during the wait could only be noted in the entry, so it is applied
            // once a channel exists.
            if (w.paused) SetPaused(w.voice, true);
        }
        // Reached when the voice was started, came too late or lost its clip. The index stays put
        // because the next entry slides into this slot.
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return !waiting_.empty();
}

MixerAudioDevice::Waiting* MixerAudioDevice::WaitingVoice(int voice) {
    for (Waiting& w : waiting_)
        if (w.voice == voice) return &w;
    return nullptr;
}

int MixerAudioDevice::Start(const AudioClip& clip, float volume, bool loop, int voice) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // Pick the channel ourselves so its volume is set before the first block is mixed.
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (Mix_Playing(c) == 0) channel = c;
    if (channel < 0) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return 0;
    // Replaces the id of the sound that ended here, which stays recorded until now because nothing
    // clears it at the end of playback.
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    // Zero marks a channel without a voice, so looking it up would match an unowned channel.
    if (voice <= 0) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (channelVoice_[static_cast<size_t>(c)] == voice) return c;
    return -1;
}

void MixerAudioDevice::Stop(int voice) {
    // A voice stopped while waiting must leave the list, or Update would still start it.
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (Waiting* w = WaitingVoice(voice)) w->volume = volume;
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioDevice::SetPaused(int voice, bool paused) {
    // A paused channel still counts as playing, so Play never hands it to another sound.
    if (Waiting* w = WaitingVoice(voice)) w->paused = paused;
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void MixerAudioDevice::StopAll() {
    // Dropping the waiting voices as well keeps Update from starting them after the halt.
    waiting_.clear();
    Mix_HaltChannel(-1);
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

}  // namespace fw
