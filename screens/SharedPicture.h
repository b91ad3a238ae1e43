// SharedPicture: a UI graphic that shows an RGB24 picture made at run time (the shared
// picture in the share sheet), stretched over its rectangle with its aspect kept.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/Graphic.h"

namespace game {

class SharedPicture : public fw::Graphic {
    FW_CLASS(SharedPicture)
public:
    ~SharedPicture() override;
    // Replaces the picture (tightly packed RGB24, w x h).
    void SetPixels(std::vector<uint8_t> rgb, int w, int h);
    void Clear();
    bool HasPicture() const { return width_ > 0 && height_ > 0; }

    void Draw(fw::DrawContext& ctx) override;

private:
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    int handle_ = 0;
    bool dirty_ = false;
    fw::Renderer* renderer_ = nullptr;
};

}  // namespace game
