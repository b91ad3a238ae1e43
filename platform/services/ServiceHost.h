// ServiceHost: sets up the platform stand-ins for one run. The app calls Install once the
// engine exists (after the data folder and the "--ads-..." options are set): it records
// whether the run is headless (the stand-ins then close their own overlays, links and
// share sheets are only logged) and adds the local ad network to the engine unless an ad
// mediation is already current. The ad service installs the network itself when the app
// did not.
#pragma once

namespace fw {

class Engine;
class LocalAdNetwork;

class ServiceHost {
public:
    // Records the run mode and installs the local ad network into engine (see above).
    static void Install(Engine& engine, bool headless);
    // True when the run is headless. Until Install or SetHeadless says so, a run is headless
    // unless a scene renderer draws into a window.
    static bool Headless();
    static void SetHeadless(bool headless);
    // Forgets what Install or SetHeadless said (tests): the renderer decides again.
    static void ResetHeadless();
    // Adds a local ad network to engine, with the current ad settings, and makes it the
    // current mediation; returns the one already running in engine when there is one.
    static LocalAdNetwork* InstallAdNetwork(Engine& engine);
};

}  // namespace fw
