// The game asking the program to end (the player said yes to the home screen's quit
// question). The window loop ends after the frame in which it was asked; headless runs only
// log it, so a script can go on and check what happened. A scene that answers Escape itself
// says so (SetEscapeHandled); in the others (the demo, the galleries) Escape quits at once.
#pragma once

namespace fw {

class QuitRequest {
public:
    // Asks for the end of the run (logs "Quit requested").
    static void Ask();
    // True once asked, until Clear.
    static bool Asked();
    // Forgets the request (a new run starts).
    static void Clear();
    // Whether the scene answers Escape (true while the game's key navigation is in it).
    static void SetEscapeHandled(bool handled);
    static bool EscapeHandled();
};

}  // namespace fw
