// Contrast of what the canvas draws, measured the way the accessibility guidelines do:
// relative luminance of sRGB colours and the ratio (L1 + 0.05) / (L2 + 0.05), from 1 (the same
// colour) to 21 (black on white). Text needs 4.5:1 against what is behind it, text of 24
// canvas units and more 3:1; icons are held to 4.5:1 over most of their picture.
//
// BackgroundAt works on the scene model, not on pixels: it composites, in drawing order, the
// flat shapes ("shape:rect", "shape:round", "shape:circle") drawn before a node at a point,
// with their opacity (colour alpha, UI groups, a disabled button's dimming), over a base
// colour. The node's own ancestors count as shown, so a label of a closed popup is measured
// as it looks once the popup is open. Pictures (emoji, photos), other labels and lines are
// not backgrounds and are left out.
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace fw {

class Label;
class Node;

namespace contrast {

constexpr double kText = 4.5;            // body text and icons
constexpr double kLargeText = 3.0;       // text of kLargeTextSize and more
constexpr float kLargeTextSize = 24.f;   // canvas units (the 720 x 1280 reference canvas)

// Relative luminance of c's RGB, 0 (black) .. 1 (white); alpha is not looked at.
double Luminance(Color c);
// Contrast ratio of two opaque colours, 1 .. 21, whichever is lighter.
double Ratio(Color a, Color b);
// top drawn over an opaque below (top's alpha blends, the result is opaque).
Color Over(Color top, Color below);
// The ratio a text of fontSize canvas units needs.
double RequiredForText(float fontSize);

// The opaque colour behind node at world point p, from what is drawn before node on its
// canvas, over base (the camera's clear colour).
Color BackgroundAt(const Node* node, Vec2 worldPoint, Color base);
// Opacity node's own graphic draws with, counting its colour, the dimming of disabled
// buttons above it and UI groups that are not its ancestors' (those count as shown).
float ShownAlpha(const Node* node, float colourAlpha);

// The worst contrast of a label's text colour against what is behind it, over points
// spread along the text (its line centre, about where the glyphs fall). Labels with no text
// glyphs (only emoji, or empty) give 21.
double LabelContrast(const Label& label, Color base);
// Contrast of an icon picture (RGBA, not premultiplied, w x h) against background: the
// ratio that at least `share` of its covered pixels reach (share 0.5: the better half of
// the picture stands out at least that well).
double IconContrast(const unsigned char* rgba, int w, int h, Color background, double share = 0.5);

}  // namespace contrast
}  // namespace fw
