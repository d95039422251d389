// The slump graph's two views: small in the top bar, big over the board, and the animated switch.
#include "common/audio_manager.h"
#include "common/enemy_sprite.h"
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// Shared by the graph sprite, its first canvas and both hit targets, so one missing picture
// affects them all.
constexpr const char* kGraphPicture = "BASE_SLUMP_GRAPH_RED.png";

// Repeat forever [fade to a, fade to b], carrying an action tag.
void Pulse(pv::Node* node, float t1, uint8_t a, float t2, uint8_t b, int tag) {
  pv::Action* pulse =
      pv::RepeatForever::create(pv::Sequence::create(pv::FadeTo::create(t1, a), pv::FadeTo::create(t2, b)));
  node->runAction(pulse, tag);
}

// The flash lights' rotation and scale cycles (tags 2 and 3).
void Spin(pv::Node* node, float turn, float s1, float t1, float s2, float t2) {
  // Rotation and scale run as separate endless actions, so each needs its own tag for
  // CHANGE_SML_GRAPH to stop it.
  pv::Action* rotate =
      pv::RepeatForever::create(pv::Sequence::create(pv::DelayTime::create(0), pv::RotateBy::create(turn, 360)));
  node->runAction(rotate, 2);
  pv::Action* scale = pv::RepeatForever::create(
      pv::Sequence::create(pv::DelayTime::create(0), pv::ScaleTo::create(t1, s1), pv::ScaleTo::create(t2, s2)));
  node->runAction(scale, 3);
}

// Returns an invisible sprite, or null when the picture cannot be made. The caller adds it to the
// layer and lists its tag in TOUCH_TAG_LIST.
EnemySprite* MakeHitTarget(float x, float y, float scale, float w, float h, int tag) {
  EnemySprite* hit = EnemySprite::create(kGraphPicture);
  if (!hit) return nullptr;
  hit->setScale(scale, scale);
  hit->setPosition(x, y);
  hit->setRealSize(w, h);
  hit->setTag(tag);
  hit->setOpacity(0);
  hit->setColor(pv::Color3B(255, 0, 0));
  return hit;
}

}  // namespace

