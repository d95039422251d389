// The title screen: background, menu row of five buttons in six slots, START, their slide-ins, the
// layer's touch handling and the two particle effects.
#include "common/enemy_sprite.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/particle_presets.h"
#include "platform/sprite.h"
#include "platform/touch.h"
#include "title/vesko_top.h"

namespace {

// Menu pictures by index; slot 3 stays empty.
const char* const kMenuPicture[6] = {"ANA_METAL_BTN_QUORVANE_BLACK.png", "ANA_METAL_BTN_SETTING_BLACK.png",
                                     "ANA_METAL_BTN_HEART_BLACK.png",    nullptr,
                                     "ANA_METAL_BTN_HELP_BLACK.png",     "ANA_METAL_BTN_GRAPH.png"};
// End colour of the swirl behind each button, as a type of Effect_FIRE_BALL_MJ_COL: slots 0 and 5
// are green, 1 and 4 blue, 2 magenta. The entry of slot 3 is not used, since that slot gets no
// button.
const int kMenuSwirl[6] = {1, 0, 3, 0, 0, 1};

pv::Sprite* Rectangle(float w, float h, const pv::Color3B& color) {
  pv::Sprite* s = pv::Sprite::create();
  s->setTextureRect(pv::Rect(0, 0, w, h));
  s->setColor(color);
  return s;
}

}  // namespace

// The order matters: the title sets TITLE_BTM_Y, which the menu row needs for its height. Sprites
// stack by the z values they are added with, not by this order.
void Vesko_Top::makeInitGuiRazov_MJ() {
  WIN_SIZE = WinSize();
  FLG_4_3 = GET_ASPECT_4_3();
  MakeBackGround_MAJAN();
  Make_MajanTitleAnimation();
  MakeWoman_Majan();
  Make_BTM_BTN_MAJAN();
}

void Vesko_Top::MakeBackGround_MAJAN() {
  float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // Layers from back to front: yellow base at 1, backdrop at 2, pulsing lines at 3, and the dark
  // blue cover at 4 that the opening fades away at the thunder. The pictures are stretched
  // separately in width and height from 640 by 1136, so they fill a screen of any shape.
  pv::Sprite* base = Rectangle(w, h, pv::Color3B(255, 255, 0));
  base->setPosition(w / 2, h / 2);
  addChild(base, 1, 1);
  if (pv::Sprite* back = pv::Sprite::create("MJ_BG_INAZUMA_FADE_BLUE_2.png")) {
    back->setPosition(w / 2, h / 2);
    back->setScale(w / 640, h / 1136);
    addChild(back, 2, 2);
  }
  if (pv::Sprite* line = pv::Sprite::create("MJ_BG_INAZUMA_WHITE_LINE.png")) {
    line->setPosition(w / 2, h / 2);
    line->setScale(w / 640, h / 1136);
    addChild(line, 3, 3);
    pv::Action* pulse = line->runAction(
        pv::RepeatForever::create(pv::Sequence::create(pv::FadeTo::create(1.0f, 100), pv::FadeTo::create(1.0f, 200))));
    pulse->setTag(1);
  }
  BG_FADE_SP = Rectangle(w, h, pv::Color3B(0, 0, 102));
  BG_FADE_SP->setPosition(w / 2, h / 2);
  // Invisible until OPENING_READY_AniMation makes it opaque.
  BG_FADE_SP->setOpacity(0);
  addChild(BG_FADE_SP, 4, 4);
  // At 25 this lies above the woman (20 and 21) and below the logo, whose parts start at 49.
  BG_FADE_BLACK_BTM_SP = pv::Sprite::create("BG_FADE_BLACK_BTM.png");
  if (BG_FADE_BLACK_BTM_SP) {
    BG_FADE_BLACK_BTM_SP->setPosition(w / 2, h / 2);
    BG_FADE_BLACK_BTM_SP->setScale(w / 640, h / 1136);
    addChild(BG_FADE_BLACK_BTM_SP, 25, 25);
  }
}

