// FrameStats: the --stats readout. The window loop reports each frame it ran (with what it
// cost: update, draw and present) and each time it slept; once a second a line goes to the
// log: frames drawn, their mean and longest cost, the time slept, the CPU the whole process
// used (all threads, from /proc/self/stat) as a share of one core, and the resident memory.
// Start-up is reported once: the time from the program's start to its first frame.
#pragma once
#include <string>

namespace fw {

class FrameStats {
public:
    // Seconds since the program started (its static initialisation), steady clock.
    static double SinceStart();
    // CPU seconds the whole process used so far (user + system, every thread); -1 when the
    // system does not tell.
    static double ProcessCpuSeconds();
    // Resident memory of the process, kilobytes (0 when the system does not tell).
    static long ResidentKB();

    explicit FrameStats(bool enabled) : enabled_(enabled) {}
    bool Enabled() const { return enabled_; }
    // A frame ran and was drawn; seconds is what it cost (update, draw, present).
    void FrameDone(double seconds);
    // The loop slept this long waiting for the next frame or an event.
    void Slept(double seconds);
    // Logs the readout when a second has passed since the last one (call every turn).
    void Tick();
    // The line for the last full second ("" before the first).
    const std::string& LastLine() const { return last_; }

private:
    bool enabled_ = false;
    bool started_ = false;   // the first frame was reported
    double windowStart_ = 0; // steady seconds at the start of this second
    double cpuStart_ = 0;
    int frames_ = 0;
    double work_ = 0, worst_ = 0, slept_ = 0;
    std::string last_;
};

}  // namespace fw
