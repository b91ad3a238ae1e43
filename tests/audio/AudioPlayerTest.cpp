/*
 * Runs the audio player against a device that makes no sound and only keeps lists of the voices
 * started, stopped, paused and set to a volume. The current time is passed in as plain seconds, so
 * a test can jump to second 1000 without waiting. A player is given its device by pointer or falls
 * back on the shared one, which the shared-device test installs and swaps. The shared device and
 * the audio log are global, so the tests that use them put them back in order themselves.
 */
#include "platform/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLog.h"

namespace {

// Remembers what it was asked to do; voices sound until stopped.
class RecordingDevice : public fw::AudioDevice {
public:
    // Voice numbers start at 1 and are not reused, so a test can name a voice beforehand, and next
    // equal to 2 means that exactly one voice was started. The length of the clip is ignored: a
    // short clip stays in sounding until it is stopped.
    int Play(const fw::AudioClip& clip, float volume, bool loop) override {
        sounding.push_back(next);
        volumes[next] = volume;
        return next++;
    }
    // The request is recorded even if the voice is not sounding, so a stray stop shows up in
    // stopped although sounding would not change.
    void Stop(int voice) override {
        stopped.push_back(voice);
        sounding.erase(std::remove(sounding.begin(), sounding.end(), voice), sounding.end());
    }
    void SetVolume(int voice, float volume) override { volumes[voice] = volume; }
    // The list holds the voices paused right now. Pausing one voice twice would enter it twice,
    // which the pause test would notice.
    void SetPaused(int voice, bool on) override {
        if (on) paused.push_back(voice);
        else paused.erase(std::remove(paused.begin(), paused.end(), voice), paused.end());
    }
    void StopAll() override { sounding.clear(); }
    const char* Name() const override { return "recording"; }

    int next = 1;
    std::vector<int> sounding, stopped, paused;
    std::map<int, float> volumes;
};

// The sample value does not matter here, only the length: 0.5 seconds give 22050 mono samples.
std::shared_ptr<fw::AudioClip> Clip(const std::string& name, double seconds) {
    return fw::AudioClip::FromSamples(
        name, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 100));
}

TEST(AudioPlayerTest, IsPlayingFollowsTheGameClock) {
    RecordingDevice device;
    fw::AudioPlayer player(&device);
    EXPECT_FALSE(player.IsPlaying(0));
    player.Play(Clip("one", 1.0), 1.0f, false, 10.0);
    struct Case {
        double now;
        bool playing;
    };
    // The end is exclusive: started at 10.0 with a length of 1.0, the clip still plays at 10.99
    // and is over at exactly 11.0.
    for (Case c : {Case{10.0, true}, {10.5, true}, {10.99, true}, {11.0, false}, {50, false}}) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(player.IsPlaying(c.now), c.playing);
    }
    EXPECT_DOUBLE_EQ(player.Time(10.25), 0.25);

    player.Play(11.5);  // again from the start, same clip
    EXPECT_TRUE(player.IsPlaying(12.0));
    EXPECT_FALSE(player.IsPlaying(12.5));
}

TEST(AudioPlayerTest, LoopPlaysUntilStoppedAndStopReleasesVoices) {
    RecordingDevice device;
    fw::AudioPlayer player(&device);
    player.Play(Clip("loop", 2.0), 0.5f, true, 0.0);
    EXPECT_TRUE(player.IsPlaying(1000.0));
    // Two passes of 2 seconds use up 4 of the 5 seconds, which leaves 1.
    EXPECT_NEAR(player.Time(5.0), 1.0, 1e-9);  // wrapped into the clip
    player.PlayOneShot(Clip("shot", 0.1), 1.0f, 1.0);
    ASSERT_EQ(device.sounding.size(), 2u);

    // One stop has to release both voices, the loop and the one-shot started beside it.
    player.Stop();
    EXPECT_FALSE(player.IsPlaying(1000.0));
    EXPECT_TRUE(device.sounding.empty());
    EXPECT_EQ(player.Time(5.0), 0.0);
}

TEST(AudioPlayerTest, RestartOrNewClipStopsOldVoice) {
    RecordingDevice device;
    fw::AudioPlayer player(&device);
    auto a = Clip("a", 1.0);
    player.Play(a, 1.0f, true, 0.0);
    player.Play(0.5);  // restart replaces the voice
    EXPECT_EQ(device.stopped, std::vector<int>{1});
    EXPECT_EQ(device.sounding, std::vector<int>{2});

    player.SetClip(a);  // same clip: keeps playing
    EXPECT_TRUE(player.IsPlaying(3.0));
    player.SetClip(nullptr);  // removing the clip stops it
    EXPECT_FALSE(player.IsPlaying(3.0));
    EXPECT_EQ(player.clip(), nullptr);
    EXPECT_TRUE(device.sounding.empty());
    player.Play(4.0);  // no clip: nothing
    EXPECT_FALSE(player.IsPlaying(4.0));
}

