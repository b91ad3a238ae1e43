// The desktop video decoder: FFmpeg's libavformat (MP4 only), libavcodec (H.264 only) and
// libswscale (to RGBA at the screen's size), one thread at a time.
//
// The cached files come from the network, so the decoder takes no chances with them: the
// file is read through our own descriptor (nothing in it can make the library open another
// file or address), only the MP4 demuxer and the H.264 decoder are allowed, sizes and
// lengths are checked before anything is decoded, the sample table must lie inside the file
// (a cut download is refused), opening gives up after two seconds, and the decoder is told
// the largest picture it may make.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/services/video/VideoSource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace fw {

namespace {

constexpr int kIoBufferBytes = 32 * 1024;
constexpr double kOpenSeconds = 2;      // opening gives up after this long
constexpr int kMaxBadPackets = 600;     // damaged packets in a row before giving up

std::string Sized(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", s);
    return buf;
}

// Counts 1048576 bytes to the megabyte, so 1572864 bytes read as 1.5 MB.
std::string Megabytes(std::size_t bytes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    return buf;
}

// The library's own messages name internals; our warnings say what matters.
void QuietLibrary() {
    // The log level is one setting for the whole process, so it is set once, however many decoders
    // open.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Reads packets from the file, feeds them to the codec and converts finished pictures to RGBA.
// Open builds all the library objects except the scaler, which Convert makes when first needed;
// Release frees them all. Next and Seek need a successful Open. After damage, toKeyFrame_ makes
// Next drop everything until a key frame gives the codec a fresh start.
class FfmpegDecoder final : public VideoDecoder {
public:
    ~FfmpegDecoder() override { Release(); }

    bool Open(const std::string& path, const VideoLimits& limits, std::string& reason) override;
    const VideoInfo& Info() const override { return info_; }
    // Takes effect with the next picture converted. Open sets the output back to the video's full
    // size, so a smaller size has to be set after it.
    void SetOutputSize(int w, int h) override {
        outW_ = std::clamp(w, 1, std::max(1, info_.width));
        outH_ = std::clamp(h, 1, std::max(1, info_.height));
    }
    Result Next(VideoFrame& out, std::string& reason) override;
    bool Seek(double t) override;
    void Close() override { Release(); }
    std::string TakeNote() override {
        std::string n;
        n.swap(note_);
        return n;
    }

private:
    static int Read(void* opaque, uint8_t* buf, int size);
    static int64_t SeekIo(void* opaque, int64_t offset, int whence);
    static int Interrupt(void* opaque);
    static int RefuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
        return AVERROR(EPERM);
    }

    // Every failed check in Open leaves through here, so whatever was built up to that point is
    // freed.
    bool Refuse(std::string& reason, std::string why) {
        reason = std::move(why);
        Release();
        return false;
    }
    void Release();
    bool Convert(const AVFrame* f, VideoFrame& out);
    double VideoTime(int64_t pts) const;
    void NoteDamage(double at);

    int fd_ = -1;
    int64_t fileSize_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* fmt_ = nullptr;
    AVCodecContext* dec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    int stream_ = -1;
    AVRational timeBase_{1, 1};
    // Timestamp of video time zero, in units of timeBase_; a stream need not start at 0.
    int64_t startPts_ = 0;
    // The clock's zero value means no time limit.
    std::chrono::steady_clock::time_point deadline_{};
    VideoInfo info_;
    VideoLimits limits_;
    int outW_ = 1, outH_ = 1;
    bool draining_ = false;       // end of file reached; the decoder is giving out what it holds
    bool toKeyFrame_ = false;     // skipping damaged packets up to the next key frame
    // Counts dropped pictures and skipped packets since the last good picture or seek.
    int badInARow_ = 0;
    std::string note_;
};

// The library's read callback. It may return fewer bytes than asked, but the end of the file has
// to be reported as AVERROR_EOF rather than 0. A read interrupted by a signal is simply tried
// again.
int FfmpegDecoder::Read(void* opaque, uint8_t* buf, int size) {
    auto* self = static_cast<FfmpegDecoder*>(opaque);
    for (;;) {
        const ssize_t n = ::read(self->fd_, buf, static_cast<std::size_t>(size));
        if (n > 0) return static_cast<int>(n);
        if (n == 0) return AVERROR_EOF;
        if (errno != EINTR) return AVERROR(errno);
    }
}

// The library's seek callback. AVSEEK_SIZE is a question about the file's size and must not move
// the position; AVSEEK_FORCE is a hint that lseek does not know, so it is masked out first.
int64_t FfmpegDecoder::SeekIo(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<FfmpegDecoder*>(opaque);
    if (whence & AVSEEK_SIZE) return self->fileSize_;
    whence &= ~AVSEEK_FORCE;
    const off_t r = ::lseek(self->fd_, static_cast<off_t>(offset), whence);
    return r < 0 ? AVERROR(errno) : static_cast<int64_t>(r);
}

// The library polls this during blocking work and gives up once it returns nonzero. Open also
// calls it to tell a timeout from a bad file.
int FfmpegDecoder::Interrupt(void* opaque) {
    auto* self = static_cast<FfmpegDecoder*>(opaque);
    return self->deadline_ != std::chrono::steady_clock::time_point{} &&
           std::chrono::steady_clock::now() > self->deadline_;
}

// Works on a half-built decoder and on one already released, since each pointer is null after its
// free. The demuxer goes before the reader it reads through, and the descriptor goes last.
void FfmpegDecoder::Release() {
    sws_freeContext(sws_);
    sws_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&dec_);
    if (fmt_) avformat_close_input(&fmt_);  // leaves our own reader alone
    if (io_) {
        // Freed through the context, because the library may have replaced the buffer it was
        // given.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    stream_ = -1;
}

bool FfmpegDecoder::Open(const std::string& path, const VideoLimits& limits, std::string& reason) {
    Release();
    QuietLibrary();
    limits_ = limits;
    info_ = {};
    draining_ = toKeyFrame_ = false;
    badInARow_ = 0;
    note_.clear();

    // O_NONBLOCK keeps the open from hanging on a pipe without a writer; the check below then
    // refuses it. O_CLOEXEC keeps the descriptor out of programs this process starts.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return Refuse(reason, "the file cannot be read");
    struct stat st {};
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return Refuse(reason, "not a regular file");
    fileSize_ = st.st_size;
    if (fileSize_ == 0) return Refuse(reason, "the file is empty");

    // Has to come from av_malloc, because the library may free or reallocate it.
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
    io_ = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 0, this, &Read, nullptr, &SeekIo) : nullptr;
    fmt_ = io_ ? avformat_alloc_context() : nullptr;
    if (!fmt_) {
        // Without a context the buffer still belongs to this function; with one, Release frees it.
        if (!io_) av_free(buffer);
        return Refuse(reason, "out of memory");
    }
    fmt_->pb = io_;
    fmt_->flags |= AVFMT_FLAG_CUSTOM_IO;
    fmt_->io_open = &RefuseOpen;  // no external data references
    // Both lists are copies made with the library's allocator, because the context frees them
    // itself.
    fmt_->format_whitelist = av_strdup("mov,mp4,m4a,3gp,3g2,mj2");
    fmt_->codec_whitelist = av_strdup("h264");
    fmt_->interrupt_callback = {&Interrupt, this};
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::milliseconds(static_cast<int>(kOpenSeconds * 1000));
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    // Naming the demuxer skips probing, so the file's content does not choose the format. No path
    // is passed, as the data comes through pb.
    if (avformat_open_input(&fmt_, nullptr, mp4, nullptr) < 0) {
        fmt_ = nullptr;  // freed by the failed open
        if (Interrupt(this)) return Refuse(reason, "opening took too long");
        char head[8] = {};
        // An MP4 file normally starts with a four-byte box size followed by the type ftyp, so a
        // match means the right kind of file that cannot be parsed. pread works wherever the
        // library left the file position.
        const bool mp4 = ::pread(fd_, head, sizeof head, 0) == sizeof head && std::memcmp(head + 4, "ftyp", 4) == 0;
        return Refuse(reason, mp4 ? "the MP4 file is truncated or damaged" : "not an MP4 video");
    }
    deadline_ = {};

