/*
 * Checks that a log file opened late receives the lines logged before it as well as later ones,
 * each with its channel prefix, while the record in memory stays bare.
 */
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

}  // namespace