void Vesko_Top::Make_BTM_BTN_MAJAN() {
  FLG_4_3 = GET_ASPECT_4_3();
  float w = WIN_SIZE.width;
  // Space kept free at the bottom. A screen 640 wide gives 640 * 25 / 320 = 50 on the squarest
  // screens (flag 1) and 116 on the others, flag 2 included.
  FOOTER_H = FLG_4_3 == 1 ? static_cast<int>(w * 25 / 320) : static_cast<int>(w * 116 / 640);
  Make_MJ_6_BTN();
}

// Builds each menu button as a moving sprite and a separate, invisible hit sprite that stands at
// the button's final place from the start. Touches are tested against the hit sprites in
// TOUCH_TAGS only, so the slide-in does not affect them. START is built the same way.
void Vesko_Top::Make_MJ_6_BTN() {
  float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // Six slots of width b with five gaps g fill 94% of the width. For a width of 640, row is 601.6,
  // b about 80.2 and g about 24.1, which puts the slot centres at 59.3, 163.6 and so on up to
  // 580.7, the same distance from both edges.
  float row = 0.94f * w;
  float b = row / 6 * 0.8f;
  float g = (row - 6 * b) / 5;
  float s = b / 200;
  // Halfway between the footer's top and the logo's lower edge; TITLE_BTM_Y and FOOTER_H must both
  // be set by now.
  MENU_BTN_Y = (TITLE_BTM_Y + FOOTER_H) / 2;
  TOUCH_TAGS.clear();
  for (int i = 0; i < 6; ++i) {
    MENU_BTN_X[i] = MENU_BTN_HIDE_X[i] = (w - row) / 2 + b / 2 + i * (b + g);
    // Even slots start higher, so the row falls in unevenly.
    MENU_BTN_HIDE_Y[i] = i % 2 == 0 ? 1.5f * h + 2 * b : h + 2 * b;
    MENU_PUSH_FLG[i] = 0;
    // An empty slot keeps its place in the row but gets no sprite and no touch tag, so the code
    // that walks the slots has to accept a null button.
    if (!kMenuPicture[i]) continue;
    pv::Sprite* button = pv::Sprite::create(kMenuPicture[i]);
    if (!button) continue;
    button->setPosition(MENU_BTN_X[i], MENU_BTN_HIDE_Y[i]);
    button->setScale(s);
    // The button's own picture stays invisible and serves as the carrier. What shows are its
    // children, the swirl at z 1 and the face at z 100 above it, and one move of the button takes
    // both along.
    button->setOpacity(0);
    addChild(button, kMenuBtnTag + i, kMenuBtnTag + i);
    MENU_BTN_SP[i] = button;
    Effect_FIRE_BALL_MJ_COL(100, 100, 380, 1, kMenuSwirl[i], button);
    if (pv::Sprite* face = pv::Sprite::create(kMenuPicture[i])) {
      face->setPosition(100, 100);
      button->addChild(face, 100, 100);
      MENU_BTN_OVER_SP[i] = face;
    }
    if (EnemySprite* hit = EnemySprite::create("ANA_METAL_BTN_QUORVANE_BLACK.png")) {
      hit->setScale(s);
      hit->setPosition(MENU_BTN_X[i], MENU_BTN_Y);
      // The touch area is set in screen units, the full slot width b, to match the scaled button.
      hit->setRealSize(b, b);
      hit->setOpacity(0);
      addChild(hit, kMenuHitTag + i, kMenuHitTag + i);
      TOUCH_TAGS.push_back(kMenuHitTag + i);
    }
  }

  // START is half the screen wide and a third as high as it is wide, from a 300 by 100 picture. On
  // a 640 by 1136 screen that is 320 by about 107, resting against the right edge with its centre
  // at x = 480 and waiting at x = 960, beyond the edge.
  float t = w / 2;
  float hs = t * 100 / 300;
  float k = w * 190 / 640;
  FLG_4_3 = GET_ASPECT_4_3();
  // Lifts START clear of the menu row; squarer screens have less height to spare, so their factors
  // are smaller.
  float y = FLG_4_3 == 1   ? MENU_BTN_Y + 0.5f * k + 0.5f * hs
            : FLG_4_3 == 2 ? MENU_BTN_Y + 0.5f * k + 0.4f * hs
                           : MENU_BTN_Y + 0.6f * k + 0.5f * hs;
  START_BTN_POS = pv::Vec2(w - t / 2, y);
  START_BTN_HIDE_X = w + t;
  START_BTN_SP = pv::Sprite::create("START_BTN.png");
  if (START_BTN_SP) {
    START_BTN_SP->setPosition(START_BTN_HIDE_X, y);
    START_BTN_SP->setScale(t / 300);
    START_BTN_SP->setOpacity(0);
    addChild(START_BTN_SP, kStartBtnTag, kStartBtnTag);
    START_BTN_PUSH_SP = pv::Sprite::create("START_BTN_PUSH.png");
    if (START_BTN_PUSH_SP) {
      START_BTN_PUSH_SP->setPosition(150, 50);
      START_BTN_PUSH_SP->setOpacity(0);
      START_BTN_SP->addChild(START_BTN_PUSH_SP, 1, 1);
    }
  }
  if (EnemySprite* hit = EnemySprite::create("START_BTN.png")) {
    hit->setScale(t / 300);
    hit->setPosition(START_BTN_POS);
    hit->setRealSize(t, hs);
    hit->setOpacity(0);
    addChild(hit, kStartHitTag, kStartHitTag);
    TOUCH_TAGS.push_back(kStartHitTag);
  }
  START_PUSH_FLG = 0;
  if (START_BTN_SP) {
    // Tag 1 keeps the blink apart from the slide-in with tag 3, so that a reset of the opening
    // leaves it running.
    pv::Action* blink = START_BTN_SP->runAction(pv::RepeatForever::create(pv::Sequence::create(
        pv::FadeTo::create(0.5f, 120), pv::FadeTo::create(0.5f, 255), pv::DelayTime::create(0.5f))));
    blink->setTag(1);
  }
}

