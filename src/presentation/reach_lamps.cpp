// The six reach lamps beside the reel window: out of sight, in on a reach, the hit line on a hit.
#include <string>

#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/physics_body.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// Colours top to bottom; the right column tells the two layouts apart.
constexpr char kStandard[3] = {'B', 'Y', 'P'};
// Only the outer rows differ from kStandard. The left column keeps kStandard throughout, so with
// the standard right column equal colours face each other along the rows, and with this one they
// meet along the diagonals. The middle row matches either way.
constexpr char kMirrored[3] = {'P', 'Y', 'B'};

// 'L', 'B' and unlit give LAMP_L_B_OFF.png; lit gives LAMP_L_B.png.
std::string LampPicture(char side, char colour, bool lit) {
  std::string name = "LAMP_";
  name += side;
  name += '_';
  name += colour;
  if (!lit) name += "_OFF";
  return name + ".png";
}

}  // namespace

// A lamp always shows its unlit picture; the overlay on top shows lit or unlit, so it decides.
void VeskoPlay::SetLampPictures(VeskoPlay& p, const char* rightColours, const bool litL[3], const bool litR[3]) {
  for (int row = 0; row < 3; ++row) {
    // Only the right column's colours vary; `rightColours` must hold three entries. Each sprite is
    // checked by itself because Make_Reach_LAMP can leave single ones null.
    const char lc = kStandard[row], rc = rightColours[row];
    if (p.REACH_LAMP_LFT_Sp[row]) p.REACH_LAMP_LFT_Sp[row]->setTexture(LampPicture('L', lc, false));
    if (p.REACH_LAMP_RIG_Sp[row]) p.REACH_LAMP_RIG_Sp[row]->setTexture(LampPicture('R', rc, false));
    if (p.REACH_LAMP_LFT_ON_Sp[row]) p.REACH_LAMP_LFT_ON_Sp[row]->setTexture(LampPicture('L', lc, litL[row]));
    if (p.REACH_LAMP_RIG_ON_Sp[row]) p.REACH_LAMP_RIG_ON_Sp[row]->setTexture(LampPicture('R', rc, litR[row]));
  }
}

// Overlays are created transparent and LAMP_CHIKA_STOP makes them transparent again, so new
// overlay pictures stay unseen until this raises them.
void VeskoPlay::ShowOverlays(VeskoPlay& p) {
  for (int row = 0; row < 3; ++row) {
    if (p.REACH_LAMP_LFT_ON_Sp[row]) p.REACH_LAMP_LFT_ON_Sp[row]->setOpacity(255);
    if (p.REACH_LAMP_RIG_ON_Sp[row]) p.REACH_LAMP_RIG_ON_Sp[row]->setOpacity(255);
  }
}

// Only x changes: the height is read from the lamp at the time of the call. A lamp that was not
// created is skipped.
static void MoveLamp(pv::Sprite* lamp, float x, float t) {
  if (lamp) lamp->runAction(pv::MoveTo::create(t, pv::Vec2(x, lamp->getPositionY())));
}

