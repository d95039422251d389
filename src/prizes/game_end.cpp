// The end of a game: the machine stops, the game is recorded and the screen turns into the result
// screen (dimmer, big slump graph, logo, and the share, review and home buttons).
#include "play/vesko_play.h"

#include "common/stored_keys.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/control_button.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/particle_presets.h"
#include "platform/scale9_sprite.h"
#include "platform/sprite.h"
#include "platform/store.h"
#include "platform/texture_cache.h"

namespace {

// The row is laid out for four places while kSlots fills three, so the rightmost place stays
// empty.
constexpr int kSlotCount = 4;
// Side of a button in its picture's own units. The holder's scale is worked out against it, so
// sizes and positions inside a holder stay the same at any screen width.
constexpr float kButtonDesign = 200;

// The button pictures and ring colours of the three used slots.
struct ResultSlot {
  const char* picture;
  int ringKind;
};
// The index ties this table to the handler rows in MakeGameEndBtn and to the start side chosen
// there (1 comes from below), so reordering one means reordering the others. ringKind becomes the
// kind of Effect_FIRE_BALL_MJ_COL: 0 ends blue, 3 magenta, 1 green.
constexpr ResultSlot kSlots[3] = {
    {"ANA_METAL_BTN_TWITTER_BLACK.png", 0},
    {"ANA_METAL_BTN_HEART_BLACK.png", 3},
    {"ANA_METAL_BTN_HOME_BLACK.png", 1},
};

// A null sender, or one that is not a node, is passed over without effect.
void SetSenderOpacity(pv::Ref* sender, uint8_t opacity) {
  if (auto* node = dynamic_cast<pv::Node*>(sender)) node->setOpacity(opacity);
}

}  // namespace

// A result button's press or drag: no reaction once home has been taken.
void VeskoPlay::PressOpacity(const VeskoPlay& play, const char* name, pv::Ref* sender, uint8_t opacity) {
  // MakeGameEndBtn clears this flag and HOME_BTN_TOUCH_UP sets it.
  if (play.GEND_ALREADY_PUSH_FLG == 1) {
    pv::Log("VeskoPlay::%s() already leaving", name);
    return;
  }
  SetSenderOpacity(sender, opacity);
}

void VeskoPlay::GAME_END_ENTAME_MODE() {
  // A game is recorded once, whichever caller comes second.
  if (GAME_END_FLG_MJ == 1) {
    pv::Log("VeskoPlay::GAME_END_ENTAME_MODE() the game has already ended");
    return;
  }
  pv::Log("VeskoPlay::GAME_END_ENTAME_MODE() mode=%d", DIN_GAME_MODE);
  // Raised before the calls below, so a second call made from inside them returns at the guard.
  // POPSCENE_MJ also reads it to choose between resetting the game data and saving a game in
  // progress.
  GAME_END_FLG_MJ = 1;
  if (EXIT_WINDOW_OPEN_FLG == 1) DEL_EXIT_WINDOW();
  if (HANDLE_STATE == 1) HANDLE_OFF_ANIMATION();
  // Set in both cases, but after the test for 1, which it would otherwise defeat.
  // RAZOV_TAMA_A_CTRL treats -1 like 0 and drops no ball.
  HANDLE_STATE = -1;
  BGM_STOP();
  GAME_END_BGM_START(0);
  DSP_GAME_RESULT();
  SAVE_GAME_END_MEMORY_DATA();
  const int m = ModeSlot(DIN_GAME_MODE);
  // The mode's slot is cleared in memory and in the store alike so the two agree; the flush comes
  // last so that it covers this write too.
  CHUDAN_FLG_MJ[m] = 0;
  StoredKeys::writeInt(store(), StoreKey::CHUDAN_FLG_MJ, 0, m);
  store().flush();
}

