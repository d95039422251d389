#pragma once
// The title layer: start-up with the settings, audio, language and mode locks; the opening animation;
// the menu row and START; the start and high-speed windows that launch a mode into the play scene;
// the settings, records, help, maker's, review and app-exit windows; the return from play.
// Definitions are split by feature over the files of src/title/.
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/key_code.h"
#include "platform/layer.h"
#include "platform/node_ref.h"
#include "platform/size.h"
#include "platform/vec2.h"
#include "common/window_set.h"
#include "records/collection_flags.h"

namespace pv {
class ControlButton;
class Event;
class EventCustom;
class KeyValueStore;
class Label;
class Node;
class Ref;
class Scene;
class Sprite;
class Texture2D;
class Touch;
}  // namespace pv

class Vesko_Top : public pv::Layer, protected CollectionFlags {
 public:
  // Sets the scene's copies of the sound settings.
  friend struct AudioSettings;

  using Ev = pv::Control::EventType;

  // A plain scene whose second child is a new title layer; the whole start-up runs inside.
  static pv::Scene* createScene();
  static Vesko_Top* create();
  ~Vesko_Top() override;
  // The start-up, in its fixed order.
  bool init() override;
  // The harness's entry: launches a mode at the first frame, whatever its lock.
  void TEST_START_GAME_MODE(int mode);

 protected:
  // ---- start-up and settings (vesko_top.cpp) ----
  // Colours of the windows' texts.
  void SET_INIT_SETTING();
  // Audio levels, with the one-time migration to music 2 and effects 4.
  void SET_AUDIO_SETTING();
  // Levels to volumes and on-flags, stored and flushed.
  void SET_AUDIO_REAL_DATA();
  // Vibration, and the device's language stored under "setting_lang_type".
  void READ_SETTING_DATA();
  // Re-reads the window size; the aspect class (1 below 1.35, 2 below 1.52, else 0).
  int GET_ASPECT_4_3();
  // Touch of the layer's own handlers. EnableDisplay comes with START's arrival: touch is on from then
  // on whenever no window is up and no mode is launched; DisableDisplay turns it off.
  void EnableDisplay();
  void DisableDisplay();
  // Touch back on, but only once START has arrived, while no mode is launched and no window is up.
  void RestoreTouch();
  // The effect texture of the menu buttons' swirls.
  void SET_EFF_TEXTURE();
  void initTouchSetting();
  // The device's back key.
  void onKeyReleased(pv::KeyCode key, pv::Event* event);
  // The return from play ("Game_End_Razov").
  void eventHandlerEnd(pv::EventCustom* event);

  // ---- sounds and music (title_sounds.cpp) ----
  void PlayBTNPushSound();
  void PlayArigatouSound();
  void PlayOnegaiSound();
  void PlayLockSound();
  void PlayThunderSound();
  void PlayShakinSound();
  void PlayBGM_MJ_Sound();
  void StopBGM_MJ_Sound();

  // ---- screen, menu and touch (title_screen.cpp) ----
  // The screen: background, logo and lights, woman, footer with the menu row and START.
  void makeInitGuiRazov_MJ();
  void MakeBackGround_MAJAN();
  void Make_BTM_BTN_MAJAN();
  void Make_MJ_6_BTN();
  // Slide-ins of the menu row and of START (which then turns touch on).
  void DSP_MJ_BTN_ANIMATION();
  void DSP_START_BTN_ANIMATION();
  // Pressed and normal looks.
  void Change_6_BTN_GRAY(int index);
  void Change_6_BTN_NORMAL(int index);
  void START_BTN_ON_ANIMATION();
  void START_BTN_OFF_ANIMATION();
  // The action of menu button i: opens its window.
  void PushUP_6_BTN(int index);
  bool onTouchBegan(pv::Touch* touch, pv::Event* event);
  void onTouchMoved(pv::Touch* touch, pv::Event* event);
  void onTouchEnded(pv::Touch* touch, pv::Event* event);
  // The swirl behind a menu button and the opening's burst.
  void Effect_FIRE_BALL_MJ_COL(float x, float y, float size, int z, int type, pv::Node* parent);
  void Effect_STAR_BIG_HANABI_01_02(float x, float y, int z);
  void Effect_BAKUHATSU();

  // ---- opening (title_opening.cpp) ----
  void Make_MajanTitleAnimation();
  void MakeWoman_Majan();
  void INIT_WMAN_PIKA_DATA();
  void OPENING_READY_AniMation();
  void OPENING_START_AniMation();
  void OPENING_STOP_AniMation();
  void ChangeTITLE_FLAT();
  void ChangeTITLE_V();
  void OPENING_FUCHIDORI_ON();
  void OPENING_FUCHIDORI_OFF();
  void WMAN_PIKA_ON();
  void WMAN_PIKA_ON2();
  void WMAN_PIKA_OFF();
  void WMAN_PIKA_FADE_LOOP_START();
  void WMAN_PIKA_FADE_LOOP_STOP();
  void ENG_TTL_BLINK_START();
  void ENG_TTL_BLINK_STOP();

