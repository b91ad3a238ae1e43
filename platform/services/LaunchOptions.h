// How the program was started, for game code that behaves differently in tests and QA runs
// (unlock every level, find the data and cache folders). The front-end fills it in before
// the first scene is created; it is read-only for everyone else.
#pragma once
#include <cstdint>
#include <string>

namespace fw {

struct LaunchOptions {
    bool headless = false;   // simulated clock, no window
    bool unlockAll = false;  // --unlock-all: every level is open
    bool scripted = false;   // a harness script drives the input
    uint32_t seed = 0;       // seed given to fw::Random
    std::string dataDir;     // stored settings, log (absolute or as given)
    std::string cacheDir;    // <dataDir>/cache, created at start-up
    std::string scene;       // template of the first scene ("GamePlay", "Demo")

    // The options of this run (defaults until the front-end sets them).
    static LaunchOptions& Current() {
        static LaunchOptions o;
        return o;
    }
};

}  // namespace fw
