// Background, the two bands with blinking stars, the maker-logo flyby and the particle effects.
#include "collection/razov_zukan.h"
#include "platform/engine.h"

namespace {

// End colour of an effect by its colour type; the start is white.
pv::Color4F EndColorOf(int type) {
  // Types 0 to 3 end in blue, green, yellow and magenta; other values end in red. The alpha of 0.4
  // keeps the fading particles translucent.
  switch (type) {
    case 0: return {0, 0, 1, 0.4f};
    case 1: return {0, 1, 0, 0.4f};
    case 2: return {1, 1, 0, 0.4f};
    case 3: return {1, 0, 1, 0.4f};
    default: return {1, 0, 0, 0.4f};
  }
}

// Size products are taken in double and kept as floats.
float Of(float c, double f) { return static_cast<float>(c * f); }

// The shared swirl of the star, glow and disc-star effects.
struct Swirl {
  int particles;
  float life;
  float speed;
  float rate;
  // Both end values are factors of the effect's size c, not lengths: with c = 307.2, an endSize of
  // 0.3 gives 92.16 and an endRadius of 0.24 gives 73.728.
  double endSize;
  double endRadius;
};

// Builds one endless emitter and hands it to the parent. The position and c count in the parent's
// own coordinates, so a scaled parent scales the whole effect with it.
void AddSwirl(const Swirl& w, pv::Texture2D* texture, float x, float y, float c, int z, int colorType, pv::Node* parent,
              const char* caller) {
  if (!parent) {
    pv::Log("RazovZukan::%s() parent NULL RETURN", caller);
    return;
  }
  pv::ParticleGalaxy* p = pv::ParticleGalaxy::createWithTotalParticles(w.particles);
  if (!p) return;
  p->setAutoRemoveOnFinish(true);
  // An endless emitter does not finish by itself, so it stays until it is stopped or removed, or
  // its parent goes.
  p->setDuration(pv::ParticleSystem::DURATION_INFINITY);
  // Without a texture the emitter keeps the one it was created with, so a picture that failed to
  // load changes the look but does not drop the effect.
  if (texture) p->setTexture(texture);
  p->setAngle(45);
  p->setLife(w.life);
  // Speeds belong to the gravity mode and are set before the switch to the radius mode.
  p->setSpeed(w.speed);
  p->setSpeedVar(180);
  p->setEmissionRate(w.rate);
  // The radii and the rotation below belong to the radius mode, so the switch has to come before
  // them.
  p->setEmitterMode(pv::ParticleSystem::Mode::RADIUS);
  p->setStartSize(Of(c, 0.2));
  p->setEndSize(Of(c, w.endSize));
  p->setStartRadius(Of(c, 0.02));
  p->setEndRadius(Of(c, w.endRadius));
  p->setRotatePerSecond(390);
  p->setStartColor(pv::Color4F(1, 1, 1, 1));
  p->setEndColor(EndColorOf(colorType));
  p->setPosition(x, y);
  parent->addChild(p, z);
}

}  // namespace

void RazovZukan::makeBackGroung() {
  pv::Sprite* bg = pv::Sprite::create();
  // The sprite has no picture; the texture rectangle alone gives it the window's size, and the
  // colour makes it a black sheet behind everything with a higher tag.
  bg->setTextureRect(pv::Rect(0, 0, WIN_SIZE.width, WIN_SIZE.height));
  bg->setColor(pv::Color3B(0, 0, 0));
  bg->setPosition(WIN_SIZE.width / 2, WIN_SIZE.height / 2);
  bg->setOpacity(255);
  addChild(bg, kTagBackground, kTagBackground);
}