  // ---- mode locks and the ticker (mode_locks.cpp) ----
  // Reads the locks and opens those whose condition is met, storing each change; announces new ones.
  void READ_GAME_MODE_LOCK();
  // The two-line notice; the frame, or null.
  pv::Node* DSP_TERMINAL_MESSAGE_W(float delayIn, float stay, float y, const std::string& line1,
                                   const std::string& line2);
  void DEL_TERMINAL_MESSAGE_W(pv::Node* frame);

  // ---- start window and launching (start_window.cpp) ----
  void DSP_START_WINDOW();
  void START_LOCK_OFF();
  void DEL_START_WINDOW();
  void DEL_START_WINDOW_NO_ANIM();
  // The shared closing steps of every title window, run when its dimmer and its panel have gone.
  void DEL_START_BG();
  void DEL_START_POP();
  void ENTAME_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void ENTAME_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void ENTAME_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void ENTAME_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void HORYU_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void HORYU_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void HORYU_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void HORYU_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void JIKKI_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void JIKKI_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void JIKKI_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void JIKKI_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void CLOSE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void CLOSE_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void CLOSE_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  // Launches: mode 0, mode 5, and modes 1 to 4.
  void Push_SCENE_GAME();
  void Push_SCENE_GAME_HORYU();
  void Push_SCENE_GAME_HI_SIM(int mode);
  // The launch itself: the play scene is pushed with a 0.5 s fade, then setPlaymode(mode, 0).
  void START_GAME_MODE(int mode);

  // ---- high-speed window (hi_sim_window.cpp) ----
  void DSP_HI_SIM_WINDOW();
  void SET_POP_JIKKI_WIN_OPEN();
  void PIN_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void MAN_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void SOU_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void SPE_MODE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void MODE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void MODE_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void MODE_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void MODORU_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void MODORU_BTN_TOUCH_UP_CALL();
  void MODORU_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void MODORU_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void MODORU_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void MODORU_BTN_TOUCH_UP_CALLBACK();
  void DEL_HI_SIM_WINDOW();

  // ---- records window (records_window.cpp) ----
  void DSP_DATA_WINDOW();
  void MAKE_MODE_RESULT_DATA(int page);
  // Fills every label of the page of a mode and starts their fade-in.
  void CHG_MODE_RESULT_DATA(int mode);
  void DEL_DATA_WINDOW();
  void DATA_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void DATA_NEXT_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void DATA_BACK_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void DATA_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void DATA_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void DATA_BTN_DRAG_IN(pv::Ref* sender, Ev e);

  // ---- settings window (settings_window.cpp) ----
  void DSP_SETTING_WINDOW();
  void SETTING_BGM_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void SETTING_SE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void SETTING_VIB_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void SETTING_AHDL_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void CHANGE_BGM_IMG_FLG();
  void CHANGE_SE_IMG_FLG();
  void CHANGE_VIB_IMG_FLG();
  void CHANGE_AHDL_IMG_FLG();
  void SETTING_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void SETTING_CLOSE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void SETTING_CLOSE_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void SETTING_CLOSE_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void DEL_SETTING_WINDOW();

  // ---- help window (help_window.cpp) ----
  void DSP_HELP_WINDOW();
  void SET_HELP_EXPLAIN_IMAGE();
  void HELP_BACK_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void HELP_NEXT_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void HELP_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void HELP_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void HELP_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void HELP_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  // The animated close downwards; the back key uses it for whichever window is up.
  void DEL_HELP_WINDOW();
  // Number of help pages in the current language.
  int HelpPageCount() const;

  // ---- app-exit dialog (app_exit_dialog.cpp) ----
  void DSP_APL_FIN_WINDOW();
  void APL_FIN_NO_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void APL_FIN_NO_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void APL_FIN_NO_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void APL_FIN_NO_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void APL_FIN_YES_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void APL_FIN_YES_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void APL_FIN_YES_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void APL_FIN_YES_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void DEL_APL_FIN_WINDOW();
  // Ends the application.
  void EXIT_ANDROID();

