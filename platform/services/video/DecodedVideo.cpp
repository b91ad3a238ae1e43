/*
 * Turns a decoder that can only step forward or seek into pictures chosen by play time. Open
 * decodes the first picture, then FrameDue serves the rest, either from a ring filled by the
 * worker or by decoding on the spot. The worker and the main thread share the ring through slot
 * states under mutex_, while the pixels are written outside the lock. Jumps in time go through a
 * pending seek and a generation number that marks earlier pictures as stale. From the worker's
 * start until Close has joined it, only the worker uses the decoder.
 */
#include "platform/services/video/DecodedVideo.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace fw {

namespace {
std::atomic<int> gLiveWorkers{0};
// A worker this far behind the clock (seconds) seeks instead of decoding its way there.
constexpr double kCatchUpSeconds = 1.0;
// Going round a loop can give a play time a rounding step below the last; that is no jump back.
constexpr double kBackTolerance = 1e-6;
constexpr int kWorkerNice = 10;
}  // namespace

int DecodedVideo::LiveWorkers() { return gLiveWorkers.load(); }

DecodedVideo::DecodedVideo(std::unique_ptr<VideoDecoder> decoder, VideoDecoding mode)
    : decoder_(std::move(decoder)), mode_(mode) {}

DecodedVideo::~DecodedVideo() { Close(); }

// Shrinks the size in two steps, keeping its aspect apart from rounding. For a 640x360 video, a
// request of 1280x720 gives up = 0.5 and so 640x360. Then, if the pictures held need four times
// the budget, fit is sqrt(1/4) = 0.5 and the result is 320x180. A spent budget gives 1x1.
void DecodedVideo::FitOutput(int& w, int& h) const {
    w = std::max(1, w);
    h = std::max(1, h);
    // Never larger than the video's own pictures (the texture stretches them).
    const double up = std::min({1.0, static_cast<double>(info_.width) / w,
                                static_cast<double>(info_.height) / h});
    // Every picture held (the ring, or the shown and the next one) within the limit.
    const double budget = static_cast<double>(limits_.maxFrameBytes) - static_cast<double>(info_.decoderBytes);
    const double need = static_cast<double>(PicturesHeld()) * 4.0 * w * h * up * up;
    const double fit = need > budget ? std::sqrt(std::max(0.0, budget) / need) : 1.0;
    w = std::max(1, static_cast<int>(w * up * fit));
    h = std::max(1, static_cast<int>(h * up * fit));
}

bool DecodedVideo::Open(const std::string& path, const VideoLimits& limits, std::string& reason) {
    Close();
    limits_ = limits;
    if (!decoder_->Open(path, limits, reason)) return false;
    info_ = decoder_->Info();
    // A size asked before opening is used here; without one the video's own size is the start.
    int w = wantW_ > 0 ? wantW_ : info_.width, h = wantH_ > 0 ? wantH_ : info_.height;
    FitOutput(w, h);
    decoder_->SetOutputSize(w, h);
    wantW_ = w;
    wantH_ = h;

    loop_ = 0;
    picturesThisLoop_ = 0;
    VideoFrame& first = mode_ == VideoDecoding::Worker ? frames_[0] : ahead_;
    if (!DecodeNext(first, loop_, picturesThisLoop_, reason)) {
        decoder_->Close();
        return false;
    }
    note_ = decoder_->TakeNote();
    open_ = true;
    if (mode_ == VideoDecoding::Worker) {
        slots_[0] = Slot::Ready;
        slotGen_[0] = gen_;
        newestMade_ = first.time;
        ++gLiveWorkers;  // counted from here to the thread's end
        // Started last, so the worker finds the first slot, its generation and the counters
        // already set.
        worker_ = std::thread([this] { WorkerLoop(); });
    } else {
        haveAhead_ = true;
    }
    return true;
}

// Adds the finished rounds to the decoder's time: with a length of 10 s, video time 3 in loop 2
// becomes 23. A round that gave no picture ends with a failure, since going back to the start
// again would repeat forever.
bool DecodedVideo::DecodeNext(VideoFrame& f, int& loop, int& pictures, std::string& reason) {
    for (;;) {
        switch (decoder_->Next(f, reason)) {
            case VideoDecoder::Result::Picture:
                f.time += loop * info_.length;
                ++pictures;
                return true;
            case VideoDecoder::Result::End:
                if (pictures == 0) {
                    reason = "no picture could be decoded";
                    return false;
                }
                if (!decoder_->Seek(0)) {
                    reason = "the video cannot go back to its start";
                    return false;
                }
                ++loop;
                pictures = 0;
                break;
            case VideoDecoder::Result::Failed:
                return false;
        }
    }
}

