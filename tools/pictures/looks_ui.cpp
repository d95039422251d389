// Board, buttons, lamps, panels and other interface pictures.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "canvas.h"
#include "looks_internal.h"

namespace assetgen {

namespace {

// A hole size "WxH" from the params, or the fallback.
void HoleSize(const Item& it, double* w, double* h) {
  // Text without an 'x' keeps the fallback, so a 200 by 100 picture gets a hole of 160 by 80.
  // "300x120" splits at index 3 into 300 and 120. atof yields 0 where a side is not a number, so
  // "x120" gives a width of 0.
  std::string s = it.Param("hole");
  size_t x = s.find('x');
  *w = it.width * 0.8;
  *h = it.height * 0.8;
  if (x != std::string::npos) {
    *w = std::atof(s.substr(0, x).c_str());
    *h = std::atof(s.substr(x + 1).c_str());
  }
}

// The outline grows with the type at 14 percent of its size but is never thinner than 2: size 40
// gets 5.6, while size 10 gets 2 rather than 1.4.
TextStyle Outlined(double size, const Rgb& color = {1, 1, 1}) {
  TextStyle ts;
  ts.size = size;
  ts.color = color;
  ts.outline = {0.05, 0.05, 0.12, 0.9};
  ts.outlineWidth = std::max(2.0, size * 0.14);
  return ts;
}

// The order of the layers matters: the wide halo goes under the ball and the small white core over
// it. An unlit bulb is only the darkened ball, with the same centre and radius as the lit one.
void Bulb(cairo_t* cr, double cx, double cy, double r, const Rgb& c, bool lit) {
  if (lit) Glow(cr, cx, cy, r * 2.6, c.Alpha(0.9));
  Sphere(cr, cx, cy, r, lit ? c.Shade(0.35) : c.Shade(-0.72));
  if (lit) Glow(cr, cx, cy, r * 0.7, {1, 1, 1, 0.9});
}

}  // namespace

// Draws a padlock around (cx, cy), reaching from about 0.42 s above cy to 0.45 s below it. The
// shackle comes first because its legs end at cy, below the body's top edge at cy - 0.05 s, so the
// body hides their ends. The line width and source colour stay changed for the caller.
void DrawLock(cairo_t* cr, double cx, double cy, double s) {
  cairo_set_line_width(cr, s * 0.12);
  // With y pointing down, the arc from pi to 2 pi runs over the top from left to right. The right
  // leg continues it; the left leg needs its own move_to.
  cairo_arc(cr, cx, cy - s * 0.12, s * 0.24, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + s * 0.24, cy);
  cairo_move_to(cr, cx - s * 0.24, cy);
  cairo_line_to(cr, cx - s * 0.24, cy - s * 0.12);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.9);
  cairo_stroke(cr);
  RoundRect(cr, cx - s * 0.36, cy - s * 0.05, s * 0.72, s * 0.5, s * 0.06);
  FillVertical(cr, cy - s * 0.05, cy + s * 0.45, {1.0, 0.85, 0.3}, {0.7, 0.5, 0.1});
  cairo_arc(cr, cx, cy + s * 0.17, s * 0.07, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.2, 0.15, 0.05);
  cairo_fill(cr);
}

// cairo_paint covers the whole surface, so the item's width and height play no part here.
void LookSolid(cairo_t* cr, const Item& it) {
  SetColor(cr, NamedColor(it.Param("color", "black")));
  cairo_paint(cr);
}

// The picture stays as the caller handed it over. The parameters are unnamed because neither is
// used.
void LookClear(cairo_t*, const Item&) {}

// The style picks one of four drawings, and a style that matches no name falls through to the
// metal plate. The item's text is drawn in the window style only.
void LookPanel(cairo_t* cr, const Item& it) {
  Rgb c = NamedColor(it.Param("color", "navy"));
  std::string style = it.Param("style", "metal");
  double w = it.width, h = it.height;
  if (style == "window") {
    RoundRect(cr, 4, 4, w - 8, h - 8, 36);
    FillVertical(cr, 4, h - 4, c.Shade(0.25).Alpha(0.96), c.Shade(-0.35).Alpha(0.96));
    // Diagonal sheen keeps big panels from looking flat.
    cairo_save(cr);
    // The same outline is laid down again as a clip, so the stripes end at the rounded corners.
    RoundRect(cr, 4, 4, w - 8, h - 8, 36);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    // Each stripe is a slanted band 40 wide that moves right by h on its way up, with 50 left free
    // before the next. Starting at -h puts the first stripe's top at x = 0, so the upper left
    // corner is covered too. For 300 by 200, x runs -200, -110, -20, 70, 160, 250.
    for (double x = -h; x < w; x += 90) {
      cairo_move_to(cr, x, h);
      cairo_line_to(cr, x + h, 0);
      cairo_line_to(cr, x + h + 40, 0);
      cairo_line_to(cr, x + 40, h);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The clip has to go before the border is stroked. The stroke is centred on the clip's edge,
    // so its outer half would be cut away.
    cairo_restore(cr);
    RoundRect(cr, 4, 4, w - 8, h - 8, 36);
    cairo_set_source_rgba(cr, 1, 0.85, 0.4, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A title at the top clears windows whose lower part holds icons and buttons.
    bool top = it.Param("text") == "top";
    // For a height of 600 a top title gets the strip from 18 to 90, and the usual one the strip
    // from 468 to 564.
    if (!it.text.empty())
      DrawText(cr, it.text, it.lang, 40, top ? h * 0.03 : h * 0.78, w - 80, top ? h * 0.12 : h * 0.16,
               Outlined(52, {1, 0.9, 0.5}));
  } else if (style == "bar") {
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, c.Shade(0.35), c.Shade(-0.5));
    // The edge lines go over the gradient and lie inside the picture: 6 pixels at the bottom, 3 at
    // the top.
    cairo_rectangle(cr, 0, h - 6, w, 6);
    SetColor(cr, {1, 0.85, 0.35, 0.9});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 3);
    SetColor(cr, {1, 1, 1, 0.4});
    cairo_fill(cr);
  } else if (style == "band") {
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, c.Shade(0.12), c);
    cairo_rectangle(cr, 0, h / 2 - 1, w, 2);
    SetColor(cr, {1, 0.85, 0.4, 0.35});
    cairo_fill(cr);
  } else {
    MetalPanel(cr, 0, 0, w, h, std::min(w, h) * 0.12, c);
    // Rivets at the corners of the metal plates.
    for (double fx : {0.05, 0.95}) {
      for (double fy : {0.14, 0.86}) Sphere(cr, w * fx, h * fy, std::min(w, h) * 0.025, {0.85, 0.85, 0.9});
    }
  }
}

