// The title logo, its lights and the woman, and the five-second opening that brings the menu in.
#include "platform/actions_ease.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "title/vesko_top.h"

namespace {

// The logo pictures carry text: one variant for Japanese and English, one for traditional Chinese,
// one for everything else.
int LogoVariant(int lang) { return lang == 1 || lang == 2 ? 0 : lang == 3 ? 1 : 2; }

// The index is LogoVariant's result, not the number in the file name: index 1 loads the _03_
// picture and index 2 the _04_ picture. The other logo tables below follow the same order, so a
// new variant needs an entry in each of them.
const char* const kLeftFlat[3] = {"TTL_MJ_LFT_NML_01_FLAT.png", "TTL_MJ_LFT_NML_03_FLAT.png",
                                  "TTL_MJ_LFT_NML_04_FLAT.png"};
const char* const kRightFlat[3] = {"TTL_MJ_RIG_NML_01_FLAT.png", "TTL_MJ_RIG_NML_03_FLAT.png",
                                   "TTL_MJ_RIG_NML_04_FLAT.png"};
const char* const kLeftV[3] = {"TTL_MJ_LFT_NML_01_V.png", "TTL_MJ_LFT_NML_03_V.png", "TTL_MJ_LFT_NML_04_V.png"};
// The right half's V pictures have no suffix of their own.
const char* const kRightV[3] = {"TTL_MJ_RIG_NML_01.png", "TTL_MJ_RIG_NML_03.png", "TTL_MJ_RIG_NML_04.png"};
const char* const kLeftGlow[3] = {"TTL_MJ_LFT_PIKA_01_V.png", "TTL_MJ_LFT_PIKA_03_V.png", "TTL_MJ_LFT_PIKA_04_V.png"};
const char* const kRightGlow[3] = {"TTL_MJ_RIG_PIKA_01.png", "TTL_MJ_RIG_PIKA_03.png", "TTL_MJ_RIG_PIKA_04.png"};

// Blank when the picture is missing: the opening's timeline (the menu, START, touch) runs on it.
pv::Sprite* Centred(const std::string& file, float x, float y, float scale, uint8_t opacity) {
  pv::Sprite* s = pv::Sprite::createOrBlank(file);
  s->setPosition(x, y);
  s->setScale(scale);
  s->setOpacity(opacity);
  return s;
}

// Hangs the glow on a logo part as a child with tag 1, the tag SetGlow and OPENING_FUCHIDORI_ON
// look it up by. As a child it follows the part's moves and scale, so the position is in the
// part's own coordinates: 320, 185 is the middle of a 640 by 370 picture.
void AddGlow(pv::Sprite* part, const std::string& file) {
  if (!part) return;
  if (pv::Sprite* glow = Centred(file, 320, 185, 1, 255)) part->addChild(glow, 1, 1);
}

void SetGlow(pv::Sprite* part, uint8_t opacity) {
  if (!part) return;
  if (pv::Node* glow = part->getChildByTag(1)) {
    // A fade still running from OPENING_FUCHIDORI_ON would overwrite the opacity set here on its
    // next step, so it is stopped first.
    glow->stopAllActions();
    glow->setOpacity(opacity);
  }
}

// Repeats a step without end under a tag, so that it can be stopped alone. On the lights, tags 1
// and 2 are the spin and the pulse, which keep running, while tag 3 marks what belongs to one run
// of the opening and is what OPENING_READY_AniMation cancels.
pv::Action* Forever(pv::Node* node, pv::FiniteTimeAction* step, int tag) {
  pv::Action* a = node->runAction(pv::RepeatForever::create(step));
  a->setTag(tag);
  return a;
}

}  // namespace

