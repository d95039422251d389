// The settings window: music and effect levels, vibration (on a device that can vibrate) and the
// full-auto handle switch. Each row changes on touch-down and is stored at once.
#include <cstdio>
#include <string>

#include "common/net_launcher.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "common/stored_keys.h"
#include "platform/control_button.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/store.h"
#include "title/vesko_top.h"

namespace {

// Builds one row per setting and changes the setting on touch-down. A row is a label, an invisible
// button and a state picture on top of each other; the button's handler calls a CHANGE method,
// which finds the picture by one of these tags, changes the member and swaps the texture. The tags
// must therefore stay distinct, even though some buttons and labels share theirs. Without its
// state picture a setting is not changed.
constexpr int kBgmStateTag = 21;
constexpr int kSeStateTag = 22;
constexpr int kVibStateTag = 23;
constexpr int kAhdlStateTag = 24;

// Levels 0 to 3 have their own pictures and anything else shows picture 4, so -1 and 7 look like
// the top level. NextLevel treats such values as 4 too and goes on to 0.
std::string LevelPicture(int level) {
  int shown = level >= 0 && level <= 3 ? level : 4;
  return "SWITCH_VOL_LVL" + std::to_string(shown) + ".png";
}

// Only 1 means on; any other stored value shows as off.
const char* SwitchPicture(int on) { return on == 1 ? "SETTING_BTN_ON.png" : "SETTING_BTN_OFF.png"; }

// A missing panel or picture is skipped, so the remaining parts of the window are still built.
void AddPicture(pv::Node* panel, const std::string& file, float x, float y, int tag) {
  if (!panel) return;
  pv::Sprite* s = pv::Sprite::create(file);
  if (!s) return;
  s->setPosition(x, y);
  s->setScale(0.8f);
  panel->addChild(s, tag, tag);
}

// The level after one touch: 0 to 4, then back to 0.
int NextLevel(int level) { return level >= 0 && level <= 3 ? level + 1 : 0; }

// The row's state picture on the open window, or null.
pv::Sprite* State(pv::Node* layer, int tag) {
  // The panel is looked up afresh on each touch, so no pointer to it outlives the window.
  pv::Node* panel = layer->getChildByTag(Vesko_Top::kPanelTag);
  return panel ? dynamic_cast<pv::Sprite*>(panel->getChildByTag(tag)) : nullptr;
}

}  // namespace

void Vesko_Top::DSP_SETTING_WINDOW() {
  if (!OpenTitleWindow("DSP_SETTING_WINDOW")) return;
  // Comes before the rows, because their first pictures are chosen from the setting members.
  READ_SETTING_DATA();
  pv::Sprite* panel = BeginTitleWindow("DSP_SETTING_WINDOW");
  const float labelX = 0.35f * 640, controlX = 0.65f * 640;
  // The heading and four rows, 115.2 apart, from 691.2 down to 230.4.
  const float y[5] = {0.9f * 768, 0.75f * 768, 0.6f * 768, 0.45f * 768, 0.3f * 768};
  AddPicture(panel, LangPicture("SETTING_SETTEI_TXT_%d.png"), 320, y[0], 100);

  // Adds one row at height ry. Only a touch-down handler is passed, so the setting changes at the
  // touch and not at the release.
  auto row = [&](const std::string& label, int labelTag, float ry, const char* control, int controlTag,
                 void (Vesko_Top::*down)(pv::Ref*, Ev), const std::string& state, int stateTag) {
    AddPicture(panel, label, labelX, ry, labelTag);
    if (pv::ControlButton* b = AddButton(panel, control, 0.8f, pv::Size(240, 120), pv::Vec2(controlX, ry), controlTag,
                                         nullptr, down, nullptr, nullptr))
      b->setOpacity(0);  // an invisible touch area over the state picture
    AddPicture(panel, state, controlX, ry, stateTag);
  };
  row("SETTING_BGM_TXT.png", 1, y[1], "SETTING_BTN_OFF.png", 11, &Vesko_Top::SETTING_BGM_BTN_TOUCH_DOWN,
      LevelPicture(BGM_VOLUME_LVL), kBgmStateTag);
  row("SETTING_SE_TXT.png", 1, y[2], "SETTING_BTN_OFF.png", 12, &Vesko_Top::SETTING_SE_BTN_TOUCH_DOWN,
      LevelPicture(SE_VOLUME_LVL), kSeStateTag);
  // On a device that cannot vibrate the row is left out and its place stays empty, since the
  // heights are fixed.
  if (NetLauncher::VibrateABLE() == 1)
    row(LangPicture("SETTING_VIB_TXT_%d.png"), 3, y[3], "SETTING_BTN_OFF.png", 13,
        &Vesko_Top::SETTING_VIB_BTN_TOUCH_DOWN, SwitchPicture(vib_on_flg), kVibStateTag);
  // Uses control tag 13 like the vibration row; the two are kept apart by their handlers and state
  // tags.
  row(LangPicture("SETTING_AHDL_TXT_%d.png"), 3, y[4], "SETTING_BTN_ON.png", 13,
      &Vesko_Top::SETTING_AHDL_BTN_TOUCH_DOWN, SwitchPicture(SWITCH_ON_FULL_AUTO_FLG), kAhdlStateTag);
  AddCloseTriangle(panel, {30, &Vesko_Top::SETTING_CLOSE_BTN_TOUCH_UP, &Vesko_Top::SETTING_CLOSE_BTN_TOUCH_DOWN,
                           &Vesko_Top::SETTING_CLOSE_BTN_DRAG_OUT, &Vesko_Top::SETTING_CLOSE_BTN_DRAG_IN});
  ShowTitleWindow(panel);
}

