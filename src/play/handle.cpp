// The handle: its state, the lever's turn, the full-auto rings, the bonus glitter and the cap's faces.
#include "play/vesko_play.h"

#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/texture_cache.h"

namespace {

constexpr int kLeverTag = 1;
// Tags let one action be stopped while others on the same sprite go on. They need to differ only
// within a sprite, so the lever and the pulse can both use 1.
constexpr int kPulseTag = 1, kSpinTag = 2, kScaleTag = 3;
constexpr int kRingSpinTag = 2;

// A missing picture leaves the ring as it is; the caller goes on.
void SetRingTexture(pv::Sprite* ring, const char* file) {
  if (pv::Texture2D* tex = pv::Director::getInstance()->getTextureCache()->addImage(file)) ring->setTexture(tex);
}

// A time of zero or less sets the opacity at once instead of starting an action.
void FadeOver(pv::Sprite* sprite, float t, uint8_t opacity) {
  if (t <= 0.0f) {
    sprite->setOpacity(opacity);
    return;
  }
  sprite->runAction(pv::FadeTo::create(t, opacity));
}

// Limits the value before the cast, which is undefined for floats outside 0 to 255.
uint8_t Opacity8(float v) {
  if (v <= 0.0f) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<uint8_t>(v);
}

}  // namespace

bool VeskoPlay::IsFullAutoMode() const { return FULL_AUTO_HANDLE_ON[ModeSlot(DIN_GAME_MODE)] != 0; }

// After the end of the game this returns before touching anything, so both the lever and
// HANDLE_STATE stay as they were.
void VeskoPlay::HANDLE_ON_ANIMATION(int state) {
  if (GAME_END_FLG_MJ == 1) return;
  if (HANDLE_SP) {
    // The previous turn is stopped first, or two actions would drive the rotation towards
    // different angles.
    HANDLE_SP->stopActionByTag(kLeverTag);
    HANDLE_SP->runAction(pv::RotateTo::create(0.3f, 50.0f), kLeverTag);
  }
  HANDLE_STATE = state;
  if (FULL_AUTO_HANDLE_ON[ModeSlot(DIN_GAME_MODE)] == 1) OVER_WATCH_START();
}

// Unlike switching on, this also works after the game has ended, so the lever can still return to
// rest. The return takes 0.05 seconds against 0.3 for the turn.
void VeskoPlay::HANDLE_OFF_ANIMATION() {
  if (HANDLE_SP) {
    HANDLE_SP->stopActionByTag(kLeverTag);
    HANDLE_SP->runAction(pv::Sequence::create(pv::RotateTo::create(0.05f, 0.0f)), kLeverTag);
  }
  if (FULL_AUTO_HANDLE_ON[ModeSlot(DIN_GAME_MODE)] == 1) OVER_WATCH_STOP();
  pv::Log("VeskoPlay::HANDLE_OFF_ANIMATION() state %d -> 0", HANDLE_STATE);
  HANDLE_STATE = 0;
}

void VeskoPlay::FULL_AUTO_HANDLE_START() {
  if (FREEZE_AUTO_HANDLE_DISABLE_FLG == 1) {
    pv::Log(
        "VeskoPlay::FULL_AUTO_HANDLE_START() FREEZE中なのでリターン FREEZE_AUTO_HANDLE_DISABLE_FLG == 1>>>>>>>>>>>>>>>");
    return;
  }
  PlayAutoHandleSound();
  // Set here as well because HANDLE_ON_ANIMATION returns early once the game has ended; the state
  // becomes 3 even then.
  HANDLE_STATE = 3;
  HANDLE_ON_ANIMATION(3);
  pv::Log("VeskoPlay::FULL_AUTO_HANDLE_START() full auto on");
}

void VeskoPlay::FULL_AUTO_HANDLE_STOP() {
  PlayAutoHandleOFFSound();
  HANDLE_OFF_ANIMATION();
  pv::Log("VeskoPlay::FULL_AUTO_HANDLE_STOP() full auto off");
}

void VeskoPlay::FREEZE_HANDLE_DISABLE() {
  pv::Log("VeskoPlay::FREEZE_HANDLE_DISABLE() >>>>>>>>>>>>>>>");
  // This value lasts only in modes without full auto, until FREEZE_HANDLE_EABLE or another handle
  // call changes it.
  HANDLE_STATE = -1;
  if (HANDLE_SP) {
    HANDLE_SP->stopActionByTag(kLeverTag);
    HANDLE_SP->runAction(pv::Sequence::create(pv::RotateTo::create(0.05f, 0.0f)), kLeverTag);
  }
  // In full auto this leaves the state at 0: the freeze's own flag keeps full auto from starting.
  if (FULL_AUTO_HANDLE_ON[ModeSlot(DIN_GAME_MODE)] == 1) FULL_AUTO_HANDLE_STOP();
}

// Resets the state only; FREEZE_AUTO_HANDLE_DISABLE_FLG, which blocks the start of full auto, is
// not touched here.
void VeskoPlay::FREEZE_HANDLE_EABLE() { HANDLE_STATE = 0; }