// Drops the buttons from their hiding heights to the row. They all take one second, so those that
// start higher fall faster and the row still completes together.
void Vesko_Top::DSP_MJ_BTN_ANIMATION() {
  for (int i = 0; i < 6; ++i) {
    if (!MENU_BTN_SP[i]) continue;
    pv::Action* move = MENU_BTN_SP[i]->runAction(
        pv::Sequence::create(pv::DelayTime::create(0),
                             pv::EaseIn::create(pv::MoveTo::create(1.0f, pv::Vec2(MENU_BTN_X[i], MENU_BTN_Y)), 5)));
    move->setTag(3);
  }
}

// The end of START's slide is what opens the title to touch. The slide has tag 3, so
// OPENING_READY_AniMation cancels it together with its callback.
void Vesko_Top::DSP_START_BTN_ANIMATION() {
  if (!START_BTN_SP) {
    // Touch comes on when the button would have arrived.
    scheduleOnce(
        [this](float) {
          EnableDisplay();
          ENG_TTL_BLINK_START();
        },
        0.6f, "DSP_START_BTN_ANIMATION");
    return;
  }
  pv::Action* move = START_BTN_SP->runAction(
      pv::Sequence::create(pv::EaseIn::create(pv::MoveTo::create(0.6f, START_BTN_POS), 5), pv::CallFunc::create([this] {
                             EnableDisplay();
                             ENG_TTL_BLINK_START();
                           })));
  move->setTag(3);
}

void Vesko_Top::Change_6_BTN_GRAY(int index) {
  if (index >= 0 && index < 6 && MENU_BTN_OVER_SP[index]) MENU_BTN_OVER_SP[index]->setOpacity(100);
}

void Vesko_Top::Change_6_BTN_NORMAL(int index) {
  if (index >= 0 && index < 6 && MENU_BTN_OVER_SP[index]) MENU_BTN_OVER_SP[index]->setOpacity(255);
}

