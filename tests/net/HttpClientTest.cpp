// The network client against a real server on 127.0.0.1, local file reads and the fake.
#include "platform/net/CurlHttpClient.h"
#include "platform/net/FakeHttpClient.h"
#include "tests/net/TestHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using fwtest::TestHttpServer;

// Binary mode keeps every byte, so the text can be compared with the server's exact body. A file
// that cannot be opened also reads as "", so tests that care about absence ask fs::exists as well.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// text is on disk before the client is asked to read it.
void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Gives each test its own folder, server and client, so neither files nor request counts carry
// over from one test to the next.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "fw-net-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, which is why the template is a
        // mutable string and dir is set only afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        client = std::make_unique<fw::CurlHttpClient>();
    }
    void TearDown() override {
        // The client goes first: destroying it joins its worker, so no download can still be
        // writing into the folder while it is removed.
        client.reset();
        fs::remove_all(dir);
    }

    // Runs one GET to its end.
    fw::HttpResponse Fetch(const std::string& url, fw::HttpOptions opts = {}) {
        // Stays empty until the callback runs, which happens on this thread inside WaitIdle.
        std::optional<fw::HttpResponse> got;
        client->Get(url, std::move(opts), [&](const fw::HttpResponse& r) { got = r; });
        EXPECT_TRUE(client->WaitIdle(20.0)) << url;
        // If no callback came, the caller gets a failed response with status 0 and its own error
        // text instead of an empty optional.
        return got.value_or(fw::HttpResponse{0, "", "no callback", false});
    }

    fs::path dir;
    // As a member it is destroyed after TearDown, so it outlives the client that talks to it.
    TestHttpServer server;
    std::unique_ptr<fw::CurlHttpClient> client;
};

