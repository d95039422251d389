// The freeze presentation's second half: the tile leaves the handle and rises, the player cuts the
// darkness, and a second tap sends the tile home and restarts the bonus, paid once more.
#include <string>
#include <vector>

#include "common/net_launcher.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/physics_body.h"
#include "platform/physics_material.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// A sprite without a picture has no size, so the rectangle gives it one and the colour fills it.
// The caller still has to place it and add it to a parent.
pv::Sprite* Plain(const pv::Color3B& colour, float w, float h) {
  pv::Sprite* sp = pv::Sprite::create();
  sp->setTextureRect(pv::Rect(0, 0, w, h));
  sp->setColor(colour);
  return sp;
}

}  // namespace

// The phrase pictures fade in one by one; the tap is taken a second before the last one. A phrase
// whose picture is missing still takes its time, so the tap comes when it would.
void VeskoPlay::ShowPhrases(VeskoPlay& p, const std::vector<const char*>& pictures) {
  const pv::Size& win = p.WIN_SIZE;
  // The set must hold two to four pictures. With one, n - 2 is -1 and no phrase would arm the tap;
  // beyond four there are no slots or tags left. The sets chosen in this file keep within that.
  const int n = static_cast<int>(pictures.size());
  for (int k = 0; k < n && k < 4; ++k) {
    pv::Sprite* sp = pv::Sprite::createOrBlank(pictures[k]);
    p.FREEZE_EVA_MOJI_Sp[k] = sp;
    sp->setPosition(win.width / 2, win.height / 2);
    sp->setScale(win.width / 640);
    sp->setOpacity(0);
    p.addChild(sp, VeskoPlay::kFreezePhraseTag + k, VeskoPlay::kFreezePhraseTag + k);
    // Phrase k starts to fade in at 12 + 2k s and is fully visible a second later: 12 to 13 s, 14
    // to 15 s, 16 to 17 s, 18 to 19 s.
    std::vector<pv::FiniteTimeAction*> steps = {pv::DelayTime::create(12 + 2.0f * k), pv::FadeTo::create(1, 255)};
    // Runs after the last but one phrase has faded in. With two pictures that is k = 0 at 13 s,
    // with four k = 2 at 17 s; the last phrase begins at 14 s or 18 s.
    if (k == n - 2) steps.push_back(pv::CallFunc::create([&p] { p.YAMI_WO_KIRISE_TOUCH_STAND_BY(); }));
    sp->runAction(pv::Sequence::create(steps));
  }
}

// The lights turn behind the tile, which then rises off the top. Without them the phrases and the
// tap still come.
void VeskoPlay::StartTileLights(VeskoPlay& p, const char* what) {
  // All three sprites are needed, since the lights are children of the tile and turn with it. The
  // return leaves this method alone: the callers go on to ShowPhrases either way.
  if (!p.FREEZE_PI_MOJI_Sp || !p.FREEZE_HIKARI1_Sp || !p.FREEZE_HIKARI2_Sp) {
    pv::Log("VeskoPlay::%s() the rising tile or its lights are missing", what);
    return;
  }
  pv::Sprite* l1 = p.FREEZE_HIKARI1_Sp;
  // Three endless actions run side by side on this light, under tags 1 to 3: brightness, rotation
  // and size. The first fade lifts it from the opacity 0 it was created with.
  l1->runAction(
      pv::RepeatForever::create(pv::Sequence::create(pv::FadeTo::create(1.0f, 100), pv::FadeTo::create(1.0f, 200))), 1);
  l1->runAction(pv::RepeatForever::create(pv::RotateBy::create(2.2f, 360)), 2);
  l1->runAction(
      pv::RepeatForever::create(pv::Sequence::create(pv::ScaleTo::create(0.3f, 0.5f), pv::ScaleTo::create(0.3f, 0.7f))),
      3);
  pv::Sprite* l2 = p.FREEZE_HIKARI2_Sp;
  // The same three kinds of action with other periods: 0.7 s against 2.0 s for the brightness, 3.4
  // s against 2.2 s for a turn, 0.42 s against 0.6 s for the size. The two lights therefore do not
  // pulse in step.
  l2->runAction(
      pv::RepeatForever::create(pv::Sequence::create(pv::FadeTo::create(0.35f, 100), pv::FadeTo::create(0.35f, 200))),
      1);
  l2->runAction(pv::RepeatForever::create(pv::RotateBy::create(3.4f, 360)), 2);
  l2->runAction(pv::RepeatForever::create(
                    pv::Sequence::create(pv::ScaleTo::create(0.18f, 0.8f), pv::ScaleTo::create(0.24f, 0.6f))),
                3);
  // The tile hangs still for 4 s, of which its growth takes the first 3, and then climbs for 8 s.
  // It arrives above the window at 12 s, just as the first phrase starts to appear.
  p.FREEZE_PI_MOJI_Sp->runAction(pv::Sequence::create(
      pv::DelayTime::create(4), pv::MoveTo::create(8, pv::Vec2(p.WIN_SIZE.width / 2, 1.8f * p.WIN_SIZE.height))));
}

