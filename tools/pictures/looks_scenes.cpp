// Dot display, freeze, animals, people, pages and logos.
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>

#include "canvas.h"
#include "looks_internal.h"

namespace assetgen {

namespace {

// The outline grows with the text, 6.4 at size 40, and never gets thinner than 2, which takes over
// below size 12.5.
TextStyle Outlined(double size, const Rgb& color = {1, 1, 1}) {
  TextStyle ts;
  ts.size = size;
  ts.color = color;
  ts.outline = {0.05, 0.03, 0.12, 0.92};
  ts.outlineWidth = std::max(2.0, size * 0.16);
  return ts;
}

}  // namespace

// Runs draw once on a surface reduced by cell, then paints every covered pixel of it back as one
// dot. draw is called before the function returns, so a lambda may capture its caller's locals by
// reference.
void Dotify(cairo_t* cr, int w, int h, int cell, const std::function<void(cairo_t*)>& draw) {
  // Rounds up so that a partly filled last column or row still gets dots: w = 10 with cell 4 gives
  // 3 columns.
  int sw = (w + cell - 1) / cell, sh = (h + cell - 1) / cell;
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* sc = cairo_create(small);
  // Lets draw work in the full-size coordinates of the picture; without it only the top left
  // corner would land on the small surface.
  cairo_scale(sc, 1.0 / cell, 1.0 / cell);
  draw(sc);
  cairo_destroy(sc);
  cairo_surface_flush(small);
  const unsigned char* data = cairo_image_surface_get_data(small);
  int stride = cairo_image_surface_get_stride(small);
  // Each coarse pixel becomes a rounded dot with a dark gap, like an LED matrix.
  double gap = cell >= 4 ? 1.0 : 0.5;
  for (int y = 0; y < sh; ++y) {
    // The stride counts bytes, so the row is found on the byte pointer before the cast to pixels.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < sw; ++x) {
      uint32_t p = row[x];
      double a = ((p >> 24) & 255) / 255.0;
      // Empty pixels get no dot, so whatever is already on cr shows through. The test also keeps
      // the next line from dividing by zero.
      if (a <= 0) continue;
      // Cairo stores colours multiplied by alpha, while cairo_set_source_rgba wants them plain, so
      // the alpha is divided out. A stored red of 64 with alpha 128 gives 0.5.
      double r = ((p >> 16) & 255) / 255.0 / a, g = ((p >> 8) & 255) / 255.0 / a, b = (p & 255) / 255.0 / a;
      // With cell 8 the dot is 7 wide with a corner radius of 2.4; with cell 2 it is 1.5 wide with
      // a radius of 0.6.
      RoundRect(cr, x * cell + gap / 2, y * cell + gap / 2, cell - gap, cell - gap, cell * 0.3);
      cairo_set_source_rgba(cr, r, g, b, a);
      cairo_fill(cr);
    }
  }
  cairo_surface_destroy(small);
}

