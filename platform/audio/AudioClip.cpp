/*
 * Creates 16-bit clips from samples, WAV files or a deferred maker, and writes them back out as
 * WAV. All routes go through the constructor, which settles the channel count, length and id. A
 * deferred clip starts without samples; Make fills them in under a mutex and then raises the ready
 * flag, which readers check without locking.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace fw {

namespace {

std::atomic<uint64_t> g_nextClipId{1};

// Appends the low bytes of v, lowest first, whatever the machine's byte order: 44100 in 2 bytes
// gives 0x44, 0xAC.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)),
      id_(g_nextClipId.fetch_add(1)) {
    // Drops a half frame at the end of stereo data; with at most two channels, one sample is all
    // that can be left over.
    if (samples_.size() % static_cast<size_t>(channels_) != 0) samples_.pop_back();
    frames_ = samples_.size() / static_cast<size_t>(channels_);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels,
                                                  std::vector<int16_t> samples) {
    return std::make_shared<AudioClip>(std::move(name), channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, size_t frames,
                                               Maker make) {
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, std::vector<int16_t>{});
    clip->frames_ = frames;
    clip->make_ = std::move(make);
    clip->ready_.store(!clip->make_, std::memory_order_release);
    // Without a maker the clip is ready at once, as silence of the given length.
    if (!clip->make_) clip->samples_.assign(frames * static_cast<size_t>(clip->channels_), 0);
    return clip;
}

void AudioClip::Make() const {
    std::lock_guard<std::mutex> lock(makeMutex_);
    // A thread that waited for the lock finds the samples already made and must not call the
    // cleared maker.
    if (Ready()) return;
    std::vector<int16_t> made = make_();
    // The length was announced at creation, so the samples are fitted to it.
    made.resize(frames_ * static_cast<size_t>(channels_), 0);
    samples_ = std::move(made);
    make_ = nullptr;
    // Stored last: a reader that sees true through the acquire load in Ready also sees the
    // finished samples.
    ready_.store(true, std::memory_order_release);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, const std::string& name) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) {
        Log::Warning("Cannot load sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    const int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), kSampleRate) < 0) {
        Log::Warning("Cannot convert sound " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("Cannot convert sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // The converted length can differ from the file's, so only len_cvt bytes of the larger buffer
    // count.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    std::string clipName = name.empty() ? std::filesystem::path(path).stem().string() : name;
    return FromSamples(std::move(clipName), channels, std::move(samples));
}

bool AudioClip::WriteWav(const AudioClip& clip, const std::string& path) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples_.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(clip.channels_) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte start: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36.
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, static_cast<uint32_t>(clip.channels_), 2);
    PutLe(out, kSampleRate, 4);
    // Bytes per second: 44100 * 4 = 176400 for stereo.
    PutLe(out, kSampleRate * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (int16_t s : clip.samples_) PutLe(out, static_cast<uint16_t>(s), 2);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Warning("Cannot write sound " + path);
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing flushes buffered data, so a full disk may show up only here; fclose comes first so
    // that it runs even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) Log::Warning("Cannot write sound " + path);
    return ok;
}

}  // namespace fw
