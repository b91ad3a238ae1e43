// The browser's back-end of HttpClient (browser build only): every request goes through the
// browser's own networking (emscripten's fetch API), with the rules of the desktop's
// back-end: only http and https URLs (the browser follows redirects, to http and https
// only, and checks certificates itself), the same size caps, the same error texts, and a
// download into a file is written through a part file only once the whole body arrived
// with a 2xx answer. Local files ("file://" and plain paths) read the page's file system.
//
// Answers arrive between frames (the browser cannot wait inside a call): WaitIdle only
// delivers what already arrived, and CanWait() is false. A cross-origin server must allow
// the page (CORS) for its answer to be readable.
#pragma once
#include "platform/net/HttpClient.h"

#include <deque>
#include <memory>
#include <unordered_map>

namespace fw {

class FetchHttpClient : public HttpClient {
public:
    FetchHttpClient() = default;
    // Aborts every request in flight.
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    RequestId Get(const std::string& url, HttpOptions opts, HttpCallback done) override;
    void Poll() override;
    std::size_t InFlight() const override { return callbacks_.size(); }
    bool WaitIdle(double maxSeconds) override;
    bool CanWait() const override { return false; }
    void CancelAll() override;

    struct Transfer;  // one request in the browser (FetchHttpClient.cpp)

private:
    friend struct Transfer;
    void Finish(Transfer& t, HttpResponse response);

    std::unordered_map<RequestId, HttpCallback> callbacks_;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> running_;
    std::deque<std::pair<RequestId, HttpResponse>> done_;
    RequestId nextId_ = 1;
};

}  // namespace fw
