// FrameNeed: when the picture must change next, as a component, a system or the engine sees
// it. The window loop (and a browser loop) runs and draws a frame only when one is needed and
// sleeps otherwise; an idle game draws nothing.
//   Next()  - a frame as soon as possible, at the full rate (something is moving: a tween the
//             player started, a fade, a drag).
//   Idle()  - frames at the reduced idle rate (a decoration that loops for ever: a flame, a
//             hint finger, a character's idle animation).
//   In(s)   - a frame s seconds of game time from now (a timed routine, a delayed tween, the
//             next picture of a video), nothing before unless something else asks.
//   None()  - nothing will change by itself.
// Add combines two needs: the sooner wins, the full rate over the idle rate.
#pragma once
#include <algorithm>
#include <limits>

namespace fw {

struct FrameNeed {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    bool next = false;   // a frame at the full rate now
    bool idle = false;   // frames at the idle rate
    double in = kNever;  // a frame this many seconds of game time from now

    static FrameNeed Next() { return {true, false, kNever}; }
    static FrameNeed Idle() { return {false, true, kNever}; }
    static FrameNeed In(double seconds) { return {false, false, std::max(0.0, seconds)}; }
    static FrameNeed None() { return {}; }
    // Next() when busy, else None(): for a step that only does something while a flag is up.
    static FrameNeed When(bool busy) { return busy ? Next() : None(); }

    void Add(const FrameNeed& o) {
        next = next || o.next;
        idle = idle || o.idle;
        in = std::min(in, o.in);
    }
    bool Any() const { return next || idle || in < kNever; }
    // Seconds from the last frame to the next one: 0 at the full rate, idlePeriod at the idle
    // rate (or sooner when a timed frame comes first), else the timed frame (kNever: none).
    double Delay(double idlePeriod) const {
        if (next) return 0;
        return idle ? std::min(in, idlePeriod) : in;
    }
};

}  // namespace fw
