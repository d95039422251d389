// The payout field: a doll box that the bonus balls fall into, and the loop that drops one ball per
// step and fires the round events. The box's walls are static bodies on its front picture, so they
// slide with it; the balls are dynamic bodies on the layer.
#include "play/vesko_play.h"

#include <cstdint>
#include <cstdlib>

#include "common/mode_rules.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/physics_body.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/sprite_batch_node.h"
#include "platform/texture_cache.h"

namespace {

// Size of the box picture; walls are placed in these units and grow with the picture's scale of
// width / 640.
constexpr float kBoxDesignW = 640;
constexpr float kBoxDesignH = 230;
// Wall foot height in the box picture's units: 230 x 0.1 - 64 x 0.1.
constexpr float kWallY = 16.6f;
constexpr float kWallX = 76.8f;  // 640 x 0.12
constexpr pv::PhysicsMaterial kWallMaterial{1, 0, 0};
constexpr pv::PhysicsMaterial kBallMaterial{1, 0.5f, 0.1f};
constexpr float kBallRadiusShare = 0.28f;

// An invisible static box on the doll box's front.
void AddWall(pv::Sprite* front, int tag, const pv::Size& size, float x, float rotation) {
  pv::Sprite* wall = pv::Sprite::create();
  wall->setTextureRect(pv::Rect(0, 0, size.width, size.height));
  wall->setColor(pv::Color3B::RED);
  wall->setOpacity(0);
  wall->setPosition(x, kWallY);
  wall->setRotation(rotation);
  // The body takes its size from the content size, so the texture rect has to be set before this.
  pv::PhysicsBody* body = pv::PhysicsBody::createBox(wall->getContentSize(), kWallMaterial);
  // Falling balls cannot push a static body; it moves just with the front picture.
  body->setDynamic(false);
  wall->setPhysicsBody(body);
  body->setContactTestBitmask(3);
  front->addChild(wall, tag, tag);
}

}  // namespace

// Moves a box picture as the one box move (a new move replaces a running one).
void VeskoPlay::MoveBoxPicture(pv::Node* picture, pv::FiniteTimeAction* move) {
  // The tag goes on the outermost action, so stopping it also drops a callback waiting at the end
  // of a sequence. A box called in during the slow exit of DEL_DOLL_BAKO_ANIMATION is therefore
  // not recoloured by that exit's ending.
  picture->stopActionByTag(VeskoPlay::kDollBoxMoveAction);
  pv::Action* action = picture->runAction(move);
  action->setTag(VeskoPlay::kDollBoxMoveAction);
}

namespace {

void SetPicture(pv::Node* node, const char* file) {
  pv::Texture2D* texture = pv::Director::getInstance()->getTextureCache()->addImage(file);
  auto* sprite = dynamic_cast<pv::Sprite*>(node);
  // If the file does not load or the node is not a sprite, the old picture stays.
  if (texture && sprite) sprite->setTexture(texture);
}

}  // namespace

float VeskoPlay::PayoutInterval(int mode) { return RulesOf(mode).payoutInterval; }

void VeskoPlay::FillRoundStarts(int n, int out[16]) {
  // Whole-number division: 200 balls give a step of 12, starts 0, 12, up to 180, and the last
  // round takes the 8 left over. Below 16 balls all starts are 0.
  const int step = n / 16;
  for (int k = 0; k < 16; ++k) out[k] = k * step;
}