// Builds the small view and what the switch needs later: scales, positions, hit targets and the
// glow. A second call returns at once, as it would otherwise add a second set of nodes and list
// the touch tags twice.
void VeskoPlay::MAKE_SLUMP_GRAPH() {
  if (getChildByTag(TAG_GRAPH)) {
    pv::Log("VeskoPlay::MAKE_SLUMP_GRAPH() already built リターン");
    return;
  }
  const float w = WIN_SIZE.width;
  const float h = WIN_SIZE.height;
  // Scales refer to the 640 x 420 picture. The big view fills the window's width; the small one
  // takes 80 percent of the button height, so a height of 105 gives 0.2, or 84 units.
  GRAPH_BIG_SCALE = w / 640.0f;
  GRAPH_SML_SCALE = TOP_BTN_HEIGHT / 420.0f * 0.8f;
  GRAPH_BIG_POS_Y = BOARD_ROW_Y[1];
  GRAPH_SML_POS_Y = TOP_BTN_ROW_Y;

  // Upper edge of the big graph: its centre plus half its height. With w = 640, a centre of 500
  // and h = 960, top is 710, the gap is 250 and GAME_END_BTN_Y is 847, cut down from 847.5.
  const int top = static_cast<int>(static_cast<double>(BOARD_ROW_Y[1]) + (static_cast<double>(w) * 420 / 640) * 0.5);
  GRAPH_TOP_GAP = static_cast<int>(static_cast<double>(h) - top);
  GAME_END_BTN_Y = static_cast<int>(top + GRAPH_TOP_GAP * 0.55);

  SC_SLP_GRAPH_SP = pv::Sprite::create(kGraphPicture);
  // The layout values above are already set by now. Without this sprite there is no TAG_GRAPH
  // child, and the redraw and both switches return at their first check.
  if (!SC_SLP_GRAPH_SP) {
    pv::Log("VeskoPlay::MAKE_SLUMP_GRAPH() %s missing リターン", kGraphPicture);
    return;
  }
  SC_SLP_GRAPH_SP->setPosition(w / 2, GRAPH_SML_POS_Y);
  SC_SLP_GRAPH_SP->setScale(GRAPH_SML_SCALE);
  SC_SLP_GRAPH_SP->setOpacity(140);
  addChild(SC_SLP_GRAPH_SP, Z_GRAPH_SML, TAG_GRAPH);

  SLP_GRAPH_FRAME_SP = pv::Sprite::create("BASE_SLUMP_GRAPH_FRAME.png");
  if (SLP_GRAPH_FRAME_SP) {
    SLP_GRAPH_FRAME_SP->setPosition(320, 210);
    SLP_GRAPH_FRAME_SP->setOpacity(255);
    // Child z order 2 keeps the frame above the canvas, which is added at 1. Being outside the
    // canvas, it survives each repaint.
    SC_SLP_GRAPH_SP->addChild(SLP_GRAPH_FRAME_SP, 2, 2);
    Pulse(SLP_GRAPH_FRAME_SP, 1.0f, 80, 1.0f, 255, 1);
  } else {
    pv::Log("VeskoPlay::MAKE_SLUMP_GRAPH() SLP_GRAPH_FRAME_SP NULL");
  }

  const float t = TOP_BTN_HEIGHT;
  SLP_GRAPH_SML_HIT_SP =
      MakeHitTarget(w / 2, GRAPH_SML_POS_Y, GRAPH_SML_SCALE, t * 0.8f * 640 / 420, t * 0.8f, TAG_GRAPH_SML_HIT);
  if (SLP_GRAPH_SML_HIT_SP) {
    addChild(SLP_GRAPH_SML_HIT_SP, TAG_GRAPH_SML_HIT);
    TOUCH_TAG_LIST.push_back(TAG_GRAPH_SML_HIT);
  }
  // Covers the big graph's final area; for a window 640 wide that is 640 by 420.
  SLP_GRAPH_BIG_HIT_SP = MakeHitTarget(w / 2, GRAPH_BIG_POS_Y, GRAPH_BIG_SCALE, w, w * 420 / 640, TAG_GRAPH_BIG_HIT);
  if (SLP_GRAPH_BIG_HIT_SP) {
    addChild(SLP_GRAPH_BIG_HIT_SP, TAG_GRAPH_BIG_HIT);
    TOUCH_TAG_LIST.push_back(TAG_GRAPH_BIG_HIT);
  }

  GRAPH_BIG_STATUS_FLG = 0;
  NOW_GPAPH_BIG_SML_ANI_FLG = 0;

  // An empty canvas under tag 1, which the first DRAW_SLUMP_GRAPH finds, removes and replaces.
  SC_SLP2_GRAPH_SP = pv::Sprite::create(kGraphPicture);
  if (SC_SLP2_GRAPH_SP) {
    SC_SLP2_GRAPH_SP->setPosition(320, 210);
    SC_SLP2_GRAPH_SP->setOpacity(0);
    SC_SLP_GRAPH_SP->addChild(SC_SLP2_GRAPH_SP, 1, 1);
  }

  HORO_GRAPH_SP = pv::Sprite::create("HORO_GRAPH.png");
  if (HORO_GRAPH_SP) {
    const double y = static_cast<double>(BOARD_ROW_Y[0]) + 0.003 * (static_cast<double>(w) * 745 / 640);
    HORO_GRAPH_SP->setPosition(w / 2, static_cast<float>(y));
    HORO_GRAPH_SP->setScale(w / 640.0f);
    // Stays invisible until CHANGE_BIG_GRAPH starts its pulse. Both switches look this node up and
    // return if it is absent.
    HORO_GRAPH_SP->setOpacity(0);
    addChild(HORO_GRAPH_SP, TAG_GRAPH_GLOW, TAG_GRAPH_GLOW);
  } else {
    pv::Log("VeskoPlay::MAKE_SLUMP_GRAPH() HORO_GRAPH_SP NULL");
  }
  FREEZE_NOW_FLG = 0;
  pv::Log("VeskoPlay::MAKE_SLUMP_GRAPH() big %.3f at y %.1f, small %.3f at y %.1f, top gap %d, end buttons y %d",
          GRAPH_BIG_SCALE, GRAPH_BIG_POS_Y, GRAPH_SML_SCALE, GRAPH_SML_POS_Y, GRAPH_TOP_GAP, GAME_END_BTN_Y);
}

