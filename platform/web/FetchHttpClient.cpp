#include "platform/web/FetchHttpClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "platform/net/PartFile.h"
#include "platform/net/Url.h"
#include "platform/web/BrowserPage.h"

// Stops a request the browser is still running, so that none of its events fires again,
// before the fetch record is closed. (Closing alone leaves the request running and its
// later events would write into the freed record.)
EM_JS(void, fw_fetch_abort, (unsigned id), {
    var xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
    xhr.abort();
});

namespace fw {

namespace {

// Bytes of an error page kept in HttpResponse::body.
constexpr std::size_t kErrorPageBytes = 64 * 1024;

bool IsSuccess(int status) { return status >= 200 && status < 300; }

std::string TooLarge(std::size_t cap) {
    return "response larger than " + std::to_string(cap) + " bytes";
}

}  // namespace

struct FetchHttpClient::Transfer {
    FetchHttpClient* owner = nullptr;
    RequestId id = 0;
    HttpOptions opts;
    std::size_t cap = 0;  // largest accepted 2xx body, bytes; 0 = none
    double startMs = 0;
    emscripten_fetch_t* fetch = nullptr;

    static Transfer& Of(emscripten_fetch_t* f) { return *static_cast<Transfer*>(f->userData); }

    static void OnSuccess(emscripten_fetch_t* f) {
        Transfer& t = Of(f);
        t.fetch = f;  // also when the browser answers before emscripten_fetch returned
        HttpResponse r;
        r.status = f->status;
        const auto bytes = static_cast<std::size_t>(f->numBytes);
        if (t.cap && bytes > t.cap) {
            r.error = TooLarge(t.cap);
        } else if (!IsSuccess(r.status)) {
            r.error = "HTTP " + std::to_string(r.status);
        } else if (!t.opts.destPath.empty()) {
            PartFile part;
            if (!part.Open(t.opts.destPath, static_cast<long long>(bytes)) ||
                (bytes && !part.Write(f->data, bytes)) || !part.Commit()) {
                r.error = part.Error();
                part.Abort();
            } else {
                web::PersistStorage();  // a download into the data folder is kept too
            }
        } else {
            r.body.assign(f->data ? f->data : "", bytes);
        }
        r.ok = r.error.empty();
        if (!r.ok) r.body.clear();
        t.owner->Finish(t, std::move(r));
    }

    static void OnError(emscripten_fetch_t* f) {
        Transfer& t = Of(f);
        t.fetch = f;  // also when the browser answers before emscripten_fetch returned
        HttpResponse r;
        r.status = f->status;
        if (r.status >= 100 && r.status < 600) {
            r.error = "HTTP " + std::to_string(r.status);
            const auto bytes = static_cast<std::size_t>(f->numBytes);
            if (f->data) r.body.assign(f->data, std::min(bytes, kErrorPageBytes));
        } else {
            const double seconds = (emscripten_get_now() - t.startMs) / 1000.0;
            if (t.opts.timeoutSeconds > 0 && seconds >= t.opts.timeoutSeconds * 0.99)
                r.error = "timed out after " + std::to_string(static_cast<int>(t.opts.timeoutSeconds)) + " s";
            else
                r.error = "network error: the server is unreachable or does not allow this page (CORS)";
            r.status = 0;
        }
        t.owner->Finish(t, std::move(r));
    }

    static void OnProgress(emscripten_fetch_t* f) {
        Transfer& t = Of(f);
        t.fetch = f;  // also when the browser answers before emscripten_fetch returned
        if (!t.cap || !IsSuccess(f->status)) return;
        const auto seen = std::max<unsigned long long>(f->totalBytes, f->dataOffset + f->numBytes);
        if (seen <= t.cap) return;
        // Stop reading at once rather than after the whole body arrived.
        HttpResponse r;
        r.status = f->status;
        r.error = TooLarge(t.cap) + " (" + std::to_string(seen) + " announced)";
        t.owner->Finish(t, std::move(r));
    }

    // Ends the browser's side of the request: stops it if it still runs, frees the record.
    void Close() {
        if (!fetch) return;
        if (fetch->readyState != 4) {  // not done: stop it before freeing the record
            fw_fetch_abort(fetch->id);
            fetch->__attributes.onerror = nullptr;
            fetch->__attributes.onsuccess = nullptr;
            fetch->__attributes.onprogress = nullptr;
        }
        emscripten_fetch_close(fetch);
        fetch = nullptr;
    }
};

std::unique_ptr<HttpClient> CreateNetworkHttpClient() { return std::make_unique<FetchHttpClient>(); }

FetchHttpClient::~FetchHttpClient() { CancelAll(); }

RequestId FetchHttpClient::Get(const std::string& url, HttpOptions opts, HttpCallback done) {
    const RequestId id = nextId_++;
    callbacks_[id] = std::move(done);
    if (IsLocalSource(url)) {
        done_.emplace_back(id, FetchLocal(url, opts));
        return id;
    }
    if (!IsHttpUrl(url)) {
        HttpResponse r;
        r.error = "unsupported URL: " + url;
        done_.emplace_back(id, std::move(r));
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->owner = this;
    t->id = id;
    t->cap = opts.maxBytes ? opts.maxBytes : (opts.destPath.empty() ? kDefaultMaxMemoryBytes : 0);
    t->opts = std::move(opts);
    t->startMs = emscripten_get_now();

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.userData = t.get();
    attr.onsuccess = &Transfer::OnSuccess;
    attr.onerror = &Transfer::OnError;
    attr.onprogress = &Transfer::OnProgress;
    if (t->opts.timeoutSeconds > 0)
        attr.timeoutMSecs = static_cast<unsigned long>(std::min(t->opts.timeoutSeconds, 86400.0) * 1000.0);
    running_[id] = std::move(t);
    emscripten_fetch_t* f = emscripten_fetch(&attr, url.c_str());
    auto it = running_.find(id);  // gone when it failed at once
    if (it != running_.end()) it->second->fetch = f;
    return id;
}

void FetchHttpClient::Finish(Transfer& t, HttpResponse response) {
    const RequestId id = t.id;
    done_.emplace_back(id, std::move(response));
    t.Close();
    running_.erase(id);  // frees t
}

void FetchHttpClient::Poll() {
    std::deque<std::pair<RequestId, HttpResponse>> batch;
    batch.swap(done_);
    for (auto& [id, response] : batch) {
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) continue;  // cancelled
        HttpCallback callback = std::move(it->second);
        callbacks_.erase(it);
        if (callback) callback(response);
    }
}

bool FetchHttpClient::WaitIdle(double) {
    Poll();
    return callbacks_.empty();
}

void FetchHttpClient::CancelAll() {
    for (auto& [id, t] : running_) t->Close();
    running_.clear();
    done_.clear();
    callbacks_.clear();
}

}  // namespace fw