// Paints from back to front: long hair, dress, legs, arms, head, then the face. Parts painted
// later cover the joints of earlier ones, so the order matters.
void DrawWoman(cairo_t* cr, int who, int pose, double cx, double baseY, double h) {
  const Rgb hair[] = {{0.45, 0.22, 0.12}, {0.12, 0.14, 0.35}, {0.95, 0.78, 0.35}};
  const Rgb dress[] = {{0.95, 0.35, 0.55}, {0.25, 0.55, 0.95}, {0.55, 0.3, 0.8}, {0.98, 0.6, 0.2}, {0.2, 0.7, 0.5}};
  // who counts from 1, so 1 takes the first colour and 4 takes it again. Adding 3 keeps the index
  // in range for who down to -2.
  Rgb hc = hair[(who - 1 + 3) % 3];
  // The dress changes with both numbers: who 1 with pose 0 takes the first colour, and pose 1 the
  // second. The sum of who and pose must not go below -4.
  Rgb dc = dress[(who + pose + 4) % 5];
  Rgb skin{1.0, 0.86, 0.74};
  // All measures below are hundredths of the height. The head is centred 82 units above the feet
  // and the hair cap ends at 98, so the figure nearly fills h.
  double u = h / 100.0;
  double headY = baseY - 82 * u;
  // Brings back the caller's line width, cap and colour at the end.
  cairo_save(cr);
  // Long hair behind the body.
  RoundRect(cr, cx - 15 * u, headY - 4 * u, 30 * u, 34 * u, 12 * u);
  SetColor(cr, hc.Shade(-0.15));
  cairo_fill(cr);
  // Dress: a flared trapezoid.
  cairo_move_to(cr, cx - 10 * u, baseY - 64 * u);
  cairo_line_to(cr, cx + 10 * u, baseY - 64 * u);
  cairo_line_to(cr, cx + 22 * u, baseY - 12 * u);
  cairo_line_to(cr, cx - 22 * u, baseY - 12 * u);
  cairo_close_path(cr);
  FillVertical(cr, baseY - 64 * u, baseY - 12 * u, dc.Shade(0.2), dc.Shade(-0.25));
  // Legs.
  cairo_set_line_width(cr, 5 * u);
  // The round ends reach past the hem and the shoulders, which hides the joints between limbs and
  // dress.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, skin);
  cairo_move_to(cr, cx - 7 * u, baseY - 12 * u);
  cairo_line_to(cr, cx - 8 * u, baseY - 2 * u);
  cairo_move_to(cr, cx + 7 * u, baseY - 12 * u);
  cairo_line_to(cr, cx + 8 * u, baseY - 2 * u);
  cairo_stroke(cr);
  // Arms: the pose changes their angles (down, waving, both up, hands on cheeks, pointing).
  double la = 0.35, ra = 0.35;
  // Poses repeat every five, so 6 moves the arms like 1; 0 and 5 keep the resting angles.
  switch (pose % 5) {
    case 1:
      la = 0.35;
      ra = -2.2;
      break;
    case 2:
      la = 2.5;
      ra = -2.5;
      break;
    case 3:
      la = 1.4;
      ra = -1.4;
      break;
    case 4:
      la = 0.3;
      ra = -1.2;
      break;
    default: break;
  }
  double sy = baseY - 60 * u;
  cairo_set_line_width(cr, 4.5 * u);
  cairo_move_to(cr, cx - 10 * u, sy);
  // With la = 2.5 the angle is 2.8, which puts the hand about 8 units to the left and 23 above the
  // shoulder. With la = 0.35 it lies about 14 to the left and 19 below.
  cairo_line_to(cr, cx - 10 * u - std::sin(la + 0.3) * 24 * u, sy + std::cos(la + 0.3) * 24 * u);
  cairo_move_to(cr, cx + 10 * u, sy);
  cairo_line_to(cr, cx + 10 * u - std::sin(ra - 0.3) * 24 * u, sy + std::cos(ra - 0.3) * 24 * u);
  cairo_stroke(cr);
  // Head, fringe and face.
  cairo_arc(cr, cx, headY, 13 * u, 0, 2 * M_PI);
  SetColor(cr, skin);
  cairo_fill(cr);
  // Cairo's y axis points down, so angles from pi to 2 pi are the upper half of the circle.
  // Closing the path cuts it straight across and leaves a cap of hair over the forehead.
  cairo_arc(cr, cx, headY - 2 * u, 14 * u, M_PI * 1.02, M_PI * 1.98);
  cairo_close_path(cr);
  SetColor(cr, hc);
  cairo_fill(cr);
  if (who == 2) {
    // A ponytail tells the second woman apart.
    cairo_arc(cr, cx + 15 * u, headY - 6 * u, 6 * u, 0, 2 * M_PI);
    SetColor(cr, hc);
    cairo_fill(cr);
  } else if (who == 3) {
    // A ribbon for the third.
    StarPath(cr, cx - 10 * u, headY - 11 * u, 6 * u, 3 * u, 2);
    SetColor(cr, {0.9, 0.1, 0.2});
    cairo_fill(cr);
  }
  SetColor(cr, {0.15, 0.1, 0.2});
  // cairo_arc joins the second circle to the first with a line. The fill closes the path back
  // along that same line, so it encloses nothing and no bar appears between the eyes.
  cairo_arc(cr, cx - 5 * u, headY + 1 * u, 1.8 * u, 0, 2 * M_PI);
  cairo_arc(cr, cx + 5 * u, headY + 1 * u, 1.8 * u, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.3 * u);
  // Only the lower part of the circle is drawn, from 0.2 pi to 0.8 pi, which gives a smile.
  cairo_arc(cr, cx, headY + 5 * u, 4 * u, 0.2 * M_PI, 0.8 * M_PI);
  SetColor(cr, {0.8, 0.2, 0.3});
  cairo_stroke(cr);
  cairo_arc(cr, cx - 8 * u, headY + 5 * u, 2.2 * u, 0, 2 * M_PI);
  cairo_arc(cr, cx + 8 * u, headY + 5 * u, 2.2 * u, 0, 2 * M_PI);
  // Half transparent, so the skin shows through the blush.
  cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

// How an animal's face is built: colours and features.
struct Species {
  // fur colours the head and most ears, inner the ear lining and several markings, and muzzle the
  // area round the mouth. Beaks, cheeks and the large nose are also filled with muzzle.
  Rgb fur, inner, muzzle;
  const char* ears;   // pointy, round, long, none, small, horns, antlers, droopy, tufts
  const char* extra;  // stripes, mane, trunk, beak, patches, mask, whiskers, spots, ""
};

// The ear and extra words must be spelled exactly as DrawAnimal compares them, because a word it
// does not know draws nothing and reports nothing. Besides those listed at the struct it knows the
// ears side, big, fluffy and eyes, and the extras antlers, wool, snout, forelock, cheeks and
// bignose.
const std::map<std::string, Species>& SpeciesTable() {
  static const std::map<std::string, Species> table = {
      {"Cat", {{0.95, 0.65, 0.3}, {1, 0.75, 0.75}, {1, 0.95, 0.85}, "pointy", "whiskers"}},
      {"Dog", {{0.8, 0.6, 0.4}, {0.55, 0.35, 0.2}, {1, 0.95, 0.85}, "droopy", ""}},
      {"Rabbit", {{0.97, 0.97, 0.97}, {1, 0.7, 0.75}, {1, 1, 1}, "long", "whiskers"}},
      {"Bear", {{0.55, 0.35, 0.2}, {0.8, 0.6, 0.45}, {0.85, 0.7, 0.5}, "round", ""}},
      {"Panda", {{0.98, 0.98, 0.98}, {0.1, 0.1, 0.1}, {1, 1, 1}, "round", "patches"}},
      {"Fox", {{0.95, 0.5, 0.15}, {0.3, 0.15, 0.1}, {1, 1, 1}, "pointy", ""}},
      {"Pig", {{1, 0.75, 0.8}, {1, 0.6, 0.7}, {1, 0.6, 0.7}, "small", "snout"}},
      {"Monkey", {{0.55, 0.35, 0.2}, {1, 0.8, 0.65}, {1, 0.82, 0.68}, "side", ""}},
      {"Tiger", {{1, 0.6, 0.1}, {1, 0.9, 0.8}, {1, 1, 1}, "round", "stripes"}},
      {"Lion", {{0.95, 0.75, 0.35}, {0.9, 0.6, 0.3}, {1, 0.92, 0.75}, "round", "mane"}},
      {"Mouse", {{0.7, 0.7, 0.75}, {1, 0.75, 0.8}, {0.85, 0.85, 0.9}, "big", "whiskers"}},
      {"Cow", {{0.98, 0.98, 0.98}, {1, 0.75, 0.8}, {1, 0.75, 0.8}, "horns", "spots"}},
      {"Horse", {{0.6, 0.38, 0.2}, {0.4, 0.25, 0.12}, {0.75, 0.55, 0.4}, "pointy", "forelock"}},
      {"Sheep", {{0.95, 0.93, 0.88}, {0.4, 0.35, 0.35}, {0.45, 0.4, 0.4}, "side", "wool"}},
      {"Frog", {{0.35, 0.8, 0.3}, {0.9, 1, 0.8}, {0.6, 0.9, 0.5}, "eyes", ""}},
      {"Owl", {{0.6, 0.45, 0.3}, {1, 0.95, 0.8}, {0.95, 0.75, 0.2}, "tufts", "beak"}},
      {"Penguin", {{0.15, 0.18, 0.25}, {1, 1, 1}, {1, 0.7, 0.1}, "none", "beak"}},
      {"Elephant", {{0.65, 0.68, 0.75}, {0.9, 0.7, 0.75}, {0.6, 0.63, 0.7}, "big", "trunk"}},
      {"Koala", {{0.65, 0.66, 0.7}, {1, 0.9, 0.92}, {0.2, 0.2, 0.25}, "fluffy", "bignose"}},
      {"Raccoon", {{0.6, 0.45, 0.3}, {0.3, 0.2, 0.15}, {0.95, 0.9, 0.8}, "round", "mask"}},
      {"Hamster", {{1, 0.8, 0.5}, {1, 0.75, 0.75}, {1, 1, 1}, "small", "cheeks"}},
      {"Deer", {{0.75, 0.5, 0.3}, {1, 0.9, 0.8}, {0.95, 0.85, 0.75}, "side", "antlers"}},
      {"Squirrel", {{0.8, 0.45, 0.2}, {1, 0.85, 0.7}, {1, 0.9, 0.8}, "tufts", "cheeks"}},
      {"Seal", {{0.75, 0.8, 0.88}, {0.5, 0.55, 0.6}, {0.9, 0.92, 0.95}, "none", "whiskers"}},
  };
  return table;
}

// Only adds to the path; the caller fills it. The path keeps its shape after the restore, while
// the matrix goes back, so a later stroke has an even width. Neither radius may be 0, since cairo
// refuses such a scale.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void Fill(cairo_t* cr, const Rgb& c) {
  SetColor(cr, c);
  cairo_fill(cr);
}

}  // namespace

