/*
 * Checks sound clips and the devices that play them. Clips are written to WAV files and loaded
 * back, or loaded from a hand-made file that needs converting, and a failed load must give null
 * and a log entry. The device tests ask AudioDevice for a silent or a mixer device and follow the
 * voice numbers that Play returns. The last test holds a clip's making back with a gate, to see
 * what Play, Update and Stop do meanwhile. The log, the SDL_AUDIODRIVER variable and the clip
 * worker are shared by the whole process, so tests clear, restore or wait for them as needed.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// The folder is named after the process, so calls within one run return the same place. Each test
// that uses it deletes it at the end, which is fine as long as tests in a process run one after
// another.
fs::path TempDir() {
    fs::path dir = fs::temp_directory_path() / ("fw_audio_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

TEST(AudioClipTest, WavRoundTripKeepsSamples) {
    const fs::path dir = TempDir();
    struct Case {
        int channels;
        std::vector<int16_t> samples;
    };
    // The mono row includes both ends of the 16-bit range. Stereo samples are interleaved, so six
    // values are three frames and the duration is 6 / 2 / 44100 s.
    const Case cases[] = {{1, {0, 1200, -32768, 32767, -5}}, {2, {10, -10, 20, -20, 30, -30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        auto clip = fw::AudioClip::FromSamples("x", c.channels, c.samples);
        const std::string path = (dir / "sound_name.wav").string();
        ASSERT_TRUE(fw::AudioClip::WriteWav(*clip, path));
        auto back = fw::AudioClip::LoadWav(path);
        ASSERT_NE(back, nullptr);
        // No name was passed to LoadWav, so it comes from the file name without its extension.
        EXPECT_EQ(back->Name(), "sound_name");
        EXPECT_EQ(back->Channels(), c.channels);
        EXPECT_EQ(back->Samples(), c.samples);
        EXPECT_DOUBLE_EQ(back->Duration(), static_cast<double>(c.samples.size()) /
                                               c.channels / 44100.0);
    }
    fs::remove_all(dir);
}

TEST(AudioClipTest, LoadWavConvertsRateAndFormat) {
    // 8-bit unsigned mono at 22050 Hz, 0.1 s of a constant level.
    const fs::path dir = TempDir();
    const uint32_t frames = 2205;
    std::ofstream out(dir / "low.wav", std::ios::binary);
    // Writes the lowest bytes of v first, as WAV requires: 22050 is 0x5622 and goes out as 22 56.
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data header, then the samples.
    put(36 + frames, 4);
    out << "WAVEfmt ";
    // In order: chunk size 16, format 1 (PCM), one channel, the sample rate, bytes per second,
    // bytes per frame and bits per sample. With one byte per frame, the rate and the bytes per
    // second are equal.
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(22050, 4), put(1, 2), put(8, 2);
    out << "data";
    put(frames, 4);
    for (uint32_t i = 0; i < frames; ++i) out.put(static_cast<char>(192));
    // The file must be closed here, or samples still in the stream's buffer could be missing when
    // it is loaded.
    out.close();

    auto clip = fw::AudioClip::LoadWav((dir / "low.wav").string(), "low");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "low");
    EXPECT_EQ(clip->Channels(), 1);
    // 2205 frames at 22050 Hz last 0.1 s. Taken unconverted as 44100 Hz they would last 0.05 s,
    // well outside the tolerance, which leaves room for a few frames gained or lost in resampling.
    EXPECT_NEAR(clip->Duration(), 0.1, 0.005);
    // Unsigned 8-bit sound is silent at 128, so 192 becomes about (192 - 128) * 256 = 16384. The
    // middle sample is used to keep clear of resampling effects at the ends.
    EXPECT_GT(clip->Samples()[clip->Samples().size() / 2], 8000);  // 192 is half way up
    fs::remove_all(dir);
}

TEST(AudioClipTest, MissingWavIsNullAndLogged) {
    // The log is emptied first so that the entry found below must come from this load.
    fw::Log::Clear();
    EXPECT_EQ(fw::AudioClip::LoadWav("/nonexistent/dir/x.wav"), nullptr);
    EXPECT_TRUE(fw::Log::Contains("/nonexistent/dir/x.wav"));
}

TEST(AudioDeviceTest, HeadlessIsSilentAndSilentHandsOutVoices) {
    auto device = fw::AudioDevice::Create(true);
    EXPECT_STREQ(device->Name(), "silent");
    auto clip = fw::AudioClip::FromSamples("c", 1, {1, 2, 3});
    int a = device->Play(*clip, 1.0f, false);
    int b = device->Play(*clip, 1.0f, true);
    // Even a silent device gives out positive, distinct voice numbers, so callers can treat it
    // like a real one; 0 is what Play returns when nothing could be started.
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    device->Stop(a);
    device->StopAll();
}

TEST(AudioDeviceTest, MixerPlaysOnChannelsAndDropsWhenAllBusy) {
    // The final 0 keeps a driver that is already set, so dummy is only the default.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto device = fw::AudioDevice::Create(false);
    if (std::string(device->Name()) != "mixer") GTEST_SKIP() << "no mixer device here";
    auto clip = fw::AudioClip::FromSamples("long", 1, std::vector<int16_t>(44100, 500));
    std::vector<int> voices;
    // The voices loop, so none can end by itself and free a channel while the test is counting
    // them.
    for (int i = 0; i < fw::MixerAudioDevice::kChannels; ++i) {
        voices.push_back(device->Play(*clip, 0.5f, true));
        EXPECT_GT(voices.back(), 0);
    }
    EXPECT_EQ(device->Play(*clip, 0.5f, true), 0);  // all 32 channels sound
    device->SetVolume(voices[3], 0.1f);
    device->Stop(voices[3]);
    int again = device->Play(*clip, 1.0f, true);    // the freed channel is reused
    EXPECT_GT(again, 0);
    device->Stop(voices[3]);                         // the old id must not stop the new voice
    // A result of 0 shows that every channel is still taken. Had the old number stopped the new
    // voice on the reused channel, this Play would have found room.
    EXPECT_EQ(device->Play(*clip, 0.5f, true), 0);
    device->StopAll();
    EXPECT_GT(device->Play(*clip, 0.5f, false), 0);
}

TEST(AudioDeviceTest, UnopenableSoundCardFallsBackToSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before the variable changes, since setenv may invalidate the pointer; old is used
    // afterwards only to tell set from unset.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    fw::Log::Clear();
    auto device = fw::AudioDevice::Create(false);
    EXPECT_STREQ(device->Name(), "silent");
    EXPECT_TRUE(fw::Log::Contains("Audio device unavailable"));
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// Sounds whose samples are not made yet: Play hands them to the clip worker and the voice
// waits; Update starts it once the clip is ready, drops a one-shot that came too late, and a
// stopped voice never starts.
TEST(AudioDeviceTest, MixerVoicesWaitForClipsBeingMadeWithoutHoldingThePlayer) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto device = fw::AudioDevice::Create(false);
    if (std::string(device->Name()) != "mixer") GTEST_SKIP() << "no mixer device here";
    // Blocks the clip's maker until the test opens it. The open flag is checked under the lock, so
    // opening before the worker starts waiting is not missed.
    struct Gate {
        std::mutex m;
        std::condition_variable cv;
        bool open = false;
        void Wait() {
            std::unique_lock<std::mutex> l(m);
            cv.wait(l, [this] { return open; });
        }
        void Open() {
            std::lock_guard<std::mutex> l(m);
            open = true;
            cv.notify_all();
        }
    };
    auto gated = [](Gate& gate) {
        // The sample function holds a reference to the gate, so the gate must outlive the worker's
        // use of it.
        return fw::AudioClip::Deferred("gated", 1, 44100, [&gate] {
            gate.Wait();
            return std::vector<int16_t>(44100, 700);
        });
    };
    struct Case {
        const char* what;
        bool loop;
        bool stop;             // stopped while it waits
        int lateMs;            // how long the clip takes past Play
        bool plays;
    };
    for (const Case& c : {Case{"a loop starts once made", true, false, 0, true},
                          Case{"a one-shot made in time plays", false, false, 0, true},
                          Case{"a one-shot made too late is dropped", false, false, 400, false},
                          Case{"a stopped voice never starts", true, true, 0, false}}) {
        // The loop from an earlier row may still be sounding; clearing it lets the channel counts
        // below start from zero.
        device->StopAll();
        Gate gate;
        auto clip = gated(gate);
        const int voice = device->Play(*clip, 0.5f, c.loop);
        EXPECT_GT(voice, 0) << c.what;                 // Play returned at once
        EXPECT_FALSE(clip->Ready()) << c.what;
        // Update returns true while a voice still waits for its clip, and false below once none
        // does.
        EXPECT_TRUE(device->Update()) << c.what;       // waiting
        EXPECT_EQ(Mix_Playing(-1), 0) << c.what;
        if (c.stop) device->Stop(voice);
        if (c.lateMs) std::this_thread::sleep_for(std::chrono::milliseconds(c.lateMs));
        // The gate opens only after the stop and the delay, so both surely happen while the clip
        // is unmade. In the late row the clip is ready at least 400 ms after Play.
        gate.Open();
        // Waiting here makes the clip ready before Update is called, and also ends the worker's
        // use of the gate before this round destroys it.
        fw::ClipLibrary::WaitForWorker();
        EXPECT_TRUE(clip->Ready()) << c.what;
        EXPECT_FALSE(device->Update()) << c.what;
        // Channel -1 asks for the number of all sounding channels: 1 if this row's voice started,
        // 0 if it was dropped or stopped.
        EXPECT_EQ(Mix_Playing(-1), c.plays ? 1 : 0) << c.what;
    }
    device->StopAll();
}

}  // namespace