// Builds each lamp outside the window with an overlay and a physics body as its children, so
// moving the lamp moves all three. REACH_LAMP_SIZE, REACH_LAMP_Y and WIN_SIZE must be set
// beforehand. If a lamp's picture fails to load, its overlay and body stay null too, and the other
// lamps are still built.
void VeskoPlay::Make_Reach_LAMP() {
  const float s = REACH_LAMP_SIZE;
  pv::Log("VeskoPlay::Make_Reach_LAMP() size=%.1f y=%.1f/%.1f/%.1f", s, REACH_LAMP_Y[0], REACH_LAMP_Y[1],
          REACH_LAMP_Y[2]);
  // For a size of 100 and a window 640 wide, the lamps stand at 16 and 624 when in, and at -100
  // and 740 when out.
  REACH_LAMP_X_LFT_IN = 0.16f * s;
  REACH_LAMP_X_RIG_IN = WIN_SIZE.width - 0.16f * s;
  REACH_LAMP_X_LFT_OUT = -s;
  REACH_LAMP_X_RIG_OUT = WIN_SIZE.width + s;

  for (int row = 0; row < 3; ++row) {
    const char colour = kStandard[row];
    pv::Sprite* lamps[2] = {pv::Sprite::create(LampPicture('L', colour, false)),
                            pv::Sprite::create(LampPicture('R', colour, false))};
    const char sides[2] = {'L', 'R'};
    const float xs[2] = {REACH_LAMP_X_LFT_OUT, REACH_LAMP_X_RIG_OUT};
    const int tags[2] = {kReachLampLftTag + row, kReachLampRigTag + row};
    const int bodyTags[2] = {kReachLampLftBodyTag + row, kReachLampRigBodyTag + row};
    pv::Sprite* overlays[2] = {};
    pv::Sprite* bodies[2] = {};
    for (int side = 0; side < 2; ++side) {
      pv::Sprite* lamp = lamps[side];
      if (!lamp) {
        pv::Log("VeskoPlay::Make_Reach_LAMP() no lamp picture %c%d", sides[side], row);
        continue;
      }
      lamp->setPosition(xs[side], REACH_LAMP_Y[row]);
      // A picture 300 units wide comes out `s` wide: a size of 150 gives a scale of 0.5. The
      // children's 150, 150 is the middle of such a picture, in the lamp's own unscaled units.
      lamp->setScale(s / 300);
      addChild(lamp, tags[side], tags[side]);

      overlays[side] = pv::Sprite::create(LampPicture(sides[side], colour, true));
      if (overlays[side]) {
        overlays[side]->setPosition(150, 150);
        // The overlay carries the lit picture from the start but is transparent, so the lamp looks
        // unlit until a picture change or a blink raises it.
        overlays[side]->setOpacity(0);
        lamp->addChild(overlays[side], 1, 1);
      }

      // The payout's balls bounce off the lamps wherever they stand, so the body follows the lamp.
      bodies[side] = pv::Sprite::create(LampPicture(sides[side], 'P', true));
      if (bodies[side]) {
        pv::Sprite* body = bodies[side];
        body->setPosition(150, 150);
        body->setScale(0.9f);
        body->setRotation(side == 0 ? 5.0f : -5.0f);
        // The body's picture is never meant to be seen: the sprite is there to carry the box and
        // to give it its size.
        body->setOpacity(0);
        const pv::Size size = body->getContentSize();
        // Half the width and half the height, so the box covers a quarter of the picture's area.
        pv::PhysicsBody* box = pv::PhysicsBody::createBox(pv::Size(size.width / 2, size.height / 2));
        box->setMass(1);
        // A body that is not dynamic is not pushed away by what hits it; it goes only where its
        // lamp goes.
        box->setDynamic(false);
        body->setPhysicsBody(box);
        lamp->addChild(body, bodyTags[side], bodyTags[side]);
      }
    }
    REACH_LAMP_LFT_Sp[row] = lamps[0];
    REACH_LAMP_RIG_Sp[row] = lamps[1];
    REACH_LAMP_LFT_ON_Sp[row] = overlays[0];
    REACH_LAMP_RIG_ON_Sp[row] = overlays[1];
    REACH_LAMP_LFT_BODY_Sp[row] = bodies[0];
    REACH_LAMP_RIG_BODY_Sp[row] = bodies[1];
  }
}

void VeskoPlay::LAMP_APEAR_ANIMATION(float t) {
  pv::Log("VeskoPlay::LAMP_APEAR_ANIMATION(%.2f)", t);
  // The pictures come first because changing them also sets the overlays to full opacity. The
  // blink started next then fades the right pictures from there.
  CHANGE_LAMP_IMG_FOR_RPTN(GET_REACH_PTN());
  LAMP_CHIKA_CHIKA1();
  for (int row = 0; row < 3; ++row) {
    MoveLamp(REACH_LAMP_LFT_Sp[row], REACH_LAMP_X_LFT_IN, t);
    MoveLamp(REACH_LAMP_RIG_Sp[row], REACH_LAMP_X_RIG_IN, t);
  }
}

void VeskoPlay::LAMP_DISAPEAR_ANIMATION(float t) {
  pv::Log("VeskoPlay::LAMP_DISAPEAR_ANIMATION(%.2f)", t);
  // The blink has to end before the pictures change, or its fades would keep overriding the
  // opacity that ShowOverlays sets.
  LAMP_CHIKA_STOP();
  const int pattern = GET_REACH_PTN();
  // Patterns 1 and 2 pass 0, which keeps the standard right column they were shown with. The rest
  // pass -1 for the mirrored one. Neither value lights a lamp.
  CHANGE_LAMP_IMG_FOR_RPTN(pattern == 1 || pattern == 2 ? 0 : -1);
  for (int row = 0; row < 3; ++row) {
    MoveLamp(REACH_LAMP_LFT_Sp[row], REACH_LAMP_X_LFT_OUT, t);
    MoveLamp(REACH_LAMP_RIG_Sp[row], REACH_LAMP_X_RIG_OUT, t);
  }
}

void VeskoPlay::LAMP_DISAPEAR_ANIMATION_DELAY(float dt) { LAMP_DISAPEAR_ANIMATION(3); }

