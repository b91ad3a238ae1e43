// The remote services at start-up: the fetch of the remote values over a real server on
// 127.0.0.1 and their application ("adduration", "ad_inhouse"), fetch failures, and push
// messaging (topic, permission, messages in the log, the token handed to attribution).
#include "tests/crosspromo/CrossPromoFixture.h"

#include "platform/net/FakeHttpClient.h"

namespace {

using crosstest::LogHasLine;
using crosstest::OnlineScene;
namespace fs = std::filesystem;

// A run reads its configuration when the engine starts, so a test picks the document with
// StartWithConfig first, adds TBcrossinstall if it needs the catalogue, and calls RunStartUp last.
// Checks on the log, timerad and the cache belong after RunStartUp, once the fetch has settled.
class RemoteServices : public OnlineScene {
protected:
    // Serves the configuration document and starts a new run that reads it.
    void StartWithConfig(const std::string& json) {
        // The document and its address are in place before the restart, because the engine started
        // here is the one that reads them. The old engine goes with its components, so a test adds
        // them again afterwards.
        files.Put("/config.json", json);
        configSource = files.Url("/config.json");
        StopEngine();
        StartEngine();
    }
    // Starts the remote services and lets the fetch and its apply step run.
    game::ServiceControl* RunStartUp() {
        // The answer comes over a real socket, so the apply step is not done when the component
        // has been added; Settle gives it time to arrive.
        auto* sc = AddServiceControl();
        Settle(10);
        return sc;
    }
    // Sets the game clock, asks for an interstitial and runs the ad queue.
    void RequestInterstitialAt(double t) {
        // The clock is written directly instead of ticking through the interval, and before the
        // request, so both the request and the queue see t.
        fw::Time::time = t;
        ads->ShowInterstitial();
        ads->Update();
    }

