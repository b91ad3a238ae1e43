// One sound source: a clip, a volume and a loop flag, played on an AudioDevice, plus any
// number of one-shots on the side. Whether it "is playing" is worked out on the game clock
// (times passed in by the caller, seconds), never asked of the device: a clip plays from its
// start time until its duration has passed, a looping clip until it is stopped. So a headless
// run on the silent device and a real one on the sound card agree. Every start is written to
// AudioLog. The scene's audio-source component wraps one of these.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace fw {

class AudioClip;
class AudioDevice;

class AudioPlayer {
public:
    // Plays on device, or on the shared device (AudioDevice::Shared) when device is null.
    // An explicit device must outlive the player.
    explicit AudioPlayer(AudioDevice* device = nullptr);
    ~AudioPlayer();  // stops every voice of this player
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // The main clip (null when none).
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Sets the main clip; a different clip stops the main voice. Null removes the clip.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Volume 0..1 (clamped) of the main voice and the scale of every one-shot; applies at once.
    void SetVolume(float volume);
    // The volume, 0..1.
    float Volume() const { return volume_; }
    // Whether the main clip loops; takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    // Whether the main clip loops.
    bool Loop() const { return loop_; }

    // Restarts the main clip from its start at game time now (nothing without a clip).
    void Play(double now);
    // Sets clip, volume and loop, then Play(now).
    void Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, double now);
    // Plays clip once at volumeScale x Volume(), beside whatever already plays; does not
    // change the main clip. Nothing for a null clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale, double now);
    // Stops the main voice and every one-shot.
    void Stop();
    // Holds the main clip where it is at game time now (nothing when it is not sounding or
    // already paused); one-shots go on. While paused it is not playing and its time stands.
    void Pause(double now);
    // Lets a paused main clip go on from where it was held; it ends that much later.
    void Resume(double now);
    // True while the main clip is held by Pause. Play, Stop and a new clip end the pause.
    bool IsPaused() const { return main_.active && main_.paused; }
    // True while the main clip (not paused) or a one-shot is sounding at game time now.
    bool IsPlaying(double now) const;
    // Seconds since the main clip started (wrapped into the clip for a loop), 0 when stopped;
    // the time paused does not count.
    double Time(double now) const;

private:
    struct Voice {
        int id = 0;            // device voice, 0 when the device dropped it
        AudioDevice* device = nullptr;
        uint64_t generation = 0;  // shared-device generation it started on (0: own device)
        double start = 0;
        double end = 0;        // game time it stops sounding; infinity for a loop
        float scale = 1;       // one-shot volume scale
        bool active = false;
        bool paused = false;   // held by Pause since pausedAt
        double pausedAt = 0;
    };

    AudioDevice& Device() const;
    Voice Start(const AudioClip& clip, float scale, bool loop, double now);
    void Release(Voice& voice);
    bool Alive(const Voice& voice) const;  // still on a live device

    AudioDevice* ownDevice_ = nullptr;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace fw
