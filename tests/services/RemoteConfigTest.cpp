// The remote configuration client: defaults, fetches from a local file, a real server on
// 127.0.0.1 and canned answers, activation, key order, throttling, cancellation, and the
// service completion queue it answers through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/services/RemoteConfig.h"
#include "tests/net/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using fw::LastFetchStatus;
using fw::RemoteConfig;
using fw::TaskStatus;

// Drives a RemoteConfig through fetch, activation and lookup. A fetch hands its result to the
// service completion queue, and the callback runs only when PollServiceCompletions is called, so
// Fetch alternates between letting the client work and polling the queue. Fetched values stay
// apart from the active ones until ActivateFetched. The queue is shared by the whole process, so
// the fixture drains it before and after each test.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override { fw::PollServiceCompletions(); }
    void TearDown() override {
        // Reset comes before the poll, so that completions it may leave in the queue run here and
        // not in the next test.
        config.Reset();
        fw::PollServiceCompletions();
        std::error_code ec;
        if (!file.empty()) fs::remove(file, ec);
    }
    // Runs one fetch to its end through the client and the completion queue.
    fw::ServiceTask Fetch(fw::HttpClient* client, double expiry = 0) {
        std::optional<fw::ServiceTask> got;
        config.FetchAsync(expiry, [&](const fw::ServiceTask& t) { got = t; });
        // The bound of 200 rounds makes a fetch that never answers fail the test instead of
        // hanging it. A null client has nothing to wait for, so only the queue is polled.
        for (int i = 0; i < 200 && !got; ++i) {
            if (client) client->WaitIdle(0.1);
            fw::PollServiceCompletions();
        }
        EXPECT_TRUE(got.has_value());
        return got.value_or(fw::ServiceTask::Canceled());
    }
    std::string WriteConfig(const std::string& text) {
        file = (fs::temp_directory_path() / ("fw-rc-" + std::to_string(::getpid()) + ".json")).string();
        std::ofstream(file) << text;
        return file;
    }
    void SetDefaults() {
        bool done = false;
        // Two defaults are empty texts on purpose: a key with an empty value must still be listed
        // by Keys.
        config.SetDefaultsAsync({{"adduration", ""}, {"ad_inhouse", ""}, {"zeta", "z"}},
                                [&](const fw::ServiceTask& t) { done = t.IsCompleted(); });
        EXPECT_FALSE(done);  // never inside the call
        fw::PollServiceCompletions();
        EXPECT_TRUE(done);
    }

    RemoteConfig config;
    std::string file;
};

TEST_F(RemoteConfigTest, WithoutASourceTheFetchCompletesWithTheDefaults) {
    SetDefaults();
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::NoFetchYet);
    const fw::ServiceTask t = Fetch(nullptr);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_GT(config.Info().fetchTime, 0);
    config.ActivateFetched();
    // Keys come in byte order, not in the order given: '_' (0x5F) sorts before 'd' (0x64), so
    // ad_inhouse precedes adduration.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"ad_inhouse", "adduration", "zeta"}));
    EXPECT_EQ(config.GetValue("zeta").text, "z");
    EXPECT_EQ(config.GetValue("zeta").source, fw::ValueSource::Default);
    // An unknown key still gives a value, and its source tells it apart from a default that
    // happens to be empty.
    EXPECT_EQ(config.GetValue("nothing").source, fw::ValueSource::Static);
}

TEST_F(RemoteConfigTest, FetchedValuesBecomeActiveOnlyWhenActivated) {
    SetDefaults();
    fw::FakeHttpClient client;
    config.SetHttpClient(&client);
    // The number and the boolean are there to be turned into texts: true reads back as "true" and
    // 4.5 as "4.5".
    config.SetSource(WriteConfig(R"({"adduration": "30", "extra": true, "n": 4.5})"));
    EXPECT_TRUE(Fetch(&client).IsCompleted());
    EXPECT_EQ(config.GetValue("adduration").text, "");  // not yet active
    EXPECT_TRUE(config.ActivateFetched());
    EXPECT_FALSE(config.ActivateFetched());  // nothing new
    EXPECT_EQ(config.GetValue("adduration").text, "30");
    EXPECT_EQ(config.GetValue("adduration").source, fw::ValueSource::Remote);
    EXPECT_EQ(config.GetValue("extra").text, "true");
    EXPECT_EQ(config.GetValue("n").text, "4.5");
    // The list joins both sets: ad_inhouse and zeta exist only as defaults, extra and n only as
    // fetched values, and adduration, found in both, appears once.
    EXPECT_EQ(config.Keys(),
              (std::vector<std::string>{"ad_inhouse", "adduration", "extra", "n", "zeta"}));
}

TEST_F(RemoteConfigTest, NetworkAndDocumentFaultsFailTheFetch) {
    fwtest::TestHttpServer server;
    fw::CurlHttpClient client;
    config.SetHttpClient(&client);
    // Nothing listens on this port, so the connection itself fails, unlike the other sources,
    // which reach the server.
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(fwtest::TestHttpServer::ClosedPort()) + "/c";
    for (const std::string& source :
         {server.Url("/missing"), server.Url("/hello"), server.Url("/short"), refused,
          server.Url("/to-file")}) {
        config.SetSource(source);
        const fw::ServiceTask r = Fetch(&client);
        EXPECT_TRUE(r.IsFaulted()) << source;
        // A faulted task must carry at least one error, or a caller would have nothing to report.
        EXPECT_FALSE(r.Flatten().empty()) << source;
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure) << source;
        EXPECT_EQ(config.Info().lastFetchFailureReason, fw::FetchFailureReason::Error) << source;
        config.SetSource("");
    }
}