    stream_ = -1;
    for (unsigned i = 0; i < fmt_->nb_streams; ++i) {
        const AVStream* s = fmt_->streams[i];
        // Cover art also appears as a video stream, marked as an attached picture, so it is passed
        // over.
        if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(s->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            stream_ = static_cast<int>(i);
            break;
        }
    }
    if (stream_ < 0) return Refuse(reason, "no video track");
    // The demuxer then leaves out the packets of the other tracks, such as sound.
    for (unsigned i = 0; i < fmt_->nb_streams; ++i)
        if (static_cast<int>(i) != stream_) fmt_->streams[i]->discard = AVDISCARD_ALL;
    AVStream* vs = fmt_->streams[stream_];
    const AVCodecParameters* par = vs->codecpar;
    if (par->codec_id != AV_CODEC_ID_H264) return Refuse(reason, "the video is not H.264");

    const int w = par->width, h = par->height;
    // Comparing long and short sides treats upright and wide videos alike: under limits of 1280
    // and 720, both 1280x720 and 720x1280 pass.
    const int longSide = std::max(w, h), shortSide = std::min(w, h);
    if (shortSide < limits.minSide)
        return Refuse(reason, "picture " + Sized(w, h) + " is smaller than " +
                                  Sized(limits.minSide, limits.minSide));
    if (longSide > limits.maxLongSide || shortSide > limits.maxShortSide)
        return Refuse(reason, "picture " + Sized(w, h) + " is larger than " +
                                  Sized(limits.maxLongSide, limits.maxShortSide));

