// The browser build's video back-end: the browser's own <video> element plays the cached
// file (its hardware decoder, nothing more to download), muted and looping on its own
// clock (set again only when it is a second off the player's), and each new picture is
// drawn at the screen's size into a small 2D canvas and read back as RGBA for the player's
// streaming texture. Opening happens in the background: Poll says Opening until the
// browser read the file's header, then Playing, or Failed with the reason (not a video the
// browser plays, out of the limits).
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/services/video/VideoSource.h"

EM_JS(int, fw_video_open, (const char* pathPtr), {
    var path = UTF8ToString(pathPtr);
    var bytes;
    try {
        bytes = FS.readFile(path);
    } catch (e) {
        return -1;
    }
    if (!bytes.length) return -2;
    var videos = Module["fwVideos"] = Module["fwVideos"] || {next: 1};
    var id = videos.next++;
    var url = URL.createObjectURL(new Blob([bytes], {type: "video/mp4"}));
    var v = document.createElement("video");
    var rec = {video: v, url: url, state: 0, reason: "", last: -1, canvas: null, ctx: null};
    videos[id] = rec;
    v.muted = true;
    v.loop = true;
    v.playsInline = true;
    v.preload = "auto";
    v.addEventListener("loadedmetadata", function () { if (rec.state === 0) rec.state = 1; });
    v.addEventListener("error", function () {
        rec.state = 2;
        rec.reason = "the browser cannot play it" + (v.error && v.error.message ? " (" + v.error.message + ")" : "");
    });
    v.src = url;
    return id;
});

// Writes state (0 opening, 1 ready, 2 failed), width, height and length in ms into out[4].
EM_JS(void, fw_video_state, (int id, int* out), {
    var rec = (Module["fwVideos"] || {})[id];
    var o = out >> 2;
    if (!rec) { HEAP32[o] = 2; return; }
    var v = rec.video;
    HEAP32[o] = rec.state;
    HEAP32[o + 1] = v.videoWidth | 0;
    HEAP32[o + 2] = v.videoHeight | 0;
    HEAP32[o + 3] = isFinite(v.duration) ? Math.round(v.duration * 1000) : 0;
});

EM_JS(char*, fw_video_reason, (int id), {
    var rec = (Module["fwVideos"] || {})[id];
    var text = rec ? rec.reason : "closed";
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
});

// The picture at video time t (seconds) as w x h RGBA into out when it differs from the
// last one read; 1 when written.
EM_JS(int, fw_video_frame, (int id, double t, int w, int h, uint8_t* out), {
    var rec = (Module["fwVideos"] || {})[id];
    if (!rec || rec.state !== 1) return 0;
    var v = rec.video;
    if (v.paused) v.play().catch(function () {});
    // The element keeps its own clock; it is set again only when it is far off (a start
    // part way into the loop, a tab that was hidden), since every seek stops the pictures.
    var off = Math.abs(v.currentTime - t);
    if (!v.seeking && Math.min(off, v.duration - off) > 1) v.currentTime = t;
    if (v.readyState < 2 || v.seeking) return 0;  // no picture at the current time yet
    if (v.currentTime === rec.last && rec.canvas && rec.canvas.width === w && rec.canvas.height === h) return 0;
    if (!rec.canvas || rec.canvas.width !== w || rec.canvas.height !== h) {
        rec.canvas = document.createElement("canvas");
        rec.canvas.width = w;
        rec.canvas.height = h;
        rec.ctx = rec.canvas.getContext("2d", {willReadFrequently: true});
    }
    rec.last = v.currentTime;
    rec.ctx.drawImage(v, 0, 0, w, h);
    HEAPU8.set(rec.ctx.getImageData(0, 0, w, h).data, out);
    return 1;
});

EM_JS(void, fw_video_close, (int id), {
    var videos = Module["fwVideos"] || {};
    var rec = videos[id];
    if (!rec) return;
    rec.video.pause();
    rec.video.removeAttribute("src");
    rec.video.load();
    URL.revokeObjectURL(rec.url);
    delete videos[id];
});