void RazovZukan::makeBannerBands() {
  const float W = WIN_SIZE.width, H = WIN_SIZE.height;
  // Class 1, the squarest windows, gets thinner bands: 640 wide gives 50 there and 104 otherwise.
  // With 640 x 1136 the top band is centred at 1084 with its lower edge at 1032, and the bottom
  // band is centred at 52.
  const float hb = ASPECT_TYPE == 1 ? W * 25.0f / 320.0f : W * 104.0f / 640.0f;
  BNR_BTM_TOP_Y = hb;
  BNR_TOP_CY = H - hb * 0.5f;
  BNR_TOP_BTM_Y = BNR_TOP_CY - hb * 0.5f;
  BNR_BTM_CY = hb * 0.5f;
  BNR_TOP_H = hb;

  struct Band {
    const char* file;
    int tag;
    float y;
  };
  // The tag is also the z-order, so the stars (12, 13) lie over the black bands (10, 11) whatever
  // the order of this table.
  const Band bands[] = {{"BNR_BTM_BASE_BLACK.png", kTagBottomBand, BNR_BTM_CY},
                        {"BNR_TOP_BASE_BLACK.png", kTagTopBand, BNR_TOP_CY},
                        {"BNR_BTM_BASE_STAR.png", kTagBottomStars, BNR_BTM_CY},
                        {"BNR_TOP_BASE_STAR.png", kTagTopStars, BNR_TOP_CY}};
  for (const Band& b : bands) {
    pv::Sprite* sp = pv::Sprite::create(b.file);
    if (!sp) {
      pv::Log("RazovZukan::makeBannerBands() %s NULL", b.file);
      continue;
    }
    // Width and height scale separately from a 640 x 104 picture, so a thin band is squashed: at
    // 640 wide and 50 high the factors are 1 and about 0.48.
    sp->setScale(W / 640.0f, hb / 104.0f);
    sp->setPosition(W / 2, b.y);
    sp->setOpacity(255);
    addChild(sp, b.tag, b.tag);
  }
  struct Blink {
    int tag;
    float half;
  };
  // Each half is one fade, so the top stars blink every 2 s and the bottom ones every 0.7 s. They
  // return to 200, not to the 255 they start with.
  for (const Blink& b : {Blink{kTagTopStars, 1.0f}, Blink{kTagBottomStars, 0.35f}}) {
    pv::Node* stars = getChildByTag(b.tag);
    if (!stars) continue;
    pv::Action* a = stars->runAction(pv::RepeatForever::create(
        pv::Sequence::create(pv::FadeTo::create(b.half, 0), pv::FadeTo::create(b.half, 200))));
    a->setTag(1);
  }
  if (SPECIAL_MOVIE_FLG != 1) MakeQuorvaneStar();
}

void RazovZukan::MakeQuorvaneStar() {
  const float W = WIN_SIZE.width;
  // The logo takes 94 % of the band height and keeps the 300 x 256 shape: a band of 104 gives
  // 97.76 high, about 114.6 wide and a scale of about 0.38.
  const float lh = BNR_TOP_H * 0.94f;
  const float lw = lh * 300.0f / 256.0f;
  struct Logo {
    int tag;
    float x, y, turn;
  };
  // Both logos start outside the window, the top one to the right and the bottom one, upside down,
  // to the left.
  for (const Logo& l : {Logo{kTagTopLogo, 1.5f * W, BNR_TOP_CY, 0}, Logo{kTagBottomLogo, -0.5f * W, BNR_BTM_CY, 180}}) {
    pv::Sprite* logo = pv::Sprite::create("BIG_QUORVANE_ICON.png");
    if (!logo) {
      pv::Log("RazovZukan::MakeQuorvaneStar() logo %d NULL", l.tag);
      continue;
    }
    logo->setScale(lw / 300.0f);
    logo->setRotation(l.turn);
    logo->setPosition(l.x, l.y);
    logo->setOpacity(255);
    addChild(logo, l.tag, l.tag);
    // 150, 128 is the logo's middle in its unscaled picture, and the logo's scale shrinks the
    // 307.2 too, to about 117 at a scale of 0.38.
    Effect_FIRE_BALL_MJ_STAR(150, 128, 307.2f, 1, 0, logo);
    // A copy over the particles keeps the logo readable.
    if (pv::Sprite* cover = pv::Sprite::create("BIG_QUORVANE_ICON.png")) {
      cover->setPosition(150, 128);
      cover->setOpacity(220);
      // The particles sit at z 1, so z 2 puts the copy on top of them.
      logo->addChild(cover, 2, 2);
    }
  }
  using pv::EaseIn;
  using pv::EaseOut;
  using pv::MoveTo;
  if (pv::Node* bottom = getChildByTag(kTagBottomLogo)) {
    const pv::Vec2 from(-0.5f * W, BNR_BTM_CY), to(1.5f * W, BNR_BTM_CY);
    // One round lasts 0.1 + 0.5 + 5.3 = 5.9 s, the same as the top logo's below. The bottom logo
    // crosses to the right first and the top one enters 0.2 s later; a time changed in one loop
    // must be balanced in the other, or they drift apart.
    bottom->runAction(pv::RepeatForever::create(pv::Sequence::create(
        MoveTo::create(0, from), pv::DelayTime::create(0.1f), EaseIn::create(MoveTo::create(0.5f, to), 2),
        pv::DelayTime::create(0.2f + 0.5f + 0.05f + 4.0f + 0.05f + 0.5f))));
  }
  if (pv::Node* top = getChildByTag(kTagTopLogo)) {
    const float y = BNR_TOP_CY;
    // The logo flies in from the right past its resting place to 0.1 lw, springs back to 0.6 lw,
    // rests 4 s, draws back to 0.9 lw and then shoots out to the left.
    top->runAction(pv::RepeatForever::create(pv::Sequence::create(
        MoveTo::create(0, pv::Vec2(1.5f * W, y)), pv::DelayTime::create(0.1f + 0.5f + 0.2f),
        EaseIn::create(MoveTo::create(0.5f, pv::Vec2(0.1f * lw, y)), 2),
        EaseOut::create(MoveTo::create(0.05f, pv::Vec2(0.6f * lw, y)), 2), pv::DelayTime::create(4.0f),
        EaseIn::create(MoveTo::create(0.05f, pv::Vec2(0.9f * lw, y)), 2),
        EaseOut::create(MoveTo::create(0.5f, pv::Vec2(-0.5f * W, y)), 2))));
  }
}

