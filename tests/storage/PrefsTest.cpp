/*
 * Settings are written through one Prefs object and mostly checked by opening a second one on the
 * same path, so a value has to have reached the disk to count. The fixture gives each test an
 * empty folder and a cleared log; tests then plant raw files, open the store and look at the
 * values, the folder's entries and the log text. Many checks call Flush first, because changes are
 * otherwise written after a delay. The last test uses a store that was never opened and lives in
 * memory.
 */
#include "platform/storage/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the number goes on rising from test to test: each one in this process gets a
        // folder of its own.
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("fw_prefs_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.json").string();
        // The log is shared by the whole process, and a line from an earlier test would satisfy a
        // Contains check here.
        fw::Log::Clear();
    }
    void TearDown() override {
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test calls Open.
    void WriteRaw(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // A missing file gives an empty string, not an error.
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Directory order is unspecified, so the names are sorted before they are compared with a
    // list.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    std::string path;
};

TEST_F(PrefsFileTest, ValuesSurviveReopenAndDeletesPersist) {
    {
        // Nothing in this block calls Flush. The values have to be on disk once the store goes out
        // of scope.
        fw::Prefs prefs;
        EXPECT_TRUE(prefs.Open(path));  // missing file: fresh store
        EXPECT_FALSE(prefs.HasKey("LastLevelKey"));
        prefs.SetInt("LastLevelKey", 7);
        prefs.SetInt("Negative", -42);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("Name", "caf\xc3\xa9 \"quoted\"");
        prefs.SetInt("Gone", 1);
        prefs.DeleteKey("Gone");
    }
    fw::Prefs again;
    ASSERT_TRUE(again.Open(path));
    // The default differs from the stored value in these reads, so a lost key cannot pass by
    // accident.
    EXPECT_EQ(again.GetInt("LastLevelKey", 1), 7);
    EXPECT_EQ(again.GetInt("Negative", 0), -42);
    EXPECT_FLOAT_EQ(again.GetFloat("Volume", 1.0f), 0.25f);
    EXPECT_EQ(again.GetString("Name", ""), "caf\xc3\xa9 \"quoted\"");
    EXPECT_FALSE(again.HasKey("Gone"));
    EXPECT_EQ(again.GetInt("Gone", 9), 9);

    again.DeleteAll();
    again.Flush();
    fw::Prefs third;
    ASSERT_TRUE(third.Open(path));
    EXPECT_FALSE(third.HasKey("LastLevelKey"));
}

TEST_F(PrefsFileTest, WritesAreCoalescedAndFlushLandsEveryChange) {
    fw::Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    // A catalogue's burst, then a steady stream of changes for about half a second.
    for (int i = 0; i < 1000; ++i) prefs.SetString("adsInfor" + std::to_string(i), std::string(200, 'x'));
    // The clock runs over the stream of changes, at least 100 * 5 ms = 0.5 s. The write limit
    // below uses the measured time because sleeps can run long on a busy machine.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        prefs.SetInt("Counter", i);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    prefs.Flush();
    // One write per interval at most, plus the first one and the flush.
    EXPECT_LE(prefs.WriteCount(), 3 + static_cast<std::uint64_t>(spent / fw::Prefs::kWriteInterval));
    // With exceptions off, broken JSON gives a discarded value, which is_object turns down.
    auto parsed = nlohmann::json::parse(ReadAll(path), nullptr, false);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed["Counter"], 99);
    // 1000 burst keys and Counter.
    EXPECT_EQ(parsed.size(), 1001u);
    // Writing the value already stored changes nothing on disk.
    const auto writes = prefs.WriteCount();
    prefs.SetInt("Counter", 99);
    prefs.Flush();
    EXPECT_EQ(prefs.WriteCount(), writes);
    // No temp file may be left next to the finished one.
    EXPECT_EQ(Entries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsFileTest, ALoneChangeIsWrittenWithoutAFlush) {
    fw::Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    prefs.SetInt("SoundKey", 0);
    bool landed = false;
    for (int i = 0; i < 400 && !landed; ++i) {  // up to 2 s: far longer than one interval
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Until the first write lands, the file may be missing and read as empty. That parses to a
        // discarded value, so the loop simply tries again. The default of -1 keeps an absent key
        // apart from the stored 0.
        auto parsed = nlohmann::json::parse(ReadAll(path), nullptr, false);
        landed = parsed.is_object() && parsed.value("SoundKey", -1) == 0;
    }
    EXPECT_TRUE(landed);
}

TEST_F(PrefsFileTest, TempFilesOfAKilledWriterAreRemovedAtOpen) {
    // Both leftovers start with the store's own file name followed by .tmp-, one half written and
    // one empty. The third file merely has a similar ending and has to survive.
    std::ofstream(dir / "prefs.json.tmp-a1B2c3") << "{\"half";
    std::ofstream(dir / "prefs.json.tmp-zzzzzz") << "";
    std::ofstream(dir / "other.tmp-keep") << "not ours";
    WriteRaw(R"({"LastLevelKey": 4})");
    fw::Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    EXPECT_EQ(prefs.GetInt("LastLevelKey"), 4);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"other.tmp-keep", "prefs.json"}));
}