// Works out the opening's stations from the screen size and builds the lights and the logo parts.
// It must run before the menu is built, because Make_MJ_6_BTN places its row by TITLE_BTM_Y. The
// parts are created at their final place and OPENING_READY_AniMation moves them to their starting
// stations.
void Vesko_Top::Make_MajanTitleAnimation() {
  float w = WIN_SIZE.width, h = WIN_SIZE.height;
  // Height of the logo when its 640 by 370 shape fills the screen width. On a 640 by 1136 screen b
  // is 370, so the logo's lower edge TITLE_BTM_Y is 568 - 185 = 383.
  float b = w * 370 / 640;
  TITLE_BTM_Y = h / 2 - b / 2;
  OP_LFT_BACK_POS = pv::Vec2(0, h / 2);
  OP_RIG_BACK_POS = pv::Vec2(w, h / 2);
  // Half a logo height above the top edge, so the centre part starts just out of sight: 1136 + 185
  // = 1321 on a 640 by 1136 screen.
  OP_CTR_START_POS = pv::Vec2(w / 2, h + b / 2);
  // The halves overshoot the middle and cross: the left one goes to 62% of the width and the right
  // one to 38%.
  OP_LFT_CROSS_POS = pv::Vec2(0.62f * w, h / 2);
  OP_RIG_CROSS_POS = pv::Vec2(0.38f * w, h / 2);
  // The centre part falls until its middle is below the screen's lower edge, then bounces up a
  // little: with b = 370 it goes to y = -74 and back to -37.
  OP_CTR_DROP_POS = pv::Vec2(w / 2, -0.2f * b);
  OP_CTR_BOUNCE_Y = -0.1f * b;
  OP_LFT_END_POS = OP_RIG_END_POS = OP_CTR_END_POS = pv::Vec2(w / 2, h / 2);

  float s = w / 800;
  SENKOU_LIGHT_1_SP = Centred("SENKOU_LIGHT_1.png", w / 2, h / 2, s, 0);
  if (SENKOU_LIGHT_1_SP) {
    addChild(SENKOU_LIGHT_1_SP, 46, 46);
    // Spin and pulse start now and run on while the light is invisible; the opening only fades the
    // opacity, so the light is already in motion when it appears.
    Forever(SENKOU_LIGHT_1_SP, pv::RotateBy::create(2.2f, 360), 1);
    Forever(SENKOU_LIGHT_1_SP,
            pv::Sequence::create(pv::ScaleTo::create(0.3f, 0.8f * s), pv::ScaleTo::create(0.3f, 1.4f * s)), 2);
  }
  SENKOU_LIGHT_2_SP = Centred("SENKOU_LIGHT_2.png", w / 2, h / 2, s, 0);
  if (SENKOU_LIGHT_2_SP) {
    addChild(SENKOU_LIGHT_2_SP, 60, 60);
    Forever(SENKOU_LIGHT_2_SP, pv::RotateBy::create(3.4f, 360), 1);
    Forever(SENKOU_LIGHT_2_SP,
            pv::Sequence::create(pv::ScaleTo::create(0.18f, 1.6f * s), pv::ScaleTo::create(0.24f, 0.7f * s)), 2);
  }
  float ls = w / 640;
  TTL_ENGLISH_SP = Centred("TTL_MJ_ENGLISH.png", w / 2, h / 2, ls, 0);
  if (TTL_ENGLISH_SP) addChild(TTL_ENGLISH_SP, 49, 49);
  TTL_LFT_SP = Centred(kLeftFlat[LogoVariant(setting_lang_type)], w / 2, h / 2, ls, 255);
  if (TTL_LFT_SP) {
    addChild(TTL_LFT_SP, 50, 50);
    AddGlow(TTL_LFT_SP, kLeftGlow[LogoVariant(setting_lang_type)]);
  }
  TTL_RIG_SP = Centred(kRightFlat[LogoVariant(setting_lang_type)], w / 2, h / 2, ls, 255);
  if (TTL_RIG_SP) {
    addChild(TTL_RIG_SP, 51, 51);
    AddGlow(TTL_RIG_SP, kRightGlow[LogoVariant(setting_lang_type)]);
  }
  TTL_CTR_SP = Centred("TTL_MJ_CTR_NML_01.png", w / 2, h / 2, ls, 255);
  if (TTL_CTR_SP) {
    addChild(TTL_CTR_SP, 52, 52);
    AddGlow(TTL_CTR_SP, "TTL_MJ_CTR_PIKA_01.png");
  }
}

