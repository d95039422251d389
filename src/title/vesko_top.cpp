/*
 * Runs the title layer's life: it loads settings and sound levels, builds the screen, starts the
 * opening, and handles the back key and the return from play. One flag, DISP_ENABLE_FLG, decides
 * whether the title reacts to touch; it goes off when the layer starts, when a title window is
 * begun and on the return from play, and comes back only through RestoreTouch. The lower part
 * holds the steps shared by the title's windows: ask OpenTitleWindow, make the panel with
 * BeginTitleWindow, fill it with buttons, then slide it in with ShowTitleWindow.
 */
#include "title/vesko_top.h"

#include <cstdio>

#include "common/net_launcher.h"
#include "common/picture_name.h"
#include "common/play_mode.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "common/audio_settings.h"
#include "common/scene_events.h"
#include "common/stored_keys.h"
#include "platform/control_button.h"
#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/event_dispatcher.h"
#include "platform/event_listener_keyboard.h"
#include "platform/event_listener_touch_one_by_one.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/store.h"
#include "platform/texture2d.h"
#include "platform/texture_cache.h"

pv::Scene* Vesko_Top::createScene() { return pv::SceneWithLayer<Vesko_Top>(); }

Vesko_Top* Vesko_Top::create() {
  Vesko_Top* layer = new Vesko_Top();
  return pv::FinishCreate(layer, layer->init());
}

// The listener for the end of play holds a pointer to this layer and is registered by name rather
// than tied to the node, so it must be removed here. The release matches the retain in
// SET_EFF_TEXTURE.
Vesko_Top::~Vesko_Top() {
  pv::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(SceneEvents::kGameEnd);
  if (EFF_TEXTURE) EFF_TEXTURE->release();
}

// Falls back to the shared store as long as init() has not set USER_DEFAULT.
pv::KeyValueStore& Vesko_Top::store() { return USER_DEFAULT ? *USER_DEFAULT : *pv::KeyValueStore::getInstance(); }

pv::Size Vesko_Top::WinSize() const { return pv::Director::getInstance()->getVisibleSize(); }

std::string Vesko_Top::LangPicture(const char* format) const { return PictureName(format, setting_lang_type); }

// The order carries several dependencies: settings come first because the logo pictures depend on
// the language and the music on its level, the star texture precedes the menu whose swirls use it,
// and the opening needs the sprites built. Touch is switched off before anything can be pressed,
// and START's arrival switches it on.
bool Vesko_Top::init() {
  if (!pv::Layer::init()) return false;
  pv::Log("Vesko_Top::init() start");
  USER_DEFAULT = pv::KeyValueStore::getInstance();
  SWITCH_ON_FULL_AUTO_FLG = StoredKeys::readInt(store(), StoreKey::SWITCH_ON_FULL_AUTO_FLG);
  SET_INIT_SETTING();
  SET_AUDIO_SETTING();
  READ_SETTING_DATA();
  NOW_DSP_APL_FIN_FLG = 0;
  START_WIN_OPEN_FLG = 0;
  HI_SIM_WIN_OPEN_FLG = 0;
  NOW_ALLREADDY_GAME_START_FLG = 0;
  WIN_OPEN_FLG = 0;
  READ_GAME_MODE_LOCK();
  DisableDisplay();
  SET_EFF_TEXTURE();
  makeInitGuiRazov_MJ();
  OPENING_READY_AniMation();
  OPENING_START_AniMation();
  initTouchSetting();
  PlayBGM_MJ_Sound();
  for (int mode = 0; mode <= 4; ++mode)
    pv::Log("P%d_%06d", mode, StoredKeys::readInt(store(), StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, mode));
  pv::EventListenerKeyboard* keys = pv::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](pv::KeyCode key, pv::Event* event) { onKeyReleased(key, event); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  pv::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      SceneEvents::kGameEnd, [this](pv::EventCustom* event) { eventHandlerEnd(event); });
  pv::Log("Vesko_Top::init() end");
  return true;
}

