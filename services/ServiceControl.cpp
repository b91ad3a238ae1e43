/*
 * Start claims the single instance, then begins two independent chains: the remote configuration
 * fetch and the dependency check that leads to push messaging. A successful fetch goes from
 * FetchData through FetchComplete to a queued ApplyRemoteValues, which runs when Update drains the
 * queue. New push tokens take the same queue, while received messages are logged directly in their
 * handler. The callbacks hold a Ref to the component and test it before use, because a service may
 * answer after the component is gone. OnDestroy takes back the push listeners and the instance.
 */
#include "services/ServiceControl.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/services/Attribution.h"
#include "platform/services/PushMessaging.h"
#include "services/GlobalVariable.h"

namespace game {

FW_REGISTER(ServiceControl);

namespace {
// Remote values and push texts are logged up to this many bytes (fw::Printable).
constexpr std::size_t kLoggedTextMax = 500;
}  // namespace

void ServiceControl::Reflect(fw::Reflector& r) { r.field("topic", topic); }

void ServiceControl::Start() {
    // A second component destroys its own node and returns before fetching or subscribing. Its
    // listener ids therefore stay 0, and its OnDestroy has nothing to remove.
    if (ServiceControl* other = mInstance.get(); other && other != this && !other->IsDestroyed()) {
        duplicate_ = true;
        node()->Destroy();
        return;
    }
    mInstance = this;
    FetchData();

    fw::Ref<ServiceControl> self = this;
    fw::CheckAndFixDependenciesAsync([self](fw::DependencyStatus status) {
        ServiceControl* sc = self.get();
        if (!sc || sc->IsDestroyed()) return;
        sc->dependencyStatus = status;
        // Only messaging depends on this result. The configuration fetch was started above and
        // goes on whatever the status is.
        if (status == fw::DependencyStatus::Available) {
            sc->InitializeMessaging();
        } else {
            fw::Log::Error(std::string("Could not resolve all dependencies: ") +
                           fw::DependencyStatusName(status));
        }
    });
    KeepAcrossScenes(node());
}

void ServiceControl::Update() { ExecuteOnMainThread.Drain(); }

void ServiceControl::OnDestroy() {
    auto& push = fw::PushMessaging::Default();
    // An id of 0 means not subscribed, so a component whose messaging was never set up removes
    // nothing. Zeroing both ids afterwards makes a repeated call harmless.
    if (messageListener_) push.MessageReceived.Remove(messageListener_);
    if (tokenListener_) push.TokenReceived.Remove(tokenListener_);
    messageListener_ = tokenListener_ = 0;
    // Only the owner clears the reference; otherwise a duplicate being destroyed would drop the
    // live instance.
    if (mInstance.get() == this) mInstance = nullptr;
}

// --- remote configuration ----------------------------------------------------------------------

void ServiceControl::FetchData() {
    std::vector<std::pair<std::string, std::string>> defaults = {
        {AdDurationKey, ""},
        {AdInhouseKey, ""},
    };
    fw::Log::Info("Fetching data...");
    fw::Ref<ServiceControl> self = this;
    auto& config = fw::RemoteConfig::Default();
    // The fetch is started from the completion of the defaults, so it cannot overtake them. That
    // completion's outcome is not examined, so the fetch follows either way.
    config.SetDefaultsAsync(std::move(defaults), [self](const fw::ServiceTask&) {
        if (!self) return;
        fw::RemoteConfig::Default().FetchAsync(0, [self](const fw::ServiceTask& fetch) {
            if (ServiceControl* sc = self.get(); sc && !sc->IsDestroyed()) sc->FetchComplete(fetch);
        });
    });
}

void ServiceControl::FetchComplete(const fw::ServiceTask& fetchTask) {
    // The task state only selects a log line. Whether values get applied is decided below from
    // lastFetchStatus.
    if (fetchTask.IsCanceled()) fw::Log::Info("Fetch canceled.");
    else if (fetchTask.IsFaulted()) fw::Log::Info("Fetch encountered an error.");
    else if (fetchTask.IsCompleted()) fw::Log::Info("Fetch completed successfully!");

    const fw::ConfigInfo& info = fw::RemoteConfig::Default().Info();
    switch (info.lastFetchStatus) {
        case fw::LastFetchStatus::Success: {
            fw::Ref<ServiceControl> self = this;
            // The values change game state, so applying them waits for the main thread. The
            // component is tested again when the action runs, since it may have been destroyed
            // after queueing.
            ExecuteOnMainThread.Enqueue([self] {
                if (ServiceControl* sc = self.get(); sc && !sc->IsDestroyed()) sc->ApplyRemoteValues();
            });
            break;
        }
        case fw::LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case fw::FetchFailureReason::Throttled:
                    fw::Log::Info("Fetch throttled until " + DateTimeText(info.throttledEndTime));
                    break;
                case fw::FetchFailureReason::Error:
                    fw::Log::Info("Fetch failed for unknown reason");
                    break;
                case fw::FetchFailureReason::Invalid: break;
            }
            break;
        case fw::LastFetchStatus::Pending: fw::Log::Info("Latest Fetch call still pending."); break;
        default: fw::Log::Info("default roi"); break;
    }
}