void Vesko_Top::MakeWoman_Majan() {
  float w = WIN_SIZE.width, h = WIN_SIZE.height;
  WMAN_SP = Centred("js_f113_MJ.png", 0.3f * w, 0.5f * h, h / 800, 255);
  if (WMAN_SP) addChild(WMAN_SP, 20, 20);
  WMAN_PIKA_SP = Centred("js_f113_MJ_PIKA.png", 0.3f * w, 0.5f * h, h / 800, 255);
  if (WMAN_PIKA_SP) addChild(WMAN_PIKA_SP, 21, 21);
  INIT_WMAN_PIKA_DATA();
}

// The two opacities the woman's glow fades between. WMAN_PIKA_FADE_LOOP_STOP reads the off value,
// so this has to run before OPENING_READY_AniMation.
void Vesko_Top::INIT_WMAN_PIKA_DATA() {
  WMAN_PIKA_ON_OPA = 255;
  WMAN_PIKA_OFF_OPA = 40;
}

// Puts everything the opening moves or fades back to its first frame and cancels the steps with
// tag 3. OPENING_START_AniMation animates from wherever the sprites stand, so this state must be
// in place before it plays.
void Vesko_Top::OPENING_READY_AniMation() {
  if (BG_FADE_SP) BG_FADE_SP->setOpacity(255);
  if (BG_FADE_BLACK_BTM_SP) BG_FADE_BLACK_BTM_SP->setOpacity(255);
  if (TTL_LFT_SP) TTL_LFT_SP->setPosition(OP_LFT_BACK_POS);
  if (TTL_RIG_SP) TTL_RIG_SP->setPosition(OP_RIG_BACK_POS);
  if (TTL_CTR_SP) TTL_CTR_SP->setPosition(OP_CTR_START_POS);
  SetGlow(TTL_LFT_SP, 0);
  SetGlow(TTL_RIG_SP, 0);
  SetGlow(TTL_CTR_SP, 0);
  for (pv::Sprite* light : {SENKOU_LIGHT_1_SP, SENKOU_LIGHT_2_SP}) {
    if (!light) continue;
    // Only the opening's fade is cancelled; stopping all actions would also end the spin and the
    // pulse, which are started just once, when the light is built.
    light->stopAllActionsByTag(3);
    light->setOpacity(0);
  }
  if (START_BTN_SP) {
    // Cancelling the slide also cancels the callback at its end that turns touch on. The blink has
    // tag 1 and goes on.
    START_BTN_SP->stopAllActionsByTag(3);
    START_BTN_SP->setPosition(START_BTN_HIDE_X, START_BTN_POS.y);
  }
  for (int i = 0; i < 6; ++i) {
    if (!MENU_BTN_SP[i]) continue;
    MENU_BTN_SP[i]->stopAllActionsByTag(3);
    MENU_BTN_SP[i]->setPosition(MENU_BTN_HIDE_X[i], MENU_BTN_HIDE_Y[i]);
  }
  if (WMAN_SP) WMAN_SP->setOpacity(0);
  ChangeTITLE_FLAT();
  ENG_TTL_BLINK_STOP();
  // Needed for more than the glow: it also stops the woman's own sequence, which would otherwise
  // still bring in the menu after a reset.
  WMAN_PIKA_FADE_LOOP_STOP();
}

