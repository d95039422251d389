// Mahjong tiles, reel strips and balls.
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "looks_internal.h"

namespace assetgen {

namespace {

// Positions are relative to the top left of a tile face, with y growing downwards.
struct Pt {
  double x, y;
};

// Pip centres on a 40 x 60 face, by count, in the usual tile layouts.
std::vector<Pt> PipLayout(int n) {
  switch (n) {
    case 1: return {{20, 30}};
    case 2: return {{20, 15}, {20, 45}};
    case 3: return {{9, 10}, {20, 30}, {31, 50}};
    case 4: return {{11, 15}, {29, 15}, {11, 45}, {29, 45}};
    case 5: return {{10, 11}, {30, 11}, {20, 30}, {10, 49}, {30, 49}};
    case 6: return {{11, 10}, {29, 10}, {11, 30}, {29, 30}, {11, 50}, {29, 50}};
    case 7: return {{7, 7}, {20, 13}, {33, 19}, {11, 35}, {29, 35}, {11, 51}, {29, 51}};
    case 8: return {{11, 8}, {29, 8}, {11, 22.6}, {29, 22.6}, {11, 37.3}, {29, 37.3}, {11, 52}, {29, 52}};
    default: return {{8, 10}, {20, 10}, {32, 10}, {8, 30}, {20, 30}, {32, 30}, {8, 50}, {20, 50}, {32, 50}};
  }
}

// Paints four discs from largest to smallest, each covering the middle of the one before, so the
// order makes the rings. cairo_fill clears the path, which lets each arc start afresh.
void Circle(cairo_t* cr, double x, double y, double r, const Rgb& ring) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetColor(cr, ring);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.68, 0, 2 * M_PI);
  SetColor(cr, {0.97, 0.95, 0.88});
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.40, 0, 2 * M_PI);
  SetColor(cr, ring.Shade(-0.15));
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.15, 0, 2 * M_PI);
  SetColor(cr, {0.97, 0.95, 0.88});
  cairo_fill(cr);
}

// Here (x, y) is the centre of the stick, not its corner. The corner radius of w / 2 rounds the
// ends fully.
void Stick(cairo_t* cr, double x, double y, double len, double w, const Rgb& c) {
  RoundRect(cr, x - w / 2, y - len / 2, w, len, w / 2);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, x - w / 2, y);
  cairo_line_to(cr, x + w / 2, y);
  cairo_stroke(cr);
  // The line width of 0.9 still applies here, since cairo_stroke clears the path but keeps the pen
  // settings.
  cairo_move_to(cr, x, y - len / 2 + 1.5);
  cairo_line_to(cr, x, y + len / 2 - 1.5);
  cairo_set_source_rgba(cr, 0, 0.25, 0.05, 0.6);
  cairo_stroke(cr);
}

// Stick centres on a 40 x 60 face for the bamboos.
std::vector<Pt> StickLayout(int n) {
  switch (n) {
    case 2: return {{20, 16}, {20, 44}};
    case 3: return {{20, 16}, {11, 44}, {29, 44}};
    case 4: return {{12, 16}, {28, 16}, {12, 44}, {28, 44}};
    case 5: return {{10, 16}, {30, 16}, {20, 30}, {10, 44}, {30, 44}};
    case 6: return {{8, 16}, {20, 16}, {32, 16}, {8, 44}, {20, 44}, {32, 44}};
    case 7: return {{20, 9}, {8, 30}, {20, 30}, {32, 30}, {8, 51}, {20, 51}, {32, 51}};
    case 8: return {{6, 16}, {15.3, 16}, {24.6, 16}, {34, 16}, {6, 44}, {15.3, 44}, {24.6, 44}, {34, 44}};
    default: return {{8, 10}, {20, 10}, {32, 10}, {8, 30}, {20, 30}, {32, 30}, {8, 50}, {20, 50}, {32, 50}};
  }
}

const char* kKanjiNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* kWinds[] = {"東", "南", "西", "北"};

}  // namespace