// Draws a border around a centred hole. The ticker style is a filled panel that only outlines the
// hole; the other styles leave the hole unpainted, and a style with no match here gives gold.
void LookFrame(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height, hw, hh;
  HoleSize(it, &hw, &hh);
  std::string style = it.Param("style", "gold");
  // The margins on both sides are equal, which centres the hole. A 1000 by 600 picture with a hole
  // of 800 by 480 has margins of 100 and 60, so the outer corner radius is 60 * 1.2 + 6 = 78 and
  // the hole's is 39.
  double hx = (w - hw) / 2, hy = (h - hh) / 2;
  double radius = std::min(hx, hy) * 1.2 + 6;
  if (style == "ticker") {
    RoundRect(cr, 2, 2, w - 4, h - 4, h * 0.3);
    SetColor(cr, {0.03, 0.05, 0.2, 0.85});
    cairo_fill(cr);
    RoundRect(cr, 6, 6, w - 12, h - 12, h * 0.27);
    cairo_set_source_rgba(cr, 0.4, 0.8, 1.0, 0.95);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    RoundRect(cr, hx, hy, hw, hh, h * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  // Under the even-odd rule a point inside both rectangles counts twice and stays unpainted, which
  // makes the hole. Both rectangles must therefore be in one path when it is filled, whichever
  // style does the filling.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundRect(cr, 0, 0, w, h, radius);
  RoundRect(cr, hx, hy, hw, hh, radius * 0.5);
  if (style == "metal") {
    FillVertical(cr, 0, h, {0.85, 0.86, 0.9}, {0.25, 0.26, 0.3});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // A ring 8 wide around the hole, again two rectangles in one even-odd path. Its gradient runs
    // dark to light, against the plate's light to dark, so the edge seems to slope inward.
    RoundRect(cr, hx - 8, hy - 8, hw + 16, hh + 16, radius * 0.55);
    RoundRect(cr, hx, hy, hw, hh, radius * 0.5);
    FillVertical(cr, hy, hy + hh, {0.2, 0.2, 0.25}, {0.75, 0.75, 0.8});
    for (double fx : {0.04, 0.96}) {
      for (double fy : {0.06, 0.94}) Sphere(cr, w * fx, h * fy, 7, {0.8, 0.8, 0.85});
    }
  } else if (style == "white") {
    SetColor(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
  } else {
    FillVertical(cr, 0, h, {1.0, 0.88, 0.45}, {0.62, 0.40, 0.08});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The dark line is 3 wide and centred 4 outside the hole, so it covers 2.5 to 5.5 pixels from
    // the edge and does not reach into the hole.
    RoundRect(cr, hx - 4, hy - 4, hw + 8, hh + 8, radius * 0.5);
    cairo_set_source_rgba(cr, 0.3, 0.15, 0.0, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// Draws one layer of a row of seven bulbs: the bar with them unlit, a band of light, or a single
// lit bulb. The layers share bulbX, bulbY and bulbR, so at equal picture size a lit bulb falls
// exactly on its unlit one. Change the placing for all parts together.
void LookNeon(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  const Rgb colors[7] = {NamedColor("red"),   NamedColor("orange"), NamedColor("yellow"), NamedColor("green"),
                         NamedColor("water"), NamedColor("blue"),   NamedColor("purple")};
  // The centre of slot k out of seven equal slots: with a width of 700, bulb 0 sits at 50 and bulb
  // 6 at 650.
  auto bulbX = [&](int k) { return w * (k + 0.5) / 7.0; };
  std::string part = it.Param("part");
  // The bar stands over the top of the top bar: only its upper part (the top band's share) is
  // solid, so the counters under its lower edge stay readable.
  const double solid = h * 0.7, bulbY = h * 0.34, bulbR = h * 0.19;
  if (part == "bar") {
    cairo_rectangle(cr, 0, 0, w, solid);
    FillVertical(cr, 0, solid, {0.18, 0.18, 0.24}, {0.04, 0.04, 0.08});
    cairo_rectangle(cr, 0, solid - 6, w, 6);
    SetColor(cr, {0.7, 0.55, 0.2});
    cairo_fill(cr);
    for (int k = 0; k < 7; ++k) Bulb(cr, bulbX(k), bulbY, bulbR, colors[k], false);
  } else if (part == "wide") {
    // Lights the whole bar: a warm band across it.
    cairo_rectangle(cr, 0, h * 0.04, w, solid - h * 0.08);
    // The gradient spans exactly the rectangle and has zero alpha at both ends, so the band shows
    // no hard edge. With h = 100 it runs from 4 to 66 and peaks at 35, next to the bulbs' centre
    // line at 34.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, h * 0.04, 0, solid - h * 0.04);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.5, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.95, 0.6, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this gives up only the one from the create
    // call. Without it the pattern would leak.
    cairo_pattern_destroy(p);
  } else {
    // The item's value counts from 1. Clamping keeps the index within the seven colours: 0 gives
    // the first bulb and 9 the last.
    int k = std::max(1, std::min(7, it.value)) - 1;
    Bulb(cr, bulbX(k), bulbY, bulbR, colors[k], true);
  }
}

// Draws a round button in the square at the picture's upper left, whose side is the shorter of the
// two. Sizes are given in c, half that side, so the rim, dish, icon and label keep their
// proportions.
void LookMetalButton(cairo_t* cr, const Item& it) {
  double s = std::min(it.width, it.height), c = s / 2;
  bool dark = it.IntParam("dark") == 1;
  // disc= draws the button smaller than its picture: the top bar's captions stand close beside it.
  double disc = it.Param("disc").empty() ? 1.0 : std::atof(it.Param("disc").c_str());
  // Moving to the centre, scaling and moving back shrinks the button about its own middle: with s
  // = 100 and disc 0.8 the rim radius goes from 48 to 38.4. The icon and label shrink along with
  // it. The factor must not be 0, as cairo puts the context into an error state on a matrix that
  // cannot be inverted.
  cairo_translate(cr, c, c);
  cairo_scale(cr, disc, disc);
  cairo_translate(cr, -c, -c);
  Rgb metal = dark ? Rgb{0.22, 0.23, 0.27} : Rgb{0.72, 0.74, 0.78};
  cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
  // The rim is light at the top and dark at the bottom, and the dish inside it the reverse, which
  // makes the dish look sunken.
  FillVertical(cr, 0, s, metal.Shade(0.5), metal.Shade(-0.5));
  cairo_arc(cr, c, c, c * 0.84, 0, 2 * M_PI);
  FillVertical(cr, 0, s, metal.Shade(-0.3), metal.Shade(0.25));
  cairo_arc(cr, c, c, c * 0.84, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 0.8, 0.3, 0.9);
  cairo_set_line_width(cr, s * 0.025);
  cairo_stroke(cr);
  std::string icon = it.Param("icon");
  // The ink contrasts with the metal. When the CLEAR operator is set below, only the shape of the
  // ink counts, not its colour.
  Rgb ink = dark ? Rgb{1, 0.85, 0.35} : Rgb{0.1, 0.12, 0.25};
  // A cut-out icon and label let a glow behind the button shine through them (for faces tinted dark).
  if (it.IntParam("cutout") == 1) cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // Icons that are single characters. "graph" and "home" are missing here because they are drawn
  // as paths below, and a name found in neither place shows "?".
  const std::map<std::string, std::string> symbols = {
      {"rr", "◀◀"},  {"ff", "▶▶"},   {"loop", "↻"},     {"cd", "♪"},      {"exit", "✕"},  {"movie", "▶"},
      {"help", "?"}, {"heart", "♥"}, {"quorvane", "Q"}, {"setting", "⚙"}, {"share", "↗"}, {"zukan", "★"}};
  // The icon's box ends just above the label: with c = 50 it runs from 21 to 63.5 and the label
  // starts at 64.
  double iy = c * 0.42, ih = c * 0.85;
  if (icon == "graph") {
    cairo_set_line_width(cr, s * 0.05);
    cairo_move_to(cr, c * 0.5, c * 1.15);
    cairo_line_to(cr, c * 0.8, c * 0.85);
    cairo_line_to(cr, c * 1.05, c * 1.0);
    cairo_line_to(cr, c * 1.5, c * 0.5);
    SetColor(cr, ink);
    cairo_stroke(cr);
  } else if (icon == "home") {
    // A house in one outline, clockwise from the roof's peak. The eaves reach 0.15 c beyond the
    // walls on both sides.
    cairo_move_to(cr, c, c * 0.42);
    cairo_line_to(cr, c * 1.45, c * 0.85);
    cairo_line_to(cr, c * 1.3, c * 0.85);
    cairo_line_to(cr, c * 1.3, c * 1.2);
    cairo_line_to(cr, c * 0.7, c * 1.2);
    cairo_line_to(cr, c * 0.7, c * 0.85);
    cairo_line_to(cr, c * 0.55, c * 0.85);
    cairo_close_path(cr);
    SetColor(cr, ink);
    cairo_fill(cr);
  } else {
    auto sym = symbols.find(icon);
    TextStyle ts;
    ts.size = ih * 0.9;
    ts.color = ink;
    DrawText(cr, sym == symbols.end() ? "?" : sym->second, 2, c * 0.3, iy, c * 1.4, ih, ts);
  }
  TextStyle label;
  label.size = s * 0.12;
  label.color = ink;
  DrawText(cr, it.text, 2, c * 0.4, c * 1.28, c * 1.2, c * 0.3, label);
  // Back to cairo's default; with CLEAR left on, whatever is drawn next on this context would
  // erase instead of paint.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A metal ring around a ball. When lit, the halo comes before the ball so that it falls on the
// ring, and the highlight after it, a little up and left of the centre.
void LookHoldLamp(cairo_t* cr, const Item& it) {
  double s = std::min(it.width, it.height), c = s / 2;
  bool on = it.IntParam("on") == 1;
  cairo_arc(cr, c, c, c * 0.92, 0, 2 * M_PI);
  FillVertical(cr, 0, s, {0.75, 0.75, 0.8}, {0.25, 0.25, 0.3});
  if (on) {
    Glow(cr, c, c, c * 0.95, {1, 0.75, 0.2, 1});
    Sphere(cr, c, c, c * 0.7, {1.0, 0.62, 0.1});
    Glow(cr, c * 0.85, c * 0.8, c * 0.45, {1, 1, 0.85, 0.95});
  } else {
    Sphere(cr, c, c, c * 0.7, {0.28, 0.12, 0.08});
  }
}

void LookReachLamp(cairo_t* cr, const Item& it) {
  double s = std::min(it.width, it.height), c = s / 2;
  bool on = it.IntParam("on") == 1;
  bool left = it.Param("side") == "L";
  Rgb col = NamedColor(it.Param("color", "blue"));
  if (on) Glow(cr, c, c, c, col.Shade(0.3).Alpha(0.85));
  // A chevron that points toward the reels.
  cairo_save(cr);
  // The points below describe a chevron pointing right, used as it is for side "L"; any other side
  // is mirrored about the centre. With c = 50 the tip lands at x = 82.5, or at 17.5 when mirrored.
  // The save and restore keep the shift and mirror from reaching later drawing.
  cairo_translate(cr, c, c);
  if (!left) cairo_scale(cr, -1, 1);
  cairo_move_to(cr, -c * 0.55, -c * 0.6);
  cairo_line_to(cr, c * 0.05, -c * 0.6);
  cairo_line_to(cr, c * 0.65, 0);
  cairo_line_to(cr, c * 0.05, c * 0.6);
  cairo_line_to(cr, -c * 0.55, c * 0.6);
  // The notch in the back edge, at the centre of the picture; it turns the arrow shape into a
  // chevron.
  cairo_line_to(cr, -c * 0.0, 0);
  cairo_close_path(cr);
  if (on) {
    FillVertical(cr, -c * 0.6, c * 0.6, col.Shade(0.7), col.Shade(0.1));
  } else {
    FillVertical(cr, -c * 0.6, c * 0.6, col.Shade(-0.6), col.Shade(-0.8));
  }
  // The same seven steps as the fill above, so that the outline follows it. Change both lists
  // together.
  cairo_move_to(cr, -c * 0.55, -c * 0.6);
  cairo_line_to(cr, c * 0.05, -c * 0.6);
  cairo_line_to(cr, c * 0.65, 0);
  cairo_line_to(cr, c * 0.05, c * 0.6);
  cairo_line_to(cr, -c * 0.55, c * 0.6);
  cairo_line_to(cr, -c * 0.0, 0);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, on ? 1 : 0.5, on ? 1 : 0.5, on ? 1 : 0.55, 0.9);
  cairo_set_line_width(cr, s * 0.02);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws one layer of a round handle: base, face, knob or ring. Sizes and centre come from the
// width alone, so the picture should be square. Layers of the same size share a centre and fit
// over each other. Any part not named here is drawn as the inner ring.
void LookHandle(cairo_t* cr, const Item& it) {
  double s = it.width, c = s / 2;
  std::string part = it.Param("part");
  bool gold = it.IntParam("gold") == 1;
  Rgb metal = gold ? NamedColor("gold") : Rgb{0.75, 0.77, 0.82};
  if (part == "base") {
    cairo_arc(cr, c, c, c * 0.78, 0, 2 * M_PI);
    FillVertical(cr, c * 0.2, c * 1.8, metal.Shade(0.5), metal.Shade(-0.55));
    cairo_set_line_width(cr, s * 0.03);
    // Twelve spokes, 30 degrees apart, from the hub's edge at 0.42 c to just inside the disc's
    // edge at 0.78 c. They form one path that is stroked once.
    for (int k = 0; k < 12; ++k) {
      double a = k * M_PI / 6;
      cairo_move_to(cr, c + std::cos(a) * c * 0.42, c + std::sin(a) * c * 0.42);
      cairo_line_to(cr, c + std::cos(a) * c * 0.74, c + std::sin(a) * c * 0.74);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_stroke(cr);
    // The lever arm reaches to the knob at the upper right.
    cairo_set_line_width(cr, s * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The arm ends at the point where the knob part centres its ball; with s = 200 that is (162,
    // 38). Move the two together.
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + c * 0.62, c - c * 0.62);
    SetColor(cr, metal.Shade(-0.3));
    cairo_stroke(cr);
    // The hub is drawn after the arm to cover its start at the centre.
    cairo_arc(cr, c, c, c * 0.42, 0, 2 * M_PI);
    FillVertical(cr, c * 0.6, c * 1.4, metal.Shade(-0.4), metal.Shade(0.4));
  } else if (part == "pai" || part == "qvan") {
    // The tile has a fixed scale of 2.4 and a fixed offset from the centre, so it does not grow
    // with the picture, whereas the disc of "qvan" does.
    if (part == "pai") {
      // Big enough to read when the face leaves the handle and grows in the freeze.
      DrawTile(cr, "dragon", 3, false, c - 24 * 2.4, c - 36 * 2.4, 2.4);
    } else {
      cairo_arc(cr, c, c, c * 0.38, 0, 2 * M_PI);
      FillVertical(cr, c * 0.6, c * 1.4, {0.2, 0.25, 0.6}, {0.05, 0.08, 0.25});
      TextStyle ts;
      ts.size = s * 0.32;
      ts.color = {1, 0.85, 0.3};
      DrawText(cr, it.text, 2, c * 0.6, c * 0.6, c * 0.8, c * 0.8, ts);
    }
  } else if (part == "knob") {
    Rgb col = NamedColor(it.Param("color", "red"));
    if (gold) {
      // The gold disc goes under the ball and is 0.05 c larger, so it shows as a thin collar.
      cairo_arc(cr, c + c * 0.62, c - c * 0.62, c * 0.27, 0, 2 * M_PI);
      SetColor(cr, NamedColor("gold"));
      cairo_fill(cr);
    }
    Sphere(cr, c + c * 0.62, c - c * 0.62, c * 0.22, col);
  } else {
    // The outer ring has 60 ticks at 0.94 c, the inner one 24 at 0.84 c. Lighting changes the
    // colour and opacity and adds the glow, but not the position, so lit and unlit pictures match.
    bool outer = part == "ring_out";
    bool lit = it.IntParam("lit") == 1;
    double r = outer ? c * 0.94 : c * 0.84;
    Rgb col = lit ? Rgb{0.3, 1.0, 0.9} : Rgb{0.3, 0.5, 0.9};
    int ticks = outer ? 60 : 24;
    cairo_set_line_width(cr, outer ? s * 0.012 : s * 0.02);
    for (int k = 0; k < ticks; ++k) {
      double a = k * 2 * M_PI / ticks;
      // Each fifth tick is twice as long, which gives the outer ring 12 long ones. Ticks grow
      // inward from r, so they do not widen the ring.
      double len = (k % 5 == 0) ? s * 0.05 : s * 0.025;
      cairo_move_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
      cairo_line_to(cr, c + std::cos(a) * (r - len), c + std::sin(a) * (r - len));
    }
    SetColor(cr, col.Alpha(lit ? 1.0 : 0.8));
    cairo_stroke(cr);
    // The circle uses the colour set for the ticks, which is still the current source.
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.01);
    cairo_stroke(cr);
    if (lit) {
      // A wide, faint stroke on the same circle acts as the glow. On the outer ring it reaches
      // 0.94 c + 0.03 c = 0.97 c and so stays within the picture.
      cairo_arc(cr, c, c, r, 0, 2 * M_PI);
      cairo_set_line_width(cr, s * 0.03);
      SetColor(cr, col.Alpha(0.3));
      cairo_stroke(cr);
    }
  }
}

// Thin wedges from the centre share one radial gradient, and a glow covers the point where they
// meet. With rays=0 the loop adds nothing and only the glow is seen.
void LookLight(cairo_t* cr, const Item& it) {
  double s = it.width, c = s / 2;
  Rgb col = NamedColor(it.Param("color", "white"));
  int rays = it.IntParam("rays", 12);
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.15, col.r, col.g, col.b, 0.8);
  // Full transparency is reached at radius c, where the wedges end, so their straight outer edges
  // are not visible.
  cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
  for (int k = 0; k < rays; ++k) {
    double a = k * 2 * M_PI / rays;
    // These are half angles in radians. Even rays are twice as wide as odd ones, so an even number
    // of rays alternates evenly all the way round.
    double spread = (k % 2 == 0) ? 0.07 : 0.035;
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + std::cos(a - spread) * c, c + std::sin(a - spread) * c);
    cairo_line_to(cr, c + std::cos(a + spread) * c, c + std::sin(a + spread) * c);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Glow(cr, c, c, c * 0.3, col.Shade(0.5).Alpha(0.9));
}

void LookGraph(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  if (it.Param("part") == "base") {
    RoundRect(cr, 0, 0, w, h, 16);
    FillVertical(cr, 0, h, {0.35, 0.04, 0.06, 0.92}, {0.15, 0.0, 0.02, 0.92});
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 0.7, 0.7, 0.25);
    // Counting starts at 1 because the panel's own edges close the outer cells: 7 lines make 8
    // columns and 5 lines make 6 rows. For a width of 800 they stand at 100, 200 and so on to 700.
    for (int k = 1; k < 8; ++k) {
      cairo_move_to(cr, w * k / 8.0, h * 0.01);
      cairo_line_to(cr, w * k / 8.0, h * 0.99);
    }
    for (int k = 1; k < 6; ++k) {
      cairo_move_to(cr, w * 0.01, h * k / 6.0);
      cairo_line_to(cr, w * 0.99, h * k / 6.0);
    }
    cairo_stroke(cr);
    // This covers the third of the five horizontal grid lines, which is also at h / 2, so it has
    // to come after the grid.
    cairo_move_to(cr, 0, h / 2);
    cairo_line_to(cr, w, h / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {
    // A wide, faint stroke under a narrow, bright one on the same outline looks like a glowing
    // tube. The wide one reaches 9 pixels outward and the inset is 3 percent, so a side of at
    // least 300 keeps it whole.
    RoundRect(cr, w * 0.03, h * 0.03, w * 0.94, h * 0.94, 30);
    cairo_set_source_rgba(cr, 1, 0.4, 0.4, 0.55);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    RoundRect(cr, w * 0.03, h * 0.03, w * 0.94, h * 0.94, 30);
    cairo_set_source_rgba(cr, 1, 0.9, 0.9, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

// Draws the face first, then the arrow, the padlock and the text. tx and tw hold the strip still
// free for text; the arrow and the padlock each take their share, so the text must come last.
void LookButton(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  Rgb col = NamedColor(it.Param("color", "blue"));
  bool pressed = it.IntParam("pressed") == 1;
  bool lock = it.IntParam("lock") == 1;
  // The grey replaces the item's colour before the pressed state is applied, so a locked button
  // still darkens when pressed.
  if (lock) col = {0.35, 0.36, 0.4};
  std::string shape = it.Param("shape", "rect");
  double m = 4;
  if (pressed) {
    col = col.Shade(-0.3);
    // A pressed face is inset 3 more pixels on each side, so it looks pushed in while the picture
    // keeps its size.
    m = 7;
  }
  double tx = m, tw = w - 2 * m;
  if (shape == "tri_down") {
    // The windows put their page label just above this button and the back and next buttons at
    // its sides: the triangle starts lower and narrower than the picture.
    double top = h * 0.17, side = m + 6;
    // For a 100 by 100 picture, not pressed, the corners are (10, 17), (90, 17) and (50, 96).
    cairo_move_to(cr, side, top);
    cairo_line_to(cr, w - side, top);
    cairo_line_to(cr, w / 2, h - m);
    cairo_close_path(cr);
    FillVertical(cr, top, h, col.Shade(0.45), col.Shade(-0.4));
    cairo_move_to(cr, side, top);
    cairo_line_to(cr, w - side, top);
    cairo_line_to(cr, w / 2, h - m);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The text sits in the upper part, where the triangle is still wide. This shape returns here,
    // so a lock changes only its colour and adds no padlock.
    DrawText(cr, it.text, it.lang, w * 0.22, top + h * 0.03, w * 0.56, h * 0.34, Outlined(h * 0.22));
    return;
  }
  RoundRect(cr, m, m, w - 2 * m, h - 2 * m, h * 0.3);
  FillVertical(cr, m, h - m, col.Shade(0.45), col.Shade(-0.35));
  // A pale patch over the upper 42 percent of the face gives it a gloss. The border is stroked
  // afterwards and stays unaffected by it.
  RoundRect(cr, m + h * 0.06, m + h * 0.05, w - 2 * m - h * 0.12, (h - 2 * m) * 0.42, h * 0.22);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_fill(cr);
  RoundRect(cr, m, m, w - 2 * m, h - 2 * m, h * 0.3);
  cairo_set_source_rgba(cr, 1, 0.92, 0.6, 0.95);
  cairo_set_line_width(cr, std::max(2.0, h * 0.04));
  cairo_stroke(cr);
  if (shape == "arrow_right" || shape == "arrow_left") {
    bool right = shape == "arrow_right";
    // d mirrors the arrow so that one set of points serves both directions. With w = 300, h = 100
    // and m = 4 the right arrow has its base at x = 237 and its tip at 267.
    double ax = right ? w - m - h * 0.45 : m + h * 0.45;
    double d = right ? 1 : -1;
    cairo_move_to(cr, ax - d * h * 0.14, h * 0.28);
    cairo_line_to(cr, ax + d * h * 0.16, h * 0.5);
    cairo_line_to(cr, ax - d * h * 0.14, h * 0.72);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    // A right arrow only shortens the text strip; a left arrow also has to move its start.
    if (right) {
      tw -= h * 0.7;
    } else {
      tx += h * 0.7;
      tw -= h * 0.7;
    }
  }
  // The padlock takes 0.6 h from the left. For a locked right arrow button with w = 400, h = 100
  // and m = 4, the strip goes from 392 to 322 and then 262, starting at 64.
  if (lock) {
    DrawLock(cr, m + h * 0.45, h / 2, h * 0.55);
    tx += h * 0.6;
    tw -= h * 0.6;
  }
  TextStyle ts = Outlined(h * 0.42, lock ? Rgb{0.75, 0.75, 0.78} : Rgb{1, 1, 1});
  DrawText(cr, it.text, it.lang, tx + h * 0.15, h * 0.12, tw - h * 0.3, h * 0.76, ts);
}

// Three tiles fill the left side and the text gets what remains, so the picture has to be clearly
// wider than the tiles.
void LookModeButton(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  bool lock = it.IntParam("lock") == 1;
  std::string suit = it.Param("suit");
  // "honor" has no branch of its own and gets gold, like any other name that is not listed.
  Rgb col = suit == "pin"   ? NamedColor("blue")
            : suit == "man" ? NamedColor("red")
            : suit == "sou" ? NamedColor("green")
                            : NamedColor("gold");
  if (lock) col = {0.32, 0.33, 0.37};
  RoundRect(cr, 4, 4, w - 8, h - 8, h * 0.25);
  FillVertical(cr, 4, h - 4, col.Shade(0.4), col.Shade(-0.4));
  RoundRect(cr, 4, 4, w - 8, h - 8, h * 0.25);
  cairo_set_source_rgba(cr, 1, 0.9, 0.55, 0.95);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Three sample tiles of the suit.
  double ts = (h - 24) / 72.0;
  // The scale ts makes the tiles fit between margins of 12 at the top and bottom; a height of 96
  // gives 1. The number suits show 1, 5 and 9, and "honor" shows wind 1, dragon 2 and dragon 3.
  for (int k = 0; k < 3; ++k) {
    int n = suit == "honor" ? 5 + k : 1 + k * 4;
    std::string s = suit == "honor" ? (k == 0 ? "wind" : "dragon") : suit;
    if (suit == "honor") n = k == 0 ? 1 : k + 1;
    DrawTile(cr, s, n, false, 16 + k * 50 * ts, 12, ts);
  }
  if (lock) {
    // The shade dims the tiles but not the text. The padlock comes after it, so it stays bright at
    // the middle of the row, x = 91 for a height of 96.
    cairo_rectangle(cr, 10, 10, 16 + 3 * 50 * ts, h - 20);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 0.55);
    cairo_fill(cr);
    DrawLock(cr, 16 + 1.5 * 50 * ts, h / 2, h * 0.55);
  }
  // At a height of 96 the text starts at x = 180, and its box ends 20 before the right edge.
  double tx = 30 + 3 * 50 * ts;
  DrawText(cr, it.text, it.lang, tx, h * 0.12, w - tx - 20, h * 0.76,
           Outlined(h * 0.36, lock ? Rgb{0.7, 0.7, 0.72} : Rgb{1, 1, 1}));
}

// The size comes from the params, 40 if not given, and does not follow the picture's height.
void LookLabel(cairo_t* cr, const Item& it) {
  Rgb col = NamedColor(it.Param("color", "white"));
  DrawText(cr, it.text, it.lang, 4, 2, it.width - 8, it.height - 4, Outlined(it.IntParam("size", 40), col));
}

// Level 0 lights no bar and shows a red "OFF". Above 4 all four bars are lit and the number still
// tells the level.
void LookVolume(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  int level = it.value;
  RoundRect(cr, 3, 3, w - 6, h - 6, h * 0.25);
  FillVertical(cr, 3, h - 3, {0.2, 0.22, 0.3}, {0.05, 0.05, 0.1});
  // Four bars rising left to right; the level lights that many.
  for (int k = 0; k < 4; ++k) {
    double bw = (w * 0.55) / 4;
    // The bars share a foot at 0.85 h. With h = 100 they are 25, 40, 55 and 70 tall, so their tops
    // are at 60, 45, 30 and 15.
    double bh = h * (0.25 + 0.15 * k);
    double bx = w * 0.08 + k * bw * 1.1;
    RoundRect(cr, bx, h * 0.85 - bh, bw * 0.85, bh, 3);
    SetColor(cr, k < level ? Rgb{0.3, 0.95, 0.4} : Rgb{0.3, 0.3, 0.35});
    cairo_fill(cr);
  }
  TextStyle ts = Outlined(h * 0.5, level == 0 ? Rgb{0.9, 0.3, 0.3} : Rgb{1, 1, 1});
  DrawText(cr, level == 0 ? "OFF" : std::to_string(level), 2, w * 0.66, h * 0.1, w * 0.3, h * 0.8, ts);
}

void LookAppIcon(cairo_t* cr, const Item& it) {
  double s = it.width;
  // The step spreads neighbouring values far apart on the colour circle: 1 gives 0.382, 2 gives
  // 0.764 and 3 wraps round to 0.146.
  double hue = std::fmod(it.value * 0.381966, 1.0);
  // Three cosines a third of a turn apart turn the hue into a colour. Each channel stays between
  // 0.05 and 0.95, so none is fully off or full.
  Rgb col{0.5 + 0.45 * std::cos(2 * M_PI * hue), 0.5 + 0.45 * std::cos(2 * M_PI * (hue - 0.333)),
          0.5 + 0.45 * std::cos(2 * M_PI * (hue - 0.667))};
  RoundRect(cr, 6, 6, s - 12, s - 12, s * 0.2);
  FillVertical(cr, 6, s - 6, col.Shade(0.3), col.Shade(-0.4));
  // The star sits a little above the middle; its lowest reach, 0.44 s + 0.26 s = 0.70 s, stays
  // above the caption at 0.72 s.
  StarPath(cr, s / 2, s * 0.44, s * 0.26, s * 0.11, 5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  // Sixteen bytes hold "APP ", the longest 32-bit number with its sign (11 characters) and the
  // closing zero.
  char label[16];
  std::snprintf(label, sizeof label, "APP %02d", it.value);
  DrawText(cr, label, 2, s * 0.1, s * 0.72, s * 0.8, s * 0.18, Outlined(s * 0.13));
}

// Every shape is white. A name other than "dust", "star" or "note" gives the double note.
void LookParticle(cairo_t* cr, const Item& it) {
  double s = it.width, c = s / 2;
  std::string shape = it.Param("shape");
  if (shape == "dust") {
    Glow(cr, c, c, c, {1, 1, 1, 1});
  } else if (shape == "star") {
    Glow(cr, c, c, c, {1, 1, 1, 0.5});
    StarPath(cr, c, c, c * 0.95, c * 0.3, 5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  } else {
    TextStyle ts;
    ts.size = s * 0.85;
    ts.color = {1, 1, 1};
    DrawText(cr, shape == "note" ? "♪" : "♫", 2, 0, 0, s, s, ts);
  }
}

void LookStars(cairo_t* cr, const Item& it) {
  // A fixed seed repeats the same sky on each run with the same standard library. Each star draws
  // five numbers in a fixed order, so adding or moving a draw changes the stars after it.
  std::mt19937 rng(it.IntParam("seed", 1));
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 40; ++k) {
    double x = u(rng) * it.width, y = u(rng) * it.height, r = 2 + u(rng) * 6;
    StarPath(cr, x, y, r, r * 0.4, 5, u(rng));
    cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.5 + 0.5 * u(rng));
    cairo_fill(cr);
  }
}

void LookFade(cairo_t* cr, const Item& it) {
  Rgb col = NamedColor(it.Param("color", "black"));
  cairo_rectangle(cr, 0, 0, it.width, it.height);
  // Both ends use the same colour and differ only in alpha, from clear at the top to 0.95 at the
  // bottom.
  FillVertical(cr, 0, it.height, col.Alpha(0), col.Alpha(0.95));
}

// With lines=1 the background is left out and only thin, bright bolts are drawn. Otherwise wide,
// faint bolts lie over the gradient.
void LookBackdrop(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  bool linesOnly = it.IntParam("lines") == 1;
  if (!linesOnly) {
    Rgb col = NamedColor(it.Param("color", "blue"));
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, col.Shade(-0.75), col.Shade(0.1));
  }
  // Zigzag bolts across the sky.
  std::mt19937 rng(linesOnly ? 7 : 3);
  // The seeds are fixed, so the bolts repeat from run to run, but the two variants use different
  // ones and their bolts do not coincide.
  std::uniform_real_distribution<double> u(0, 1);
  for (int bolt = 0; bolt < 5; ++bolt) {
    double x = u(rng) * w, y = 0;
    cairo_move_to(cr, x, y);
    // Each step goes down by at least 40, so the loop ends: a height of 600 takes at most 15
    // steps. The last point is at or below the bottom edge, so a bolt does not stop short.
    while (y < h) {
      x += (u(rng) - 0.5) * 120;
      y += 40 + u(rng) * 80;
      cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, linesOnly ? 0.85 : 0.18);
    cairo_set_line_width(cr, linesOnly ? 4 : 10);
    cairo_stroke(cr);
  }
}

void LookDollbox(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  Rgb col = NamedColor(it.Param("color", "green"));
  // The walls lean outward at the top: a bucket 0.12 of the width in from each side at the bottom.
  if (it.Param("part") == "back") {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w * 0.88, h);
    cairo_line_to(cr, w * 0.12, h);
    cairo_close_path(cr);
    FillVertical(cr, 0, h, col.Shade(-0.5).Alpha(0.7), col.Shade(-0.2).Alpha(0.95));
  } else {
    // The line is 14 wide, so the inset of 8 keeps its outer half inside the picture at the ends
    // and the floor. The path is not closed, which leaves the top open.
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, w * 0.12, h - 8);
    cairo_line_to(cr, w * 0.88, h - 8);
    cairo_line_to(cr, w - 8, 8);
    SetColor(cr, col.Shade(0.3));
    cairo_stroke(cr);
    // The front plate ends at h - 8, the middle of the floor line, and covers that line's upper
    // half.
    cairo_rectangle(cr, w * 0.12, h * 0.72, w * 0.76, h * 0.28 - 8);
    FillVertical(cr, h * 0.72, h, col.Shade(0.2), col.Shade(-0.3));
    DrawText(cr, "BONUS", 2, w * 0.3, h * 0.74, w * 0.4, h * 0.22, Outlined(34, {1, 0.9, 0.4}));
  }
}

// Draws the closed capsule or one piece of the open one. The pieces use a smaller radius, 0.42 c,
// but the same centre, so at equal picture size they fit together. An unlisted part gives the
// front lip.
void LookCapsule(cairo_t* cr, const Item& it) {
  double s = it.width, c = s / 2;
  std::string part = it.Param("part");
  Rgb col = NamedColor(it.Param("color", "blue"));
  double r = part == "close" ? c * 0.9 : c * 0.42;
  if (part == "close") {
    // Clear dome over a coloured bowl, the seam across the middle.
    cairo_arc(cr, c, c, r, M_PI, 2 * M_PI);
    // Closing the half circle adds the straight edge along the middle.
    cairo_close_path(cr);
    FillVertical(cr, c - r, c, {0.9, 0.95, 1.0, 0.75}, {0.7, 0.8, 0.9, 0.55});
    cairo_arc(cr, c, c, r, 0, M_PI);
    cairo_close_path(cr);
    FillVertical(cr, c, c + r, col.Shade(0.3), col.Shade(-0.45));
    // The seam goes over both halves to hide their join, and the outline follows last.
    cairo_rectangle(cr, c - r, c - s * 0.03, 2 * r, s * 0.06);
    SetColor(cr, col.Shade(-0.3));
    cairo_fill(cr);
    Glow(cr, c - r * 0.4, c - r * 0.45, r * 0.3, {1, 1, 1, 0.85});
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.2, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else if (part == "top") {
    cairo_arc(cr, c, c, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillVertical(cr, c - r, c, {0.95, 0.97, 1.0, 0.8}, {0.7, 0.8, 0.92, 0.6});
    Glow(cr, c - r * 0.4, c - r * 0.5, r * 0.3, {1, 1, 1, 0.9});
  } else if (part == "open_btm") {
    cairo_arc(cr, c, c, r, 0, M_PI);
    cairo_close_path(cr);
    FillVertical(cr, c, c + r, col.Shade(0.1), col.Shade(-0.55));
    cairo_save(cr);
    cairo_translate(cr, c, c);
    // The scale flattens the circle into an ellipse, the rim of the open bowl. The path outlives
    // cairo_restore, so the fill colour and later drawing are free of the scale.
    cairo_scale(cr, 1, 0.25);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, col.Shade(-0.65));
    cairo_fill(cr);
  } else {
    // The front lip of the bowl, drawn above the prize.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, 1, 0.25);
    // The lip is a curved strip: along the front of the rim from right to left, down by 0.14 r,
    // then back along the same curve. With s = 200, r is 42 and the strip 5.9 high.
    cairo_arc(cr, 0, 0, r, 0, M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, c - r, c + r * 0.14);
    cairo_save(cr);
    cairo_translate(cr, c, c + r * 0.14);
    cairo_scale(cr, 1, 0.25);
    // The way back must run from pi down to 0. cairo_arc would raise the end angle to 2 pi and go
    // round the far side of the rim.
    cairo_arc_negative(cr, 0, 0, r, M_PI, 0);
    cairo_restore(cr);
    cairo_close_path(cr);
    FillVertical(cr, c, c + r * 0.4, col.Shade(0.45), col.Shade(-0.2));
    Glow(cr, c - r * 0.5, c + r * 0.35, r * 0.2, {1, 1, 1, 0.6});
  }
}

void LookCan(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  bool open = it.IntParam("open") == 1;
  RoundRect(cr, w * 0.14, h * 0.08, w * 0.72, h * 0.86, 18);
  // The gradient runs across the can, dark at both sides and brightest at 35 percent, so the flat
  // shape looks round.
  cairo_pattern_t* p = cairo_pattern_create_linear(w * 0.14, 0, w * 0.86, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.35, 0.18, 0.08);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.75, 0.45, 0.2);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.12, 0.05);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.1);
  // A unit circle scaled to the lid's radii; 0.36 w is half the body's width, so the lid meets
  // both sides. Restoring before the fill keeps the gradient in picture coordinates.
  cairo_scale(cr, w * 0.36, h * 0.05);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillVertical(cr, h * 0.05, h * 0.15, {0.9, 0.9, 0.95}, {0.5, 0.5, 0.55});
  if (open) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, h * 0.1);
    cairo_scale(cr, w * 0.1, h * 0.025);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.02);
    cairo_fill(cr);
    // The shine over the open mouth fades out before the picture's top edge.
    Glow(cr, w * 0.42, h * 0.1, h * 0.09, {1, 1, 1, 0.6});
  }
  cairo_rectangle(cr, w * 0.14, h * 0.42, w * 0.72, h * 0.2);
  SetColor(cr, {0.95, 0.9, 0.8});
  cairo_fill(cr);
  TextStyle ts;
  ts.size = h * 0.12;
  ts.color = {0.35, 0.15, 0.05};
  DrawText(cr, it.text, 2, w * 0.16, h * 0.43, w * 0.68, h * 0.18, ts);
}

void LookDisc(cairo_t* cr, const Item& it) {
  double s = it.width, c = s / 2;
  cairo_arc(cr, c, c, c * 0.98, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, s, s);
  const double stops[][3] = {{0.8, 0.8, 0.9}, {1.0, 0.7, 0.9}, {0.6, 0.9, 1.0}, {1.0, 1.0, 0.7}, {0.7, 0.7, 0.85}};
  // Five stops at 0, 0.25, 0.5, 0.75 and 1. The loop's limit and the divisor must follow the
  // number of rows in the table.
  for (int k = 0; k < 5; ++k) cairo_pattern_add_color_stop_rgb(p, k / 4.0, stops[k][0], stops[k][1], stops[k][2]);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int k = 1; k < 8; ++k) {
    // The grooves lie between 0.43 c and 0.91 c, outside the centre label at 0.32 c and inside the
    // disc's edge at 0.98 c.
    cairo_arc(cr, c, c, c * (0.35 + k * 0.08), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_arc(cr, c, c, c * 0.32, 0, 2 * M_PI);
  SetColor(cr, {0.1, 0.12, 0.35});
  cairo_fill(cr);
  DrawText(cr, it.text, 2, c * 0.72, c * 0.78, c * 0.56, c * 0.2, Outlined(s * 0.04, {1, 0.85, 0.3}));
  cairo_arc(cr, c, c, c * 0.08, 0, 2 * M_PI);
  // Painting normally cannot make pixels transparent again, so the hole is cut with CLEAR. It
  // comes last, as anything drawn later could cover it, and the operator is then put back.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace assetgen
