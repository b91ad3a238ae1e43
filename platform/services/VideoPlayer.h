// VideoPlayer: plays a local video file, looping or once, into a named render target. It
// keeps the play clock (seconds into the loop, game time, so a headless run's simulated
// clock drives it) and decodes the file's pictures through the video back-end of the build
// (platform/services/video/VideoSource.h; FFmpeg on the desktop) while a screen watches.
//
// The graphic that shows the render target (a VideoScreen, found through ForTarget as it
// would find a render texture) watches the player while it is drawn: the file is opened
// when a watched player plays, decoded ahead on a worker thread (in headless drawing, on the
// calling thread, exactly up to the clock), and closed when the last screen stops watching
// (it was hidden), on Stop and when the player goes. A file the back-end refuses (not a
// video, cut short, too large...) is one warning line and the screen's stand-in frame, as is
// a build without a decoder. Sound is not played (audioOutput is kept for templates).
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/video/VideoSource.h"

namespace fw {

class AudioSource;

// How players decode: Auto decodes on a worker thread, or on the drawing thread when the
// screen is drawn by a headless renderer (deterministic captures).
enum class VideoDecodeMode { Auto, Worker, Inline };

class VideoPlayer : public Component {
    FW_CLASS(VideoPlayer)
public:
    std::string url;            // local file to play (a plain path)
    bool isLooping = true;
    bool playOnAwake = false;
    std::string targetTexture;  // name of the render target the frames go to
    Ref<AudioSource> audioOutput;  // where the sound goes (unused by the stand-in)
    std::string title;          // what the stand-in frame shows (a name for the video)
    float standInLength = 4;    // seconds of one loop while no picture of the file is shown

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    // The next picture of a watched video, and the end of one that does not loop.
    FrameNeed WantsFrame() const override;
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
    // Seconds of one loop: the video's own length once it was opened, else standInLength.
    double Length() const;
    // Loops played to their end since Play.
    int LoopCount() const { return loops_; }
    // The file Play last opened ("" before).
    const std::string& PlayingFile() const { return playingFile_; }
    // True when the build has a video back-end (else every screen shows its stand-in).
    static bool HasDecoder();
    // Decoding mode of players opened from now on (Auto by default).
    static void SetDecodeMode(VideoDecodeMode mode);

    // --- For the screens that show the target ---
    // Screen watches the player until Unwatch (or until it is destroyed).
    void Watch(const Object* screen);
    void Unwatch(const Object* screen);
    // Size in pixels the watching screen shows pictures at (the pictures are made at most
    // this large, and never larger than the video's own).
    void SetScreenSize(int w, int h);
    // The picture due at the play clock (opening the file first when a watched player plays),
    // or null while there is none: then the screen draws its stand-in. headlessDraw: the
    // screen is drawn by a headless renderer. The picture stays valid until the next call.
    const VideoFrame* FrameDue(bool headlessDraw);
    // Changes whenever FrameDue hands out a different picture (screens upload on change).
    uint64_t PictureSerial() const { return pictureSerial_; }
    // True while the file is open in a back-end.
    bool IsDecoding() const { return source_ != nullptr; }
    // The video's own picture size once opened (0,0 before).
    int VideoWidth() const { return videoW_; }
    int VideoHeight() const { return videoH_; }
    // Game seconds until the next picture of a watched, playing video is due; infinity when
    // no picture will change on its own. NextPictureInAny: the soonest over all players
    // (what a loop that sleeps between changes waits for).
    double NextPictureIn() const;
    static double NextPictureInAny();

    // The live player rendering into target, or null.
    static VideoPlayer* ForTarget(const std::string& target);
    // True when path names a readable regular file.
    static bool IsPlayableFile(const std::string& path);

private:
    void PlayFromBinding() { Play(); }
    void OpenSource(bool headlessDraw);
    // Logs the source's notes; a source that gave up is closed (the stand-in shows).
    void CheckSource();
    void TakeInfo();  // the source's length and size, once it knows them
    void CloseSource();
    // Seconds since Play across loops: where the decoder's pictures are due.
    double PlayTime() const;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int loops_ = 0;
    std::string playingFile_;

    std::vector<const Object*> watchers_;
    std::unique_ptr<VideoSource> source_;
    const VideoFrame* picture_ = nullptr;  // the picture handed out last
    uint64_t pictureSerial_ = 0;
    std::string refusedFile_;  // refused once: not tried again until the next Play
    int screenW_ = 0, screenH_ = 0;
    int videoW_ = 0, videoH_ = 0;
    double videoLength_ = 0;   // 0: no picture of the file shown (the stand-in's length runs)
};

}  // namespace fw
