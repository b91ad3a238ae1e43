// The command line of the fumewick program: the options every run understands, the ones
// other folders register (App::RegisterOption), the usage text, the controls and the default
// data folder. Parsing only reads the arguments; what the options do is up to App and the run
// modes. --help prints UsageText() and ControlsText(); the README shows the same two texts
// (a test holds them equal), so the program is their one source.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fw {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::string script;       // harness script to run (headless)
    std::string dataDir;      // empty: DefaultDataDir()
    std::string screenshot;   // PNG written after the script / start-up, then exit
    bool checkAssets = false;
    bool seedGiven = false;
    uint32_t seed = 1;
    bool fresh = false;       // wipe the stored settings first
    bool stats = false;       // the once-a-second frame and CPU readout in the log
    bool sleepWhenIdle = false;  // headless: skip the frames an idle window would skip
    bool unlockAll = false;
    std::string scene;        // empty: "GamePlay" if it exists, else "Demo"
    int frames = -1;          // frames to run (headless: after the script), -1: default
    bool help = false;
    bool version = false;
    std::vector<std::string> arguments;  // as given, for the log's start line
    // Options registered by other folders (App::RegisterOption): name -> value ("" for a
    // flag), in the order given.
    std::vector<std::pair<std::string, std::string>> extra;
    // The value of a registered option, or def when it was not given.
    std::string Extra(const std::string& name, const std::string& def = "") const;
    bool HasExtra(const std::string& name) const;
};

// A command-line option contributed by another folder ("--level", "--ads-fill"...).
struct ExtraOption {
    std::string name;      // "--level"; a name ending in '*' matches a prefix ("--ads-*")
    bool takesValue;       // the next argument is its value
    std::string help;      // what it does, for the usage text (wrapped there)
    std::string valueName = "VALUE";  // its value in the usage text ("N", "CODE")
};

// The outcome of parsing a command line.
struct ParsedCommandLine {
    bool ok = true;
    std::string error;  // why it is not ok ("unknown option --x")
    AppOptions options;
};

// Parses the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// The usage text printed by --help and after a bad command line: the options and the exit codes.
std::string UsageText();
// The controls of the game, printed by --help after the usage text.
std::string ControlsText();
// "fumewick 1.0.0", printed by --version.
std::string VersionText();
// $XDG_DATA_HOME/fumewick, else ~/.local/share/fumewick (./fumewick-data without a home).
std::string DefaultDataDir();
// Registers an option handled outside the program's own list (App::RegisterOption).
void RegisterCommandLineOption(const ExtraOption& option);
// The registered options, in registration order.
const std::vector<ExtraOption>& RegisteredCommandLineOptions();

}  // namespace fw
