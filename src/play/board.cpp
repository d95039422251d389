// The board: footer, neon bar, bottom panel with the handle and the hold lamps, the reel board, the
// top-bar backing and the screen background, all laid out from the window size.
#include <cstdio>

#include "common/enemy_sprite.h"
#include "common/mode_rules.h"
#include "play/vesko_play.h"

#include "platform/log.h"
#include "platform/sprite.h"

namespace {

// A solid rectangle: a blank sprite stretched to the size and tinted.
pv::Sprite* SolidRect(float w, float h, const pv::Color3B& color) {
  pv::Sprite* s = pv::Sprite::create();
  s->setTextureRect(pv::Rect(0, 0, w, h));
  s->setColor(color);
  return s;
}

// A picture at a place with a scale and opacity; null (already logged) when the picture is missing.
pv::Sprite* Picture(const char* file, pv::Vec2 pos, float sx, float sy, uint8_t opacity) {
  pv::Sprite* s = pv::Sprite::create(file);
  if (!s) return nullptr;
  s->setPosition(pos);
  s->setScale(sx, sy);
  s->setOpacity(opacity);
  return s;
}

// Clamps before the cast, since converting a float outside the range of uint8_t is undefined: 300
// gives 255, -5 gives 0 and 127.9 gives 127.
uint8_t Alpha(float v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace

// Accepts null on either side, so the result of Picture can be passed straight in and a missing
// picture costs only its own node.
void VeskoPlay::AddBoardNode(pv::Node* parent, pv::Node* node, int z, int tag) {
  if (parent && node) parent->addChild(node, z, tag);
}

// Builds an invisible square that serves as a touch target. The tag is also its z order and is
// recorded in TOUCH_TAG_LIST, but only when the picture could be loaded.
EnemySprite* VeskoPlay::MakeTouchArea(pv::Vec2 pos, float side, int tag) {
  EnemySprite* area = EnemySprite::create("100_black.png");
  if (!area) return nullptr;
  area->setColor(pv::Color3B(255, 0, 0));
  area->setPosition(pos);
  // Takes the picture as 100 units wide, so a side of 150 gives a scale of 1.5; the real size is
  // passed as the unscaled side.
  area->setScale(side / 100.0f);
  area->setOpacity(0);
  area->setRealSize(side, side);
  addChild(area, tag, tag);
  TOUCH_TAG_LIST.push_back(tag);
  return area;
}

// Works from the window edges inwards: footer and neon bar first, then the panel in the space they
// leave, then the handle, lamps and reel board placed relative to the panel. Later steps read
// fields set by earlier ones, so the order matters.
void VeskoPlay::MakeBannerBG() {
  const float W = WIN_SIZE.width;
  const float H = WIN_SIZE.height;
  const int mode = DIN_GAME_MODE;

  FLG_4_3 = GET_ASPECT_4_3();
  const bool square = FLG_4_3 == 1;
  // For a width of 640 the banner, footer and neon bar are 100, 116 and 140 high. In the 4:3
  // layout they are 42.6, 50 and about 60.3: the bar shrinks by the same ratio as the footer,
  // while both keep the full width.
  BANNER_AREA_HEIGHT = square ? W * 21.3f / 320.0f : W * 50.0f / 320.0f;
  const float F = square ? W * 25.0f / 320.0f : W * 116.0f / 640.0f;
  const float N = square ? F * 140.0f / 116.0f : W * 140.0f / 640.0f;

  AddBoardNode(this, Picture("FOOTER_RAZOV9.png", pv::Vec2(W / 2, F / 2), W / 640.0f, F / 116.0f, 255), kFooterTag,
               kFooterTag);

  pv::Sprite* neon = Picture("NEO_WIDE_LAMP_OFF.png", pv::Vec2(W / 2, H - N / 2), W / 640.0f, N / 140.0f, 255);
  AddBoardNode(this, neon, kNeonBarTag, kNeonBarTag);
  WIDE_LAMP_ON_OPACITY = 180;
  WIDE_LAMP_OFF_OPACITY = 0;
  SIX_LAMP_ON_OPACITY = 255;
  SIX_LAMP_OFF_OPACITY = 0;
  if (neon) {
    // The lamp overlays are drawn the size of the bar, so they sit on its centre unscaled.
    NEO_WIDE_LAMP_SP = Picture("NEO_WIDE_LAMP_ON.png", pv::Vec2(320, 70), 1, 1, Alpha(WIDE_LAMP_OFF_OPACITY));
    AddBoardNode(neon, NEO_WIDE_LAMP_SP, 8, 8);
    // Lamp i uses picture, z order and tag i + 1, so these take 1 to 7 and the wide lamp, at 8,
    // lies above them.
    for (int i = 0; i < 7; ++i) {
      char name[32];
      std::snprintf(name, sizeof(name), "NEO_SIX_LAMP_%d.png", i + 1);
      NEO_SIX_LAMP_SP[i] = Picture(name, pv::Vec2(320, 70), 1, 1, Alpha(SIX_LAMP_OFF_OPACITY));
      AddBoardNode(neon, NEO_SIX_LAMP_SP[i], i + 1, i + 1);
    }
  }

  FOOTER_HEIGHT = F;
  // Takes two footer heights and a square of the window's width from the height, then enlarges the
  // rest by 3.4%. A 640 by 1136 window leaves 264, so P is about 273 and the panel's centre is at
  // about 252.5.
  const float P = (H - 2 * F - W) * 1.1f * 0.94f;
  BTM_PNL_HEIGHT = P;
  BTM_PNL_Y = F + P / 2;

  ChipMunk_MakeDollBox();

  // The panel picture counts as 304 high and is drawn 10% taller than P; the shadow below uses the
  // same product to cover it exactly.
  const float panelScaleY = P / 304.0f * 1.1f;
  AddBoardNode(this, Picture(RulesOf(mode).panelPicture, pv::Vec2(W / 2, BTM_PNL_Y), W / 600.0f, panelScaleY, 255),
               kModePanelTag, kModePanelTag);
  pv::Sprite* shadow = SolidRect(W, 304.0f * panelScaleY, pv::Color3B::BLACK);
  shadow->setPosition(W / 2, BTM_PNL_Y);
  shadow->setOpacity(Alpha(UI_SHADOW_ALPHA));
  AddBoardNode(this, shadow, kPanelShadowTag, kPanelShadowTag);

  // The handle's square is 1.155 times the panel height: about 315 for a P of 273, which gives its
  // 300-unit pictures a scale of about 1.05.
  const float S = P * 1.1f * 1.05f;
  SIDE_BTN_BASE = S;
  MakeTouchArea(pv::Vec2(W / 2, BTM_PNL_Y), S, TAG_HANDLE_BTN);

  HANDLE_AREA_W = S;
  HANDLE_AREA_H = S;
  HANDLE_AREA_X = W / 2;
  HANDLE_AREA_Y = BTM_PNL_Y;
  FREEZE_PI_HANDLE_SCALE = S / 300.0f;

  const pv::Vec2 handlePos(W / 2, BTM_PNL_Y);
  const float hs = FREEZE_PI_HANDLE_SCALE;
  const bool gold = RulesOf(mode).gold;
  HANDLE_SP = Picture(gold ? "HANDLE_GOLD_BASE4.png" : "HANDLE_NEW_BASE1.png", handlePos, hs, hs, 255);
  AddBoardNode(this, HANDLE_SP, 271001, 271001);
  if (HANDLE_SP) {
    // The centre in the handle picture's own coordinates. These parts are children of the handle
    // and turn with the lever; the tops and rings below are added to the board and do not.
    const pv::Vec2 mid(150, 150);
    SENKOU_LIGHT_1_SP = Picture("SENKOU_LIGHT_1.png", mid, 1, 1, 0);
    AddBoardNode(HANDLE_SP, SENKOU_LIGHT_1_SP, 271002, 271002);
    SENKOU_LIGHT_2_SP = Picture("SENKOU_LIGHT_2.png", mid, 1, 1, 0);
    AddBoardNode(HANDLE_SP, SENKOU_LIGHT_2_SP, 271006, 271006);
    HANDLE_PARTS_SP = Picture("HANDLE_NEW_PAI.png", mid, 1, 1, 0);
    AddBoardNode(HANDLE_SP, HANDLE_PARTS_SP, 271005, 271005);
    HANDLE_QVAN_SP = Picture("HANDLE_NEW_QVAN.png", mid, 1, 1, 255);
    AddBoardNode(HANDLE_SP, HANDLE_QVAN_SP, 271004, 271004);
  }
  HANDLE_TOP_GREEN_SP =
      Picture(gold ? "HANDLE_NEW_TOP_GOLD_GREEN.png" : "HANDLE_NEW_TOP_GREEN.png", handlePos, hs, hs, 0);
  AddBoardNode(this, HANDLE_TOP_GREEN_SP, 271007, 271007);
  // Red top and HANDLE_QVAN_SP start opaque, green top and HANDLE_PARTS_SP transparent: the same
  // face that CHG_HANDLE_PI_QVAN restores.
  HANDLE_TOP_RED_SP = Picture(gold ? "HANDLE_NEW_TOP_GOLD_RED.png" : "HANDLE_NEW_TOP_RED.png", handlePos, hs, hs, 255);
  AddBoardNode(this, HANDLE_TOP_RED_SP, 271008, 271008);
  OVER_WATCH_OUT_SP = Picture("HANDLE_OVER_WATCH_OUT.png", handlePos, hs, hs, 0);
  AddBoardNode(this, OVER_WATCH_OUT_SP, 271009, 271009);
  OVER_WATCH_IN_SP = Picture("HANDLE_OVER_WATCH_IN.png", handlePos, hs, hs, 0);
  AddBoardNode(this, OVER_WATCH_IN_SP, 271010, 271010);
  OVER_WATCH_ON_OPACITY = 170;
  OVER_WATCH_OFF_OPACITY = 100;
  // Without full auto the rings stay hidden for the whole visit.
  const uint8_t ring = FULL_AUTO_HANDLE_ON[ModeSlot(mode)] == 1 ? Alpha(OVER_WATCH_OFF_OPACITY) : 0;
  if (OVER_WATCH_OUT_SP) OVER_WATCH_OUT_SP->setOpacity(ring);
  if (OVER_WATCH_IN_SP) OVER_WATCH_IN_SP->setOpacity(ring);
  HANDLE_STATE = 0;
  FREEZE_PI_HANDLE_POS = handlePos;
  FREEZE_PI_HANDLE_SIZE = pv::Size(300, 300);

  MakeTouchArea(pv::Vec2(0.86f * W, BTM_PNL_Y), 0.7f * S, TAG_SKIP_BTN);

  LAMP_NUM = 4;
  // With a width of 640, L is 67.2 and the lamps stand at about 48.5, 149.3, 490.7 and 591.5. The
  // position table has four entries, so LAMP_NUM must not exceed four.
  const float L = (0.7f * W / static_cast<float>(LAMP_NUM)) * 0.6f;
  const float lampY = BTM_PNL_Y + P * 0.5f - L * 0.6f;
  const float xl = 0.1f * W + (0.8f * W / 3.0f) * 0.5f;
  const float xr = 0.1f * W + (0.8f * W / 3.0f) * 2.5f;
  // Two lamps either side of the handle; the middle stays free.
  const float lampX[4] = {xl - 1.5f * L, xl, xr, xr + 1.5f * L};
  for (int i = 0; i < LAMP_NUM; ++i) {
    const float ls = L / 200.0f * 1.5f;
    AddBoardNode(this, Picture("LAMP_IMG_RIDER_OFF.png", pv::Vec2(lampX[i], lampY), ls, ls, 255), kHoldLampTag + i,
                 kHoldLampTag + i);
  }

  REEL_WINDOW_W = 0.76f * W;
  REEL_WINDOW_H = 0.76f * W;
  // Half a window width above the panel's top edge, lowered by 0.42 of 60/320 of the width. In a
  // 640 by 1136 window that is 389 + 320 - 50.4, about 658.6.
  const float boardY = BTM_PNL_Y + P * 0.5f + W * 0.5f - (W * 60.0f / 320.0f) * 0.42f;
  pv::Sprite* board = SolidRect(REEL_WINDOW_W, REEL_WINDOW_H, COL3B_TBL[0]);
  board->setPosition(W / 2, boardY);
  AddBoardNode(this, board, kReelBoardTag, kReelBoardTag);
  const float c = REEL_WINDOW_W / 3.0f;
  const float boardBottom = boardY - REEL_WINDOW_W / 2;
  const float boardLeft = W / 2 - REEL_WINDOW_W / 2;
  for (int k = 0; k < 3; ++k) {
    // Row 0 is the top row, although y grows upwards: with cells of about 162 and the board's
    // bottom at 415.4, the rows lie at about 820.7, 658.6 and 496.4. Columns run from left to
    // right.
    BOARD_ROW_Y[k] = boardBottom + c * (2.5f - static_cast<float>(k));
    REACH_LAMP_Y[k] = BOARD_ROW_Y[k];
    BOARD_COL_X[k] = boardLeft + c * (0.5f + static_cast<float>(k));
  }
  REACH_LAMP_SIZE = c;

  MakeInitReel_MJ();
  makeSpriteBatchNode_RAZOV_MJ();
  int suit = 0;
  // A suit fixed by the mode wins over a saved one; a negative value means the mode fixes none,
  // and a game that is not resumed then starts with 0.
  if (RulesOf(mode).reelSuit >= 0) {
    suit = RulesOf(mode).reelSuit;
  } else if (CHUDAN_FLG_MJ[ModeSlot(mode)] == 1) {
    // A resumed game shows the suit it was saved with.
    suit = PIN_MAN_SOU_TYPE_BF;
  }
  MakeInitReel_MJ_PI(suit);
  pv::Log("VeskoPlay::MakeBannerBG() W=%.0f H=%.0f aspect=%d footer=%.2f panel=%.2f at %.2f board at %.2f", W, H,
          FLG_4_3, F, P, BTM_PNL_Y, boardY);
}

// Reads BANNER_AREA_HEIGHT, which MakeBannerBG sets, so that must have run first. The centre lies
// half the height below the window's top, which makes the top edges meet.
void VeskoPlay::MakeTopArea_BASE_BG() {
  const float W = WIN_SIZE.width;
  const float h = BANNER_AREA_HEIGHT + TOP_BTN_HEIGHT;
  pv::Sprite* back = SolidRect(W, h, pv::Color3B(0, 0, 255));
  back->setPosition(W / 2, WIN_SIZE.height - h / 2);
  addChild(back, kTopAreaTag, kTopAreaTag);
  pv::Log("VeskoPlay::MakeTopArea_BASE_BG() height=%.2f", h);
}

// Covers the whole window in the same table colour that the reel board starts with.
void VeskoPlay::MakeBack_Ground_MJ() {
  pv::Sprite* back = SolidRect(WIN_SIZE.width, WIN_SIZE.height, COL3B_TBL[0]);
  back->setPosition(WIN_SIZE.width / 2, WIN_SIZE.height / 2);
  addChild(back, kBackGroundTag, kBackGroundTag);
  pv::Log("VeskoPlay::MakeBack_Ground_MJ()");
}
