#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

TEST(LogFileTest, FileGetsEarlierAndLaterLinesWithChannelPrefix) {
    const fs::path dir = fs::temp_directory_path() / ("fw_log_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fw::Log::CloseFile();  // another test may have opened one
    fw::Log::Clear();
    // No file is open yet, so this line can reach the file only if the log hands over what it has
    // kept.
    fw::Log::Info("before the file");
    fw::Log::SetFile(dir.string());  // creates the folder
    fw::Log::Warning("a warning");
    fw::Log::Error("an error");

    // The log still has the file open, so these checks also need written lines to be flushed.
    std::ifstream in(dir / "fumewick.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[info] before the file\n"), std::string::npos);
    EXPECT_NE(text.str().find("[warn] a warning\n"), std::string::npos);
    EXPECT_NE(text.str().find("[error] an error\n"), std::string::npos);

    // The in-memory record keeps bare lines.
    const auto& lines = fw::Log::Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "a warning");
    EXPECT_TRUE(fw::Log::Contains("an err"));
    fw::Log::Clear();
    EXPECT_FALSE(fw::Log::Contains("an err"));
    fw::Log::CloseFile();
    fs::remove_all(dir);
}

// Text from outside goes into log lines only through Printable.
TEST(LogFileTest, PrintableMasksControlBytesAndCutsLongText) {
    struct Case {
        std::string in;
        size_t max;
        std::string out;
    };
    const Case cases[] = {
        {"plain", 200, "plain"},
        {"a\nforged line\r\x1b[2J\x7f", 200, "a?forged line??[2J?"},
        {std::string(205, 'x'), 200, std::string(200, 'x') + "..."},
        {std::string(200, 'x'), 200, std::string(200, 'x')},
        {"caf\xc3\xa9", 200, "caf\xc3\xa9"},  // UTF-8 passes as it is
        {"abcdef", 3, "abc..."},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::Printable(c.in, c.max), c.out) << c.in;
}

}  // namespace

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, FileLinesCarryATimeAndTheStartMarkComesFirst) {
    const fs::path dir = fs::temp_directory_path() / ("fw_logstamp_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fw::Log::CloseFile();
    fw::Log::Info("said before the file");
    fw::Log::SetFile(dir.string(), "=== started");
    fw::Log::Info("said after");
    fw::Log::CloseFile();
    std::stringstream text(ReadAll(dir / "fumewick.log"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(text, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("[info] === started"), std::string::npos);
    EXPECT_NE(lines[1].find("[info] said before the file"), std::string::npos);
    // "YYYY-MM-DD HH:MM:SS.mmm [info] ..."
    for (const std::string& l : lines) {
        ASSERT_GT(l.size(), 24u) << l;
        EXPECT_TRUE(l[4] == '-' && l[7] == '-' && l[10] == ' ' && l[13] == ':' && l[16] == ':' &&
                    l[19] == '.' && l[23] == ' ')
            << l;
    }
    fs::remove_all(dir);
}

TEST(LogFileTest, RotatesPastOneMegabyteKeepingTwoOldFiles) {
    const fs::path dir = fs::temp_directory_path() / ("fw_logrot_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A log already near the limit from an earlier run is rotated on the first line past it.
    { std::ofstream(dir / "fumewick.log") << std::string(fw::Log::kRotateBytes - 10, 'x') << '\n'; }
    fw::Log::CloseFile();
    fw::Log::SetQuiet(true);
    fw::Log::SetFile(dir.string());
    const std::string filler(1000, 'y');
    fw::Log::Info("first");   // the old file is at the limit: still written, then...
    fw::Log::Info("second");  // ...this one starts a new file
    EXPECT_TRUE(fs::exists(dir / "fumewick.log.1"));
    EXPECT_EQ(ReadAll(dir / "fumewick.log").find("first"), std::string::npos);
    EXPECT_NE(ReadAll(dir / "fumewick.log").find("second"), std::string::npos);
    // Three more megabytes: never more than the log and two old files, each near the limit.
    for (int i = 0; i < 3 * 1100; ++i) fw::Log::Info(filler);
    fw::Log::CloseFile();
    fw::Log::SetQuiet(false);
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        ++files;
        EXPECT_LE(fs::file_size(e.path()), static_cast<uintmax_t>(fw::Log::kRotateBytes + 2000))
            << e.path();
    }
    EXPECT_EQ(files, 3);
    EXPECT_TRUE(fs::exists(dir / "fumewick.log.2"));
    EXPECT_EQ(ReadAll(dir / "fumewick.log.2").find("first"), std::string::npos);  // dropped
    fs::remove_all(dir);
}

}  // namespace
