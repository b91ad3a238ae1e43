/*
 * Fetches a flat JSON document of settings and serves its values over a set of defaults, and also
 * holds the completion queue that delivers asynchronous results. Values move in steps: FetchAsync
 * fills fetched_, ActivateFetched copies that to active_, and GetValue looks in active_ before
 * defaults_. Callers that ask during a fetch gather in waiting_ and share its result. generation_
 * and life_ let late answers be recognised and dropped after a cancel or the destruction of the
 * object. Posted completions run when PollServiceCompletions is called.
 */
#include "platform/services/RemoteConfig.h"

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/core/JsonLimits.h"
#include "platform/core/Log.h"
#include "platform/core/LoopWake.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

namespace fw {

namespace {

// --- completion queue -------------------------------------------------------------------

struct CompletionQueue {
    // Guards items, so completions can be posted from a thread other than the polling one.
    std::mutex mutex;
    std::deque<std::function<void()>> items;
};

CompletionQueue& Completions() {
    // Built at first use, so code that runs during static initialisation can already post.
    static CompletionQueue q;
    return q;
}

std::mutex g_dependencyMutex;
DependencyStatus g_dependencyStatus = DependencyStatus::Available;

// Wall-clock seconds since the Unix epoch, the base of fetchTime and throttledEndTime.
double UnixNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}


// Walks the error tree depth first, parents before children. An error A holding B and C, where C
// holds D, gives A, B, C, D. A parent without text is left out and only its children appear, while
// a leaf is kept even when its text is empty.
void FlattenInto(const std::vector<ServiceError>& errors, std::vector<ServiceError>& out) {
    for (const ServiceError& e : errors) {
        if (e.inner.empty()) {
            out.push_back(e);
            continue;
        }
        if (!e.text.empty()) {
            ServiceError own = e;
            // Emptied because the inner errors are added to the flat list on their own.
            own.inner.clear();
            out.push_back(std::move(own));
        }
        FlattenInto(e.inner, out);
    }
}

}  // namespace

std::vector<ServiceError> ServiceTask::Flatten() const {
    std::vector<ServiceError> out;
    FlattenInto(errors, out);
    return out;
}

ServiceTask ServiceTask::Faulted(std::string text) {
    ServiceTask t;
    t.status = TaskStatus::Faulted;
    t.errors.push_back(ServiceError{std::move(text), false, 0, {}});
    return t;
}

void PostServiceCompletion(std::function<void()> fn) {
    // An empty function would throw when the poll calls it, so it is dropped here.
    if (!fn) return;
    auto& q = Completions();
    {
        std::lock_guard lock(q.mutex);
        q.items.push_back(std::move(fn));
    }
    LoopWake::Now();  // delivered in the next frame
}

// Runs completions in the order posted, including those posted by a completion during this same
// call. What remains past the bound stays queued for the next call.
int PollServiceCompletions() {
    auto& q = Completions();
    int ran = 0;
    // Bounded so that a completion that keeps posting itself cannot hold the frame forever.
    for (int i = 0; i < 100000; ++i) {
        // Moved out under the lock and run after it is released: a completion may post another
        // one, which takes the same mutex and would deadlock.
        std::function<void()> next;
        {
            std::lock_guard lock(q.mutex);
            if (q.items.empty()) break;
            next = std::move(q.items.front());
            q.items.pop_front();
        }
        next();
        ++ran;
    }
    return ran;
}

std::size_t PendingServiceCompletions() {
    auto& q = Completions();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status;
    {
        std::lock_guard lock(g_dependencyMutex);
        // The status is read at the time of the call, so a change before delivery does not alter
        // this answer.
        status = g_dependencyStatus;
    }
    PostServiceCompletion([done = std::move(done), status] {
        if (done) done(status);
    });
}

void SetDependencyStatusForChecks(DependencyStatus status) {
    std::lock_guard lock(g_dependencyMutex);
    g_dependencyStatus = status;
}

// --- RemoteConfig -------------------------------------------------------------------------

RemoteConfig::~RemoteConfig() { CancelFetch(); }

RemoteConfig& RemoteConfig::Default() {
    static RemoteConfig config;
    return config;
}