    // The sample table must point inside the file: a cut download is refused here.
    const int entries = avformat_index_get_entries_count(vs);
    if (entries <= 0) return Refuse(reason, "the video track holds no pictures");
    int64_t end = 0;
    for (int i = 0; i < entries; ++i) {
        const AVIndexEntry* e = avformat_index_get_entry(vs, i);
        // A sample at byte 900000 with 5000 bytes needs a file of at least 905000 bytes.
        if (e) end = std::max(end, e->pos + e->size);
    }
    if (end > fileSize_)
        return Refuse(reason, "the file is truncated (" + std::to_string(fileSize_) + " of " +
                                  std::to_string(end) + " bytes)");

    timeBase_ = vs->time_base;
    startPts_ = vs->start_time != AV_NOPTS_VALUE ? vs->start_time : 0;
    double length = 0;
    // Stream durations count in the stream's time base: 153600 ticks of 1/15360 s make 10 s. The
    // container's own duration, in AV_TIME_BASE units, is the second choice.
    if (vs->duration > 0) length = static_cast<double>(vs->duration) * av_q2d(timeBase_);
    else if (fmt_->duration > 0) length = static_cast<double>(fmt_->duration) / AV_TIME_BASE;
    AVRational rate = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
    // 25 pictures a second give 0.04 s; the clamp keeps an odd rate in the header from giving an
    // extreme interval.
    if (rate.num > 0 && rate.den > 0) info_.frameInterval = std::clamp(1 / av_q2d(rate), 1 / 240.0, 10.0);
    // Without a stated length it is estimated from the samples: 250 pictures of 0.04 s make 10 s.
    // The negated test also catches NaN.
    if (!(length > 0)) length = entries * info_.frameInterval;
    if (!std::isfinite(length) || length <= 0) return Refuse(reason, "the video has no length");
    // Half a second of slack: under a limit of 30 s, a video of 30.4 s passes and one of 30.6 s is
    // refused.
    if (length > limits.maxSeconds + 0.5)
        return Refuse(reason, "the video lasts " + Seconds(length) + ", longer than " +
                                  Seconds(limits.maxSeconds));

    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    dec_ = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!dec_ || avcodec_parameters_to_context(dec_, par) < 0) return Refuse(reason, "no H.264 decoder");
    dec_->thread_count = 1;  // small pictures; one core is plenty and keeps memory low
    dec_->max_pixels = static_cast<int64_t>(limits.maxLongSide) * limits.maxShortSide;
    dec_->pkt_timebase = timeBase_;
    if (avcodec_open2(dec_, codec, nullptr) < 0) return Refuse(reason, "the H.264 decoder would not start");
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_) return Refuse(reason, "out of memory");

    info_.width = w;
    info_.height = h;
    info_.length = length;
    // The most reference pictures H.264 may hold, the one being made and the one handed out.
    const int bytes = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, w, h, 1);
    // For 1280x720 one picture takes 1382400 bytes and 18 of them about 23.7 MB. DecodedVideo
    // subtracts this from the same limit before it sizes its own pictures.
    info_.decoderBytes = static_cast<std::size_t>(std::max(bytes, 0)) * (16 + 2);
    if (info_.decoderBytes > limits.maxFrameBytes)
        return Refuse(reason, "decoding needs " + Megabytes(info_.decoderBytes) + " of pictures, more than " +
                                  Megabytes(limits.maxFrameBytes));
    outW_ = w;
    outH_ = h;
    return true;
}

