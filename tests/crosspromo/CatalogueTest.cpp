// The cross-promotion catalogue: list parsing, stored entries, cache file names, and the
// video downloads against a real server on 127.0.0.1.
#include "tests/crosspromo/CrossPromoFixture.h"

#include <sys/stat.h>

#include "crosspromo/AdsInfor.h"

namespace {

using crosstest::OnlineScene;
using game::AdsInfor;
using game::TBcrossinstall;
namespace fs = std::filesystem;

TEST(CrossCatalogue, ParsesListsAndStopsAtTheFirstBadEntry) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<AdsInfor> entries;
    } cases[] = {
        {"3-V3-G3-Name three", true, {{3, "V3", "G3", "Name three"}}},
        {"3-V3-G3-Name three;8-V8-G8-Name eight", true,
         {{3, "V3", "G3", "Name three"}, {8, "V8", "G8", "Name eight"}}},
        {"5-V-G-Tic-Tac", true, {{5, "V", "G", "Tic"}}},           // a fifth piece is ignored
        {"3-V3-G3-A;", false, {{3, "V3", "G3", "A"}}},              // trailing ";": empty entry
        {"3-V3-G3-A;x-V-G-N;4-V4-G4-D", false, {{3, "V3", "G3", "A"}}},
        {"3-V3-G3", false, {}},                                      // three fields
        {" 7 -V-G-", true, {{7, "V", "G", ""}}},                    // blanks around the ID
        {"+7-V-G-N", false, {}},
        {"99999999999-V-G-N", false, {}},                            // beyond 32 bits
        {"2147483647-V-G-N", true, {{2147483647, "V", "G", "N"}}},
        {"../../x-V-G-N", false, {}},                                // an ID is only digits
        // The one scheme with a dash is kept whole in the link's place, and only there.
        {"4-V4-itms-apps://apps.example.com/app/id1-Four", true,
         {{4, "V4", "itms-apps://apps.example.com/app/id1", "Four"}}},
        {"4-itms-apps://v-G-N", true, {{4, "itms", "apps://v", "G"}}},
    };
    for (const Case& c : cases) {
        std::vector<AdsInfor> got;
        std::string error;
        EXPECT_EQ(TBcrossinstall::ParseCatalogue(c.text, got, error), c.ok) << c.text;
        EXPECT_EQ(got, c.entries) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
    }
    // Long lists stop at the cap.
    std::string big;
    for (int i = 0; i < TBcrossinstall::kMaxEntries + 5; ++i) big += std::to_string(i) + "-v-g-n;";
    big.pop_back();
    std::vector<AdsInfor> got;
    std::string error;
    bool cut = false;
    EXPECT_TRUE(TBcrossinstall::ParseCatalogue(big, got, error, &cut));
    EXPECT_TRUE(cut);
    EXPECT_EQ(got.size(), static_cast<std::size_t>(TBcrossinstall::kMaxEntries));
}

