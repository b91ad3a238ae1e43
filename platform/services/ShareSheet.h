// ShareSheet: the platform share sheet (file, subject, text, title). Where the platform has a
// sheet of its own (the browser: Web Share, else a download of the picture) it takes the
// request (SetSystemSheet); otherwise a window run hands the request to the in-game sheet the
// game registers (SetPresenter). A headless run only writes "Share: <title>" to the log. Every request is
// counted and the last one kept, so tests and scripts can see what was shared.
#pragma once
#include <functional>
#include <string>

namespace fw {

struct ShareContent {
    std::string filePath;  // the picture to share (a PNG in the cache folder)
    std::string subject;
    std::string text;
    std::string title;     // the sheet's title
};

class ShareSheet {
public:
    using Presenter = std::function<void(const ShareContent&)>;

    // The in-game sheet that shows a request in window runs (empty: none).
    static void SetPresenter(Presenter presenter);
    // The platform's own sheet (empty: none); it comes before the in-game presenter.
    static void SetSystemSheet(Presenter sheet);
    // Logs "Share: <title>"; outside headless runs the system sheet, else the presenter,
    // then shows the request.
    static void Share(const ShareContent& content);
    // Number of requests since start or Reset(), and the last one.
    static int ShareCount();
    static ShareContent LastShare();
    // Forgets the count, the last request and the presenter (tests).
    static void Reset();
};

}  // namespace fw
