// Shared fixtures of the cross-promotion and remote-service tests:
// - FileServer: serves fixed texts on 127.0.0.1 (a port picked by the system), counting
//   the requests of each path; started and stopped by the test. The videos and the fault
//   paths (404, refused, cut short, larger than the disk) come from tests/net/TestHttpServer.h.
// - CountingClient: an HttpClient that passes requests on to another and records them.
// - OnlineScene: a temporary data folder and stored settings, an engine with the tween
//   manager and the online services installed over a real network client, the ad service
//   and bridge over a recording mediation, and helpers to add the service components.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "crosspromo/OnlineServices.h"
#include "crosspromo/TBcrossinstall.h"
#include "platform/core/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/scene/Engine.h"
#include "platform/services/Attribution.h"
#include "platform/services/DataPaths.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ServiceHost.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenManager.h"
#include "services/Bridge.h"
#include "services/GlobalVariable.h"
#include "services/ServiceControl.h"
#include "services/ShowAds.h"
#include "tests/core/FileBytes.h"
#include "tests/net/TestHttpServer.h"
#include "tests/services/ServiceTestUtil.h"

namespace crosstest {

namespace fs = std::filesystem;

class FileServer {
public:
    FileServer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listenFd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Loop(); });
    }
    ~FileServer() {
        stop_ = true;
        thread_.join();
        ::close(listenFd_);
    }
    // Serves body at path from now on (status 200).
    void Put(const std::string& path, const std::string& body) {
        std::lock_guard lock(mutex_);
        files_[path] = body;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }

private:
    void Loop() {
        while (!stop_) {
            pollfd p{listenFd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) Serve(fd);
        }
    }
    void Serve(int fd) {
        std::string request;
        char buf[2048];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const auto a = request.find(' ');
        const auto b = request.find(' ', a + 1);
        const std::string path = a == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
        std::string status = "404 Not Found", body = "not found";
        {
            std::lock_guard lock(mutex_);
            ++hits_[path];
            if (auto it = files_.find(path); it != files_.end()) {
                status = "200 OK";
                body = it->second;
            }
        }
        const std::string out = "HTTP/1.1 " + status + "\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        std::size_t off = 0;
        while (off < out.size()) {
            const ssize_t n = ::send(fd, out.data() + off, out.size() - off, MSG_NOSIGNAL);
            if (n <= 0) break;
            off += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> hits_;
};

// Passes every request on to a real client and records its URL.
class CountingClient : public fw::HttpClient {
public:
    explicit CountingClient(std::vector<std::string>* log) : log_(log) {}
    fw::RequestId Get(const std::string& url, fw::HttpOptions opts, fw::HttpCallback done) override {
        log_->push_back(url);
        return inner_.Get(url, std::move(opts), std::move(done));
    }
    void Poll() override { inner_.Poll(); }
    std::size_t InFlight() const override { return inner_.InFlight(); }
    bool WaitIdle(double maxSeconds) override { return inner_.WaitIdle(maxSeconds); }
    void CancelAll() override { inner_.CancelAll(); }

private:
    fw::CurlHttpClient inner_;
    std::vector<std::string>* log_;
};

using fwtest::ReadFile;
using fwtest::WriteFile;

// Every log line written since the last Log::Clear(), one per line (for messages).
inline std::string LogText() {
    std::string all;
    for (const auto& l : fw::Log::Lines()) all += l + "\n";
    return all;
}

// True when some log line holds exactly text after its channel prefix, or is text.
inline bool LogHasLine(const std::string& text) {
    for (const auto& l : fw::Log::Lines())
        if (l == text || (l.size() > text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0))
            return true;
    return false;
}

// Resets the process-wide state the services keep between tests.
inline void ResetServiceState() {
    fw::PollServiceCompletions();
    fw::RemoteConfig::Default().Reset();
    fw::PollServiceCompletions();
    fw::PushMessaging::Default().Reset();
    fw::SetDependencyStatusForChecks(fw::DependencyStatus::Available);
    fw::Attribution::Reset();
    game::GlobalVariable::timerad = 15;
    game::OnlineServices::SetReachable(true);
    fw::ServiceHost::SetHeadless(true);
    fw::Log::Clear();
}

class OnlineScene : public ::testing::Test {
protected:
    void SetUp() override {
        ResetServiceState();
        std::string tmpl = (fs::temp_directory_path() / "fw-cross-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        fw::DataPaths::SetDataDir(dir.string());
        fw::Prefs::Global().Open((dir / "prefs.json").string());
        StartEngine();
    }
    void TearDown() override {
        StopEngine();
        ResetServiceState();
        fw::Prefs::Global().OpenInMemory();
        fw::DataPaths::SetDataDir("");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A fresh engine, as a new run of the game (stored settings and files stay).
    void StartEngine(bool headless = false) {
        engine = std::make_unique<fw::Engine>();
        engine->AddSystem<fw::TweenManager>();
        requests.clear();
        game::OnlineOptions o;
        o.dataDir = dir.string();
        o.headless = headless;
        o.remoteConfig = configSource;
        game::OnlineServices::Install(*engine, o, std::make_unique<CountingClient>(&requests));
        fw::PushMessaging::Default().SetInboxFile("");
        sdk = std::make_unique<svctest::FakeMediation>();
        ads = engine->CreateNode("ShowAds")->AddComponent<game::ShowAds>();
        bridge = engine->CreateNode("Bridge")->AddComponent<game::Bridge>();
    }
    // Destroys every node (running their destruction steps), then the engine.
    void StopEngine() {
        if (!engine) return;
        for (auto& ch : std::vector<std::shared_ptr<fw::Node>>(engine->Root()->Children())) ch->Destroy();
        engine->Tick(1 / 60.f);
        engine.reset();
        sdk.reset();
        fw::Prefs::Global().Flush();  // as the program does when it ends
    }
    game::TBcrossinstall* AddCross() {
        return engine->CreateNode("TBcrossinstall")->AddComponent<game::TBcrossinstall>();
    }
    game::ServiceControl* AddServiceControl() {
        return engine->CreateNode("ServiceControl")->AddComponent<game::ServiceControl>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1 / 60.f);
    }
    // Steps frames, waiting (real time) for the network between them, until cond holds.
    bool RunUntil(const std::function<bool()>& cond, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            game::OnlineServices::WaitIdle(0.05);
            engine->Tick(1 / 60.f);
        }
        return cond();
    }
    // Runs frames until the network and the service queues are quiet.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            game::OnlineServices::WaitIdle(5);
            engine->Tick(1 / 60.f);
        }
    }
    std::string Stored(int index) const {
        return fw::Prefs::Global().GetString("adsInfor" + std::to_string(index), "");
    }
    fs::path Cache(int id) const { return dir / ("cache" + std::to_string(id) + ".mp4"); }

    fs::path dir;
    std::string configSource;  // --remote-config of the next StartEngine
    std::vector<std::string> requests;
    std::unique_ptr<fw::Engine> engine;
    std::unique_ptr<svctest::FakeMediation> sdk;
    game::ShowAds* ads = nullptr;
    game::Bridge* bridge = nullptr;
    fwtest::TestHttpServer server;
};

}  // namespace crosstest
