/*
 * Carries each network request from the main thread to a worker and its result back. Get stores
 * the callback under a new id and queues a job; WorkerLoop turns jobs into curl transfers, OnWrite
 * takes their bytes, Finish judges the outcome and PushDone queues the response for Poll, which
 * runs the callback. Only the two queues, the cancel mark and the stop flag cross threads, under
 * mutex_. Callbacks stay on the main thread, so a response whose id has no callback left is
 * dropped.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/core/LoopWake.h"
#include "platform/net/PartFile.h"
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace fw {

namespace {

// Bytes of an error page kept in HttpResponse::body; the rest is not read.
constexpr std::size_t kErrorPageBytes = 64 * 1024;
constexpr int kMaxRedirects = 5;

// Curl holds raw pointers to this object and to its errbuf, so it must not move while the transfer
// lives; the worker keeps each one behind a unique_ptr for that reason.
struct Transfer {
    RequestId id = 0;
    HttpOptions opts;
    CURL* easy = nullptr;
    char errbuf[CURL_ERROR_SIZE] = {};
    std::size_t cap = 0;      // largest accepted 2xx body, bytes; 0 = none
    bool begun = false;       // the first body byte (or the end) was seen
    bool intoFile = false;    // the 2xx body goes to the part file
    long status = 0;          // status of the answer whose body is arriving
    long long received = 0;   // 2xx body bytes taken
    std::string body;
    std::string localError;   // our own reason to stop, over curl's
    PartFile part;
};

bool IsSuccess(long status) { return status >= 200 && status < 300; }

// Called once the headers of the final answer are in: checks the announced length against
// the caps and the free disk space and opens the part file.
bool BeginBody(Transfer& t) {
    // Set before the checks, so a refused body is not begun a second time.
    t.begun = true;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.status);
    if (!IsSuccess(t.status)) return true;
    // Stays negative when the server announces no length; the cap test then passes here and
    // OnWrite enforces the cap on the bytes that arrive.
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (t.cap && length > static_cast<curl_off_t>(t.cap)) {
        t.localError = "response larger than " + std::to_string(t.cap) + " bytes (" +
                       std::to_string(static_cast<long long>(length)) + " announced)";
        return false;
    }
    if (!t.opts.destPath.empty()) {
        if (!t.part.Open(t.opts.destPath, static_cast<long long>(length))) {
            t.localError = t.part.Error();
            return false;
        }
        t.intoFile = true;
    }
    return true;
}

// Returning anything but len makes curl end the transfer with a write error; localError then
// carries the real reason to Finish.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t len = size * count;
    if (!t.begun && !BeginBody(t)) return 0;
    if (!IsSuccess(t.status)) {
        // Keep the start of an error page for the log; stop reading beyond it.
        const std::size_t room = kErrorPageBytes - std::min(kErrorPageBytes, t.body.size());
        // With 60000 bytes kept, room is 5536: a 16384 byte chunk adds 5536 and ends the transfer.
        // Finish tests the status before curl's result, so a 404 cut off this way is still
        // reported as "HTTP 404".
        t.body.append(data, std::min(room, len));
        return len > room ? 0 : len;
    }
    t.received += static_cast<long long>(len);
    if (t.cap && static_cast<unsigned long long>(t.received) > t.cap) {
        t.localError = "response larger than " + std::to_string(t.cap) + " bytes";
        return 0;
    }
    if (t.intoFile) {
        if (!t.part.Write(data, len)) {
            t.localError = t.part.Error();
            return 0;
        }
    } else {
        t.body.append(data, len);
    }
    return len;
}

bool Setup(Transfer& t, const std::string& url) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
    // Curl must not use signals for its timeouts, because it runs here on a worker thread of a
    // larger process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Fumewick/1.0");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS,
                     static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    // The library's defaults, spelled out: the server's certificate and name are checked.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (t.opts.timeoutSeconds > 0) {
        const double ms = std::min(t.opts.timeoutSeconds * 1000.0, 86400.0 * 1000.0);
        // Zero would mean no timeout to curl, so 0.0004 seconds becomes 1 ms. The one-day ceiling,
        // 86400000 ms, fits even a 32-bit long.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(ms)));
    }
    // A transfer that stalls for a minute is dead even without an overall bound.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
    return true;
}

HttpResponse Finish(Transfer& t, CURLcode result) {
    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    // The order of these tests decides which message wins: our own reason, then an error status,
    // then curl's failure.
    if (!t.localError.empty()) {
        r.error = t.localError;
    } else if (status >= 400 || (status > 0 && status < 200)) {
        r.error = "HTTP " + std::to_string(status);
    } else if (result != CURLE_OK) {
        r.error = t.errbuf[0] ? std::string(t.errbuf) : curl_easy_strerror(result);
    } else if (!IsSuccess(status)) {
        // Reached when curl is content but the answer is no success, such as a 3xx that names no
        // new location.
        r.error = "HTTP " + std::to_string(status);
    } else {
        // OnWrite never ran, so the part file is opened here; otherwise an empty download would
        // leave no file to commit.
        if (!t.begun && !BeginBody(t)) r.error = t.localError;  // empty body
        curl_off_t length = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // Setup asks for no content decoding, so the bytes taken and the announced length count
        // the same thing.
        if (r.error.empty() && length >= 0 && t.received != static_cast<long long>(length)) {
            r.error = "body cut short: " + std::to_string(t.received) + " of " +
                      std::to_string(static_cast<long long>(length)) + " bytes";
        }
        // Commit comes last, so that a body failing a check above never takes the destination's
        // place.
        if (r.error.empty() && t.intoFile && !t.part.Commit()) r.error = t.part.Error();
    }
    if (r.error.empty()) {
        r.ok = true;
        r.body = std::move(t.body);
    } else {
        t.part.Abort();
        if (!IsSuccess(status)) r.body = std::move(t.body);  // the error page, if any
    }
    return r;
}

// The handle must leave the multi handle before it is cleaned up. This also runs after a
// successful Finish, so it relies on Abort leaving a committed file alone.
void Release(CURLM* multi, Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    t.part.Abort();
}

}  // namespace

std::unique_ptr<HttpClient> CreateNetworkHttpClient() { return std::make_unique<CurlHttpClient>(); }

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

// The join must come before the multi handle is cleaned up, since the worker still releases its
// transfers on it while leaving. Callbacks not yet run are dropped.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    Wake();
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::Wake() {
    // curl_multi_wakeup may be called from another thread. If the worker is not polling yet, its
    // next poll returns at once, so a job queued just before is not left waiting.
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::PushDone(RequestId id, HttpResponse response) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_.push_back(Done{id, std::move(response)});
    }
    doneCv_.notify_all();
    LoopWake::Now();  // the response is delivered in the next frame's Poll
}

void CurlHttpClient::StartWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
}

RequestId CurlHttpClient::Get(const std::string& url, HttpOptions opts, HttpCallback done) {
    // Ids only grow, and CancelAll depends on it to tell old requests from new ones.
    const RequestId id = nextId_++;
    callbacks_[id] = std::move(done);
    if (IsLocalSource(url)) {
        // The read happens during this call, on the main thread; only the callback is put off
        // until Poll.
        PushDone(id, FetchLocal(url, opts));
        return id;
    }
    if (!IsHttpUrl(url) || !multi_) {
        HttpResponse r;
        r.error = multi_ ? "unsupported URL: " + url : "network layer failed to start";
        PushDone(id, std::move(r));
        return id;
    }
    StartWorker();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{id, url, std::move(opts)});
    }
    Wake();
    return id;
}

void CurlHttpClient::Poll() {
    std::deque<Done> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole queue frees the mutex before callbacks run, as they may call Get or
        // CancelAll, which lock it. Answers queued meanwhile wait for the next Poll.
        batch.swap(done_);
    }
    for (Done& d : batch) {
        auto it = callbacks_.find(d.id);
        if (it == callbacks_.end()) continue;  // cancelled
        // Moved out and erased first, because the callback may change the map, and InFlight should
        // no longer count this request.
        HttpCallback callback = std::move(it->second);
        callbacks_.erase(it);
        if (callback) callback(d.response);
    }
}

bool CurlHttpClient::WaitIdle(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    // Bounded so that the conversion to clock ticks cannot overflow.
    const double bounded = std::clamp(maxSeconds, 0.0, 1.0e6);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(bounded));
    for (;;) {
        Poll();
        if (callbacks_.empty()) return true;
        std::unique_lock<std::mutex> lock(mutex_);
        if (!doneCv_.wait_until(lock, deadline, [this] { return !done_.empty(); })) {
            // Poll locks the same mutex, so it must be released first. This last Poll picks up an
            // answer that came in right at the deadline.
            lock.unlock();
            Poll();
            return callbacks_.empty();
        }
    }
}

void CurlHttpClient::CancelAll() {
    callbacks_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // After requests 1 to 3 this is 3: the worker drops those, while the next request, 4, goes
        // ahead. Jobs still queued are left for the worker to discard.
        cancelUpTo_ = nextId_ - 1;
        done_.clear();
    }
    Wake();
}

void CurlHttpClient::WorkerLoop() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Connections (and part files) stay within kMaxParallel; the other jobs wait their turn.
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(kMaxParallel));
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(kMaxParallel));
    std::vector<std::unique_ptr<Transfer>> active;
    std::deque<Job> waiting;
    for (;;) {
        std::deque<Job> fresh;
        RequestId cancelUpTo = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) break;
            for (Job& j : jobs_) waiting.push_back(std::move(j));
            jobs_.clear();
            cancelUpTo = cancelUpTo_;
        }
        // Three active transfers leave room for one fresh job. Cancelled transfers still count
        // here, and the check at the loop's end fills the slots they free.
        while (!waiting.empty() && active.size() + fresh.size() < kMaxParallel) {
            fresh.push_back(std::move(waiting.front()));
            waiting.pop_front();
        }
        // Cancelled transfers are released here because only the worker may touch their curl
        // handles.
        for (auto it = active.begin(); it != active.end();) {
            if ((*it)->id <= cancelUpTo) {
                Release(multi, **it);
                it = active.erase(it);
            } else {
                ++it;
            }
        }
        for (Job& job : fresh) {
            if (job.id <= cancelUpTo) continue;
            auto t = std::make_unique<Transfer>();
            t->id = job.id;
            t->opts = std::move(job.opts);
            // Without maxBytes, a body kept in memory is capped at 67108864 bytes and a file gets
            // 0, meaning no cap.
            t->cap = t->opts.maxBytes
                         ? t->opts.maxBytes
                         : (t->opts.destPath.empty() ? kDefaultMaxMemoryBytes : 0);
            if (!Setup(*t, job.url) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                Release(multi, *t);
                HttpResponse r;
                r.error = "could not start the transfer of " + job.url;
                PushDone(job.id, std::move(r));
                continue;
            }
            active.push_back(std::move(t));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied now, since msg is no longer valid once Release removes the handle.
            const CURLcode result = msg->data.result;
            auto it = std::find_if(active.begin(), active.end(),
                                   [easy](const auto& t) { return t->easy == easy; });
            if (it == active.end()) continue;
            HttpResponse r = Finish(**it, result);
            const RequestId id = (*it)->id;
            Release(multi, **it);
            active.erase(it);
            PushDone(id, std::move(r));
        }
        for (auto it = waiting.begin(); it != waiting.end();)
            it = it->id <= cancelUpTo ? waiting.erase(it) : it + 1;
        // A slot came free: start the next job without waiting for the network.
        if (!waiting.empty() && active.size() < kMaxParallel) continue;
        // Sleeps until a socket is ready, Wake is called or a second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Nothing is queued for these transfers; their handles and part files are just given up.
    for (auto& t : active) Release(multi, *t);
}

}  // namespace fw