void Vesko_Top::SETTING_BGM_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  pv::Log("Vesko_Top::SETTING_BGM_BTN_TOUCH_DOWN()");
  CHANGE_BGM_IMG_FLG();
  PlayBTNPushSound();
}

void Vesko_Top::SETTING_SE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  pv::Log("Vesko_Top::SETTING_SE_BTN_TOUCH_DOWN()");
  // The change plays the button sound itself, at the new volume.
  CHANGE_SE_IMG_FLG();
}

void Vesko_Top::SETTING_VIB_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  pv::Log("Vesko_Top::SETTING_VIB_BTN_TOUCH_DOWN()");
  CHANGE_VIB_IMG_FLG();
  PlayBTNPushSound();
}

void Vesko_Top::SETTING_AHDL_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  pv::Log("Vesko_Top::SETTING_AHDL_BTN_TOUCH_DOWN()");
  CHANGE_AHDL_IMG_FLG();
  PlayBTNPushSound();
}

// Moves the level on by one, for instance 3 to 4 and then 4 to 0. The music is stopped and started
// after SET_AUDIO_REAL_DATA, so it begins again once the new level has been handed over.
void Vesko_Top::CHANGE_BGM_IMG_FLG() {
  pv::Sprite* state = State(this, kBgmStateTag);
  if (!state) return;
  BGM_VOLUME_LVL = NextLevel(BGM_VOLUME_LVL);
  state->setTexture(LevelPicture(BGM_VOLUME_LVL));
  SET_AUDIO_REAL_DATA();
  StopBGM_MJ_Sound();
  PlayBGM_MJ_Sound();
}

void Vesko_Top::CHANGE_SE_IMG_FLG() {
  // Tested before the level moves, so a level never changes without its picture.
  pv::Sprite* state = State(this, kSeStateTag);
  if (!state) return;
  SE_VOLUME_LVL = NextLevel(SE_VOLUME_LVL);
  state->setTexture(LevelPicture(SE_VOLUME_LVL));
  SET_AUDIO_REAL_DATA();
  PlayBTNPushSound();
}

void Vesko_Top::CHANGE_VIB_IMG_FLG() {
  pv::Sprite* state = State(this, kVibStateTag);
  if (!state) return;
  // A value other than 1 counts as off, so the touch turns it on.
  if (vib_on_flg == 1) {
    vib_on_flg = 0;
  } else {
    vib_on_flg = 1;
    // A short sample for the player, given only when switching on.
    NetLauncher::VibrateGO();
  }
  state->setTexture(SwitchPicture(vib_on_flg));
  StoredKeys::writeInt(store(), StoreKey::vib_on_flg, vib_on_flg);
  // Flushed on each touch, so the choice does not depend on how the window is closed.
  store().flush();
}

void Vesko_Top::CHANGE_AHDL_IMG_FLG() {
  pv::Sprite* state = State(this, kAhdlStateTag);
  if (!state) return;
  // Also brings an odd stored value back to 0 or 1: 5 counts as off and becomes 1.
  SWITCH_ON_FULL_AUTO_FLG = SWITCH_ON_FULL_AUTO_FLG == 1 ? 0 : 1;
  state->setTexture(SwitchPicture(SWITCH_ON_FULL_AUTO_FLG));
  StoredKeys::writeInt(store(), StoreKey::SWITCH_ON_FULL_AUTO_FLG, SWITCH_ON_FULL_AUTO_FLG);
  store().flush();
}

void Vesko_Top::SETTING_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e) {
  // Only the first release closes; while the window slides out the flag is 0 and further releases
  // are ignored.
  if (WIN_OPEN_FLG == 0) return;
  WIN_OPEN_FLG = 0;
  PushButton::releaseLook(sender);
  PlayBTNPushSound();
  DEL_SETTING_WINDOW();
}

void Vesko_Top::SETTING_CLOSE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e) {
  // No pressed look while the flag of the high-speed panel is set.
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::pressLook(sender);
}
void Vesko_Top::SETTING_CLOSE_BTN_DRAG_OUT(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}
void Vesko_Top::SETTING_CLOSE_BTN_DRAG_IN(pv::Ref* sender, Ev e) {
  if (POP_JIKKI_WIN_OPEN_FLG != 1) PushButton::releaseLook(sender);
}

void Vesko_Top::DEL_SETTING_WINDOW() { CloseTitleWindow(PopupWindow::below(WinSize())); }
