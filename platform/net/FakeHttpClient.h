// HttpClient for tests and offline runs: answers come from a table of canned responses by
// URL and are delivered at the next Poll(), never inside Get(). A canned success with a
// destination file writes its body there the same way a real download does. Local files
// ("file://" and plain paths) are read for real. Hold() keeps requests in flight so a test
// can look at the state while a download "is running".
#pragma once
#include "platform/net/HttpClient.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace fw {

class FakeHttpClient : public HttpClient {
public:
    // The answer to every later request of url (replaces an earlier one).
    void SetResponse(const std::string& url, HttpResponse response);
    // A 200 answer with body, for short test set-ups.
    void SetBody(const std::string& url, const std::string& body);
    // While held, Poll() delivers nothing and WaitIdle() returns false at once.
    void Hold(bool hold) { hold_ = hold; }
    // Every URL asked for, oldest first.
    const std::vector<std::string>& Requests() const { return requests_; }

    RequestId Get(const std::string& url, HttpOptions opts, HttpCallback done) override;
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size() + delivering_; }
    bool WaitIdle(double maxSeconds) override;
    void CancelAll() override;

private:
    struct Pending {
        RequestId id;
        std::string url;
        HttpOptions opts;
        HttpCallback done;
    };

    HttpResponse Answer(const Pending& p) const;

    std::unordered_map<std::string, HttpResponse> canned_;
    std::vector<std::string> requests_;
    std::deque<Pending> pending_;
    std::size_t delivering_ = 0;
    unsigned cancelGeneration_ = 0;
    RequestId nextId_ = 1;
    bool hold_ = false;
};

}  // namespace fw
