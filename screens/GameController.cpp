/*
 * Takes a level from loading through its win to the win popup. Loading builds the level under one
 * parent and a second copy of it under the capture parent, and resets what is remembered about a
 * win. A win is counted and recorded first, and only then do the delayed steps towards the popup
 * begin. CheckWin waits for the level's own win sequence, while DoWin runs on fixed delays and
 * rebuilds the capture copy from the level view. Levels and behaviours get here through the shell
 * hooks, installed during static initialisation.
 */
#include "screens/GameController.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameShell.h"
#include "core/Level.h"
#include "core/SectionSettings.h"
#include "core/TaskUtil.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Prefs.h"
#include "platform/services/LaunchOptions.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/GamePlay.h"
#include "screens/ImageCapturing.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"
#include "core/UiUtil.h"
#include "screens/WinPopup.h"
#include "services/Bridge.h"

namespace game {

namespace {
const fw::CodeText kLevelTitle{"hud.level", "ui/HUD:TopBar/TitlePill/levelName"};
}  // namespace

FW_REGISTER(GameController);

namespace {
// What levels and behaviours ask of the game controller (core/GameShell.h).
const bool g_shellCalls = [] {
    // The hooks look the controller up at call time, so they can be installed before one exists.
    // Until then the calls do nothing and currentLevel answers 0.
    GameShell::checkWin = [] {
        if (GameController* g = GameController::instance.get()) g->CheckWin();
    };
    GameShell::doWin = [] {
        if (GameController* g = GameController::instance.get()) g->DoWin();
    };
    GameShell::winBegun = [] {
        if (GameController* g = GameController::instance.get()) g->WinBegun();
    };
    GameShell::currentLevel = [] {
        GameController* g = GameController::instance.get();
        return g ? g->currentLevelID : 0;
    };
    return true;
}();
}  // namespace

void GameController::Reflect(fw::Reflector& r) {
    r.field("currentLevel", currentLevel);
    r.field("currentLevelPrefab", currentLevelPrefab);
    r.field("currentLevelPrefabForCapture", currentLevelPrefabForCapture);
    r.field("levelParent", levelParent);
    r.field("levelPlay", levelPlay);
    r.field("canvasScaler", canvasScaler);
    r.field("captureCanvasScaler", captureCanvasScaler);
    r.field("currentLevelID", currentLevelID);
    r.field("captureParent", captureParent);
    r.field("imageCapturing", imageCapturing);
    r.field("unlockAllLevel", unlockAllLevel);
    r.handler("LoadLevel", &GameController::LoadLevel);
    r.handler("NextLevel", &GameController::NextLevel);
    r.handler("CheckWin", &GameController::CheckWin);
    r.handler("DoWin", &GameController::DoWin);
    r.handler("CapturePose2WhenWin", &GameController::CapturePose2WhenWin);
    r.handler("PlaySoundHint", &GameController::PlaySoundHint);
}

void GameController::Awake() {
    instance = this;
    // This has to happen in Awake, because Start reads the stored current level into
    // currentLevelID.
    if (unlockAllLevel || fw::LaunchOptions::Current().unlockAll) {
        SectionSettings::SetLastLevel(SectionSettings::TotalLevel);
        SectionSettings::SetCurrentLevel(SectionSettings::TotalLevel);
    }
}

void GameController::Start() {
    // The capture copy is a still picture of its moment: only drawn, nothing on it moves
    // (no physics, updates, routines or tweens) and its colliders never meet the level.
    if (engine() && captureParent) engine()->HoldStill(captureParent.get());
    MatchScalers(CurrentScreenAspect());
    currentLevelID = SectionSettings::CurrentLevel();
}

float GameController::CurrentScreenAspect() { return Round(UiUtil::MainCameraAspect(), 2); }

void GameController::MatchScalers(float aspect) {
    float match;
    // Start passes an aspect rounded to two digits, which is what makes the comparison with 0.56
    // work: 1080 by 1920 is 0.5625, becomes 0.56 and leaves the scalers as they are. A narrower
    // 0.46 gives match 0, a wider 0.75 gives match 1.
    if (aspect < 0.56f) match = 0;
    else if (aspect > 0.56f) match = 1;
    else return;
    if (canvasScaler) UiUtil::SetScalerMatch(canvasScaler.get(), match);
    if (captureCanvasScaler) UiUtil::SetScalerMatch(captureCanvasScaler.get(), match);
}

// Rounds to the given number of decimals, with exact halves going to the even neighbour. With one
// digit, 0.25 becomes 2.5, then 2, and returns 0.2, while 0.75 becomes 7.5, then 8, and returns
// 0.8.
float GameController::Round(float value, int digits) {
    const float scale = std::pow(10.f, static_cast<float>(digits));
    const float product = value * scale;
    float intPart;
    const float frac = std::modf(product, &intPart);
    float result;
    if (frac == 0.5f || frac == -0.5f) {
        const bool even = std::fmod(intPart, 2.f) == 0.f;
        // modf cuts towards zero, so an odd whole part has to step away from zero to become even:
        // 7.5 goes to 8 and -7.5 to -8.
        result = even ? intPart : intPart + (product < 0 ? -1.f : 1.f);
    } else if (product >= 0) {
        result = std::floor(product + 0.5f);
    } else {
        result = std::ceil(product - 0.5f);
    }
    return result / scale;
}

namespace {
// The level after id, kept in 0..total; a stored level near the int limits does not overflow.
int NextLevelOf(int id, int total) { return id >= total ? total : std::max(id, -1) + 1; }
}  // namespace

// Moves the stored progress on from id and returns the level to load. The last level grows only
// when id is the last one, so a call after a recorded win does not open two levels: winning 5 has
// already made 6 the last, and advancing from 5 then changes only the current level.
int GameController::AdvanceFrom(int id) {
    const int total = SectionSettings::TotalLevel;
    if (id == SectionSettings::LastLevel()) SectionSettings::SetLastLevel(NextLevelOf(id, total));
    const int next = NextLevelOf(id, total);
    SectionSettings::SetCurrentLevel(next);
    fw::Prefs::Global().FlushSoon();  // a level ended: its progress goes to the file now
    return next;
}

// Replaying an old level must not open a new one: solving 3 while 9 is the last level leaves 9
// alone and only sets the current level to 4.
void GameController::RecordWin(int id) {
    const int total = SectionSettings::TotalLevel;
    if (id == SectionSettings::LastLevel()) SectionSettings::SetLastLevel(NextLevelOf(id, total));
    // After the last level Next starts the road again at level 1.
    SectionSettings::SetCurrentLevel(id == total ? 1 : NextLevelOf(id, total));
    SectionSettings::Flush();
    auto* ui = UIController::instance.get();
    if (ui && ui->selectLevel) {
        const int last = SectionSettings::LastLevel();
        // When the last level moves from 5 to 6, both entries change their standing, so 6 and 5
        // are both updated. With a last level of 0, the second call repeats 0 instead of passing
        // -1.
        ui->selectLevel->UpdateCurrentLevel(last);
        ui->selectLevel->UpdateCurrentLevel(last > 0 ? last - 1 : 0);
    }
}

fw::Node* GameController::InstantiateLevel(int id) {
    const std::string path = std::string(LevelPath) + std::to_string(id);
    currentLevelIsStandIn = false;
    if (levelTemplateProvider)
        if (fw::Node* proto = levelTemplateProvider(id))
            return fw::Resources::Instantiate(proto, levelParent.get());
    if (templateExists ? templateExists(path) : fw::Resources::Exists(path)) {
        if (fw::Node* n = fw::Resources::Instantiate(path, levelParent.get())) return n;
        fw::Log::Warning("Level template " + path + " could not be built: loading the stand-in level");
    } else {
        fw::Log::Warning("Level template " + path + " is missing: loading the stand-in level");
    }
    fw::Node* n = fw::Resources::Instantiate(StandInPath, levelParent.get());
    if (!n) return nullptr;
    currentLevelIsStandIn = true;
    n->name = "Level_" + std::to_string(id);
    if (fw::Node* label = n->FindDeep("standInTitle"))
        if (auto* l = label->GetComponent<fw::Label>())
            UiUtil::SetText(l, "Stand-in level " + std::to_string(id));
    return n;
}

// Replaces the open level with level id. Stored progress is not touched here, so a caller that
// wants to move on must advance it first, as NextLevel does.
void GameController::LoadLevel(int id) {
    fw::Input::multiTouchEnabled = true;
    auto* ui = UIController::instance.get();
    GamePlay* hud = ui ? ui->gamePlay.get() : nullptr;
    const fw::TextArgs number{{"n", std::to_string(id)}};
    if (hud) {
        if (hud->levelName) hud->levelName->SetTextId(kLevelTitle.id(), number);
        if (hud->levelNameForCapture) hud->levelNameForCapture->SetTextId(kLevelTitle.id(), number);
        if (hud->btnBack) UiUtil::SetInteractable(hud->btnBack.get(), true);
        if (hud->btnHint) UiUtil::SetInteractable(hud->btnHint.get(), true);
        if (hud->btnSkip) UiUtil::SetInteractable(hud->btnSkip.get(), true);
    }
    // The old trees have to go before the new level is built, since DestroyLevel finds them
    // through the same fields that are overwritten below.
    DestroyLevel();
    winCountAtLoad_ = winCount;
    winBegun_ = false;
    if (levelParent) levelParent->localScale = {1, 1, 1};

    fw::Node* inst = InstantiateLevel(id);
    currentLevelPrefab = inst;
    currentLevel = inst ? inst->GetComponent<Level>() : nullptr;
    currentLevelID = id;

    if (ui && ui->hintObj) {
        if (id == 1 || id == 2) ui->FadeHintObj(0, 0.1f, false);
        else ui->FadeHintObj(1, 0.1f, true);
    }

    // The copy is taken straight after the level is built, so it starts from the untouched board.
    // A level without a Level component gets no copy, as there would be nothing to call ShowPose2
    // on.
    if (currentLevel && captureParent) {
        fw::Node* copy = fw::Resources::Instantiate(inst, captureParent.get());
        currentLevelPrefabForCapture = copy;
        fw::Ref<Level> copyLevel = copy ? copy->GetComponent<Level>() : nullptr;
        // Another level may be loaded within the half second, so the task holds a Ref and tests it
        // before use.
        TaskUtil::Delay(this, [copyLevel] {
            if (copyLevel) copyLevel->ShowPose2();
        }, 0.5f);
    }

    if (ui && ui->selectLevel) {
        const int last = SectionSettings::LastLevel();
        ui->selectLevel->UpdateCurrentLevel(last);
        ui->selectLevel->UpdateCurrentLevel(last > 0 ? last - 1 : 0);
    }
    if (Bridge::instance) Bridge::instance->SendEventLoadLevel(currentLevelID);
    fw::Log::Info("Level " + std::to_string(id) + " opened");
}

// The fields are cleared along with the nodes, so a second call or a call with no level open does
// nothing.
void GameController::DestroyLevel() {
    if (currentLevelPrefab) currentLevelPrefab->Destroy();
    currentLevelPrefab = nullptr;
    if (currentLevelPrefabForCapture) currentLevelPrefabForCapture->Destroy();
    currentLevelPrefabForCapture = nullptr;
}

void GameController::NextLevel() {
    currentLevelID = AdvanceFrom(currentLevelID);
    LoadLevel(currentLevelID);
}

namespace {
// Looks the UI up when the delay has ended, not when the win happened, and skips whichever screen
// is absent.
void OpenWinPopup() {
    auto* ui = UIController::instance.get();
    if (!ui) return;
    if (ui->gamePlay) ui->gamePlay->OnClose();
    if (ui->winPopup) ui->winPopup->OnOpen();
}
}  // namespace

// The win path for a level with its own sequence. Progress is recorded before the sequence starts,
// so it does not depend on the sequence reaching its end; the interstitial and the popup wait for
// the callback given to Win.
void GameController::CheckWin() {
    ++winCount;
    UIController::currentState = UIController::State::None;
    RecordWin(currentLevelID);
    if (auto* ui = UIController::instance.get()) ui->FadeHintObj(0, 0.1f, true, true);
    // The level calls back at a time of its own choosing, when the controller may be gone, hence
    // the Ref and the test inside.
    fw::Ref<GameController> self = this;
    Callback done = [self] {
        if (!self) return;
        if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::ShowWinPopup);
        TaskUtil::Delay(self.get(), [] { OpenWinPopup(); }, 0.5f);
    };
    if (currentLevel && currentLevelPrefab) {
        currentLevel->Win(done);
    } else {
        // A level without a level base has no win sequence: keep the timeline anyway.
        fw::Log::Warning("CheckWin without a level base: opening the win popup directly");
        // These 2 s take the place of the sequence. The callback adds its own 0.5 s, so the popup
        // opens about 2.5 s after the win.
        TaskUtil::Delay(this, [done] { done(); }, 2.f);
    }
    if (Bridge::instance) Bridge::instance->SendEventCompleteLevel(currentLevelID);
    fw::Log::Info("Level " + std::to_string(currentLevelID) + " solved");
}