// Builds the face in layers: mane, wool, antlers and ears first, then the head over their inner
// ends, then markings, muzzle, eyes, nose or beak, and whiskers. All sizes are shares of r, but
// ears and antlers reach outside the circle, so a caller needs room above the head.
void DrawAnimal(cairo_t* cr, const std::string& species, double cx, double cy, double r) {
  auto it = SpeciesTable().find(species);
  // An unknown name is drawn as a cat. The table must therefore keep its Cat entry, or at() would
  // throw.
  Species sp = it == SpeciesTable().end() ? SpeciesTable().at("Cat") : it->second;
  std::string ears = sp.ears, extra = sp.extra;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Features behind the head.
  if (extra == "mane") {
    // The points reach 1.45 r and the notches 1.15 r, so the mane shows all round a head of radius
    // r.
    StarPath(cr, cx, cy, r * 1.45, r * 1.15, 18);
    Fill(cr, sp.inner.Shade(-0.2));
  }
  if (extra == "wool") {
    // Twelve balls, one every 30 degrees. Their centres are about 0.49 r apart and each is 0.6 r
    // wide, so they overlap into a closed ring.
    for (int k = 0; k < 12; ++k) {
      double a = k * M_PI / 6;
      cairo_arc(cr, cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95, r * 0.3, 0, 2 * M_PI);
      Fill(cr, sp.fur);
    }
  }
  if (extra == "antlers") {
    cairo_set_line_width(cr, r * 0.09);
    SetColor(cr, {0.45, 0.3, 0.15});
    // Each side gets a main beam and two branches that start on or near it. The factor side
    // mirrors the x offsets, and one stroke draws both antlers.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * r * 0.4, cy - r * 0.75);
      cairo_line_to(cr, cx + side * r * 0.75, cy - r * 1.5);
      cairo_move_to(cr, cx + side * r * 0.58, cy - r * 1.12);
      cairo_line_to(cr, cx + side * r * 1.05, cy - r * 1.25);
      cairo_move_to(cr, cx + side * r * 0.68, cy - r * 1.35);
      cairo_line_to(cr, cx + side * r * 0.45, cy - r * 1.6);
    }
    cairo_stroke(cr);
  }
  for (int side : {-1, 1}) {
    // Base point of the ear, up and to the side; the pointed and round shapes are placed from it.
    double ex = cx + side * r * 0.62, ey = cy - r * 0.7;
    if (ears == "pointy" || ears == "tufts") {
      // Ear tips end at 1.45 r above the centre for pointy and 1.25 r for tufts.
      double tall = ears == "tufts" ? 0.55 : 0.75;
      cairo_move_to(cr, ex - r * 0.3, ey + r * 0.2);
      cairo_line_to(cr, ex + side * r * 0.12, ey - r * tall);
      cairo_line_to(cr, ex + r * 0.3, ey + r * 0.2);
      cairo_close_path(cr);
      Fill(cr, sp.fur.Shade(-0.1));
      cairo_move_to(cr, ex - r * 0.16, ey + r * 0.1);
      cairo_line_to(cr, ex + side * r * 0.08, ey - r * tall * 0.6);
      cairo_line_to(cr, ex + r * 0.16, ey + r * 0.1);
      cairo_close_path(cr);
      Fill(cr, sp.inner);
    } else if (ears == "round" || ears == "small" || ears == "fluffy" || ears == "big") {
      // Ear radius as a share of r. The wider kinds are also moved outwards by ox, so that the
      // head hides less of them.
      double er = ears == "small" ? 0.22 : ears == "round" ? 0.3 : ears == "fluffy" ? 0.45 : 0.5;
      double ox = ears == "big" ? 1.1 : ears == "fluffy" ? 1.15 : 1.0;
      cairo_arc(cr, cx + side * r * 0.62 * ox, ey + r * 0.05, r * er, 0, 2 * M_PI);
      // With patches the ears take the inner colour, so the panda gets dark ears on a white head.
      Fill(cr, ears == "round" && extra == "patches" ? sp.inner : sp.fur.Shade(-0.1));
      cairo_arc(cr, cx + side * r * 0.62 * ox, ey + r * 0.05, r * er * 0.55, 0, 2 * M_PI);
      Fill(cr, extra == "patches" ? sp.inner : sp.inner);
    } else if (ears == "long") {
      // The tallest ears: centred 1.35 r up with a half height of 0.65 r, they end 2 r above the
      // centre of the face.
      Ellipse(cr, cx + side * r * 0.35, cy - r * 1.35, r * 0.2, r * 0.65);
      Fill(cr, sp.fur.Shade(-0.05));
      Ellipse(cr, cx + side * r * 0.35, cy - r * 1.35, r * 0.1, r * 0.5);
      Fill(cr, sp.inner);
    } else if (ears == "droopy") {
      // Hangs beside the face, centred near eye height. The head is painted later and covers the
      // inner half.
      Ellipse(cr, cx + side * r * 0.9, cy - r * 0.05, r * 0.25, r * 0.55);
      Fill(cr, sp.inner);
    } else if (ears == "side") {
      Ellipse(cr, cx + side * r * 1.02, cy - r * 0.2, r * 0.32, r * 0.18);
      Fill(cr, sp.inner);
    } else if (ears == "horns") {
      cairo_move_to(cr, cx + side * r * 0.45, cy - r * 0.8);
      cairo_line_to(cr, cx + side * r * 0.85, cy - r * 1.3);
      cairo_line_to(cr, cx + side * r * 0.7, cy - r * 0.7);
      cairo_close_path(cr);
      Fill(cr, {0.95, 0.9, 0.7});
      Ellipse(cr, cx + side * r * 1.0, cy - r * 0.35, r * 0.28, r * 0.15);
      Fill(cr, sp.fur.Shade(-0.1));
    } else if (ears == "eyes") {
      // Here the eyes sit on top of the head in place of ears. The face part below tests for the
      // same word and leaves out its own eyes, muzzle and nose.
      cairo_arc(cr, cx + side * r * 0.5, cy - r * 0.75, r * 0.3, 0, 2 * M_PI);
      Fill(cr, sp.fur);
      cairo_arc(cr, cx + side * r * 0.5, cy - r * 0.75, r * 0.2, 0, 2 * M_PI);
      Fill(cr, {1, 1, 1});
      cairo_arc(cr, cx + side * r * 0.5, cy - r * 0.73, r * 0.1, 0, 2 * M_PI);
      Fill(cr, {0.05, 0.05, 0.05});
    }
  }
  // Head.
  double hx = extra == "wool" ? 0.72 : 1.0;
  Ellipse(cr, cx, cy, r * hx, r * (ears == "eyes" ? 0.8 : 0.95));
  // The light spot sits up and to the left. The outer circle of 1.1 r is larger than the head, so
  // the shading still changes right up to its edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
  Rgb hi = sp.fur.Shade(0.3), lo = sp.fur.Shade(-0.15);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this gives up only the one from the
  // creation.
  cairo_pattern_destroy(p);
  // The markings from here on lie over the head but under the muzzle and the eyes.
  if (extra == "stripes") {
    cairo_set_line_width(cr, r * 0.09);
    SetColor(cr, {0.15, 0.08, 0.02});
    for (int side : {-1, 1}) {
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, cx + side * r * 0.98, cy - r * 0.2 + k * r * 0.22);
        cairo_line_to(cr, cx + side * r * 0.62, cy - r * 0.12 + k * r * 0.2);
      }
    }
    for (int k = -1; k <= 1; ++k) {
      // Three short lines on the forehead that move closer together towards the eyes, from 0.18 r
      // apart to 0.14 r.
      cairo_move_to(cr, cx + k * r * 0.18, cy - r * 0.92);
      cairo_line_to(cr, cx + k * r * 0.14, cy - r * 0.62);
    }
    cairo_stroke(cr);
  }
  if (extra == "spots") {
    Ellipse(cr, cx - r * 0.5, cy - r * 0.45, r * 0.28, r * 0.22);
    Ellipse(cr, cx + r * 0.62, cy + r * 0.05, r * 0.2, r * 0.26);
    Fill(cr, {0.15, 0.12, 0.12});
  }
  if (extra == "forelock") {
    Ellipse(cr, cx, cy - r * 0.78, r * 0.28, r * 0.25);
    Fill(cr, sp.inner);
  }
  if (extra == "mask") {
    // Lies under the eyes, which are drawn with a light ground for this kind so that they stand
    // out.
    Ellipse(cr, cx - r * 0.38, cy - r * 0.1, r * 0.32, r * 0.22);
    Ellipse(cr, cx + r * 0.38, cy - r * 0.1, r * 0.32, r * 0.22);
    Fill(cr, sp.inner);
  }
  if (extra == "patches") {
    Ellipse(cr, cx - r * 0.36, cy - r * 0.08, r * 0.22, r * 0.28);
    Ellipse(cr, cx + r * 0.36, cy - r * 0.08, r * 0.22, r * 0.28);
    Fill(cr, sp.inner);
  }
  if (extra == "cheeks") {
    // Painted before the muzzle, which covers the inner parts of both cheeks.
    cairo_arc(cr, cx - r * 0.62, cy + r * 0.35, r * 0.3, 0, 2 * M_PI);
    cairo_arc(cr, cx + r * 0.62, cy + r * 0.35, r * 0.3, 0, 2 * M_PI);
    Fill(cr, sp.muzzle);
  }
  // Muzzle, eyes, nose and mouth.
  bool beak = extra == "beak";
  // Animals with a beak or with eyes on top of the head have no muzzle.
  if (!beak && ears != "eyes") {
    Ellipse(cr, cx, cy + r * 0.38, r * 0.42, r * 0.32);
    Fill(cr, sp.muzzle);
  }
  if (extra == "beak" && species == "Penguin") {
    // A pale face area in place of the muzzle. It must come before the eyes and the beak, which
    // lie on it.
    Ellipse(cr, cx, cy + r * 0.15, r * 0.75, r * 0.65);
    Fill(cr, sp.inner);
  }
  if (ears != "eyes") {
    // With r = 100 an ordinary eye has a radius of 10 and the owl's 24, the latter on a pale disc
    // of 30.
    double eyeR = species == "Owl" ? r * 0.24 : r * 0.1;
    for (int side : {-1, 1}) {
      if (species == "Owl") {
        cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.15, r * 0.3, 0, 2 * M_PI);
        Fill(cr, sp.inner);
      }
      cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.12, eyeR, 0, 2 * M_PI);
      // On dark patches or a mask the eye is light with a large dark pupil, 0.6 of its radius.
      // Elsewhere it is dark with a small white glint, 0.35 of its radius.
      Fill(cr, extra == "patches" || extra == "mask" ? Rgb{0.95, 0.95, 0.95} : Rgb{0.08, 0.06, 0.1});
      cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.1, eyeR * (extra == "patches" || extra == "mask" ? 0.6 : 0.35), 0,
                2 * M_PI);
      Fill(cr, extra == "patches" || extra == "mask" ? Rgb{0.08, 0.06, 0.1} : Rgb{1, 1, 1});
    }
  } else {
    cairo_set_line_width(cr, r * 0.05);
    // A wide smile is the only feature added here, since the eyes were drawn along with the ears.
    cairo_arc(cr, cx, cy + r * 0.05, r * 0.5, 0.15 * M_PI, 0.85 * M_PI);
    SetColor(cr, {0.1, 0.3, 0.1});
    cairo_stroke(cr);
  }
  // At most one of beak, trunk, snout or plain nose is drawn. The last branch also serves every
  // extra that has no nose of its own.
  if (beak) {
    cairo_move_to(cr, cx - r * 0.13, cy + r * 0.12);
    cairo_line_to(cr, cx + r * 0.13, cy + r * 0.12);
    cairo_line_to(cr, cx, cy + r * 0.38);
    cairo_close_path(cr);
    Fill(cr, sp.muzzle);
  } else if (extra == "trunk") {
    cairo_set_line_width(cr, r * 0.22);
    cairo_move_to(cr, cx, cy + r * 0.1);
    // Starts between the eyes, hangs down and bends to the right at the end.
    cairo_curve_to(cr, cx, cy + r * 0.8, cx + r * 0.2, cy + r * 1.1, cx + r * 0.45, cy + r * 0.95);
    SetColor(cr, sp.fur.Shade(-0.1));
    cairo_stroke(cr);
  } else if (extra == "snout") {
    Ellipse(cr, cx, cy + r * 0.35, r * 0.28, r * 0.2);
    Fill(cr, sp.inner.Shade(-0.1));
    cairo_arc(cr, cx - r * 0.1, cy + r * 0.35, r * 0.05, 0, 2 * M_PI);
    cairo_arc(cr, cx + r * 0.1, cy + r * 0.35, r * 0.05, 0, 2 * M_PI);
    Fill(cr, {0.5, 0.2, 0.3});
  } else if (ears != "eyes") {
    // The large nose takes the muzzle colour, which is dark for the koala, while the others get a
    // fixed near-black.
    double nr = extra == "bignose" ? r * 0.2 : r * 0.09;
    Ellipse(cr, cx, cy + r * 0.24, nr * 1.2, nr);
    Fill(cr, extra == "bignose" ? sp.muzzle : Rgb{0.15, 0.08, 0.08});
    cairo_set_line_width(cr, r * 0.04);
    SetColor(cr, {0.2, 0.1, 0.1});
    cairo_move_to(cr, cx, cy + r * 0.3);
    cairo_line_to(cr, cx, cy + r * 0.42);
    cairo_arc(cr, cx - r * 0.1, cy + r * 0.42, r * 0.1, 0, M_PI * 0.9);
    cairo_move_to(cr, cx, cy + r * 0.42);
    cairo_arc(cr, cx + r * 0.1, cy + r * 0.42, r * 0.1, M_PI * 0.1, M_PI);
    cairo_stroke(cr);
  }
  if (extra == "whiskers") {
    cairo_set_line_width(cr, r * 0.02);
    SetColor(cr, {0.2, 0.15, 0.15});
    for (int side : {-1, 1}) {
      for (int k = -1; k <= 1; ++k) {
        // The three hairs start 0.06 r apart and end 0.14 r apart, so they spread like a fan.
        cairo_move_to(cr, cx + side * r * 0.3, cy + r * 0.35 + k * r * 0.06);
        cairo_line_to(cr, cx + side * r * 0.85, cy + r * 0.3 + k * r * 0.14);
      }
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Lays a dark ground straight on the picture, then draws the gradient and the scene through
// Dotify, so the scene breaks up into dots while the ground stays solid. A scene name it does not
// know gets the checker.
void LookDotBg(cairo_t* cr, const Item& it) {
  Rgb col = NamedColor(it.Param("color", "pink"));
  std::string scene = it.Param("scene");
  int w = it.width, h = it.height;
  // A screen hides what lies under it: a dark ground fills the gaps between the dots.
  cairo_rectangle(cr, 0, 0, w, h);
  // Almost black, but with a trace of the picture's own colour.
  SetColor(cr, col.Shade(-0.85));
  cairo_fill(cr);
  Dotify(cr, w, h, 8, [&](cairo_t* c) {
    cairo_rectangle(c, 0, 0, w, h);
    FillVertical(c, 0, h, col.Shade(0.35), col.Shade(-0.35));
    // Seeding with the file name gives pictures different scatters. std::hash is not the same in
    // every standard library, so a picture may change with the toolchain.
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>()(it.file)));
    std::uniform_real_distribution<double> u(0, 1);
    if (scene == "sea") {
      cairo_rectangle(c, 0, h * 0.6, w, h * 0.4);
      SetColor(c, {0.05, 0.35, 0.75});
      cairo_fill(c);
      cairo_arc(c, w * 0.8, h * 0.25, 50, 0, 2 * M_PI);
      SetColor(c, {1, 0.95, 0.5});
      cairo_fill(c);
    } else if (scene == "night" || scene == "error") {
      for (int k = 0; k < 40; ++k) {
        // The size equals one dot, but the places are not aligned to the dot grid, so a star may
        // spread over as many as four dots. The factor 0.7 keeps stars out of the lowest part.
        cairo_rectangle(c, u(rng) * w, u(rng) * h * 0.7, 8, 8);
        SetColor(c, {1, 1, 0.8});
        cairo_fill(c);
      }
      // The error scene shares the stars but gets no moon.
      if (scene == "night") {
        cairo_arc(c, w * 0.2, h * 0.22, 44, 0, 2 * M_PI);
        SetColor(c, {1, 0.95, 0.6});
        cairo_fill(c);
      }
    } else if (scene == "sunset") {
      // The upper half of a disc whose flat side lies at 0.75 h, exactly where the ground below
      // begins.
      cairo_arc(c, w * 0.5, h * 0.75, 120, M_PI, 2 * M_PI);
      SetColor(c, {1, 0.75, 0.2});
      cairo_fill(c);
      cairo_rectangle(c, 0, h * 0.75, w, h * 0.25);
      SetColor(c, {0.35, 0.05, 0.15});
      cairo_fill(c);
    } else if (scene == "hearts" || scene == "room") {
      for (int k = 0; k < 14; ++k) {
        // Separate initialisers fix the order of the random draws: x, then y, then a size from 16
        // to 36.
        double x = u(rng) * w, y = u(rng) * h, s = 16 + u(rng) * 20;
        // The outline starts at the lower tip, rises over the left lobe to the notch, and comes
        // back over the right lobe.
        cairo_move_to(c, x, y + s * 0.8);
        cairo_curve_to(c, x - s * 1.2, y, x - s * 0.5, y - s * 0.8, x, y - s * 0.1);
        cairo_curve_to(c, x + s * 0.5, y - s * 0.8, x + s * 1.2, y, x, y + s * 0.8);
        // Fainter in the room, where the hearts serve as a wall pattern above the floor.
        SetColor(c, {1, 1, 1, scene == "room" ? 0.35 : 0.7});
        cairo_fill(c);
      }
      if (scene == "room") {
        cairo_rectangle(c, 0, h * 0.8, w, h * 0.2);
        SetColor(c, col.Shade(-0.5));
        cairo_fill(c);
      }
    } else if (scene == "burst") {
      for (int k = 0; k < 24; ++k) {
        // One ray every 15 degrees, or 0.26 radians. Each is 0.13 wide, so rays and gaps are about
        // equal.
        double a = k * M_PI / 12;
        cairo_move_to(c, w / 2, h / 2);
        cairo_line_to(c, w / 2 + std::cos(a) * w, h / 2 + std::sin(a) * w);
        cairo_line_to(c, w / 2 + std::cos(a + 0.13) * w, h / 2 + std::sin(a + 0.13) * w);
        cairo_close_path(c);
      }
      // All rays share one path and one fill, so the half-transparent colour is laid on only once,
      // also where they meet in the middle.
      SetColor(c, {1, 1, 0.8, 0.55});
      cairo_fill(c);
    } else {
      // Plain backgrounds get a checker of slightly lighter dots.
      for (int y = 0; y < h; y += 64) {
        // Odd rows start one square later: row 0 has squares at 0, 128 and so on, row 1 at 64, 192
        // and so on.
        for (int x = (y / 64) % 2 * 64; x < w; x += 128) {
          cairo_rectangle(c, x, y, 64, 64);
        }
      }
      SetColor(c, {1, 1, 1, 0.12});
      cairo_fill(c);
    }
  });
}

