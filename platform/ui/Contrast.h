// Contrast of colours as people see it: the relative luminance of an sRGB colour and the
// contrast ratio of two colours, from 1:1 (the same) to 21:1 (black on white). Text reads well
// from 4.5:1 (3:1 when large); the game's high-contrast option aims at 7:1.
//
// fw::contrast measures what the canvas draws against these figures: text needs 4.5:1
// against what is behind it, text of 24 canvas units and more 3:1; icons are held to 4.5:1
// over most of their picture. BackgroundAt works on the scene model, not on pixels: it
// composites, in drawing order, the flat shapes ("shape:rect", "shape:round", "shape:circle")
// drawn before a node at a point, with their opacity (colour alpha, UI groups, a disabled
// button's dimming), over a base colour. The node's own ancestors count as shown, so a label
// of a closed popup is measured as it looks once the popup is open. Pictures (emoji, photos),
// other labels and lines are not backgrounds and are left out.
#pragma once
#include "platform/core/Math.h"

namespace fw {

class Label;
class Node;

// Relative luminance of c (its alpha ignored): 0 for black, 1 for white.
float RelativeLuminance(Color c);
// (lighter + 0.05) / (darker + 0.05), in 1..21; alpha ignored.
float ContrastRatio(Color a, Color b);
// c drawn with its alpha over an opaque background.
Color Over(Color c, Color background);

namespace contrast {

constexpr float kText = 4.5f;            // body text and icons
constexpr float kLargeText = 3.0f;       // text of kLargeTextSize and more
constexpr float kLargeTextSize = 24.f;   // canvas units (the 720 x 1280 reference canvas)

// The ratio a text of fontSize canvas units needs.
float RequiredForText(float fontSize);

// The opaque colour behind node at world point p, from what is drawn before node on its
// canvas, over base (the camera's clear colour).
Color BackgroundAt(const Node* node, Vec2 worldPoint, Color base);
// Opacity node's own graphic draws with, counting its colour and the dimming of disabled
// buttons above it.
float ShownAlpha(const Node* node, float colourAlpha);

// The worst contrast of a label's text colour against what is behind it, over points
// spread along the text (its line centre, about where the glyphs fall). Labels with no text
// glyphs (only emoji, or empty) give 21.
float LabelContrast(const Label& label, Color base);
// Contrast of an icon picture (RGBA, not premultiplied, w x h) against background: the
// ratio that at least `share` of its covered pixels reach (share 0.5: the better half of
// the picture stands out at least that well).
float IconContrast(const unsigned char* rgba, int w, int h, Color background, float share = 0.5f);

}  // namespace contrast
}  // namespace fw