void VeskoPlay::MAKE_FREEZE_PI_DROP() {
  // Both tap flags go down before the tile's timeline starts. A flag left at 1 by an earlier
  // freeze would stand for a tap that is not due yet.
  YAMI_TOUCH_STAND_BY_FLG = 0;
  HANDLE_IN_TOUCH_STAND_BY_FLG = 0;
  // The face leaves the handle.
  if (HANDLE_PARTS_SP) HANDLE_PARTS_SP->setOpacity(0);
}

// Lays out the tile's timeline. For 4 s nothing is seen; then the face fades in and the tile grows
// for 3 s while the lights and phrases are started. The first tap is armed at 17 s at the
// earliest, 4 s plus the 13 s of a set of two.
void VeskoPlay::GO_FREEZE_PI_DROP() {
  pv::Log("VeskoPlay::GO_FREEZE_PI_DROP() lang=%d", setting_lang_type);
  // Taken away while the tile is off the handle; MOVE_FREEZE_PI_HANDLE_IN calls
  // ADD_CHIPMUNK_HANDLE when the tile goes home.
  DEL_CHIPMUNK_HANDLE();
  DELETE_AB_DATA_ALL();
  const float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // Nine tenths of the window width, used as the target size of a 300 wide tile: 640 gives 576 and
  // a scale of 1.92. YAMI_KIRISAKU_DOOON later takes its crash heights from the same value.
  FREEZE_PI_MOJI_DROP_Y = 0.9f * w;
  FREEZE_PI_MOJI_SCALE = FREEZE_PI_MOJI_DROP_Y / 300;

  // Blank when a picture is missing: the face's sequence starts the phrases, which arm the tap.
  FREEZE_PI_MOJI_Sp = pv::Sprite::createOrBlank("HANDLE_NEW_PAI.png");
  pv::Sprite* tile = FREEZE_PI_MOJI_Sp;
  // Begins exactly where the handle's face was. The same position and scale are the target of the
  // flight home in MOVE_FREEZE_PI_HANDLE_IN.
  tile->setPosition(FREEZE_PI_HANDLE_POS);
  tile->setScale(FREEZE_PI_HANDLE_SCALE);
  tile->setOpacity(0);  // for good: its children show
  addChild(tile, kFreezeTileTag, kFreezeTileTag);
  // Falls back to the picture's own size when no handle size has been recorded. Half of it is the
  // tile's centre in its own coordinates, where the children have to sit.
  const pv::Size size = FREEZE_PI_HANDLE_SIZE.width > 0 ? FREEZE_PI_HANDLE_SIZE : tile->getContentSize();
  const pv::Vec2 mid(size.width / 2, size.height / 2);
  const char* pictures[3] = {"SENKOU_LIGHT_1.png", "SENKOU_LIGHT_2.png", "HANDLE_NEW_PAI.png"};
  pv::Sprite* children[3] = {};
  for (int i = 0; i < 3; ++i) {
    children[i] = pv::Sprite::createOrBlank(pictures[i]);
    children[i]->setPosition(mid);
    children[i]->setOpacity(0);
    // Draw order and tag are 1 to 3, so both lights lie behind the face, which comes last.
    tile->addChild(children[i], i + 1, i + 1);
  }
  FREEZE_HIKARI1_Sp = children[0];
  FREEZE_HIKARI2_Sp = children[1];
  // The language is read when the 4 s are over, not when the sequence is built. Language 1 gets
  // the Japanese phrases, 3 and 4 the Chinese, and the rest the English.
  children[2]->runAction(pv::Sequence::create(pv::DelayTime::create(4), pv::CallFunc::create([this] {
                                                if (setting_lang_type == 1)
                                                  START_PAI_ANIMATION_HIKARI_JA();
                                                else if (setting_lang_type == 3 || setting_lang_type == 4)
                                                  START_PAI_ANIMATION_HIKARI_CN();
                                                else
                                                  START_PAI_ANIMATION_HIKARI_ENG();
                                              }),
                                              pv::FadeTo::create(3, 220)));
  // Scaling the tile scales its children too, so face and lights grow together. It starts at the
  // same 4 s as the face's fade and takes the same 3 s.
  tile->runAction(pv::Sequence::create(pv::DelayTime::create(4), pv::ScaleTo::create(3, FREEZE_PI_MOJI_SCALE)));

  // Never shown; its body clears the field of balls when the tile crashes down.
  BASE_RECT_TEKKYUU_Sp = Plain(pv::Color3B(0, 0, 255), 0.6f * w, 0.6f * w);
  BASE_RECT_TEKKYUU_Sp->setPosition(w / 2, h / 2);
  BASE_RECT_TEKKYUU_Sp->setOpacity(0);
  // The radius is half the side of the 0.6 w square: 192 for a window 640 wide. Not being dynamic,
  // the body is not pushed about by the balls it hits and moves just as the sprite's actions tell
  // it.
  pv::PhysicsBody* ball = pv::PhysicsBody::createCircle(0.3f * w, pv::PhysicsMaterial{1, 1, 1});
  ball->setDynamic(false);
  BASE_RECT_TEKKYUU_Sp->setPhysicsBody(ball);
  addChild(BASE_RECT_TEKKYUU_Sp, kSteelBallTag, kSteelBallTag);
}

