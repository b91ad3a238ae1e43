#include "platform/services/VideoPlayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(VideoPlayer);

namespace {
std::vector<Ref<VideoPlayer>>& Players() {
    static std::vector<Ref<VideoPlayer>> players;
    return players;
}
VideoDecodeMode gDecodeMode = VideoDecodeMode::Auto;
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kStandInFrame = 1 / 30.0;  // the stand-in frame moves with the clock
}  // namespace

bool VideoPlayer::HasDecoder() {
    static const bool has = MakeVideoSource(VideoDecoding::Inline) != nullptr;
    return has;
}

void VideoPlayer::SetDecodeMode(VideoDecodeMode mode) { gDecodeMode = mode; }

double VideoPlayer::Length() const {
    // The 0.1 floor matters to Update: with a length of zero its wrapping loop would never end.
    return videoLength_ > 0 ? videoLength_ : std::max(0.1, static_cast<double>(standInLength));
}

// Does not wrap at a loop's end: two finished loops of 4 s plus 1.5 s give 9.5.
double VideoPlayer::PlayTime() const { return loops_ * Length() + time_; }

void VideoPlayer::Reflect(Reflector& r) {
    r.field("url", url);
    r.field("isLooping", isLooping);
    r.field("playOnAwake", playOnAwake);
    r.field("targetTexture", targetTexture);
    r.field("audioOutput", audioOutput);
    r.field("title", title);
    r.field("standInLength", standInLength);
    r.handler("Play", &VideoPlayer::PlayFromBinding);
    r.handler("Pause", &VideoPlayer::Pause);
    r.handler("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Awake() {
    auto& all = Players();
    std::erase_if(all, [](const Ref<VideoPlayer>& p) { return !p || p->IsDestroyed(); });
    all.push_back(this);
}

void VideoPlayer::Start() {
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::Update() {
    // Comes before the pause test, so a source that fails while the video is paused is still
    // noticed.
    if (source_) CheckSource();
    if (!playing_ || paused_) return;
    time_ += Time::deltaTime;
    const double length = Length();
    // Keeps the remainder and counts every loop passed in a long step: at length 4, a clock of 9
    // becomes 1 with two more loops. Without looping it stops exactly at the end.
    while (time_ >= length) {
        ++loops_;
        if (!isLooping) {
            time_ = length;
            playing_ = false;
            return;
        }
        time_ -= length;
    }
}

FrameNeed VideoPlayer::WantsFrame() const {
    if (!playing_ || paused_) return FrameNeed::None();
    FrameNeed need;
    const double next = NextPictureIn();
    if (next < FrameNeed::kNever) need.Add(FrameNeed::In(next));
    // The end needs a frame of its own, because playing_ turns false only when Update runs, even
    // if no picture is due then.
    if (!isLooping) need.Add(FrameNeed::In(Length() - time_));
    return need;
}

void VideoPlayer::OnDestroy() {
    CloseSource();
    watchers_.clear();
    std::erase_if(Players(), [this](const Ref<VideoPlayer>& p) { return !p || p.get() == this; });
}

bool VideoPlayer::IsPlayableFile(const std::string& path) {
    if (path.empty()) return false;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; the
    // regular-file test then rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return ok;
}

bool VideoPlayer::Play() {
    // Resuming keeps the clock and any open source, but only for the same file; a changed url goes
    // on to the restart below.
    if (playing_ && paused_ && url == playingFile_) {
        paused_ = false;
        return true;
    }
    if (!IsPlayableFile(url)) {
        Log::Warning("Video: cannot play " + url);
        playing_ = false;
        return false;
    }
    if (url != playingFile_ || !playing_) {
        time_ = 0;
        loops_ = 0;
        CloseSource();
        if (url != playingFile_) videoLength_ = 0;
    }
    refusedFile_.clear();
    playingFile_ = url;
    playing_ = true;
    paused_ = false;
    return true;
}

void VideoPlayer::Pause() {
    if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
    CloseSource();
    playing_ = false;
    paused_ = false;
    time_ = 0;
    loops_ = 0;
}

void VideoPlayer::Watch(const Object* screen) {
    // A screen is listed once however often it calls Watch, so a single Unwatch removes it.
    if (screen && std::find(watchers_.begin(), watchers_.end(), screen) == watchers_.end())
        watchers_.push_back(screen);
}

void VideoPlayer::Unwatch(const Object* screen) {
    std::erase(watchers_, screen);
    if (watchers_.empty()) CloseSource();  // hidden: the decoding stops
}

void VideoPlayer::SetScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
    if (source_) source_->SetOutputSize(w, h);
}

void VideoPlayer::OpenSource(bool headlessDraw) {
    VideoDecoding mode = VideoDecoding::Worker;
    if (gDecodeMode == VideoDecodeMode::Inline || (gDecodeMode == VideoDecodeMode::Auto && headlessDraw))
        mode = VideoDecoding::Inline;
    std::unique_ptr<VideoSource> src = MakeVideoSource(mode);
    // Set ahead of the attempt so that both early returns below leave the file marked; otherwise
    // FrameDue would try to open it again on every draw.
    refusedFile_ = playingFile_;  // until it opened
    if (!src) return;             // no decoder in this build: the stand-in shows
    if (screenW_ > 0 && screenH_ > 0) src->SetOutputSize(screenW_, screenH_);
    std::string why;
    if (!src->Open(playingFile_, VideoLimits{}, why)) {
        Log::Warning("Video: cannot play " + playingFile_ + ": " + why + "; showing the stand-in frame");
        videoLength_ = 0;
        return;
    }
    refusedFile_.clear();
    source_ = std::move(src);
    TakeInfo();
}

void VideoPlayer::TakeInfo() {
    // A source that opens in the background (the browser's) knows nothing yet: the loop
    // keeps the stand-in's length until it does.
    const VideoInfo& info = source_->Info();
    if (info.length <= 0) return;
    videoLength_ = info.length;
    videoW_ = info.width;
    videoH_ = info.height;
    while (time_ >= videoLength_) {
        time_ -= videoLength_;
        ++loops_;
    }
}

void VideoPlayer::CheckSource() {
    std::string why;
    if (source_->Poll(why) == VideoSource::State::Failed) {
        Log::Warning("Video: stopped playing " + playingFile_ + ": " + why + "; showing the stand-in frame");
        // Stops FrameDue from reopening the failed file until Play clears the mark.
        refusedFile_ = playingFile_;
        CloseSource();
        videoLength_ = 0;
        return;
    }
    if (videoLength_ <= 0) TakeInfo();
    const std::string note = source_->TakeNote();
    if (!note.empty()) Log::Warning("Video: " + playingFile_ + ": " + note);
}

void VideoPlayer::CloseSource() {
    if (source_) source_->Close();
    source_.reset();
    // The picture came from the source just released, so the pointer must go with it; the new
    // serial tells screens that what they uploaded is out of date.
    picture_ = nullptr;
    ++pictureSerial_;
}

const VideoFrame* VideoPlayer::FrameDue(bool headlessDraw) {
    // A paused player opens its file too, so a screen that appears during a pause can still get a
    // picture.
    if (!source_ && (playing_ || paused_) && !watchers_.empty() && !playingFile_.empty() &&
        refusedFile_ != playingFile_)
        OpenSource(headlessDraw);
    if (!source_) return nullptr;
    // Null here means no new picture, so the previous one stays and its serial does not change.
    if (const VideoFrame* f = source_->FrameDue(PlayTime())) {
        picture_ = f;
        ++pictureSerial_;
    }
    CheckSource();
    // CheckSource may just have closed a failed source, hence the second test.
    return source_ ? picture_ : nullptr;
}

double VideoPlayer::NextPictureIn() const {
    if (!playing_ || paused_ || watchers_.empty()) return kNever;
    if (!source_) return kStandInFrame;
    // An overdue picture counts as due now, not as a negative wait.
    return std::max(0.0, source_->NextFrameTime() - PlayTime());
}

double VideoPlayer::NextPictureInAny() {
    double soonest = kNever;
    for (auto& p : Players())
        if (p && !p->IsDestroyed()) soonest = std::min(soonest, p->NextPictureIn());
    return soonest;
}

VideoPlayer* VideoPlayer::ForTarget(const std::string& target) {
    if (target.empty()) return nullptr;
    // When several live players share a target, the one that woke first wins.
    for (auto& p : Players())
        if (p && !p->IsDestroyed() && p->targetTexture == target) return p.get();
    return nullptr;
}

}  // namespace fw