// Has to run before any effect is made, since the emitters take these pointers at creation.
void RazovZukan::SET_EFF_TEXTURE() {
  pv::TextureCache* cache = pv::Director::getInstance()->getTextureCache();
  pTexture_STAR_DUST = cache->addImage("STAR_DUST_07.png");
  pTexture_P_STAR_01 = cache->addImage("P_STAR_01.png");
  pTexture_P_ONPU_03 = cache->addImage("P_ONPU_03.png");
  pTexture_P_ONPU_04 = cache->addImage("P_ONPU_04.png");
}

void RazovZukan::Effect_FIRE_BALL_MJ_STAR(float x, float y, float c, int z, int colorType, pv::Node* parent) {
  AddSwirl({2000, 1.0f, 500, 1000, 0.3, 0.24}, pTexture_P_STAR_01, x, y, c, z, colorType, parent,
           "Effect_FIRE_BALL_MJ_STAR");
}

void RazovZukan::Effect_FIRE_BALL_MJ_COL(float x, float y, float c, int z, int colorType, pv::Node* parent) {
  AddSwirl({2000, 1.0f, 500, 1000, 0.3, 0.24}, pTexture_STAR_DUST, x, y, c, z, colorType, parent,
           "Effect_FIRE_BALL_MJ_COL");
}

void RazovZukan::Effect_FIRE_BALL_MJ_CD_STAR(float x, float y, float c, int z, int colorType, pv::Node* parent) {
  // Compared with the other two swirls, the particles live a tenth as long but travel out to 0.8
  // of c instead of 0.24, which gives short sparks over a wide ring.
  AddSwirl({500, 0.1f, 100, 500, 0.2, 0.8}, pTexture_STAR_DUST, x, y, c, z, colorType, parent,
           "Effect_FIRE_BALL_MJ_CD_STAR");
}

void RazovZukan::Effect_ONPU_MJ_CD_STAR_02(float x, float y, float c, int z, int /*colorType*/, pv::Node* parent) {
  if (!parent) {
    pv::Log("RazovZukan::Effect_ONPU_MJ_CD_STAR_02() parent NULL RETURN");
    return;
  }
  pv::ParticleSnow* p = pv::ParticleSnow::createWithTotalParticles(2000);
  if (!p) return;
  p->setAutoRemoveOnFinish(true);
  p->setDuration(pv::ParticleSystem::DURATION_INFINITY);
  // The draw is made once per emitter, so all notes of one emitter share a picture, and a new
  // emitter may show the other one.
  pv::Texture2D* note = (pv::Random32() & 1u) ? pTexture_P_ONPU_04 : pTexture_P_ONPU_03;
  if (note) p->setTexture(note);
  // 90 degrees points up, so the notes rise although the emitter type is made for falling snow.
  p->setAngle(90);
  p->setLife(1.0f);
  p->setLifeVar(1.0f);
  p->setSpeed(400);
  p->setEmissionRate(50);
  p->setStartSize(Of(c, 0.1));
  p->setStartSizeVar(Of(c, 0.2));
  p->setEndSize(Of(c, 0.3));
  p->setEndSizeVar(Of(c, 0.4));
  p->setStartColor(pv::Color4F(1, 1, 1, 0.7f));
  p->setStartColorVar(pv::Color4F(1, 1, 1, 0.6f));
  p->setEndColor(pv::Color4F(1, 1, 1, 0.2f));
  p->setEndColorVar(pv::Color4F(1, 1, 1, 0.1f));
  p->setPosition(x, y);
  parent->addChild(p, z);
}