// Activation comes first so that the loop reads the newly fetched values. Every key reached is
// logged, but only the two known ones have an effect. Keys are handled in the order the
// configuration lists them, so an ad_inhouse that comes before an unreadable adduration has
// already been applied when the pass ends.
void ServiceControl::ApplyRemoteValues() {
    auto& config = fw::RemoteConfig::Default();
    config.ActivateFetched();
    for (const std::string& key : config.Keys()) {
        fw::Log::Info("key: " + fw::Printable(key, kLoggedTextMax));
        const std::string text = config.GetValue(key).text;
        if (key == AdDurationKey) {
            int seconds = 0;
            if (!ParseWholeSeconds(text, seconds)) {
                // The rest of the keys wait for the next run, as a failed read ends the pass.
                fw::Log::Warning("adduration is not a whole number of seconds: \"" +
                                 fw::Printable(text, kLoggedTextMax) + "\"; the interval stays " +
                                 std::to_string(static_cast<int>(GlobalVariable::timerad)) +
                                 " s and the remaining keys are not applied");
                return;
            }
            // Zero and negative numbers are accepted. ShowInterstitial refuses only while the
            // elapsed time is below timerad, so with 0 or -1 an elapsed time of 0 or more passes
            // at once.
            GlobalVariable::timerad = static_cast<float>(seconds);
        } else if (key == AdInhouseKey) {
            if (text.empty()) continue;
            // The first test keeps an uninstalled std::function from being called, which would
            // throw. An uninstalled handler and one that returns false give the same warning.
            if (!crossPromotionList || !crossPromotionList(text))
                fw::Log::Warning("ad_inhouse: no cross-promotion in the scene");
        }
    }
}

// Blanks are trimmed at both ends, then one optional sign and at least one digit must fill the
// rest. For " 45 " the bounds become 1 and 3, and v goes 4, 45. "4 5", "1.5" and "- 5" fail at the
// first character that is not a digit. out is written only on success, so the caller's value
// survives a failure.
bool ServiceControl::ParseWholeSeconds(const std::string& text, int& out) {
    std::size_t i = 0, n = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < n && blank(text[i])) ++i;
    while (n > i && blank(text[n - 1])) --n;
    if (i >= n) return false;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // A sign with nothing after it is refused here; without this test "-" would be read as 0.
    if (i >= n) return false;
    long long v = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // The bound is 2147483648, one above the largest int, so that the digits of "-2147483648"
        // get through. A positive 2147483648 is refused by the range test after the sign is
        // applied. Testing after each digit also keeps v far from overflowing long long, however
        // long the text is.
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