void VeskoPlay::DSP_GAME_RESULT() {
  const float w = WIN_SIZE.width, h = WIN_SIZE.height;
  pv::Sprite* dimmer = pv::Sprite::create();
  dimmer->setTextureRect(pv::Rect(0, 0, w, h));
  dimmer->setColor(pv::Color3B(0, 0, 100));
  dimmer->setPosition(w / 2, h / 2);
  dimmer->setOpacity(0);
  addChild(dimmer, kResultDimmerTag, kResultDimmerTag);
  // The fade ends at 180 of 255, about 71 percent, so the board stays faintly visible behind the
  // result.
  dimmer->runAction(pv::Sequence::create(pv::DelayTime::create(0), pv::FadeTo::create(1.2f, 180)));
  // With the game ended the big graph shows the result sheet.
  if (GRAPH_BIG_STATUS_FLG == 1)
    DRAW_SLUMP_GRAPH();
  else
    CHANGE_BIG_GRAPH();
  MakeGameEndBtn();
}

void VeskoPlay::MakeGameEndBtn() {
  const float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // Loaded before the loop because Effect_FIRE_BALL_MJ_COL reads EFF_TEXTURE for each ring; when
  // it is null the rings keep the texture they were created with.
  EFF_TEXTURE = pv::Director::getInstance()->getTextureCache()->addImage("STAR_DUST_07.png");
  GEND_ALREADY_PUSH_FLG = 0;

  // Four squares and three gaps fill 94 percent of the width. At width 640: e = 601.6, s = 120.32,
  // gap = 40.1, k = 0.6016 and x0 = 79.36, so the three button centres land at about 79, 240 and
  // 400.
  const float e = w * 0.94f;
  const float s = e / kSlotCount * 0.8f;
  const float gap = (e - kSlotCount * s) / (kSlotCount - 1);
  const float k = s / kButtonDesign;
  const float x0 = static_cast<float>((w - e) / 2.0 + s * 0.5);
  const float a = w * 420 / 640;
  // At width 640, a is 420 and the row rests 210 + 96.3, about 306 units, below BOARD_ROW_Y[1].
  const float finalY = static_cast<float>(BOARD_ROW_Y[1] - a * 0.5 - s * 0.8);

  using Handler = void (VeskoPlay::*)(pv::Ref*);
  // Rows follow kSlots and columns follow the events array below; both orders have to be kept
  // together.
  const Handler handlers[3][4] = {
      {&VeskoPlay::CAMERA_BTN_TOUCH_UP, &VeskoPlay::CAMERA_BTN_TOUCHI_DOWN, &VeskoPlay::CAMERA_BTN_DRAG_OUT,
       &VeskoPlay::CAMERA_BTN_DRAG_IN},
      {&VeskoPlay::HEART_BTN_TOUCH_UP, &VeskoPlay::HEART_BTN_TOUCHI_DOWN, &VeskoPlay::HEART_BTN_DRAG_OUT,
       &VeskoPlay::HEART_BTN_DRAG_IN},
      {&VeskoPlay::HOME_BTN_TOUCH_UP, &VeskoPlay::HOME_BTN_TOUCHI_DOWN, &VeskoPlay::HOME_BTN_DRAG_OUT,
       &VeskoPlay::HOME_BTN_DRAG_IN},
  };
  using E = pv::Control::EventType;
  const E events[4] = {E::TOUCH_UP_INSIDE, E::TOUCH_DOWN, E::DRAG_OUTSIDE, E::DRAG_INSIDE};

  for (int i = 0; i < 3; ++i) {
    const float x = i * gap + x0 + i * s;
    // Share and home drop from above, the review button rises from below.
    const float startY = i == 1 ? -h / 2 : h + 2 * s;
    pv::Sprite* holder = pv::Sprite::create(kSlots[i].picture);
    // A missing picture costs its own button alone: x comes from the index, so the others keep
    // their places.
    if (!holder) continue;
    holder->setPosition(x, startY);
    holder->setScale(k);
    // The holder stays transparent and carries position, scale and movement; the press handlers
    // change the opacity of the button on it.
    holder->setOpacity(0);
    addChild(holder, kResultSlotTag + i, kResultSlotTag + i);
    // (100, 100) is the middle of the 200-unit picture. The ring goes in at z 1, under the button
    // at z 2.
    Effect_FIRE_BALL_MJ_COL(100, 100, 380, 1, kSlots[i].ringKind, holder);
    pv::ControlButton* button = pv::ControlButton::create(pv::Scale9Sprite::create(kSlots[i].picture));
    if (button) {
      button->setScale(1.0f);
      button->setZoomOnTouchDown(false);
      button->setPreferredSize(pv::Size(kButtonDesign, kButtonDesign));
      button->setPosition(100, 100);
      holder->addChild(button, 2, 2);
      for (int ev = 0; ev < 4; ++ev) {
        // Copied so that the lambda holds the handler by value; the local table is gone by the
        // time a touch arrives.
        const Handler handler = handlers[i][ev];
        button->addTargetWithActionForControlEvents(
            this, [this, handler](pv::Ref* sender, E) { (this->*handler)(sender); }, events[ev]);
      }
    }
    // The row lands 2.4 seconds after this call (0.8 wait and 1.6 move).
    pv::Action* entry = holder->runAction(pv::Sequence::create(
        pv::DelayTime::create(0.8f), pv::EaseIn::create(pv::MoveTo::create(1.6f, pv::Vec2(x, finalY)), 5)));
    entry->setTag(3);
  }

  // Languages 1 and 2 share one logo; a value outside 1 to 3 falls through to the last file.
  const char* logoFile = setting_lang_type == 1 || setting_lang_type == 2 ? "TtLogoMJWorld.png"
                         : setting_lang_type == 3                         ? "TtLogoMJ_CN_S.png"
                                                                          : "TtLogoMJ_CN_K.png";
  if (pv::Sprite* logo = pv::Sprite::create(logoFile)) {
    // Makes 370 picture units come out as GRAPH_TOP_GAP: a gap of 185 gives scale 0.5.
    logo->setScale(static_cast<float>(GRAPH_TOP_GAP) / 370);
    logo->setPosition(w / 2, h + 3.0f * GRAPH_TOP_GAP);
    logo->setOpacity(255);
    addChild(logo, kResultLogoTag, kResultLogoTag);
    // Same wait and duration as the buttons, so logo and row arrive together.
    logo->runAction(pv::Sequence::create(
        pv::DelayTime::create(0.8f),
        pv::EaseIn::create(pv::MoveTo::create(1.6f, pv::Vec2(w / 2, static_cast<float>(GAME_END_BTN_Y))), 5)));
  }
  pv::Log("VeskoPlay::MakeGameEndBtn() row y=%.1f size=%.1f", finalY, s);
}

