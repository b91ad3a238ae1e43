// DecodedVideo: a VideoSource over a sequential VideoDecoder.
//
// Open reads the file's header and decodes the first picture on the calling thread, so a
// refused or undecodable file is known at once and the first picture can be shown in the
// same frame. Then, by mode:
// - Worker: a thread of its own decodes ahead into a ring of kRingSlots RGBA pictures and
//   waits when the ring is full. FrameDue takes the newest picture due and frees the older
//   ones; when nothing new is due it returns null and the screen keeps its picture, so a
//   late decoder never holds up a frame. Falling far behind (or a jump of the clock) makes
//   the worker seek to the time asked. Close stops and joins the thread.
// - Inline: FrameDue decodes on the calling thread up to the time asked, holding one
//   picture ahead, so the same time always gives the same picture.
// At the end of the file the decoder goes back to the start: play time n x Length() + t
// shows the picture of video time t.
#pragma once
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/services/video/VideoSource.h"

namespace fw {

class DecodedVideo final : public VideoSource {
public:
    static constexpr int kRingSlots = 4;

    DecodedVideo(std::unique_ptr<VideoDecoder> decoder, VideoDecoding mode);
    ~DecodedVideo() override;

    bool Open(const std::string& path, const VideoLimits& limits, std::string& reason) override;
    State Poll(std::string& reason) override;
    const VideoInfo& Info() const override { return info_; }
    void SetOutputSize(int w, int h) override;
    const VideoFrame* FrameDue(double t) override;
    double NextFrameTime() const override;
    std::string TakeNote() override;
    void Close() override;

    // Decoding threads alive in the process.
    static int LiveWorkers();

private:
    enum class Slot : uint8_t { Free, Writing, Ready, Held };

    // Output size that keeps every picture held within the memory limit.
    void FitOutput(int& w, int& h) const;
    int PicturesHeld() const { return mode_ == VideoDecoding::Worker ? kRingSlots : 2; }
    void WorkerLoop();
    const VideoFrame* WorkerFrameDue(double t);
    const VideoFrame* InlineFrameDue(double t);
    // Decodes the next picture of the loop into f (in play time), going round at the end;
    // false with reason once nothing more can be decoded.
    bool DecodeNext(VideoFrame& f, int& loop, int& picturesThisLoop, std::string& reason);
    // Seeks the decoder to play time t.
    void SeekTo(double t, int& loop, int& picturesThisLoop);

    std::unique_ptr<VideoDecoder> decoder_;
    VideoDecoding mode_;
    VideoLimits limits_;
    VideoInfo info_;
    bool open_ = false;

    // Shared with the worker (under mutex_).
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    std::array<VideoFrame, kRingSlots> frames_;
    std::array<Slot, kRingSlots> slots_{};
    std::array<uint32_t, kRingSlots> slotGen_{};
    bool stop_ = false;
    bool failed_ = false;
    std::string failReason_;
    std::string note_;
    int wantW_ = 0, wantH_ = 0;
    bool resize_ = false;
    bool seekPending_ = false;
    double seekTime_ = 0;
    uint32_t gen_ = 0;            // bumped by each seek: older pictures are dropped
    double newestMade_ = -1;      // play time of the newest picture the worker made

    // Main thread.
    int held_ = -1;               // slot handed out by the last FrameDue
    double shownTime_ = -1;       // play time of the picture handed out last
    // Inline mode: the picture handed out and the one decoded ahead.
    VideoFrame current_, ahead_;
    bool haveAhead_ = false;
    int loop_ = 0, picturesThisLoop_ = 0;
};

}  // namespace fw
