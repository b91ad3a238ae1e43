// The network back-end of HttpClient. One worker thread drives all transfers side by side
// through a curl multi handle, at most kMaxParallel at once (the others wait in order);
// finished requests wait in a queue until the main thread calls
// Poll(). Server certificates are always checked, at most 5 redirects are followed and only
// http and https are spoken (redirects included). File downloads stream into a part file on
// the worker and check the free disk space against the announced length first.
//
// The worker starts with the first network request; local files never need it.
#pragma once
#include "platform/net/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace fw {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    // Stops the worker; transfers still running are dropped with their part files.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId Get(const std::string& url, HttpOptions opts, HttpCallback done) override;
    void Poll() override;
    std::size_t InFlight() const override { return callbacks_.size(); }
    bool WaitIdle(double maxSeconds) override;
    void CancelAll() override;

private:
    struct Job {
        RequestId id;
        std::string url;
        HttpOptions opts;
    };
    struct Done {
        RequestId id;
        HttpResponse response;
    };

    void StartWorker();
    void WorkerLoop();
    void Wake();
    void PushDone(RequestId id, HttpResponse response);

    // Main thread only.
    std::unordered_map<RequestId, HttpCallback> callbacks_;
    RequestId nextId_ = 1;

    // Shared with the worker, guarded by mutex_.
    std::mutex mutex_;
    std::condition_variable doneCv_;
    std::deque<Job> jobs_;
    std::deque<Done> done_;
    RequestId cancelUpTo_ = 0;
    bool stop_ = false;

    void* multi_ = nullptr;  // CURLM*, used by the worker only (wake-ups aside)
    std::thread worker_;
};

}  // namespace fw
