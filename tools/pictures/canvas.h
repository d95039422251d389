// Drawing helpers shared by the renderers: colours, shapes, gradients and text.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// An RGBA colour, components 0..1.
struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
  // The same colour mixed toward white (t > 0) or black (t < 0).
  Rgb Shade(double t) const;
  // The same colour with another alpha.
  Rgb Alpha(double alpha) const { return {r, g, b, alpha}; }
};

// Colour of a palette name used in the manifest (blue, gold, water...); grey for unknown names.
Rgb NamedColor(const std::string& name);

void SetColor(cairo_t* cr, const Rgb& c);
// Path of a rectangle with rounded corners.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with a vertical gradient from top to bottom colour.
void FillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);
// Fills a circle with a radial gradient lit from the upper left, like a glass or metal ball.
void Sphere(cairo_t* cr, double cx, double cy, double r, const Rgb& base);
// Soft round glow, opaque in the middle and fading out at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c);
// Path of a star with n points.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// Brushed-metal panel: gradient, bevel and a thin highlight line, tinted by c.
void MetalPanel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& c);

// How a text block is placed in its box.
struct TextStyle {
  double size = 32;  // font size in pixels; shrunk until the text fits the box
  Rgb color{1, 1, 1, 1};
  Rgb outline{0, 0, 0, 0.85};
  double outlineWidth = 0;  // 0 for none
  bool bold = true;
  int align = 0;  // -1 left, 0 centre, 1 right
  bool serif = false;
  bool wrap = false;  // allow breaking lines to fit the width
};

// Draws text (UTF-8, may hold newlines) centred vertically in the box, in the font of the language.
void DrawText(cairo_t* cr, const std::string& text, int lang, double x, double y, double w, double h,
              const TextStyle& style);

// Font family list for a language (1 ja, 2 en, 3 zh-Hant, 4 zh-Hans).
std::string FontFamily(int lang, bool serif);

}  // namespace assetgen
