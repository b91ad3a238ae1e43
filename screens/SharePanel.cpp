/*
 * Presents share requests inside the game and carries out the player's choice on the desktop.
 * Awake registers a presenter with fw::ShareSheet, which routes each request to Open; the button
 * handlers then work on the request kept there. Save and Copy both go through SavedPicture, so one
 * request normally yields one file however often they are pressed. SetPendingPicture has to come
 * before the request for the sheet to show the picture.
 */
#include "screens/SharePanel.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/net/LinkOpener.h"
#include "platform/scene/Registry.h"
#include "platform/text/Strings.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DataPaths.h"
#include "platform/services/ServiceHost.h"
#include "screens/SharedPicture.h"
#include "core/Toast.h"
#include "core/UiUtil.h"

namespace game {

FW_REGISTER(SharePanel);

namespace {
// What the targets say in the toast.
const fw::CodeText kSaved{"toast.picture_saved", "ui/Toast:Pill/Text"};
const fw::CodeText kNotSaved{"toast.picture_not_saved", "ui/Toast:Pill/Text"};
const fw::CodeText kCopied{"toast.location_copied", "ui/Toast:Pill/Text"};
const fw::CodeText kCaptionCopied{"toast.caption_copied", "ui/Toast:Pill/Text"};
const fw::CodeText kNoClipboard{"toast.no_clipboard", "ui/Toast:Pill/Text"};
const fw::CodeText kOpened{"toast.picture_opened", "ui/Toast:Pill/Text"};
const fw::CodeText kNotOpened{"toast.picture_not_opened", "ui/Toast:Pill/Text"};
}  // namespace

namespace {
// The last picture announced by SetPendingPicture. It lives outside the panel, so it can be set
// before a panel exists.
struct Pending {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    std::string path;
};
Pending& ThePending() {
    static Pending p;
    return p;
}
}  // namespace

void SharePanel::Reflect(fw::Reflector& r) {
    r.field("container", container);
    r.field("picture", picture);
    r.field("subjectText", subjectText);
    r.field("bodyText", bodyText);
    r.field("titleText", titleText);
    r.handler("OnClickClose", &SharePanel::OnClickClose);
    r.handler("OnClickSave", &SharePanel::OnClickSave);
    r.handler("OnClickCopy", &SharePanel::OnClickCopy);
    r.handler("OnClickOpen", &SharePanel::OnClickOpen);
    r.handler("OnClickCaption", &SharePanel::OnClickCaption);
}

void SharePanel::Awake() {
    instance = this;
    // The presenter captures nothing and looks up instance on each call, so a request without a
    // panel is dropped.
    fw::ShareSheet::SetPresenter([](const fw::ShareContent& c) {
        if (instance) instance->Open(c);
    });
}

void SharePanel::OnDestroy() {
    // If a newer panel has taken over, both instance and the presenter belong to it and must stay.
    if (instance.get() == this) {
        instance = nullptr;
        fw::ShareSheet::SetPresenter(nullptr);
    }
}

void SharePanel::SetPendingPicture(std::vector<uint8_t> rgb, int w, int h,
                                   const std::string& path) {
    Pending& p = ThePending();
    p.rgb = std::move(rgb);
    p.w = w;
    p.h = h;
    p.path = path;
}

void SharePanel::Open(const fw::ShareContent& content) {
    content_ = content;
    // Forgets the previous request's file; otherwise Save would report the old picture for the new
    // request.
    saved_.clear();
    if (titleText) UiUtil::SetText(titleText.get(), content.title);
    if (subjectText) UiUtil::SetText(subjectText.get(), content.subject);
    if (bodyText) UiUtil::SetText(bodyText.get(), content.text);
    if (picture) {
        Pending& p = ThePending();
        // The path ties the pixels to the request: pixels left from another picture are not shown,
        // and the view is cleared instead. They are passed on as a copy, so the same request can
        // be opened again.
        if (p.path == content.filePath && !p.rgb.empty()) picture->SetPixels(p.rgb, p.w, p.h);
        else picture->Clear();
    }
    if (container) container->SetActive(true);
}

void SharePanel::OnClickClose() {
    if (container) container->SetActive(false);
}

namespace fs = std::filesystem;

namespace {
// A path as the player reads it: the home folder as "~".
std::string Shown(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string h = home && *home == '/' ? home : "";
    // With HOME "/home/me", "/home/me/Pictures/a.png" becomes "~/Pictures/a.png". The added slash
    // keeps "/home/me2/a.png" unchanged, and the size test rules out an empty HOME and "/".
    if (h.size() > 1 && path.rfind(h + "/", 0) == 0) return "~" + path.substr(h.size());
    return path;
}
}  // namespace

std::string SharePanel::SaveDatedCopy(const std::string& from, const std::string& folder,
                                      std::string& error) {
    std::error_code ec;
    if (from.empty() || !fs::is_regular_file(from, ec)) {
        error = "the picture is not there";
        return "";
    }
    if (folder.empty()) {
        error = "no pictures folder";
        return "";
    }
    fs::create_directories(folder, ec);
    // The folder itself is tested, not the result of creating it, since one that already exists is
    // just as good.
    if (!fs::is_directory(folder, ec)) {
        error = "cannot make the folder " + folder;
        return "";
    }
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    // The time is written with dashes because some file systems do not allow colons in names.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &tm);
    fs::path dest;
    // The first try has no suffix; a second picture within the same second gets " (2)", the next "
    // (3)".
    for (int n = 1; n < 100; ++n) {
        const std::string suffix = n == 1 ? "" : " (" + std::to_string(n) + ")";
        dest = fs::path(folder) / ("Fumewick " + std::string(stamp) + suffix + ".png");
        if (!fs::exists(dest, ec)) break;
    }
    // Copied under a temporary name and renamed, so the folder never shows half a picture.
    const fs::path part = dest.string() + ".part";
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(part, dest, ec);
    // Reached by a failed copy or a failed rename. The leftover is removed with its own error code
    // so that ec still holds the reason to report.
    if (ec) {
        std::error_code ignored;
        fs::remove(part, ignored);
        error = ec.message();
        return "";
    }
    return dest.string();
}

std::string SharePanel::SavedPicture() {
    // A file the player has since deleted or moved is saved afresh under a new name.
    if (!saved_.empty() && fs::exists(saved_)) return saved_;
    std::string error;
    saved_ = SaveDatedCopy(content_.filePath, fw::DataPaths::PicturesDir(), error);
    if (saved_.empty()) {
        fw::Log::Warning("Picture not saved: " + error);
        Toast::Show(kNotSaved, {{"why", error}});
    } else {
        fw::Log::Info("Picture saved to " + saved_);
    }
    return saved_;
}

void SharePanel::OnClickSave() {
    const std::string path = SavedPicture();
    if (!path.empty()) Toast::Show(kSaved, {{"path", Shown(path)}});
}

void SharePanel::OnClickCopy() {
    const std::string path = SavedPicture();
    if (path.empty()) return;
    if (fw::Clipboard::SetText(path)) Toast::Show(kCopied, {{"path", Shown(path)}});
    else Toast::Show(kNoClipboard);
}

void SharePanel::OnClickOpen() {
    // Opens the request's own file, so nothing is added to the pictures folder.
    const bool ok = fw::OpenLocalFile(content_.filePath, fw::ServiceHost::Headless());
    Toast::Show(ok ? kOpened : kNotOpened);
}

void SharePanel::OnClickCaption() {
    std::string caption = content_.subject;
    // The space goes in only between two non-empty parts: a text without a subject is copied
    // alone.
    if (!content_.text.empty()) caption += (caption.empty() ? "" : " ") + content_.text;
    Toast::Show(fw::Clipboard::SetText(caption) ? kCaptionCopied : kNoClipboard);
}

}  // namespace game