// Draws a tile face into the 40 x 60 box whose top left is at (fx, fy).
void DrawTileFace(cairo_t* cr, const std::string& suit, int n, double fx, double fy) {
  cairo_save(cr);
  cairo_translate(cr, fx, fy);
  const Rgb blue{0.10, 0.25, 0.70}, red{0.80, 0.08, 0.10}, green{0.05, 0.52, 0.22}, ink{0.08, 0.08, 0.12};
  TextStyle ts;
  ts.outlineWidth = 0;
  if (suit == "pin") {
    std::vector<Pt> pts = PipLayout(n);
    // The radius shrinks as pips crowd together: two pips lie 30 apart, so a radius of 11 leaves a
    // gap of 8.
    double r = n == 1 ? 17 : n == 2 ? 11 : n <= 4 ? 9.5 : n <= 6 ? 8.5 : n == 7 ? 6.5 : 6.5;
    for (size_t i = 0; i < pts.size(); ++i) {
      // The tests run in order, and blue and green alternate only where no red rule applies. For
      // 7, indexes 3 to 6 are red and the first three go blue, green, blue. Nine is kept out of
      // the last-four rule so that i / 3 == 1 can redden just its middle row, indexes 3 to 5.
      Rgb ring = (n == 1 || (n == 5 && i == 2) || (n >= 7 && i >= pts.size() - 4 && n != 9)) ? red
                 : (n == 9 && i / 3 == 1)                                                    ? red
                 : (i % 2 == 0)                                                              ? blue
                                                                                             : green;
      Circle(cr, pts[i].x, pts[i].y, r, ring);
    }
  } else if (suit == "sou") {
    if (n == 1) {
      // The one of bamboos: a single big red-banded stick stands out from the rest.
      Stick(cr, 20, 30, 52, 13, green);
      cairo_arc(cr, 20, 30, 5, 0, 2 * M_PI);
      SetColor(cr, red);
      cairo_fill(cr);
    } else {
      std::vector<Pt> pts = StickLayout(n);
      // Seven and nine have three rows about 20 apart, so the sticks shorten to 17; two rows 28
      // apart have room for 24.
      double len = n == 7 || n == 9 ? 17 : 24;
      double w = n >= 6 ? 6 : 7.5;
      for (size_t i = 0; i < pts.size(); ++i) {
        // For nine, i % 3 == 1 picks the middle column, indexes 1, 4 and 7, unlike the middle row
        // in the pin suit.
        bool redStick = (n == 5 && i == 2) || (n == 7 && i == 0) || (n == 9 && i % 3 == 1);
        Stick(cr, pts[i].x, pts[i].y, len, w, redStick ? red : green);
      }
    }
  } else if (suit == "man") {
    ts.color = ink;
    ts.size = 24;
    // Clamping keeps the index inside the table: 0 gives the first numeral and 12 the ninth. The
    // box from -4 to 44 overhangs the face equally on both sides, so its middle stays at 20.
    DrawText(cr, kKanjiNumbers[std::max(1, std::min(9, n)) - 1], 1, -4, -2, 48, 28, ts);
    ts.color = red;
    ts.size = 28;
    DrawText(cr, "萬", 1, -4, 26, 48, 34, ts);
  } else if (suit == "wind") {
    ts.color = ink;
    ts.size = 36;
    DrawText(cr, kWinds[std::max(1, std::min(4, n)) - 1], 1, -4, 6, 48, 48, ts);
  } else if (suit == "dragon") {
    if (n == 1) {
      RoundRect(cr, 5, 7, 30, 46, 3);
      SetColor(cr, blue);
      cairo_set_line_width(cr, 3.2);
      cairo_stroke(cr);
      // The inner frame sits 5 units inside the outer one and keeps its blue, as only the line
      // width changes.
      RoundRect(cr, 10, 12, 20, 36, 2);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    } else {
      // Any number other than 1 or 2 ends up as the red character.
      ts.color = n == 2 ? green : red;
      ts.size = 36;
      DrawText(cr, n == 2 ? "發" : "中", 1, -4, 6, 48, 48, ts);
    }
  }
  cairo_restore(cr);
}

// A whole tile of 48 x 72 at (x, y) scaled by s: body, face and, for the glittering set, gold.
void DrawTile(cairo_t* cr, const std::string& suit, int n, bool glitter, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // The green back shows as a thick lower edge.
  RoundRect(cr, 1, 3, 46, 68, 6);
  SetColor(cr, glitter ? Rgb{0.55, 0.20, 0.65} : Rgb{0.05, 0.45, 0.28});
  cairo_fill(cr);
  // The body ends at 66 while the back reaches 71, which leaves a 5-unit strip of the back in view
  // below.
  RoundRect(cr, 1, 1, 46, 65, 6);
  if (glitter) {
    FillVertical(cr, 1, 66, {1.0, 0.93, 0.55}, {0.90, 0.62, 0.12});
  } else {
    FillVertical(cr, 1, 66, {1.0, 0.99, 0.95}, {0.90, 0.87, 0.78});
  }
  RoundRect(cr, 1.5, 1.5, 45, 64, 5.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // This pale panel leaves a gold rim about 3 units wide and must come before the face, which it
  // would otherwise wash out.
  if (glitter) {
    RoundRect(cr, 4, 4, 40, 59, 4);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
    cairo_fill(cr);
  }
  // An offset of 4 centres the 40-wide face on the 48-wide tile.
  DrawTileFace(cr, suit, n, 4, 3.5);
  if (glitter) {
    StarPath(cr, 41, 7, 5, 1.6, 4);
    StarPath(cr, 7, 60, 4, 1.3, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void LookTile(cairo_t* cr, const Item& it) {
  // Width and height scale separately, so an item that is not 2:3 stretches the tile; 96 x 144
  // gives a factor of 2 both ways. The scale stays on cr after the return.
  cairo_scale(cr, it.width / 48.0, it.height / 72.0);
  DrawTile(cr, it.Param("suit"), it.value, it.IntParam("glitter") == 1, 0, 0, 1);
}

void LookStrip(cairo_t* cr, const Item& it) {
  // Drawn fully transparent by the game; a faint cell grid helps when it is shown for checks.
  cairo_rectangle(cr, 0, 0, it.width, it.height);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 2);
  // Lines fall at fixed steps of 100 whatever the height: 250 gives 0, 100 and 200, while 300 also
  // gets one on its bottom edge. They gather in one path for a single stroke.
  for (int y = 0; y <= it.height; y += 100) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, it.width, y);
  }
  cairo_stroke(cr);
}

void LookBall(cairo_t* cr, const Item& it) {
  // The shorter side sets the radius, less a margin of 1, so 100 x 80 gives 39.
  double r = std::min(it.width, it.height) / 2.0 - 1;
  Rgb base = NamedColor(it.Param("color", "silver"));
  Sphere(cr, it.width / 2.0, it.height / 2.0, r, base);
  // The highlight goes on after the sphere, up and to the left of its centre: on a 100 x 100 ball
  // it lies at (36, 32) with a radius of 17.15.
  Glow(cr, it.width * 0.36, it.height * 0.32, r * 0.35, {1, 1, 1, 0.9});
}

}  // namespace assetgen
