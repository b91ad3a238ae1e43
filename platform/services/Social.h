// Social SDK stand-in: initialisation with a completion handler and a hide handler (the SDK
// hides or shows the game, saying whether the game is shown), and the app-activation report.
// The stand-in completes its initialisation at once and never hides the game by itself;
// tests raise the hide handler with SimulateHide.
#pragma once
#include <functional>

namespace fw {

class Social {
public:
    // True once Init was called.
    static bool IsInitialized();
    // Initialises the SDK; onInitComplete runs when it is ready, onHide whenever the SDK
    // hides (false) or shows again (true) the game.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide);
    // Reports that the app was activated (started or brought back).
    static void ActivateApp();
    // Number of activation reports since start or Reset().
    static int ActivationCount();
    // Raises the hide handler as the SDK would (tests).
    static void SimulateHide(bool isGameShown);
    // Back to the uninitialised state (tests).
    static void Reset();
};

}  // namespace fw