// Draws the woman through dots of 4 pixels. Her feet are at 0.93 h and she is 0.86 h high, so at h
// = 520 she reaches from about 45 down to about 484.
void LookDotWoman(cairo_t* cr, const Item& it) {
  int w = it.width, h = it.height;
  int who = it.IntParam("who", 1);
  // Without a pose parameter the item's own value picks the pose.
  int pose = it.IntParam("pose", it.value);
  bool redBack = it.Param("back") == "red";
  // x= moves her off the centre (the story panels keep the round plate at the upper left free).
  double cx = w * (it.Param("x").empty() ? 0.5 : std::atof(it.Param("x").c_str()));
  Dotify(cr, w, h, 4, [&](cairo_t* c) {
    // Without the red back the ground stays transparent, so dots appear only where the figure is.
    if (redBack) {
      cairo_rectangle(c, 0, 0, w, h);
      FillVertical(c, 0, h, {0.85, 0.05, 0.1}, {0.4, 0.0, 0.05});
    }
    // Feet and hair inside the frame's opening.
    DrawWoman(c, who, pose, cx, h * 0.93, h * 0.86);
  });
}

// Picks one of four layouts by place; any other word than plate, caption or bottom gives the large
// centred text. All of them are measured from one inner box.
void LookDotText(cairo_t* cr, const Item& it) {
  int w = it.width, h = it.height;
  std::string place = it.Param("place", "center");
  Rgb col = NamedColor(it.Param("color", "white"));
  bool big = it.IntParam("big") == 1;
  // Everything stays inside the metal frame's opening, which shows the middle 478 x 478 of the
  // 640 x 520 display (the frame is drawn at the same point and scale), with a margin for the dots.
  const double ox = (w - 478) / 2.0 + 12, oy = (h - 478) / 2.0 + 12, ow = 478 - 24, oh = 478 - 24;
  // The finest dots of the dot looks, as letters need more detail. On a 640 x 520 item the inner
  // box starts at (93, 33) and is 454 wide and high.
  Dotify(cr, w, h, 2, [&](cairo_t* c) {
    if (place == "plate") {
      // Upper left, clear of the story woman's head.
      RoundRect(c, ox + 6, oy + 6, 200, 64, 18);
      FillVertical(c, oy + 6, oy + 70, {0.25, 0.1, 0.35, 0.9}, {0.1, 0.02, 0.2, 0.9});
      RoundRect(c, ox + 6, oy + 6, 200, 64, 18);
      SetColor(c, col);
      cairo_set_line_width(c, 4);
      cairo_stroke(c);
      // Always uses the English font, whatever the item's language. The text box is inset by 12
      // and 5 to stay off the border.
      DrawText(c, it.text, 2, ox + 18, oy + 11, 176, 54, Outlined(40, col));
    } else if (place == "caption") {
      // Set back from the lower edge of the inner box, so on a 520 high item the caption runs from
      // 337 to 487.
      const double top = oy + oh - 150;
      RoundRect(c, ox, top, ow, 150, 18);
      SetColor(c, {0.05, 0.03, 0.15, 0.85});
      cairo_fill(c);
      // cairo_fill uses up the path, so the shape is built again for the border.
      RoundRect(c, ox, top, ow, 150, 18);
      SetColor(c, {1, 0.85, 0.5});
      cairo_set_line_width(c, 4);
      cairo_stroke(c);
      TextStyle ts = Outlined(46);
      // Captions may be sentences, so they can break into lines; the other places keep the line
      // breaks of the text.
      ts.wrap = true;
      DrawText(c, it.text, it.lang, ox + 20, top + 12, ow - 40, 126, ts);
    } else if (place == "bottom") {
      DrawText(c, it.text, it.lang, ox + 8, oy + oh * 0.7, ow - 16, oh * 0.28, Outlined(70, col));
    } else {
      // Both sizes are upper limits, as DrawText shrinks the text until it fits its box.
      DrawText(c, it.text, it.lang, ox + 8, oy + oh * 0.1, ow - 16, oh * 0.8, Outlined(big ? 150 : 76, col));
    }
  });
}