void VeskoPlay::LAMP_DISAPEAR_ANIMATION_HIT(float t) {
  pv::Log("VeskoPlay::LAMP_DISAPEAR_ANIMATION_HIT(%.2f) line=%d", t, ATARI_PTN_BF);
  LAMP_CHIKA_STOP();
  CHANGE_LAMP_IMG_FOR_ATARI_PTN(ATARI_PTN_BF);
  bool inL[3] = {false, false, false}, inR[3] = {false, false, false};
  switch (ATARI_PTN_BF) {
    case 0: inL[0] = inR[0] = true; break;
    case 1: inL[1] = inR[1] = true; break;
    case 2: inL[2] = inR[2] = true; break;
    case 3: inL[2] = inR[0] = true; break;
    case 4: inL[0] = inR[2] = true; break;
    default: break;
  }
  for (int row = 0; row < 3; ++row) {
    MoveLamp(REACH_LAMP_LFT_Sp[row], inL[row] ? REACH_LAMP_X_LFT_IN : REACH_LAMP_X_LFT_OUT, t);
    MoveLamp(REACH_LAMP_RIG_Sp[row], inR[row] ? REACH_LAMP_X_RIG_IN : REACH_LAMP_X_RIG_OUT, t);
  }
}

// Patterns 1 and 2 light one row, and the standard layout gives that row the same colour on both
// sides. Pattern 3 lights all six in the mirrored layout. Pattern 0 and unlisted values differ
// only in the right column's colours, with nothing lit.
void VeskoPlay::CHANGE_LAMP_IMG_FOR_RPTN(int pattern) {
  bool litL[3] = {false, false, false}, litR[3] = {false, false, false};
  const char* right = kMirrored;
  switch (pattern) {
    case 0: right = kStandard; break;
    case 1:
      right = kStandard;
      litL[0] = litR[0] = true;
      break;
    case 2:
      right = kStandard;
      litL[2] = litR[2] = true;
      break;
    case 3:
      for (int row = 0; row < 3; ++row) litL[row] = litR[row] = true;
      break;
    default: break;
  }
  SetLampPictures(*this, right, litL, litR);
  ShowOverlays(*this);
}

void VeskoPlay::CHANGE_LAMP_IMG_FOR_ATARI_PTN(int line) {
  bool litL[3] = {false, false, false}, litR[3] = {false, false, false};
  const char* right = kMirrored;
  bool known = true;
  switch (line) {
    case 0:
      right = kStandard;
      litL[0] = litR[0] = true;
      break;
    case 1: litL[1] = litR[1] = true; break;
    case 2:
      right = kStandard;
      litL[2] = litR[2] = true;
      break;
    case 3: litL[2] = litR[0] = true; break;  // both purple
    case 4: litL[0] = litR[2] = true; break;  // both blue
    default: known = false; break;
  }
  if (known)
    SetLampPictures(*this, right, litL, litR);
  else
    pv::Log("CHANGE_LAMP_IMG_FOR_ATARI_PTN  -1:ハズレ など状態異常 _/_/_/_/_/");
  RAZOV_TOP_LMP_ON(0);
  // Runs for an unknown line as well, so the overlays then turn opaque with the pictures they last
  // had.
  ShowOverlays(*this);
}

// One random bit chooses between the two top lamp blinks; both get the same 0.1814 that times the
// overlays' fades.
void VeskoPlay::LAMP_CHIKA_CHIKA1() {
  if (pv::Random32() & 1u)
    RAZOV_TOP_LMP_BLINK2_START(1, 0.1814f);
  else
    RAZOV_TOP_LMP_BLINK_START(1, 0.1814f);
  LAMP_CHIKA_CHIKA2();
}

void VeskoPlay::LAMP_CHIKA_CHIKA2() {
  pv::Sprite* overlays[6] = {REACH_LAMP_LFT_ON_Sp[0], REACH_LAMP_LFT_ON_Sp[1], REACH_LAMP_LFT_ON_Sp[2],
                             REACH_LAMP_RIG_ON_Sp[0], REACH_LAMP_RIG_ON_Sp[1], REACH_LAMP_RIG_ON_Sp[2]};
  for (pv::Sprite* o : overlays) {
    if (!o) continue;
    // One cycle is two fades of 0.1814 s, about 0.36 s. The overlays each get an action of their
    // own, under the tag LAMP_CHIKA_STOP looks for.
    pv::Action* blink = pv::RepeatForever::create(
        pv::Sequence::create(pv::FadeTo::create(0.1814f, 255), pv::FadeTo::create(0.1814f, 0)));
    o->runAction(blink, kLampBlinkAction);
  }
}

void VeskoPlay::LAMP_CHIKA_STOP() {
  RAZOV_TOP_LMP_BLINK_STOP();
  pv::Sprite* overlays[6] = {REACH_LAMP_LFT_ON_Sp[0], REACH_LAMP_LFT_ON_Sp[1], REACH_LAMP_LFT_ON_Sp[2],
                             REACH_LAMP_RIG_ON_Sp[0], REACH_LAMP_RIG_ON_Sp[1], REACH_LAMP_RIG_ON_Sp[2]};
  // Every dance of a bonus adds a blink: all of them go.
  for (pv::Sprite* o : overlays) {
    if (!o) continue;
    o->stopAllActionsByTag(kLampBlinkAction);
    // A blink can be stopped halfway through a fade, so the opacity is set outright; the unlit
    // lamp beneath then shows.
    o->setOpacity(0);
  }
}
