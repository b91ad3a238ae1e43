// The video back-end of builds that decode themselves: the build's decoder (FFmpeg's, or none)
// run by DecodedVideo. A build whose platform plays videos itself (a browser's video element)
// compiles its own MakeVideoSource in place of this file.
#include "platform/services/video/DecodedVideo.h"

namespace fw {

std::unique_ptr<VideoSource> MakeVideoSource(VideoDecoding mode) {
    std::unique_ptr<VideoDecoder> decoder = MakeVideoDecoder();
    if (!decoder) return nullptr;
    return std::make_unique<DecodedVideo>(std::move(decoder), mode);
}

}  // namespace fw