    // gtest makes a new fixture object for each test, so request counts start from zero, and the
    // server lives until after TearDown.
    crosstest::FileServer files;
};

TEST_F(RemoteServices, AddurationThirtySpacesInterstitialsThirtySecondsApart) {
    StartWithConfig(R"({"adduration": "30"})");
    RunStartUp();
    EXPECT_EQ(files.Requests("/config.json"), 1);
    EXPECT_TRUE(LogHasLine("Fetching data..."));
    EXPECT_TRUE(LogHasLine("Fetch completed successfully!"));
    EXPECT_TRUE(LogHasLine("key: adduration"));
    EXPECT_TRUE(LogHasLine("key: ad_inhouse"));
    EXPECT_EQ(game::GlobalVariable::timerad, 30.f);

    sdk->ready = true;
    // With the last showing put at 100 and an interval of 30, the first allowed moment is 130:
    // 129.9 is refused and exactly 130 is let through.
    ads->timecallshowinter = 100;
    RequestInterstitialAt(129.9);
    EXPECT_EQ(sdk->Count("ShowInterstitial"), 0);
    RequestInterstitialAt(130);
    EXPECT_EQ(sdk->Count("ShowInterstitial"), 1);
    // The clock still stands at 130, so showing and closing fall at the same moment. The next
    // requests come at 159, which is refused, and at 159 + 1.5 = 160.5, which is past 160 and
    // shows the second ad.
    ads->InterstitialAdClosedEvent();
    ads->Update();
    RequestInterstitialAt(fw::Time::time + 29);
    EXPECT_EQ(sdk->Count("ShowInterstitial"), 1);
    RequestInterstitialAt(fw::Time::time + 1.5);
    EXPECT_EQ(sdk->Count("ShowInterstitial"), 2);
}

// Keys are applied in byte order; a value of "adduration" that is not a whole number leaves
// the interval at 15 and ends the pass, so keys after it are not applied in this run.
TEST_F(RemoteServices, AddurationThatIsNotAWholeNumberLeavesFifteenAndEndsThePass) {
    // "zz_after" sorts behind "adduration", so its log line tells whether the pass went on. Spaces
    // around a number and an unquoted 20 are accepted; empty text, letters, a fraction and a
    // number too large for an int are refused.
    struct Case {
        const char* json;
        float timerad;
        bool passEnds;
    } cases[] = {
        {R"({"adduration": "", "zz_after": "1"})", 15, true},
        {R"({"adduration": "abc", "zz_after": "1"})", 15, true},
        {R"({"adduration": "12.5", "zz_after": "1"})", 15, true},
        {R"({"adduration": "99999999999", "zz_after": "1"})", 15, true},
        {R"({"zz_after": "1"})", 15, true},  // absent: the empty default
        {R"({"adduration": " 45 ", "zz_after": "1"})", 45, false},
        {R"({"adduration": 20, "zz_after": "1"})", 20, false},
    };
    for (const Case& c : cases) {
        // timerad is a static and outlives the engine restart, so each row sets it back; otherwise
        // a value from an earlier row, such as 45, could decide the result.
        game::GlobalVariable::timerad = 15;
        StartWithConfig(c.json);
        RunStartUp();
        EXPECT_EQ(game::GlobalVariable::timerad, c.timerad) << c.json;
        // The key is logged in refused rows too, and in the row without it, where the default
        // supplies it. The line therefore says the key was reached, not that its value was taken.
        EXPECT_TRUE(LogHasLine("key: adduration")) << c.json;
        EXPECT_EQ(LogHasLine("key: zz_after"), !c.passEnds) << c.json;
        EXPECT_EQ(fw::Log::Contains("adduration is not a whole number"), c.passEnds) << c.json;
        // The log is kept across restarts, so it is emptied here, or the next row would find the
        // lines of this one.
        fw::Log::Clear();
    }
}

// The empty value comes first, while no entry has been stored: the absence of CROSS_TOTAL then
// shows that the catalogue code did not run at all.
TEST_F(RemoteServices, AdInhouseStartsTheCatalogueAndAnEmptyOneLeavesItAlone) {
    StartWithConfig(R"({"adduration": "", "ad_inhouse": ""})");
    AddCross();
    RunStartUp();
    EXPECT_FALSE(fw::Log::Contains("InitCrossAds"));
    EXPECT_FALSE(fw::Prefs::Global().HasKey("CROSS_TOTAL"));

    files.Put("/v3.mp4", "three");
    files.Put("/v8.mp4", "eight");
    // Entries are separated by ";" and the fields of an entry by "-": id, video address, link and
    // name. The first entry here is id 3, the video v3.mp4, the link g3 and the name Three.
    StartWithConfig(R"({"adduration": "20", "ad_inhouse": "3-)" + files.Url("/v3.mp4") +
                    "-https://example.com/g3-Three;8-" + files.Url("/v8.mp4") +
                    R"(-https://example.com/g8-Eight"})");
    // The restart dropped the earlier component, so a new one is added before the fetch, ready
    // when "ad_inhouse" is applied.
    AddCross();
    RunStartUp();
    EXPECT_TRUE(LogHasLine("InitCrossAds"));
    EXPECT_EQ(fw::Prefs::Global().GetInt("CROSS_TOTAL"), 2);
    // Cache goes by the entry's id and Stored by its position in the list, so the entry with id 8
    // has its file under 8 but its record under 1.
    EXPECT_EQ(crosstest::ReadFile(Cache(3)), "three");
    EXPECT_EQ(crosstest::ReadFile(Cache(8)), "eight");
    EXPECT_EQ(files.Requests("/v3.mp4"), 1);
    EXPECT_EQ(game::AdsInfor::FromJson(Stored(1))->NameGame, "Eight");
    // "ad_inhouse" sorts before "adduration", so it is applied whatever that value holds.
    EXPECT_EQ(game::GlobalVariable::timerad, 20.f);
}

// An empty source is no failure: the fetch completes without a request and the defaults go through
// the normal pass. The empty default of "adduration" leaves 15, and both keys are still logged.
TEST_F(RemoteServices, NoSourceCompletesWithTheDefaults) {
    configSource.clear();
    StopEngine();
    StartEngine();
    AddCross();
    RunStartUp();
    EXPECT_TRUE(LogHasLine("Fetch completed successfully!"));
    EXPECT_TRUE(LogHasLine("key: ad_inhouse"));
    EXPECT_TRUE(LogHasLine("key: adduration"));
    EXPECT_EQ(game::GlobalVariable::timerad, 15.f);
    EXPECT_TRUE(requests.empty());
}