void Vesko_Top::SET_INIT_SETTING() {
  COL_BLUE = pv::Color3B(0, 0, 255);
  COL_BLACK = pv::Color3B(0, 0, 0);
  COL_WHITE = pv::Color3B(255, 255, 255);
  COL_GREEN = pv::Color3B(0, 255, 0);
  COL_MAGENTA = pv::Color3B(255, 0, 255);
}

// Reads the two levels into this object and lets SET_AUDIO_REAL_DATA derive volumes and flags from
// them. The reset above the read has to be stored first, or the old levels would be used for this
// run.
void Vesko_Top::SET_AUDIO_SETTING() {
  pv::KeyValueStore& s = store();
  if (StoredKeys::readInt(s, StoreKey::TMP_VER_UP_VOL_FLG) == 0) {
    // Once per installation: whatever levels an older version stored become 2 and 4.
    StoredKeys::writeInt(s, StoreKey::BGM_VOLUME_LVL, 2);
    StoredKeys::writeInt(s, StoreKey::SE_VOLUME_LVL, 4);
    StoredKeys::writeInt(s, StoreKey::TMP_VER_UP_VOL_FLG, 1);
    s.flush();
    pv::Log("Vesko_Top::SET_AUDIO_SETTING() volume levels set to 2 and 4 once");
  }
  AudioSettings::Read(s).ApplyTo(*this);
  SET_AUDIO_REAL_DATA();
}

// Derives everything else from the two levels, so call it after changing one. Level 0 means off:
// with music at 0 and effects at 4, bgm_on_flg becomes 0 and sound_on_flg 1. The flags are stored
// along with the levels so that they can't disagree.
void Vesko_Top::SET_AUDIO_REAL_DATA() {
  BGM_VOLUME = VolumeOfLevel(BGM_VOLUME_LVL);
  SE_VOLUME = VolumeOfLevel(SE_VOLUME_LVL);
  bgm_on_flg = BGM_VOLUME_LVL != 0 ? 1 : 0;
  sound_on_flg = SE_VOLUME_LVL != 0 ? 1 : 0;
  pv::KeyValueStore& s = store();
  StoredKeys::writeInt(s, StoreKey::BGM_VOLUME_LVL, BGM_VOLUME_LVL);
  StoredKeys::writeInt(s, StoreKey::SE_VOLUME_LVL, SE_VOLUME_LVL);
  StoredKeys::writeInt(s, StoreKey::sound_on_flg, sound_on_flg);
  StoredKeys::writeInt(s, StoreKey::bgm_on_flg, bgm_on_flg);
  s.flush();
  pv::Log("Vesko_Top::SET_AUDIO_REAL_DATA() BGM %d (%1.1f) SE %d (%1.1f)", BGM_VOLUME_LVL, BGM_VOLUME, SE_VOLUME_LVL,
          SE_VOLUME);
}

void Vesko_Top::READ_SETTING_DATA() {
  pv::KeyValueStore& s = store();
  vib_on_flg = StoredKeys::readInt(s, StoreKey::vib_on_flg);
  int device = NetLauncher::get_Language_type_Android();
  // A failed look-up gives 0; every language choice reads such a value as simplified Chinese, and
  // the pictures named after the language must exist, so only 1..4 is ever stored.
  setting_lang_type = LanguageTypeOf(device);
  StoredKeys::writeInt(s, StoreKey::setting_lang_type, setting_lang_type);
  s.flush();
  pv::Log("Vesko_Top::READ_SETTING_DATA() vib=%d device language=%d stored=%d", vib_on_flg, device, setting_lang_type);
}

// Sorts the portrait screen by height over width, and refreshes WIN_SIZE on the way. 1024 by 768
// gives 1.33 and flag 1, 960 by 640 gives 1.5 and flag 2, 1136 by 640 gives 1.78 and flag 0. A
// width of zero is caught before the division.
int Vesko_Top::GET_ASPECT_4_3() {
  WIN_SIZE = WinSize();
  if (WIN_SIZE.width <= 0) return 0;
  double ratio = static_cast<double>(WIN_SIZE.height) / static_cast<double>(WIN_SIZE.width);
  if (ratio < 1.35) return 1;
  if (ratio < 1.52) return 2;
  return 0;
}

