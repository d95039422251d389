// The generated pictures against the places the game shows them: what lies inside a frame's
// opening, which pictures must hide what is under them, the title logo's two halves and texts cut
// at a picture's edge. Pixels of the generated files only: no window, no scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "asset_scan.h"

namespace {

using assetcheck::AssetCatalogue;

const std::string kSource = PLIMVORA_SOURCE_DIR;
const std::string kAssetRoot = std::string(PLIMVORA_BINARY_DIR) + "/assets";

// A pixel counts as visible above 10% alpha.
constexpr int kVisible = 26;

// Pixel rectangle [x0, x1) x [y0, y1), y from the top of the picture.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

std::string Show(const Box& b) {
  return "x " + std::to_string(b.x0) + ".." + std::to_string(b.x1 - 1) + ", y " + std::to_string(b.y0) + ".." +
         std::to_string(b.y1 - 1);
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  int Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

// The generated file's pixels as the file holds them (not as the engine may prepare them for
// drawing); false when it cannot be read.
bool Load(const std::string& file, Picture* out) {
  SDL_Surface* loaded = IMG_Load((kAssetRoot + "/" + file).c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  out->w = rgba->w;
  out->h = rgba->h;
  out->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy(row, row + static_cast<size_t>(rgba->w) * 4, out->rgba.begin() + static_cast<long>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

const AssetCatalogue& Catalogue() {
  static const AssetCatalogue cat = [] {
    AssetCatalogue c;
    std::string error;
    if (!c.AddManifest(assetcheck::ReadFile(kSource + "/assets/manifest.tsv"), &error)) ADD_FAILURE() << error;
    return c;
  }();
  return cat;
}

// One "key=value" of a picture's params column; empty when absent.
std::string Param(const std::string& file, const std::string& key) {
  auto it = Catalogue().params.find(file);
  if (it == Catalogue().params.end()) return "";
  std::string p = ";" + it->second + ";";
  size_t at = p.find(";" + key + "=");
  if (at == std::string::npos) return "";
  at += key.size() + 2;
  return p.substr(at, p.find(';', at) - at);
}

std::string Look(const std::string& file) {
  auto it = Catalogue().looks.find(file);
  return it == Catalogue().looks.end() ? "" : it->second;
}

// Every picture of the manifest that the filter takes, in name order.
std::vector<std::string> Pictures(const std::function<bool(const std::string&)>& take) {
  std::vector<std::string> out;
  for (const auto& [file, size] : Catalogue().sizes) {
    if (take(file)) out.push_back(file);
  }
  return out;
}

bool Starts(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

// The opening of a frame picture: its hole, centred, in the frame's own pixels.
Box Opening(const std::string& frame) {
  std::string hole = Param(frame, "hole"), size = Catalogue().sizes.at(frame);
  int hw = std::atoi(hole.c_str()), hh = std::atoi(hole.substr(hole.find('x') + 1).c_str());
  int fw = std::atoi(size.c_str()), fh = std::atoi(size.substr(size.find('x') + 1).c_str());
  EXPECT_GT(hw, 0) << frame;
  return {(fw - hw) / 2, (fh - hh) / 2, (fw - hw) / 2 + hw, (fh - hh) / 2 + hh};
}

// Visible pixels outside the box, as a line naming their extent; empty when there are none.
std::string Outside(const std::string& file, const Box& box) {
  Picture p;
  if (!Load(file, &p)) return file + ": cannot be read\n";
  int n = 0;
  Box ext{p.w, p.h, -1, -1};
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      if (p.Alpha(x, y) < kVisible || box.Holds(x, y)) continue;
      ++n;
      ext = {std::min(ext.x0, x), std::min(ext.y0, y), std::max(ext.x1, x + 1), std::max(ext.y1, y + 1)};
    }
  }
  if (n == 0) return "";
  return file + ": " + std::to_string(n) + " visible pixels outside " + Show(box) + ", the picture reaches " +
         Show(ext) + "\n";
}

// Pixels inside the box that do not fully hide what lies under them.
std::string SeeThrough(const std::string& file, const Box& box) {
  Picture p;
  if (!Load(file, &p)) return file + ": cannot be read\n";
  int n = 0, total = 0;
  for (int y = std::max(0, box.y0); y < std::min(p.h, box.y1); ++y) {
    for (int x = std::max(0, box.x0); x < std::min(p.w, box.x1); ++x) {
      ++total;
      if (p.Alpha(x, y) < 255) ++n;
    }
  }
  if (n == 0) return "";
  return file + ": " + std::to_string(n) + " of " + std::to_string(total) + " pixels in " + Show(box) +
         " let what is under them show\n";
}

// Where a set of pictures is shown, and the part of their own pixels the player sees there.
struct Placement {
  const char* where;
  std::function<bool(const std::string&)> takes;
  std::function<Box(const std::string&)> seen;
};

// Dot-display pictures are 640 x 520, drawn at the metal frame's centre and scale: its opening is
// the part of them the player sees.
bool OnDotDisplay(const std::string& f) {
  return Catalogue().sizes.at(f) == "640x520" && !Starts(f, "METAL_") && !Starts(f, "SC_MJ_BG_WHITE");
}

const std::vector<Placement>& InsideOpenings() {
  static const std::vector<Placement> rows = {
      {"dot-display texts, round plates and the title card",
       [](const std::string& f) { return OnDotDisplay(f) && Look(f) == "dot_text"; },
       [](const std::string&) { return Opening("METAL_FRAME_RAZOV4.png"); }},
      {"dot-display women and the big tile",
       [](const std::string& f) {
         return OnDotDisplay(f) && (Look(f) == "dot_tile" || (Look(f) == "dot_woman" && Param(f, "back").empty()));
       },
       [](const std::string&) { return Opening("METAL_FRAME_RAZOV4.png"); }},
      // Help pages lie at the centre of the window panel, at scale 1; the buttons and the page
      // label take the panel's lowest 139 units.
      {"help pages inside the window frame, above its buttons", [](const std::string& f) { return Starts(f, "HELP_"); },
       [](const std::string&) {
         Box b = Opening("START_PANEL_FRAME.png");
         b.y1 = std::min(b.y1, 768 - 139);
         return b;
       }},
  };
  return rows;
}

TEST(PictureGeometry, VisiblePixelsStayInsideTheOpeningTheyAreShownIn) {
  for (const Placement& row : InsideOpenings()) {
    std::vector<std::string> files = Pictures(row.takes);
    EXPECT_FALSE(files.empty()) << row.where;
    std::string problems;
    for (const std::string& f : files) problems += Outside(f, row.seen(f));
    EXPECT_EQ(problems, "") << row.where;
  }
}

TEST(PictureGeometry, ScreensHideWhatIsUnderThem) {
  auto whole = [](const std::string& f) {
    const std::string& size = Catalogue().sizes.at(f);
    return Box{0, 0, std::atoi(size.c_str()), std::atoi(size.substr(size.find('x') + 1).c_str())};
  };
  const std::vector<Placement> rows = {
      // The freeze's payout error stands on one of these; the opening screen covers the reels.
      {"dot-display backgrounds, over the opening",
       [](const std::string& f) { return OnDotDisplay(f) && Look(f) == "dot_bg"; },
       [](const std::string&) { return Opening("METAL_FRAME_RAZOV4.png"); }},
      {"black pictures and full-window backgrounds",
       [](const std::string& f) {
         return Look(f) == "solid" || f == "MJ_BG_INAZUMA_FADE_BLUE_2.png" ||
                (Starts(f, "BNR_") && Param(f, "color") == "black");
       },
       whole},
  };
  for (const Placement& row : rows) {
    std::vector<std::string> files = Pictures(row.takes);
    EXPECT_FALSE(files.empty()) << row.where;
    std::string problems;
    for (const std::string& f : files) problems += SeeThrough(f, row.seen(f));
    EXPECT_EQ(problems, "") << row.where;
  }
}

// Both halves of the title logo are drawn at the same point and scale once they have closed in.
TEST(PictureGeometry, TitleLogoHalvesDoNotOverlap) {
  struct Pair {
    const char* left;
    const char* right;
  };
  std::vector<Pair> pairs;
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* l : {"01", "03", "04"}) {
      std::string s = l;
      n.insert(n.end(), {"TTL_MJ_LFT_NML_" + s + "_FLAT.png", "TTL_MJ_RIG_NML_" + s + "_FLAT.png",
                         "TTL_MJ_LFT_NML_" + s + "_V.png", "TTL_MJ_RIG_NML_" + s + ".png",
                         "TTL_MJ_LFT_PIKA_" + s + "_V.png", "TTL_MJ_RIG_PIKA_" + s + ".png"});
    }
    return n;
  }();
  for (size_t i = 0; i < names.size(); i += 2) pairs.push_back({names[i].c_str(), names[i + 1].c_str()});
  for (const Pair& pair : pairs) {
    Picture a, b;
    ASSERT_TRUE(Load(pair.left, &a)) << pair.left;
    ASSERT_TRUE(Load(pair.right, &b)) << pair.right;
    ASSERT_EQ(a.w, b.w);
    ASSERT_EQ(a.h, b.h);
    int both = 0, leftEnd = -1, rightStart = a.w;
    for (int y = 0; y < a.h; ++y) {
      for (int x = 0; x < a.w; ++x) {
        bool l = a.Alpha(x, y) >= kVisible, r = b.Alpha(x, y) >= kVisible;
        if (l && r) ++both;
        if (l) leftEnd = std::max(leftEnd, x);
        if (r) rightStart = std::min(rightStart, x);
      }
    }
    EXPECT_EQ(both, 0) << pair.left << " and " << pair.right << " overlap: the left half reaches x " << leftEnd
                       << ", the right one starts at x " << rightStart;
  }
}

// A text that runs off its picture leaves visible pixels on the picture's outermost ring.
TEST(PictureGeometry, EveryTextFitsItsPicture) {
  // Looks whose ground runs to the edge on purpose: the ring says nothing about their text.
  const std::vector<std::string> fullBleed = {"panel", "animal", "backdrop", "stars"};
  std::vector<std::string> files = Pictures([&](const std::string& f) {
    return Catalogue().withText.count(f) && std::find(fullBleed.begin(), fullBleed.end(), Look(f)) == fullBleed.end();
  });
  ASSERT_GT(files.size(), 200u);
  std::string problems;
  for (const std::string& f : files) {
    Picture p;
    ASSERT_TRUE(Load(f, &p)) << f;
    problems += Outside(f, Box{1, 1, p.w - 1, p.h - 1});
  }
  EXPECT_EQ(problems, "");
}

}  // namespace
