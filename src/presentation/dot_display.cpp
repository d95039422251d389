// The dot display: its frame, the opening screen, the title card and the bonus dimming around it.
#include <cstdio>

#include "common/picture_name.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "play/vesko_play.h"

namespace {

// Stacks sprites on one shared centre and scale, and dims the screen around them through nodes
// looked up by tag. Each tag here is also the drawing order, so changing a number changes both
// lookup and layering: the border and frame lie above the opening pieces. The opening pieces and
// the title card are held in fields and remove themselves at the end of their fades. For the
// dimming, DARK_UI_STANBY has to run before BLINK_UI_START, and BLINK_UI_STOP takes its rectangle
// away again.
constexpr int kOpeningBgTag = 50100;
constexpr int kOpeningWomanTag = 50101;
constexpr int kOpeningWordTag = 50102;
constexpr int kOpeningTitleTag = 50103;
constexpr int kBorderTag = 52100;
constexpr int kFrameTag = 52150;

}  // namespace

pv::Vec2 VeskoPlay::DotCentre() const { return pv::Vec2(WIN_SIZE.width / 2, BOARD_ROW_Y[1]); }

// The picture area is 640 by 520 units, fitted to the window's width: a window 1280 wide gives a
// height of 1040.
float VeskoPlay::DotHeight() const { return WIN_SIZE.width * 520 / 640; }

// Turns picture units into window units: with DOT_SC_SCALE at 1.02, a window 1280 wide gives 2.04.
float VeskoPlay::DotScale() const { return WIN_SIZE.width / 640 * DOT_SC_SCALE; }

void VeskoPlay::MakeDotBorderSc() {
  pv::Log("VeskoPlay::MakeDotBorderSc()");
  // Has to be set before the first DotScale() call below. Sprites scaled earlier do not follow a
  // later change, because the scale is worked out once, when they are placed.
  DOT_SC_SCALE = 1.02f;
  const pv::Vec2 c = DotCentre();
  DOT_BORDER_SP = pv::Sprite::create("SC_MJ_BG_WHITE_BORDER.png");
  if (DOT_BORDER_SP) {
    DOT_BORDER_SP->setPosition(c);
    DOT_BORDER_SP->setScale(DotScale());
    DOT_BORDER_SP->setOpacity(100);
    addChild(DOT_BORDER_SP, kBorderTag, kBorderTag);
  }
  DOT_FRAME_SP = pv::Sprite::create("METAL_FRAME_RAZOV4.png");
  if (DOT_FRAME_SP) {
    // Squat windows: the frame sits a little lower.
    DOT_FRAME_SP->setPosition(c.x, FLG_4_3 == 1 ? c.y - 0.01f * DotHeight() : c.y);
    DOT_FRAME_SP->setScale(DotScale());
    DOT_FRAME_SP->setOpacity(255);
    addChild(DOT_FRAME_SP, kFrameTag, kFrameTag);
  }
}

void VeskoPlay::MakeOpeningDotSc() {
  pv::Log("VeskoPlay::MakeOpeningDotSc()");
  // One opening picture: the field that keeps it, the seconds it stays before fading, and whether
  // its end clears the whole set.
  struct Piece {
    pv::NodeRef<pv::Sprite>* field;
    std::string picture;
    int tag;
    float after;
    bool last;
  };
  // Every fade lasts 0.4 seconds, so the background and title are gone at 1.4, the word at 2.6 and
  // the woman at 2.7. The entry marked last must keep the latest end, or its callback would cut
  // off the others. The order in this list does not affect layering; the tags do.
  const Piece pieces[4] = {
      {&OPENING_DOT_BG_SP, "SC_MJ_DOT_BG_GREEN_BETA.png", kOpeningBgTag, 1.0f, false},
      {&OPENING_DOT_TTL_SP, PictureName("SC_MJ_DOT_TITLE_%02d.png", setting_lang_type), kOpeningTitleTag, 1.0f, false},
      {&OPENING_DOT_WORD_SP, PictureName("SC_MJ_DOT_WORD_%02d_01.png", setting_lang_type), kOpeningWordTag, 2.2f,
       false},
      {&OPENING_DOT_WOMAN_SP, "SC_MJ_DOT_WOMAN_01.png", kOpeningWomanTag, 2.3f, true},
  };
  const pv::Vec2 c = DotCentre();
  for (const Piece& piece : pieces) {
    pv::Sprite* sp = pv::Sprite::create(piece.picture);
    *piece.field = sp;
    if (!sp) continue;
    sp->setPosition(c);
    sp->setScale(DotScale());
    addChild(sp, piece.tag, piece.tag);
    if (piece.last)
      sp->runAction(pv::Sequence::create(pv::DelayTime::create(piece.after), pv::FadeTo::create(0.4f, 0),
                                         pv::CallFunc::create([this] { DelOpeningDotSc(); })));
    else
      sp->runAction(pv::Sequence::create(pv::DelayTime::create(piece.after), pv::FadeTo::create(0.4f, 0)));
  }
}

// Accepts fields that are already null, so it also works after a picture failed to load. The title
// field is shared with DSP_KELVARINE, and whichever title it holds is removed.
void VeskoPlay::DelOpeningDotSc() {
  pv::NodeRef<pv::Sprite>* fields[4] = {&OPENING_DOT_BG_SP, &OPENING_DOT_TTL_SP, &OPENING_DOT_WORD_SP,
                                        &OPENING_DOT_WOMAN_SP};
  for (pv::NodeRef<pv::Sprite>* f : fields) {
    if (*f) (*f)->removeFromParent();
    *f = nullptr;
  }
}

