/*
 * Draws shapes and texts on a Cairo context that the caller owns. RoundRect and StarPath add a
 * path and leave its use to the caller, while FillVertical fills whatever path is current, so
 * MetalPanel builds its layers by calling RoundRect and then FillVertical. Fills, strokes and
 * clips use up the path, which lets the next shape start from an empty one. Colours are Rgb values
 * with parts from 0 to 1, and Shade derives the lighter and darker tones of a shape from one base
 * colour.
 */
#include "canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {

// Moves each part toward 1 for positive t and toward 0 for negative t by the share |t|, keeping
// alpha. A part of 0.5 becomes 0.725 at 0.45 and 0.275 at -0.45. Keep t within -1 to 1, or parts
// can leave their range.
Rgb Rgb::Shade(double t) const {
  double target = t > 0 ? 1.0 : 0.0;
  double k = std::fabs(t);
  return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
}

Rgb NamedColor(const std::string& name) {
  static const std::map<std::string, Rgb> palette = {
      {"black", {0.05, 0.05, 0.07}},  {"white", {1, 1, 1}},         {"grey", {0.45, 0.47, 0.52}},
      {"silver", {0.78, 0.80, 0.84}}, {"gold", {0.93, 0.72, 0.20}}, {"yellow", {0.98, 0.86, 0.18}},
      {"orange", {0.98, 0.55, 0.12}}, {"red", {0.86, 0.12, 0.16}},  {"pink", {0.96, 0.45, 0.68}},
      {"purple", {0.55, 0.25, 0.78}}, {"blue", {0.16, 0.38, 0.90}}, {"water", {0.25, 0.78, 0.95}},
      {"green", {0.15, 0.68, 0.30}},  {"teal", {0.10, 0.50, 0.52}}, {"navy", {0.08, 0.12, 0.32}},
  };
  auto it = palette.find(name);
  // An unknown name gives mid grey and no error, so a misspelt colour shows in the picture alone.
  return it == palette.end() ? Rgb{0.5, 0.5, 0.5} : it->second;
}

void SetColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the corner arcs overlap: a 100 by 20 box asked
  // for 30 gets 10.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Sphere(cairo_t* cr, double cx, double cy, double r, const Rgb& base) {
  // Puts the light up and to the left: for radius 100 the gradient starts 35 left of and 40 above
  // the centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
  Rgb hi = base.Shade(0.85), mid = base, lo = base.Shade(-0.55);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 0.45, mid.r, mid.g, mid.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, base.a);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, c.a * 0.45);
  // Keeps the colour at alpha 0, so the edge fades without turning darker.
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate, starting at the top; five points give ten corners 36
    // degrees apart. The turn is in radians.
    double a = turn - M_PI / 2 + i * M_PI / points;
    double rr = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

void MetalPanel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& c) {
  RoundRect(cr, x, y, w, h, r);
  FillVertical(cr, y, y + h, c.Shade(0.45), c.Shade(-0.45));
  // 4 percent of the shorter side, but at least 3: a side of 200 gives 8, while one of 50 would
  // give 2 and gets 3.
  double inset = std::max(3.0, std::min(w, h) * 0.04);
  RoundRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
  FillVertical(cr, y + inset, y + h - inset, c.Shade(0.15), c.Shade(-0.25));
  // Brushed lines give the flat fill some metal.
  cairo_save(cr);
  RoundRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  // The loop runs past the inner panel and the clip cuts the lines off; cairo_restore then lifts
  // the clip for the frame line.
  for (double ly = y + inset; ly < y + h; ly += 3) {
    double v = 0.04 + 0.04 * std::sin(ly * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, v);
    cairo_move_to(cr, x, ly + 0.5);
    cairo_line_to(cr, x + w, ly + 0.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  RoundRect(cr, x + inset * 0.5, y + inset * 0.5, w - inset, h - inset, std::max(0.0, r - inset * 0.5));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, std::max(1.0, inset * 0.35));
  cairo_stroke(cr);
}

// Order matters, as earlier families are preferred. Language 2 leads with a Latin font, the others
// with a regional CJK font, because shared characters are shaped differently in Japanese,
// Traditional and Simplified Chinese.
std::string FontFamily(int lang, bool serif) {
  const char* cjk = serif ? "Noto Serif CJK " : "Noto Sans CJK ";
  switch (lang) {
    case 2: return serif ? "DejaVu Serif, Noto Serif CJK JP, Symbola" : "DejaVu Sans, Noto Sans CJK JP, Symbola";
    case 3: return std::string(cjk) + "TC, DejaVu Sans, Symbola";
    case 4: return std::string(cjk) + "SC, DejaVu Sans, Symbola";
    default: return std::string(cjk) + "JP, DejaVu Sans, Symbola";
  }
}

void DrawText(cairo_t* cr, const std::string& text, int lang, double x, double y, double w, double h,
              const TextStyle& style) {
  if (text.empty()) return;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_layout_set_alignment(layout, style.align < 0   ? PANGO_ALIGN_LEFT
                                     : style.align > 0 ? PANGO_ALIGN_RIGHT
                                                       : PANGO_ALIGN_CENTER);
  pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, FontFamily(lang, style.serif).c_str());
  pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Shrink until the block fits the box, so long translations never spill out.
  double size = style.size;
  int tw = 0, th = 0;
  // Each failed try cuts the size by 8 percent, so 40 goes to 36.8 and then to about 33.9.
  for (int tries = 0; tries < 40; ++tries) {
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    tw = logical.width;
    th = logical.height;
    // Lines beyond those the newlines ask for mean the width was too small. A text with one
    // newline may have two lines; a third counts as wrapped and shrinks the text unless style.wrap
    // allows it.
    bool wrapped = pango_layout_get_line_count(layout) > 1 + std::count(text.begin(), text.end(), '\n');
    if (th <= h && (style.wrap || !wrapped)) break;
    size *= 0.92;
  }
  (void)tw;
  double ty = y + (h - th) / 2;
  cairo_move_to(cr, x, ty);
  if (style.outlineWidth > 0) {
    pango_cairo_layout_path(cr, layout);
    SetColor(cr, style.outline);
    // The outline shrinks in step with the letters, and style.size must not be 0 here. Drawn
    // first, its inner half ends up under the fill.
    cairo_set_line_width(cr, style.outlineWidth * size / style.size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // cairo_stroke clears the path and with it the current point, so the position is set again.
    cairo_move_to(cr, x, ty);
  }
  SetColor(cr, style.color);
  pango_cairo_show_layout(cr, layout);
  // Leave no current point behind: a later arc would start with a line from it.
  cairo_new_path(cr);
  pango_font_description_free(desc);
  g_object_unref(layout);
}

}  // namespace assetgen
