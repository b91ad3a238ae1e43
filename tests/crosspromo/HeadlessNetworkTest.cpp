// Headless runs stay deterministic with real I/O: the simulated clock does not race past
// requests in flight, so eight simulated seconds after start the remote values are applied
// and the promotion videos of a local server are on disk, however fast the frames run.
#include "tests/crosspromo/CrossPromoFixture.h"

namespace {

using crosstest::OnlineScene;

TEST_F(OnlineScene, HeadlessFramesWaitForTheNetworkSoEightSecondsSeeTheDownloads) {
    crosstest::FileServer files;
    files.Put("/config.json", R"({"adduration": "25", "ad_inhouse": "3-)" + server.Url("/video") +
                                  "-https://example.com/g3-Three;8-" + server.Url("/redirect") +
                                  R"(-https://example.com/g8-Eight"})");
    configSource = files.Url("/config.json");
    StopEngine();
    StartEngine(/*headless=*/true);
    AddCross();
    AddServiceControl();
    for (int i = 0; i < 8 * 60; ++i) engine->Tick(1 / 60.f);  // a script's "wait 8"
    EXPECT_EQ(game::GlobalVariable::timerad, 25.f);
    EXPECT_EQ(fw::Prefs::Global().GetInt("CROSS_TOTAL"), 2);
    EXPECT_FALSE(Stored(0).empty());
    EXPECT_FALSE(Stored(1).empty());
    EXPECT_EQ(crosstest::ReadFile(Cache(8)), fwtest::TestHttpServer::VideoBytes());
    EXPECT_EQ(game::OnlineServices::Http()->InFlight(), 0u);
}

TEST_F(OnlineScene, TheIdleWaiterDeliversWhatIsInFlight) {
    bool done = false;
    game::OnlineServices::Http()->Get(server.Url("/hello"), {}, [&](const fw::HttpResponse& r) {
        done = r.ok;
    });
    EXPECT_FALSE(done);
    EXPECT_TRUE(game::OnlineServices::WaitIdle(10));
    EXPECT_TRUE(done);
    // Window runs never wait: a frame with a request in flight returns at once.
    game::OnlineServices::Http()->Get(server.Url("/hello"), {}, [](const fw::HttpResponse&) {});
    engine->Tick(1 / 60.f);
    EXPECT_TRUE(game::OnlineServices::WaitIdle(10));
}

}  // namespace
