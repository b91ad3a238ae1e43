// The harness statements that need the game scene: play, level N, button NAME,
// reward grant|deny, expect win / nowin / state / event. Registered with the harness when
// the program starts; the current level's node is where names resolve first.
#include <string>

#include "platform/app/Harness.h"
#include "screens/GameController.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/Home.h"
#include "screens/ItemLevel.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"
#include "screens/WinPopup.h"

namespace game {
namespace {

using fw::Harness;
using fw::ScriptStatement;

constexpr float kSwitchSeconds = 5;  // longest a screen switch may take to settle

// A missing controller or fade screen counts as done, so a scene without them does not make the
// waits below run into their time limit.
bool FadeDone() {
    auto* ui = UIController::instance.get();
    return !ui || !ui->fadeScreen || !ui->fadeScreen->node()->ActiveSelf();
}

bool WinPopupOpen() {
    auto* ui = UIController::instance.get();
    return ui && ui->winPopup && ui->winPopup->node()->ActiveInHierarchy();
}

// The returned words are the ones "expect state" accepts, and ExpectState compares against them;
// any state other than Play reads as None.
const char* StateName(UIController::State s) {
    return s == UIController::State::Play ? "Play" : "None";
}

// Opens a level the way a player does, by tapping the screen point of the button. Every false
// return first puts its reason in seen.
bool Play(Harness& h, const ScriptStatement&, std::string& seen) {
    auto* ui = UIController::instance.get();
    if (!ui || !ui->home) {
        seen = "there is no home screen in the scene";
        return false;
    }
    if (!ui->home->node()->ActiveInHierarchy()) {
        seen = "the home screen is not shown";
        return false;
    }
    std::string error;
    fw::Node* btn = h.Resolve("btnPlay", error);
    if (!btn) {
        seen = error;
        return false;
    }
    h.TapAt(h.NodeScreenPoint(btn));
    // Play alone is not enough: the fade must also be gone, so that the next statement does not
    // act while the fade screen is still up.
    if (!h.WaitUntil([] { return UIController::currentState == UIController::State::Play && FadeDone(); },
                     kSwitchSeconds)) {
        seen = std::string("the level did not open; state is ") + StateName(UIController::currentState);
        return false;
    }
    return true;
}

bool Level(Harness& h, const ScriptStatement& st, std::string& seen) {
    auto* ui = UIController::instance.get();
    SelectLevel* grid = ui ? ui->selectLevel.get() : nullptr;
    if (!grid) {
        seen = "there is no level grid in the scene";
        return false;
    }
    grid->Init();
    ItemLevel* cell = nullptr;
    // Empty entries are skipped, and there is no early exit, so the last cell with the wanted ID
    // is the one used.
    for (auto& c : grid->listItemLevel)
        if (c && c->ID == st.number) cell = c.get();
    if (!cell) {
        seen = "the level grid has no cell " + std::to_string(st.number);
        return false;
    }
    // Read before the cell is played, because opening the level may change what is shown. A grid
    // without a container counts as not open, which passes true to PlayLevel, as the --level
    // option does.
    const bool gridOpen = grid->container && grid->container->ActiveInHierarchy();
    cell->PlayLevel(!gridOpen);
    // The level number is compared as well as the state: with another level already in play, the
    // state and fade tests could both hold before the new level has loaded.
    auto loaded = [&st] {
        auto* gc = GameController::instance.get();
        return gc && gc->currentLevelID == st.number &&
               UIController::currentState == UIController::State::Play && FadeDone();
    };
    if (!h.WaitUntil(loaded, kSwitchSeconds)) {
        seen = "level " + std::to_string(st.number) + " did not open";
        return false;
    }
    return true;
}

// Calls Click on the component instead of tapping its screen point as Play does. The checks run
// from name to component to visibility, so each kind of failure gets its own message.
bool Button(Harness& h, const ScriptStatement& st, std::string& seen) {
    std::string error;
    fw::Node* n = h.Resolve(st.word, error);
    if (!n) {
        seen = error;
        return false;
    }
    auto* b = n->GetComponent<fw::Button>();
    if (!b) {
        seen = st.word + " is not a button";
        return false;
    }
    if (!n->ActiveInHierarchy()) {
        seen = st.word + " is hidden";
        return false;
    }
    if (!b->Click()) {
        seen = st.word + " cannot be pressed now";
        return false;
    }
    // Let the press animation (0.1 s) and its action run.
    h.Wait(0.15f);
    return true;
}

// Only stores the outcome for the next rewarded video, so the statement belongs before the one
// that starts the video.
bool Reward(Harness&, const ScriptStatement& st, std::string& seen) {
    if (st.word != "grant" && st.word != "deny") {
        seen = "reward takes grant or deny, not \"" + st.word + "\"";
        return false;
    }
    fw::LocalAdNetwork::SetNextRewardOutcome(st.word == "grant"
                                                 ? fw::LocalAdNetwork::RewardOutcome::Grant
                                                 : fw::LocalAdNetwork::RewardOutcome::Deny);
    return true;
}

bool ExpectWin(Harness& h, const ScriptStatement& st, std::string& seen) {
    // Zero or a negative time selects the default of 5 seconds, so a script cannot ask for an
    // instant check this way.
    const float within = st.seconds > 0 ? st.seconds : 5.f;
    if (h.WaitUntil(WinPopupOpen, within)) return true;
    seen = "no win popup within " + std::to_string(within) + " s";
    return false;
}

// A level that was won at any moment since it was opened fails the check at once, even when
// its win popup is still seconds away; otherwise the span is watched for a win.
bool ExpectNoWin(Harness& h, const ScriptStatement& st, std::string& seen) {
    const float span = st.seconds > 0 ? st.seconds : 3.f;
    // The popup is tested besides the controller's record, so an open popup counts as a win even
    // when there is no controller.
    auto won = [] {
        auto* gc = GameController::instance.get();
        return (gc && gc->WonSinceLoad()) || WinPopupOpen();
    };
    // Tested apart from the wait so that the message tells a win from before this statement from
    // one that happens during the span.
    if (won()) {
        seen = "the level has already been won since it was opened";
        return false;
    }
    // Here a true result from the wait is the failure. A passing check therefore lasts the whole
    // span.
    if (h.WaitUntil(won, span)) {
        seen = WinPopupOpen() ? "the win popup opened" : "the level was won";
        return false;
    }
    return true;
}

// Compares the state at this moment without waiting. The word is checked first, so a misspelt
// state is reported as unknown and not as a mismatch.
bool ExpectState(Harness&, const ScriptStatement& st, std::string& seen) {
    const char* now = StateName(UIController::currentState);
    if (st.word != "Play" && st.word != "None") {
        seen = "unknown state " + st.word + " (Play or None)";
        return false;
    }
    if (st.word == now) return true;
    seen = std::string("the state is ") + now;
    return false;
}

// Looks once and does not wait, so the event must have been sent before this statement runs.
bool ExpectEvent(Harness&, const ScriptStatement& st, std::string& seen) {
    if (fw::Analytics::HasEvent(st.word)) return true;
    seen = "no analytics event " + st.word + " was sent";
    return false;
}

struct Registrar {
    Registrar() {
        Harness::RegisterStatement("play", Play);
        Harness::RegisterStatement("level", Level);
        Harness::RegisterStatement("button", Button);
        Harness::RegisterStatement("reward", Reward);
        Harness::RegisterStatement("expect win", ExpectWin);
        Harness::RegisterStatement("expect nowin", ExpectNoWin);
        Harness::RegisterStatement("expect state", ExpectState);
        Harness::RegisterStatement("expect event", ExpectEvent);
        // The provider looks up the controller on each call instead of keeping a node, because the
        // current level's node changes as levels are opened. Without a controller it returns null.
        Harness::SetLevelRootProvider([]() -> fw::Node* {
            auto* gc = GameController::instance.get();
            return gc ? gc->currentLevelPrefab.get() : nullptr;
        });
    }
} g_registrar;

}  // namespace
}  // namespace game