void VeskoPlay::START_PAI_ANIMATION_HIKARI_JA() {
  StartTileLights(*this, "START_PAI_ANIMATION_HIKARI_JA");
  std::vector<const char*> set;
  // The two lowest bits give 0 to 3 with equal chance. Case 0 draws once more between two sets, so
  // each of those comes up one time in eight and the other three one time in four.
  switch (pv::Random32() & 3u) {
    case 0:
      if (pv::Random32() & 1u)
        set = {"FREEZE_TOKIHANATE_1.png", "FREEZE_TOKIHANATE_2.png"};
      else
        set = {"FREEZE_MOJI_YAMI_WO.png", "FREEZE_MOJI_YAMI_KIRISAKE.png"};
      break;
    case 1: set = {"FREEZE_HIKARI_1.png", "FREEZE_HIKARI_2.png", "FREEZE_HIKARI_3.png"}; break;
    case 2: set = {"FREEZE_KAKUGO_1.png", "FREEZE_KAKUGO_2.png", "FREEZE_KAKUGO_3.png", "FREEZE_KAKUGO_4.png"}; break;
    default:
      set = {"FREEZE_MUDEARE_1.png", "FREEZE_MUDEARE_2.png", "FREEZE_MUDEARE_3.png", "FREEZE_MUDEARE_4.png"};
      break;
  }
  ShowPhrases(*this, set);
}

