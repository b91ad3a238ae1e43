/*
 * Holds the text scale and contrast flag shared by all labels. The setters ignore a value that,
 * once clamped, equals the current one, so the generation moves on only at a real change.
 */
#include "platform/ui/ReadingStyle.h"

#include <algorithm>

namespace fw {

namespace {
float g_scale = 1.f;
bool g_contrast = false;
uint32_t g_generation = 1;
}  // namespace

float ReadingStyle::TextScale() { return g_scale; }

void ReadingStyle::SetTextScale(float scale) {
    scale = std::clamp(scale, 0.5f, 2.f);
    if (scale == g_scale) return;
    g_scale = scale;
    ++g_generation;
}

bool ReadingStyle::HighContrast() { return g_contrast; }

void ReadingStyle::SetHighContrast(bool on) {
    if (on == g_contrast) return;
    g_contrast = on;
    ++g_generation;
}

uint32_t ReadingStyle::Generation() { return g_generation; }

}  // namespace fw
