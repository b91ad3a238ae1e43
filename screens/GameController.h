// GameController: owns the level being played. It loads a level template by number under the
// level parent, keeps an invisible capture copy of it for the shared picture, runs the two
// win paths (CheckWin for level scripts, DoWin for character levels), advances to the next
// level and matches the canvas scalers to the screen's aspect. A level number whose template
// is missing gets the stand-in level "Levels/StandIn" (logged), so the flow can be played
// before every level exists.
#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/CanvasScaler.h"

namespace game {

class Level;
class ImageCapturing;

class GameController : public fw::Component {
    FW_CLASS(GameController)
public:
    // The single game controller, set at creation.
    static inline fw::Ref<GameController> instance;
    // Template of level n: LevelPath + n ("Levels/Level_12").
    static constexpr const char* LevelPath = "Levels/Level_";
    // Template loaded when a level's own template is missing.
    static constexpr const char* StandInPath = "Levels/StandIn";

    fw::Ref<Level> currentLevel;                   // level base of the current instance
    fw::Ref<fw::Node> currentLevelPrefab;          // the current level instance
    fw::Ref<fw::Node> currentLevelPrefabForCapture;  // its capture copy
    fw::Ref<fw::Node> levelParent;                 // where levels are instantiated
    fw::Ref<fw::Node> levelPlay;                   // the on-screen level view
    fw::Ref<fw::CanvasScaler> canvasScaler;        // main UI canvas scaler
    fw::Ref<fw::CanvasScaler> captureCanvasScaler; // scaler of the capture canvas
    int currentLevelID = 1;                        // 1..300
    fw::Ref<fw::Node> captureParent;               // parent of the capture copy
    fw::Ref<ImageCapturing> imageCapturing;
    bool unlockAllLevel = false;                   // every level unlocked at start

    // True when the current level is the stand-in (its template was missing).
    bool currentLevelIsStandIn = false;
    // Where level n's template comes from when set (tests, benchmarks and tools play other
    // templates as level n): a template prototype, or null for the usual "Levels/Level_" + n.
    static inline std::function<fw::Node*(int id)> levelTemplateProvider;
    // Whether a resource path holds a template; null means the asset folder decides (tests
    // use it to play a level whose template is missing).
    static inline std::function<bool(const std::string& path)> templateExists;

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void Start() override;

    // Destroys the previous level and loads level id (1..300) with its capture copy.
    void LoadLevel(int id);
    // Destroys the level instance and its capture copy.
    void DestroyLevel();
    // Raises LastLevel when at the frontier, stores and loads the next level.
    void NextLevel();
    // The win check: state None, win sequence, then the win popup at 2.5 s.
    void CheckWin();
    // Wins in this run (CheckWin and DoWin), so tools see a win the moment it happens.
    int winCount = 0;
    // The character win: state None, win popup at 0.5 s, capture copy rebuilt.
    void DoWin();
    // A character's winning reaction has begun: it ends in DoWin a few seconds later.
    void WinBegun();
    // True once the current level has been won (or its winning reaction has begun) since
    // LoadLevel opened it, even while the win popup is still seconds away.
    bool WonSinceLoad() const;
    // Renders and shares the capture canvas (full screen).
    void CapturePose2WhenWin();
    // Plays the sound manager's hint clip.
    void PlaySoundHint();
    // The main camera's aspect (width / height) rounded to 2 digits.
    float CurrentScreenAspect();
    // Rounds half to even at digits decimal places, in single precision.
    static float Round(float value, int digits);

    // Applies the aspect rule to both scalers (below 0.56 match width, above match height).
    void MatchScalers(float roundedAspect);
    // Raises LastLevel when id is the frontier and returns the clamped next level number
    // (shared by NextLevel and the HUD's skip).
    static int AdvanceFrom(int id);
    // Keeps a won level at the moment of the win: what Next will store (the next level
    // unlocked when id was the frontier, and the level Play opens) is stored now and made
    // durable, so quitting on the win popup loses nothing. Next stores the same again.
    static void RecordWin(int id);

private:
    fw::Node* InstantiateLevel(int id);
    int winCountAtLoad_ = 0;  // winCount when the current level was loaded
    bool winBegun_ = false;   // WinBegun since the current level was loaded
    void RebuildCaptureFromLevelView();
};

}  // namespace game
