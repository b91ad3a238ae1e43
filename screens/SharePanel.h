// SharePanel: the in-game share sheet of this build. It presents the platform share sheet's
// requests (fw::ShareSheet hands them over in window runs): the shared picture with its
// title, subject and text, a row of share targets and a close button.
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
};

}  // namespace game
