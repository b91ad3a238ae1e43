/*
 * Hands one HTTP client to an engine system, which delivers network answers, service completions
 * and push messages at the start of each frame. Install comes first: building that system
 * publishes the client through g_client and to RemoteConfig. WaitIdle does part of the same
 * delivery outside the frame loop, for callers that have to block. The reachability flag stands
 * apart and changes only through SetReachable.
 */
#include "crosspromo/OnlineServices.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PartFile.h"
#include "platform/scene/Engine.h"
#include "platform/services/DataPaths.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfig.h"

namespace game {

namespace {

// Not an owner: it points at the client held by the OnlinePump built last, whose destructor clears
// it.
fw::HttpClient* g_client = nullptr;
std::atomic<bool> g_reachable{true};

// The engine system that owns the run's HTTP client and pumps the services each frame.
class OnlinePump : public fw::EngineSystem {
public:
    OnlinePump(std::unique_ptr<fw::HttpClient> client, bool headless)
        : client_(std::move(client)), headless_(headless) {
        g_client = client_.get();
        fw::RemoteConfig::Default().SetHttpClient(client_.get());
    }
    ~OnlinePump() override {
        // Each shared pointer is cleared only while it still names this client, so a pump
        // destroyed after a newer one was built does not disconnect the newer client.
        if (fw::RemoteConfig::Default().Client() == client_.get())
            fw::RemoteConfig::Default().SetHttpClient(nullptr);
        if (g_client == client_.get()) g_client = nullptr;
        client_->CancelAll();
    }

    void SetHeadless(bool headless) { headless_ = headless; }

    // Responses wake the loop (LoopWake) when they arrive; service completions and push
    // messages are delivered in the next frames (an inbox file is read within 60 frames).
    fw::FrameNeed WantsFrame() const override {
        if (fw::PendingServiceCompletions() > 0) return fw::FrameNeed::Next();
        fw::FrameNeed need;
        if (client_->InFlight() > 0) need.Add(fw::FrameNeed::In(0.25));
        if (fw::PushMessaging::Default().WantsPolling()) return fw::FrameNeed::Next();
        return need;
    }

    void FrameBegin(float) override {
        if (client_->InFlight() == 0) {
            // One slow request costs a headless run a single full wait: once stalled_ is set,
            // later frames skip waiting until a frame begins with nothing in flight.
            stalled_ = false;
        } else if (headless_ && !stalled_) {
            if (!client_->WaitIdle(OnlineServices::kHeadlessRequestWait)) {
                stalled_ = true;
                fw::Log::Warning("Network: requests still running after " +
                                 std::to_string(static_cast<int>(OnlineServices::kHeadlessRequestWait)) +
                                 " s; frames go on without waiting for them");
            }
        }
        client_->Poll();
        fw::PollServiceCompletions();
        fw::PushMessaging::Default().Poll();
    }

private:
    std::unique_ptr<fw::HttpClient> client_;
    bool headless_ = false;
    bool stalled_ = false;  // the last wait ran out; no more waiting until idle again
};

}  // namespace

void OnlineServices::Install(fw::Engine& engine, const OnlineOptions& options,
                             std::unique_ptr<fw::HttpClient> client) {
    // A folder set earlier wins over options.dataDir. This precedes the clean-up, which works in
    // whatever folder DataPaths reports.
    if (!options.dataDir.empty() && fw::DataPaths::DataDir().empty())
        fw::DataPaths::SetDataDir(options.dataDir);
    // Video downloads a killed run left half done; nothing downloads yet.
    if (!options.dataDir.empty())
        if (const int n = fw::PartFile::RemoveStale(fw::DataPaths::PersistentDir()))
            fw::Log::Info("Removed " + std::to_string(n) + " unfinished download(s) of an earlier run");

    if (auto* pump = engine.System<OnlinePump>()) {
        // The first client stays for the engine's life; one passed to a repeated Install is
        // destroyed on return.
        pump->SetHeadless(options.headless);
    } else {
        if (!client) client = fw::CreateNetworkHttpClient();
        engine.AddSystem<OnlinePump>(std::move(client), options.headless);
    }

    // Reached on first and repeated installs alike, so each call also injects its pushMessages.
    fw::RemoteConfig::Default().SetSource(options.remoteConfig);
    auto& push = fw::PushMessaging::Default();
    push.SetInboxFile(options.dataDir.empty()
                          ? std::string()
                          : fw::DataPaths::Join(options.dataDir, kPushInboxFile));
    for (const std::string& m : options.pushMessages) push.InjectJson(m);
}

fw::HttpClient* OnlineServices::Http() { return g_client; }

bool OnlineServices::WaitIdle(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    // A negative limit counts as 0, which still gives one full pass of delivery before the answer.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(0.0, maxSeconds)));
    for (;;) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (g_client) g_client->WaitIdle(std::max(0.0, left));
        fw::PollServiceCompletions();
        // Judged after delivery, because a delivered completion may start another request. Idle is
        // tested before the deadline, so work that ends just at the limit still returns true.
        const bool idle = (!g_client || g_client->InFlight() == 0) &&
                          fw::PendingServiceCompletions() == 0;
        if (idle) return true;
        // In the browser answers come only between frames: waiting here would only spin.
        if (Clock::now() >= deadline || (g_client && !g_client->CanWait())) return false;
    }
}

bool OnlineServices::IsReachable() { return g_reachable.load(); }

void OnlineServices::SetReachable(bool reachable) { g_reachable.store(reachable); }

void InstallOnlineServices(fw::Engine& engine, const OnlineOptions& options) {
    OnlineServices::Install(engine, options);
}

}  // namespace game
