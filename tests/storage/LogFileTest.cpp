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
    fw::Log::Info("before the file");
    fw::Log::SetFile(dir.string());  // creates the folder
    fw::Log::Warning("a warning");
    fw::Log::Error("an error");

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
