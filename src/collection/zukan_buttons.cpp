// The seven-button bar: geometry, slides, touch handling, the press dispatch and the auto preview.
#include "collection/razov_zukan.h"
#include "common/enemy_sprite.h"
#include "platform/engine.h"

namespace {

// Action tag of the holders' slides.
constexpr int kSlideTag = 3;

struct ButtonLook {
  const char* picture;
  int glowColor;
};
// The rows follow the Button enum. The row index also selects the position, the tags and the press
// flag, so reordering rows swaps pictures without swapping what the buttons do. The second value
// is a colour type of the particle effects.
constexpr ButtonLook kButtons[RazovZukan::kButtonCount] = {
    {"ANA_METAL_BTN_RR.png", 0},         {"ANA_METAL_BTN_TWITTER_BLACK.png", 0},
    {"ANA_METAL_BTN_LOOP.png", 3},       {"ANA_METAL_BTN_CD_ANIMAL.png", 0},
    {"ANA_METAL_BTN_FF.png", 0},         {"ANA_METAL_BTN_EXIT.png", 1},
    {"ANA_METAL_BTN_MOVIE_BLACK.png", 1}};

}  // namespace

// Lays five buttons along the bar and two above its ends, then makes a holder, a face and a touch
// area for each. BTN_ROW_Y and BNR_TOP_BTM_Y must be set before. At 640 wide the bar is 601.6, a
// button 96.256 and a gap 30.08, so the centres start at 67.328 and step by 126.336, which puts
// the middle one at 320.
void RazovZukan::make_7_btn() {
  const float W = WIN_SIZE.width, H = WIN_SIZE.height;
  const float barW = W * 0.94f;
  const float bw = barW / 5.0f * 0.8f;
  const float bh = bw * 200.0f / 200.0f;
  const float gap = (barW - 5 * bw) / 4.0f;
  const float x0 = (W - barW) / 2.0f + bw * 0.5f;
  const float s = bw / 200.0f;
  BTN_MOVE_TIME = 0.6f;
  // The upper edge of the button row is one of the two heights that bound the song caption.
  SONG_EXP_Y2 = BTN_ROW_Y + bh * 0.5f;

  for (int i = 0; i < 5; ++i) {
    BTN_DSP_X[i] = i * gap + x0 + i * bw;
    BTN_DSP_Y[i] = BTN_ROW_Y;
  }
  BTN_DSP_X[BTN_EXIT] = BTN_DSP_X[BTN_RR];
  BTN_DSP_X[BTN_MOVIE] = BTN_DSP_X[BTN_FF];
  // A centre 0.8 of a button below the top band leaves 0.3 of a button free between the band and
  // the button's edge.
  BTN_DSP_Y[BTN_EXIT] = BTN_DSP_Y[BTN_MOVIE] = BNR_TOP_BTM_Y - 0.8f * bh;
  for (int i = 0; i < kButtonCount; ++i) {
    // The x stays the same, so the slides are purely vertical. Buttons 0, 2 and 4 come from above
    // and the others from below, each from two button heights beyond the window's edge.
    BTN_HIDE_X[i] = BTN_DSP_X[i];
    const bool fromAbove = i == BTN_RR || i == BTN_AUTO || i == BTN_FF;
    BTN_HIDE_Y[i] = fromAbove ? H + 2 * bh : -2 * bh;
  }

  TOUCH_TAG_LIST.clear();
  for (int i = 0; i < kButtonCount; ++i) {
    BTN_PUSH_FLG[i] = 0;
    pv::Sprite* holder = pv::Sprite::create(kButtons[i].picture);
    BTN_BASE_Sp[i] = holder;
    if (holder) {
      holder->setScale(s);
      holder->setOpacity(0);  // only the face and the glow show
      holder->setPosition(BTN_HIDE_X[i], BTN_HIDE_Y[i]);
      addChild(holder, kTagButton + i, kTagButton + i);
      // 100, 100 is the middle of the 200 x 200 picture; the holder's scale applies to the glow as
      // well, so 380 becomes about 183 at 640 wide.
      Effect_FIRE_BALL_MJ_COL(100, 100, 200 * 1.9f, 1, kButtons[i].glowColor, holder);
      pv::Sprite* face = pv::Sprite::create(kButtons[i].picture);
      BTN_FACE_Sp[i] = face;
      if (face) {
        face->setPosition(100, 100);
        face->setScale(1.0f);
        face->setOpacity(255);
        // Tinted black, the face is a dark shape in front of the coloured glow; its high z-order
        // keeps it above the particles at z 1.
        face->setColor(pv::Color3B(0, 0, 0));
        holder->addChild(face, kTagFace, kTagFace);
      }
    } else {
      // Only the look is lost: the touch area below is still made, so the button can be pressed.
      pv::Log("RazovZukan::make_7_btn() %s NULL", kButtons[i].picture);
    }
    // The touch areas never move: a touch is tested against the shown place also while hidden.
    EnemySprite* area = EnemySprite::create("ANA_METAL_BTN_EXIT.png");
    if (!area) {
      pv::Log("RazovZukan::make_7_btn() touch area %d NULL", i);
      continue;
    }
    area->setScale(1.2f * s);
    area->setPosition(BTN_DSP_X[i], BTN_DSP_Y[i]);
    // The area is a fifth larger than the button to be easier to hit. Centres lie 1.3125 button
    // widths apart, so neighbouring areas stay separate; a factor above that would let one touch
    // hit two buttons.
    area->setRealSize(1.2f * bw, 1.2f * bh);
    area->setOpacity(0);
    area->setColor(pv::Color3B(255, 255, 0));
    addChild(area, kTagTouchArea + i, kTagTouchArea + i);
    TOUCH_TAG_LIST.push_back(kTagTouchArea + i);
  }
}

