// HTTP access of the engine. Game code starts a GET and gets its result in a callback that
// always runs on the calling (main) thread, inside Poll() or WaitIdle(), never sooner and
// never from another thread. Back-ends: CurlHttpClient (real network, one worker thread),
// FetchHttpClient (the browser's networking, browser build) and FakeHttpClient (canned
// answers for tests). Every back-end also reads local files:
// "file://" URLs and plain paths complete at the next Poll() through the same callback.
//
// A request may stream its body into a file (video cache): the bytes go to "<path>.part",
// which is synced and renamed to <path> only when a 2xx answer arrived whole; any failure
// deletes the part file, so <path> either holds a complete body or is left untouched.
//
// All calls are for one thread (the main loop); no call blocks except WaitIdle().
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fw {

// Identifies one request of one client; 0 is never handed out.
using RequestId = std::uint64_t;

// How a request runs.
struct HttpOptions {
    double timeoutSeconds = 30.0;  // whole request, seconds; 0 or less = no overall bound
    std::string destPath;          // when set, the body is written to this file, not to body
    std::size_t maxBytes = 0;      // largest accepted body, bytes; 0 = no limit for files,
                                   // kDefaultMaxMemoryBytes for bodies kept in memory
};

// Most network requests of one client that run at once; the others wait in order.
inline constexpr std::size_t kMaxParallel = 4;

// Body cap of in-memory answers when HttpOptions::maxBytes is 0, bytes.
inline constexpr std::size_t kDefaultMaxMemoryBytes = 64u * 1024u * 1024u;

// The end of a request.
struct HttpResponse {
    int status = 0;     // HTTP status of the final answer (after redirects); 0 when none arrived
    std::string body;   // body text; with destPath empty on success (the bytes are in the file)
                        // and, on an HTTP error status, the start of the error page
    std::string error;  // empty on success, else why the request failed
    bool ok = false;    // transport fine, status 2xx, body complete (and file in place)
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts a GET of url (http, https, file:// or a local path); done runs later in Poll().
    virtual RequestId Get(const std::string& url, HttpOptions opts, HttpCallback done) = 0;
    // Runs the callbacks of requests that ended since the last call; call once per frame.
    virtual void Poll() = 0;
    // Number of requests whose callback has not run yet.
    virtual std::size_t InFlight() const = 0;
    // Blocks up to maxSeconds of real time, running callbacks, until nothing is in flight;
    // true when idle at return.
    virtual bool WaitIdle(double maxSeconds) = 0;
    // Drops every request in flight: their callbacks never run and their part files go.
    virtual void CancelAll() = 0;
    // False where answers arrive only between frames (the browser): WaitIdle then only
    // delivers what already arrived, and callers should not loop on it.
    virtual bool CanWait() const { return true; }

    // True when url names a local file ("file://..." or a string without "scheme://").
    static bool IsLocalSource(const std::string& url);
    // Reads a local source now, honouring destPath and maxBytes; status 200 on success.
    static HttpResponse FetchLocal(const std::string& url, const HttpOptions& opts);
};

// The platform's network back-end: CurlHttpClient on the desktop, FetchHttpClient in the
// browser.
std::unique_ptr<HttpClient> CreateNetworkHttpClient();

}  // namespace fw