TEST_F(PrefsFileTest, FileOverTheLimitOrTooDeepIsKeptAside) {
    // About 200 KB, well under the size limit, so nesting alone has to get this file turned down.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The braces, key and quotes add 8 bytes to the filler, which puts the file just over the
    // limit.
    const std::string big = "{\"a\":\"" + std::string(fw::Prefs::kMaxFileBytes, 'x') + "\"}";
    for (const std::string* content : {&deep, &big}) {
        // The folder is emptied for the second content, or the first one's files would upset the
        // count of names.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        WriteRaw(*content);
        fw::Prefs prefs;
        EXPECT_FALSE(prefs.Open(path));
        EXPECT_FALSE(prefs.HasKey("a"));
        auto names = Entries();
        ASSERT_EQ(names.size(), 1u);
        // rfind with position 0 is a starts-with test; the rest of the name varies.
        EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u) << names[0];
        // Progress can be saved again.
        prefs.SetInt("LastLevelKey", 9);
        prefs.Flush();
        fw::Prefs again;
        EXPECT_TRUE(again.Open(path));
        EXPECT_EQ(again.GetInt("LastLevelKey"), 9);
    }
}

TEST_F(PrefsFileTest, ChangesThatWouldPassTheLimitAreRefused) {
    fw::Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    // Ten chunks make 1,024,000 bytes. That leaves 24,576 of the 1,048,576 in 1 MiB: room for keys
    // and punctuation but not for another chunk.
    const std::string chunk(100 * 1024, 'y');
    int stored = 0;
    for (int i = 0; i < 20; ++i) {
        prefs.SetString("k" + std::to_string(i), chunk);
        // HasKey adds 1 or 0. A refused key must be absent from memory too, not just from the
        // file.
        stored += prefs.HasKey("k" + std::to_string(i));
    }
    EXPECT_EQ(stored, 10);  // ten of 100 KiB fit in 1 MiB, the eleventh does not
    EXPECT_TRUE(fw::Log::Contains("Stored setting k10 refused"));
    // Replacing 102,400 characters with 5 also frees the room that the next change needs.
    prefs.SetString("k0", "short");  // shrinking is always allowed
    prefs.SetInt("LastLevelKey", 3);
    EXPECT_EQ(prefs.GetInt("LastLevelKey"), 3);
    prefs.Flush();
    EXPECT_LE(fs::file_size(path), fw::Prefs::kMaxFileBytes);
    fw::Prefs again;
    EXPECT_TRUE(again.Open(path));
    EXPECT_EQ(again.GetString("k0"), "short");
}