void RemoteConfig::SetSource(const std::string& source) {
    // An empty source is accepted and means that the defaults are the values. A fetch under way
    // keeps its own copy of the old source.
    if (source.empty() || IsHttpUrl(source) || HttpClient::IsLocalSource(source)) {
        source_ = source;
        return;
    }
    Log::Warning("Remote config: refused source " + Printable(source) +
                 " (only http, https and local files); the defaults stay");
    // A refused source also drops the previous one, so the next fetch takes the path without a
    // source.
    source_.clear();
}

void RemoteConfig::SetHttpClient(HttpClient* client) {
    // Setting the same client again must not cancel a fetch that is running on it.
    if (client == client_) return;
    CancelFetch();
    client_ = client;
}

void RemoteConfig::SetDefaultsAsync(std::vector<std::pair<std::string, std::string>> defaults,
                                    TaskCallback done) {
    // Replaces the whole set at once, before the completion is delivered. If a key is listed
    // twice, the later text wins.
    defaults_.clear();
    for (auto& [key, text] : defaults) defaults_[key] = std::move(text);
    PostServiceCompletion([done = std::move(done)] {
        if (done) done(ServiceTask::Completed());
    });
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, TaskCallback done) {
    // A non-empty waiting_ is the mark of a fetch under way. Even an empty callback is stored,
    // since its entry is what keeps that mark.
    const bool first = waiting_.empty();
    waiting_.push_back(std::move(done));
    // A caller that joins gets the result of the running fetch; its own cacheExpirationSeconds is
    // not looked at.
    if (!first) return;  // joins the fetch under way
    const unsigned gen = ++generation_;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    const double now = UnixNow();

    std::weak_ptr<char> alive = life_;
    // Used where the outcome is known at once, so that callbacks still run from the queue and not
    // inside FetchAsync. Until then waiting_ stays filled and further calls join.
    auto finishLater = [this, gen, alive](ServiceTask task) {
        PostServiceCompletion([this, gen, alive, task = std::move(task)] {
            // The life check must come first, because generation_ is read through this, which may
            // be gone.
            if (!alive.expired() && gen == generation_) FinishFetch(task);
        });
    };

    // Tested before the cache age, so a throttled period fails the fetch even when the values are
    // still fresh.
    if (info_.throttledEndTime > now) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        finishLater(ServiceTask::Faulted("fetch throttled"));
        return;
    }
    // With an expiry of 3600 and values fetched 1000 seconds ago, 1000 < 3600 completes without a
    // request. An expiry of 0 skips the cache, and so does a fetchTime of 0. fetchedFresh_ is left
    // alone, so values already activated do not count as new.
    if (cacheExpirationSeconds > 0 && info_.fetchTime > 0 &&
        now - info_.fetchTime < cacheExpirationSeconds) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        finishLater(ServiceTask::Completed());
        return;
    }
    if (source_.empty()) {
        Log::Info("Remote config: no source set, the defaults are the values");
        // Empty but marked fresh: the next ActivateFetched clears active_, and lookups fall back
        // to the defaults.
        fetched_.clear();
        fetchedFresh_ = true;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = now;
        finishLater(ServiceTask::Completed());
        return;
    }
    if (!client_) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        finishLater(ServiceTask::Faulted("no HTTP client for " + source_));
        return;
    }

    HttpOptions opts;
    opts.timeoutSeconds = 30;
    opts.maxBytes = kMaxDocumentBytes;
    // Copied for the answer's log lines, because source_ may change while the request runs.
    const std::string source = source_;
    Log::Info("Remote config: fetching " + Printable(source));
    client_->Get(source, opts, [this, gen, alive, source](const HttpResponse& r) {
        // Drops an answer that arrives after a cancel or after a newer fetch began; its callers
        // were already given Canceled.
        if (alive.expired() || gen != generation_) return;
        if (r.status == 429) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            // Until this time FetchAsync fails without sending a request.
            info_.throttledEndTime = UnixNow() + kThrottleSeconds;
            Log::Warning("Remote config: the server throttles fetches (HTTP 429)");
            FinishFetch(ServiceTask::Faulted("HTTP 429: too many requests"));
            return;
        }
        std::map<std::string, std::string> values;
        std::string error = r.error;
        // Parses into a local map, so a failed download or a bad document leaves fetched_, active_
        // and fetchTime as they were.
        if (r.ok && !ParseDocument(r.body, values, error)) error = "bad document: " + error;
        if (!r.ok || !error.empty()) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            Log::Warning("Remote config: fetch of " + Printable(source) +
                         " failed: " + Printable(error));
            FinishFetch(ServiceTask::Faulted(error));
            return;
        }
        fetched_ = std::move(values);
        fetchedFresh_ = true;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = UnixNow();
        Log::Info("Remote config: fetched " + std::to_string(fetched_.size()) + " value(s)");
        FinishFetch(ServiceTask::Completed());
    });
}