TEST(AudioPlayerTest, OneShotsPlayBesideMainClipAndScaleWithVolume) {
    RecordingDevice device;
    fw::AudioPlayer player(&device);
    player.SetVolume(0.5f);
    player.PlayOneShot(Clip("fx", 0.5), 0.5f, 0.0);
    EXPECT_EQ(player.clip(), nullptr);  // one-shots leave the main clip alone
    EXPECT_TRUE(player.IsPlaying(0.4));
    EXPECT_FALSE(player.IsPlaying(0.6));
    // The player's volume times the shot's own volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(device.volumes[1], 0.25f);

    player.SetVolume(2.0f);  // clamped to 1
    EXPECT_FLOAT_EQ(player.Volume(), 1.0f);
    // A voice that is already sounding follows the new volume: 1 * 0.5 = 0.5. Without the clamp it
    // would be 1.0.
    EXPECT_FLOAT_EQ(device.volumes[1], 0.5f);
    player.PlayOneShot(nullptr, 1.0f, 0.0);  // ignored
    EXPECT_EQ(device.next, 2);
}

TEST(AudioPlayerTest, PauseHoldsTheMainClipAndResumeGoesOnFromWhereItWas) {
    RecordingDevice device;
    fw::AudioPlayer player(&device);
    player.Play(Clip("music", 4.0), 1.0f, true, 10.0);
    player.Pause(11.0);
    player.Pause(12.0);  // already held: the first hold counts
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(device.paused, std::vector<int>{1});
    EXPECT_FALSE(player.IsPlaying(15.0));
    // Held at 11.0 after a start at 10.0, the time stays at 1.0 however late it is asked for.
    EXPECT_DOUBLE_EQ(player.Time(15.0), 1.0);
    player.Resume(20.0);
    EXPECT_FALSE(player.IsPaused());
    EXPECT_TRUE(device.paused.empty());
    EXPECT_TRUE(player.IsPlaying(20.0));
    EXPECT_DOUBLE_EQ(player.Time(20.5), 1.5);  // the nine seconds away do not count

    // A clip played once ends as much later as it was held.
    player.Play(Clip("once", 2.0), 1.0f, false, 30.0);
    player.Pause(31.0);
    player.Resume(35.0);
    // The hold from 31 to 35 moves the end from 32 to 36.
    EXPECT_TRUE(player.IsPlaying(35.9));
    EXPECT_FALSE(player.IsPlaying(36.0));
    // A finished clip is not held; playing again ends a hold.
    player.Pause(40.0);
    EXPECT_FALSE(player.IsPaused());
    player.Play(41.0);
    player.Pause(41.5);
    player.Play(42.0);
    EXPECT_FALSE(player.IsPaused());
    EXPECT_TRUE(player.IsPlaying(42.5));
}

TEST(AudioPlayerTest, DestroyingPlayerStopsItsVoices) {
    RecordingDevice device;
    {
        // The inner scope ends the player while the device still exists. The player keeps a plain
        // pointer to it and stops its voices on destruction, so the device must outlive the
        // player.
        fw::AudioPlayer player(&device);
        player.Play(Clip("m", 1.0), 1.0f, true, 0.0);
    }
    EXPECT_TRUE(device.sounding.empty());
}

TEST(AudioPlayerTest, SharedDeviceIsUsedAndReplacedSafely) {
    auto first = std::make_unique<RecordingDevice>();
    // Install takes over ownership, so this pointer is good only until the next Install.
    RecordingDevice* firstRaw = first.get();
    fw::AudioDevice::Install(std::move(first));
    fw::AudioPlayer player;  // no device of its own
    player.Play(Clip("m", 1.0), 1.0f, true, 0.0);
    EXPECT_EQ(firstRaw->sounding.size(), 1u);

    auto second = std::make_unique<RecordingDevice>();
    RecordingDevice* secondRaw = second.get();
    fw::AudioDevice::Install(std::move(second));  // the first device is gone now
    player.Stop();                                // must not touch it, nor the new one
    // Both devices count voices from 1, so the old number sent to the new device could stop a
    // voice that has nothing to do with this player.
    EXPECT_TRUE(secondRaw->stopped.empty());
    player.Play(0.0);
    EXPECT_EQ(secondRaw->sounding.size(), 1u);
    player.Stop();
    // Leaves no recording device behind for later tests.
    fw::AudioDevice::Install(nullptr);
    EXPECT_STREQ(fw::AudioDevice::Shared().Name(), "silent");
}

TEST(AudioLogTest, EveryStartIsRecordedWithGameTime) {
    RecordingDevice device;
    fw::AudioPlayer player(&device);
    // The log is shared by the whole process; entries from earlier tests would spoil the count of
    // 3.
    fw::AudioLog::Clear();
    player.Play(Clip("music_home", 1.0), 1.0f, true, 1.5);
    player.PlayOneShot(Clip("tap", 0.1), 1.0f, 2.0);
    player.PlayOneShot(Clip("tap", 0.1), 1.0f, 2.25);

    auto played = fw::AudioLog::Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].name, "music_home");
    EXPECT_DOUBLE_EQ(played[0].time, 1.5);
    EXPECT_TRUE(played[0].loop);
    EXPECT_EQ(played[2].name, "tap");
    EXPECT_DOUBLE_EQ(played[2].time, 2.25);
    EXPECT_TRUE(fw::AudioLog::Contains("tap"));
    EXPECT_FALSE(fw::AudioLog::Contains("ding"));
    fw::AudioLog::Clear();
    EXPECT_TRUE(fw::AudioLog::Played().empty());
}

}  // namespace
