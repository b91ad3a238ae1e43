// The push inbox file: claimed before it is read, so nothing appended meanwhile is lost;
// never read through a symbolic link; hostile nesting refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/PushMessaging.h"

namespace fs = std::filesystem;

namespace {

// Each test writes real bytes into an inbox file of its own and has PushMessaging read them in two
// stages. ReadInbox takes the file's lines, queues the usable messages and returns how many it
// queued; nothing reaches a listener until Poll raises MessageReceived. The tests therefore
// compare the count first, then call Ids, which polls and gathers what was delivered. Refusals are
// seen through the shared log, which SetUp clears along with the folder.
class PushInbox : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("fw_inbox_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        inbox = (dir / "push-inbox.jsonl").string();
        push.SetInboxFile(inbox);
        fw::Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Appends as a producer does: open, one write, close.
    void Append(const std::string& text) {
        const int fd = ::open(inbox.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fd);
    }
    // The handler captures locals by reference, so it is removed before they go out of scope. A
    // set hides duplicates, which is why callers also check the count from ReadInbox.
    std::set<std::string> Ids() {
        std::set<std::string> ids;
        std::string sender;
        std::vector<fw::PushMessage> got;
        const int id = push.MessageReceived.Add([&](const std::string&, const fw::PushMessage& m) { got.push_back(m); });
        push.Poll();
        push.MessageReceived.Remove(id);
        for (const auto& m : got) ids.insert(m.messageId);
        return ids;
    }

    fw::PushMessaging push;
    fs::path dir;
    std::string inbox;
};

}  // namespace

TEST_F(PushInbox, MessagesAppendedWhileItIsReadAreAllDelivered) {
    constexpr int kMessages = 2000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < kMessages; ++i) Append("{\"messageId\": \"m" + std::to_string(i) + "\"}\n");
        done = true;
    });
    // Only this thread touches the count; the writer shares nothing with it but the file and the
    // atomic flag.
    int queued = 0;
    while (!done) queued += push.ReadInbox();
    writer.join();
    queued += push.ReadInbox();  // what came after the last look
    queued += push.ReadInbox();  // and its late lines
    EXPECT_EQ(queued, kMessages);
    // 2000 queued and 2000 distinct ids together rule out both a lost and a repeated message.
    EXPECT_EQ(Ids().size(), static_cast<std::size_t>(kMessages));
}

TEST_F(PushInbox, ALineBeingWrittenIsReadAtTheNextLook) {
    // A writer opened the inbox before the claim and finishes its line after the read.
    const int fd = ::open(inbox.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const std::string first = "{\"messageId\": \"a\"}\n{\"messageId\": ";
    ASSERT_EQ(::write(fd, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    EXPECT_EQ(push.ReadInbox(), 1);
    const std::string rest = "\"b\"}\n";
    // The descriptor stays bound to the file it opened, whatever has since happened to the name,
    // so the rest lands behind the half line.
    ASSERT_EQ(::write(fd, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    ::close(fd);
    EXPECT_EQ(push.ReadInbox(), 1);
    EXPECT_EQ(Ids(), (std::set<std::string>{"a", "b"}));
    // The half line must wait quietly, not be reported as a malformed message.
    EXPECT_FALSE(fw::Log::Contains("injected message ignored"));
}

TEST_F(PushInbox, ASymbolicLinkIsNotFollowed) {
    const fs::path secret = dir / "secret.jsonl";
    std::ofstream(secret) << "{\"messageId\": \"leak\", \"notification\": {\"title\": \"secret\"}}\n";
    fs::create_symlink(secret, inbox);
    EXPECT_EQ(push.ReadInbox(), 0);
    EXPECT_TRUE(fw::Log::Contains("is not a plain file"));
    EXPECT_TRUE(fs::exists(secret));
    EXPECT_TRUE(Ids().empty());
}

TEST_F(PushInbox, HostileNestingIsRefusedAndTheRestDelivered) {
    // 500,000 levels fit under the 1 MiB cap; 65 is one past the data limit.
    const std::string deep = "{\"data\": {\"a\": " + std::string(500000, '[') + std::string(500000, ']') + "}}\n";
    // The outer object and the data object are two levels, and 63 arrays make 65.
    const std::string over = "{\"data\": {\"a\": " + std::string(63, '[') + std::string(63, ']') + "}}\n";
    const std::string fine = "{\"messageId\": \"ok\", \"data\": {\"a\": [[1]]}}\n";
    // The good line comes last, so it arrives only if reading goes on past both refusals.
    Append(deep + over + fine);
    EXPECT_EQ(push.ReadInbox(), 1);
    EXPECT_TRUE(fw::Log::Contains("nested deeper than 64 levels"));
    EXPECT_EQ(Ids(), std::set<std::string>{"ok"});
    // The array form too.
    Append("[" + std::string(70, '[') + std::string(70, ']') + "]");
    EXPECT_EQ(push.ReadInbox(), 0);
    EXPECT_TRUE(fw::Log::Contains("is not a JSON array of messages"));
}
