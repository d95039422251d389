// The reach lamps dance during a bonus payout: parallel, zigzag and wave figures, blinking all along.
#include <functional>
#include <string>
#include <vector>

#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// Joins side and colour into a file name: 'L', 'B' and lit give LAMP_L_B.png, unlit
// LAMP_L_B_OFF.png.
std::string LampPicture(char side, char colour, bool lit) {
  std::string name = "LAMP_";
  name += side;
  name += '_';
  name += colour;
  if (!lit) name += "_OFF";
  return name + ".png";
}

}  // namespace

// Every lamp lit in the given colours (top, middle, bottom per side).
void VeskoPlay::LightLamps(VeskoPlay& p, const char* left, const char* right) {
  // Both strings need three letters, one for each row from the top. A lamp consists of an unlit
  // picture and a lit one above it; both change colour, and the lit one is set to full opacity.
  // Lamps that do not exist are skipped.
  for (int row = 0; row < 3; ++row) {
    if (p.REACH_LAMP_LFT_Sp[row]) p.REACH_LAMP_LFT_Sp[row]->setTexture(LampPicture('L', left[row], false));
    if (p.REACH_LAMP_RIG_Sp[row]) p.REACH_LAMP_RIG_Sp[row]->setTexture(LampPicture('R', right[row], false));
    if (pv::Sprite* o = p.REACH_LAMP_LFT_ON_Sp[row]) {
      o->setTexture(LampPicture('L', left[row], true));
      o->setOpacity(255);
    }
    if (pv::Sprite* o = p.REACH_LAMP_RIG_ON_Sp[row]) {
      o->setTexture(LampPicture('R', right[row], true));
      o->setOpacity(255);
    }
  }
}

// Sets 0 to 2 use one colour, 3 a colour for each row, and 4 mirrors the right side. Any other
// number also gets the mirrored set.
void VeskoPlay::LAMP_DANCE_REPLACE_LAMP_IMG(int set) {
  switch (set) {
    case 0: LightLamps(*this, "BBB", "BBB"); break;
    case 1: LightLamps(*this, "YYY", "YYY"); break;
    case 2: LightLamps(*this, "PPP", "PPP"); break;
    case 3: LightLamps(*this, "BYP", "BYP"); break;
    default: LightLamps(*this, "BYP", "PYB"); break;
  }
}

// Here the middle row differs from the outer two, except in the last set, which is all Y.
void VeskoPlay::LAMP_DANCE_REPLACE_LAMP_IMG_ZIGZAG(int set) {
  switch (set) {
    case 0: LightLamps(*this, "BYB", "BYB"); break;
    case 1: LightLamps(*this, "PYP", "PYP"); break;
    default: LightLamps(*this, "YYY", "YYY"); break;
  }
}

void VeskoPlay::LAMP_DANCE_REPLACE_LAMP_IMG_CALLBACK() {
  LAMP_DANCE_REPLACE_LAMP_IMG(LAMP_IMG_PTN_HEIKOU);
  // Shows the current set first and then steps on, so the order is 0, 1, 2, 3, 4 and back to 0.
  LAMP_IMG_PTN_HEIKOU = LAMP_IMG_PTN_HEIKOU > 3 ? 0 : LAMP_IMG_PTN_HEIKOU + 1;
}

void VeskoPlay::LAMP_DANCE_REPLACE_LAMP_IMG_CALLBACK_ZIGZAG() {
  LAMP_DANCE_REPLACE_LAMP_IMG_ZIGZAG(LAMP_IMG_PTN_ZIGZAG);
  // The same round with three sets: 0, 1, 2 and back to 0.
  LAMP_IMG_PTN_ZIGZAG = LAMP_IMG_PTN_ZIGZAG > 1 ? 0 : LAMP_IMG_PTN_ZIGZAG + 1;
}

// One endless cycle on every reach lamp: `build` appends the moves between the lamp's in and out
// places; the top right lamp's cycle starts with `recolour`, so the colours change while the lamps are out.
template <typename Moves>
void VeskoPlay::DanceEveryLamp(VeskoPlay& p, std::function<void()> recolour, Moves build) {
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 3; ++row) {
      pv::Sprite* lamp = side == 0 ? p.REACH_LAMP_LFT_Sp[row] : p.REACH_LAMP_RIG_Sp[row];
      if (!lamp) continue;
      // The lamps move sideways only; the height is taken once from where the lamp stands now and
      // kept for both places.
      const float y = lamp->getPositionY();
      const pv::Vec2 in(side == 0 ? p.REACH_LAMP_X_LFT_IN : p.REACH_LAMP_X_RIG_IN, y);
      const pv::Vec2 out(side == 0 ? p.REACH_LAMP_X_LFT_OUT : p.REACH_LAMP_X_RIG_OUT, y);
      std::vector<pv::FiniteTimeAction*> cycle;
      // One lamp is enough to recolour all of them, once per cycle. Every lamp's cycle must
      // therefore last equally long, or the colours would change in the middle of another lamp's
      // move.
      if (side == 1 && row == 0) cycle.push_back(pv::CallFunc::create(recolour));
      build(row, in, out, cycle);
      // The shared action tag is what StopFigures uses to end an endless cycle without touching
      // the lamp's other actions.
      lamp->runAction(pv::RepeatForever::create(pv::Sequence::create(cycle)), VeskoPlay::kLampDanceAction);
    }
  }
}

