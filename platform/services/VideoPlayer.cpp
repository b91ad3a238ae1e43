/*
 * Keeps the playing state and clock of a video component, plus a shared list through which
 * ForTarget finds a player by the name of its render target. Awake adds the component to that list
 * and OnDestroy takes it out. Play checks the file before it sets the state, Update moves the
 * clock on by frame time, and Pause and Stop just change what Update sees next.
 */
#include "platform/services/VideoPlayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
}  // namespace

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
    if (!playing_ || paused_) return;
    time_ += Time::deltaTime;
    // The floor of 0.1 keeps the length above zero; with zero the loop below would never end for a
    // looping player.
    const double length = std::max(0.1f, standInLength);
    // A long frame can cross several loops: with length 4 and time_ at 9, two loops are counted
    // and time_ ends at 1.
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

void VideoPlayer::OnDestroy() {
    std::erase_if(Players(), [this](const Ref<VideoPlayer>& p) { return !p || p.get() == this; });
}

bool VideoPlayer::IsPlayableFile(const std::string& path) {
    if (path.empty()) return false;
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; the S_ISREG test then turns
    // it down.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return ok;
}

bool VideoPlayer::Play() {
    // Resuming needs the same url. If it changed during the pause, the new file is checked and
    // played from zero.
    if (playing_ && paused_ && url == playingFile_) {
        paused_ = false;
        return true;
    }
    if (!IsPlayableFile(url)) {
        Log::Warning("Video: cannot play " + url);
        playing_ = false;
        return false;
    }
    // Calling Play on the file already running leaves its clock alone. After Stop, or after a
    // single run has ended, playing_ is false and it starts over.
    if (url != playingFile_ || !playing_) {
        time_ = 0;
        loops_ = 0;
    }
    playingFile_ = url;
    playing_ = true;
    paused_ = false;
    return true;
}

void VideoPlayer::Pause() {
    if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    loops_ = 0;
}

VideoPlayer* VideoPlayer::ForTarget(const std::string& target) {
    if (target.empty()) return nullptr;
    // When several live players share a target name, the one that woke first wins.
    for (auto& p : Players())
        if (p && !p->IsDestroyed() && p->targetTexture == target) return p.get();
    return nullptr;
}

}  // namespace fw