void VeskoPlay::OVER_WATCH_START() {
  struct Ring {
    pv::Sprite* sprite;
    const char* file;
    float turn;
  };
  // Opposite signs turn the rings against each other, each a full circle in 4 seconds, or 90
  // degrees a second.
  const Ring rings[2] = {{OVER_WATCH_IN_SP, "HANDLE_OVER_WATCH_IN_PIKA.png", 360.0f},
                         {OVER_WATCH_OUT_SP, "HANDLE_OVER_WATCH_OUT_PIKA.png", -360.0f}};
  for (const Ring& r : rings) {
    if (!r.sprite) continue;
    SetRingTexture(r.sprite, r.file);
    // The fade ends by itself and needs no tag; the endless spin carries one so that
    // OVER_WATCH_STOP can find it.
    r.sprite->runAction(pv::FadeTo::create(0.3f, Opacity8(OVER_WATCH_ON_OPACITY)));
    r.sprite->runAction(pv::RepeatForever::create(pv::Sequence::create(pv::RotateBy::create(4.0f, r.turn))),
                        kRingSpinTag);
  }
}

void VeskoPlay::OVER_WATCH_STOP() {
  struct Ring {
    pv::Sprite* sprite;
    const char* file;
  };
  const Ring rings[2] = {{OVER_WATCH_IN_SP, "HANDLE_OVER_WATCH_IN.png"},
                         {OVER_WATCH_OUT_SP, "HANDLE_OVER_WATCH_OUT.png"}};
  for (const Ring& r : rings) {
    if (!r.sprite) continue;
    SetRingTexture(r.sprite, r.file);
    // The ring halts at whatever angle it has reached, then dims to the off opacity rather than
    // vanishing.
    r.sprite->stopActionByTag(kRingSpinTag);
    r.sprite->runAction(pv::FadeTo::create(0.3f, Opacity8(OVER_WATCH_OFF_OPACITY)));
  }
}

void VeskoPlay::HANDLE_GIRAGIRA_START() {
  if (!SENKOU_LIGHT_1_SP || !SENKOU_LIGHT_2_SP) {
    pv::Log("VeskoPlay::HANDLE_GIRAGIRA_START() NULL リターン _/_/_/");
    return;
  }
  struct Light {
    pv::Sprite* sprite;
    float fade, spin;
    float scaleT1, scale1, scaleT2, scale2;
  };
  // The two lights run at different speeds: one pulse up and down takes 2 seconds on the first and
  // 0.7 on the second, one scale cycle 0.6 and 0.42. Both start invisible, so the first fade also
  // brings them in.
  const Light lights[2] = {{SENKOU_LIGHT_1_SP, 1.0f, 2.2f, 0.3f, 0.8f, 0.3f, 1.4f},
                           {SENKOU_LIGHT_2_SP, 0.35f, 3.4f, 0.18f, 1.6f, 0.24f, 0.7f}};
  for (const Light& l : lights) {
    l.sprite->runAction(pv::RepeatForever::create(
                            pv::Sequence::create(pv::FadeTo::create(l.fade, 100), pv::FadeTo::create(l.fade, 200))),
                        kPulseTag);
    l.sprite->runAction(
        pv::RepeatForever::create(pv::Sequence::create(pv::DelayTime::create(0), pv::RotateBy::create(l.spin, 360.0f))),
        kSpinTag);
    l.sprite->runAction(pv::RepeatForever::create(pv::Sequence::create(pv::DelayTime::create(0),
                                                                       pv::ScaleTo::create(l.scaleT1, l.scale1),
                                                                       pv::ScaleTo::create(l.scaleT2, l.scale2))),
                        kScaleTag);
  }
  Start_HANDLE_EFFECT();
}

void VeskoPlay::HANDLE_GIRAGIRA_STOP() {
  if (!SENKOU_LIGHT_1_SP || !SENKOU_LIGHT_2_SP) {
    pv::Log("VeskoPlay::HANDLE_GIRAGIRA_STOP() NULL リターン _/_/_/");
    return;
  }
  for (pv::Sprite* light : {SENKOU_LIGHT_1_SP, SENKOU_LIGHT_2_SP}) {
    light->stopActionByTag(kPulseTag);
    light->stopActionByTag(kSpinTag);
    light->stopActionByTag(kScaleTag);
    // Set after the pulse has stopped, which would otherwise overwrite it. Scale and angle stay
    // where they are, and the next start continues from them.
    light->setOpacity(0);
  }
  End_HANDLE_EFFECT();
}

void VeskoPlay::CHG_HANDLE_QVAN_PI(float t) {
  // All four parts must exist, otherwise nothing changes and the cap cannot end up showing a
  // mixture of two faces.
  if (!HANDLE_TOP_RED_SP || !HANDLE_QVAN_SP || !HANDLE_TOP_GREEN_SP || !HANDLE_PARTS_SP) return;
  FadeOver(HANDLE_QVAN_SP, t, 0);
  FadeOver(HANDLE_TOP_RED_SP, t, 0);
  FadeOver(HANDLE_PARTS_SP, t, 255);
  // The green top stops at 150, so what lies beneath it still shows through.
  FadeOver(HANDLE_TOP_GREEN_SP, t, 150);
}

// The reverse of CHG_HANDLE_QVAN_PI, ending at the opacities the board gives these parts when it
// is built.
void VeskoPlay::CHG_HANDLE_PI_QVAN(float t) {
  if (!HANDLE_TOP_RED_SP || !HANDLE_QVAN_SP || !HANDLE_TOP_GREEN_SP || !HANDLE_PARTS_SP) return;
  FadeOver(HANDLE_QVAN_SP, t, 255);
  FadeOver(HANDLE_TOP_RED_SP, t, 255);
  FadeOver(HANDLE_PARTS_SP, t, 0);
  FadeOver(HANDLE_TOP_GREEN_SP, t, 0);
}
