// The digit panel as its generated fonts draw it on a 640 x 1136 window: no number, sign or caption
// runs into a neighbour or under the top bar's buttons, in any language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sprite.h"
#include "platform/texture2d.h"
#include "records/play_stage_fixture.h"

namespace {

// Visible pixels (alpha above 10%) of a node, as a box in window coordinates (y up).
struct Ink {
  std::string what;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool Empty() const { return x1 < x0; }
};

// Pixel (px, py) of a w x h RGBA picture (first row at the top) lands at origin + (px, h - 1 - py) x scale.
void Scan(const uint8_t* rgba, int w, int h, int pitch, float left, float bottom, float scale, Ink* ink) {
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      if (rgba[static_cast<size_t>(py) * pitch + px * 4 + 3] < 26) continue;
      float x = left + px * scale, y = bottom + (h - 1 - py) * scale;
      ink->x0 = std::min(ink->x0, x);
      ink->x1 = std::max(ink->x1, x + scale);
      ink->y0 = std::min(ink->y0, y);
      ink->y1 = std::max(ink->y1, y + scale);
    }
  }
}

// A label of the panel is anchored at its bottom-right corner, at scale 1.
Ink LabelInk(PlayProbe* p, int tag) {
  Ink ink{"label " + std::to_string(tag)};
  auto* label = dynamic_cast<pv::Label*>(p->getChildByTag(tag));
  if (!label) return ink;
  ink.what += " \"" + label->getString() + "\"";
  label->updateTexture();
  if (const pv::Texture2D* t = label->getTexture()) {
    const int w = t->getPixelsWide();
    Scan(t->getPixels().data(), w, t->getPixelsHigh(), w * 4, label->getPosition().x - w, label->getPosition().y, 1.0f,
         &ink);
  }
  return ink;
}

// A picture node is centred on its position; its pixels are read from the generated file.
Ink SpriteInk(PlayProbe* p, int tag, const std::string& file) {
  Ink ink{file};
  auto* sprite = dynamic_cast<pv::Sprite*>(p->getChildByTag(tag));
  SDL_Surface* loaded = IMG_Load((std::string(PLIMVORA_BINARY_DIR) + "/assets/" + file).c_str());
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (sprite && rgba) {
    float s = sprite->getScaleX();
    SDL_LockSurface(rgba);
    Scan(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch,
         sprite->getPosition().x - rgba->w * s / 2, sprite->getPosition().y - rgba->h * s / 2, s, &ink);
    SDL_UnlockSurface(rgba);
  }
  if (rgba) SDL_FreeSurface(rgba);
  if (loaded) SDL_FreeSurface(loaded);
  return ink;
}

TEST(DigitPanelGeometry, NumbersSignsAndCaptionsKeepClearOfEachOther) {
  // The ghost labels stand for their displays (the live ones lie on them); then the captions.
  const int tags[] = {54510, 54511, 54512, 54513, 54514, 54515, 54516, 54517,
                      54518, 54500, 54501, 54502, 54503, 54504, 54505};
  for (int lang = 1; lang <= 4; ++lang) {
    SCOPED_TRACE("language " + std::to_string(lang));
    PlayStage stage;
    stage.store->setIntegerForKey("setting_lang_type", lang);
    PlayProbe* p = stage.startPlay(1);
    ASSERT_TRUE(p);
    std::vector<Ink> inks;
    for (int tag : tags) inks.push_back(LabelInk(p, tag));
    inks.push_back(SpriteInk(p, 155090, "METAL_HOME_BTN.png"));
    inks.push_back(SpriteInk(p, 155091, "METAL_ZUKAN_BTN.png"));
    inks.push_back(SpriteInk(p, 274003, "BASE_SLUMP_GRAPH_RED.png"));  // the small graph
    std::string problems;
    for (size_t i = 0; i < inks.size(); ++i) {
      if (inks[i].Empty()) problems += inks[i].what + " shows nothing\n";
      for (size_t j = i + 1; j < inks.size(); ++j) {
        const Ink &a = inks[i], &b = inks[j];
        float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        if (w > 0 && h > 0)
          problems += a.what + " and " + b.what + " overlap by " + std::to_string(static_cast<int>(w)) + " x " +
                      std::to_string(static_cast<int>(h)) + " px\n";
      }
    }
    EXPECT_EQ(problems, "");
  }
}

}  // namespace
