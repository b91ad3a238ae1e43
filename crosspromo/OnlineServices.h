// OnlineServices: sets up what the online parts of the game need for one run, the remote
// configuration (its source from --remote-config), push messaging (its inbox file in the
// data folder and the messages given on the command line) and the HTTP client the video
// downloads use, and drives them from the engine: each frame begins by delivering finished
// requests and service completions on the main thread.
//
// Headless runs play on a simulated clock that would race past network work, so there
// every frame first waits, in real time, for the requests in flight (at most
// kHeadlessRequestWait seconds; a request that takes longer is left to finish on its own
// and frames go on). A window run never waits: answers arrive in a later frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace fw {
class Engine;
class HttpClient;
}  // namespace fw

namespace game {

struct OnlineOptions {
    std::string remoteConfig;               // URL or local file of the configuration; "" none
    std::vector<std::string> pushMessages;  // JSON messages to deliver at start-up, in order
    std::string dataDir;                    // data folder (push inbox, video cache)
    bool headless = false;
};

class OnlineServices {
public:
    // The push inbox in the data folder (one JSON message per line), consumed when read.
    static constexpr const char* kPushInboxFile = "push-inbox.jsonl";
    // Real seconds a headless frame waits for the requests in flight.
    static constexpr double kHeadlessRequestWait = 10;

    // Installs the services into engine (once per engine; a second call only updates the
    // options). client: the HTTP client to use (null: a real network client).
    static void Install(fw::Engine& engine, const OnlineOptions& options,
                        std::unique_ptr<fw::HttpClient> client = nullptr);
    // The HTTP client of the run, or null before Install (and after its engine is gone).
    static fw::HttpClient* Http();
    // The idle waiter of headless scripts: delivers answers and completions for up to
    // maxSeconds of real time until nothing is in flight; true when idle.
    static bool WaitIdle(double maxSeconds);
    // Whether the device has network reachability (true unless a test says otherwise).
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

// Wiring for the app: OnlineServices::Install with the command line's options.
void InstallOnlineServices(fw::Engine& engine, const OnlineOptions& options);

}  // namespace game