// Splits play time into rounds and a rest: with a length of 10 s, 23.5 gives loop 2 and 3.5 s into
// the video. The minimum length keeps the division away from zero.
void DecodedVideo::SeekTo(double t, int& loop, int& pictures) {
    const double len = std::max(info_.length, 1e-3);
    loop = static_cast<int>(std::floor(std::max(0.0, t) / len));
    const double inLoop = std::max(0.0, t - loop * len);
    decoder_->Seek(inLoop);
    // Open proved the loop has pictures; a seek into it may land past the last one.
    pictures = inLoop > 0 ? 1 : 0;
}

void DecodedVideo::WorkerLoop() {
#ifdef __linux__
    // A batch thread below the game's own: woken by the main thread, it waits for a free core
    // instead of taking the main thread's at once (which held that frame up by a decode).
    sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNice);
#endif
    // The worker counts on copies of its own, so loop_ and picturesThisLoop_ need no lock.
    int loop = loop_, pictures = picturesThisLoop_;
    std::unique_lock lock(mutex_);
    uint32_t gen = gen_;
    while (!stop_) {
        if (seekPending_) {
            seekPending_ = false;
            const double t = seekTime_;
            gen = gen_;
            lock.unlock();
            SeekTo(t, loop, pictures);
            lock.lock();
            // Checks again for a stop or a newer seek that came in while the lock was open.
            continue;
        }
        int slot = -1;
        for (int i = 0; i < kRingSlots; ++i)
            if (slots_[i] == Slot::Free) {
                slot = i;
                break;
            }
        if (slot < 0) {
            // Needs no condition of its own, because the loop tests everything again after each
            // wake-up, a spurious one included.
            wake_.wait(lock);
            continue;
        }
        if (resize_) {
            resize_ = false;
            decoder_->SetOutputSize(wantW_, wantH_);
        }
        // The main thread only reads the pictures of Ready slots, so a Writing slot can be filled
        // without the lock.
        slots_[slot] = Slot::Writing;
        lock.unlock();
        std::string reason;
        const bool ok = DecodeNext(frames_[slot], loop, pictures, reason);
        std::string note = decoder_->TakeNote();
        lock.lock();
        if (!note.empty() && note_.empty()) note_ = std::move(note);
        if (!ok) {
            slots_[slot] = Slot::Free;
            failed_ = true;
            failReason_ = reason;
            break;
        }
        // A seek asked for during the decode makes this picture belong to the old position, so it
        // is dropped.
        if (gen == gen_ && !seekPending_) {
            slots_[slot] = Slot::Ready;
            slotGen_[slot] = gen;
            newestMade_ = frames_[slot].time;
        } else {
            slots_[slot] = Slot::Free;
        }
    }
    --gLiveWorkers;
}

const VideoFrame* DecodedVideo::FrameDue(double t) {
    if (!open_) return nullptr;
    return mode_ == VideoDecoding::Worker ? WorkerFrameDue(t) : InlineFrameDue(t);
}

// Hands out the newest Ready picture that is not later than t. With pictures at 0.90, 0.95 and
// 1.02 and t = 1.00, it returns 0.95, frees 0.90 and keeps 1.02. The result stays valid until a
// later call returns another picture or Close runs.
const VideoFrame* DecodedVideo::WorkerFrameDue(double t) {
    const VideoFrame* out = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (t < shownTime_ - kBackTolerance) {
            // The clock went back: start over from there.
            ++gen_;
            seekPending_ = true;
            seekTime_ = t;
            newestMade_ = t;
            shownTime_ = -1;
        }
        int best = -1;
        for (int i = 0; i < kRingSlots; ++i) {
            if (slots_[i] != Slot::Ready) continue;
            if (slotGen_[i] != gen_) {
                slots_[i] = Slot::Free;
                continue;
            }
            if (frames_[i].time <= t && (best < 0 || frames_[i].time > frames_[best].time)) best = i;
        }
        if (best >= 0) {
            // Pictures older than the one due were late: they are never shown.
            for (int i = 0; i < kRingSlots; ++i)
                if (i != best && slots_[i] == Slot::Ready && frames_[i].time < frames_[best].time)
                    slots_[i] = Slot::Free;
            // The picture handed out before stays valid until this one replaces it.
            if (held_ >= 0) slots_[held_] = Slot::Free;
            slots_[best] = Slot::Held;
            held_ = best;
            shownTime_ = frames_[best].time;
            out = &frames_[best];
        }
        // With t = 5.0 and the newest picture at 3.2, the gap of 1.8 s causes a seek to 5.0.
        // Setting newestMade_ to t keeps the next calls from asking again before the worker has
        // had time to deliver.
        if (!seekPending_ && !failed_ && t - std::max(newestMade_, shownTime_) > kCatchUpSeconds) {
            ++gen_;
            seekPending_ = true;
            seekTime_ = t;
            newestMade_ = t;
        }
    }
    wake_.notify_one();
    return out;
}