void LookDotTile(cairo_t* cr, const Item& it) {
  int w = it.width, h = it.height;
  // The offsets 96 and 144 belong to scale 4, that is 24 and 36 for each unit of scale. Change
  // them together or the tile leaves the middle.
  Dotify(cr, w, h, 4, [&](cairo_t* c) { DrawTile(c, "dragon", 3, true, w / 2.0 - 96, h / 2.0 - 144, 4); });
}

void LookBurst(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  // Laid down first, so the rays brighten it. On a 640 x 520 item the radius is 384, a little
  // short of the corners at about 412.
  Glow(cr, w / 2, h / 2, std::max(w, h) * 0.6, {1, 1, 0.9, 0.9});
  for (int k = 0; k < 16; ++k) {
    // Sixteen thin rays, 22.5 degrees apart and 0.1 radians wide. Their length is the full width,
    // which takes them past the edges of any picture that is not much higher than wide.
    double a = k * M_PI / 8;
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w / 2 + std::cos(a - 0.05) * w, h / 2 + std::sin(a - 0.05) * w);
    cairo_line_to(cr, w / 2 + std::cos(a + 0.05) * w, h / 2 + std::sin(a + 0.05) * w);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
}

// Writes the pixels directly instead of drawing, so it replaces what was there and ignores any
// transform or clip on cr. The target must be an image surface at least as large as the item.
void LookNoise(cairo_t* cr, const Item& it) {
  cairo_surface_t* target = cairo_get_target(cr);
  // Cairo has to finish pending drawing before the memory is touched, and has to be told
  // afterwards through cairo_surface_mark_dirty.
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  int stride = cairo_image_surface_get_stride(target);
  // A fixed seed gives the same grain each time; items that should differ need their own seed.
  std::mt19937 rng(it.IntParam("seed", 1));
  int alpha = it.IntParam("alpha", 255);
  for (int y = 0; y < it.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < it.width; ++x) {
      uint32_t v = rng() & 255;
      // Full alpha fills every pixel. Any lower value leaves about 45 in 100 pixels empty and
      // gives the rest that alpha. The second random number is drawn only in this case, so the two
      // kinds follow different sequences.
      uint32_t a = alpha == 255 ? 255 : (rng() % 100 < 55 ? alpha : 0);
      // Cairo expects colours multiplied by alpha: a grey of 200 at alpha 128 is stored as 100.
      uint32_t pv = v * a / 255;
      row[x] = (a << 24) | (pv << 16) | (pv << 8) | pv;
    }
  }
  cairo_surface_mark_dirty(target);
}