  // ---- maker's window (maker_window.cpp) ----
  void DSP_QVAN_WINDOW();
  void DEL_QVAN_WINDOW();
  void QVAN_CLOSE_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void QVAN_CLOSE_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void QVAN_CLOSE_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void QVAN_CLOSE_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void QVAN_PRESEN_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void QVAN_REVIEW_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void GO_LOGOMARK_QVAN();
  void INIT_ALL_QVAN_APP_PLAT_HOME();
  // Picks the four promoted apps: rows 0 and 1, one of 2 to 5 at random, and 6.
  void SET_QVAN_ICON_NAME();
  void Callback_QVAN_BTN(pv::Ref* sender, Ev e);
  void PUSH_THANKS_LINK_RAZOV(pv::Ref* sender, Ev e);
  // Adds the four promotion icons to a window's panel.
  void MAKE_QVAN_ICONS(pv::Node* panel, float y);

  // ---- review windows (review_windows.cpp) ----
  void DSP_REVIEW_WINDOW(int kind);
  void DSP_REVIEW_KOTEI_WINDOW();
  void REVIEW_YES_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void REVIEW_NO_BTN_TOUCH_UP(pv::Ref* sender, Ev e);
  void REVIEW_BTN_TOUCH_DOWN(pv::Ref* sender, Ev e);
  void REVIEW_BTN_DRAG_OUT(pv::Ref* sender, Ev e);
  void REVIEW_BTN_DRAG_IN(pv::Ref* sender, Ev e);
  void DEL_REVIEW_WINDOW();
  void DEL_REVIEW_WINDOW_NO_ANIM();
  // Opens this app's page in the store.
  void GO_APP_URL_JUMP();

 public:
  // Tags of the title's nodes.
  static constexpr int kStartBtnTag = 80;
  static constexpr int kStartHitTag = 81;
  static constexpr int kMenuBtnTag = 44;   // + index
  static constexpr int kMenuHitTag = 200;  // + index
  static constexpr int kDimmerTag = 600;
  static constexpr int kPanelTag = 601;
  static constexpr int kHiSimPanelTag = 602;
  static constexpr int kBurstTag = 777777;
  static constexpr int kQvanIconTag = 70040;     // + icon
  static constexpr int kThanksLinkTag = 70050;   // + line
  static constexpr int kThanksLabelTag = 70060;  // + line
  static constexpr const char* kTitleMusic = "nc127388_64kbps.ogg";

 protected:
  // ---- shared fields ----
  pv::KeyValueStore* USER_DEFAULT = nullptr;
  pv::Size WIN_SIZE;
  int FLG_4_3 = 0;
  int SWITCH_ON_FULL_AUTO_FLG = 1;
  int sound_on_flg = 1, bgm_on_flg = 1, vib_on_flg = 1;
  int setting_lang_type = 2;
  int BGM_VOLUME_LVL = 2, SE_VOLUME_LVL = 4;
  float BGM_VOLUME = 0.5f, SE_VOLUME = 1.0f;
  int MODE_5_SHORT_LOCK = 1;  // the other four locks come with CollectionFlags
  int DISP_ENABLE_FLG = 0;    // the layer's own touch handling is on
  int WIN_OPEN_FLG = 0;       // a window that tests for open windows is up
  int NOW_DSP_APL_FIN_FLG = 0;
  int START_WIN_OPEN_FLG = 0;
  int HI_SIM_WIN_OPEN_FLG = 0;
  int NOW_ALLREADDY_GAME_START_FLG = 0;  // a mode was launched and play has not returned
  int START_MENU_LOCK = 0;               // the start window's buttons refuse
  int POP_JIKKI_WIN_OPEN_FLG = 0;        // the high-speed window covers the start window
  int JIKKI_MENU_FLG_LOCK = 0;           // the high-speed window's buttons refuse
  int START_ARRIVED_FLG = 0;             // START has slid in since the start-up or the last return
  // The title's windows, one at a time; the last one gone gives touch back.
  WindowSet WINDOWS{"Vesko_Top", [this] { RestoreTouch(); }};
  float POP_WIN_SCALE = 1.0f;
  pv::Texture2D* EFF_TEXTURE = nullptr;
  pv::Color3B COL_BLUE, COL_BLACK, COL_WHITE, COL_GREEN, COL_MAGENTA;

  // ---- screen ----
  pv::NodeRef<pv::Sprite> BG_FADE_SP = nullptr;
  pv::NodeRef<pv::Sprite> BG_FADE_BLACK_BTM_SP = nullptr;
  int FOOTER_H = 0;
  pv::NodeRef<pv::Sprite> MENU_BTN_SP[6] = {};
  pv::NodeRef<pv::Sprite> MENU_BTN_OVER_SP[6] = {};
  float MENU_BTN_X[6] = {}, MENU_BTN_HIDE_X[6] = {}, MENU_BTN_HIDE_Y[6] = {};
  float MENU_BTN_Y = 0;
  pv::NodeRef<pv::Sprite> START_BTN_SP = nullptr;
  pv::NodeRef<pv::Sprite> START_BTN_PUSH_SP = nullptr;
  pv::Vec2 START_BTN_POS;
  float START_BTN_HIDE_X = 0;
  std::vector<int> TOUCH_TAGS;
  int START_PUSH_FLG = 0;
  int MENU_PUSH_FLG[6] = {};

