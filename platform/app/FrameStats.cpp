/*
 * Sums frame costs and sleep time over windows of at least one second and turns each window into
 * one log line. FrameDone and Slept add to the running sums, and Tick closes a window by printing,
 * clearing the sums and taking the next starting values. With the stats disabled all three return
 * without effect. Times are measured from a steady clock point taken during static initialisation.
 */
#include "platform/app/FrameStats.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace fw {

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_programStart = Clock::now();

}  // namespace

double FrameStats::SinceStart() { return std::chrono::duration<double>(Clock::now() - g_programStart).count(); }

double FrameStats::ProcessCpuSeconds() {
    // Fields 14 and 15 of /proc/self/stat: user and system time of every thread, in ticks.
    std::ifstream in("/proc/self/stat");
    std::string text;
    if (!std::getline(in, text)) return -1;
    const size_t close = text.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    // Skipping ") " makes the first word read field 3, so i in the loop is the field's own number.
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? static_cast<double>(utime + stime) / static_cast<double>(ticks) : -1;
}

long FrameStats::ResidentKB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(in >> pages >> resident)) return 0;
    // With 4096-byte pages, 250 resident pages give 250 * 4 = 1000 KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void FrameStats::FrameDone(double seconds) {
    if (!enabled_) return;
    if (!started_) {
        started_ = true;
        char line[96];
        std::snprintf(line, sizeof line, "Stats: first frame %.1f ms after the program started",
                      SinceStart() * 1000.0);
        Log::Info(line);
    }
    ++frames_;
    work_ += seconds;
    if (seconds > worst_) worst_ = seconds;
}

void FrameStats::Slept(double seconds) {
    if (enabled_) slept_ += seconds;
}

void FrameStats::Tick() {
    if (!enabled_) return;
    const double now = SinceStart();
    // Zero means no window is open yet, so the first call only records the starting values.
    if (windowStart_ == 0) {
        windowStart_ = now;
        cpuStart_ = ProcessCpuSeconds();
        return;
    }
    const double span = now - windowStart_;
    if (span < 1.0) return;
    const double cpu = ProcessCpuSeconds();
    char line[200];
    // 60 frames costing 0.3 s in all print a 5.00 ms mean. A window without frames prints 0, and a
    // failed CPU reading at either end prints -1.
    std::snprintf(line, sizeof line,
                  "Stats: %d frames in %.2f s, frame %.2f ms mean %.2f ms longest, slept %.0f%%, "
                  "CPU %.1f%% of a core, resident %ld MB",
                  frames_, span, frames_ ? work_ / frames_ * 1000.0 : 0.0, worst_ * 1000.0,
                  100.0 * slept_ / span, cpu >= 0 && cpuStart_ >= 0 ? 100.0 * (cpu - cpuStart_) / span : -1.0,
                  ResidentKB() / 1024);
    last_ = line;
    Log::Info(last_);
    windowStart_ = now;
    cpuStart_ = cpu;
    frames_ = 0;
    work_ = worst_ = slept_ = 0;
}

}  // namespace fw
