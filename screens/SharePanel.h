// SharePanel: the in-game share sheet of this build. It presents the platform share sheet's
// requests (fw::ShareSheet hands them over in window runs): the shared picture with its
// title, subject and text, a row of share targets and a close button. The targets are the
// desktop's own: Save copies the picture into the user's pictures folder under a dated name,
// Copy puts the saved picture's location on the clipboard (saving it first), Open shows the
// picture with the desktop's viewer and Caption copies the subject and text. Each says in a
// toast what happened.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Label.h"

namespace game {

class SharedPicture;

class SharePanel : public fw::Component {
    FW_CLASS(SharePanel)
public:
    static inline fw::Ref<SharePanel> instance;

    fw::Ref<fw::Node> container;     // the sheet (hidden while closed)
    fw::Ref<SharedPicture> picture;  // shows the shared picture
    fw::Ref<fw::Label> subjectText;
    fw::Ref<fw::Label> bodyText;
    fw::Ref<fw::Label> titleText;

    void Reflect(fw::Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    // The pixels of the picture about to be shared (RGB24), so the sheet need not read the
    // file back.
    static void SetPendingPicture(std::vector<uint8_t> rgb, int w, int h, const std::string& path);

    // Shows a request.
    void Open(const fw::ShareContent& content);
    void OnClickClose();
    void OnClickSave();
    void OnClickCopy();
    void OnClickOpen();
    void OnClickCaption();

    // Copies the picture at from into folder as "Fumewick <date> <time>.png" (" (2)" and so
    // on when taken), creating folder; the new file's path, or empty with the reason in error.
    static std::string SaveDatedCopy(const std::string& from, const std::string& folder,
                                     std::string& error);

private:
    // The picture saved from this request (saved now if it was not yet); empty on failure,
    // after a toast saying why.
    std::string SavedPicture();

    fw::ShareContent content_;
    std::string saved_;  // where this request's picture was saved, empty until then
};

}  // namespace game
