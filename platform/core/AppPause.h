// The application pause/resume signal: the player left the game or came back. Services that
// must hear it (the ad network, the music, the settings store, anything that keeps a clock
// or unsaved state) subscribe; front-ends raise it.
//
// Who raises it, each through its own reason (the game is paused while any reason holds):
//   - the window front-end: the window minimised, hidden or losing the focus, and back;
//   - the browser build: the tab hidden, and shown again;
//   - any front-end, headless included: SIGTSTP (Ctrl+Z) pauses before the process stops,
//     and it resumes once the process runs again (after SIGCONT);
//   - the harness statements `pause` and `resume`.
//
// Listeners hear `true` when the first reason begins and `false` when the last one ends:
// once per transition, never twice in a row with the same value, whatever mix of reasons
// the front-ends report. Everything runs on the main thread, inside Set() or PollSignals();
// a listener may subscribe, unsubscribe or change a reason (the new transition is raised
// after the current one has reached every listener). The game clock is not stopped: what a
// front-end does with its frames while paused is its own choice.
//
// SIGTSTP is handled safely: the handler only sets an async-signal-safe flag; the loop calls
// PollSignals() once a frame, which raises the pause, then stops the process as the default
// action would, and raises the resume when the process continues.
#pragma once
#include <cstdint>
#include <functional>

namespace fw {

// Why the game is away. Bit flags: several may hold at once.
enum class PauseReason : uint32_t {
    Minimised = 1u << 0,  // the window was minimised (iconified)
    Hidden = 1u << 1,     // the window was hidden
    Unfocused = 1u << 2,  // the window lost the keyboard focus
    TabHidden = 1u << 3,  // the browser tab was hidden
    Stopped = 1u << 4,    // SIGTSTP: the process is being stopped
    Script = 1u << 5,     // the harness statement `pause`
};

class AppPause {
public:
    // Called with true on pause, false on resume.
    using Listener = std::function<void(bool paused)>;

    // Listeners run in ascending order; equal orders in the order they subscribed. Stores
    // that write on pause use kFlushOrder, so what other listeners wrote is flushed too.
    static constexpr int kDefaultOrder = 0;
    static constexpr int kFlushOrder = 100;

    // A subscription: unsubscribes when reset or destroyed (movable, not copyable).
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription() { Reset(); }
        Subscription(Subscription&& o) noexcept : id_(o.id_) { o.id_ = 0; }
        Subscription& operator=(Subscription&& o) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        // Unsubscribes now (nothing when empty); the listener is not called again.
        void Reset();
        explicit operator bool() const { return id_ != 0; }

    private:
        friend class AppPause;
        explicit Subscription(uint64_t id) : id_(id) {}
        uint64_t id_ = 0;
    };

    // Adds a listener; it hears the next transition on (not the current state: read
    // Paused() for that).
    [[nodiscard]] static Subscription Subscribe(Listener listener, int order = kDefaultOrder);
    // Number of listeners subscribed now.
    static int ListenerCount();

    // A front-end reports that reason began (on = true) or ended. Raises the pause when the
    // first reason begins and the resume when the last one ends; nothing otherwise.
    static void Set(PauseReason reason, bool on);
    // True while any reason holds.
    static bool Paused();
    // True while that reason holds.
    static bool Has(PauseReason reason);
    // Forgets every reason without raising anything (the program is shutting down or a
    // test starts afresh). Listeners stay subscribed.
    static void Clear();

    // Catches SIGTSTP (the previous handler is kept for RemoveSignalHandlers). Idempotent.
    static void InstallSignalHandlers();
    // Puts the previous SIGTSTP handler back.
    static void RemoveSignalHandlers();
    // Main thread, once a frame: when SIGTSTP arrived since the last call, raises the pause,
    // stops the process with the default action and, once it runs again, raises the resume.
    static void PollSignals();
};

}  // namespace fw
