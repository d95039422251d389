// The bonus story on the dot display: one panel per round, panels A and B taking turns so that the
// new round's plate can rise while the old one fades.
#include <cstdio>
#include <string>

#include "common/mode_rules.h"
#include "common/picture_name.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// The pictures of one round's panel.
struct Chapter {
  std::string plate, bg, woman, text;
};

// Rounds up to 7 belong to chapter 1, 8 to 12 to chapter 2, 13 to 15 to chapter 3, 16 to chapter 4
// and later ones to chapter 5. Round 9 with woman 2 and language 1 gives plate 09,
// DOT_STORY_WM2_02.png and DOT_STORY1_TXT_02_1.png.
Chapter ChapterOf(int round, int woman, int lang) {
  static const char* const kWoman[3] = {"DOT_STORY_WM_%02d.png", "DOT_STORY_WM2_%02d.png", "DOT_STORY_WM3_%02d.png"};
  const char* womanPattern = kWoman[woman >= 1 && woman <= 3 ? woman - 1 : 0];
  // True for 1 and for any value outside 1 to 3, the same values that fall back to the first
  // picture set above, so woman and text agree.
  const bool first = woman != 2 && woman != 3;
  Chapter c;
  // Plates are numbered 1 to 16. Later rounds name plate 01, but ShowPanel keeps the plate
  // transparent for them.
  c.plate = PictureName("SC_MJ_DOT_ROUND_PLATE_%02d.png", round >= 1 && round <= 16 ? round : 1);
  int chapter;
  const char* text;
  if (round <= 7) {
    chapter = 1, c.bg = "DOT_STORY_BG_BTM_PINK.png", text = "DOT_STORY%d_TXT_01.png";
  } else if (round <= 12) {
    chapter = 2, c.bg = "DOT_STORY_BG_BTM_WATER.png",
    text = first ? "DOT_STORY%d_TXT_02.png" : "DOT_STORY%d_TXT_02_1.png";
  } else if (round <= 15) {
    chapter = 3, c.bg = "DOT_STORY_BG_BTM_BLUE.png",
    text = first ? "DOT_STORY%d_TXT_03.png" : "DOT_STORY%d_TXT_03_1.png";
  } else if (round == 16) {
    chapter = 4, c.bg = "DOT_STORY_BG_BTM_RED.png";
    // Only the first woman has two texts for round 16, chosen by one random bit; the others draw
    // nothing.
    if (first)
      text = (pv::Random32() & 1u) ? "DOT_STORY%d_TXT_04_1.png" : "DOT_STORY%d_TXT_04.png";
    else
      text = "DOT_STORY%d_TXT_04_2.png";
  } else {
    chapter = 5, c.bg = "DOT_STORY_BG_ALL_PINK.png",
    text = first ? "DOT_STORY%d_TXT_05.png" : "DOT_STORY%d_TXT_05_1.png";
  }
  c.woman = PictureName(womanPattern, chapter);
  c.text = PictureName(text, lang);
  return c;
}

// A picture that does not load keeps the old one.
void Retexture(pv::Sprite* sp, const std::string& picture) { sp->setTexture(picture); }

}  // namespace