// Starts parallel sequences that are kept in step only by their durations; no sequence waits for
// another. In seconds from the start: halves cross by 1.2, thunder at 1.7, centre part lands at
// 1.9, logo joins between 3.3 and 3.52, menu and START set off at 4.4, touch comes on at 5.0.
// Changing one duration means checking the others.
void Vesko_Top::OPENING_START_AniMation() {
  pv::Log("Vesko_Top::OPENING_START_AniMation()");
  const float a = 0.2f, b = 0.5f, c = 1.0f, d = 0.2f, e = 1.0f, f = 0.2f, g = 0.8f, h = 0.1f, i = 0.1f, j = 0.12f;
  // When the lights flash: 0.2 + 1.0 + 0.5 + 0.2 + 0.1 + 0.8 + 0.4 = 3.2. The centre part reaches
  // the middle at 3.3, just as the lights are at full opacity.
  const float T = a + c + b + f + h + g + 0.4f;
  float w = WIN_SIZE.width;
  if (WMAN_SP) WMAN_SP->setOpacity(255);
  if (TTL_LFT_SP)
    TTL_LFT_SP->runAction(pv::Sequence::create(pv::DelayTime::create(a), pv::MoveTo::create(c, OP_LFT_CROSS_POS),
                                               pv::DelayTime::create(b + j), pv::MoveTo::create(d, OP_LFT_BACK_POS),
                                               pv::DelayTime::create(b),
                                               pv::EaseIn::create(pv::MoveTo::create(e, OP_LFT_END_POS), 2)));
  if (TTL_RIG_SP)
    TTL_RIG_SP->runAction(pv::Sequence::create(pv::DelayTime::create(a), pv::MoveTo::create(c, OP_RIG_CROSS_POS),
                                               pv::DelayTime::create(b + j), pv::MoveTo::create(d, OP_RIG_BACK_POS),
                                               pv::DelayTime::create(b),
                                               pv::EaseIn::create(pv::MoveTo::create(e, OP_RIG_END_POS), 2)));
  if (TTL_CTR_SP)
    TTL_CTR_SP->runAction(pv::Sequence::create(
        pv::DelayTime::create(a), pv::DelayTime::create(c + b), pv::CallFunc::create([this] { WMAN_PIKA_ON(); }),
        pv::EaseIn::create(pv::MoveTo::create(f, OP_CTR_DROP_POS), 2), pv::CallFunc::create([this] {
          // The landing at 1.9 s hides the change of pictures: the halves are on their way back to
          // the screen edges (1.82 to 2.02 s) while the burst goes off.
          ChangeTITLE_V();
          WMAN_PIKA_OFF();
          Effect_BAKUHATSU();
        }),
        pv::MoveTo::create(h, pv::Vec2(w / 2, OP_CTR_BOUNCE_Y)), pv::DelayTime::create(b),
        pv::CallFunc::create([this] { PlayShakinSound(); }), pv::MoveTo::create(g, OP_CTR_END_POS)));
  if (BG_FADE_SP)
    BG_FADE_SP->runAction(pv::Sequence::create(pv::DelayTime::create(a), pv::DelayTime::create(c + b),
                                               pv::CallFunc::create([this] { PlayThunderSound(); }),
                                               pv::FadeTo::create(i, 0)));
  if (SENKOU_LIGHT_1_SP)
    SENKOU_LIGHT_1_SP->runAction(pv::Sequence::create(pv::DelayTime::create(T), pv::FadeTo::create(i, 255)))->setTag(3);
  // The second light goes out again: full at 3.3 s, held for a second, gone at 4.8 s. Its last
  // callback then fades in the outline glow of the logo, which is complete at 5.6 s.
  if (SENKOU_LIGHT_2_SP)
    SENKOU_LIGHT_2_SP
        ->runAction(pv::Sequence::create(pv::DelayTime::create(T), pv::FadeTo::create(i, 255),
                                         pv::CallFunc::create([this] { WMAN_PIKA_ON2(); }), pv::DelayTime::create(1.0f),
                                         pv::FadeTo::create(5 * i, 0), pv::CallFunc::create([this] {
                                           WMAN_PIKA_OFF();
                                           OPENING_FUCHIDORI_ON();
                                         })))
        ->setTag(3);
  // The woman's sequence brings the menu in and turns touch on.
  if (WMAN_SP)
    WMAN_SP
        ->runAction(
            pv::Sequence::create(pv::DelayTime::create(T + i + 1.0f * 0.5f + 0.6f), pv::CallFunc::create([this] {
                                   WMAN_PIKA_FADE_LOOP_START();
                                   DSP_MJ_BTN_ANIMATION();
                                   DSP_START_BTN_ANIMATION();
                                 })))
        ->setTag(3);
}