void VeskoPlay::DSP_KELVARINE(float delay, float fade) {
  pv::Log("VeskoPlay::DSP_KELVARINE(%.1f, %.1f)", delay, fade);
  // Clears the shared title field first; otherwise a title still on screen would lose its
  // reference here and stay behind.
  DEL_KELVARINE();
  OPENING_DOT_TTL_SP = pv::Sprite::create(PictureName("SC_MJ_DOT_TITLE_CENTER_%02d.png", setting_lang_type));
  if (!OPENING_DOT_TTL_SP) return;
  OPENING_DOT_TTL_SP->setPosition(DotCentre());
  OPENING_DOT_TTL_SP->setScale(DotScale());
  addChild(OPENING_DOT_TTL_SP, kOpeningTitleTag, kOpeningTitleTag);
  OPENING_DOT_TTL_SP->runAction(pv::Sequence::create(pv::DelayTime::create(delay), pv::FadeTo::create(fade, 0),
                                                     pv::CallFunc::create([this] { DEL_KELVARINE(); })));
}

void VeskoPlay::DEL_KELVARINE() {
  if (OPENING_DOT_TTL_SP) OPENING_DOT_TTL_SP->removeFromParent();
  OPENING_DOT_TTL_SP = nullptr;
}

void VeskoPlay::DARK_UI_STANBY(float t) {
  pv::Node* top = getChildByTag(kTopUiShadowTag);
  pv::Node* btm = getChildByTag(kBtmUiShadowTag);
  // Returning here also means no rectangle is made, so without an older one a later BLINK_UI_START
  // finds none and does nothing but log.
  if (!top || !btm) {
    pv::Log("VeskoPlay::DARK_UI_STANBY() TOP_UI_SHADOW_SP or BTM_UI_SHADOW_SP missing");
    return;
  }
  top->runAction(pv::FadeTo::create(t, static_cast<uint8_t>(UI_SHADOW_ALPHA_DARK)));
  btm->runAction(pv::FadeTo::create(t, static_cast<uint8_t>(UI_SHADOW_ALPHA_DARK)));
  // One rectangle at a time: the blink and its stop find it by its tag.
  if (pv::Node* old = getChildByTag(kDotDarkTag)) removeChild(old);
  pv::Sprite* dark = pv::Sprite::create();
  dark->setTextureRect(pv::Rect(0, 0, WIN_SIZE.width, DotHeight()));
  dark->setColor(pv::Color3B(0, 0, 0));
  // Starts fully transparent and stays so until BLINK_UI_START fades it; only the two shadows
  // darken during the standby.
  dark->setOpacity(0);
  dark->setPosition(DotCentre());
  addChild(dark, kDotDarkTag, kDotDarkTag);
}

void VeskoPlay::BLINK_UI_START(float t) {
  pv::Node* top = getChildByTag(kTopUiShadowTag);
  pv::Node* btm = getChildByTag(kBtmUiShadowTag);
  pv::Node* dark = getChildByTag(kDotDarkTag);
  if (!top || !btm || !dark) {
    pv::Log("VeskoPlay::BLINK_UI_START() TOP_UI_SHADOW_SP, BTM_UI_SHADOW_SP or SC_COLOFUL missing");
    return;
  }
  // a and b must lie between 0 and 255 to fit the opacity byte. One full blink takes twice t, so
  // the bonus's 0.2 gives 0.4 seconds.
  auto blink = [t](pv::Node* n, float a, float b) {
    // Ends an earlier blink under the same action tag, so a repeated start does not leave two
    // endless fades pulling at one node.
    n->stopActionByTag(1);
    pv::Action* act = pv::RepeatForever::create(pv::Sequence::create(pv::FadeTo::create(t, static_cast<uint8_t>(a)),
                                                                     pv::FadeTo::create(t, static_cast<uint8_t>(b))));
    n->runAction(act, 1);
  };
  blink(top, UI_SHADOW_ALPHA_BLINK, UI_SHADOW_ALPHA_DARK);
  blink(btm, UI_SHADOW_ALPHA_BLINK, UI_SHADOW_ALPHA_DARK);
  blink(dark, DOT_DARK_ALPHA, DOT_DARK_ALPHA_MIN);
}

void VeskoPlay::BLINK_UI_STOP() {
  pv::Node* top = getChildByTag(kTopUiShadowTag);
  pv::Node* btm = getChildByTag(kBtmUiShadowTag);
  if (!top || !btm) {
    pv::Log("VeskoPlay::BLINK_UI_STOP() TOP_UI_SHADOW_SP or BTM_UI_SHADOW_SP missing");
    return;
  }
  // The rectangle may be absent; the shadows are still restored below.
  if (pv::Node* dark = getChildByTag(kDotDarkTag)) {
    dark->stopActionByTag(1);
    removeChild(dark);
  }
  top->stopActionByTag(1);
  btm->stopActionByTag(1);
  // Stopping a fade leaves the opacity wherever it was, so the normal value is set outright.
  top->setOpacity(static_cast<uint8_t>(UI_SHADOW_ALPHA));
  btm->setOpacity(static_cast<uint8_t>(UI_SHADOW_ALPHA));
}
