// The animal gallery: the picture with its caption, the zoom-and-fade changes, the light rays and
// the magic circle under a sealed animal.
#include <cstdio>

#include "collection/razov_zukan.h"
#include "platform/engine.h"

namespace {

// Action tag of the picture's and caption's change steps, so a new step replaces a late one.
constexpr int kChangeTag = 1;

std::string Numbered(const char* format, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

}  // namespace

// The range test comes first, so an index outside 0 to kAnimalCount - 1 counts as not owned and
// never reaches the flag array.
bool RazovZukan::IsAnimalOwned(int n) const { return n >= 0 && n < kAnimalCount && SYS_GET_GACHA_CHARA_FLG[n] == 1; }

// Without pVeskoData even an owned animal falls back to the seal picture, which is the same file
// for every index.
std::string RazovZukan::AnimalPictureFile(int n) const {
  if (IsAnimalOwned(n) && pVeskoData) return pVeskoData->GET_File_NAME_UKIYOE(n);
  return "MAHOUJIN_FUIN_TXT.png";
}

std::string RazovZukan::AnimalCaptionFile(int n) const {
  if (IsAnimalOwned(n) && pVeskoData) return pVeskoData->GET_File_NAME_UKIYOE_TXT(n);
  // Indexes start at 0 but the numbered captions at 1, so index 0 gives MAHOUJIN_ANI_NO_01.png.
  return Numbered("MAHOUJIN_ANI_NO_%02d.png", n + 1);
}

// Looks both sprites up by tag on each call, the caption as a child of the picture. Either output
// can be null on failure, so a caller must stop on false. The caller argument only names the step
// in the log.
bool RazovZukan::AnimalNodes(const char* caller, pv::Sprite** picture, pv::Sprite** caption) {
  *picture = dynamic_cast<pv::Sprite*>(getChildByTag(kTagAnimal));
  *caption = *picture ? dynamic_cast<pv::Sprite*>((*picture)->getChildByTag(kTagFace)) : nullptr;
  if (!*picture || !*caption) {
    pv::Log("RazovZukan::%s() NULL ERR RETURN _/_/_/", caller);
    return false;
  }
  return true;
}

// Sets the place that the rays, the magic circle and the disc frame read, so it has to run before
// MakeGuragira, MAGIC_frame_Make and CD_frame_Make. These values are set even if the picture then
// fails to load. Both sprites start invisible and wait for a fade-in step.
void RazovZukan::makeUkiyoeAnimal() {
  const float W = WIN_SIZE.width, H = WIN_SIZE.height;
  const float f = ASPECT_TYPE == 1 ? 0.9f : ASPECT_TYPE == 2 ? 1.0f : 1.14f;
  UKIYOE_X = W * 0.5f;
  UKIYOE_Y = H * 0.54f;
  UKIYOE_SCALE = W / 640.0f * f;
  // The picture counts as 0.8 of its width high.
  const float bottom = UKIYOE_Y - (W * f * 0.8f) * 0.5f;
  // Midway between BNR_BTM_TOP_Y and the picture's lower edge. With W 640, H 1000 and f 1.0 that
  // edge is 540 - 256 = 284, so a BNR_BTM_TOP_Y of 100 gives 192.
  BTN_ROW_Y = (BNR_BTM_TOP_Y + bottom) * 0.5f;
  NOW_ANIMAL_NO = 0;
  CHG_LOCK_FLG = 0;
  CF_TIME = 0.2f;

  pv::Sprite* picture = pv::Sprite::create(AnimalPictureFile(0));
  if (!picture) {
    pv::Log("RazovZukan::makeUkiyoeAnimal() picture NULL");
    return;
  }
  picture->setPosition(UKIYOE_X, UKIYOE_Y);
  picture->setScale(UKIYOE_SCALE);
  picture->setColor(pv::Color3B(255, 255, 255));
  picture->setOpacity(0);
  addChild(picture, kTagAnimal, kTagAnimal);
  if (pv::Sprite* caption = pv::Sprite::create(AnimalCaptionFile(0))) {
    // In the picture's own space, so the caption scales with it. The slide in FadeOnSteps ends at
    // this same point.
    caption->setPosition(320, 320);
    caption->setScale(1.0f);
    caption->setOpacity(0);
    picture->addChild(caption, kTagFace, kTagFace);
  } else {
    pv::Log("RazovZukan::makeUkiyoeAnimal() ANIMAL_TXT_Sp NULL");
  }
}

// Loads the files for NOW_ANIMAL_NO, so the index must be moved first. In a change it runs between
// fade-out and fade-in, while the picture's opacity is 0 and the swap cannot be seen.
void RazovZukan::CF_IMAGE_CHANGE() {
  pv::Sprite* picture = dynamic_cast<pv::Sprite*>(getChildByTag(kTagAnimal));
  if (!picture) {
    pv::Log("RazovZukan::CF_IMAGE_CHANGE() NULL ERR RETURN _/_/_/");
    return;
  }
  pv::Sprite* caption = dynamic_cast<pv::Sprite*>(picture->getChildByTag(kTagFace));
  if (!caption) {
    pv::Log("RazovZukan::CF_IMAGE_CHANGE() ANIMAL_TXT_Sp NULL ERR RETURN _/_/_/");
    return;
  }
  // Swapped in place: the sprites keep their first picture's size.
  picture->setTexture(AnimalPictureFile(NOW_ANIMAL_NO));
  caption->setTexture(AnimalCaptionFile(NOW_ANIMAL_NO));
  picture->setColor(pv::Color3B(255, 255, 255));
  // Undoes the hiding done by the fade-out step. A caller that wants the caption hidden, like
  // SPECIAL_MOVIE_RESTART, must clear the opacity after this call.
  caption->setOpacity(255);
}

// The picture grows to four times its scale while fading, and CF_BIG_FADEON then brings the next
// one up from a quarter, so both halves of a forward change seem to move towards the viewer.
void RazovZukan::CF_BIG_FADEOFF() {
  pv::Sprite *picture, *caption;
  if (!AnimalNodes("CF_BIG_FADEOFF", &picture, &caption)) return;
  picture->stopAllActionsByTag(kChangeTag);
  caption->stopAllActionsByTag(kChangeTag);
  picture->runAction(pv::Spawn::create(pv::ScaleTo::create(CF_TIME, UKIYOE_SCALE * 4), pv::FadeTo::create(CF_TIME, 0)),
                     kChangeTag);
  caption->setOpacity(0);
}

// The opposite movement, for going back: this one shrinks to a quarter and CF_SML_FADEON starts
// the next at four times. StartMusicMode also uses it alone, to clear the place for the disc.
void RazovZukan::CF_SML_FADEOFF() {
  pv::Sprite *picture, *caption;
  if (!AnimalNodes("CF_SML_FADEOFF", &picture, &caption)) return;
  picture->stopAllActionsByTag(kChangeTag);
  caption->stopAllActionsByTag(kChangeTag);
  picture->runAction(
      pv::Spawn::create(pv::ScaleTo::create(CF_TIME, UKIYOE_SCALE * 0.25f), pv::FadeTo::create(CF_TIME, 0)),
      kChangeTag);
  caption->runAction(pv::FadeTo::create(0, 0), kChangeTag);
}

// The fade-ins differ in where the picture's scale starts and where the caption slides in from.
namespace {

// The zero-length steps set the starting values, then the timed ones run side by side to the
// resting values. With UKIYOE_SCALE 1, a forward change scales from 0.25 to 1 while the caption
// slides from x 1280 to 320; going back, the scale starts at 4 and the caption at -1280.
void FadeOnSteps(pv::Sprite* picture, pv::Sprite* caption, float scale, float fromScale, float captionFromX, float time,
                 uint8_t target) {
  picture->stopAllActionsByTag(kChangeTag);
  caption->stopAllActionsByTag(kChangeTag);
  picture->runAction(
      pv::Spawn::create(pv::Sequence::create(pv::ScaleTo::create(0, fromScale), pv::ScaleTo::create(time, scale)),
                        pv::Sequence::create(pv::FadeTo::create(0, 0), pv::FadeTo::create(time, target))),
      kChangeTag);
  caption->setOpacity(255);
  caption->runAction(pv::Sequence::create(pv::MoveTo::create(0, pv::Vec2(captionFromX, 320)),
                                          pv::EaseOut::create(pv::MoveTo::create(time, pv::Vec2(320, 320)), 5)),
                     kChangeTag);
}

}  // namespace

void RazovZukan::CF_BIG_FADEON() {
  pv::Sprite *picture, *caption;
  if (!AnimalNodes("CF_BIG_FADEON", &picture, &caption)) return;
  const bool owned = IsAnimalOwned(NOW_ANIMAL_NO);
  // A sealed animal stops at NOT_OPEN_ALPHA, which must lie in 0 to 255 to survive the cast.
  const uint8_t target = owned ? 255 : static_cast<uint8_t>(NOT_OPEN_ALPHA);
  FadeOnSteps(picture, caption, UKIYOE_SCALE, UKIYOE_SCALE * 0.25f, 1280, CF_TIME, target);
  // The circle moves as the fade-in starts: out of the window for an owned animal, under the
  // picture for a sealed one.
  if (owned)
    MAGIC_TOUMEI_CHG();
  else
    MAGIC_FUTOUMEI_CHG();
}

void RazovZukan::CF_SML_FADEON() {
  pv::Sprite *picture, *caption;
  if (!AnimalNodes("CF_SML_FADEON", &picture, &caption)) return;
  const bool owned = IsAnimalOwned(NOW_ANIMAL_NO);
  const uint8_t target = owned ? 255 : static_cast<uint8_t>(NOT_OPEN_ALPHA);
  FadeOnSteps(picture, caption, UKIYOE_SCALE, UKIYOE_SCALE * 4, -1280, CF_TIME, target);
  if (owned)
    MAGIC_TOUMEI_CHG();
  else
    MAGIC_FUTOUMEI_CHG();
}

// The delay stands in the scale and the fade sequence alike, so the two stay in step. The circle
// is placed at once, without waiting for it.
void RazovZukan::CF_BIG_FADEON_START(float delay) {
  pv::Sprite *picture, *caption;
  if (!AnimalNodes("CF_BIG_FADEON_START", &picture, &caption)) return;
  const bool owned = IsAnimalOwned(NOW_ANIMAL_NO);
  const uint8_t target = owned ? 255 : static_cast<uint8_t>(NOT_OPEN_ALPHA);
  picture->stopAllActionsByTag(kChangeTag);
  caption->stopAllActionsByTag(kChangeTag);
  picture->runAction(
      pv::Spawn::create(pv::Sequence::create(pv::DelayTime::create(delay), pv::ScaleTo::create(0, UKIYOE_SCALE * 0.25f),
                                             pv::ScaleTo::create(CF_TIME, UKIYOE_SCALE)),
                        pv::Sequence::create(pv::DelayTime::create(delay), pv::FadeTo::create(0, 0),
                                             pv::FadeTo::create(CF_TIME, target))),
      kChangeTag);
  // An owned animal's caption does not slide here; it appears in one step when the picture is
  // done. With delay 1.0 and CF_TIME 0.2 that is after 1.2 seconds.
  if (owned) {
    caption->runAction(pv::Sequence::create(pv::DelayTime::create(delay), pv::FadeTo::create(0, 0),
                                            pv::DelayTime::create(CF_TIME), pv::FadeTo::create(0, 255)),
                       kChangeTag);
  } else {
    // A sealed first picture keeps its caption hidden until the first change.
    caption->setOpacity(0);
  }
  if (owned)
    MAGIC_TOUMEI_CHG();
  else
    MAGIC_FUTOUMEI_CHG();
}

// Runs as the last step of a picture change. Code that stops that sequence early must clear the
// lock itself, or later presses stay refused.
void RazovZukan::CF_IMAGE_CHANGE_UNLOCK() { CHG_LOCK_FLG = 0; }

// CHG_LOCK_FLG is shared with the song change and the music button, so none of them can start
// while another change is sliding. A picture change holds it for twice CF_TIME, 0.4 seconds at
// 0.2.
void RazovZukan::Push_FF_Animal() {
  if (CHG_LOCK_FLG == 1) {
    pv::Log("RazovZukan::Push_FF_Animal() LOCK RETURN _/_/_/");
    return;
  }
  pv::Node* picture = getChildByTag(kTagAnimal);
  if (!picture) {
    pv::Log("RazovZukan::Push_FF_Animal() NULL ERR RETURN _/_/_/");
    return;
  }
  // Taken only once the picture is known to exist, because the step that releases it runs on the
  // picture.
  CHG_LOCK_FLG = 1;
  // The last index wraps to 0. The old picture stays on show until CF_IMAGE_CHANGE reads the new
  // index.
  NOW_ANIMAL_NO = NOW_ANIMAL_NO > kAnimalCount - 2 ? 0 : NOW_ANIMAL_NO + 1;
  // Run without kChangeTag: the fade steps it calls stop everything under that tag, and would end
  // this sequence before the unlock.
  picture->runAction(pv::Sequence::create(
      pv::CallFunc::create([this] { CF_BIG_FADEOFF(); }), pv::DelayTime::create(CF_TIME),
      pv::CallFunc::create([this] { CF_IMAGE_CHANGE(); }), pv::CallFunc::create([this] { CF_BIG_FADEON(); }),
      pv::DelayTime::create(CF_TIME), pv::CallFunc::create([this] { CF_IMAGE_CHANGE_UNLOCK(); })));
}

void RazovZukan::Push_RR_Animal() {
  if (CHG_LOCK_FLG == 1) {
    pv::Log("RazovZukan::Push_RR_Animal() LOCK RETURN _/_/_/");
    return;
  }
  pv::Node* picture = getChildByTag(kTagAnimal);
  if (!picture) {
    pv::Log("RazovZukan::Push_RR_Animal() NULL ERR RETURN _/_/_/");
    return;
  }
  CHG_LOCK_FLG = 1;
  NOW_ANIMAL_NO = NOW_ANIMAL_NO < 1 ? kAnimalCount - 1 : NOW_ANIMAL_NO - 1;
  picture->runAction(pv::Sequence::create(
      pv::CallFunc::create([this] { CF_SML_FADEOFF(); }), pv::DelayTime::create(CF_TIME),
      pv::CallFunc::create([this] { CF_IMAGE_CHANGE(); }), pv::CallFunc::create([this] { CF_SML_FADEON(); }),
      pv::DelayTime::create(CF_TIME), pv::CallFunc::create([this] { CF_IMAGE_CHANGE_UNLOCK(); })));
}

void RazovZukan::MakeGuragira(int) {
  SENKOU_SCALE = WIN_SIZE.width * 3.0f / 800.0f;
  struct Ray {
    const char* file;
    int tag;
    pv::NodeRef<pv::Sprite>* field;
  };
  for (const Ray& r : {Ray{"SENKOU_LIGHT_1.png", kTagLight1, &SENKOU_LIGHT_1_Sp},
                       Ray{"SENKOU_LIGHT_2.png", kTagLight2, &SENKOU_LIGHT_2_Sp}}) {
    pv::Sprite* ray = pv::Sprite::create(r.file);
    *r.field = ray;
    // The field already holds null here, which is how GIRAGIRA_START and GIRAGIRA_STOP notice a
    // missing ray.
    if (!ray) {
      pv::Log("RazovZukan::MakeGuragira() %s NULL", r.file);
      continue;
    }
    ray->setPosition(UKIYOE_X, UKIYOE_Y);
    ray->setScale(SENKOU_SCALE);
    ray->setOpacity(0);
    addChild(ray, r.tag, r.tag);
  }
}

// The periods differ so that the rays glitter out of step: the first turns in 2.2 seconds and
// fades in steps of 1.0, the second in 3.4 and 0.35. Tags 1 to 3 are the ones GIRAGIRA_STOP looks
// for.
void RazovZukan::GIRAGIRA_START(float) {
  if (!SENKOU_LIGHT_1_Sp || !SENKOU_LIGHT_2_Sp) {
    pv::Log("RazovZukan::GIRAGIRA_START() SENKOU_LIGHT NULL RETURN");
    return;
  }
  const float s = SENKOU_SCALE;
  struct Glitter {
    pv::Sprite* ray;
    float fade, turn, scaleA, timeA, scaleB, timeB;
  };
  for (const Glitter& g : {Glitter{SENKOU_LIGHT_1_Sp, 2.0f * 0.5f, 2.2f, 0.8f, 0.6f * 0.5f, 1.4f, 0.6f * 0.5f},
                           Glitter{SENKOU_LIGHT_2_Sp, 0.7f * 0.5f, 3.4f, 1.6f, 0.6f * 0.3f, 0.7f, 0.6f * 0.4f}}) {
    g.ray->runAction(pv::RepeatForever::create(
                         pv::Sequence::create(pv::FadeTo::create(g.fade, 100), pv::FadeTo::create(g.fade, 255))),
                     1);
    g.ray->runAction(pv::RepeatForever::create(pv::RotateBy::create(g.turn, 360)), 2);
    g.ray->runAction(pv::RepeatForever::create(pv::Sequence::create(pv::ScaleTo::create(g.timeA, s * g.scaleA),
                                                                    pv::ScaleTo::create(g.timeB, s * g.scaleB))),
                     3);
  }
}

void RazovZukan::GIRAGIRA_STOP() {
  if (!SENKOU_LIGHT_1_Sp || !SENKOU_LIGHT_2_Sp) {
    pv::Log("RazovZukan::GIRAGIRA_STOP() SENKOU_LIGHT NULL RETURN");
    return;
  }
  for (pv::Sprite* ray : {SENKOU_LIGHT_1_Sp, SENKOU_LIGHT_2_Sp}) {
    for (int tag : {1, 2, 3}) ray->stopAllActionsByTag(tag);
    // Must follow the stops, or the endless fade would bring the ray back. Angle and scale stay
    // where they were.
    ray->runAction(pv::FadeTo::create(0, 0), 1);
  }
}

// The circle is hidden by parking its frame half a window height below the window, not by fading,
// so its endless actions keep running and showing it is only a move.
void RazovZukan::MAGIC_frame_Make() {
  const float W = WIN_SIZE.width, H = WIN_SIZE.height;
  MAGIC_FUTOUMEI_X = UKIYOE_X;
  MAGIC_FUTOUMEI_Y = UKIYOE_Y - W * 0.25f;
  MAGIC_TOUMEI_X = UKIYOE_X;
  MAGIC_TOUMEI_Y = -H * 0.5f;

  MAGIC_frame = pv::Node::create();
  MAGIC_frame->setAnchorPoint(pv::Vec2(0.5f, 0.5f));
  MAGIC_frame->setScale(1.0f, 0.5f);  // the circle lies flat
  MAGIC_frame->setPosition(MAGIC_TOUMEI_X, MAGIC_TOUMEI_Y);
  addChild(MAGIC_frame, kTagMagic, kTagMagic);
  // Set before the repeating steps below, which read both values.
  MAHOJIN_FADE_TIME = 1.0f;
  MAHOJIN_NO = 1;

  pv::Sprite* base = pv::Sprite::create("MAHOUJIN_EFF.png");
  if (!base) {
    pv::Log("RazovZukan::MAGIC_frame_Make() MAHOUJIN_EFF NULL");
    return;
  }
  base->setPosition(0, 0);
  base->setScale(W / 640.0f);
  base->setOpacity(255);
  MAGIC_frame->addChild(base, 1, 1);
  // The spin is on the base and the flattening on its parent, so the circle turns within its flat
  // plane instead of swinging round as an ellipse.
  base->runAction(
      pv::RepeatForever::create(pv::Sequence::create(pv::DelayTime::create(0), pv::RotateBy::create(4.0f, -360))));
  base->runAction(pv::RepeatForever::create(
      pv::Sequence::create(pv::DelayTime::create(0), pv::FadeTo::create(1.5f, 50), pv::FadeTo::create(1.5f, 255))));

  pv::Sprite* lower = pv::Sprite::create("MAHOUJIN_01.png");
  pv::Sprite* upper = pv::Sprite::create("MAHOUJIN_02.png");
  if (!lower || !upper) {
    pv::Log("RazovZukan::MAGIC_frame_Make() MAHOUJIN picture NULL");
    return;
  }
  lower->setPosition(320, 320);
  upper->setPosition(320, 320);
  lower->setOpacity(255);
  upper->setOpacity(0);
  base->addChild(lower, 1, 1);
  base->addChild(upper, 2, 2);
  // Lower and upper make an endless cross-fade. With MAHOJIN_NO 1 the lower shows 01, the upper
  // fades in 02 over it and the number becomes 2; a second later the lower takes 02 and the upper
  // starts on 03. This relies on MAHOJIM_CHG1 reading the number before MAHOJIM_CHG2 advances it.
  lower->runAction(pv::RepeatForever::create(pv::Sequence::create(pv::CallFunc::create([this] { MAHOJIM_CHG1(); }),
                                                                  pv::DelayTime::create(MAHOJIN_FADE_TIME))));
  upper->runAction(pv::RepeatForever::create(pv::Sequence::create(pv::CallFunc::create([this] { MAHOJIM_CHG2(); }),
                                                                  pv::DelayTime::create(MAHOJIN_FADE_TIME))));
}

namespace {

pv::Sprite* CirclePicture(pv::Node* frame, int tag) {
  pv::Node* base = frame ? frame->getChildByTag(1) : nullptr;
  return base ? dynamic_cast<pv::Sprite*>(base->getChildByTag(tag)) : nullptr;
}

}  // namespace

void RazovZukan::MAHOJIM_CHG1() {
  pv::Sprite* lower = CirclePicture(MAGIC_frame, 1);
  if (!lower) {
    pv::Log("RazovZukan::MAHOJIM_CHG1() mg1_circle_sp NULL");
    return;
  }
  lower->setTexture(Numbered("MAHOUJIN_%02d.png", MAHOJIN_NO));
}

void RazovZukan::MAHOJIM_CHG2() {
  pv::Sprite* upper = CirclePicture(MAGIC_frame, 2);
  if (!upper) {
    pv::Log("RazovZukan::MAHOJIM_CHG2() mg2_circle_sp NULL");
    return;
  }
  // Eleven pictures in a ring: after 11 comes 1, both here and in the stored number below.
  const int next = MAHOJIN_NO == 11 ? 1 : MAHOJIN_NO + 1;
  upper->setOpacity(0);
  upper->setTexture(Numbered("MAHOUJIN_%02d.png", next));
  // Only the fade carries tag 1; the untagged repeating sequence that calls this method goes on.
  upper->stopAllActionsByTag(1);
  upper->runAction(pv::FadeTo::create(MAHOJIN_FADE_TIME, 255), 1);
  MAHOJIN_NO = MAHOJIN_NO > 10 ? 1 : MAHOJIN_NO + 1;
}

void RazovZukan::MAGIC_TOUMEI_CHG() {
  if (!MAGIC_frame) return;
  MAGIC_frame->setPosition(MAGIC_TOUMEI_X, MAGIC_TOUMEI_Y);
}

void RazovZukan::MAGIC_FUTOUMEI_CHG() {
  if (!MAGIC_frame) return;
  MAGIC_frame->setPosition(MAGIC_FUTOUMEI_X, MAGIC_FUTOUMEI_Y);
}