TEST_F(RemoteConfigTest, DocumentsMustBeObjectsOfTexts) {
    struct Case {
        const char* body;
        bool ok;
    } cases[] = {
        {R"({"a": "1", "b": 2, "c": false})", true}, {"{}", true},
        {"[]", false}, {R"("text")", false}, {R"({"a": {"b": 1}})", false},
        {R"({"a": [1]})", false}, {R"({"a": null})", false}, {"{", false}, {"", false},
    };
    // Texts, numbers and booleans are accepted as values, and so is an object without keys. Null,
    // arrays and objects as values are refused, as are any other top-level type, a cut-off
    // document and an empty body.
    for (const Case& c : cases) {
        std::map<std::string, std::string> out;
        std::string error;
        EXPECT_EQ(RemoteConfig::ParseDocument(c.body, out, error), c.ok) << c.body;
    }
    // The limits of outside JSON hold before anything is parsed.
    std::map<std::string, std::string> out;
    std::string error;
    // A valid key comes first, so the refusal must cover the whole document even though its start
    // is usable.
    const std::string deep = "{\"a\": \"1\", \"b\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(RemoteConfig::ParseDocument(deep, out, error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    // 1e999 is well-formed JSON but lies beyond the range of a double, which ends near 1.8e308.
    EXPECT_FALSE(RemoteConfig::ParseDocument(R"({"a": 1e999})", out, error));
}

TEST_F(RemoteConfigTest, ThrottledFetchesWaitForTheEndTimeWithoutAsking) {
    fw::FakeHttpClient client;
    client.SetResponse("https://config.example.com/c.json", {429, "", "HTTP 429", false});
    config.SetHttpClient(&client);
    config.SetSource("https://config.example.com/c.json");
    EXPECT_TRUE(Fetch(&client).IsFaulted());
    EXPECT_EQ(config.Info().lastFetchFailureReason, fw::FetchFailureReason::Throttled);
    EXPECT_GT(config.Info().throttledEndTime, config.Info().fetchTime);
    // From here the server would answer with a valid document, so a second fault can come only
    // from the throttle.
    client.SetBody("https://config.example.com/c.json", "{}");
    EXPECT_TRUE(Fetch(&client).IsFaulted());  // still throttled: the server is not asked
    EXPECT_EQ(client.Requests().size(), 1u);
}

TEST_F(RemoteConfigTest, CacheExpiryZeroAlwaysAsksAndAFreshFetchCanBeReused) {
    fw::FakeHttpClient client;
    client.SetBody("https://config.example.com/c.json", R"({"k": "v"})");
    config.SetHttpClient(&client);
    config.SetSource("https://config.example.com/c.json");
    Fetch(&client);
    Fetch(&client, 0);
    EXPECT_EQ(client.Requests().size(), 2u);
    // The last fetch is moments old, well within an expiry of 3600, so its result is reused and
    // the request count stays at 2.
    Fetch(&client, 3600);
    EXPECT_EQ(client.Requests().size(), 2u);
}

TEST_F(RemoteConfigTest, FetchesNeverFinishInsideTheCallAndEndCanceledWhenTheClientGoes) {
    fw::FakeHttpClient client;
    client.SetBody("https://config.example.com/c.json", R"({"k": "v"})");
    // Holding the answers keeps the first fetch in flight while the second call arrives.
    client.Hold(true);
    config.SetHttpClient(&client);
    config.SetSource("https://config.example.com/c.json");
    std::vector<TaskStatus> ends;
    config.FetchAsync(0, [&](const fw::ServiceTask& t) { ends.push_back(t.status); });
    config.FetchAsync(0, [&](const fw::ServiceTask& t) { ends.push_back(t.status); });  // joins
    client.Poll();
    fw::PollServiceCompletions();
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(config.FetchInFlight());
    // Taking the client away ends the fetch for both callers, but their callbacks still wait for
    // the next poll of the queue.
    config.SetHttpClient(nullptr);
    fw::PollServiceCompletions();
    EXPECT_EQ(ends, (std::vector<TaskStatus>{TaskStatus::Canceled, TaskStatus::Canceled}));
    client.Hold(false);
    client.Poll();  // the late answer is ignored
    EXPECT_EQ(ends.size(), 2u);
    // Two calls made one request, since the second joined the fetch already under way.
    EXPECT_EQ(client.Requests().size(), 1u);
}

TEST_F(RemoteConfigTest, OnlyWebAddressesAndLocalFilesAreSources) {
    for (const char* ok : {"http://127.0.0.1:8000/config.json", "https://example.com/c",
                           "/tmp/config.json", "file:///tmp/config.json", ""}) {
        // An accepted source reads back exactly as given, so a file address keeps its scheme; the
        // empty text is valid and means no source.
        config.SetSource(ok);
        EXPECT_EQ(config.Source(), ok);
    }
    for (const char* bad : {"ftp://example.com/c", "javascript://x", "gopher://h/"}) {
        config.SetSource(bad);
        EXPECT_EQ(config.Source(), "") << bad;
    }
}

TEST(ServiceTasks, NestedErrorGroupsFlattenInOrder) {
    fw::ServiceTask t;
    t.status = TaskStatus::Faulted;
    // Flatten lists a group's own text before its children, depth first. The inner group has no
    // text and adds no entry of its own, yet its child "two" is still reached, before the next
    // top-level error "three".
    fw::ServiceError group{"outer", false, 0, {{"one", true, 3, {}}, {"", false, 0, {{"two", false, 0, {}}}}}};
    t.errors = {group, {"three", false, 0, {}}};
    std::vector<std::string> texts;
    for (auto& e : t.Flatten()) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"outer", "one", "two", "three"}));
    EXPECT_EQ(std::string(fw::DependencyStatusName(fw::DependencyStatus::UnavailableMissing)),
              "UnavailableMissing");
}

}  // namespace