// The win path without a level sequence: the popup's half second starts at once, and the
// interstitial is requested in this call instead of from a callback.
void GameController::DoWin() {
    ++winCount;
    UIController::currentState = UIController::State::None;
    RecordWin(currentLevelID);
    if (auto* ui = UIController::instance.get()) ui->FadeHintObj(0, 0.1f, true, true);
    TaskUtil::Delay(this, [] { OpenWinPopup(); }, 0.5f);
    // The copy made at load no longer matches the board, so it is replaced by one of the level
    // view as it stands after the half second.
    TaskUtil::Delay(this, [this] { RebuildCaptureFromLevelView(); }, 0.5f);
    if (Bridge::instance) {
        Bridge::instance->ShowInterstitial(InterstitialPosition::ShowWinPopup);
        Bridge::instance->SendEventCompleteLevel(currentLevelID);
    }
    fw::Log::Info("Level " + std::to_string(currentLevelID) + " solved");
}

void GameController::WinBegun() { winBegun_ = true; }

// True from the moment a win begins, even before it is counted, until the next load. LoadLevel
// notes the running total instead of clearing it: with 4 wins at load, the next one makes 5 > 4.
bool GameController::WonSinceLoad() const { return winBegun_ || winCount > winCountAtLoad_; }

namespace {
// Reads a node field and a string field of a component by their reflected names.
bool ReadCharacter(fw::Component* c, fw::Node*& obj, std::string& anim) {
    fw::FieldCollector fc;
    c->Reflect(fc);
    fw::FieldInfo* o = fc.Find("Obj");
    fw::FieldInfo* s = fc.Find("StrOther");
    // The kinds must be checked before the casts below, because the field pointers carry no type:
    // a field of the same name but another type would be read as the wrong object.
    if (!o || !s || o->kind != fw::FieldKind::NodeRef || s->kind != fw::FieldKind::String)
        return false;
    obj = static_cast<fw::Node*>(static_cast<fw::RefBase*>(o->ptr)->GetObject());
    anim = *static_cast<std::string*>(s->ptr);
    // An empty reference counts as not found, so callers may use obj only after a true result.
    return obj != nullptr;
}
// Matches the exact class name, so the character classes need not be known here. Components
// already marked destroyed can still be in the list and are passed over.
fw::Component* ComponentNamed(fw::Node* n, const char* cls) {
    for (auto& c : n->Components())
        if (!c->IsDestroyed() && std::string(c->ClassName()) == cls) return c.get();
    return nullptr;
}
}  // namespace

