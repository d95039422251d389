// The neon bar's overlays: the wide lamp and the seven lamps, lit, blinked and chased by the
// presentation. Repeating actions carry a tag per overlay kind so the next operation can stop them
// without touching the plain fades.
#include <initializer_list>
#include <vector>

#include "platform/actions_interval.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

uint8_t Opacity(float v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// Up then down (or down then up), forever, starting on the same frame as its siblings.
pv::Action* Blink(float period, uint8_t first, uint8_t second) {
  return pv::RepeatForever::create(pv::Sequence::create(pv::DelayTime::create(0), pv::FadeTo::create(period, first),
                                                        pv::FadeTo::create(period, second)));
}

// A chase cycle of `steps` steps: the lamp fades up on each step of `ups`, down on the step after,
// and waits with a delay of its own on every other step.
pv::Action* Chase(float step, int steps, std::initializer_list<int> ups, uint8_t on, uint8_t off) {
  std::vector<pv::FiniteTimeAction*> seq;
  for (int s = 0; s < steps; ++s) {
    bool up = false, down = false;
    for (int u : ups) {
      up = up || s == u;
      down = down || s == u + 1;
    }
    if (up) {
      seq.push_back(pv::FadeTo::create(step, on));
    } else if (down) {
      seq.push_back(pv::FadeTo::create(step, off));
    } else {
      seq.push_back(pv::DelayTime::create(step));
    }
  }
  return pv::RepeatForever::create(pv::Sequence::create(seq));
}

void FadeFromOff(pv::Sprite* s, uint8_t off, uint8_t on) {
  if (!s) return;
  s->setOpacity(off);
  s->runAction(pv::FadeTo::create(0.3f, on));
}

void StopAndFadeDown(pv::Sprite* s, int tag, uint8_t off) {
  if (!s) return;
  s->stopActionByTag(tag);
  s->runAction(pv::FadeTo::create(0.3f, off));
}

}  // namespace

// The wide lamp stays lit while the light runs 0 to 6 (8 steps), or 0 to 6 and back (16 steps).
void VeskoPlay::StartChase(VeskoPlay& p, float step, bool backAndForth) {
  if (p.NEO_WIDE_LAMP_SP) {
    p.NEO_WIDE_LAMP_SP->stopActionByTag(VeskoPlay::kWideLampActionTag);
    p.NEO_WIDE_LAMP_SP->setOpacity(Opacity(p.WIDE_LAMP_ON_OPACITY));
  }
  const uint8_t on = Opacity(p.SIX_LAMP_ON_OPACITY), off = Opacity(p.SIX_LAMP_OFF_OPACITY);
  for (int k = 0; k < 7; ++k) {
    pv::Sprite* lamp = p.NEO_SIX_LAMP_SP[k];
    if (!lamp) continue;
    lamp->stopActionByTag(VeskoPlay::kSixLampActionTag);
    lamp->setOpacity(off);
    // On the way back lamp k lights at step 14 - k, so lamp 6 lights twice in a row at the turn.
    lamp->runAction(backAndForth ? Chase(step, 16, {k, 14 - k}, on, off) : Chase(step, 8, {k}, on, off),
                    VeskoPlay::kSixLampActionTag);
  }
}

void VeskoPlay::RAZOV_TOP_LMP_ON(int /*unused*/) {
  FadeFromOff(NEO_WIDE_LAMP_SP, Opacity(WIDE_LAMP_OFF_OPACITY), Opacity(WIDE_LAMP_ON_OPACITY));
  for (pv::Sprite* lamp : NEO_SIX_LAMP_SP)
    FadeFromOff(lamp, Opacity(SIX_LAMP_OFF_OPACITY), Opacity(SIX_LAMP_ON_OPACITY));
}

void VeskoPlay::RAZOV_TOP_LMP_BLINK_START(int /*unused*/, float period) {
  if (NEO_WIDE_LAMP_SP) {
    NEO_WIDE_LAMP_SP->stopActionByTag(kWideLampActionTag);
    NEO_WIDE_LAMP_SP->runAction(Blink(period, Opacity(WIDE_LAMP_ON_OPACITY), Opacity(WIDE_LAMP_OFF_OPACITY)),
                                kWideLampActionTag);
  }
  for (pv::Sprite* lamp : NEO_SIX_LAMP_SP) {
    if (!lamp) continue;
    lamp->stopActionByTag(kSixLampActionTag);
    lamp->runAction(Blink(period, Opacity(SIX_LAMP_ON_OPACITY), Opacity(SIX_LAMP_OFF_OPACITY)), kSixLampActionTag);
  }
}

void VeskoPlay::RAZOV_TOP_LMP_BLINK2_START(int /*unused*/, float period) {
  if (NEO_WIDE_LAMP_SP) {
    NEO_WIDE_LAMP_SP->stopActionByTag(kWideLampActionTag);
    NEO_WIDE_LAMP_SP->runAction(pv::FadeTo::create(period, Opacity(WIDE_LAMP_ON_OPACITY)));
  }
  const uint8_t on = Opacity(SIX_LAMP_ON_OPACITY), off = Opacity(SIX_LAMP_OFF_OPACITY);
  for (int k = 0; k < 7; ++k) {
    pv::Sprite* lamp = NEO_SIX_LAMP_SP[k];
    if (!lamp) continue;
    lamp->stopActionByTag(kSixLampActionTag);
    // Even and odd lamps blink against each other.
    const bool even = k % 2 == 0;
    lamp->runAction(Blink(period, even ? off : on, even ? on : off), kSixLampActionTag);
  }
}

void VeskoPlay::RAZOV_TOP_LMP_BLINK_STOP() {
  StopAndFadeDown(NEO_WIDE_LAMP_SP, kWideLampActionTag, Opacity(WIDE_LAMP_OFF_OPACITY));
  for (pv::Sprite* lamp : NEO_SIX_LAMP_SP) StopAndFadeDown(lamp, kSixLampActionTag, Opacity(SIX_LAMP_OFF_OPACITY));
}

void VeskoPlay::RAZOV_TOP_LMP_RELAY_START(int /*unused*/, float step) { StartChase(*this, step, false); }

void VeskoPlay::RAZOV_TOP_LMP_RELAY_START_OUFUKU(int /*unused*/, float step) { StartChase(*this, step, true); }

void VeskoPlay::RAZOV_TOP_LMP_RELAY_STOP() { RAZOV_TOP_LMP_BLINK_STOP(); }