void VeskoPlay::START_PAI_ANIMATION_HIKARI_CN() {
  StartTileLights(*this, "START_PAI_ANIMATION_HIKARI_CN");
  // Traditional and simplified Chinese each have their own pictures.
  const bool traditional = setting_lang_type == 3;
  std::vector<const char*> set;
  // One of three phrases. Both scripts have the same number of pictures for a phrase (2, 2 and 3),
  // so the tap comes at the same time in either.
  switch (pv::Random32() % 3u) {
    case 0:
      set = traditional ? std::vector<const char*>{"FREEZE_CNS_1_1.png", "FREEZE_CNS_1_2.png"}
                        : std::vector<const char*>{"FREEZE_CNK_1_1.png", "FREEZE_CNK_1_2.png"};
      break;
    case 1:
      set = traditional ? std::vector<const char*>{"FREEZE_CNS_2_1.png", "FREEZE_CNS_2_2.png"}
                        : std::vector<const char*>{"FREEZE_CNK_2_1.png", "FREEZE_CNK_2_2.png"};
      break;
    default:
      set = traditional ? std::vector<const char*>{"FREEZE_CNS_3_1.png", "FREEZE_CNS_3_2.png", "FREEZE_CNS_3_3.png"}
                        : std::vector<const char*>{"FREEZE_CNK_3_1.png", "FREEZE_CNK_3_2.png", "FREEZE_CNK_3_3.png"};
      break;
  }
  ShowPhrases(*this, set);
}

// Also serves the languages that have no phrases of their own, since GO_FREEZE_PI_DROP sends every
// number but 1, 3 and 4 here.
void VeskoPlay::START_PAI_ANIMATION_HIKARI_ENG() {
  StartTileLights(*this, "START_PAI_ANIMATION_HIKARI_ENG");
  std::vector<const char*> set;
  switch (pv::Random32() % 3u) {
    case 0: set = {"FREEZE_ENG_1_1.png", "FREEZE_ENG_1_2.png"}; break;
    case 1: set = {"FREEZE_ENG_2_1.png", "FREEZE_ENG_2_2.png"}; break;
    default: set = {"FREEZE_ENG_3_1.png", "FREEZE_ENG_3_2.png", "FREEZE_ENG_3_3.png"}; break;
  }
  ShowPhrases(*this, set);
}

// Raises the flag that MAKE_FREEZE_PI_DROP lowered. ShowPhrases calls it from the last but one
// phrase.
void VeskoPlay::YAMI_WO_KIRISE_TOUCH_STAND_BY() {
  pv::Log("VeskoPlay::YAMI_WO_KIRISE_TOUCH_STAND_BY()");
  YAMI_TOUCH_STAND_BY_FLG = 1;
}