// Starts the enlarging and returns; CHANGE_BIG_GRAPH_COMP finishes it 0.2 seconds later. All
// checks come before the first change, so a refused call leaves flags, z order and nodes as they
// were.
void VeskoPlay::CHANGE_BIG_GRAPH() {
  auto* graph = dynamic_cast<pv::Sprite*>(getChildByTag(TAG_GRAPH));
  if (!graph) {
    pv::Log("VeskoPlay::CHANGE_BIG_GRAPH() SC_SLP_GRAPH_SP NULL リターン>>>>>>>>>>>>");
    return;
  }
  pv::Node* glow = getChildByTag(TAG_GRAPH_GLOW);
  if (!glow) {
    pv::Log("VeskoPlay::CHANGE_BIG_GRAPH() HORO_GRAPH_SP NULL リターン>>>>>>>>>>>>");
    return;
  }
  if (GRAPH_BIG_STATUS_FLG == 1) {
    pv::Log("VeskoPlay::CHANGE_BIG_GRAPH() GRAPH_BIG_STATUS_FLG == 1 すでにビッグ リターン>>>>>>>>>>>>");
    return;
  }
  // During enlarging the status flag is already 1 and the check above catches the call, so this
  // one stops calls made while the graph is shrinking.
  if (NOW_GPAPH_BIG_SML_ANI_FLG == 1) {
    pv::Log("VeskoPlay::CHANGE_BIG_GRAPH() NOW_GPAPH_BIG_SML_ANI_FLG == 1 アニメーション中 リターン>>>>>>>>>>>>");
    return;
  }
  CHANGE_GRAPH_Z_ORDER_BIG(graph);
  // Both flags are set before the actions start, which blocks further switches until the end
  // callback. A repaint in the meantime already draws the big layout.
  GRAPH_BIG_STATUS_FLG = 1;
  NOW_GPAPH_BIG_SML_ANI_FLG = 1;
  Play_BIG_GRAPH_Sound();

  const float w = WIN_SIZE.width;
  // For a window 640 wide this is 1.2, the base that the light's scale cycle below multiplies.
  const float s = w * 1.5f / 800;
  auto makeLight = [&](const char* file, int tag) -> pv::Sprite* {
    pv::Sprite* light = pv::Sprite::create(file);
    if (!light) {
      pv::Log("VeskoPlay::CHANGE_BIG_GRAPH() %s missing", file);
      return nullptr;
    }
    // The lights start at the small graph's place with opacity 0; the pulse then brings them up.
    light->setPosition(w / 2, GRAPH_SML_POS_Y);
    light->setScale(s);
    light->setOpacity(0);
    addChild(light, tag, tag);
    return light;
  };
  SEN_GREEN_SP = makeLight("SENKOU_LIGHT_GREEN.png", TAG_GRAPH_GREEN_LIGHT);
  SEN_BLUE_SP = makeLight("SENKOU_LIGHT_BLUE.png", TAG_GRAPH_BLUE_LIGHT);
  // A missing picture leaves the pointer null, and the graph still grows without that light.
  if (SEN_GREEN_SP) {
    Pulse(SEN_GREEN_SP, 1.0f, 60, 1.0f, 50, 1);
    Spin(SEN_GREEN_SP, 2.2f, 1.2f * s, 0.3f, 1.3f * s, 0.3f);
  }
  if (SEN_BLUE_SP) {
    Pulse(SEN_BLUE_SP, 0.35f, 30, 0.35f, 40, 1);
    Spin(SEN_BLUE_SP, 3.4f, 1.6f * s, 0.18f, 1.4f * s, 0.24f);
  }

  // Move and scale run side by side for the same 0.2 seconds. The end callback hangs on the scale
  // action, so a change to one duration should be made to both.
  graph->runAction(pv::EaseIn::create(pv::MoveTo::create(0.2f, pv::Vec2(w / 2, GRAPH_BIG_POS_Y)), 2));
  graph->runAction(pv::Sequence::create(pv::ScaleTo::create(0.2f, GRAPH_BIG_SCALE),
                                        pv::CallFunc::create([this] { CHANGE_BIG_GRAPH_COMP(); })));
  // Action tag 1 lets CHANGE_SML_GRAPH stop this endless pulse.
  Pulse(glow, 1.0f, 80, 1.0f, 120, 1);
}