TEST_F(HttpClientTest, GetKeepsBodyInMemory) {
    const fw::HttpResponse r = Fetch(server.Url("/hello"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello world");
    EXPECT_EQ(r.error, "");
}

// A download either replaces the file with the whole body or leaves it as it was.
TEST_F(HttpClientTest, DownloadLeavesWholeFileOrOldOne) {
    struct Case {
        const char* name;
        std::string url;
        // 0 means no limit: the 200000 bytes of /video pass with it, while 1000 makes the same
        // download fail.
        std::size_t maxBytes;
        bool ok;
        // The last status received, even when the transfer failed afterwards: /short is a failure
        // with 200, a redirect that is not followed to an end keeps 302, and a refused connection
        // has 0.
        int status;
        // A part of the expected error text. "" is found in any string, so those rows rest on the
        // check that the error is empty only on success.
        const char* errorHas;
    };
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/video";
    // The redirect reply has a body of its own, "moved", which must not end up in the file. /huge
    // announces 10^15 bytes but sends 16, so the disk space error has to come from the announced
    // length.
    const Case cases[] = {
        {"complete", server.Url("/video"), 0, true, 200, ""},
        {"after redirect", server.Url("/redirect"), 0, true, 200, ""},
        {"not found", server.Url("/missing"), 0, false, 404, "404"},
        {"cut short", server.Url("/short"), 0, false, 200, ""},
        {"no disk space", server.Url("/huge"), 0, false, 200, "disk space"},
        {"over max bytes", server.Url("/video"), 1000, false, 200, "larger than 1000"},
        {"redirect to file", server.Url("/to-file"), 0, false, 302, ""},
        {"redirect loop", server.Url("/loop"), 0, false, 302, ""},
        {"refused", closed, 0, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dest = dir / "cache3.mp4";
        // Written anew for each row, because a row that succeeds has replaced it with the video.
        WriteAll(dest, "old");
        fw::HttpOptions opts;
        opts.destPath = dest.string();
        opts.maxBytes = c.maxBytes;
        const fw::HttpResponse r = Fetch(c.url, opts);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
        EXPECT_EQ(r.error.empty(), c.ok) << r.error;
        EXPECT_EQ(ReadAll(dest), c.ok ? TestHttpServer::VideoBytes() : "old");
        // The body is gathered in a .part file beside the target; it must be gone after success
        // and failure alike.
        EXPECT_FALSE(fs::exists(dest.string() + ".part"));
    }
}

// With no earlier file to keep, a failure must not create one. The two paths fail differently:
// /missing with a complete 404 page, /short with a 200 that breaks off after 10 of 100 bytes.
TEST_F(HttpClientTest, FailedFirstDownloadLeavesNoFile) {
    for (const char* path : {"/missing", "/short"}) {
        const fs::path dest = dir / "cache4.mp4";
        fw::HttpOptions opts;
        opts.destPath = dest.string();
        EXPECT_FALSE(Fetch(server.Url(path), opts).ok) << path;
        EXPECT_FALSE(fs::exists(dest)) << path;
        EXPECT_FALSE(fs::exists(dest.string() + ".part")) << path;
    }
}

// Each half of the pair is answered only while the other is being asked for too.
TEST_F(HttpClientTest, DownloadsRunSideBySide) {
    std::optional<fw::HttpResponse> a, b;
    fw::HttpOptions optsA, optsB;
    optsA.destPath = (dir / "a.mp4").string();
    optsB.destPath = (dir / "b.mp4").string();
    client->Get(server.Url("/pair-a"), optsA, [&](const fw::HttpResponse& r) { a = r; });
    client->Get(server.Url("/pair-b"), optsB, [&](const fw::HttpResponse& r) { b = r; });
    // A request counts as in flight until its callback has run, so this is 2 however far the
    // worker has got.
    EXPECT_EQ(client->InFlight(), 2u);
    // A client that ran them one after the other would leave /pair-a alone for 5 s and get a 500,
    // so the ok checks below would fail.
    ASSERT_TRUE(client->WaitIdle(20.0));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->ok) << a->error;
    EXPECT_TRUE(b->ok) << b->error;
    EXPECT_EQ(ReadAll(dir / "a.mp4"), "A");
    EXPECT_EQ(ReadAll(dir / "b.mp4"), "B");
}

TEST_F(HttpClientTest, AtMostFourRunAtOnceAndTheRestWaitTheirTurn) {
    constexpr int kRequests = 40;
    int ok = 0;
    for (int i = 0; i < kRequests; ++i) {
        fw::HttpOptions opts;
        opts.destPath = (dir / ("cache" + std::to_string(i) + ".mp4")).string();
        // A plain int is enough, since the callbacks run on this thread inside WaitIdle.
        client->Get(server.Url("/slow"), opts, [&](const fw::HttpResponse& r) { ok += r.ok; });
    }
    // Four at a time means about ten rounds of 50 ms, so 60 s is only a guard against hanging.
    ASSERT_TRUE(client->WaitIdle(60.0));
    EXPECT_EQ(ok, kRequests);
    // Equality checks both sides: the limit is not exceeded, and it is really reached. The server
    // lowers its count before it answers, so a request started after an answer is not counted
    // together with the finished one.
    EXPECT_EQ(server.MostAtOnce(), static_cast<int>(fw::kMaxParallel));
}

TEST_F(HttpClientTest, ReadsLocalSources) {
    const fs::path cfg = dir / "remote config.json";
    WriteAll(cfg, R"({"adduration":"30"})");
    // The same file with its space percent-encoded; the plain path and the unencoded file URL must
    // work too.
    const std::string spaced = "file://" + (dir / "remote%20config.json").string();
    struct Case {
        std::string url;
        bool ok;
    };
    // A file URL may name no host or localhost; another host is refused, and so is the ftp scheme.
    const Case cases[] = {
        {cfg.string(), true},
        {"file://" + cfg.string(), true},
        {spaced, true},
        {"file://localhost" + cfg.string(), true},
        {(dir / "absent.json").string(), false},
        {dir.string(), false},  // a folder is not a file
        {"file://elsewhere/etc/hostname", false},
        {"ftp://127.0.0.1/x", false},
    };
    for (const Case& c : cases) {
        const fw::HttpResponse r = Fetch(c.url);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_EQ(r.body, c.ok ? R"({"adduration":"30"})" : "") << c.url;
        EXPECT_EQ(r.error.empty(), c.ok) << c.url;
    }
    // A local source honours destPath just as a download does.
    fw::HttpOptions copy;
    copy.destPath = (dir / "copy.json").string();
    EXPECT_TRUE(Fetch(cfg.string(), copy).ok);
    EXPECT_EQ(ReadAll(dir / "copy.json"), R"({"adduration":"30"})");
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnCallingThread) {
    const fs::path cfg = dir / "c.json";
    WriteAll(cfg, "{}");
    int localCalls = 0;
    client->Get(cfg.string(), {}, [&](const fw::HttpResponse&) { ++localCalls; });
    // Even a local read, which needs no network, must not call back from inside Get.
    EXPECT_EQ(localCalls, 0);
    EXPECT_EQ(client->InFlight(), 1u);
    client->Poll();
    EXPECT_EQ(localCalls, 1);

    // Atomic because a client that broke the rule would call back from its worker while this
    // thread reads the count.
    std::atomic<int> netCalls{0};
    std::thread::id callbackThread;
    client->Get(server.Url("/hello"), {}, [&](const fw::HttpResponse&) {
        ++netCalls;
        callbackThread = std::this_thread::get_id();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the worker is done by now
    EXPECT_EQ(netCalls, 0);
    // The finished answer still counts as in flight while it waits to be delivered.
    EXPECT_EQ(client->InFlight(), 1u);
    ASSERT_TRUE(client->WaitIdle(20.0));
    EXPECT_EQ(netCalls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(client->InFlight(), 0u);
}

TEST_F(HttpClientTest, CancelAllDropsCallbacksAndPartFiles) {
    const fs::path dest = dir / "cache5.mp4";
    fw::HttpOptions opts;
    opts.destPath = dest.string();
    bool called = false;
    // /stall sends 10 of 1000 bytes and then holds the connection, so the download is certainly
    // unfinished when it is cancelled.
    client->Get(server.Url("/stall"), opts, [&](const fw::HttpResponse&) { called = true; });
    // Waits up to 10 s (2000 times 5 ms) for the part file, so that the cancel has something to
    // clean up.
    for (int i = 0; i < 2000 && !fs::exists(dest.string() + ".part"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(fs::exists(dest.string() + ".part"));
    client->CancelAll();
    EXPECT_EQ(client->InFlight(), 0u);
    // With nothing in flight, even a zero timeout reports idle.
    EXPECT_TRUE(client->WaitIdle(0.0));
    client.reset();  // joins the worker
    // Checked after the join, when no thread is left that could still call back or write a file.
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_FALSE(fs::exists(dest.string() + ".part"));
}

TEST(FakeHttpClientTest, AnswersFromTableAtNextPoll) {
    const fs::path dest = fs::temp_directory_path() / "fw-fake-cache3.mp4";
    // A file left by an earlier run would spoil the check that nothing is written while answers
    // are held.
    fs::remove(dest);
    fw::FakeHttpClient fake;
    fake.SetBody("https://cdn.example/v3.mp4", "VIDEO");
    fake.SetResponse("https://cdn.example/gone.mp4", {404, "", "", false});
    std::vector<std::string> seen;
    auto record = [&](const fw::HttpResponse& r) {
        seen.push_back(std::to_string(r.status) + (r.ok ? " ok " : " fail ") + r.body);
    };
    fw::HttpOptions toFile;
    toFile.destPath = dest.string();
    fake.Get("https://cdn.example/v3.mp4", toFile, record);
    fake.Get("https://cdn.example/gone.mp4", {}, record);
    fake.Get("https://cdn.example/unknown", {}, record);
    // While held, Poll delivers nothing and writes no file, yet the requests stay in flight.
    fake.Hold(true);
    fake.Poll();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_EQ(fake.InFlight(), 3u);
    fake.Hold(false);
    EXPECT_TRUE(fake.WaitIdle(1.0));
    // Answers come in the order asked. The first has no body after "ok" because it went to
    // destPath; an address without an entry fails with status 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"200 ok ", "404 fail ", "0 fail "}));
    EXPECT_EQ(ReadAll(dest), "VIDEO");
    EXPECT_EQ(fake.Requests().size(), 3u);
    fs::remove(dest);
}

}  // namespace