// The cut itself. Phrases vanish, thunder and lightning strike, the tile and the steel ball crash
// down, and the full black-out is exchanged for two black halves that will fly apart.
void VeskoPlay::YAMI_KIRISAKU_DOOON() {
  pv::Log("VeskoPlay::YAMI_KIRISAKU_DOOON()");
  // Goes through all four slots whatever set was shown. After a set of two, phrases 2 and 3 are
  // simply logged as absent. The last phrase may still be waiting or fading in and is removed as
  // well.
  for (int k = 0; k < 4; ++k) {
    if (pv::Node* n = getChildByTag(kFreezePhraseTag + k))
      removeChild(n);
    else
      pv::Log("VeskoPlay::YAMI_KIRISAKU_DOOON() no phrase %d", kFreezePhraseTag + k);
    FREEZE_EVA_MOJI_Sp[k] = nullptr;
  }
  PlayThunderSound();
  INAZUMA_PIKA();
  const float w = WIN_SIZE.width;
  // Just below the window's lower edge: with a drop value of 576 the tile dives to -57.6 and then
  // springs back to 57.6.
  const pv::Vec2 low(w / 2, -0.1f * FREEZE_PI_MOJI_DROP_Y);
  // Without the tile its crash still takes its 0.3 s, and the darkness comes as it would.
  if (pv::Node* tile = getChildByTag(kFreezeTileTag)) {
    // The rise is over by now, so no other move competes for the tile: it ends at 4 + 12 = 16 s of
    // the timeline, a second before the earliest tap. Dive and rebound take 0.2 + 0.1 = 0.3 s.
    tile->runAction(pv::Sequence::create(
        pv::EaseIn::create(pv::MoveTo::create(0.2f, low), 2),
        pv::EaseIn::create(pv::MoveTo::create(0.1f, pv::Vec2(w / 2, 0.1f * FREEZE_PI_MOJI_DROP_Y)), 2),
        pv::CallFunc::create([this] { DEL_DOLL_BAKO_ANIMATION_FAST(); })));
  } else {
    pv::Log("VeskoPlay::YAMI_KIRISAKU_DOOON() no rising tile");
    scheduleOnce([this](float) { DEL_DOLL_BAKO_ANIMATION_FAST(); }, 0.3f, "DEL_DOLL_BAKO_ANIMATION_FAST");
  }
  // The ball goes down along with the tile in the same 0.2 s, then sweeps back up to 0.3 of the
  // height in 0.8 s, pushing its body through the field.
  if (pv::Node* ball = getChildByTag(kSteelBallTag))
    ball->runAction(pv::Sequence::create(pv::MoveTo::create(0.2f, low),
                                         pv::MoveTo::create(0.8f, pv::Vec2(w / 2, 0.3f * WIN_SIZE.height))));
  else
    pv::Log("VeskoPlay::YAMI_KIRISAKU_DOOON() no steel ball");
  // The halves are put up before the black-out starts to fade, so the field is not uncovered in
  // between.
  MAKE_YAMI_DROP_ANIMATION();
  BLACK_OUT_END_FULL(0);
  if (vib_on_flg == 1) NetLauncher::VibrateGO();
}

void VeskoPlay::MAKE_YAMI_DROP_ANIMATION() {
  const float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // Two halves keep the screen black while the full black-out fades, then fly apart.
  YAMI_LFT_Sp = Plain(pv::Color3B(0, 0, 0), w, 3 * h);
  YAMI_RIG_Sp = Plain(pv::Color3B(0, 0, 0), w, 3 * h);
  YAMI_LFT_Sp->setPosition(0, 0);
  YAMI_RIG_Sp->setPosition(w, 0);
  addChild(YAMI_LFT_Sp, kYamiLftTag, kYamiLftTag);
  addChild(YAMI_RIG_Sp, kYamiRigTag, kYamiRigTag);
  // The 2 s wait outlasts the black-out's 0.3 s fade. Each half then travels 2w outwards while
  // turning 45 degrees. Both take 2.6 s, so the clean-up callback on the left half is enough for
  // the pair.
  YAMI_LFT_Sp->runAction(pv::Sequence::create(
      pv::DelayTime::create(2.0f),
      pv::EaseIn::create(
          pv::Spawn::create(pv::MoveTo::create(0.6f, pv::Vec2(-2 * w, 0)), pv::RotateBy::create(0.6f, -45)), 4),
      pv::CallFunc::create([this] { DEL_YAMI_LFT_RIG(); })));
  YAMI_RIG_Sp->runAction(pv::Sequence::create(
      pv::DelayTime::create(2.0f),
      pv::EaseIn::create(
          pv::Spawn::create(pv::MoveTo::create(0.6f, pv::Vec2(3 * w, 0)), pv::RotateBy::create(0.6f, 45)), 4)));
  // Runs on behind the darkness until DEL_FREEZE_PI_HANDLE_IN stops it.
  BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON(0);
}

// Opens the second tap and marks the moment with a sound and the short white flicker that hits
// also use.
void VeskoPlay::HANDLE_IN_TOUCH_STAND_BY() {
  HANDLE_IN_TOUCH_STAND_BY_FLG = 1;
  PlayKYUINSoundNo(0);
  KYUIN_White();
}