// Called once START is in: from then on touch is on whenever no window is up and no mode is launched.
void Vesko_Top::EnableDisplay() {
  START_ARRIVED_FLG = 1;
  RestoreTouch();
}
void Vesko_Top::DisableDisplay() { DISP_ENABLE_FLG = 0; }

// Turns touch on only if START has arrived, no mode is launched and no window is up or closing. It
// never turns touch off, so calling it too early does no harm.
void Vesko_Top::RestoreTouch() {
  if (START_ARRIVED_FLG == 1 && NOW_ALLREADDY_GAME_START_FLG == 0 && !WINDOWS.busy()) DISP_ENABLE_FLG = 1;
}

void Vesko_Top::SET_EFF_TEXTURE() {
  pv::Texture2D* texture = pv::Director::getInstance()->getTextureCache()->addImage("STAR_DUST_07.png");
  // Kept across the cache purge of every return from play.
  if (texture) texture->retain();
  // The new texture is retained before the old one is released: if both are the same object, its
  // count never drops to zero in between. After a failed load the field becomes null, which the
  // swirl effect accepts.
  if (EFF_TEXTURE) EFF_TEXTURE->release();
  EFF_TEXTURE = texture;
}

void Vesko_Top::initTouchSetting() {
  pv::EventListenerTouchOneByOne* touch = pv::EventListenerTouchOneByOne::create();
  // Touches claimed in onTouchBegan go no further, so listeners behind the title don't see them.
  touch->setSwallowTouches(true);
  touch->onTouchBegan = [this](pv::Touch* t, pv::Event* e) { return onTouchBegan(t, e); };
  touch->onTouchMoved = [this](pv::Touch* t, pv::Event* e) { onTouchMoved(t, e); };
  touch->onTouchEnded = [this](pv::Touch* t, pv::Event* e) { onTouchEnded(t, e); };
  pv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
}

// Closes whatever is in front, and asks about leaving the app only when nothing is. The closing
// test comes first so that a second press during the slide-out does not start another close.
void Vesko_Top::onKeyReleased(pv::KeyCode key, pv::Event* event) {
  if (NOW_ALLREADDY_GAME_START_FLG == 1) return;
  if (key != pv::KeyCode::BACK) return;
  if (WINDOWS.isClosing(kPanelTag)) {
    pv::Log("Vesko_Top::onKeyReleased() a window is still closing");
  } else if (WIN_OPEN_FLG == 1) {
    pv::Log("Vesko_Top::onKeyReleased() back key closes the open window");
    // As its close button would leave it, without the button's sound.
    WIN_OPEN_FLG = 0;
    DEL_HELP_WINDOW();
  } else if (HI_SIM_WIN_OPEN_FLG == 1) {
    MODORU_BTN_TOUCH_UP_CALL();
  } else if (START_WIN_OPEN_FLG == 1) {
    // The close button's lock too, so that no entry answers while the window slides out.
    START_MENU_LOCK = 1;
    DEL_START_WINDOW();
  } else if (!WINDOWS.busy()) {
    DSP_APL_FIN_WINDOW();
  } else {
    pv::Log("Vesko_Top::onKeyReleased() a window is still closing");
  }
}

// Restarts music and opening after a mode has ended. The opening is started without a reset, so
// the title must already be in its ready state. Its callbacks run seconds later, so the flags set
// after it are in place before START arrives.
void Vesko_Top::eventHandlerEnd(pv::EventCustom* event) {
  pv::Log("Vesko_Top::eventHandlerEnd() back from play");
  pv::Director::getInstance()->purgeCachedData();
  StopBGM_MJ_Sound();
  PlayBGM_MJ_Sound();
  OPENING_FUCHIDORI_OFF();
  OPENING_START_AniMation();
  READ_GAME_MODE_LOCK();
  NOW_ALLREADDY_GAME_START_FLG = 0;
  // Touch stays off until the replayed opening has brought START in again.
  START_ARRIVED_FLG = 0;
  DisableDisplay();
}

