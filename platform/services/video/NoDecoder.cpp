// Builds without a video decoder: every screen of a video player draws its stand-in frame.
#include "platform/services/video/VideoSource.h"

namespace fw {

std::unique_ptr<VideoDecoder> MakeVideoDecoder() { return nullptr; }

}  // namespace fw