void VeskoPlay::MOVE_FREEZE_PI_HANDLE_IN() {
  pv::Log("VeskoPlay::MOVE_FREEZE_PI_HANDLE_IN()");
  RAZOV_TAMA_DELETE();
  // Without the tile the freeze still ends when its flight would have.
  if (pv::Node* tile = getChildByTag(kFreezeTileTag)) {
    // Move and shrink both last 1 s, so the tile reaches the handle at the handle's size. The end
    // of the freeze hangs on the callback; the branch below schedules it for the same moment.
    tile->runAction(
        pv::Sequence::create(pv::Spawn::create(pv::EaseIn::create(pv::MoveTo::create(1.0f, FREEZE_PI_HANDLE_POS), 2),
                                               pv::ScaleTo::create(1.0f, FREEZE_PI_HANDLE_SCALE)),
                             pv::CallFunc::create([this] { DEL_FREEZE_PI_HANDLE_IN(); })));
  } else {
    pv::Log("VeskoPlay::MOVE_FREEZE_PI_HANDLE_IN() no rising tile");
    scheduleOnce([this](float) { DEL_FREEZE_PI_HANDLE_IN(); }, 1.0f, "DEL_FREEZE_PI_HANDLE_IN");
  }
  ADD_CHIPMUNK_HANDLE();
}

// Ends the freeze and puts the bonus back: hit tiles, payout, music and handle, which
// FREEZE_ENSHUTSU_START had stopped or taken down. Both ways out of MOVE_FREEZE_PI_HANDLE_IN lead
// here, with or without a tile.
void VeskoPlay::DEL_FREEZE_PI_HANDLE_IN() {
  pv::Log("VeskoPlay::DEL_FREEZE_PI_HANDLE_IN()");
  CHG_HANDLE_QVAN_PI(0);
  // The whole bonus once more; the restarted payout counts on from here.
  SYS_ADD_FREEZE_DEDAMA(store());
  DARK_UI_STANBY(5.0f);
  // Rebuilds the winning tiles from the stored line and numbers, since the freeze's start had
  // deleted them.
  MAKE_MJ_PI_FOR_ARATI_NARABI(ATARI_PTN_BF, ATARI_PNO_BF, PIN_MAN_SOU_TYPE);
  NOT_ANIM_MJ_PI_FOR_ARATI_NARABI();
  BONUS_ENSHUTSU_START(0);
  BONUS_ROUND_SPOT_ANIMATION_FREEZE_RON_STOP(0);
  // Clears whatever music is still playing before the bonus track starts.
  BGM_STOP();
  BONUS_BGM_START_REAL(0);
  FREEZE_NOW_FLG = 0;
  FREEZE_HANDLE_EABLE();
  // Lowered before the full auto is started again below, which happens just when it is switched on
  // for the current game mode.
  FREEZE_AUTO_HANDLE_DISABLE_FLG = 0;
  if (FULL_AUTO_HANDLE_ON[ModeSlot(DIN_GAME_MODE)] == 1) FULL_AUTO_HANDLE_START();
  if (pv::Node* tile = getChildByTag(kFreezeTileTag))
    removeChild(tile);
  else
    pv::Log("VeskoPlay::DEL_FREEZE_PI_HANDLE_IN() no rising tile");
  // The lights were children of the tile and went with it, so all three pointers are cleared
  // together. StartTileLights relies on null to tell that they are missing.
  FREEZE_PI_MOJI_Sp = nullptr;
  FREEZE_HIKARI1_Sp = nullptr;
  FREEZE_HIKARI2_Sp = nullptr;
}

// Removes the steel ball and, with it, the body that sweeps the field. A second call finds no node
// and changes nothing.
void VeskoPlay::DEL_FREEZE_TEKKYU() {
  if (pv::Node* ball = getChildByTag(kSteelBallTag)) removeChild(ball);
  BASE_RECT_TEKKYUU_Sp = nullptr;
}