void VeskoPlay::CHANGE_BIG_GRAPH_COMP() {
  // Redraws with GRAPH_BIG_STATUS_FLG at 1, which brings the thin line, the live labels and, after
  // the game's end, the result sheet.
  DRAW_SLUMP_GRAPH();
  NOW_GPAPH_BIG_SML_ANI_FLG = 0;
  // A freeze that began while the graph grew had its shrink refused; the presentation needs the board.
  if (FREEZE_NOW_FLG == 1 && GAME_END_FLG_MJ == 0) {
    pv::Log("VeskoPlay::CHANGE_BIG_GRAPH_COMP() freeze started while enlarging: shrinking again");
    // Works only because NOW_GPAPH_BIG_SML_ANI_FLG was cleared above; while it is 1,
    // CHANGE_SML_GRAPH returns. The conditions here and in CHANGE_SML_GRAPH_COMP exclude each
    // other, so with unchanged flags the two do not call back and forth.
    CHANGE_SML_GRAPH();
  }
}

// The counterpart of CHANGE_BIG_GRAPH: stops the effects, starts the shrinking and leaves the
// clean-up to CHANGE_SML_GRAPH_COMP. It needs the graph, the glow and both lights to be present.
void VeskoPlay::CHANGE_SML_GRAPH() {
  auto* graph = dynamic_cast<pv::Sprite*>(getChildByTag(TAG_GRAPH));
  if (!graph) {
    pv::Log("VeskoPlay::CHANGE_SML_GRAPH() SC_SLP_GRAPH_SP NULL リターン>>>>>>>>>>>>");
    return;
  }
  pv::Node* glow = getChildByTag(TAG_GRAPH_GLOW);
  if (!glow) {
    pv::Log("VeskoPlay::CHANGE_SML_GRAPH() HORO_GRAPH_SP NULL リターン>>>>>>>>>>>>");
    return;
  }
  // The lights are created by CHANGE_BIG_GRAPH and removed once shrinking ends, so a call made in
  // the resting small view already returns here.
  pv::Node* blue = getChildByTag(TAG_GRAPH_BLUE_LIGHT);
  if (!blue) {
    pv::Log("VeskoPlay::CHANGE_SML_GRAPH() SEN_BLUE_SP NULL リターン>>>>>>>>>>>>");
    return;
  }
  pv::Node* green = getChildByTag(TAG_GRAPH_GREEN_LIGHT);
  if (!green) {
    pv::Log("VeskoPlay::CHANGE_SML_GRAPH() SEN_GREEN_SP NULL リターン>>>>>>>>>>>>");
    return;
  }
  // Catches calls made while the graph is shrinking, when the lights still exist but the status is
  // already 0.
  if (GRAPH_BIG_STATUS_FLG == 0) {
    pv::Log("VeskoPlay::CHANGE_SML_GRAPH() GRAPH_BIG_STATUS_FLG == 0 すでにスモールリターン>>>>>>>>>>>>");
    return;
  }
  // Reached with the status at 1, so this refuses a shrink while the graph is still growing.
  // CHANGE_BIG_GRAPH_COMP repeats the request if a freeze needs it.
  if (NOW_GPAPH_BIG_SML_ANI_FLG == 1) {
    pv::Log("VeskoPlay::CHANGE_SML_GRAPH() NOW_GPAPH_BIG_SML_ANI_FLG == 1 アニメーション中 リターン>>>>>>>>>>>>");
    return;
  }
  CHANGE_GRAPH_Z_ORDER_SML(graph);
  NOW_GPAPH_BIG_SML_ANI_FLG = 1;
  GRAPH_BIG_STATUS_FLG = 0;
  Play_SML_GRAPH_Sound();

  // The endless pulses would keep setting the opacity against the fade to 0 below, so they are
  // stopped first.
  for (pv::Node* light : {blue, green})
    for (int tag = 1; tag <= 3; ++tag) light->stopActionByTag(tag);
  glow->stopActionByTag(1);

  graph->runAction(pv::MoveTo::create(0.2f, pv::Vec2(WIN_SIZE.width / 2, GRAPH_SML_POS_Y)));
  // The glow node stays in the layer at opacity 0 for the next enlarging; the lights are removed
  // when the shrinking is done.
  for (pv::Node* node : {glow, blue, green}) node->runAction(pv::FadeTo::create(0.2f, 0));
  graph->runAction(pv::Sequence::create(pv::ScaleTo::create(0.2f, GRAPH_SML_SCALE),
                                        pv::CallFunc::create([this] { CHANGE_SML_GRAPH_COMP(); })));
}

