// The application pause signal: one pause and one resume per transition whatever mix of
// reasons the front-ends report, listeners in order (the store's flush last) and free to
// change the subscriptions or the reasons, and SIGTSTP handled by the loop: the pause before
// the process stops, the resume once SIGCONT lets it run again.
#include "platform/core/AppPause.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

using fw::AppPause;
using fw::PauseReason;

namespace {

struct AppPauseTest : ::testing::Test {
    std::string heard;  // 'P' per pause, 'R' per resume
    AppPause::Subscription sub;
    void SetUp() override {
        AppPause::Clear();
        sub = AppPause::Subscribe([this](bool paused) { heard += paused ? 'P' : 'R'; });
    }
    void TearDown() override { AppPause::Clear(); }
};

TEST_F(AppPauseTest, RaisedOncePerTransitionWhateverTheReasons) {
    struct Step {
        PauseReason reason;
        bool on;
        const char* heardSoFar;
    };
    const Step steps[] = {
        {PauseReason::Unfocused, true, "P"},   // focus lost
        {PauseReason::Minimised, true, "P"},   // then minimised: still the one pause
        {PauseReason::Unfocused, true, "P"},   // reported twice
        {PauseReason::Unfocused, false, "P"},  // focus back, still minimised
        {PauseReason::Minimised, false, "PR"}, // restored: the one resume
        {PauseReason::Minimised, false, "PR"}, // restored twice
        {PauseReason::TabHidden, true, "PRP"},
        {PauseReason::Stopped, true, "PRP"},
        {PauseReason::TabHidden, false, "PRP"},
        {PauseReason::Stopped, false, "PRPR"},
    };
    for (const Step& s : steps) {
        AppPause::Set(s.reason, s.on);
        EXPECT_EQ(heard, s.heardSoFar) << "after reason " << static_cast<int>(s.reason) << " " << s.on;
    }
    EXPECT_FALSE(AppPause::Paused());

    AppPause::Set(PauseReason::Script, true);
    EXPECT_TRUE(AppPause::Paused());
    EXPECT_TRUE(AppPause::Has(PauseReason::Script));
    AppPause::Clear();  // silent: a shutdown tells nobody
    EXPECT_FALSE(AppPause::Paused());
    AppPause::Set(PauseReason::Script, false);
    EXPECT_EQ(heard, "PRPRP");

    sub.Reset();
    AppPause::Set(PauseReason::Script, true);
    EXPECT_EQ(heard, "PRPRP");
}

TEST_F(AppPauseTest, ListenersRunInOrderAndMayChangeSubscriptionsAndReasons) {
    std::string order;
    AppPause::Subscription flush = AppPause::Subscribe(
        [&](bool p) { order += p ? "flush " : "flush-resumed "; }, AppPause::kFlushOrder);
    AppPause::Subscription late;
    // The first listener drops the next one and leaves again as soon as it hears the pause.
    AppPause::Subscription first = AppPause::Subscribe([&](bool p) {
        order += p ? "first " : "first-resumed ";
        late.Reset();
        if (p) AppPause::Set(PauseReason::Script, false);
    });
    late = AppPause::Subscribe([&](bool) { order += "late "; });
    const int before = AppPause::ListenerCount();
    {
        AppPause::Subscription gone = AppPause::Subscribe([&](bool) { order += "gone "; });
        EXPECT_EQ(AppPause::ListenerCount(), before + 1);
    }
    EXPECT_EQ(AppPause::ListenerCount(), before);

    AppPause::Set(PauseReason::Script, true);
    // The whole pause reached every listener before the resume began.
    EXPECT_EQ(order, "first flush first-resumed flush-resumed ");
    EXPECT_EQ(heard, "PR");
    EXPECT_FALSE(AppPause::Paused());
}

// Waits up to ten seconds (a loaded test machine) for one byte on fd; 0 when none came.
char ReadByte(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    if (poll(&p, 1, 10000) == 1 && read(fd, &c, 1) == 1) return c;
    return 0;
}

TEST(AppPauseSignal, StopPausesBeforeTheProcessStopsAndContinueResumes) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game loop in small: poll the signal flag once a "frame". Its own process
        // group, whose parent (this test) is outside it in the same session, so the group is
        // never orphaned: the kernel ignores a stop signal in an orphaned group (a test run
        // from a new session), and then there would be nothing to test.
        setpgid(0, 0);
        close(fds[0]);
        AppPause::InstallSignalHandlers();
        bool resumed = false;
        AppPause::Subscription s = AppPause::Subscribe([&](bool paused) {
            char c = paused ? 'P' : 'R';
            if (write(fds[1], &c, 1) != 1) _exit(3);
            resumed = !paused;
        });
        if (write(fds[1], "S", 1) != 1) _exit(3);
        for (int frame = 0; frame < 10000 && !resumed; ++frame) {
            AppPause::PollSignals();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        _exit(resumed ? 0 : 2);
    }
    close(fds[1]);
    ASSERT_EQ(ReadByte(fds[0]), 'S');
    kill(child, SIGTSTP);
    int status = 0;
    pid_t got = -1;
    for (int i = 0; i < 1000 && got != child; ++i) {  // up to 10 s for it to stop
        got = waitpid(child, &status, WUNTRACED | WNOHANG);
        if (got != child) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(got, child);
    EXPECT_TRUE(WIFSTOPPED(status)) << "the process did not stop on SIGTSTP";
    EXPECT_EQ(ReadByte(fds[0]), 'P');  // heard before it stopped
    pollfd p{fds[0], POLLIN, 0};
    EXPECT_EQ(poll(&p, 1, 100), 0) << "nothing more while stopped";
    kill(child, SIGCONT);
    EXPECT_EQ(ReadByte(fds[0]), 'R');
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(fds[0]);
}

}  // namespace