// One panel's round: `mine` shows it, `other` is the previous round's panel.
void VeskoPlay::ShowPanel(VeskoPlay& p, int round, pv::Sprite* bg, pv::Sprite* plate, pv::Sprite* woman,
                          pv::Sprite* txt, pv::Sprite* otherBg, pv::Sprite* otherPlate, pv::Sprite* otherWoman,
                          pv::Sprite* otherTxt) {
  // Uses all eight sprites without a null check, so callers must come through
  // BONUS_ROUND_X_ANIMATION_START, which makes sure they exist.
  const Chapter c = ChapterOf(round, p.BONUS_DOT_WOMAN_TYPE, p.setting_lang_type);
  Retexture(plate, c.plate);
  Retexture(bg, c.bg);
  Retexture(woman, c.woman);
  Retexture(txt, c.text);
  const bool ending = round >= 17;
  bg->setOpacity(255);
  woman->setOpacity(255);
  txt->setOpacity(0);
  plate->setOpacity(ending ? 0 : 255);
  // The old background, woman and text vanish at once. The old plate alone stays opaque, so that
  // it can fade while the new one rises.
  otherBg->setOpacity(0);
  otherPlate->setOpacity(255);
  otherWoman->setOpacity(0);
  otherTxt->setOpacity(0);

  const pv::Vec2 c0 = p.DotCentre();
  const float h = p.DotHeight();
  if (ending) {
    otherPlate->setOpacity(0);
    txt->stopActionByTag(3);
    otherTxt->stopActionByTag(3);
    txt->setOpacity(0);
    otherTxt->setOpacity(0);
    txt->runAction(pv::FadeTo::create(0.6f, 255), 3);
    // The last panel slides out to the right and uncovers the title card.
    const pv::Vec2 away(p.WIN_SIZE.width + c0.x, c0.y);
    for (pv::Sprite* sp : {bg, woman, txt})
      sp->runAction(pv::Sequence::create(pv::DelayTime::create(2.0f), pv::MoveTo::create(1.0f, away)));
    return;
  }
  // A plate fades under tag 1 when its panel is the old one and rises under tag 2 when it is the
  // new one. The panels swap roles each round, so leftovers of both kinds are stopped before new
  // actions start.
  plate->stopActionByTag(1);
  plate->stopActionByTag(2);
  otherPlate->stopActionByTag(1);
  otherPlate->stopActionByTag(2);
  txt->stopActionByTag(3);
  otherTxt->stopActionByTag(3);
  txt->setOpacity(0);
  // Before round 1 there is no earlier plate to fade, so the other one is hidden at once.
  if (round == 1)
    otherPlate->setOpacity(0);
  else
    otherPlate->runAction(pv::FadeTo::create(0.3f, 0), 1);
  // The plate starts 0.8 of a display height below the centre, waits 0.3 s while the old one
  // fades, and rises for 0.3 s. It arrives at 0.6 s, just as the text is fully visible.
  plate->setPosition(c0.x, c0.y - 0.8f * h);
  plate->runAction(pv::Sequence::create(pv::DelayTime::create(0.3f), pv::MoveTo::create(0.3f, c0)), 2);
  txt->runAction(pv::FadeTo::create(0.6f, 255), 3);
}

void VeskoPlay::BONUS_ROUND_X_ANIMATION_SETTING() {
  // Only 1 selects panel B, so 0 makes the next round begin on panel A.
  AB_TOGGLE = 0;
  DIN_ROUND_NO = 1;
}

void VeskoPlay::MAKE_AB_DATA_ALL() {
  BONUS_ROUND_X_ANIMATION_SETTING();
  // Removes the panels of an earlier bonus first; the loop below overwrites the fields, and the
  // old sprites would otherwise stay in the scene.
  DELETE_AB_DATA_ALL();
  const int w = BONUS_DOT_WOMAN_TYPE >= 1 && BONUS_DOT_WOMAN_TYPE <= 3 ? BONUS_DOT_WOMAN_TYPE : 1;
  static const char* const kWoman[3] = {"DOT_STORY_WM_%02d.png", "DOT_STORY_WM2_%02d.png", "DOT_STORY_WM3_%02d.png"};
  struct Part {
    pv::NodeRef<pv::Sprite>* field;
    std::string picture;
    int tag;
  };
  // The tag is passed as the drawing order too. Both backgrounds, 51000 and 51010, therefore lie
  // under the plates, women and texts, 51011 to 51023. The pictures are only a start: ShowPanel
  // sets new ones each round.
  const Part parts[8] = {
      {&AB_A_BG_SP, "DOT_STORY_BG_BTM_PINK.png", 51000},
      {&AB_B_BG_SP, "DOT_STORY_BG_BTM_WATER.png", 51010},
      {&AB_A_PLATE_SP, "SC_MJ_DOT_ROUND_PLATE_01.png", 51011},
      {&AB_B_PLATE_SP, "SC_MJ_DOT_ROUND_PLATE_02.png", 51021},
      {&AB_A_WOMAN_SP, PictureName(kWoman[w - 1], 1), 51012},
      {&AB_B_WOMAN_SP, PictureName(kWoman[w - 1], 2), 51022},
      {&AB_A_TXT_SP, PictureName("DOT_STORY%d_TXT_01.png", setting_lang_type), 51013},
      {&AB_B_TXT_SP, PictureName("DOT_STORY%d_TXT_02.png", setting_lang_type), 51023},
  };
  for (const Part& part : parts) {
    pv::Sprite* sp = pv::Sprite::create(part.picture);
    *part.field = sp;
    if (!sp) continue;
    sp->setPosition(DotCentre());
    sp->setScale(DotScale());
    // Everything starts transparent; ShowPanel raises what the round needs.
    sp->setOpacity(0);
    addChild(sp, part.tag, part.tag);
  }
  pv::Log("VeskoPlay::MAKE_AB_DATA_ALL() woman=%d", w);
}