TEST(CrossCatalogue, StoredEntryKeepsTheExactCompactForm) {
    const AdsInfor e(3, "V3", "G3", "Name three");
    EXPECT_EQ(e.ToJson(), R"({"ID":3,"GameUrl":"G3","videoUrl":"V3","NameGame":"Name three"})");
    EXPECT_EQ(AdsInfor::FromJson(e.ToJson()), e);
    EXPECT_EQ(AdsInfor(1, "v", "g", "Caf\xc3\xa9 \"q\"").ToJson(),
              "{\"ID\":1,\"GameUrl\":\"g\",\"videoUrl\":\"v\",\"NameGame\":\"Caf\xc3\xa9 \\\"q\\\"\"}");
    // A name that is not UTF-8 is stored with a replacement character instead of failing.
    EXPECT_NE(AdsInfor(1, "v", "g", "bad\xff").ToJson().find("\xef\xbf\xbd"), std::string::npos);

    struct Case {
        const char* text;
        bool reads;
    } cases[] = {
        {R"({"ID":8,"GameUrl":"g","videoUrl":"v","NameGame":"n"})", true},
        {R"({"NameGame":"n","ID":8})", true},  // order and missing fields do not matter
        {"{}", true},
        {"not json", false},
        {"[1,2]", false},
        {R"({"ID":"8"})", false},
        {R"({"ID":8.5})", false},
        {R"({"ID":4294967296})", false},
        {R"({"ID":1,"GameUrl":5})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AdsInfor::FromJson(c.text).has_value(), c.reads) << c.text;
}

TEST_F(OnlineScene, UnreadableStoredEntryReadsAsAbsentWithTheErrorLine) {
    TBcrossinstall* cross = AddCross();
    fw::Prefs::Global().SetString("adsInfor0", "{broken");
    fw::Prefs::Global().SetString("adsInfor1", "");
    fw::Log::Clear();
    EXPECT_FALSE(cross->AdsInfo_Load(1).has_value());
    EXPECT_FALSE(crosstest::LogHasLine("cant load Ads infor"));  // empty is simply no entry
    EXPECT_FALSE(cross->AdsInfo_Load(0).has_value());
    EXPECT_TRUE(crosstest::LogHasLine("cant load Ads infor"));
    cross->AdsInfor_Save(AdsInfor(4, "v", "g", "n"), 2);
    EXPECT_EQ(cross->AdsInfo_Load(2), AdsInfor(4, "v", "g", "n"));
}

TEST_F(OnlineScene, CacheFileIsNamedByTheDecimalIdUnderThePersistentFolder) {
    TBcrossinstall* cross = AddCross();
    EXPECT_EQ(cross->videoCachePath(), (dir / "cache{0}.mp4").string());
    EXPECT_EQ(cross->GetCachePath(AdsInfor(3, "v", "g", "n")), (dir / "cache3.mp4").string());
    EXPECT_EQ(cross->GetCachePath(AdsInfor(-12, "v", "g", "n")), (dir / "cache-12.mp4").string());
    fw::DataPaths::SetPersistentDir((dir / "persist").string());
    EXPECT_EQ(cross->GetCachePath(AdsInfor(3, "v", "g", "n")), (dir / "persist" / "cache3.mp4").string());
    fw::DataPaths::SetPersistentDir("");
}

TEST_F(OnlineScene, UnfinishedDownloadsOfAKilledRunAreRemovedAtStart) {
    StopEngine();
    for (const char* name : {"cache3.mp4.part", "cache8.mp4.part"}) crosstest::WriteFile(dir / name, "half");
    crosstest::WriteFile(dir / "cache5.mp4", "whole");
    StartEngine();
    EXPECT_FALSE(fs::exists(dir / "cache3.mp4.part"));
    EXPECT_FALSE(fs::exists(dir / "cache8.mp4.part"));
    EXPECT_EQ(crosstest::ReadFile(dir / "cache5.mp4"), "whole");
    EXPECT_TRUE(crosstest::LogHasLine("Removed 2 unfinished download(s) of an earlier run"));
}

// Two entries download side by side (both requests go out in the same frame, before either
// answer is delivered), each entry is stored only once its file is whole, and a second run
// with the same list asks nothing and writes nothing. (List fields cannot hold "-", so the
// server's paths here are dash-free.)
TEST_F(OnlineScene, TwoEntriesDownloadOnceSideBySideAndASecondRunDoesNothing) {
    TBcrossinstall* cross = AddCross();
    Frames(1);
    const std::string list = "3-" + server.Url("/video") + "-G3-Name three;8-" +
                             server.Url("/redirect") + "-G8-Name eight";
    cross->InitCrossAds(list);
    EXPECT_TRUE(crosstest::LogHasLine("InitCrossAds"));
    EXPECT_TRUE(requests.empty());  // queued for the frame update
    Frames(1);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(game::OnlineServices::Http()->InFlight(), 2u);
    EXPECT_EQ(fw::Prefs::Global().GetInt("CROSS_TOTAL"), 2);
    // While the downloads run nothing is stored and no file has its real name.
    EXPECT_EQ(Stored(0), "");
    EXPECT_EQ(Stored(1), "");
    EXPECT_FALSE(fs::exists(Cache(3)));
    EXPECT_TRUE(crosstest::LogHasLine("Downloading!" + server.Url("/video")));

    ASSERT_TRUE(RunUntil([&] { return !Stored(0).empty() && !Stored(1).empty(); }));
    EXPECT_EQ(crosstest::ReadFile(Cache(3)), fwtest::TestHttpServer::VideoBytes());
    EXPECT_EQ(crosstest::ReadFile(Cache(8)), fwtest::TestHttpServer::VideoBytes());
    EXPECT_EQ(Stored(0), R"({"ID":3,"GameUrl":"G3","videoUrl":")" + server.Url("/video") +
                             R"(","NameGame":"Name three"})");
    EXPECT_EQ(AdsInfor::FromJson(Stored(1))->ID, 8);
    EXPECT_TRUE(crosstest::LogHasLine("File Saved!"));
    EXPECT_FALSE(fs::exists(Cache(3).string() + ".part"));

    // The next run: the same list downloads nothing and leaves the settings file alone.
    StopEngine();
    struct stat before {};
    ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &before), 0);
    StartEngine();
    cross = AddCross();
    Frames(1);
    cross->InitCrossAds(list);
    Settle(5);
    EXPECT_TRUE(requests.empty());
    struct stat after {};
    ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);  // every write replaces the file
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST_F(OnlineScene, ChangedIdDownloadsTheNewFileAndKeepsTheOldOne) {
    TBcrossinstall* cross = AddCross();
    Frames(1);
    cross->InitCrossAds("3-" + server.Url("/video") + "-G3-Three");
    ASSERT_TRUE(RunUntil([&] { return !Stored(0).empty(); }));
    cross->InitCrossAds("4-" + server.Url("/hello") + "-G4-Four");
    ASSERT_TRUE(RunUntil([&] { return AdsInfor::FromJson(Stored(0))->ID == 4; }));
    EXPECT_EQ(crosstest::ReadFile(Cache(4)), "hello world");
    EXPECT_EQ(crosstest::ReadFile(Cache(3)), fwtest::TestHttpServer::VideoBytes());
    EXPECT_EQ(fw::Prefs::Global().GetInt("CROSS_TOTAL"), 1);
}

