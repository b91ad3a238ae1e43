// UiUtil: the few UI calls the game's screens make again and again (label text, button
// state, pictures, fades of a node's graphic, skeletal animations, screen size, layouts),
// kept in one place so the screens read as their rules.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Sprite.h"

namespace fw {
class Node;
class Label;
class Button;
class Image;
class Graphic;
class CanvasScaler;
}

namespace game {

class UiUtil {
public:
    // A literal text (a number, a name): the label forgets any text id it had.
    static void SetText(fw::Label* label, const std::string& text);
    // A text id of the string tables, or a literal text when no table has such an id (a
    // scene may give its own texts where the code expects ids).
    static void SetTextOrId(fw::Label* label, const std::string& idOrText);
    static std::string GetText(const fw::Label* label);
    static void SetInteractable(fw::Button* button, bool on);
    static bool IsInteractable(const fw::Button* button);
    static void SetSprite(fw::Image* image, const fw::Sprite& sprite);
    static void SetColor(fw::Image* image, fw::Color color);
    // The first graphic on n (image, label, skeletal picture...), or null.
    static fw::Graphic* GraphicOf(fw::Node* n);
    // Tweens the opacity of n's graphic to alpha over seconds, then onComplete.
    static void FadeGraphic(fw::Node* n, float alpha, float seconds,
                            std::function<void()> onComplete);
    // Plays a named skeletal animation on n's skeletal graphic (track 0).
    static void SetSkeletonAnimation(fw::Node* n, const std::string& name, bool loop);
    // Output size in pixels.
    static fw::Vec2 ScreenSize();
    // Width / height of the main camera's view (the output).
    static float MainCameraAspect();
    // Match width (0) or height (1) of a canvas scaler.
    static void SetScalerMatch(fw::CanvasScaler* scaler, float match);
    static float ScalerMatch(const fw::CanvasScaler* scaler);
    // Brings every UI layout up to date now.
    static void ForceUpdateLayouts();
};

}  // namespace game