// Decodes until the picture ahead lies after t. With pictures at 0, 0.04 and 0.08 and t = 0.05,
// the first two pass through current_, 0.08 stays ahead and 0.04 is returned. Null means no newer
// picture was reached or decoding had already failed.
const VideoFrame* DecodedVideo::InlineFrameDue(double t) {
    if (failed_) return nullptr;
    bool changed = false;
    const double last = haveAhead_ ? ahead_.time : current_.time;
    if (t < shownTime_ - kBackTolerance || t - last > std::max(info_.length, kCatchUpSeconds)) {
        SeekTo(t, loop_, picturesThisLoop_);
        haveAhead_ = false;
        shownTime_ = -1;
    }
    for (;;) {
        if (!haveAhead_) {
            std::string reason;
            if (!DecodeNext(ahead_, loop_, picturesThisLoop_, reason)) {
                failed_ = true;
                failReason_ = reason;
                break;
            }
            haveAhead_ = true;
        }
        if (ahead_.time > t) break;
        std::swap(current_, ahead_);
        haveAhead_ = false;
        changed = true;
    }
    std::string note = decoder_->TakeNote();
    if (!note.empty() && note_.empty()) note_ = std::move(note);
    if (!changed) return nullptr;
    shownTime_ = current_.time;
    return &current_;
}

double DecodedVideo::NextFrameTime() const {
    if (mode_ == VideoDecoding::Inline) return haveAhead_ ? ahead_.time : shownTime_ + info_.frameInterval;
    std::lock_guard lock(mutex_);
    double next = -1;
    for (int i = 0; i < kRingSlots; ++i)
        if (slots_[i] == Slot::Ready && slotGen_[i] == gen_ && frames_[i].time > shownTime_ &&
            (next < 0 || frames_[i].time < next))
            next = frames_[i].time;
    // With no later picture ready, the time is estimated from the frame interval.
    return next >= 0 ? next : std::max(0.0, shownTime_ + info_.frameInterval);
}

VideoSource::State DecodedVideo::Poll(std::string& reason) {
    std::lock_guard lock(mutex_);
    if (failed_) {
        reason = failReason_;
        return State::Failed;
    }
    if (!open_) {
        reason = "not open";
        return State::Failed;
    }
    return State::Playing;
}

void DecodedVideo::SetOutputSize(int w, int h) {
    if (!open_) {
        wantW_ = w;
        wantH_ = h;
        return;
    }
    // Fitting comes before the comparison, so repeating a request that was cut down changes
    // nothing.
    FitOutput(w, h);
    std::lock_guard lock(mutex_);
    if (w == wantW_ && h == wantH_) return;
    wantW_ = w;
    wantH_ = h;
    // The decoder may be in use on the worker's thread, so the worker applies the new size itself
    // before its next picture.
    if (mode_ == VideoDecoding::Worker) resize_ = true;
    else decoder_->SetOutputSize(w, h);
}

std::string DecodedVideo::TakeNote() {
    std::lock_guard lock(mutex_);
    std::string n;
    n.swap(note_);
    return n;
}

// Stops the worker before anything it uses is cleared: stop_ is set under the lock so a worker
// about to wait cannot miss it, and the join comes before the decoder closes. Pictures handed out
// earlier are gone afterwards. The wanted size survives for the next Open.
void DecodedVideo::Close() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    decoder_->Close();
    stop_ = failed_ = resize_ = seekPending_ = haveAhead_ = open_ = false;
    failReason_.clear();
    note_.clear();
    slots_.fill(Slot::Free);
    for (auto& f : frames_) f = VideoFrame{};
    current_ = ahead_ = VideoFrame{};
    held_ = -1;
    shownTime_ = newestMade_ = -1;
    gen_ = 0;
    loop_ = picturesThisLoop_ = 0;
}

}  // namespace fw
