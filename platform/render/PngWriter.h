// PNG files of RGB24 (or RGBA) pixels, written so that a reader never sees half a file.
#pragma once
#include <cstdint>
#include <string>

namespace fw {

// Writes w x h tightly packed RGB24 pixels to path as PNG: encoded in memory, written to a
// temporary file in the same folder, flushed, synced and renamed over path, so path is either
// the old file or the whole new one. False with a reason in error (missing or read-only
// folder, full disk...). Needs no Renderer.
bool SavePNG_RGB24(const std::string& path, const uint8_t* rgb, int w, int h,
                   std::string* error);
// The same for RGBA pixels (4 bytes a pixel, not premultiplied); the PNG keeps the alpha.
bool SavePNG_RGBA32(const std::string& path, const uint8_t* rgba, int w, int h,
                    std::string* error);

}  // namespace fw