// Claims the right to open a window. On true WIN_OPEN_FLG is already set, so the caller must go on
// and open the window; on false nothing has changed and the caller should simply return.
bool Vesko_Top::OpenTitleWindow(const char* name) {
  if (WIN_OPEN_FLG == 1) {
    pv::Log("Vesko_Top::%s() a window is open", name);
    return false;
  }
  if (!WINDOWS.mayOpen(name)) return false;
  WIN_OPEN_FLG = 1;
  return true;
}

// Puts up the dimmer and the panel at its starting point and registers both with WINDOWS under
// kPanelTag, the tag that CloseTitleWindow and the back key use. START_MENU_LOCK is set so that no
// start entry answers yet.
pv::Sprite* Vesko_Top::MakeTitleWindow(const char* name, const std::string& panelPicture, const pv::Vec2& from,
                                       uint8_t frameOpacity) {
  pv::Size win = WinSize();
  POP_JIKKI_WIN_OPEN_FLG = 0;
  START_MENU_LOCK = 1;
  POP_WIN_SCALE = PopupWindow::panelScale(win);
  pv::Sprite* dimmer = PopupWindow::addDimmer(this, kDimmerTag, PopupWindow::kDimmerOpacity);
  pv::Sprite* panel = PopupWindow::addPanel(this, panelPicture, kPanelTag, POP_WIN_SCALE, from, frameOpacity);
  WINDOWS.opened(kPanelTag, name, dimmer, panel, {[this] { DEL_START_BG(); }, [this] { DEL_START_POP(); }});
  return panel;
}

// Leaves the panel waiting below the screen; the caller adds its contents and then calls
// ShowTitleWindow.
pv::Sprite* Vesko_Top::BeginTitleWindow(const char* name) {
  PlayBTNPushSound();
  DisableDisplay();
  return MakeTitleWindow(name, PopupWindow::kPanelPicture, PopupWindow::below(WinSize()), PopupWindow::kFrameOpacity);
}

void Vesko_Top::AddCloseTriangle(pv::Node* panel, const CloseTriangle& close) {
  AddButton(panel, LangPicture(PopupWindow::kCloseTrianglePicture), 1.0f, PopupWindow::closeTriangleSize(),
            PopupWindow::closeTrianglePosition(), close.tag, close.up, close.down, close.dragOut, close.dragIn);
}

void Vesko_Top::ShowTitleWindow(pv::Node* panel) { PopupWindow::slideIn(panel, PopupWindow::centre(WinSize())); }

bool Vesko_Top::CloseTitleWindow(const pv::Vec2& to) { return WINDOWS.close(kPanelTag, to); }

// Creates a button on a panel and ties its four touch events to methods of this class. A missing
// panel or a failed button gives null, so callers may chain calls without testing the panel but
// must test the result before using it.
pv::ControlButton* Vesko_Top::AddButton(pv::Node* panel, const std::string& picture, float scale, const pv::Size& size,
                                        const pv::Vec2& pos, int tag, void (Vesko_Top::*up)(pv::Ref*, Ev),
                                        void (Vesko_Top::*down)(pv::Ref*, Ev), void (Vesko_Top::*dragOut)(pv::Ref*, Ev),
                                        void (Vesko_Top::*dragIn)(pv::Ref*, Ev)) {
  if (!panel) return nullptr;
  pv::ControlButton* button = PushButton::create(picture, scale, scale, size);
  if (!button) return nullptr;
  button->setPosition(pos);
  // The tag is also the z order, so buttons with higher tags lie on top.
  panel->addChild(button, tag, tag);
  PushButton::connect(button, this,
                      {PushButton::bind(this, up), PushButton::bind(this, down), PushButton::bind(this, dragOut),
                       PushButton::bind(this, dragIn)});
  return button;
}
