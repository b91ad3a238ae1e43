// Harness scripts: the text form of a scripted playthrough, parsed in full before anything
// runs. One statement per line, '#' starts a comment line, blank lines are skipped:
//
//     tap NODE | X,Y                press and release
//     press NODE | X,Y              finger down          release      finger up
//     drag NODE|X,Y -> NODE|X,Y     press on the first, move in small steps, release
//     drag NODE|X,Y by DX,DY        the same by an offset (canvas units, y up)
//     swipe left|right|up|down [on NODE]
//     pinch in|out on NODE          two fingers closing or spreading over NODE
//     wait SECONDS
//     pause | resume                the player leaves the game / comes back (no frame passes)
//     key escape|return|space       a key pressed and released (two frames)
//     expect shown NODE | expect hidden NODE
//     expect text NODE TEXT         a label shows exactly TEXT (the rest of the line)
//     expect log TEXT               a log line containing TEXT was written
//     expect pref KEY VALUE         a stored setting has that value
//     expect sound CLIP             a clip of that name played since the previous one
//     expect still                  nothing wants a frame at the full rate: a window would
//                                   sleep, or draw only its idle decorations
//     screenshot FILE               write the current frame as PNG
//
// and the statements the game wires up (they parse here; running them needs the game):
// play, level N, button NAME, reward grant|deny, expect win [within S],
// expect nowin [for S], expect state NAME, expect event NAME. Further keywords can be
// added with Harness::RegisterStatement before the script is parsed.
//
// X,Y are canvas units of the 720x1280 reference canvas as the level templates use them:
// origin at the centre, x to the right, y up (the card spans x -340..340, y -510..390).
// A NODE is a node name or a path of names ("Board/Sock").
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace fw {

// Where a finger goes: a screen point in reference canvas units, or a node by name.
struct ScriptTarget {
    bool isPoint = false;
    Vec2 point;        // canvas units of the 720x1280 reference, origin at the centre, y up
    std::string node;  // node name or path when !isPoint
    std::string ToString() const;
};

// One statement of a script.
struct ScriptStatement {
    int line = 0;          // 1-based line number in the file
    std::string text;      // the statement as written (trimmed)
    std::string keyword;   // "tap", "drag", "expect text", "level"...; two words for "expect"
    std::string args;      // everything after the keyword, trimmed

    // Parsed arguments of the built-in forms (unused fields stay empty).
    ScriptTarget from;     // tap/press/drag/swipe on/pinch on
    ScriptTarget to;       // drag ... -> to
    bool hasTo = false;    // drag A -> B (false: drag A by offset)
    Vec2 offset;           // drag by DX,DY, canvas units (y up)
    bool hasTarget = false;  // swipe ... on NODE
    std::string word;      // swipe direction, pinch in|out, reward grant|deny, node/key/clip
    std::string rest;      // expect text's TEXT, expect pref's VALUE, screenshot's FILE...
    float seconds = 0;     // wait, expect win within, expect nowin for (-1 when not given)
    int number = 0;        // level N
};

// Checks the arguments of an extension statement at parse time; false and a reason when
// they are malformed.
using StatementArgCheck = std::function<bool(const ScriptStatement&, std::string& error)>;

class Script {
public:
    std::string file;  // the file name used in messages
    std::vector<ScriptStatement> statements;

    // Parses text; file names the script in messages. On the first bad line returns false
    // with error "FILE:LINE: <what is wrong>: <statement>".
    static bool Parse(const std::string& text, const std::string& file, Script& out,
                      std::string& error);
    // Reads and parses a script file; false with the reason in error.
    static bool Load(const std::string& path, Script& out, std::string& error);

    // Statement keywords the game provides ("play", "level", "expect win"...). They parse
    // without being registered; running one unregistered fails with "needs the game scene".
    static const std::vector<std::string>& GameKeywords();
    // Adds a keyword beyond the built-in and game ones (with an optional argument check);
    // Harness::RegisterStatement calls this.
    static void AddKeyword(const std::string& keyword, StatementArgCheck check = {});
    // Forgets a keyword added with AddKeyword.
    static void RemoveKeyword(const std::string& keyword);
    // True for every keyword the parser accepts.
    static bool IsKnownKeyword(const std::string& keyword);

    // "X,Y" (spaces allowed around the comma) as two numbers; false when it is not one.
    static bool ParsePoint(const std::string& text, Vec2& out);
};

}  // namespace fw