// Hangs an endless ring of particles on the given node, which then owns it. Lengths are shares of
// size: with 380 the particles grow from 76 to 114 while their radius widens from 7.6 to 91.2, so
// their centres stay inside a 200-unit button.
void VeskoPlay::Effect_FIRE_BALL_MJ_COL(float x, float y, float size, int z, int kind, pv::Node* sprite) {
  if (!sprite) return;
  pv::ParticleGalaxy* ring = pv::ParticleGalaxy::createWithTotalParticles(2000);
  ring->setAutoRemoveOnFinish(true);
  ring->setAngle(45);
  ring->setPosition(x, y);
  if (EFF_TEXTURE) ring->setTexture(EFF_TEXTURE);
  ring->setLife(1);
  ring->setSpeed(500);
  ring->setSpeedVar(180);
  ring->setDuration(pv::ParticleSystem::DURATION_INFINITY);
  ring->setEmitterMode(pv::ParticleSystem::Mode::RADIUS);
  // With a life of about one second, some 1000 particles are alive at once, within the 2000
  // reserved above.
  ring->setEmissionRate(1000);
  ring->setStartSize(static_cast<float>(size * 0.2));
  ring->setEndSize(static_cast<float>(size * 0.3));
  ring->setStartRadius(static_cast<float>(size * 0.02));
  ring->setEndRadius(static_cast<float>(size * 0.24));
  ring->setRotatePerSecond(390);
  ring->setStartColor(pv::Color4F(1, 1, 1, 1));
  switch (kind) {
    case 0: ring->setEndColor(pv::Color4F(0, 0, 1, 0.4f)); break;
    case 1: ring->setEndColor(pv::Color4F(0, 1, 0, 0.4f)); break;
    case 2: ring->setEndColor(pv::Color4F(1, 1, 0, 0.4f)); break;
    case 3: ring->setEndColor(pv::Color4F(1, 0, 1, 0.4f)); break;
    default: ring->setEndColor(pv::Color4F(1, 0, 0, 0.4f)); break;
  }
  sprite->addChild(ring, z);
}