  // ---- opening ----
  float TITLE_BTM_Y = 0;
  pv::NodeRef<pv::Sprite> TTL_ENGLISH_SP = nullptr;
  pv::NodeRef<pv::Sprite> TTL_LFT_SP = nullptr;
  pv::NodeRef<pv::Sprite> TTL_RIG_SP = nullptr;
  pv::NodeRef<pv::Sprite> TTL_CTR_SP = nullptr;
  pv::NodeRef<pv::Sprite> SENKOU_LIGHT_1_SP = nullptr;
  pv::NodeRef<pv::Sprite> SENKOU_LIGHT_2_SP = nullptr;
  pv::NodeRef<pv::Sprite> WMAN_SP = nullptr;
  pv::NodeRef<pv::Sprite> WMAN_PIKA_SP = nullptr;
  float WMAN_PIKA_ON_OPA = 255, WMAN_PIKA_OFF_OPA = 40;
  pv::Vec2 OP_LFT_BACK_POS, OP_RIG_BACK_POS, OP_CTR_START_POS;
  pv::Vec2 OP_LFT_CROSS_POS, OP_RIG_CROSS_POS, OP_CTR_DROP_POS;
  float OP_CTR_BOUNCE_Y = 0;
  pv::Vec2 OP_LFT_END_POS, OP_RIG_END_POS, OP_CTR_END_POS;

  // ---- windows ----
  pv::NodeRef<pv::Sprite> SIM_WIN_BG_SP = nullptr;
  int HELP_PAGE = 0;
  int DSP_PLAY_DATA_MODE = 0;  // records page
  std::vector<std::string> QVAN_APP_ICON_IOS, QVAN_APP_ICON_GP, QVAN_APP_ICON_AMZ;
  std::vector<const char*> QVAN_APP_URL_IOS, QVAN_APP_URL_GP, QVAN_APP_URL_AMZ;
  std::vector<int> QVAN_PICK_NO;
  std::string QVAN_PICK_ICON[8];
  const char* QVAN_PICK_URL[8] = {};
  int THANKS_LINK_NUM = 8;

 protected:
  Vesko_Top() = default;

 private:
  pv::KeyValueStore& store();
  // The common first steps of a window that tests WIN_OPEN_FLG: false when refused.
  bool OpenTitleWindow(const char* name);
  // The dimmer and the panel of a title window entering from `from`, held by WINDOWS; the panel.
  pv::Sprite* MakeTitleWindow(const char* name, const std::string& panelPicture, const pv::Vec2& from,
                              uint8_t frameOpacity);
  // The handlers and tag of a window's closing triangle.
  struct CloseTriangle {
    int tag;
    void (Vesko_Top::*up)(pv::Ref*, Ev);
    void (Vesko_Top::*down)(pv::Ref*, Ev);
    void (Vesko_Top::*dragOut)(pv::Ref*, Ev);
    void (Vesko_Top::*dragIn)(pv::Ref*, Ev);
  };
  // The usual title window, after OpenTitleWindow: BeginTitleWindow plays the push sound, turns touch
  // off and puts up the dimmer and the plain panel below the window; the window adds its contents and
  // its closing triangle; ShowTitleWindow slides the panel in to the centre.
  pv::Sprite* BeginTitleWindow(const char* name);
  void AddCloseTriangle(pv::Node* panel, const CloseTriangle& close);
  void ShowTitleWindow(pv::Node* panel);
  // The animated close of the title window that is up, out to `to`; false when none is open.
  bool CloseTitleWindow(const pv::Vec2& to);
  // A push button on a title panel with its handlers.
  pv::ControlButton* AddButton(pv::Node* panel, const std::string& picture, float scale, const pv::Size& size,
                               const pv::Vec2& pos, int tag, void (Vesko_Top::*up)(pv::Ref*, Ev),
                               void (Vesko_Top::*down)(pv::Ref*, Ev), void (Vesko_Top::*dragOut)(pv::Ref*, Ev),
                               void (Vesko_Top::*dragIn)(pv::Ref*, Ev));
  // A picture name with the language type.
  std::string LangPicture(const char* format) const;
  // The window size as the director has it now.
  pv::Size WinSize() const;
  // The high-speed window's lock and a locked suit's answer; true when the press is refused.
  bool RefusedModeButton(pv::Ref* sender, int lock, const char* name);
  // Backs out of the high-speed window, sliding its title to y (panel units) first.
  void BackOutOfHiSim(float y);
};