// A download that fails leaves neither a cache file (an older one is deleted first) nor a
// stored entry; remote texts never name a local file.
TEST_F(OnlineScene, FailedDownloadsLeaveNoFileAndNoEntry) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(fwtest::TestHttpServer::ClosedPort()) + "/video";
    struct Case {
        const char* name;
        std::string url;
        bool asks;        // reaches the network client
        const char* log;  // part of the "download error" line
    } cases[] = {
        {"404", server.Url("/missing"), true, "download errorHTTP 404"},
        {"refused", refused, true, "download error"},
        {"cut short", server.Url("/short"), true, "download error"},
        {"larger than the disk", server.Url("/huge"), true, "download error"},
        {"local file", "file:///etc/hostname", false, "download errornot an http or https address"},
        {"plain path", "/etc/hostname", false, "download errornot an http or https address"},
    };
    TBcrossinstall* cross = AddCross();
    Frames(1);
    for (const Case& c : cases) {
        fw::Log::Clear();
        requests.clear();
        crosstest::WriteFile(Cache(5), "stale");  // an older file of the same ID
        fw::Prefs::Global().DeleteKey("adsInfor0");
        // "/etc/hostname" holds no "-", so the list keeps the path whole.
        cross->InitCrossAds("5-" + c.url + "-G5-Five");
        Settle(10);
        EXPECT_EQ(requests.size(), c.asks ? 1u : 0u) << c.name;
        EXPECT_FALSE(fs::exists(Cache(5))) << c.name;
        EXPECT_FALSE(fs::exists(Cache(5).string() + ".part")) << c.name;
        EXPECT_EQ(Stored(0), "") << c.name;
        EXPECT_TRUE(fw::Log::Contains(c.log)) << c.name << "\n" << crosstest::LogText();
        EXPECT_FALSE(crosstest::LogHasLine("File Saved!")) << c.name;
    }
}

TEST_F(OnlineScene, BadListsAndEmptyValuesDownloadNothingAndKeepTheCount) {
    TBcrossinstall* cross = AddCross();
    Frames(1);
    fw::Prefs::Global().SetInt("CROSS_TOTAL", 7);
    for (const char* list : {"3-V3-G3-A;", "x-V-G-N", "3-V3-G3", ""}) {
        fw::Log::Clear();
        cross->RefreshCatalogue(list);
        Settle(2);
        EXPECT_TRUE(requests.empty()) << list;
        EXPECT_EQ(fw::Prefs::Global().GetInt("CROSS_TOTAL"), 7) << list;
        EXPECT_EQ(fw::Log::Contains("InitCrossAds: the list stops at a bad entry"), *list != '\0')
            << list;
    }
    cross->RefreshCatalogue("3-V3-G3-A;x");
    EXPECT_EQ(cross->listCrossInfo.size(), 1u);  // the entries before the bad one stay
    // An ID given twice is downloaded once.
    fw::Log::Clear();
    cross->RefreshCatalogue("6-" + server.Url("/video") + "-G-N;6-" + server.Url("/video") + "-G-M");
    Settle(10);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(fw::Log::Contains("ID 6 appears again"));
    EXPECT_EQ(fw::Prefs::Global().GetInt("CROSS_TOTAL"), 2);
}

}  // namespace
