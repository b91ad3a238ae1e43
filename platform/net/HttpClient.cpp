/*
 * Recognises local sources and reads them for the back-ends, with the same response fields and
 * body caps as a network answer. IsLocalSource decides by the form of the URL, LocalPathOf turns
 * it into a path, and FetchLocal copies the file into memory or through a PartFile to the
 * destination. The whole read happens inside the FetchLocal call.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/PartFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

// Only s is lowered, so prefix must be given in lower case. The cast is needed because tolower is
// undefined for negative char values.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns "file:///a/b%20c" or "file://localhost/a" into "/a/b c"; a plain path stays as it is.
// Empty when the URL names another host or decodes to a NUL byte.
std::string LocalPathOf(const std::string& url) {
    if (!StartsWithNoCase(url, "file://")) return url;
    std::string rest = url.substr(7);
    // "localhost/" has 10 characters; cutting 9 keeps the slash that starts the path.
    if (StartsWithNoCase(rest, "localhost/")) rest = rest.substr(9);
    if (rest.empty() || rest[0] != '/') return {};
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a space. An escape that is cut off or has a bad digit, such
        // as "%2" at the end or "%zz", stays as written.
        if (rest[i] == '%' && i + 2 < rest.size()) {
            const int hi = HexValue(rest[i + 1]);
            const int lo = HexValue(rest[i + 2]);
            if (hi >= 0 && lo >= 0) {
                const char c = static_cast<char>(hi * 16 + lo);
                // A NUL would end the C string given to open() early and name a different file.
                if (c == '\0') return {};
                path += c;
                i += 2;
                continue;
            }
        }
        path += rest[i];
    }
    return path;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

bool HttpClient::IsLocalSource(const std::string& url) {
    return StartsWithNoCase(url, "file://") || url.find("://") == std::string::npos;
}

HttpResponse HttpClient::FetchLocal(const std::string& url, const HttpOptions& opts) {
    HttpResponse r;
    const std::string path = LocalPathOf(url);
    if (path.empty()) {
        r.error = url.empty() ? "empty URL" : "unsupported file URL: " + url;
        return r;
    }
    // O_NONBLOCK so that a FIFO without a writer cannot hang the caller; only regular
    // files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.error = "cannot open " + path + ": " + ErrnoText();
        return r;
    }
    struct stat st {};
    // Tests the open descriptor and not the path, so the check holds for the very file that is
    // read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.error = "not a regular file: " + path;
        return r;
    }
    const bool toFile = !opts.destPath.empty();
    const std::size_t cap = opts.maxBytes ? opts.maxBytes : (toFile ? 0 : kDefaultMaxMemoryBytes);
    // Turns down an oversized source before the part file is opened.
    if (cap && static_cast<unsigned long long>(st.st_size) > cap) {
        ::close(fd);
        r.error = "response larger than " + std::to_string(cap) + " bytes: " + path;
        return r;
    }
    PartFile part;
    if (toFile && !part.Open(opts.destPath, st.st_size)) {
        ::close(fd);
        r.error = part.Error();
        return r;
    }
    char buf[64 * 1024];
    long long total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the read before any data came; trying again loses nothing.
            if (errno == EINTR) continue;
            r.error = "cannot read " + path + ": " + ErrnoText();
            break;
        }
        if (n == 0) break;
        total += n;
        // Counted again while reading, because the file may have grown since fstat.
        if (cap && static_cast<unsigned long long>(total) > cap) {
            r.error = "response larger than " + std::to_string(cap) + " bytes: " + path;
            break;
        }
        if (toFile) {
            if (!part.Write(buf, static_cast<std::size_t>(n))) {
                r.error = part.Error();
                break;
            }
        } else {
            r.body.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // Commit runs only after a read to the end without error. Any failure, its own included, leads
    // to the clean-up below, so no partial body is returned.
    if (r.error.empty() && toFile && !part.Commit()) r.error = part.Error();
    if (!r.error.empty()) {
        part.Abort();
        r.body.clear();
        return r;
    }
    r.status = 200;
    r.ok = true;
    return r;
}

}  // namespace fw