void LookLightning(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(0, 1);
  // The same bolt is drawn twice, a wide yellow one and then a thin white core on top.
  for (int pass = 0; pass < 2; ++pass) {
    double x = w * 0.55, y = 0;
    cairo_move_to(cr, x, y);
    // Started again with the same seed in each pass, so both strokes follow the same zigzag. One
    // generator shared by the passes would pull the core away from its edge.
    std::mt19937 path(5);
    std::uniform_real_distribution<double> pu(0, 1);
    while (y < h) {
      x += (pu(path) - 0.5) * 160;
      // Every step goes down by at least 60, so the loop ends, and the last point lies on or below
      // the lower edge. Sideways a step moves at most 80.
      y += 60 + pu(path) * 60;
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    if (pass == 0) {
      cairo_set_source_rgba(cr, 1, 0.9, 0.1, 0.85);
      cairo_set_line_width(cr, 44);
    } else {
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      cairo_set_line_width(cr, 16);
    }
    cairo_stroke(cr);
  }
  (void)u;
  (void)rng;
}

void LookPhrase(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  // Slots count from 0. At least one band is assumed, which keeps the division below from meeting
  // zero.
  int slot = it.IntParam("slot"), of = std::max(1, it.IntParam("of", 1));
  // Each phrase of a set takes its own band, so the pieces read top to bottom as they fade in.
  double band = h * 0.5 / of;
  // With h = 480 and three phrases a band is 80 high, so slot 1 starts at 105.6 + 80 = 185.6 and
  // its text is at most 64 high. The last band ends at 0.72 h.
  double y = h * 0.22 + slot * band;
  TextStyle ts = Outlined(std::min(150.0, band * 0.8), {1, 0.95, 0.85});
  ts.outline = {0.6, 0.0, 0.05, 0.95};
  ts.serif = true;
  DrawText(cr, it.text, it.lang, 20, y, w - 40, band, ts);
}

void LookAnimal(cairo_t* cr, const Item& it) {
  // The gallery shows the card 640 wide and 512 high (the glittering copy is square); EXIT and
  // MOVIE stand just above its top corners.
  double w = it.width, h = it.height;
  // Takes the part before the slash. Without a slash find returns npos and the whole text is the
  // name.
  std::string species = it.text.substr(0, it.text.find('/'));
  bool glitter = it.IntParam("glitter") == 1;
  // Steps of 37 in 100 put neighbouring numbers far apart on the colour circle: 1 gives 0.37, 2
  // gives 0.74 and 3 gives 0.11. Since 37 and 100 share no factor, a hundred numbers in a row all
  // differ.
  double hue = (it.value * 37 % 100) / 100.0;
  // Three cosines a third of a turn apart turn the hue into a colour. The offsets keep red between
  // 0.2 and 0.9 and the others between 0.3 and 0.9, never black or pure white.
  Rgb back{0.55 + 0.35 * std::cos(2 * M_PI * hue), 0.6 + 0.3 * std::cos(2 * M_PI * (hue - 0.33)),
           0.6 + 0.3 * std::cos(2 * M_PI * (hue - 0.67))};
  double cy = h * 0.46, r = std::min(w, h) * 0.25;
  if (glitter) {
    // The glittering copy: gold rays behind, sparkles in front, on a transparent ground.
    for (int k = 0; k < 24; ++k) {
      double a = k * M_PI / 12;
      cairo_move_to(cr, w / 2, h / 2);
      cairo_line_to(cr, w / 2 + std::cos(a - 0.06) * w * 0.5, h / 2 + std::sin(a - 0.06) * h * 0.5);
      cairo_line_to(cr, w / 2 + std::cos(a + 0.06) * w * 0.5, h / 2 + std::sin(a + 0.06) * h * 0.5);
      cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.55);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, cy, h * 0.4, 0, 2 * M_PI);
    // The gradient covers exactly the disc, whose centre 0.46 h and radius 0.4 h reach from 0.06 h
    // to 0.86 h.
    FillVertical(cr, h * 0.06, h * 0.86, {1, 0.95, 0.6}, {0.95, 0.65, 0.1});
  } else {
    // Ukiyo-e style card: cream paper, coloured sun disc, waves below, a red number seal.
    cy = h * 0.4;
    // Replaces the values meant for the glittering copy; the animal is drawn after both branches
    // with whatever cy and r hold then.
    r = h * 0.27;
    RoundRect(cr, 20, 20, w - 40, h - 40, 30);
    SetColor(cr, {0.98, 0.94, 0.84});
    cairo_fill(cr);
    cairo_arc(cr, w / 2, cy, h * 0.36, 0, 2 * M_PI);
    SetColor(cr, back);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
      double wy = h * (0.72 + k * 0.045);
      cairo_move_to(cr, 30, wy);
      for (double x = 30; x <= w - 30; x += 40) {
        // Each curve starts where the last one ended, so the bumps join into one line.
        cairo_curve_to(cr, x + 10, wy - h * 0.02, x + 30, wy - h * 0.02, x + 40, wy);
      }
      cairo_set_source_rgba(cr, 0.2, 0.35, 0.6, 0.6);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
    RoundRect(cr, 20, 20, w - 40, h - 40, 30);
    cairo_set_source_rgb(cr, 0.35, 0.2, 0.1);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The number seal keeps clear of the buttons over the card's corners.
    RoundRect(cr, w - 150, 44, 60, 60, 8);
    SetColor(cr, {0.8, 0.1, 0.1});
    cairo_fill(cr);
    char number[8];
    // Pads to two digits, so 3 reads 03. snprintf cuts a longer number to the buffer and always
    // ends the string.
    std::snprintf(number, sizeof number, "%02d", it.value);
    DrawText(cr, number, 2, w - 150, 52, 60, 44, Outlined(30));
  }
  DrawAnimal(cr, species, w / 2, cy, r);
  // Comes after the animal, so the sparkles lie in front of it.
  if (glitter) {
    // Seeded with the number, so an item keeps its sparkles whenever it is drawn again. The
    // factors below hold their centres between a tenth and nine tenths of each side.
    std::mt19937 rng(it.value);
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 14; ++k) {
      StarPath(cr, w * (0.1 + 0.8 * u(rng)), h * (0.1 + 0.8 * u(rng)), 18, 5, 4);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
      cairo_fill(cr);
    }
  }
}