// Puts a copy of the present level view in place of the capture copy and sets the characters'
// animations on it. The old copy is destroyed first, so an early return leaves no capture copy at
// all.
void GameController::RebuildCaptureFromLevelView() {
    if (currentLevelPrefabForCapture) currentLevelPrefabForCapture->Destroy();
    currentLevelPrefabForCapture = nullptr;
    if (!levelPlay || !captureParent) return;
    fw::Node* copy = fw::Resources::Instantiate(levelPlay.get(), captureParent.get());
    if (!copy) return;
    currentLevelPrefabForCapture = copy;
    copy->localScale = {1, 1, 1};
    copy->localPosition = {0, 0, 0};
    fw::Node* first = copy->Child(0);
    if (!first) return;
    // The scene puts the level parent, and the level templates their boards, between the
    // level view and the characters, so every node below the first child is looked at.
    std::vector<fw::Node*> candidates;
    // Walks the tree with its own stack instead of recursion. For children A and B the list gets
    // B, A, then what lies below A, then what lies below B. The first child itself is not a
    // candidate.
    for (std::vector<fw::Node*> stack{first}; !stack.empty();) {
        fw::Node* n = stack.back();
        stack.pop_back();
        for (auto it = n->Children().rbegin(); it != n->Children().rend(); ++it) {
            candidates.push_back(it->get());
            stack.push_back(it->get());
        }
    }
    for (fw::Node* ch : candidates) {
        // Play must match exactly while Other may stand anywhere in the name: "Other2" passes,
        // "Player" does not.
        if (ch->name != "Play" && ch->name.find("Other") == std::string::npos) continue;
        fw::Node* obj = nullptr;
        std::string anim;
        bool found = false;
        // Player is tried only when Other gave no active object. The order inside each condition
        // matters too, as obj may be null until ReadCharacter has returned true.
        if (auto* other = ComponentNamed(ch, "Other"))
            found = ReadCharacter(other, obj, anim) && obj->ActiveInHierarchy();
        if (!found)
            if (auto* player = ComponentNamed(ch, "Player"))
                found = ReadCharacter(player, obj, anim) && obj->ActiveInHierarchy();
        if (found) UiUtil::SetSkeletonAnimation(obj, anim, true);
    }
}

void GameController::CapturePose2WhenWin() {
    if (!imageCapturing) return;
    const fw::Vec2 size = UiUtil::ScreenSize();
    imageCapturing->StartRoutine(
        imageCapturing->IEOnImageCaptureRequest(fw::Rect{0, 0, size.x, size.y}));
}

void GameController::PlaySoundHint() {
    if (SoundManager::instance) SoundManager::instance->PlayAudioClip(SoundManager::instance->hintButton);
}

}  // namespace game