void RazovZukan::SlideButtons(bool shown, float time, void (RazovZukan::*end)()) {
  for (int i = 0; i < kButtonCount; ++i) {
    pv::Sprite* holder = BTN_BASE_Sp[i];
    if (!holder) continue;
    const pv::Vec2 to = shown ? pv::Vec2(BTN_DSP_X[i], BTN_DSP_Y[i]) : pv::Vec2(BTN_HIDE_X[i], BTN_HIDE_Y[i]);
    std::vector<pv::FiniteTimeAction*> steps = {pv::DelayTime::create(0),
                                                pv::EaseIn::create(pv::MoveTo::create(time, to), 2)};
    // Only the last button's holder carries the callback, so `end` runs once per slide and not
    // once per button.
    if (i == BTN_MOVIE) steps.push_back(pv::CallFunc::create([this, end] { (this->*end)(); }));
    // Stopping the old slide also drops its pending callback. Without this, a slide-in cut short
    // by a hide could still mark the bar as shown.
    holder->stopAllActionsByTag(kSlideTag);
    pv::Action* slide = pv::Sequence::create(steps);
    holder->runAction(slide, kSlideTag);
  }
}

void RazovZukan::DISP_7_BTN_ANIMATION() { SlideButtons(true, BTN_MOVE_TIME, &RazovZukan::END_DISP_7_BTN_ANIMATION); }

void RazovZukan::END_DISP_7_BTN_ANIMATION() { ALL_BTN_DISPLAY_FLG = 1; }

void RazovZukan::HIDE_7_BTN_ANIMATION() { SlideButtons(false, BTN_MOVE_TIME, &RazovZukan::END_HIDE_7_BTN_ANIMATION); }

// The change from -1 to 0 is what allows a touch to end the auto preview.
void RazovZukan::END_HIDE_7_BTN_ANIMATION() { ALL_BTN_DISPLAY_FLG = 0; }

void RazovZukan::HIDE_7_BTN_ANIMATION_TIME0() {
  // The bar counts as hidden from now on, not only from the next frame's step.
  ALL_BTN_DISPLAY_FLG = 0;
  // A slide with time 0 still goes through SlideButtons, so that a running slide-in is stopped
  // before its end can set the flag back to 1.
  SlideButtons(false, 0, &RazovZukan::END_HIDE_7_BTN_ANIMATION);
}

// Moves the one holder in half the bar's time, 0.3 s, and leaves ALL_BTN_DISPLAY_FLG alone, so the
// other buttons keep working. The button's touch area stays active as well.
void RazovZukan::HIDE_AUTO_BTN_ANIMATION() {
  pv::Sprite* holder = BTN_BASE_Sp[BTN_AUTO];
  if (!holder) return;
  holder->stopAllActionsByTag(kSlideTag);
  pv::Action* slide = pv::EaseIn::create(
      pv::MoveTo::create(BTN_MOVE_TIME * 0.5f, pv::Vec2(BTN_HIDE_X[BTN_AUTO], BTN_HIDE_Y[BTN_AUTO])), 2);
  holder->runAction(slide, kSlideTag);
}