// Breaks off the opening at any point. The logo parts and the backdrop carry nothing but opening
// steps, so all their actions can go; the lights, START and the woman are handled by tag in
// OPENING_READY_AniMation.
void Vesko_Top::OPENING_STOP_AniMation() {
  for (pv::Sprite* node : {TTL_LFT_SP, TTL_RIG_SP, TTL_CTR_SP, BG_FADE_SP})
    if (node) node->stopAllActions();
  OPENING_READY_AniMation();
  OPENING_FUCHIDORI_OFF();
}

void Vesko_Top::ChangeTITLE_FLAT() {
  if (TTL_LFT_SP) TTL_LFT_SP->setTexture(kLeftFlat[LogoVariant(setting_lang_type)]);
  if (TTL_RIG_SP) TTL_RIG_SP->setTexture(kRightFlat[LogoVariant(setting_lang_type)]);
}

void Vesko_Top::ChangeTITLE_V() {
  if (TTL_LFT_SP) TTL_LFT_SP->setTexture(kLeftV[LogoVariant(setting_lang_type)]);
  if (TTL_RIG_SP) TTL_RIG_SP->setTexture(kRightV[LogoVariant(setting_lang_type)]);
}

void Vesko_Top::OPENING_FUCHIDORI_ON() {
  for (pv::Sprite* part : {TTL_LFT_SP, TTL_RIG_SP, TTL_CTR_SP}) {
    if (!part) continue;
    if (pv::Node* glow = part->getChildByTag(1)) glow->runAction(pv::FadeTo::create(0.8f, 255));
  }
}

void Vesko_Top::OPENING_FUCHIDORI_OFF() {
  SetGlow(TTL_LFT_SP, 0);
  SetGlow(TTL_RIG_SP, 0);
  SetGlow(TTL_CTR_SP, 0);
}

void Vesko_Top::WMAN_PIKA_ON() {
  if (WMAN_PIKA_SP) WMAN_PIKA_SP->runAction(pv::FadeTo::create(0.1f, static_cast<uint8_t>(WMAN_PIKA_ON_OPA)));
}

void Vesko_Top::WMAN_PIKA_ON2() {
  if (WMAN_PIKA_SP) WMAN_PIKA_SP->runAction(pv::FadeTo::create(0.1f, 150));
}

void Vesko_Top::WMAN_PIKA_OFF() {
  if (WMAN_PIKA_SP) WMAN_PIKA_SP->runAction(pv::FadeTo::create(0.3f, static_cast<uint8_t>(WMAN_PIKA_OFF_OPA)));
}

void Vesko_Top::WMAN_PIKA_FADE_LOOP_START() {
  if (!WMAN_PIKA_SP) return;
  Forever(WMAN_PIKA_SP, pv::Sequence::create(pv::FadeTo::create(1.0f, 100), pv::FadeTo::create(1.0f, 200)), 3);
}

// Ends the glow's loop at its resting opacity.
void Vesko_Top::WMAN_PIKA_FADE_LOOP_STOP() {
  if (WMAN_PIKA_SP) {
    WMAN_PIKA_SP->stopAllActionsByTag(3);
    WMAN_PIKA_SP->setOpacity(static_cast<uint8_t>(WMAN_PIKA_OFF_OPA));
  }
  // Tag 3 on the woman is the sequence of OPENING_START_AniMation that calls the menu's slide-ins,
  // and through START's arrival turns touch on.
  if (WMAN_SP) WMAN_SP->stopAllActionsByTag(3);
}

void Vesko_Top::ENG_TTL_BLINK_START() {
  if (!TTL_ENGLISH_SP) return;
  // Keeps a second start from laying another loop over the first, as both would write the opacity.
  // One round takes 0.75 + 0.75 + 0.5 = 2 seconds.
  TTL_ENGLISH_SP->stopAllActionsByTag(3);
  Forever(
      TTL_ENGLISH_SP,
      pv::Sequence::create(pv::FadeTo::create(0.75f, 20), pv::FadeTo::create(0.75f, 255), pv::DelayTime::create(0.5f)),
      3);
}

void Vesko_Top::ENG_TTL_BLINK_STOP() {
  if (!TTL_ENGLISH_SP) return;
  TTL_ENGLISH_SP->stopAllActionsByTag(3);
  TTL_ENGLISH_SP->setOpacity(0);
}
