// Spot animations on the dot display: the win call after a hit, the round spot and the freeze spot.
#include <cstdio>
#include <string>

#include "common/picture_name.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// Builds and animates a layered scene of background, effect, tile, woman and word on the dot
// display. Each start method picks the pictures, has MakeSpot create the sprites at their start
// places in the shared SPOT fields, and then runs actions on them. The round spot and the win call
// end through a callback after the word's last blink. The freeze spot stands until
// BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON_STOP slides it up. These endings all lead to
// BONUS_ROUND_SPOT_ANIMATION_STOP, which removes the sprites and clears the fields.
constexpr int kSpotBgTag = 52000;
constexpr int kSpotEffTag = 52001;
constexpr int kSpotPiTag = 52002;
constexpr int kSpotWomanTag = 52003;
constexpr int kSpotTxtTag = 52004;

}  // namespace

// The five sprites of a spot, with their start places, scales and opacities.
void VeskoPlay::MakeSpot(VeskoPlay& p, const std::string& bg, const std::string& woman, const std::string& word,
                         uint8_t tileOpacity) {
  const pv::Vec2 c = p.DotCentre();
  // The tile starts one display height above the centre and the woman one below, so both have a
  // full height to travel. A `tileOpacity` of 0 hides the tile in spots that never move it.
  const float h = p.DotHeight(), s = p.DotScale();
  struct Part {
    // Points at the scene's own field, so the loop can store each result there, null included. The
    // later null checks rely on that.
    pv::NodeRef<pv::Sprite>* field;
    std::string picture;
    int tag;
    pv::Vec2 at;
    float scale;
    uint8_t opacity;
  };
  const Part parts[5] = {
      {&p.SPOT_BG_SP, bg, kSpotBgTag, c, s, 0},
      {&p.SPOT_EFF_SP, "BONUS_SPOT_EFF.png", kSpotEffTag, c, s, 0},
      {&p.SPOT_PI_SP, "BONUS_SPOT_PI.png", kSpotPiTag, pv::Vec2(c.x, c.y + h), s, tileOpacity},
      {&p.SPOT_WOMAN_SP, woman, kSpotWomanTag, pv::Vec2(c.x, c.y - h), s, 255},
      {&p.SPOT_TXT_SP, word, kSpotTxtTag, c, 0.05f * s, 0},
  };
  for (const Part& part : parts) {
    pv::Sprite* sp = pv::Sprite::create(part.picture);
    *part.field = sp;
    if (!sp) continue;
    sp->setPosition(part.at);
    sp->setScale(part.scale);
    sp->setOpacity(part.opacity);
    // The tag is passed as the drawing order too, so 52000 to 52004 stack from the background up
    // to the word.
    p.addChild(sp, part.tag, part.tag);
  }
}

// The win call and the freeze spot: the background fades in, the woman rises, the word blinks.
// With `stopAtEnd` the blink ends the spot.
void VeskoPlay::RunCallSpot(VeskoPlay& p, bool stopAtEnd) {
  const pv::Vec2 c = p.DotCentre();
  if (p.SPOT_BG_SP) p.SPOT_BG_SP->runAction(pv::FadeTo::create(0.2f, 255), 1);
  if (p.SPOT_WOMAN_SP) p.SPOT_WOMAN_SP->runAction(pv::MoveTo::create(0.2f, c), 1);
  if (!p.SPOT_TXT_SP) return;
  // MakeSpot leaves the word at a twentieth of its size for the round spot to grow. Here it does
  // not grow, so it gets full size at once.
  p.SPOT_TXT_SP->setScale(p.DotScale());
  std::vector<pv::FiniteTimeAction*> blink = {pv::FadeTo::create(0.4f, 255)};
  // Even steps fade out and odd ones fade in, so the eighth leaves the word visible. With the
  // first fade the whole run takes 0.4 + 8 * 0.2 = 2.0 s.
  for (int i = 0; i < 8; ++i) blink.push_back(pv::FadeTo::create(0.2f, i % 2 == 0 ? 0 : 255));
  if (stopAtEnd) blink.push_back(pv::CallFunc::create([&p] { p.BONUS_ROUND_SPOT_ANIMATION_STOP(1); }));
  p.SPOT_TXT_SP->runAction(pv::Sequence::create(blink), 2);
}

void VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_START(float unused) {
  pv::Log("VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_START() woman=%d", BONUS_DOT_WOMAN_TYPE);
  std::string woman = "BONUS_SPOT_WM.png";
  // Types 2 and 3 show their rarer picture once in 24 draws on average. Other types keep the
  // default and draw no random number.
  if (BONUS_DOT_WOMAN_TYPE == 2)
    woman = pv::Random32() % 24u == 0 ? "BONUS_SPOT_WM3.png" : "BONUS_SPOT_WM2.png";
  else if (BONUS_DOT_WOMAN_TYPE == 3)
    woman = pv::Random32() % 24u == 0 ? "BONUS_SPOT_WM5.png" : "BONUS_SPOT_WM4.png";
  MakeSpot(*this, "BONUS_SPOT_BG.png", woman, PictureName("BONUS_SPOT_TXT_%02d.png", setting_lang_type), 255);

  const pv::Vec2 c = DotCentre();
  // Makes a new delay at each call, so that every sequence owns its own action. All five sprites
  // hold still for the same 0.8 s.
  auto wait = [] { return pv::DelayTime::create(0.8f); };
  if (SPOT_BG_SP) SPOT_BG_SP->runAction(pv::Sequence::create(wait(), pv::FadeTo::create(0.1f, 255)), 1);
  // The wait and five fades of 0.2 s end at 1.8 s, the moment the word's blink finishes and the
  // spot is removed.
  if (SPOT_EFF_SP)
    SPOT_EFF_SP->runAction(pv::Sequence::create({wait(), pv::FadeTo::create(0.2f, 255), pv::FadeTo::create(0.2f, 0),
                                                 pv::FadeTo::create(0.2f, 255), pv::FadeTo::create(0.2f, 0),
                                                 pv::FadeTo::create(0.2f, 255)}),
                           1);
  if (SPOT_WOMAN_SP) SPOT_WOMAN_SP->runAction(pv::Sequence::create(wait(), pv::MoveTo::create(0.1f, c)), 1);
  if (SPOT_PI_SP) SPOT_PI_SP->runAction(pv::Sequence::create(wait(), pv::MoveTo::create(0.1f, c)), 1);
  if (SPOT_TXT_SP) {
    // Growing runs under tag 1 and blinking under tag 2, so the two go on side by side and can be
    // stopped separately.
    SPOT_TXT_SP->runAction(pv::Sequence::create(wait(), pv::ScaleTo::create(0.16f, DotScale())), 1);
    std::vector<pv::FiniteTimeAction*> blink = {wait(), pv::FadeTo::create(0.2f, 255)};
    // Eight fades of 0.1 s follow the 0.8 s wait and the 0.2 s fade in, so the closing callback
    // comes after 1.8 s.
    for (int i = 0; i < 8; ++i) blink.push_back(pv::FadeTo::create(0.1f, i % 2 == 0 ? 0 : 255));
    blink.push_back(pv::CallFunc::create([this] { BONUS_ROUND_SPOT_ANIMATION_STOP(1); }));
    SPOT_TXT_SP->runAction(pv::Sequence::create(blink), 2);
  }
}

void VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_START_RON(float dt) {
  // The hit counts now, not at the reel stop.
  SYS_RENEW_ATARI_NUM(DIN_GAME_MODE);
  SYS_UPDATE_HORYU_REN(DIN_GAME_MODE);
  pv::Log("VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_START_RON() hits=%d woman=%d",
          SYS_DATA_ATARI_NUM[ModeSlot(DIN_GAME_MODE)], BONUS_DOT_WOMAN_TYPE);
  const char* woman = BONUS_DOT_WOMAN_TYPE == 2   ? "DOT_FREEZE_WM2_02.png"
                      : BONUS_DOT_WOMAN_TYPE == 3 ? "DOT_FREEZE_WM3_02.png"
                                                  : "SC_MJ_DOT_WOMAN_02.png";
  // The tile gets opacity 0 because RunCallSpot moves neither it nor the effect sprite.
  MakeSpot(*this, "SC_MJ_DOT_BG_PINK.png", woman, PictureName("SC_MJ_DOT_WD_TSUMO_%02d.png", setting_lang_type), 0);
  RunCallSpot(*this, true);
}

void VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON(float dt) {
  // Red comes up in about one draw out of three. The one result picks both the background and the
  // woman, so they belong together.
  const bool red = pv::Random32() % 3u == 0;
  pv::Log("VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON() %s", red ? "red" : "water");
  const char* woman;
  if (BONUS_DOT_WOMAN_TYPE == 2)
    woman = red ? "DOT_FREEZE_WM2_01.png" : "DOT_FREEZE_WM2_02.png";
  else if (BONUS_DOT_WOMAN_TYPE == 3)
    woman = red ? "DOT_FREEZE_WM3_01.png" : "DOT_FREEZE_WM3_02.png";
  else
    woman = red ? "DOT_FREEZE_WM_01.png" : "DOT_FREEZE_WM_02.png";
  MakeSpot(*this, red ? "SC_MJ_DOT_BG_RED.png" : "SC_MJ_DOT_BG_WATER.png", woman,
           PictureName("SC_MJ_DOT_WD_TSUMO_%02d.png", setting_lang_type), 0);
  // It stands until the freeze ends.
  RunCallSpot(*this, false);
}

// Slides the sprites up by one display height in a second. The word alone carries the callback, so
// the cleanup runs once, after the slide, for all five fields.
void VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON_STOP(float dt) {
  const pv::Vec2 c = DotCentre();
  const pv::Vec2 up(c.x, c.y + DotHeight());
  pv::Sprite* others[4] = {SPOT_BG_SP, SPOT_EFF_SP, SPOT_PI_SP, SPOT_WOMAN_SP};
  for (pv::Sprite* sp : others)
    if (sp) sp->runAction(pv::MoveTo::create(1.0f, up), 1);
  if (SPOT_TXT_SP)
    SPOT_TXT_SP->runAction(pv::Sequence::create(pv::MoveTo::create(1.0f, up),
                                                pv::CallFunc::create([this] { BONUS_ROUND_SPOT_ANIMATION_STOP(0); })),
                           1);
}

// The argument is ignored, so the 1 and the 0 passed by callers do the same. Empty fields are
// skipped, which lets a second call pass without effect.
void VeskoPlay::BONUS_ROUND_SPOT_ANIMATION_STOP(float unused) {
  pv::NodeRef<pv::Sprite>* fields[5] = {&SPOT_BG_SP, &SPOT_EFF_SP, &SPOT_PI_SP, &SPOT_WOMAN_SP, &SPOT_TXT_SP};
  for (pv::NodeRef<pv::Sprite>* f : fields) {
    if (!*f) continue;
    (*f)->stopActionByTag(1);
    // Only the word is ever given an action under tag 2, its blink.
    if (f == &SPOT_TXT_SP) (*f)->stopActionByTag(2);
    (*f)->removeFromParent();
    *f = nullptr;
  }
}
