// Remote configuration: named text values that the game's defaults provide and a server may
// override. A fetch GETs one JSON object of key/value texts from the configured source (an
// http or https URL, or a local file path) through the engine's HttpClient, with the usual
// certificate checks; without a source it completes at once with nothing fetched, so the
// defaults are the values. Fetched values become the active values only on ActivateFetched.
// Values are data: nothing here treats a value as a path, a command or a URL to visit.
//
// Also here, because every platform service shares them: the outcome of an asynchronous
// service call (ServiceTask), the queue that delivers such outcomes on the main thread
// (PostServiceCompletion / PollServiceCompletions, polled once per frame), and the platform
// services' dependency check.
//
// Every call is for the main thread and returns at once; completions run later, inside
// PollServiceCompletions() or the HttpClient's Poll(), never inside the call that asked.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/JsonLimits.h"

namespace fw {

class HttpClient;

// --- shared by the platform services ------------------------------------------------------

// How an asynchronous service call ended.
enum class TaskStatus { Completed, Faulted, Canceled };

// One error inside a faulted call. Errors of the messaging service carry its error code;
// an error may hold a group of further errors (flatten them to read them all).
struct ServiceError {
    std::string text;                // readable reason
    bool fromMessaging = false;      // raised by the push-messaging service
    int messagingCode = 0;           // its MessagingError code when fromMessaging
    std::vector<ServiceError> inner; // a nested group, read after this one's text
};

struct ServiceTask {
    TaskStatus status = TaskStatus::Completed;
    std::vector<ServiceError> errors;  // when faulted

    bool IsCompleted() const { return status == TaskStatus::Completed; }
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
    bool IsCanceled() const { return status == TaskStatus::Canceled; }
    // Every error, nested groups flattened, outermost first (a group's own text, if not
    // empty, comes before its members).
    std::vector<ServiceError> Flatten() const;
    static ServiceTask Completed() { return {}; }
    static ServiceTask Faulted(std::string text);
    static ServiceTask Canceled() { return {TaskStatus::Canceled, {}}; }
};

using TaskCallback = std::function<void(const ServiceTask&)>;

// Puts fn on the queue of service completions (any thread); it runs in the next poll.
void PostServiceCompletion(std::function<void()> fn);
// Runs every queued completion, oldest first, on the calling (main) thread; completions
// queued meanwhile run in the same poll. Returns how many ran. Call once per frame.
int PollServiceCompletions();
// Number of completions waiting.
std::size_t PendingServiceCompletions();

// Result of the platform services' dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
// The enumerator's name ("Available", "UnavailableMissing"...).
const char* DependencyStatusName(DependencyStatus status);
// Checks that the platform services can run; done gets the status in a later poll. This
// build carries everything it needs, so the answer is Available unless a test set another.
void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
// The answer of later checks (tests).
void SetDependencyStatusForChecks(DependencyStatus status);

// --- remote configuration -------------------------------------------------------------------

// The state of the last fetch.
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
// Why the last fetch failed.
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double fetchTime = 0;         // end of the last successful fetch, Unix seconds (0: none)
    double throttledEndTime = 0;  // when throttled: no fetch reaches the server before this
                                  // Unix time, seconds
};

// Where an active value comes from.
enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
    std::string text;                     // the value's text ("" when the key is unknown)
    ValueSource source = ValueSource::Static;
};

class RemoteConfig {
public:
    // Largest accepted configuration document, bytes.
    static constexpr std::size_t kMaxDocumentBytes = kDataJsonLimits.maxBytes;
    // Seconds a server's "too many requests" answer (HTTP 429) throttles the next fetches.
    static constexpr double kThrottleSeconds = 60;

    RemoteConfig() = default;
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // The configuration of this run.
    static RemoteConfig& Default();

    // Where fetches read from: an http or https URL, a "file://" URL or a local path; empty
    // for none. Any other scheme is refused (logged) and leaves no source.
    void SetSource(const std::string& source);
    const std::string& Source() const { return source_; }
    // The client that carries network fetches (not owned; null: none). Replacing it cancels
    // a fetch under way (its completion reports Canceled).
    void SetHttpClient(HttpClient* client);
    HttpClient* Client() const { return client_; }

    // Replaces the defaults (key, text) and completes in a later poll.
    void SetDefaultsAsync(std::vector<std::pair<std::string, std::string>> defaults,
                          TaskCallback done);
    // Fetches the values. A successful fetch younger than cacheExpirationSeconds is reused
    // without asking again (0: always ask). Completes Completed (values fetched, or no
    // source), Faulted (network or HTTP error, a document that is not a JSON object,
    // throttled) or Canceled (client replaced or Reset while it ran). A fetch asked while
    // another runs ends with that one.
    void FetchAsync(double cacheExpirationSeconds, TaskCallback done);
    // Makes the last fetched values the active ones; false when there was nothing new.
    bool ActivateFetched();
    // Every key with an active or default value, in byte order of the key texts.
    std::vector<std::string> Keys() const;
    // The active value of key, else its default, else an empty Static value.
    ConfigValue GetValue(const std::string& key) const;
    // The last fetch's status, failure reason and times.
    const ConfigInfo& Info() const { return info_; }
    // True while a fetch waits for its answer.
    bool FetchInFlight() const { return !waiting_.empty(); }

    // Forgets defaults, values, info, source and client; a running fetch ends Canceled.
    void Reset();

    // Parses a configuration document: a JSON object whose members are texts (numbers and
    // booleans are taken as their JSON text). False with the reason in error otherwise.
    static bool ParseDocument(const std::string& body, std::map<std::string, std::string>& out,
                              std::string& error);

private:
    void FinishFetch(const ServiceTask& task);
    void CancelFetch();

    std::string source_;
    HttpClient* client_ = nullptr;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedFresh_ = false;        // fetched_ holds values not yet activated
    ConfigInfo info_;
    std::vector<TaskCallback> waiting_;  // completions of the fetch under way
    unsigned generation_ = 0;            // bumped to orphan a fetch under way
    std::shared_ptr<char> life_ = std::make_shared<char>();  // answers check it is alive
};

}  // namespace fw