void RazovZukan::DISP_AUTO_BTN_ANIMATION() {
  pv::Sprite* holder = BTN_BASE_Sp[BTN_AUTO];
  if (!holder) return;
  holder->stopAllActionsByTag(kSlideTag);
  pv::Action* slide = pv::EaseIn::create(
      pv::MoveTo::create(BTN_MOVE_TIME * 0.5f, pv::Vec2(BTN_DSP_X[BTN_AUTO], BTN_DSP_Y[BTN_AUTO])), 2);
  holder->runAction(slide, kSlideTag);
}

void RazovZukan::Change_7_BTN_GRAY(int i) {
  if (i >= 0 && i < kButtonCount && BTN_FACE_Sp[i]) BTN_FACE_Sp[i]->setOpacity(100);
}

void RazovZukan::Change_7_BTN_NORMAL(int i) {
  if (i >= 0 && i < kButtonCount && BTN_FACE_Sp[i]) BTN_FACE_Sp[i]->setOpacity(255);
}

void RazovZukan::Change_7_BTN_ALL() {
  for (int i = 0; i < kButtonCount; ++i) Change_7_BTN_NORMAL(i);
}

void RazovZukan::PushUP_7_BTN(int i) {
  // Both 0 and -1 are refused, so nothing can be pressed while the bar is hidden or slides in
  // either direction.
  if (ALL_BTN_DISPLAY_FLG != 1) {
    pv::Log("RazovZukan::PushUP_7_BTN(%d) bar not shown (%d) RETURN", i, ALL_BTN_DISPLAY_FLG);
    return;
  }
  const bool music = MUSIC_MODE_FLG == 1;
  // Taken before the sound: in the music player the button slides away but its touch area remains,
  // and a touch there should stay silent.
  if (i == BTN_AUTO && music) {
    PushUp_AUTO_MODE_ON_CD();
    return;
  }
  PlayBTNPushSound();
  switch (i) {
    case BTN_RR: music ? Push_RR_CD() : Push_RR_Animal(); break;
    case BTN_SHARE: Push_TWITTER_RAZOV(); break;
    case BTN_AUTO: PushUp_AUTO_MODE_ON_ANIMAL(); break;
    case BTN_MUSIC: PushMusicBtn(); break;
    case BTN_FF: music ? Push_FF_CD() : Push_FF_Animal(); break;
    case BTN_EXIT: POPSCENE_ZUKAN(); break;
    case BTN_MOVIE:
      MAGIC_TOUMEI_CHG();
      SPECIAL_MOVIE_RESTART();
      break;
    default: pv::Log("RazovZukan::PushUP_7_BTN(%d) no such button", i); break;
  }
}

void RazovZukan::PushUp_AUTO_MODE_ON_ANIMAL() {
  if (ALL_BTN_DISPLAY_FLG == -1) {
    pv::Log("RazovZukan::PushUp_AUTO_MODE_ON_ANIMAL() bar hiding RETURN");
    return;
  }
  pv::Log("RazovZukan::PushUp_AUTO_MODE_ON_ANIMAL() auto preview on");
  // -1 marks the time of the slide-out, in which AUTO_PREVIEW_MODE_OFF refuses to act; the end of
  // the slide turns it into 0.
  ALL_BTN_DISPLAY_FLG = -1;
  AUTO_MODE_FLG = 1;
  HIDE_7_BTN_ANIMATION();
  // Repeats every 3 s until AutoPlayEnd cancels it by the same name, so the two strings must
  // match.
  schedule([this](float dt) { AutoPlayStart(dt); }, 3.0f, "AutoPlayStart");
}

void RazovZukan::PushUp_AUTO_MODE_ON_CD() {
  pv::Log("RazovZukan::PushUp_AUTO_MODE_ON_CD() nothing in the music player");
}

// Calls the gallery step directly and not through PushUP_7_BTN, which would refuse it with the bar
// hidden and would play the button sound.
void RazovZukan::AutoPlayStart(float) { Push_FF_Animal(); }