double FfmpegDecoder::VideoTime(int64_t pts) const {
    if (pts == AV_NOPTS_VALUE) return 0;
    const double t = static_cast<double>(pts - startPts_) * av_q2d(timeBase_);
    return std::clamp(t, 0.0, std::max(0.0, info_.length - 1e-6));
}

void FfmpegDecoder::NoteDamage(double at) {
    // The first note stays until TakeNote collects it, so a run of damage gives one message.
    if (note_.empty()) note_ = "damaged picture data at " + Seconds(at) + ", playing on from the next key frame";
    toKeyFrame_ = true;
}

bool FfmpegDecoder::Convert(const AVFrame* f, VideoFrame& out) {
    if (f->width < 1 || f->height < 1 || f->width > info_.width || f->height > info_.height)
        return false;  // a picture larger than the header said
    // Returns the same scaler while sizes and format stay equal, and a new one after SetOutputSize
    // changed the output or the stream changed its picture size.
    sws_ = sws_getCachedContext(sws_, f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                outW_, outH_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                nullptr);
    if (!sws_) return false;
    const int cs = f->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const int* coeffs = sws_getCoefficients(cs);
    // Source range follows the picture, while the RGBA output uses the full range. The last three
    // values are neutral brightness, contrast and saturation, where 1 << 16 stands for 1.0.
    sws_setColorspaceDetails(sws_, coeffs, f->color_range == AVCOL_RANGE_JPEG ? 1 : 0, coeffs, 1,
                             0, 1 << 16, 1 << 16);
    out.w = outW_;
    out.h = outH_;
    // A buffer that is already large enough is reused, so the ring's pictures settle without new
    // allocations.
    out.rgba.resize(static_cast<std::size_t>(outW_) * static_cast<std::size_t>(outH_) * 4);
    uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    int pitch[4] = {outW_ * 4, 0, 0, 0};
    // The scaler returns the number of rows written; anything but the full height counts as a
    // failure.
    return sws_scale(sws_, f->data, f->linesize, 0, f->height, dst, pitch) == outH_;
}