TEST_F(RemoteServices, FailedFetchesApplyNothingAndSayWhy) {
    // Nothing listens on this port, so the connection itself fails. The other two sources do reach
    // the server, and "/hello" even answers with success, but its body does not serve as a
    // configuration.
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(fwtest::TestHttpServer::ClosedPort()) + "/config.json";
    for (const std::string& source : {server.Url("/missing"), server.Url("/hello"), refused}) {
        fw::Log::Clear();
        configSource = source;
        StopEngine();
        StartEngine();
        RunStartUp();
        EXPECT_TRUE(LogHasLine("Fetch encountered an error.")) << source;
        EXPECT_TRUE(LogHasLine("Fetch failed for unknown reason")) << source;
        // The bare prefix matches whichever key is logged, so this also rules out the defaults
        // being applied after a failure, unlike the run without a source.
        EXPECT_FALSE(fw::Log::Contains("key: ")) << source;
        EXPECT_EQ(game::GlobalVariable::timerad, 15.f) << source;
    }
}

// The engine is put together by hand here, because the scripted client has to be handed to Install
// in place of a real one.
TEST_F(RemoteServices, AThrottledFetchSaysUntilWhenAndAppliesNothing) {
    StopEngine();
    engine = std::make_unique<fw::Engine>();
    engine->AddSystem<fw::TweenManager>();
    auto fake = std::make_unique<fw::FakeHttpClient>();
    // The answer is scripted before the client is moved into Install, since the pointer is empty
    // afterwards.
    fake->SetResponse("https://config.example.com/c.json", {429, "slow down", "HTTP 429", false});
    game::OnlineOptions o;
    o.remoteConfig = "https://config.example.com/c.json";
    game::OnlineServices::Install(*engine, o, std::move(fake));
    RunStartUp();
    EXPECT_TRUE(LogHasLine("Fetch encountered an error."));
    // "20" is just the start of the year, so this line holds whenever the test runs. The check
    // below takes the real end time from the configuration and looks for its full text.
    EXPECT_TRUE(fw::Log::Contains("Fetch throttled until 20"));
    EXPECT_FALSE(fw::Log::Contains("key: "));
    const double end = fw::RemoteConfig::Default().Info().throttledEndTime;
    EXPECT_EQ(fw::Log::Contains(game::ServiceControl::DateTimeText(end)), true);
}

TEST_F(RemoteServices, PushMessagesAreLoggedAndTheTokenGoesToAttributionUnlogged) {
    auto& push = fw::PushMessaging::Default();
    RunStartUp();
    EXPECT_EQ(push.Topics(), std::vector<std::string>{"com.fumewick.game"});
    EXPECT_FALSE(push.TokenRegistrationOnInitEnabled());
    EXPECT_TRUE(push.PermissionRequested());
    EXPECT_TRUE(LogHasLine("SubscribeAsync completed"));
    EXPECT_TRUE(LogHasLine("RequestPermissionAsync completed"));
    EXPECT_TRUE(LogHasLine("Push messaging initialized"));
    EXPECT_TRUE(LogHasLine("Received a registration token"));
    EXPECT_TRUE(fw::Attribution::HasPushToken());

    fw::Log::Clear();
    // Inside the raw string the \n is a JSON escape, so the parsed body holds a real line break.
    // It is logged as "?", which keeps the body on one log line.
    ASSERT_TRUE(push.InjectJson(R"({"from": "/topics/news", "link": "https://example.com/n",
        "notification": {"title": "New levels", "body": "Ten more\nfake line"},
        "data": {"a": "1", "b": "2"}})"));
    // A message without a notification, sender or link logs only its heading, which is why the
    // expected list ends with a second "Received a new message".
    ASSERT_TRUE(push.InjectJson(R"({"data": {}})"));
    Settle(2);
    const std::vector<std::string> want = {"Received a new message", "title: New levels",
                                           "body: Ten more?fake line", "from: /topics/news",
                                           "link: https://example.com/n", "data:", "  a: 1",
                                           "  b: 2", "Received a new message"};
    // Log lines carry text in front of the message, so they are compared by their ending. Other
    // lines are skipped, but a wanted line that is missing, doubled or out of order makes the
    // lists differ.
    std::vector<std::string> got;
    for (const auto& l : fw::Log::Lines())
        for (const auto& w : want)
            if (l.size() >= w.size() && l.compare(l.size() - w.size(), w.size(), w) == 0) {
                got.push_back(w);
                break;
            }
    EXPECT_EQ(got, want) << crosstest::LogText();

    // Messages dropped in the data folder's inbox arrive too, once.
    crosstest::WriteFile(dir / game::OnlineServices::kPushInboxFile,
                         "{\"notification\": {\"title\": \"From the inbox\"}}\n\nnot json\n");
    // The file holds a message, an empty line and text that is not JSON. The message is delivered,
    // the bad text is reported as ignored, and neither stops the file from being renamed.
    push.SetInboxFile((dir / game::OnlineServices::kPushInboxFile).string());
    // The interval is counted in frames, so one frame more than it is sure to include a poll.
    Frames(fw::PushMessaging::kInboxPollInterval + 1);
    EXPECT_TRUE(LogHasLine("title: From the inbox"));
    EXPECT_FALSE(fs::exists(dir / game::OnlineServices::kPushInboxFile));
    EXPECT_TRUE(fs::exists(dir / (std::string(game::OnlineServices::kPushInboxFile) + ".delivered")));
    EXPECT_TRUE(fw::Log::Contains("injected message ignored"));
}