void RazovZukan::AutoPlayEnd() {
  if (AUTO_MODE_FLG == 0) {
    pv::Log("RazovZukan::AutoPlayEnd() not running RETURN");
    return;
  }
  AUTO_MODE_FLG = 0;
  unschedule("AutoPlayStart");
}

void RazovZukan::AUTO_PREVIEW_MODE_OFF() {
  if (ALL_BTN_DISPLAY_FLG == -1) {
    pv::Log("RazovZukan::AUTO_PREVIEW_MODE_OFF() bar still hiding RETURN");
    return;
  }
  // The timer stops before the bar returns, so the picture no longer changes by itself. The
  // display flag stays 0 until the slide-in has ended.
  AutoPlayEnd();
  DISP_7_BTN_ANIMATION();
}

namespace {

// The touch area of a tag in the list, with its button index; null when it is not one.
EnemySprite* AreaOf(pv::Node* layer, int tag, int* index) {
  // The index is written only for a tag in range: 302 gives 2, while 307 gives null and leaves it
  // as it was.
  if (tag < RazovZukan::kTagTouchArea || tag >= RazovZukan::kTagTouchArea + RazovZukan::kButtonCount) return nullptr;
  *index = tag - RazovZukan::kTagTouchArea;
  return dynamic_cast<EnemySprite*>(layer->getChildByTag(tag));
}

}  // namespace

bool RazovZukan::onTouchBegan(pv::Touch* touch, pv::Event*) {
  if (ALL_TOUCH_DISABLE_FLG == 1) {
    pv::Log("RazovZukan::onTouchBegan() touch disabled");
    // Still claimed while locked, so the touch does not fall through to listeners behind this
    // layer.
    return true;
  }
  const pv::Vec2 p = convertToNodeSpace(touch->getLocation());
  for (int tag : TOUCH_TAG_LIST) {
    int i = 0;
    EnemySprite* area = AreaOf(this, tag, &i);
    if (!area) continue;
    if (area->isTouchPoint(p)) {
      BTN_PUSH_FLG[i] = 1;
      Change_7_BTN_GRAY(i);
    } else {
      // Each new touch sets the state of every button afresh, so a second finger landing elsewhere
      // also releases a button the first one holds.
      BTN_PUSH_FLG[i] = 0;
      Change_7_BTN_NORMAL(i);
    }
  }
  // Every touch is claimed so that its moves and end come here.
  return true;
}

void RazovZukan::onTouchMoved(pv::Touch* touch, pv::Event*) {
  if (ALL_TOUCH_DISABLE_FLG == 1) {
    pv::Log("RazovZukan::onTouchMoved() touch disabled");
    return;
  }
  const pv::Vec2 p = convertToNodeSpace(touch->getLocation());
  for (int tag : TOUCH_TAG_LIST) {
    int i = 0;
    EnemySprite* area = AreaOf(this, tag, &i);
    if (!area || BTN_PUSH_FLG[i] != 1) continue;
    // A finger that comes back does not press again.
    if (!area->isTouchPoint(p)) {
      // Clearing the flag here is what makes onTouchEnded ignore a finger that slid off and
      // returned.
      Change_7_BTN_NORMAL(i);
      BTN_PUSH_FLG[i] = 0;
    }
  }
}

void RazovZukan::onTouchEnded(pv::Touch* touch, pv::Event*) {
  if (ALL_TOUCH_DISABLE_FLG == 1) {
    pv::Log("RazovZukan::onTouchEnded() touch disabled");
    return;
  }
  // Ending the preview brings the bar back sliding in, so this touch presses nothing.
  if (AUTO_MODE_FLG == 1 && ALL_BTN_DISPLAY_FLG == 0) AUTO_PREVIEW_MODE_OFF();
  const pv::Vec2 p = convertToNodeSpace(touch->getLocation());
  for (int tag : TOUCH_TAG_LIST) {
    int i = 0;
    EnemySprite* area = AreaOf(this, tag, &i);
    if (!area) continue;
    // A press needs both a start on the button without leaving it and a release inside it.
    if (area->isTouchPoint(p) && BTN_PUSH_FLG[i] == 1) PushUP_7_BTN(i);
    // Cleared for every area, hit or not, so no press carries over into the next touch.
    BTN_PUSH_FLG[i] = 0;
  }
  // Runs after the dispatch, so the grey face also clears when PushUP_7_BTN refused the press.
  Change_7_BTN_ALL();
}