void VeskoPlay::BONUS_ROUND_X_ANIMATION_START(int round) {
  pv::Log("VeskoPlay::BONUS_ROUND_X_ANIMATION_START(%d)", round);
  // One missing sprite calls off the whole round, including its spot animation, and leaves
  // AB_TOGGLE unchanged.
  if (!AB_A_BG_SP || !AB_B_BG_SP || !AB_A_PLATE_SP || !AB_B_PLATE_SP || !AB_A_WOMAN_SP || !AB_B_WOMAN_SP ||
      !AB_A_TXT_SP || !AB_B_TXT_SP) {
    pv::Log("VeskoPlay::BONUS_ROUND_X_ANIMATION_START ROUND_ID=[%d] エラーリターン", round);
    return;
  }
  // The toggle goes 0, 1, 2, 1, 2 and so on. Counting up from round 1 after a reset, odd rounds
  // use panel A and even rounds panel B.
  if (AB_TOGGLE == 1) {
    BONUS_ROUND_X_ANIMATION_START_B(round);
    AB_TOGGLE = 2;
  } else {
    BONUS_ROUND_X_ANIMATION_START_A(round);
    AB_TOGGLE = 1;
  }
  // In modes that allow it, the spot joins every third round up to 15; a round 18 would not get
  // one.
  if (RulesOf(DIN_GAME_MODE).roundSpotAnimations &&
      (round == 3 || round == 6 || round == 9 || round == 12 || round == 15))
    BONUS_ROUND_SPOT_ANIMATION_START(1);
}

void VeskoPlay::BONUS_ROUND_X_ANIMATION_START_A(int round) {
  pv::Log("VeskoPlay::BONUS_ROUND_X_ANIMATION_START_A(%d)", round);
  // The new panel's sprites come first, then the old panel's, each as background, plate, woman,
  // text. They share one type, so a swapped pair would still compile.
  ShowPanel(*this, round, AB_A_BG_SP, AB_A_PLATE_SP, AB_A_WOMAN_SP, AB_A_TXT_SP, AB_B_BG_SP, AB_B_PLATE_SP,
            AB_B_WOMAN_SP, AB_B_TXT_SP);
}

void VeskoPlay::BONUS_ROUND_X_ANIMATION_START_B(int round) {
  pv::Log("VeskoPlay::BONUS_ROUND_X_ANIMATION_START_B(%d)", round);
  ShowPanel(*this, round, AB_B_BG_SP, AB_B_PLATE_SP, AB_B_WOMAN_SP, AB_B_TXT_SP, AB_A_BG_SP, AB_A_PLATE_SP,
            AB_A_WOMAN_SP, AB_A_TXT_SP);
}

// Clearing the fields after removal is what makes a later BONUS_ROUND_X_ANIMATION_START return
// early. Fields that are already empty do no harm here.
void VeskoPlay::DELETE_AB_DATA_ALL() {
  pv::NodeRef<pv::Sprite>* fields[8] = {&AB_A_BG_SP,    &AB_B_BG_SP,    &AB_A_PLATE_SP, &AB_B_PLATE_SP,
                                        &AB_A_WOMAN_SP, &AB_B_WOMAN_SP, &AB_A_TXT_SP,   &AB_B_TXT_SP};
  for (pv::NodeRef<pv::Sprite>* f : fields) {
    if (*f) (*f)->removeFromParent();
    *f = nullptr;
  }
}