TEST_F(RemoteServices, TheTokenIsNeverWrittenToTheLog) {
    // Catch the token as the attribution service gets it.
    std::string token;
    auto& push = fw::PushMessaging::Default();
    // The listener is added before start-up, when the token arrives. It holds a reference to a
    // local variable while the messaging object outlives the test, so it must be removed again.
    const int id = push.TokenReceived.Add([&](const std::string&, const std::string& t) { token = t; });
    RunStartUp();
    push.TokenReceived.Remove(id);
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(fw::Log::Contains(token));
    EXPECT_FALSE(crosstest::ReadFile(dir / "analytics.jsonl").find(token) != std::string::npos);
}

TEST_F(RemoteServices, FailedMessagingCallsAndMissingDependenciesOnlyLog) {
    auto& push = fw::PushMessaging::Default();
    // Both failures are armed before start-up, because the subscription and the permission request
    // are made during it.
    push.FailNextSubscribe(fw::MessagingError::InvalidTopicName);
    push.FailNextPermission(fw::MessagingError::NoAccess);
    RunStartUp();
    EXPECT_TRUE(LogHasLine("SubscribeAsync encounted an error."));
    EXPECT_TRUE(LogHasLine("Error.InvalidTopicName: the topic subscription was refused"));
    EXPECT_TRUE(LogHasLine("RequestPermissionAsync encounted an error."));
    EXPECT_TRUE(LogHasLine("Error.NoAccess: the permission request failed"));

    StopEngine();
    crosstest::ResetServiceState();
    // The status is set after the reset and before the new start, so that this run meets it. The
    // empty topic list below then belongs to this run and not to the one before.
    fw::SetDependencyStatusForChecks(fw::DependencyStatus::UnavailableMissing);
    StartEngine();
    auto* sc = RunStartUp();
    EXPECT_EQ(sc->dependencyStatus, fw::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(LogHasLine("Could not resolve all dependencies: UnavailableMissing"));
    EXPECT_TRUE(push.Topics().empty());
    EXPECT_TRUE(LogHasLine("Fetch completed successfully!"));  // the fetch runs regardless
}

TEST_F(RemoteServices, ASecondServiceControlRemovesItself) {
    auto* first = RunStartUp();
    // A Ref turns false once its node is freed, where a plain pointer would be left dangling, so
    // it can be tested after the frames below.
    fw::Ref<game::ServiceControl> second = AddServiceControl();
    Frames(2);
    EXPECT_FALSE(second) << "the second component's node is freed at the end of the frame";
    EXPECT_EQ(game::ServiceControl::Instance.get(), first);
}

TEST(ServiceControlText, WholeSecondsAndDates) {
    // White space is dropped at both ends but not inside, so "3 0" is refused. The range is that
    // of int: 2147483648 is one too many, while -2147483648 still fits and is written as a
    // subtraction because its positive literal does not fit an int.
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"30", true, 30}, {" 7\n", true, 7}, {"-1", true, -1}, {"+5", true, 5},
                 {"", false, 0},   {"abc", false, 0}, {"1.5", false, 0}, {"3 0", false, 0},
                 {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1}, {"-", false, 0}};
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(game::ServiceControl::ParseWholeSeconds(c.text, v), c.ok) << c.text;
        // The output is compared only on success; what a refused text leaves in v is not part of
        // the contract tested here.
        if (c.ok) EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_EQ(game::ServiceControl::DateTimeText(0), "1970-01-01 00:00:00 UTC");
}

}  // namespace
