// VideoPlayer: plays a local video file, looping or once, into a named render target, with
// its sound through an audio source. No video decoder is chosen yet: the player checks that
// the file is there and readable, keeps the play clock (seconds into the loop, game time)
// and its state, and the graphic that shows the render target draws a stand-in frame from
// that state (see crosspromo/VideoStandInFrame.h); the stand-in has no sound. Graphics find
// the player of their target by its name (ForTarget), as they would find a render texture.
#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace fw {

class AudioSource;

class VideoPlayer : public Component {
    FW_CLASS(VideoPlayer)
public:
    std::string url;            // local file to play (a plain path)
    bool isLooping = true;
    bool playOnAwake = false;
    std::string targetTexture;  // name of the render target the frames go to
    Ref<AudioSource> audioOutput;  // where the sound goes (unused by the stand-in)
    std::string title;          // what the stand-in frame shows (a name for the video)
    float standInLength = 4;    // seconds of one loop of the stand-in frame

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts (or resumes) playing url; false (logged) when the file cannot be read.
    bool Play();
    // Holds the picture where it is.
    void Pause();
    // Stops and rewinds.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    // Seconds into the current loop.
    double time() const { return time_; }
    // Loops played to their end since Play.
    int LoopCount() const { return loops_; }
    // The file Play last opened ("" before).
    const std::string& PlayingFile() const { return playingFile_; }
    // False: frames come from the stand-in, not from the file's pictures.
    static bool HasDecoder() { return false; }

    // The live player rendering into target, or null.
    static VideoPlayer* ForTarget(const std::string& target);
    // True when path names a readable regular file.
    static bool IsPlayableFile(const std::string& path);

private:
    void PlayFromBinding() { Play(); }

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int loops_ = 0;
    std::string playingFile_;
};

}  // namespace fw