// Builds the box once, out of sight, and fixes the three places it moves between. At width 640 it
// is 230 high, parks centred at x = 1024 with its left edge at 704, just past the right side, and
// leaves to y = -320, below the screen.
void VeskoPlay::ChipMunk_MakeDollBox() {
  const float w = WIN_SIZE.width;
  const float boxH = w * kBoxDesignH / kBoxDesignW;
  const float y0 = BTM_PNL_Y - 0.2f * BTM_PNL_HEIGHT - 0.5f * boxH;
  DOLL_BOX_IN_X = w / 2;
  DOLL_BOX_IN_Y = y0;
  DOLL_BOX_PARK_Y = y0;
  DOLL_BOX_PARK_X = 1.6f * w;
  DOLL_BOX_GONE_Y = -w / 2;
  DOLL_BOX_GONE_X = w / 2;

  pv::Sprite* back = pv::Sprite::create("DOLLBOX_GREEN2.png");
  pv::Sprite* front = pv::Sprite::create("DOLLBOX_GREEN2_FRONT.png");
  // Without both pictures there are no walls and no obstacle, and DOLL_BOX_FR_Sp is not set; the
  // box animations test for that.
  if (!back || !front) {
    pv::Log("VeskoPlay::ChipMunk_MakeDollBox() doll box pictures missing");
    return;
  }
  for (pv::Sprite* picture : {back, front}) {
    picture->setPosition(DOLL_BOX_PARK_X, DOLL_BOX_PARK_Y);
    picture->setScale(w / kBoxDesignW);
    picture->setOpacity(200);
  }
  addChild(back, kDollBoxBackTag, kDollBoxBackTag);
  addChild(front, kDollBoxFrontTag, kDollBoxFrontTag);
  DOLL_BOX_FR_Sp = front;

  // The floor lies centred and level; the side walls stand at 76.8 and 563.2, tilted 4 degrees in
  // opposite directions.
  AddWall(front, kDollBoxFloorTag, pv::Size(w, 64), kBoxDesignW / 2, 0);
  AddWall(front, kDollBoxLeftWallTag, pv::Size(64, 320), kWallX, -4);
  AddWall(front, kDollBoxRightWallTag, pv::Size(64, 320), kBoxDesignW - kWallX, 4);
  ADD_CHIPMUNK_HANDLE();
  pv::Log("VeskoPlay::ChipMunk_MakeDollBox() y0=%.1f", y0);
}

void VeskoPlay::ADD_CHIPMUNK_HANDLE() {
  // One obstacle at most, since DEL_CHIPMUNK_HANDLE removes a single node by this tag.
  if (getChildByTag(kDollBoxHandleTag)) {
    pv::Log("VeskoPlay::ADD_CHIPMUNK_HANDLE() already there");
    return;
  }
  pv::Sprite* knob = pv::Sprite::create("RAZOV_BALL_GOLD.png");
  if (!knob) {
    pv::Log("VeskoPlay::ADD_CHIPMUNK_HANDLE() RAZOV_BALL_GOLD.png missing");
    return;
  }
  knob->setScale(0.15f * BTM_PNL_HEIGHT / TAMA_BASE_SIZE);
  // Invisible at first, yet its body is complete, so balls bounce off it regardless of opacity.
  knob->setOpacity(0);
  knob->setPosition(WIN_SIZE.width / 2, BTM_PNL_Y - 0.225f * BTM_PNL_HEIGHT);
  // The radius is the picture's whole width: the balls bounce well clear of the gold ball itself.
  pv::PhysicsBody* body = pv::PhysicsBody::createCircle(knob->getContentSize().width, kBallMaterial);
  body->setDynamic(false);
  knob->setPhysicsBody(body);
  addChild(knob, kDollBoxHandleTag, kDollBoxHandleTag);
}

void VeskoPlay::DEL_CHIPMUNK_HANDLE() {
  if (pv::Node* knob = getChildByTag(kDollBoxHandleTag)) {
    knob->removeFromParent();
    pv::Log("VeskoPlay::DEL_CHIPMUNK_HANDLE() removed");
  } else {
    pv::Log("VeskoPlay::DEL_CHIPMUNK_HANDLE() no obstacle to remove");
  }
}

