// The flash at the centre reel's stop on a hit: a long black one behind the glittering hit tiles, or a
// short white flicker (also the freeze's moment of light).
#include "common/mode_rules.h"
#include "common/net_launcher.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// A plain rectangle of the window's size, centred, with the opacity the flash starts from. The
// caller adds it under its own tag.
pv::Sprite* WindowSprite(const pv::Size& win, const pv::Color3B& colour, uint8_t opacity) {
  pv::Sprite* sp = pv::Sprite::create();
  sp->setTextureRect(pv::Rect(0, 0, win.width, win.height));
  sp->setColor(colour);
  sp->setOpacity(opacity);
  sp->setPosition(win.width / 2, win.height / 2);
  return sp;
}

// The light (child 1) and picture (child 2) of a glittering node fade with the black.
void FadeGlitter(pv::Node* node, float wait, float time, const char* what) {
  // A missing child is logged and passed over, so the other one still fades.
  for (int child = 1; child <= 2; ++child) {
    pv::Node* n = node->getChildByTag(child);
    if (!n) {
      pv::Log("VeskoPlay::Black_Blink() %s has no child %d", what, child);
      continue;
    }
    n->runAction(pv::Sequence::create(pv::DelayTime::create(wait), pv::FadeTo::create(time, 0)));
  }
}

}  // namespace

void VeskoPlay::KYUIN_PEKA() {
  const uint32_t r = pv::Random32();
  // One draw in whiteFlashOneIn is white: with 10, the remainders 1 to 9 give black and 0 gives
  // white. The value must not be zero, and 1 would make every flash white.
  const bool black = r % static_cast<uint32_t>(RulesOf(DIN_GAME_MODE).whiteFlashOneIn) != 0;
  pv::Log("VeskoPlay::KYUIN_PEKA() %s line=%d", black ? "black" : "white", ATARI_PTN_BF);
  if (black) {
    PlayKYUINSoundNo(ATARI_PTN_BF == 0 ? 1 : ATARI_PTN_BF == 2 ? 4 : 0);
    KYUIN_Black();
  } else {
    PlayKYUINSoundNo(3);
    KYUIN_White();
  }
}

void VeskoPlay::KYUIN_Black() {
  // The glittering tiles must exist before Black_Blink runs, because it walks through
  // ATARI_PI_GIRA_Sp to give them their fade.
  MAKE_MJ_PI_FOR_ARATI_NARABI_GIRA(ATARI_PTN_BF, ATARI_PNO_BF, PIN_MAN_SOU_TYPE);
  Black_Blink(0, 0.6f);
  if (vib_on_flg == 1) NetLauncher::VibrateGO();
}

void VeskoPlay::KYUIN_White() {
  White_Blink(0, 0.09f);
  if (vib_on_flg == 1) NetLauncher::VibrateGO();
}

void VeskoPlay::Black_Blink(float delay, float time) {
  pv::Sprite* black = WindowSprite(WIN_SIZE, pv::Color3B(0, 0, 0), 240);
  addChild(black, kBlackFlashTag, kBlackFlashTag);
  // `time` is used twice, as the hold and as the fade. With 0 and 0.6 the black stands for 0.6 s
  // and is gone at 1.2 s. The tiles and the animal get the same two values and disappear with it.
  black->runAction(pv::Sequence::create(pv::DelayTime::create(delay + time), pv::FadeTo::create(time, 0),
                                        pv::CallFunc::create([this] { CF_Black_Blink(); })));
  for (pv::Node* gira : ATARI_PI_GIRA_Sp)
    if (gira) FadeGlitter(gira, delay + time, time, "ATARI_PI_GIRA_Sp");
  if (pv::Node* animal = getChildByTag(kGiraAnimalTag))
    FadeGlitter(animal, delay + time, time, "the glittering animal");
}

// Clears away everything that faded with the black: the flash, the animal and the glittering
// tiles. Without the flash it stops at the log line and leaves the others alone.
void VeskoPlay::CF_Black_Blink() {
  pv::Node* black = getChildByTag(kBlackFlashTag);
  if (!black) {
    pv::Log("VeskoPlay::CF_Black_Blink() no black flash");
    return;
  }
  removeChild(black);
  if (pv::Node* animal = getChildByTag(kGiraAnimalTag)) removeChild(animal);
  DEL_MJ_PI_FOR_ARATI_NARABI_GIRA();
}

void VeskoPlay::White_Blink(float delay, float step) {
  pv::Sprite* white = WindowSprite(WIN_SIZE, pv::Color3B(255, 255, 255), 140);
  addChild(white, kWhiteFlashTag, kWhiteFlashTag);
  // Six fades between 140 and 20 make three dips; at 0.09 s each they take 0.54 s. The last one
  // ends bright, and the sprite is removed at that point without fading out.
  white->runAction(
      pv::Sequence::create({pv::DelayTime::create(delay), pv::FadeTo::create(step, 20), pv::FadeTo::create(step, 140),
                            pv::FadeTo::create(step, 20), pv::FadeTo::create(step, 140), pv::FadeTo::create(step, 20),
                            pv::FadeTo::create(step, 140), pv::CallFunc::create([this] { CF_White_Blink(); })}));
}

void VeskoPlay::CF_White_Blink() {
  if (pv::Node* white = getChildByTag(kWhiteFlashTag))
    removeChild(white);
  else
    pv::Log("VeskoPlay::CF_White_Blink() no white flash");
}
