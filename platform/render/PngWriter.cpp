/*
 * Encodes raw pixels as PNG into a growing memory buffer, then swaps the finished bytes into place
 * on disk. SavePNG does the work for both public functions, which differ in pixel format and bytes
 * per pixel. SDL_image writes through SDL_RWops callbacks onto a MemBuf, so the disk is not
 * touched until encoding has succeeded. The bytes then go to a temporary file beside the target,
 * and the order write, fsync, close, rename matters: path must not change before the new file is
 * complete.
 */
#include "platform/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace fw {
namespace {

// In-memory SDL_RWops for PNG encoding.
struct MemBuf {
    std::vector<uint8_t> data;
    size_t pos = 0;
};

MemBuf* BufOf(SDL_RWops* rw) { return static_cast<MemBuf*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL MemSize(SDL_RWops* rw) { return static_cast<Sint64>(BufOf(rw)->data.size()); }
// Seeking past the end is allowed; a later MemWrite fills the gap with zeros when it grows the
// buffer.
Sint64 SDLCALL MemSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemBuf* b = BufOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? (Sint64)b->pos
                                                                   : (Sint64)b->data.size();
    Sint64 p = base + offset;
    if (p < 0) return SDL_SetError("seek before start");
    b->pos = static_cast<size_t>(p);
    return p;
}
size_t SDLCALL MemRead(SDL_RWops* rw, void* ptr, size_t size, size_t num) {
    MemBuf* b = BufOf(rw);
    if (size == 0 || b->pos >= b->data.size()) return 0;
    // Whole items only: with 10 bytes left and size 4 this reads 2 items and leaves 2 bytes.
    size_t n = std::min(num, (b->data.size() - b->pos) / size);
    std::memcpy(ptr, b->data.data() + b->pos, n * size);
    b->pos += n * size;
    return n;
}
size_t SDLCALL MemWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t num) {
    MemBuf* b = BufOf(rw);
    size_t n = size * num;
    // Grows only when the write runs past the end, so writing after a seek back overwrites in
    // place.
    if (b->pos + n > b->data.size()) b->data.resize(b->pos + n);
    std::memcpy(b->data.data() + b->pos, ptr, n);
    b->pos += n;
    return num;
}
int SDLCALL MemClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// One write may take just part of the bytes, so this loops until none are left and retries after a
// signal.
bool WriteAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t k = ::write(fd, p, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (k == 0) {
            // A zero result sets no errno, so one is supplied for the caller's message.
            errno = ENOSPC;
            return false;
        }
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

bool SavePNG(const std::string& path, const uint8_t* rgb, int w, int h, Uint32 format,
             int bytesPerPixel, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Log::Error("Screenshot: " + why);
        return false;
    };
    if (!rgb || w < 1 || h < 1) return fail("no pixels to save for " + path);
    if (path.empty()) return fail("empty file name");

    // Encode in memory first so a write failure can be told apart and nothing half-written
    // is ever left under the real name.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), w, h,
                                                        bytesPerPixel * 8, w * bytesPerPixel,
                                                        format);
    if (!s) return fail(std::string("cannot wrap pixels: ") + SDL_GetError());
    MemBuf buf;
    buf.data.reserve(size_t(w) * h);
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        return fail("out of memory");
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = MemSize;
    rw->seek = MemSeek;
    rw->read = MemRead;
    rw->write = MemWrite;
    rw->close = MemClose;
    rw->hidden.unknown.data1 = &buf;
    IMG_Init(IMG_INIT_PNG);
    int rc = IMG_SavePNG_RW(s, rw, 0);
    // The 0 passed above leaves rw to this function; buf is a local and outlives it.
    SDL_FreeRW(rw);
    SDL_FreeSurface(s);
    if (rc != 0 || buf.data.empty())
        return fail("cannot encode PNG for " + path + ": " + IMG_GetError());

    static unsigned counter = 0;
    // Process id and counter keep concurrent processes and repeated calls apart; the same folder
    // keeps the rename within one file system.
    std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + path + ": " + std::strerror(errno));
    auto abandon = [&](const char* what) {
        // Built first, because close and unlink may change errno.
        std::string why = std::string("cannot ") + what + " " + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return fail(why);
    };
    if (!WriteAll(fd, buf.data.data(), buf.data.size())) return abandon("write");
    // EINVAL and EROFS mean that the descriptor does not support syncing, which is no reason to
    // give up.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return abandon("flush");
    int closeRc = ::close(fd);
    // Keeps abandon from closing the descriptor a second time.
    fd = -1;
    if (closeRc != 0) return abandon("close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon("rename into");
    // Make the rename itself durable; a folder that cannot be opened is not an error.
    std::string dir = ".";
    // "shots/a.png" gives "shots", "/a.png" gives "/", and "a.png" keeps ".".
    if (size_t slash = path.find_last_of('/'); slash != std::string::npos)
        dir = slash == 0 ? "/" : path.substr(0, slash);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (error) error->clear();
    return true;
}

}  // namespace

bool SavePNG_RGB24(const std::string& path, const uint8_t* rgb, int w, int h,
                   std::string* error) {
    return SavePNG(path, rgb, w, h, SDL_PIXELFORMAT_RGB24, 3, error);
}

bool SavePNG_RGBA32(const std::string& path, const uint8_t* rgba, int w, int h,
                    std::string* error) {
    return SavePNG(path, rgba, w, h, SDL_PIXELFORMAT_RGBA32, 4, error);
}

}  // namespace fw
