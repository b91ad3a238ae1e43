/*
 * Keeps the social state in one unlocked static object, so calls belong on a single thread, and
 * runs the completion handler inside Init itself.
 */
#include "platform/services/Social.h"

#include "platform/core/Log.h"

namespace fw {

namespace {

struct State {
    bool initialized = false;
    int activations = 0;
    std::function<void(bool)> onHide;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool Social::IsInitialized() { return S().initialized; }

void Social::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    auto& s = S();
    // Set before the handler runs, so IsInitialized is already true inside it.
    s.initialized = true;
    s.onHide = std::move(onHide);
    Log::Info("Social: initialised");
    if (onInitComplete) onInitComplete();
}

void Social::ActivateApp() {
    ++S().activations;
    Log::Info("Social: app activated");
}

int Social::ActivationCount() { return S().activations; }

void Social::SimulateHide(bool isGameShown) {
    // Called through a copy, since the handler may call Init or Reset and replace the stored one.
    auto fn = S().onHide;
    if (fn) fn(isGameShown);
}

void Social::Reset() { S() = State{}; }

}  // namespace fw
