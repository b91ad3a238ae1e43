// Settings of the local ad network: how often it fills, how long loads take, how long its
// videos run and which requests fail, so tests and QA runs can make a video fail or close
// early. They come from a JSON object file ("ads.json" in the data folder, or the file
// given by the option "ads-config") and then from command-line options, in that order.
//
// Options (the app passes each "--ads-..." argument as key and value; a flag without a
// value means "1"). The file uses the same names without the "ads-" prefix:
//   ads-config PATH              settings file to read instead of <data>/ads.json
//   ads-fill F                   share of loads that fill, 0..1 (0 = no adverts at all)
//   ads-load-delay S             seconds a load takes
//   ads-reward-seconds S         length of a rewarded video, seconds (default 5)
//   ads-interstitial-seconds S   length of an interstitial, seconds (default 3)
//   ads-fail-reward [0|1]        every rewarded video fails to show
//   ads-fail-interstitial [0|1]  every interstitial load fails
//   ads-fail-banner [0|1]        the banner load fails
//   ads-revenue 0|1              impressions report a revenue (default 1)
//   ads-reward grant|deny        how every rewarded video ends unless a test says otherwise
//                                (deny: it is closed early); unset, the player decides
#pragma once
#include <optional>
#include <string>

namespace fw {

struct AdNetworkSettings {
    float fill = 1.0f;                // share of loads that fill, 0..1
    float loadDelaySeconds = 0.5f;    // seconds from a load request to its answer
    float rewardSeconds = 5.0f;       // length of a rewarded video, seconds
    float interstitialSeconds = 3.0f; // length of an interstitial, seconds
    bool failReward = false;          // rewarded shows fail
    bool failInterstitial = false;    // interstitial loads fail
    bool failBanner = false;          // the banner load fails
    bool reportRevenue = true;        // impressions carry a revenue value
    std::optional<bool> rewardOutcome;  // grant (true) / deny (false) every video; unset: player

    // Applies one setting by name ("fill" or "ads-fill", leading dashes ignored). False, with
    // a log line, when the name is unknown or the value does not fit; nothing changes then.
    bool Apply(const std::string& key, const std::string& value);
    // Reads the JSON object file at path over these settings. A missing file changes nothing
    // and is fine; an unreadable or damaged one, or a bad entry, is logged and skipped.
    // Returns false when the file exists but could not be used in full.
    bool LoadFile(const std::string& path);
};

// Applies a command-line option of the local ad network (see the list above). Options are
// remembered in order and applied over the settings file whenever the settings are read,
// and at once to a running network. False (logged) for an unknown key or a bad value.
bool ApplyAdOption(const std::string& key, const std::string& value);
// The settings a new local network starts with: defaults, the settings file, the options.
AdNetworkSettings CurrentAdSettings();
// Forgets every option given so far (tests).
void ResetAdOptions();

}  // namespace fw
