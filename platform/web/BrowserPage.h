// The browser page as the engine sees it (browser build only): the page's clock, its
// loading screen, the canvas for frames drawn off screen, the browser's language, and the
// hand-over of stored files to IndexedDB. The page's own half is web/pre.js.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fw::web {

// Milliseconds since the page's navigation started (performance.now()).
double PageNow();
// The first frame is on the canvas: hides the loading screen and logs
// "fumewick: first frame at N ms" (time since navigation start) on the console.
void FirstFrameShown();
// Shows text on the loading screen in place of the bar (start-up failed).
void ShowError(const std::string& text);
// Logs "fumewick: exit N" for a run that ended (a script run), so a page driver sees it.
void ReportExit(int code);
// Draws w x h tightly packed RGB24 pixels on the page's canvas (a script run's frames,
// drawn by the software renderer), scaled to fit.
void PresentRGB24(const std::vector<uint8_t>& rgb, int w, int h);
// The browser's preferred language (navigator.language, such as "en-GB"); empty when the
// browser tells none.
std::string BrowserLanguage();
// Hands the data folder (/data) to IndexedDB now; writes while a hand-over runs are taken
// in one more hand-over after it. Call after every write of a stored file.
void PersistStorage();
// Wires the browser back-ends in for the services that have one: the share sheet (Web Share
// or a download), persisting stored settings after each write. Call once before the game.
void InstallBrowserServices();

}  // namespace fw::web