// Asks the codec for a picture first and reads a packet only when it wants more input, because one
// packet may yield no picture or several. At the end of the file it drains what the codec holds,
// then returns End until Seek is called.
VideoDecoder::Result FfmpegDecoder::Next(VideoFrame& out, std::string& reason) {
    if (!dec_) {
        reason = "not open";
        return Result::Failed;
    }
    for (;;) {
        int r = avcodec_receive_frame(dec_, frame_);
        if (r == 0) {
            const double t = VideoTime(frame_->best_effort_timestamp);
            const bool damaged = frame_->decode_error_flags != 0 || (frame_->flags & AV_FRAME_FLAG_CORRUPT);
            // While waiting for a key frame even an undamaged picture is dropped, since it was
            // decoded from data before the break.
            if (damaged || toKeyFrame_) {
                if (damaged) NoteDamage(t);
                av_frame_unref(frame_);
                if (++badInARow_ > kMaxBadPackets) {
                    reason = "no picture could be decoded";
                    return Result::Failed;
                }
                continue;
            }
            const bool ok = Convert(frame_, out);
            av_frame_unref(frame_);
            if (!ok) {
                reason = "a picture could not be converted";
                return Result::Failed;
            }
            badInARow_ = 0;
            out.time = t;
            return Result::Picture;
        }
        if (r == AVERROR_EOF) return Result::End;
        if (r != AVERROR(EAGAIN)) {
            // The decoder gave up on what it held: start again at the next key frame.
            NoteDamage(0);
            avcodec_flush_buffers(dec_);
            if (draining_) return Result::End;
            continue;
        }
        if (draining_) return Result::End;

        r = av_read_frame(fmt_, packet_);
        if (r < 0) {
            // The end of the file (or of what can be read of it): flush the decoder.
            draining_ = true;
            // An empty packet tells the codec that no more input comes, so it gives out the
            // pictures it kept back for reordering.
            avcodec_send_packet(dec_, nullptr);
            continue;
        }
        if (packet_->stream_index != stream_) {
            av_packet_unref(packet_);
            continue;
        }
        const bool key = packet_->flags & AV_PKT_FLAG_KEY;
        const bool corrupt = packet_->flags & AV_PKT_FLAG_CORRUPT;
        // Other packets build on pictures that were lost, so decoding them would only give more
        // damage.
        if (toKeyFrame_ && !key) {
            av_packet_unref(packet_);
            if (++badInARow_ > kMaxBadPackets) {
                reason = "no picture could be decoded";
                return Result::Failed;
            }
            continue;
        }
        if (toKeyFrame_) {
            // Clears what the codec still holds from before the break, so the key frame starts
            // from nothing.
            avcodec_flush_buffers(dec_);
            toKeyFrame_ = false;
        }
        if (corrupt) {
            NoteDamage(VideoTime(packet_->pts));
            av_packet_unref(packet_);
            continue;
        }
        // Taken before the unref below, which resets the packet's fields.
        const double at = VideoTime(packet_->pts);
        r = avcodec_send_packet(dec_, packet_);
        av_packet_unref(packet_);
        if (r < 0 && r != AVERROR(EAGAIN)) NoteDamage(at);
    }
}

// Turns seconds into stream ticks, for example 2.5 s at 1/15360 into 38400, and goes to the key
// frame at or before that point, or else to the start. The next pictures can therefore be earlier
// than t, and the caller has to step over them.
bool FfmpegDecoder::Seek(double t) {
    if (!fmt_ || !dec_) return false;
    const int64_t ts = startPts_ + static_cast<int64_t>(std::max(0.0, t) / av_q2d(timeBase_));
    const bool ok = av_seek_frame(fmt_, stream_, ts, AVSEEK_FLAG_BACKWARD) >= 0 ||
                    av_seek_frame(fmt_, stream_, startPts_, AVSEEK_FLAG_BACKWARD) >= 0;
    // Besides dropping old pictures, the flush takes the codec out of its drained state; without
    // it no packet would be accepted after the end of the file.
    avcodec_flush_buffers(dec_);
    draining_ = false;
    toKeyFrame_ = true;  // decoding resumes at the key frame the seek landed on
    badInARow_ = 0;
    return ok;
}

}  // namespace

// The class is private to this source file, so other code gets the decoder through this function
// and sees only the VideoDecoder interface.
std::unique_ptr<VideoDecoder> MakeVideoDecoder() { return std::make_unique<FfmpegDecoder>(); }

}  // namespace fw