// All lamps go in and out together. One cycle takes 2 * move + 1.5 * stay: with 1 and 2 that is 5
// s. `build` captures by reference, which works because DanceEveryLamp calls it before returning.
void VeskoPlay::LAMP_DANCE_HEIKOU(float move, float stay) {
  pv::Log("VeskoPlay::LAMP_DANCE_HEIKOU(%.1f, %.1f)", move, stay);
  LAMP_CHIKA_CHIKA2();
  DanceEveryLamp(
      *this, [this] { LAMP_DANCE_REPLACE_LAMP_IMG_CALLBACK(); },
      [&](int, const pv::Vec2& in, const pv::Vec2& out, std::vector<pv::FiniteTimeAction*>& cycle) {
        cycle.push_back(pv::MoveTo::create(move, in));
        cycle.push_back(pv::DelayTime::create(stay));
        cycle.push_back(pv::MoveTo::create(move, out));
        cycle.push_back(pv::DelayTime::create(stay * 0.5f));
      });
}

void VeskoPlay::LAMP_DANCE_ZIGZAG(float move, float stay) {
  pv::Log("VeskoPlay::LAMP_DANCE_ZIGZAG(%.1f, %.1f)", move, stay);
  LAMP_CHIKA_CHIKA2();
  DanceEveryLamp(
      *this, [this] { LAMP_DANCE_REPLACE_LAMP_IMG_CALLBACK_ZIGZAG(); },
      [&](int row, const pv::Vec2& in, const pv::Vec2& out, std::vector<pv::FiniteTimeAction*>& cycle) {
        auto moveIn = [&] { return pv::EaseIn::create(pv::MoveTo::create(move, in), 2); };
        auto moveOut = [&] { return pv::EaseOut::create(pv::MoveTo::create(move, out), 2); };
        // Both branches add up to the same length and so stay in step. With move 1 and stay 2 the
        // outer rows are in from 1 to 3 s and the middle row from 3 to 5 s.
        if (row != 1) {
          cycle.push_back(moveIn());
          cycle.push_back(pv::DelayTime::create(stay));
          cycle.push_back(moveOut());
          cycle.push_back(pv::DelayTime::create(stay * 0.5f));
        } else {
          // The middle row answers the others.
          cycle.push_back(moveOut());
          cycle.push_back(pv::DelayTime::create(stay * 0.5f));
          cycle.push_back(moveIn());
          cycle.push_back(pv::DelayTime::create(stay));
        }
      });
}

void VeskoPlay::LAMP_DANCE_WAVE1_MAIN(float step, float move, int kind, int pattern) {
  pv::Log("VeskoPlay::LAMP_DANCE_WAVE1_MAIN(%.1f, %.1f, %d, %d)", step, move, kind, pattern);
  // Stored before the starters are set up, because Wave reads it later, when each starter fires.
  LAMP_DANCE_WAVE_TIME = move;
  LAMP_DANCE_REPLACE_LAMP_IMG(pattern);
  LAMP_CHIKA_CHIKA2();
  // Waits on the given lamp, then starts a wave that may belong to another lamp. Its own action
  // tag lets StopFigures cancel a wave that has not begun yet.
  auto starter = [this](pv::Sprite* lamp, float delay, void (VeskoPlay::*wave)(float)) {
    if (!lamp) return;
    lamp->runAction(
        pv::Sequence::create(pv::DelayTime::create(delay), pv::CallFunc::create([this, wave] { (this->*wave)(1); })),
        kLampWaveStarterAction);
  };
  // The delays 0, step and 2 * step make the wave run down the left side from the top. The middle
  // right lamp has the same delay in both kinds.
  starter(REACH_LAMP_LFT_Sp[0], 0, &VeskoPlay::LDANCE_LFT_0);
  starter(REACH_LAMP_LFT_Sp[1], step, &VeskoPlay::LDANCE_LFT_1);
  starter(REACH_LAMP_LFT_Sp[2], 2 * step, &VeskoPlay::LDANCE_LFT_2);
  starter(REACH_LAMP_RIG_Sp[1], step, &VeskoPlay::LDANCE_RIG_1);
  if (kind == 0) {
    starter(REACH_LAMP_RIG_Sp[0], 0, &VeskoPlay::LDANCE_RIG_0);
    starter(REACH_LAMP_RIG_Sp[2], 2 * step, &VeskoPlay::LDANCE_RIG_2);
  } else {
    // The right side runs from the bottom up.
    starter(REACH_LAMP_RIG_Sp[0], 0, &VeskoPlay::LDANCE_RIG_2);
    starter(REACH_LAMP_RIG_Sp[2], 2 * step, &VeskoPlay::LDANCE_RIG_0);
  }
}