void RemoteConfig::FinishFetch(const ServiceTask& task) {
    std::vector<TaskCallback> callbacks;
    // Emptied before the callbacks run, so a callback that calls FetchAsync starts a new fetch
    // instead of joining the one that has just ended.
    callbacks.swap(waiting_);
    for (auto& cb : callbacks)
        if (cb) cb(task);
}

void RemoteConfig::CancelFetch() {
    if (waiting_.empty()) return;
    // Also invalidates a result that finishLater has queued but not yet delivered. The HTTP
    // request itself is not stopped.
    ++generation_;  // the answer of the fetch under way is ignored from now on
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Invalid;
    std::vector<TaskCallback> callbacks;
    callbacks.swap(waiting_);
    // The lambda owns the callbacks and does not use this, so they are still told of the cancel
    // when it comes from the destructor.
    PostServiceCompletion([callbacks = std::move(callbacks)] {
        for (auto& cb : callbacks)
            if (cb) cb(ServiceTask::Canceled());
    });
}

// Replaces the active set as a whole: a key missing from the new document loses its old remote
// value and falls back to its default. False means that nothing was fetched since the last
// activation.
bool RemoteConfig::ActivateFetched() {
    if (!fetchedFresh_) return false;
    active_ = fetched_;
    fetchedFresh_ = false;
    return true;
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(defaults_.size() + active_.size());
    auto d = defaults_.begin();
    auto a = active_.begin();
    // Both maps are sorted: merge them without repeats.
    while (d != defaults_.end() || a != active_.end()) {
        // Takes the smaller key of the two. Defaults {a, c} and active {b, c} give a, b, c: on the
        // equal c, one copy is added and both iterators advance.
        if (a == active_.end() || (d != defaults_.end() && d->first < a->first)) {
            keys.push_back((d++)->first);
        } else if (d == defaults_.end() || a->first < d->first) {
            keys.push_back((a++)->first);
        } else {
            keys.push_back(a->first);
            ++a;
            ++d;
        }
    }
    return keys;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    // A remote value hides the default even when its text is empty. A key in neither map gives a
    // default-constructed ConfigValue.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, ValueSource::Default};
    return {};
}

void RemoteConfig::Reset() {
    // Comes first because it writes a failure into info_, which the last line then resets.
    // generation_ is not reset, so answers to older requests remain recognisable as old.
    CancelFetch();
    source_.clear();
    client_ = nullptr;
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    fetchedFresh_ = false;
    info_ = ConfigInfo{};
}

// Accepts the document as a whole or not at all. On failure out is empty and error says why; on
// success error is left untouched, which FetchAsync relies on when it tests error for being empty.
bool RemoteConfig::ParseDocument(const std::string& body, std::map<std::string, std::string>& out,
                                 std::string& error) {
    out.clear();
    nlohmann::json doc;
    std::string why;
    if (!ParseJson(body, kDataJsonLimits, doc, &why)) {
        error = "not JSON (" + why + ")";
        return false;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_string()) {
            out[it.key()] = v.get<std::string>();
        } else if (v.is_number() || v.is_boolean()) {
            // Numbers and booleans become their JSON text: 5 gives "5" and true gives "true".
            out[it.key()] = v.dump();
        } else {
            // Null, arrays and nested objects end up here, and one such value rejects the whole
            // document.
            error = "the value of " + Printable(it.key()) + " is not a text";
            out.clear();
            return false;
        }
    }
    return true;
}

}  // namespace fw