std::string ServiceControl::DateTimeText(double unixSeconds) {
    // The cast drops the fraction, so 59.9 prints as "1970-01-01 00:00:59 UTC". gmtime_r writes
    // into the local tm instead of a shared static one, so calls on different threads do not
    // disturb each other.
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

// --- push messaging ------------------------------------------------------------------------------

void ServiceControl::InitializeMessaging() {
    auto& push = fw::PushMessaging::Default();
    push.SetTokenRegistrationOnInitEnabled(false);
    fw::Ref<ServiceControl> self = this;
    // The id tests keep a repeated call from adding a second listener, which would log each
    // message twice and queue each token twice. The topic subscription and the permission request
    // below have no such test and are sent on each call.
    if (!messageListener_)
        messageListener_ = push.MessageReceived.Add([self](const std::string& sender,
                                                           const fw::PushMessage& e) {
            if (ServiceControl* sc = self.get(); sc && !sc->IsDestroyed()) sc->OnMessageReceived(sender, e);
        });
    if (!tokenListener_)
        tokenListener_ = push.TokenReceived.Add([self](const std::string& sender, const std::string& token) {
            if (ServiceControl* sc = self.get(); sc && !sc->IsDestroyed()) sc->OnTokenReceived(sender, token);
        });
    push.SubscribeAsync(topic, [self](const fw::ServiceTask& task) {
        if (ServiceControl* sc = self.get()) sc->LogTaskCompletion(task, "SubscribeAsync");
    });
    fw::Log::Info("Push messaging initialized");
    push.RequestPermissionAsync([self](const fw::ServiceTask& task) {
        if (ServiceControl* sc = self.get()) sc->LogTaskCompletion(task, "RequestPermissionAsync");
    });
}

// Cancellation and failure are tested before completion, so true is returned only when neither
// holds. A task in none of the three states logs nothing and gives false.
bool ServiceControl::LogTaskCompletion(const fw::ServiceTask& task, const std::string& operation) {
    if (task.IsCanceled()) {
        fw::Log::Info(operation + " canceled.");
        return false;
    }
    if (task.IsFaulted()) {
        fw::Log::Info(operation + " encounted an error.");
        // One failed call can carry several errors, and each gets its own line. The code name is
        // put in front only for errors that come from messaging.
        for (const fw::ServiceError& e : task.Flatten()) {
            std::string prefix;
            if (e.fromMessaging)
                prefix = std::string("Error.") + fw::MessagingErrorName(e.messagingCode) + ": ";
            fw::Log::Info(prefix + fw::Printable(e.text, kLoggedTextMax));
        }
        return false;
    }
    if (task.IsCompleted()) {
        fw::Log::Info(operation + " completed");
        return true;
    }
    return false;
}

// This only writes to the log, so it runs directly on whichever thread delivers the message. A
// message may lack a notification, sender, link or data, and each part is tested before it is
// printed.
void ServiceControl::OnMessageReceived(const std::string& sender, const fw::PushMessage& e) {
    fw::Log::Info("Received a new message");
    if (e.notification) {
        fw::Log::Info("title: " + fw::Printable(e.notification->title, kLoggedTextMax));
        fw::Log::Info("body: " + fw::Printable(e.notification->body, kLoggedTextMax));
    }
    if (!sender.empty()) fw::Log::Info("from: " + fw::Printable(sender, kLoggedTextMax));
    if (!e.link.empty()) fw::Log::Info("link: " + fw::Printable(e.link, kLoggedTextMax));
    if (!e.data.empty()) {
        fw::Log::Info("data:");
        for (const auto& [key, value] : e.data) fw::Log::Info("  " + fw::Printable(key, kLoggedTextMax) + ": " + fw::Printable(value, kLoggedTextMax));
    }
}

void ServiceControl::OnTokenReceived(const std::string& sender, const std::string& token) {
    fw::Log::Info("Received a registration token");
    // The token is captured by value because the action runs later, when the handler's reference
    // may no longer be valid.
    ExecuteOnMainThread.Enqueue([token] { fw::Attribution::SetPushToken(token); });
}

}  // namespace game