void VeskoPlay::DSP_DOLL_BAKO_ANIMATION() {
  pv::Node* back = getChildByTag(kDollBoxBackTag);
  if (!back || !DOLL_BOX_FR_Sp) {
    pv::Log("VeskoPlay::DSP_DOLL_BAKO_ANIMATION() doll box missing");
    return;
  }
  // State 2 is set by the freeze in RAZOV_TAMA_A_CTRL; the payout box then turns orange.
  if (FREEZE_STATE == 2) {
    SetPicture(back, "DOLLBOX_ORANGE2.png");
    SetPicture(DOLL_BOX_FR_Sp, "DOLLBOX_ORANGE_FRONT.png");
  }
  const pv::Vec2 in(DOLL_BOX_IN_X, DOLL_BOX_IN_Y);
  for (pv::Node* picture : {back, static_cast<pv::Node*>(DOLL_BOX_FR_Sp)}) {
    // Put back to the parking place first, so the box slides in from the right wherever an earlier
    // move left it. Back and front get equal moves to stay aligned, and the walls travel with the
    // front.
    picture->setPosition(DOLL_BOX_PARK_X, DOLL_BOX_PARK_Y);
    MoveBoxPicture(picture, pv::MoveTo::create(0.4f, in));
  }
  HIDECoffreeBtn();
}

void VeskoPlay::DEL_DOLL_BAKO_ANIMATION() {
  pv::Node* back = getChildByTag(kDollBoxBackTag);
  if (!back || !DOLL_BOX_FR_Sp) {
    pv::Log("VeskoPlay::DEL_DOLL_BAKO_ANIMATION() doll box missing");
    return;
  }
  const pv::Vec2 gone(DOLL_BOX_GONE_X, DOLL_BOX_GONE_Y);
  MoveBoxPicture(back, pv::MoveTo::create(5.0f, gone));
  // The callback hangs on the front picture alone, so the ending runs once for the pair.
  MoveBoxPicture(DOLL_BOX_FR_Sp, pv::Sequence::create(pv::MoveTo::create(5.0f, gone), pv::CallFunc::create([this] {
                                                        DEL_DOLL_BAKO_ANIMATION_AFTER();
                                                      })));
}

void VeskoPlay::DEL_DOLL_BAKO_ANIMATION_AFTER() {
  // Back to green once the box is out of view, because DSP_DOLL_BAKO_ANIMATION sets orange but
  // does not set green.
  if (pv::Node* back = getChildByTag(kDollBoxBackTag))
    SetPicture(back, "DOLLBOX_GREEN2.png");
  else
    pv::Log("VeskoPlay::DEL_DOLL_BAKO_ANIMATION_AFTER() no doll box back");
  if (DOLL_BOX_FR_Sp) SetPicture(DOLL_BOX_FR_Sp, "DOLLBOX_GREEN2_FRONT.png");
}

void VeskoPlay::DEL_DOLL_BAKO_ANIMATION_FAST() {
  pv::Node* back = getChildByTag(kDollBoxBackTag);
  if (!back || !DOLL_BOX_FR_Sp) {
    pv::Log("VeskoPlay::DEL_DOLL_BAKO_ANIMATION_FAST() doll box missing");
    return;
  }
  const pv::Vec2 gone(DOLL_BOX_GONE_X, DOLL_BOX_GONE_Y);
  // These moves replace a slow exit together with its callback, so the pictures keep their present
  // colour.
  MoveBoxPicture(back, pv::MoveTo::create(0.2f, gone));
  MoveBoxPicture(DOLL_BOX_FR_Sp, pv::MoveTo::create(0.2f, gone));
  INAZUMA_DELETE();
  DEL_FREEZE_TEKKYU();
}

