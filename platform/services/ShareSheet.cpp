/*
 * Records each share request in one mutex-guarded state, then hands it to a registered sheet
 * unless the run is headless. The getters return copies, so callers hold nothing that a later
 * request changes.
 */
#include "platform/services/ShareSheet.h"

#include <mutex>

#include "platform/core/Log.h"
#include "platform/services/ServiceHost.h"

namespace fw {

namespace {

struct State {
    std::mutex mutex;
    ShareSheet::Presenter presenter;
    ShareSheet::Presenter systemSheet;
    int count = 0;
    ShareContent last;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void ShareSheet::SetPresenter(Presenter presenter) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.presenter = std::move(presenter);
}

void ShareSheet::SetSystemSheet(Presenter sheet) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.systemSheet = std::move(sheet);
}

void ShareSheet::Share(const ShareContent& content) {
    Presenter presenter;
    {
        auto& s = S();
        std::lock_guard lock(s.mutex);
        ++s.count;
        s.last = content;
        // Copied so that the sheet runs after the lock is released; one that calls back into
        // ShareSheet would otherwise block on this non-recursive mutex.
        presenter = s.systemSheet ? s.systemSheet : s.presenter;
    }
    Log::Info("Share: " + content.title);
    if (!ServiceHost::Headless() && presenter) presenter(content);
}

int ShareSheet::ShareCount() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.count;
}

ShareContent ShareSheet::LastShare() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.last;
}

void ShareSheet::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // The system sheet stays registered and still takes requests after a reset.
    s.presenter = nullptr;
    s.count = 0;
    s.last = ShareContent{};
}

}  // namespace fw
