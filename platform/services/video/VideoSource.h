// The video back-ends behind VideoPlayer. Two levels:
//
// - VideoSource: what the player asks of a back-end. It opens a local file, says how long
//   one loop is, and hands out the picture due at a play time as RGBA pixels at the size
//   the screen asked for. Every call comes from the main thread. A back-end may decode on a
//   thread of its own (the desktop one), on the calling thread (headless runs, builds
//   without threads) or hand the work to the platform (a browser's own video element).
// - VideoDecoder: a plain sequential decoder (next picture, seek) that DecodedVideo turns
//   into a VideoSource, on a worker thread or on the calling thread. The desktop decoder is
//   FFmpeg's (FfmpegDecoder.cpp); a build without one gets no decoder and the player's
//   screens draw their stand-in frame.
//
// Times are seconds. "Play time" runs from the start of playing across loops (loop n
// starts at n x Length()); "video time" is the position inside one loop, 0 .. Length().
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// What a video may need before it is refused.
struct VideoLimits {
    int maxLongSide = 1920;   // pixels of the coded picture (either orientation)
    int maxShortSide = 1080;
    int minSide = 16;         // smaller pictures are refused as not showable
    double maxSeconds = 120;  // one loop
    std::size_t maxFrameBytes = 64u << 20;  // decoded pictures held at once (decoder + ring)
};

// One decoded picture: tightly packed RGBA (w * 4 bytes a row, top row first).
struct VideoFrame {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    double time = 0;  // video time (decoder) or play time (source) of the picture
};

// What opening found.
struct VideoInfo {
    int width = 0, height = 0;    // coded picture size, pixels
    double length = 0;            // seconds of one loop
    double frameInterval = 1 / 30.0;  // seconds between pictures (nominal)
    std::size_t decoderBytes = 0;     // the decoder's own picture memory, estimated
};

// The reason in "cannot play <file>: <reason>" warnings is a short lower-case phrase.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    // Opens path and decodes nothing yet. False with reason when the file is refused
    // (missing, empty, not an MP4, no video track, not H.264, out of the limits, truncated).
    virtual bool Open(const std::string& path, const VideoLimits& limits, std::string& reason) = 0;
    virtual const VideoInfo& Info() const = 0;
    // Size of the pictures Next produces from now on (clamped to 1..coded size).
    virtual void SetOutputSize(int w, int h) = 0;
    enum class Result { Picture, End, Failed };
    // Decodes the next picture in presentation order into out (RGBA at the output size,
    // out.time in video time). End after the last picture; Failed (reason set) when nothing
    // more can be decoded. A damaged stretch is skipped up to the next key frame and noted
    // in TakeNote.
    virtual Result Next(VideoFrame& out, std::string& reason) = 0;
    // Goes back to the key frame at or before video time t (0 restarts the loop).
    virtual bool Seek(double t) = 0;
    // A note about skipped damage since the last call ("" when none); for the main thread
    // to log.
    virtual std::string TakeNote() = 0;
    // Closes the file and frees the decoder's pictures (Open may be called again).
    virtual void Close() = 0;
};

// The decoder of this build (FFmpeg's on the desktop), or null for none.
std::unique_ptr<VideoDecoder> MakeVideoDecoder();

class VideoSource {
public:
    virtual ~VideoSource() = default;
    // Starts opening path. True when the source is usable now or soon (State says);
    // false with reason when the file is refused at once.
    virtual bool Open(const std::string& path, const VideoLimits& limits, std::string& reason) = 0;
    enum class State { Opening, Playing, Failed };
    // Failed sets reason (once the open or the decoding gave up).
    virtual State Poll(std::string& reason) = 0;
    // What opening found (all 0 while opening).
    virtual const VideoInfo& Info() const = 0;
    // The picture size wanted by the screen (the source never makes pictures larger than the
    // video's own).
    virtual void SetOutputSize(int w, int h) = 0;
    // The picture due at play time t when it is newer than the one returned last, else null
    // (the screen keeps showing what it has). Never waits on another thread; a source that
    // decodes on the calling thread decodes up to t first. The picture stays valid until
    // a later call hands out another one, or Close.
    virtual const VideoFrame* FrameDue(double t) = 0;
    // Play time at which the picture after the last one returned is due.
    virtual double NextFrameTime() const = 0;
    // A note about damage skipped since the last call ("" when none), to be logged.
    virtual std::string TakeNote() = 0;
    // Stops all work and frees the pictures (also done on destruction).
    virtual void Close() = 0;
};

// How DecodedVideo runs its decoder.
enum class VideoDecoding {
    Worker,  // on its own thread into a small ring; the main thread never waits
    Inline,  // on the calling thread, exactly up to the time asked (deterministic)
};

// The source of this build over its decoder, or null when the build has none.
std::unique_ptr<VideoSource> MakeVideoSource(VideoDecoding mode);

}  // namespace fw