TEST_F(PrefsFileTest, WrongTypeOrRangeReadsDefault) {
    WriteRaw(R"({"s":"7","i":5,"f":1.5,"b":true,"big":10000000000,"neg":-3,"arr":[1],
                "nul":null,"obj":{"a":1}})");
    fw::Prefs prefs;
    ASSERT_TRUE(prefs.Open(path));
    // One row gives what all three getters return for a key. A whole number also reads as a float,
    // but 1.5 is not cut down to an int. 10000000000 is outside a 32-bit int, so GetInt returns
    // its default while GetFloat still returns 1e10. Text such as "7" is not converted to a
    // number.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"s", -1, -1.0f, "7"},      {"i", 5, 5.0f, "def"},     {"f", -1, 1.5f, "def"},
        {"b", -1, -1.0f, "def"},    {"big", -1, 1e10f, "def"}, {"neg", -3, -3.0f, "def"},
        {"arr", -1, -1.0f, "def"},  {"nul", -1, -1.0f, "def"}, {"obj", -1, -1.0f, "def"},
        {"absent", -1, -1.0f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt);
        EXPECT_FLOAT_EQ(prefs.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(prefs.GetString(c.key, "def"), c.asString);
        // HasKey reports presence, not type: a null or an array counts as present although every
        // getter returns its default.
        EXPECT_EQ(prefs.HasKey(c.key), std::string(c.key) != "absent");
    }
}

TEST_F(PrefsFileTest, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
    // The first is cut off and the third is empty. The others are valid JSON, but their top level
    // is not an object.
    const std::string damaged[] = {"{\"MusicKey\": 0,", "[1, 2]", "", "42", "\"text\""};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        fw::Log::Clear();
        WriteRaw(content);

        fw::Prefs prefs;
        EXPECT_FALSE(prefs.Open(path));
        EXPECT_FALSE(prefs.HasKey("MusicKey"));
        EXPECT_EQ(prefs.GetInt("MusicKey", 1), 1);

        auto names = Entries();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u) << names[0];
        // The copy has to hold the same bytes, so nothing of the user's file is lost.
        EXPECT_EQ(ReadAll(dir / names[0]), content);
        // The log has to name both the original path and the copy, so the user can find it.
        EXPECT_TRUE(fw::Log::Contains(path));
        EXPECT_TRUE(fw::Log::Contains((dir / names[0]).string()));

        prefs.SetInt("MusicKey", 0);  // the next write starts a clean file
        prefs.Flush();
        fw::Prefs again;
        EXPECT_TRUE(again.Open(path));
        EXPECT_EQ(again.GetInt("MusicKey", 1), 0);
    }
}

TEST_F(PrefsFileTest, SecondDamageInSameSecondKeepsBothCopies) {
    for (const char* content : {"broken one", "broken two"}) {
        // The first Open moved its file aside, so this creates prefs.json anew. If the second copy
        // took the first one's name, a single entry would remain.
        WriteRaw(content);
        fw::Prefs prefs;
        EXPECT_FALSE(prefs.Open(path));
    }
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(PrefsFileTest, FailedWriteLogsErrorAndKeepsValueInMemory) {
    std::ofstream(dir / "plainfile") << "x";  // a file where the folder should be
    fw::Prefs prefs;
    // The result is not checked here. What matters is that later changes still work in memory.
    prefs.Open((dir / "plainfile" / "prefs.json").string());
    prefs.SetInt("SoundKey", 0);
    prefs.Flush();
    EXPECT_TRUE(fw::Log::Contains("Cannot write stored settings"));
    EXPECT_EQ(prefs.GetInt("SoundKey", 1), 0);
}

TEST(PrefsMemoryTest, InMemoryStoreAndGlobalInstance) {
    // Without Open the path stays empty, and reads and writes work on memory alone.
    fw::Prefs prefs;
    EXPECT_TRUE(prefs.Path().empty());
    prefs.SetInt("a", 3);
    prefs.SetString("b", "x");
    EXPECT_EQ(prefs.GetInt("a", 0), 3);
    EXPECT_EQ(prefs.GetString("b"), "x");
    // JSON has no number for NaN, so it could not be read back from a file.
    prefs.SetFloat("c", std::numeric_limits<float>::quiet_NaN());  // refused
    EXPECT_FALSE(prefs.HasKey("c"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));

    EXPECT_EQ(&fw::Prefs::Global(), &fw::Prefs::Global());
}

}  // namespace