// Starts a payout from ball 0. The ball count, round starts, interval and ball scale have to be
// ready before the first step at the end, which reads them.
void VeskoPlay::ChipMunk_TamaControll() {
  const int m = ModeSlot(DIN_GAME_MODE);
  SYS_BONUS_PAYOUT_START();
  BONUS_TAMA_NO = 0;
  BONUS_TAMA_INTERVAL = PayoutInterval(DIN_GAME_MODE);
  FillRoundStarts(BONUS_TAMA_NUM, ROUND_START_TAMA_NO);
  TAMA_BASE_W = 0.05f * WIN_SIZE.width;
  TAMA_BASE_SIZE = 130;
  TAMA_SCALE = TAMA_BASE_W / TAMA_BASE_SIZE;
  // A payout restarted after the freeze takes over from the interrupted one's clock.
  CANCEL_PAYOUT_STEP();
  pv::Log("VeskoPlay::ChipMunk_TamaControll() mode=%d balls=%d interval=%.2f counter=%d", m, BONUS_TAMA_NUM,
          BONUS_TAMA_INTERVAL, SYS_DATA_SADAMA_NUM_BONUS[m]);
  // The current round is shown here and the number then points to the next one. Entered with 1, it
  // shows round 1 and the loop waits for round 2, which begins at ball 12 of 200.
  BONUS_ROUND_X_ANIMATION_START(DIN_ROUND_NO);
  DIN_ROUND_NO += 1;
  RAZOV_TAMA_A_CTRL();
}

// One step of the payout: finish, idle, or drop a ball and hand on to RAZOV_TAMA_B_CTRL.
void VeskoPlay::RAZOV_TAMA_A_CTRL() {
  const int m = ModeSlot(DIN_GAME_MODE);
  // Nothing schedules another step on this path. The payout is closed before the graph, the
  // counter display and the save, which follow from it.
  if (BONUS_TAMA_NO >= BONUS_TAMA_NUM) {
    pv::Log("VeskoPlay::RAZOV_TAMA_A_CTRL() LOOPEND counter=%d", SYS_DATA_SADAMA_NUM_BONUS[m]);
    BONUS_MAIN_END_ENSHUTSU();
    SYS_BONUS_PAYOUT_END(store());
    DRAW_SLUMP_GRAPH();
    SYS_RENEW_SADAMA_NUM_ONLY_DSP(m);
    SAVE_AS_PLAY_GOES_ON(true);
    return;
  }
  // With the handle off, no ball falls and none is counted. This comes before the round test, so a
  // round waits for the handle too.
  if (HANDLE_STATE == 0 || HANDLE_STATE == -1) {
    RAZOV_TAMA_B_CTRL_KARA();
    return;
  }
  // The range test guards the 16-entry array: after round 16 the number is 17 and no further round
  // matches.
  if (DIN_ROUND_NO >= 1 && DIN_ROUND_NO <= 16 && ROUND_START_TAMA_NO[DIN_ROUND_NO - 1] == BONUS_TAMA_NO) {
    const int round = DIN_ROUND_NO;
    pv::Log("VeskoPlay::RAZOV_TAMA_A_CTRL() round %d at ball %d", round, BONUS_TAMA_NO);
    switch (round) {
      case 2: LAMP_DANCE_HEIKOU(0.6f, 0.4f); break;
      case 4: LAMP_DANCE_STOP_BONUS(); break;
      case 5: LAMP_DANCE_ZIGZAG(0.7f, 1.5f); break;
      case 7:
        LAMP_DANCE_STOP_BONUS();
        SELECT_DROP_GACHA_CAPSULE();
        break;
      // The mask gives a value from 0 to 3.
      case 8: LAMP_DANCE_WAVE1_MAIN(0.4f, 1.2f, 0, static_cast<int>(pv::Random32() & 3u)); break;
      case 10: LAMP_DANCE_STOP_BONUS(); break;
      case 11: LAMP_DANCE_WAVE1_MAIN(0.3f, 0.9f, 1, 4); break;
      case 15:
        // Needs a mode whose rules allow the freeze and a state of 1; moving to 2 keeps it from
        // firing twice.
        if (RulesOf(DIN_GAME_MODE).freeze && FREEZE_STATE == 1) {
          if (EXIT_WINDOW_OPEN_FLG == 1 && EXIT_MENU_LOCK == 0) {
            pv::Log("VeskoPlay::RAZOV_TAMA_A_CTRL() the freeze closes the exit menu");
            EXIT_MENU_LOCK = 1;
            PlayBTNPushSound();
            DEL_EXIT_WINDOW();
          }
          FREEZE_STATE = 2;
          FREEZE_AUTO_HANDLE_DISABLE_FLG = 1;
          FREEZE_ENSHUTSU_START(0);
          // The shared lines below then show round 0 and raise the number to 1. Start 0 already
          // lies behind the ball counter, so this payout fires no more round events.
          DIN_ROUND_NO = 0;
          SYS_DATA_YAMI_CUT_NUM[m] += 1;
        }
        break;
      default: break;
    }
    BONUS_ROUND_X_ANIMATION_START(DIN_ROUND_NO);
    DIN_ROUND_NO += 1;
  }

  const float w = WIN_SIZE.width;
  const uint32_t span = static_cast<uint32_t>(static_cast<int>(w));
  // At width 640 x runs from 0 to 639; the span test avoids a division by zero.
  const float x = span > 0 ? static_cast<float>(pv::Random32() % span) : 0.0f;
  const bool gold = RulesOf(DIN_GAME_MODE).gold;
  pv::SpriteBatchNode* batch = gold ? BALL_GOLD_BATCH : BALL_BATCH;
  // Borrows the batch's texture if there is one and loads the file otherwise. The ball itself
  // joins the layer, not the batch.
  pv::Sprite* ball = batch && batch->getTexture() ? pv::Sprite::createWithTexture(batch->getTexture())
                                                  : pv::Sprite::create(gold ? "RAZOV_BALL_GOLD.png" : "RAZOV_BALL.png");
  if (ball) {
    ball->setScale(TAMA_SCALE);
    ball->setPosition(x, WIN_SIZE.height);
    // 130 x 0.28 = 36.4 picture units, well inside the 65 of half the base size.
    pv::PhysicsBody* body = pv::PhysicsBody::createCircle(TAMA_BASE_SIZE * kBallRadiusShare, kBallMaterial);
    body->setMass(1);
    body->setCategoryBitmask(kPayoutBallCategory);
    body->setCosmetic(true);
    ball->setPhysicsBody(body);
    // The ball number makes the tag unique within a payout, which is how RAZOV_TAMA_DELETE finds
    // the balls.
    addChild(ball, kPayoutBallTag + BONUS_TAMA_NO, kPayoutBallTag + BONUS_TAMA_NO);
  }
  // Outside the test above, so the ball is counted even if its sprite could not be made.
  SYS_BONUS_COUNT_UP_SADAMA_NUM(m);
  RAZOV_TAMA_B_CTRL();
}