void LookCaption(cairo_t* cr, const Item& it) {
  // Vertical places are also measured from the width, so the item has to be as high as it is wide
  // for the bar to sit 50 above the lower edge.
  double s = it.width;
  bool sealed = it.IntParam("sealed") == 1;
  RoundRect(cr, 60, s - 140, s - 120, 90, 24);
  SetColor(cr, sealed ? Rgb{0.2, 0.05, 0.3, 0.88} : Rgb{0.05, 0.1, 0.3, 0.88});
  cairo_fill(cr);
  RoundRect(cr, 60, s - 140, s - 120, 90, 24);
  cairo_set_source_rgba(cr, 1, 0.85, 0.4, 1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  DrawText(cr, it.text, it.lang, 80, s - 130, s - 160, 70, Outlined(48, sealed ? Rgb{0.8, 0.7, 1} : Rgb{1, 1, 1}));
}

void LookSeal(cairo_t* cr, const Item& it) {
  // Shown in place of an animal's card, so it has the card's size (640 x 512).
  double s = it.width, h = it.height, cy = h * 0.42;
  cairo_arc(cr, s / 2, cy, h * 0.38, 0, 2 * M_PI);
  FillVertical(cr, cy - h * 0.38, cy + h * 0.38, {0.25, 0.1, 0.4, 0.95}, {0.08, 0.02, 0.15, 0.95});
  // The silhouette of an unknown animal behind the seal.
  cairo_push_group(cr);
  // Drawn into a group and then painted as one layer. It always uses the cat, so the shape does
  // not give away which animal is hidden.
  DrawAnimal(cr, "Cat", s / 2, cy, h * 0.26);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 1);
  // ATOP colours only what is already painted and keeps its alpha. The dark tint falls on disc and
  // animal alike, while the corners stay transparent.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr, 0.05, 0.0, 0.1, 0.92);
  cairo_paint(cr);
  // Back to normal drawing, or the label would show only where something was painted before.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  RoundRect(cr, s * 0.3, cy - s * 0.1, s * 0.4, s * 0.2, 10);
  SetColor(cr, {0.85, 0.1, 0.1, 0.95});
  cairo_fill(cr);
  TextStyle ts = Outlined(70, {1, 0.95, 0.8});
  ts.serif = true;
  // Always set in the Japanese serif font, whatever the item's language.
  DrawText(cr, it.text, 1, s * 0.3, cy - s * 0.1, s * 0.4, s * 0.2, ts);
}