// One lamp swinging in and out without rest.
void VeskoPlay::Wave(VeskoPlay& p, pv::Sprite* lamp, float inX, float outX) {
  if (!lamp) return;
  const float y = lamp->getPositionY(), t = p.LAMP_DANCE_WAVE_TIME;
  // A swing in and out takes twice the stored time. It runs under the same tag as the other
  // figures, so the same stop ends it.
  pv::Action* a = pv::RepeatForever::create(
      pv::Sequence::create(pv::MoveTo::create(t, pv::Vec2(inX, y)), pv::MoveTo::create(t, pv::Vec2(outX, y))));
  lamp->runAction(a, VeskoPlay::kLampDanceAction);
}

void VeskoPlay::LDANCE_LFT_0(float) { Wave(*this, REACH_LAMP_LFT_Sp[0], REACH_LAMP_X_LFT_IN, REACH_LAMP_X_LFT_OUT); }
void VeskoPlay::LDANCE_LFT_1(float) { Wave(*this, REACH_LAMP_LFT_Sp[1], REACH_LAMP_X_LFT_IN, REACH_LAMP_X_LFT_OUT); }
void VeskoPlay::LDANCE_LFT_2(float) { Wave(*this, REACH_LAMP_LFT_Sp[2], REACH_LAMP_X_LFT_IN, REACH_LAMP_X_LFT_OUT); }
void VeskoPlay::LDANCE_RIG_0(float) { Wave(*this, REACH_LAMP_RIG_Sp[0], REACH_LAMP_X_RIG_IN, REACH_LAMP_X_RIG_OUT); }
void VeskoPlay::LDANCE_RIG_1(float) { Wave(*this, REACH_LAMP_RIG_Sp[1], REACH_LAMP_X_RIG_IN, REACH_LAMP_X_RIG_OUT); }
void VeskoPlay::LDANCE_RIG_2(float) { Wave(*this, REACH_LAMP_RIG_Sp[2], REACH_LAMP_X_RIG_IN, REACH_LAMP_X_RIG_OUT); }

// Two tags have to be stopped, the figure and the pending starter; a starter left behind would set
// a lamp swinging again after the stop.
void VeskoPlay::StopFigures(VeskoPlay& p) {
  for (int row = 0; row < 3; ++row) {
    for (pv::Sprite* lamp : {p.REACH_LAMP_LFT_Sp[row], p.REACH_LAMP_RIG_Sp[row]}) {
      if (!lamp) continue;
      lamp->stopAllActionsByTag(VeskoPlay::kLampDanceAction);
      lamp->stopAllActionsByTag(VeskoPlay::kLampWaveStarterAction);
    }
  }
}

// Ends the figures and sends the lamps out, but does not stop the blinking, unlike
// LAMP_DANCE_STOP.
void VeskoPlay::LAMP_DANCE_STOP_BONUS() {
  pv::Log("VeskoPlay::LAMP_DANCE_STOP_BONUS()");
  StopFigures(*this);
  LAMP_DANCE_DISAPEAR_ANIMATION(1);
}

void VeskoPlay::LAMP_DANCE_STOP() {
  pv::Log("VeskoPlay::LAMP_DANCE_STOP()");
  StopFigures(*this);
  // The blinking is separate from the figures and needs its own stop.
  LAMP_CHIKA_STOP();
  LAMP_DANCE_DISAPEAR_ANIMATION(1);
}

// Slides every lamp from wherever it is to its outer place in t seconds.
void VeskoPlay::LAMP_DANCE_DISAPEAR_ANIMATION(float t) {
  for (int row = 0; row < 3; ++row) {
    if (pv::Sprite* l = REACH_LAMP_LFT_Sp[row]) {
      // An endless figure still running would keep moving the lamp and work against the slide. The
      // stop is repeated here, so the method also works when called without StopFigures.
      l->stopAllActionsByTag(kLampDanceAction);
      l->runAction(pv::MoveTo::create(t, pv::Vec2(REACH_LAMP_X_LFT_OUT, l->getPositionY())));
    }
    if (pv::Sprite* r = REACH_LAMP_RIG_Sp[row]) {
      r->stopAllActionsByTag(kLampDanceAction);
      r->runAction(pv::MoveTo::create(t, pv::Vec2(REACH_LAMP_X_RIG_OUT, r->getPositionY())));
    }
  }
}
