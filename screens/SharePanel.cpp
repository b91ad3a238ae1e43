#include "screens/SharePanel.h"

#include "platform/scene/Registry.h"
#include "screens/SharedPicture.h"
#include "core/UiUtil.h"

namespace game {

FW_REGISTER(SharePanel);

namespace {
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
}

void SharePanel::Awake() {
    instance = this;
    fw::ShareSheet::SetPresenter([](const fw::ShareContent& c) {
        if (instance) instance->Open(c);
    });
}

void SharePanel::OnDestroy() {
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
    if (titleText) UiUtil::SetText(titleText.get(), content.title);
    if (subjectText) UiUtil::SetText(subjectText.get(), content.subject);
    if (bodyText) UiUtil::SetText(bodyText.get(), content.text);
    if (picture) {
        Pending& p = ThePending();
        if (p.path == content.filePath && !p.rgb.empty()) picture->SetPixels(p.rgb, p.w, p.h);
        else picture->Clear();
    }
    if (container) container->SetActive(true);
}

void SharePanel::OnClickClose() {
    if (container) container->SetActive(false);
}

}  // namespace game
