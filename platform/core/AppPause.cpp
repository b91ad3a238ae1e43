#include "platform/core/AppPause.h"

#include <signal.h>

#include <algorithm>
#include <csignal>
#include <vector>

namespace fw {

namespace {

struct Entry {
    uint64_t id;
    int order;
    AppPause::Listener listener;
};

struct State {
    std::vector<Entry> listeners;  // sorted by order, then subscription
    uint64_t nextId = 1;
    uint32_t reasons = 0;
    bool raised = false;       // the last value the listeners heard
    bool dispatching = false;
};

State& S() {
    static State s;
    return s;
}

// Set by the SIGTSTP handler, read and cleared by PollSignals on the main thread.
volatile std::sig_atomic_t g_stopRequested = 0;
struct sigaction g_previousStop;
bool g_installed = false;

extern "C" void OnStopSignal(int) { g_stopRequested = 1; }

// Tells every listener about each transition until what they heard matches the reasons.
void Dispatch() {
    State& s = S();
    if (s.dispatching) return;  // the outer call raises the new transition when it is done
    s.dispatching = true;
    while (s.raised != (s.reasons != 0)) {
        s.raised = !s.raised;
        const bool paused = s.raised;
        // Listeners may subscribe or unsubscribe meanwhile: go by id over a snapshot.
        std::vector<uint64_t> ids;
        for (const Entry& e : s.listeners) ids.push_back(e.id);
        for (uint64_t id : ids) {
            auto it = std::find_if(s.listeners.begin(), s.listeners.end(),
                                   [id](const Entry& e) { return e.id == id; });
            if (it == s.listeners.end()) continue;
            AppPause::Listener fn = it->listener;  // a copy: the entry may go away inside
            fn(paused);
        }
    }
    s.dispatching = false;
}

}  // namespace

AppPause::Subscription& AppPause::Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        Reset();
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void AppPause::Subscription::Reset() {
    if (id_ == 0) return;
    auto& l = S().listeners;
    const uint64_t id = id_;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const Entry& e) { return e.id == id; }),
            l.end());
    id_ = 0;
}

AppPause::Subscription AppPause::Subscribe(Listener listener, int order) {
    State& s = S();
    if (!listener) return Subscription();
    const uint64_t id = s.nextId++;
    auto at = std::upper_bound(s.listeners.begin(), s.listeners.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    s.listeners.insert(at, Entry{id, order, std::move(listener)});
    return Subscription(id);
}

int AppPause::ListenerCount() { return static_cast<int>(S().listeners.size()); }

void AppPause::Set(PauseReason reason, bool on) {
    State& s = S();
    const uint32_t bit = static_cast<uint32_t>(reason);
    s.reasons = on ? (s.reasons | bit) : (s.reasons & ~bit);
    Dispatch();
}

bool AppPause::Paused() { return S().reasons != 0; }

bool AppPause::Has(PauseReason reason) {
    return (S().reasons & static_cast<uint32_t>(reason)) != 0;
}

void AppPause::Clear() {
    State& s = S();
    s.reasons = 0;
    s.raised = false;
}

void AppPause::InstallSignalHandlers() {
    if (g_installed) return;
    struct sigaction sa = {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    if (sigaction(SIGTSTP, &sa, &g_previousStop) == 0) g_installed = true;
}

void AppPause::RemoveSignalHandlers() {
    if (!g_installed) return;
    sigaction(SIGTSTP, &g_previousStop, nullptr);
    g_installed = false;
    g_stopRequested = 0;
}

void AppPause::PollSignals() {
    if (!g_stopRequested) return;
    g_stopRequested = 0;
    Set(PauseReason::Stopped, true);
    // Stop as the default action would. raise() returns once the process runs again (after
    // SIGCONT), or at once where a stop is not possible (an orphaned process group); either
    // way the game is back.
    struct sigaction ours = {}, dfl = {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    sigset_t tstp, old;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &tstp, &old);
    raise(SIGTSTP);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    Set(PauseReason::Stopped, false);
}

}  // namespace fw