void LookMagicCircle(cairo_t* cr, const Item& it) {
  double s = it.width, c = s / 2;
  bool base = it.IntParam("base") == 1;
  // Each number turns the hue by 0.09. The cosines below repeat by themselves, so the value need
  // not be wrapped at 1.
  double hue = base ? 0.55 : (it.value * 0.09);
  Rgb col{0.5 + 0.5 * std::cos(2 * M_PI * hue), 0.5 + 0.5 * std::cos(2 * M_PI * (hue - 0.33)),
          0.5 + 0.5 * std::cos(2 * M_PI * (hue - 0.67))};
  if (base) Glow(cr, c, c, c, col.Alpha(0.6));
  cairo_set_line_width(cr, 5);
  // This colour and the line width stay in force for the rings and for the star stroked after
  // them.
  SetColor(cr, col.Shade(0.4));
  for (double k : {0.95, 0.85, 0.55}) {
    cairo_arc(cr, c, c, c * k, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  // Between 5 and 8 points by number: 0 gives 5, 3 gives 8 and 4 gives 5 again.
  int points = base ? 6 : 5 + it.value % 4;
  for (int i = 0; i < points; ++i) {
    for (int step : {2}) {
      // Starts at the top and turns by 0.2 radians for each number, so circles with the same point
      // count still differ.
      double a0 = -M_PI / 2 + i * 2 * M_PI / points + it.value * 0.2;
      // Every point is joined to the next but one: 5 points make a pentagram, 6 make two crossed
      // triangles and 8 make two squares.
      double a1 = a0 + step * 2 * M_PI / points;
      cairo_move_to(cr, c + std::cos(a0) * c * 0.85, c + std::sin(a0) * c * 0.85);
      cairo_line_to(cr, c + std::cos(a1) * c * 0.85, c + std::sin(a1) * c * 0.85);
    }
  }
  cairo_stroke(cr);
  // Runes between the two outer rings.
  for (int k = 0; k < 24; ++k) {
    // The radius 0.9 lies halfway between the rings at 0.85 and 0.95. The marks turn with the
    // number too, at half the speed of the star.
    double a = k * M_PI / 12 + it.value * 0.1;
    double x = c + std::cos(a) * c * 0.9, y = c + std::sin(a) * c * 0.9;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The quarter turn makes the top of each mark point away from the centre.
    cairo_rotate(cr, a + M_PI / 2);
    cairo_rectangle(cr, -6, -9, 4, 18);
    cairo_rectangle(cr, -2, -9, 10, 4);
    // An extra bar on every second mark gives two alternating shapes.
    if (k % 2 == 0) cairo_rectangle(cr, 2, 2, 6, 4);
    SetColor(cr, col.Shade(0.6));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void LookGirl(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  int pose = it.IntParam("pose", 1);
  bool glow = it.IntParam("glow") == 1;
  bool window = it.Param("place") == "window";
  // In a window she is small and stands at the left, centred at 0.2 w; LookWindowText starts its
  // box at 0.36 w to leave her that space. Elsewhere she fills the height.
  double figH = window ? h * 0.42 : h * 0.98;
  double cx = window ? w * 0.2 : w / 2;
  double baseY = window ? h * 0.62 : h * 0.99;
  if (glow) {
    cairo_push_group(cr);
    DrawWoman(cr, 1, pose, cx, baseY, figH);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Tints only painted pixels. The surface was empty before, so this turns the figure into a
    // pale silhouette and leaves the ground transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 0.9);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return;
  }
  // The pose also picks the woman, so pose 2 has the ponytail and pose 3 the ribbon.
  DrawWoman(cr, pose == 1 ? 1 : pose, pose, cx, baseY, figH);
}

void LookWindowText(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  // Text sits in the upper half of the window, clear of the promoted apps and the buttons below;
  // beside a girl it keeps right of her.
  bool girl = it.Param("beside") == "girl";
  // Both layouts end at 0.94 w; beside the girl only the left edge moves in.
  double x = girl ? w * 0.36 : w * 0.06, bw = girl ? w * 0.58 : w * 0.88;
  double y = girl ? h * 0.22 : h * 0.12, bh = girl ? h * 0.32 : h * 0.4;
  RoundRect(cr, x, y, bw, bh, 24);
  SetColor(cr, {1, 1, 1, 0.92});
  cairo_fill(cr);
  TextStyle ts;
  ts.size = 40;
  ts.color = {0.1, 0.1, 0.3};
  ts.wrap = true;
  DrawText(cr, it.text, it.lang, x + w * 0.03, y + h * 0.02, bw - w * 0.06, bh - h * 0.04, ts);
}

void LookPage(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  // The first line is the title and the rest the body. A text without a newline is all title and
  // leaves the body empty.
  std::string title = it.text.substr(0, it.text.find('\n'));
  std::string body = it.text.find('\n') == std::string::npos ? "" : it.text.substr(it.text.find('\n') + 1);
  // The window's back, next and close buttons and its page label take the lowest 139 units.
  const double bottom = h - 160;
  RoundRect(cr, 24, 90, w - 48, bottom - 90, 24);
  SetColor(cr, {0.98, 0.97, 0.93, 0.96});
  cairo_fill(cr);
  RoundRect(cr, 24, 90, w - 48, 80, 24);
  FillVertical(cr, 90, 170, {0.2, 0.35, 0.8}, {0.08, 0.15, 0.45});
  DrawText(cr, title, it.lang, 40, 96, w - 80, 68, Outlined(44, {1, 0.9, 0.5}));
  // A small illustration of what the page explains.
  std::string art = it.Param("art");
  // The drawings take the 120 units below this line, and the body starts 140 below it. An unknown
  // or missing art word leaves the space blank, so the text keeps its place.
  double ay = 190;
  if (art == "reels" || art == "tiles") {
    // Tiles shows one of each suit, numbered 1, 5 and 9; reels shows the same man 7 three times.
    const char* suits[] = {"pin", "man", "sou"};
    for (int k = 0; k < 3; ++k)
      DrawTile(cr, art == "reels" ? "man" : suits[k], art == "reels" ? 7 : 1 + k * 4, false, w / 2 - 130 + k * 90, ay,
               1.6);
  } else if (art == "handle") {
    cairo_arc(cr, w / 2, ay + 60, 58, 0, 2 * M_PI);
    FillVertical(cr, ay, ay + 120, {0.9, 0.9, 0.95}, {0.4, 0.4, 0.45});
    Sphere(cr, w / 2 + 40, ay + 20, 18, NamedColor("red"));
  } else if (art == "capsule") {
    Sphere(cr, w / 2 - 60, ay + 60, 50, NamedColor("pink"));
    Sphere(cr, w / 2 + 60, ay + 60, 50, NamedColor("water"));
  } else if (art == "clock") {
    cairo_arc(cr, w / 2, ay + 60, 58, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1});
    // Keeps the circle so that the outline can be stroked on the same path.
    cairo_fill_preserve(cr);
    SetColor(cr, {0.1, 0.1, 0.3});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2, ay + 60);
    // The long hand points up and the short one to the right, so the clock shows three.
    cairo_line_to(cr, w / 2, ay + 18);
    cairo_move_to(cr, w / 2, ay + 60);
    cairo_line_to(cr, w / 2 + 32, ay + 60);
    cairo_stroke(cr);
  } else if (art == "graph") {
    cairo_move_to(cr, w / 2 - 120, ay + 100);
    cairo_line_to(cr, w / 2 - 60, ay + 70);
    cairo_line_to(cr, w / 2, ay + 90);
    cairo_line_to(cr, w / 2 + 60, ay + 20);
    cairo_line_to(cr, w / 2 + 120, ay + 40);
    SetColor(cr, NamedColor("red"));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  } else if (art == "freeze") {
    cairo_rectangle(cr, w / 2 - 150, ay, 300, 120);
    SetColor(cr, {0.05, 0.05, 0.08});
    cairo_fill(cr);
    cairo_move_to(cr, w / 2 + 20, ay);
    cairo_line_to(cr, w / 2 - 20, ay + 60);
    cairo_line_to(cr, w / 2 + 10, ay + 60);
    cairo_line_to(cr, w / 2 - 30, ay + 120);
    SetColor(cr, NamedColor("yellow"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
  }
  TextStyle ts;
  ts.size = 34;
  ts.color = {0.1, 0.1, 0.25};
  ts.bold = false;
  ts.wrap = true;
  // The height is what remains above the lower edge: with h = 720 the panel ends at 560 and the
  // body runs from 330 to 544. It comes to h - 506, so a page must be higher than that.
  DrawText(cr, body, it.lang, 50, ay + 140, w - 100, bottom - 16 - (ay + 140), ts);
}

void LookMoviePage(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  int scene = it.IntParam("scene", 1);
  RoundRect(cr, 10, 10, w - 20, h - 20, 28);
  FillVertical(cr, 10, h - 10, {0.15, 0.1, 0.4, 0.95}, {0.5, 0.15, 0.5, 0.95});
  RoundRect(cr, 10, 10, w - 20, h - 20, 28);
  SetColor(cr, {1, 0.85, 0.4});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Scenes count from 1, so scene 1 shows the cat, 7 the lion and 8 the cat again. The tallest
  // ears reach twice the radius, 0.48 h above a centre at 0.55 h, which leaves 0.07 h.
  const char* animals[] = {"Cat", "Rabbit", "Panda", "Owl", "Fox", "Penguin", "Lion"};
  // Low and small enough that the rabbit's ears stay on the page.
  DrawAnimal(cr, animals[(scene - 1) % 7], w * 0.22, h * 0.55, h * 0.24);
  // The seventh scene shows its text as one large line in the English font; the others wrap theirs
  // in the item's language.
  if (scene == 7) {
    DrawText(cr, it.text, 2, w * 0.4, h * 0.2, w * 0.55, h * 0.6, Outlined(80, {1, 0.85, 0.3}));
  } else {
    TextStyle ts = Outlined(44);
    ts.wrap = true;
    DrawText(cr, it.text, it.lang, w * 0.42, h * 0.15, w * 0.52, h * 0.7, ts);
  }
}

// Draws one piece of the logo per call, chosen by part; an unknown part leaves the surface
// transparent. With glow the text pieces keep their place and size, so a glowing copy lies exactly
// over the plain one.
void LookLogo(cairo_t* cr, const Item& it) {
  double w = it.width, h = it.height;
  std::string part = it.Param("part");
  bool glow = it.IntParam("glow") == 1;
  bool shine = it.IntParam("shine") == 1;
  auto logoText = [&](double x, double y, double bw, double bh, double size, const Rgb& fill, int align = 0) {
    TextStyle ts = Outlined(size, fill);
    ts.align = align;
    if (glow) {
      // The glow ignores the fill colour it was given and more than doubles the outline: 43.4
      // instead of 19.84 at size 124.
      ts.color = {1, 1, 0.9, 0.9};
      ts.outline = {1, 0.9, 0.4, 0.6};
      ts.outlineWidth = size * 0.35;
    } else {
      ts.outline = {0.3, 0.05, 0.05, 1};
    }
    DrawText(cr, it.text, it.lang, x, y, bw, bh, ts);
  };
  // The two halves meet at the middle once they have closed in: each keeps to its side of it, with
  // room for the glow's wide outline, so neither covers a character of the other.
  if (part == "left") {
    // Aligned to the right, so the text ends near the middle at 0.46 w. The other half is aligned
    // to the left from 0.53 w, which leaves 0.07 w between them.
    logoText(w * 0.06, h * 0.1, w * 0.4, h * 0.6, 124, shine ? Rgb{1, 0.85, 0.2} : Rgb{0.95, 0.2, 0.2}, 1);
  } else if (part == "right") {
    // The lower right of the logo lies under START on the title: keep the text above it.
    logoText(w * 0.53, h * 0.2, w * 0.43, h * 0.52, 96, shine ? Rgb{1, 0.85, 0.2} : Rgb{0.2, 0.55, 1}, -1);
  } else if (part == "english") {
    logoText(w * 0.03, h * 0.74, w * 0.45, h * 0.22, 52, {1, 1, 1});
  } else if (part == "center") {
    // Three tiles fanned in the middle of the logo.
    if (glow) {
      // The glowing copy of the middle piece is only light, without tiles.
      Glow(cr, w / 2, h * 0.5, h * 0.5, {1, 1, 0.8, 0.9});
      return;
    }
    // Above the two halves' text, which meets in the middle.
    DrawTile(cr, "dragon", 2, false, w / 2 - 84, h * 0.02, 1.5);
    // The middle tile is a little larger and stands higher than its neighbours.
    DrawTile(cr, "dragon", 3, true, w / 2 - 38, 0, 1.65);
    DrawTile(cr, "dragon", 1, false, w / 2 + 10, h * 0.02, 1.5);
  } else if (part == "badge") {
    // The border is 6 wide and centred on this edge, so it stays 3 units inside the surface.
    RoundRect(cr, 6, 6, w - 12, h - 12, 30);
    FillVertical(cr, 6, h - 6, {0.15, 0.2, 0.55}, {0.05, 0.05, 0.2});
    RoundRect(cr, 6, 6, w - 12, h - 12, 30);
    SetColor(cr, {1, 0.85, 0.35});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    DrawText(cr, it.text, it.lang, 20, 16, w - 40, h - 32, Outlined(56, {1, 0.9, 0.4}));
  } else if (part == "maker") {
    cairo_arc(cr, w / 2, h * 0.42, h * 0.34, 0, 2 * M_PI);
    // Covers exactly the disc, from 0.42 h - 0.34 h to 0.42 h + 0.34 h.
    FillVertical(cr, h * 0.08, h * 0.76, {0.3, 0.8, 0.8}, {0.05, 0.3, 0.35});
    DrawText(cr, "Q", 2, w / 2 - h * 0.3, h * 0.1, h * 0.6, h * 0.62, Outlined(140, {1, 1, 1}));
    DrawText(cr, it.text, 2, 10, h * 0.78, w - 20, h * 0.2, Outlined(40, {1, 1, 1}));
  }
}

}  // namespace assetgen
