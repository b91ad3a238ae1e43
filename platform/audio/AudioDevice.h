// The sound output: starts clips on voices, changes their volume and stops them. Two back-ends:
// MixerAudioDevice (a real sound card through the mixer library) and SilentAudioDevice (plays
// nothing; headless runs and machines without sound). The device only makes noise: whether a
// sound "is playing" is kept by AudioPlayer on the game clock, so every back-end behaves alike.
// All calls are made on the main thread.
#pragma once
#include <cstdint>
#include <future>
#include <memory>

namespace fw {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts clip at volume (0..1, clamped), looping until stopped when loop is set.
    // Returns the voice id (above 0), or 0 when nothing could be started.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Stops a voice; unknown or finished voices are ignored.
    virtual void Stop(int voice) = 0;
    // Changes the volume (0..1, clamped) of a voice that is still sounding.
    virtual void SetVolume(int voice, float volume) = 0;
    // Holds a voice where it is (paused) or lets it go on from there; unknown or finished
    // voices are ignored.
    virtual void SetPaused(int voice, bool paused) = 0;
    // Stops every voice.
    virtual void StopAll() = 0;
    // "mixer" or "silent".
    virtual const char* Name() const = 0;
    // Starts voices whose clip was not made yet when asked for, once it is (the window loop
    // calls it every turn). True while such voices wait.
    virtual bool Update() { return false; }

    // The silent back-end when headless, else the mixer; falls back to silent (with a log
    // line) when the sound card cannot be opened.
    // Without a sound server or a sound card (SDL_AUDIODRIVER unset) the silent device is made
    // at once with one info line, so no driver is tried and none prints its errors.
    static std::unique_ptr<AudioDevice> Create(bool headless);
    // The same, opened on a worker thread while the caller goes on (opening a sound card
    // can take a tenth of a second); Take() waits for it.
    class Opening {
    public:
        explicit Opening(bool headless);
        ~Opening();
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        std::unique_ptr<AudioDevice> Take();

    private:
        std::future<std::unique_ptr<AudioDevice>> device_;
        bool heldSubsystem_ = false;
    };

    // Makes device the one every AudioPlayer without its own device uses (null: back to the
    // built-in silent one). The previous shared device is destroyed.
    static void Install(std::unique_ptr<AudioDevice> device);
    // The shared device: the installed one, or a silent one when none is.
    static AudioDevice& Shared();
    // Changes with every Install; players drop voices that belong to an earlier device.
    static uint64_t SharedGeneration();
};

}  // namespace fw