void Vesko_Top::START_BTN_ON_ANIMATION() {
  if (START_BTN_PUSH_SP) START_BTN_PUSH_SP->setOpacity(255);
}

void Vesko_Top::START_BTN_OFF_ANIMATION() {
  if (START_BTN_PUSH_SP) START_BTN_PUSH_SP->setOpacity(0);
}

void Vesko_Top::PushUP_6_BTN(int index) {
  pv::Log("Vesko_Top::PushUP_6_BTN(%d)", index);
  PlayBTNPushSound();
  switch (index) {
    case 0: DSP_QVAN_WINDOW(); break;
    case 1:
      DSP_SETTING_WINDOW();
      pv::Log("Vesko_Top::PushUP_6_BTN() settings window");
      break;
    case 2: DSP_REVIEW_KOTEI_WINDOW(); break;
    case 4: DSP_HELP_WINDOW(); break;
    case 5: DSP_DATA_WINDOW(); break;
    default: break;
  }
}

// Arms the entry under the finger by setting its push flag and showing it pressed, and clears the
// others. Nothing is opened before the finger is lifted in onTouchEnded.
bool Vesko_Top::onTouchBegan(pv::Touch* touch, pv::Event* event) {
  // The touch is claimed even while the title is disabled; the listener swallows claimed touches,
  // so they don't pass on to listeners behind it. Claiming also means moves and the lift still
  // arrive, which is why those handlers test the flag themselves.
  if (DISP_ENABLE_FLG == 0) return true;
  pv::Vec2 p = touch->getLocation();
  for (int tag : TOUCH_TAGS) {
    auto* hit = dynamic_cast<EnemySprite*>(getChildByTag(tag));
    if (!hit) continue;
    bool inside = hit->isTouchPoint(p);
    if (tag == kStartHitTag) {
      START_PUSH_FLG = inside ? 1 : 0;
      if (inside)
        START_BTN_ON_ANIMATION();
      else
        START_BTN_OFF_ANIMATION();
    } else {
      // Only the START tag and tags of the form kMenuHitTag + slot are in the list, so the
      // difference is a slot from 0 to 5.
      int i = tag - kMenuHitTag;
      MENU_PUSH_FLG[i] = inside ? 1 : 0;
      if (inside)
        Change_6_BTN_GRAY(i);
      else
        Change_6_BTN_NORMAL(i);
    }
  }
  return true;
}

// Sliding off an entry disarms it for the rest of the touch. Coming back does not arm it again,
// because only onTouchBegan sets the flags to 1.
void Vesko_Top::onTouchMoved(pv::Touch* touch, pv::Event* event) {
  if (DISP_ENABLE_FLG == 0) return;
  pv::Vec2 p = touch->getLocation();
  for (int tag : TOUCH_TAGS) {
    auto* hit = dynamic_cast<EnemySprite*>(getChildByTag(tag));
    if (!hit) continue;
    bool inside = hit->isTouchPoint(p);
    if (tag == kStartHitTag) {
      if (START_PUSH_FLG == 1 && !inside) {
        START_BTN_OFF_ANIMATION();
        START_PUSH_FLG = 0;
      }
    } else {
      int i = tag - kMenuHitTag;
      if (MENU_PUSH_FLG[i] == 1 && !inside) {
        Change_6_BTN_NORMAL(i);
        MENU_PUSH_FLG[i] = 0;
      }
    }
  }
}