void VeskoPlay::RAZOV_TAMA_DELETE() {
  // Has to run while BONUS_TAMA_NUM still covers the balls dropped; numbers with no ball are
  // skipped.
  for (int i = 0; i < BONUS_TAMA_NUM; ++i)
    if (pv::Node* ball = getChildByTag(kPayoutBallTag + i)) ball->removeFromParent();
  DELETE_GACHA_CAPSULE_ENEMY(1);
  DELETE_GACHA_CAPSULE_ENEMY(2);
  NOW_GACHA_CAPLULE_IS_OPEN_FLG = 0;
}

void VeskoPlay::BONUS_CHUDAN_FLOW() {
  // Read first because the base class call may change it; the graph is redrawn only if a bonus was
  // running on entry.
  const int before = BONUS_NOW_FLG;
  PlayRecords::BONUS_CHUDAN_FLOW(store());
  if (before == 1) DRAW_SLUMP_GRAPH();
}

void VeskoPlay::DEL_YAMI_LFT_RIG() {
  // Both halves have flown out of sight by now; the light comes back with the last wait.
  for (int tag : {kYamiLftTag, kYamiRigTag}) {
    if (pv::Node* half = getChildByTag(tag))
      removeChild(half, true);
    else
      pv::Log("VeskoPlay::DEL_YAMI_LFT_RIG() darkness half %d missing", tag);
  }
  // The layer has let go of both halves, so the pointers are cleared rather than left pointing at
  // removed nodes.
  YAMI_LFT_Sp = nullptr;
  YAMI_RIG_Sp = nullptr;
  HANDLE_IN_TOUCH_STAND_BY();
  // The counters, graph and lamps show again.
  FREEZE_ALL_FUTOUMEI();
}