void VeskoPlay::CAMERA_BTN_TOUCH_UP(pv::Ref* sender) {
  if (GEND_ALREADY_PUSH_FLG == 1) {
    pv::Log("VeskoPlay::CAMERA_BTN_TOUCH_UP() already leaving");
    return;
  }
  // Undoes the dimming of the touch down before the window test, since a refused tap would
  // otherwise leave the button dark.
  SetSenderOpacity(sender, 255);
  if (WINDOW_OPEN_FLG == 1) {
    pv::Log("VeskoPlay::CAMERA_BTN_TOUCH_UP() a window or share is open");
    return;
  }
  // Holds back home and a second share until the flag is 0 again; this handler does not lower it
  // itself.
  WINDOW_OPEN_FLG = 1;
  PlayBTNPushSound();
  Push_TWITTER_RAZOV();
}

void VeskoPlay::HEART_BTN_TOUCH_UP(pv::Ref* sender) {
  if (GEND_ALREADY_PUSH_FLG == 1) {
    pv::Log("VeskoPlay::HEART_BTN_TOUCH_UP() already leaving");
    return;
  }
  SetSenderOpacity(sender, 255);
  DSP_HEART_WINDOW();
}

void VeskoPlay::HOME_BTN_TOUCH_UP(pv::Ref* sender) {
  if (GEND_ALREADY_PUSH_FLG == 1) {
    pv::Log("VeskoPlay::HOME_BTN_TOUCH_UP() already leaving");
    return;
  }
  SetSenderOpacity(sender, 255);
  if (WINDOW_OPEN_FLG == 1) {
    pv::Log("VeskoPlay::HOME_BTN_TOUCH_UP() a window or share is open");
    return;
  }
  // Set before leaving starts, so further taps on the result buttons are refused while the screen
  // fades.
  GEND_ALREADY_PUSH_FLG = 1;
  PlayBTNPushSound();
  POPSCENE_MJ();
}

// Touch down dims to 100 of 255 and both drag events restore 255, so a finger sliding back onto
// the button does not dim it again.
void VeskoPlay::CAMERA_BTN_TOUCHI_DOWN(pv::Ref* sender) { PressOpacity(*this, "CAMERA_BTN_TOUCHI_DOWN", sender, 100); }
void VeskoPlay::CAMERA_BTN_DRAG_OUT(pv::Ref* sender) { PressOpacity(*this, "CAMERA_BTN_DRAG_OUT", sender, 255); }
void VeskoPlay::CAMERA_BTN_DRAG_IN(pv::Ref* sender) { PressOpacity(*this, "CAMERA_BTN_DRAG_IN", sender, 255); }
void VeskoPlay::HEART_BTN_TOUCHI_DOWN(pv::Ref* sender) { PressOpacity(*this, "HEART_BTN_TOUCHI_DOWN", sender, 100); }
void VeskoPlay::HEART_BTN_DRAG_OUT(pv::Ref* sender) { PressOpacity(*this, "HEART_BTN_DRAG_OUT", sender, 255); }
void VeskoPlay::HEART_BTN_DRAG_IN(pv::Ref* sender) { PressOpacity(*this, "HEART_BTN_DRAG_IN", sender, 255); }
void VeskoPlay::HOME_BTN_TOUCHI_DOWN(pv::Ref* sender) {
  // Home shows no press while a share or the review window holds it back.
  if (WINDOW_OPEN_FLG == 0) PressOpacity(*this, "HOME_BTN_TOUCHI_DOWN", sender, 100);
}
void VeskoPlay::HOME_BTN_DRAG_OUT(pv::Ref* sender) { PressOpacity(*this, "HOME_BTN_DRAG_OUT", sender, 255); }
void VeskoPlay::HOME_BTN_DRAG_IN(pv::Ref* sender) { PressOpacity(*this, "HOME_BTN_DRAG_IN", sender, 255); }