// An entry is carried out only if the finger went down on it, never left it and is lifted inside
// it. The walk goes on after a hit, so that each remaining entry gets its flag and its normal look
// back.
void Vesko_Top::onTouchEnded(pv::Touch* touch, pv::Event* event) {
  if (DISP_ENABLE_FLG == 0) return;
  START_BTN_OFF_ANIMATION();
  pv::Vec2 p = touch->getLocation();
  // The tags are copied: a window opened here must not disturb the walk.
  const std::vector<int> tags = TOUCH_TAGS;
  for (int tag : tags) {
    auto* hit = dynamic_cast<EnemySprite*>(getChildByTag(tag));
    if (!hit) continue;
    bool inside = hit->isTouchPoint(p);
    if (tag == kStartHitTag) {
      if (inside && START_PUSH_FLG == 1) DSP_START_WINDOW();
      START_PUSH_FLG = 0;
    } else {
      int i = tag - kMenuHitTag;
      if (inside && MENU_PUSH_FLG[i] == 1) PushUP_6_BTN(i);
      MENU_PUSH_FLG[i] = 0;
      Change_6_BTN_NORMAL(i);
    }
  }
}

// Adds an endless swirl that lives as long as its parent. Sizes are fractions of size in the
// parent's coordinates: the menu's 380 gives particles growing from 76 to 114 on a radius widening
// from 7.6 to 91.2.
void Vesko_Top::Effect_FIRE_BALL_MJ_COL(float x, float y, float size, int z, int type, pv::Node* parent) {
  if (!parent) return;
  pv::ParticleGalaxy* swirl = pv::ParticleGalaxy::createWithTotalParticles(2000);
  if (!swirl) return;
  swirl->setAutoRemoveOnFinish(true);
  swirl->setAngle(45);
  swirl->setPosition(x, y);
  // Without the star texture the swirl keeps the preset's own look.
  if (EFF_TEXTURE) swirl->setTexture(EFF_TEXTURE);
  swirl->setLife(1.0f);
  swirl->setDuration(pv::ParticleSystem::DURATION_INFINITY);
  swirl->setEmitterMode(pv::ParticleSystem::Mode::RADIUS);
  // 1000 particles a second living one second keep about 1000 alive, half of the 2000 reserved
  // above.
  swirl->setEmissionRate(1000);
  swirl->setStartSize(0.2f * size);
  swirl->setEndSize(0.3f * size);
  swirl->setStartRadius(0.02f * size);
  swirl->setEndRadius(0.24f * size);
  swirl->setRotatePerSecond(390);
  swirl->setStartColor(pv::Color4F(1, 1, 1, 1));
  switch (type) {
    case 0: swirl->setEndColor(pv::Color4F(0, 0, 1, 0.4f)); break;
    case 1: swirl->setEndColor(pv::Color4F(0, 1, 0, 0.4f)); break;
    case 2: swirl->setEndColor(pv::Color4F(1, 1, 0, 0.4f)); break;
    case 3: swirl->setEndColor(pv::Color4F(1, 0, 1, 0.4f)); break;
    default: swirl->setEndColor(pv::Color4F(1, 0, 0, 0.4f)); break;
  }
  parent->addChild(swirl, z);
}

// One burst that spreads to a full screen width and removes itself: it emits for 0.6 s and its
// particles live 0.5 s, so it is over after about 1.1 s. The cap of 500 particles limits it, since
// the rate alone would ask for 5000 * 0.5 = 2500.
void Vesko_Top::Effect_STAR_BIG_HANABI_01_02(float x, float y, int z) {
  float w = WIN_SIZE.width;
  pv::ParticleSun* burst = pv::ParticleSun::createWithTotalParticles(500);
  if (!burst) return;
  burst->setAutoRemoveOnFinish(true);
  burst->setAngle(45);
  burst->setPosition(x, y);
  burst->setLife(0.5f);
  burst->setDuration(0.6f);
  burst->setEmitterMode(pv::ParticleSystem::Mode::RADIUS);
  burst->setEmissionRate(5000);
  burst->setStartSize(0.02f * w);
  burst->setEndSize(0.05f * w);
  burst->setStartRadius(0.01f * w);
  burst->setEndRadius(w);
  addChild(burst, z, kBurstTag);
}

// Set off at the middle of the lower screen edge, where the logo's centre part lands.
void Vesko_Top::Effect_BAKUHATSU() { Effect_STAR_BIG_HANABI_01_02(WIN_SIZE.width / 2, 0, kBurstTag); }