namespace fw {

namespace {

constexpr double kFrameInterval = 1 / 30.0;  // the element shows what it has; read at most this often

class BrowserVideo final : public VideoSource {
public:
    ~BrowserVideo() override { Close(); }

    bool Open(const std::string& path, const VideoLimits& limits, std::string& reason) override {
        Close();
        limits_ = limits;
        const int id = fw_video_open(path.c_str());
        if (id == -1) reason = "missing file";
        if (id == -2) reason = "empty file";
        if (id <= 0) return false;
        id_ = id;
        return true;
    }

    State Poll(std::string& reason) override {
        if (failed_) {
            reason = reason_;
            return State::Failed;
        }
        if (!id_) {
            reason = "closed";
            return State::Failed;
        }
        int s[4] = {};
        fw_video_state(id_, s);
        if (s[0] == 2) {
            char* why = fw_video_reason(id_);
            Fail(why ? why : "the browser cannot play it");
            std::free(why);
        } else if (s[0] == 1 && info_.length <= 0) {
            const int longSide = std::max(s[1], s[2]), shortSide = std::min(s[1], s[2]);
            const double seconds = s[3] / 1000.0;
            if (s[1] <= 0 || s[2] <= 0) Fail("no video track");
            else if (longSide > limits_.maxLongSide || shortSide > limits_.maxShortSide)
                Fail(std::to_string(s[1]) + " x " + std::to_string(s[2]) + " is larger than allowed");
            else if (shortSide < limits_.minSide) Fail("too small a picture");
            else if (seconds <= 0 || seconds > limits_.maxSeconds) Fail("longer than allowed, or of no length");
            else {
                info_.width = s[1];
                info_.height = s[2];
                info_.length = seconds;
                info_.frameInterval = kFrameInterval;
            }
        }
        if (failed_) {
            reason = reason_;
            return State::Failed;
        }
        return info_.length > 0 ? State::Playing : State::Opening;
    }

    const VideoInfo& Info() const override { return info_; }

    void SetOutputSize(int w, int h) override {
        wantW_ = std::max(1, w);
        wantH_ = std::max(1, h);
    }

    const VideoFrame* FrameDue(double t) override {
        std::string ignored;
        if (!id_ || Poll(ignored) != State::Playing) return nullptr;
        if (t < nextDue_ && frame_.w > 0) return nullptr;
        const int w = std::clamp(wantW_ > 0 ? wantW_ : info_.width, 1, info_.width);
        const int h = std::clamp(wantH_ > 0 ? wantH_ : info_.height, 1, info_.height);
        frame_.rgba.resize(static_cast<size_t>(w) * h * 4);
        const double videoTime = std::fmod(std::max(0.0, t), info_.length);
        if (!fw_video_frame(id_, videoTime, w, h, frame_.rgba.data())) return nullptr;
        frame_.w = w;
        frame_.h = h;
        frame_.time = t;
        nextDue_ = t + kFrameInterval;
        return &frame_;
    }

    double NextFrameTime() const override { return nextDue_; }
    std::string TakeNote() override { return {}; }

    void Close() override {
        if (id_) fw_video_close(id_);
        id_ = 0;
        frame_ = VideoFrame{};
        info_ = VideoInfo{};
        nextDue_ = 0;
    }

private:
    void Fail(const std::string& why) {
        failed_ = true;
        reason_ = why;
        if (id_) fw_video_close(id_);
        id_ = 0;
    }

    int id_ = 0;
    VideoLimits limits_;
    VideoInfo info_;
    VideoFrame frame_;
    int wantW_ = 0, wantH_ = 0;
    double nextDue_ = 0;
    bool failed_ = false;
    std::string reason_;
};

}  // namespace

std::unique_ptr<VideoSource> MakeVideoSource(VideoDecoding) { return std::make_unique<BrowserVideo>(); }

}  // namespace fw