void VeskoPlay::CHANGE_SML_GRAPH_COMP() {
  // The lights are removed only now, because their fade runs during the shrinking.
  if (getChildByTag(TAG_GRAPH_BLUE_LIGHT)) removeChildByTag(TAG_GRAPH_BLUE_LIGHT, true);
  if (getChildByTag(TAG_GRAPH_GREEN_LIGHT)) removeChildByTag(TAG_GRAPH_GREEN_LIGHT, true);
  // The nodes are gone from the layer, so the pointers must not be kept; CHANGE_BIG_GRAPH makes
  // new ones.
  SEN_BLUE_SP = nullptr;
  SEN_GREEN_SP = nullptr;
  // With the status at 0 this leaves only the curve, in its thicker line.
  DRAW_SLUMP_GRAPH();
  NOW_GPAPH_BIG_SML_ANI_FLG = 0;
  // The game ended while the graph shrank: the result screen's enlarge was refused, so ask again.
  if (GAME_END_FLG_MJ == 1 && FREEZE_NOW_FLG == 0) {
    pv::Log("VeskoPlay::CHANGE_SML_GRAPH_COMP() game ended while shrinking: enlarging for the result");
    // The animation flag has to be 0 by this point, or the call would be refused again.
    CHANGE_BIG_GRAPH();
  }
}

// Lifts the graph to Z_GRAPH_BIG before it starts growing; a null sprite is ignored.
void VeskoPlay::CHANGE_GRAPH_Z_ORDER_BIG(pv::Sprite* sprite) {
  if (sprite) reorderChild(sprite, Z_GRAPH_BIG);
}

// Called before the shrinking starts, so the graph already moves at the lower order.
void VeskoPlay::CHANGE_GRAPH_Z_ORDER_SML(pv::Sprite* sprite) {
  if (sprite) reorderChild(sprite, Z_GRAPH_SML);
}

// Silent while ALREADY_POP_FLG is 1 or when sound is off; only the sound is skipped, the switch
// itself goes on.
void VeskoPlay::Play_BIG_GRAPH_Sound() {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::Play_BIG_GRAPH_Sound() すでにポップしているのでリターン-------------------------");
    return;
  }
  if (sound_on_flg == 1) AudioManager::getInstance()->playSe("nc92880", false, static_cast<float>(SE_VOLUME * 0.3));
}

void VeskoPlay::Play_SML_GRAPH_Sound() {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::Play_SML_GRAPH_Sound() すでにポップしているのでリターン-------------------------");
    return;
  }
  // Played at 30 percent of SE_VOLUME, the same level as the enlarging sound.
  if (sound_on_flg == 1) AudioManager::getInstance()->playSe("nc92878", false, static_cast<float>(SE_VOLUME * 0.3));
}
