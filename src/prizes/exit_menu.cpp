// The exit menu of the back key and the home button: to title, settle, close, the picture's hidden
// voice area and, when asked for, a row of the maker's other apps.
#include "play/vesko_play.h"

#include <cstdio>
#include <string>

#include "common/audio_manager.h"
#include "common/net_launcher.h"
#include "common/picture_name.h"
#include "common/popup_window.h"
#include "common/push_button.h"
#include "common/store_links.h"
#include "content/texts.h"
#include "platform/actions_instant.h"
#include "platform/actions_interval.h"
#include "platform/control_button.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sprite.h"

namespace {

// Out of 255, so the game behind the menu is darkened by roughly two thirds.
constexpr uint8_t kExitDimmerOpacity = 162;

pv::Size WinSize() { return pv::Director::getInstance()->getVisibleSize(); }

// Off the right edge, where the panel enters from and leaves to.
pv::Vec2 OffRight(const pv::Size& win) { return pv::Vec2(win.width * 2, win.height / 2); }

// Two languages have a panel of their own; every other one shares the default picture.
const char* PanelPicture(int lang) {
  if (lang == LANG_TRADITIONAL_CHINESE) return "EXIT_PNL_LOGO_ON_3.png";
  if (lang == LANG_SIMPLIFIED_CHINESE) return "EXIT_PNL_LOGO_ON_4.png";
  return "EXIT_PNL_LOGO_ON.png";
}

// Rows count from 0 and pictures from 1, so row 0 gives QVAN_APP_ICON_01.png.
std::string IconName(int row) {
  char name[48];
  std::snprintf(name, sizeof name, "QVAN_APP_ICON_%02d.png", row + 1);
  return name;
}

}  // namespace

// Builds the menu locked, slides it in and unlocks it after 0.4 s. The refusals come first, before
// the display is disabled or any flag is set, so a refused call leaves the game as it was.
void VeskoPlay::DSP_EXIT_WINDOW() {
  if (ALREADY_POP_FLG == 1) {
    pv::Log("VeskoPlay::DSP_EXIT_WINDOW() すでにポップしているのでリターン-------------------------");
    return;
  }
  if (!WINDOWS.mayOpen("DSP_EXIT_WINDOW")) return;
  PlayBTNPushSound();
  DisableDisplay();
  // Refuses the three main buttons until EXIT_LOCK_OFF, so a tap during the slide does nothing.
  EXIT_MENU_LOCK = 1;
  EXIT_WINDOW_OPEN_FLG = 1;
  const pv::Size win = WinSize();
  const float scale = PopupWindow::panelScale(win);
  pv::Sprite* dimmer = PopupWindow::addDimmer(this, kExitDimmerTag, kExitDimmerOpacity);

  // New English players are not shown the promotion row until they have settled two games here.
  const bool promote = EXIT_BY_HOME_FLG == 1 &&
                       !(setting_lang_type == LANG_ENGLISH && SYS_P_DATA_TOTAL_PLAY_NUM[ModeSlot(DIN_GAME_MODE)] <= 1);

  pv::Sprite* panel = PopupWindow::addPanel(this, PanelPicture(setting_lang_type), kExitPanelTag, scale, OffRight(win),
                                            PopupWindow::kFrameOpacity);
  // Registers the window under the panel's tag; DEL_EXIT_WINDOW and EXIT_LOCK_OFF look it up by
  // the same tag.
  WINDOWS.opened(kExitPanelTag, "DSP_EXIT_WINDOW", dimmer, panel);

  using H = void (VeskoPlay::*)(pv::Ref*);
  // One row per main button. Positions are in the panel's own 640 by 768 coordinates, so they hold
  // at any window size, and the %d in the picture name takes the language.
  struct Button {
    const char* picture;
    float sx, sy;
    pv::Size preferred;
    double x, y;
    int tag;
    // Listed in the order in which PushButton::connect takes them: up, down, drag out, drag in.
    H up, down, dragOut, dragIn;
  };
  using V = VeskoPlay;
  const Button buttons[] = {
      {"EXIT_BTN_GO_TOP_%d.png", 0.68f, 0.74f, pv::Size(480, 120), 640 * 0.66, 768 * 0.55, kExitGoTopTag,
       &V::GO_TOP_BTN_TOUCH_UP, &V::GO_TOP_BTN_TOUCHI_DOWN, &V::GO_TOP_BTN_DRAG_OUT, &V::GO_TOP_BTN_DRAG_IN},
      {"EXIT_BTN_SEISAN_%d.png", 0.68f, 0.74f, pv::Size(480, 120), 640 * 0.66, 768 * 0.425, kExitSeisanTag,
       &V::SEISAN_BTN_TOUCH_UP, &V::SEISAN_BTN_TOUCHI_DOWN, &V::SEISAN_BTN_DRAG_OUT, &V::SEISAN_BTN_DRAG_IN},
      {"EXIT_BTN_CLOZE_%d.png", 0.8f, 0.8f, pv::Size(340, 120), 320, 768 * 0.1, kExitCloseTag, &V::CLOSE_BTN_TOUCH_UP,
       &V::CLOSE_BTN_TOUCHI_DOWN, &V::CLOSE_BTN_DRAG_OUT, &V::CLOSE_BTN_DRAG_IN},
  };
  // Returns null when the button can't be made, so callers check the result. The button is a child
  // of the panel and slides with it, invisible until its fade.
  const auto makeButton = [this, panel](const Button& b) {
    pv::ControlButton* button = PushButton::create(PictureName(b.picture, setting_lang_type), b.sx, b.sy, b.preferred);
    if (!button) return button;
    PushButton::connect(button, this,
                        {PushButton::bind(this, b.up), PushButton::bind(this, b.down),
                         PushButton::bind(this, b.dragOut), PushButton::bind(this, b.dragIn)});
    button->setPosition(static_cast<float>(b.x), static_cast<float>(b.y));
    button->setOpacity(0);
    panel->addChild(button, b.tag, b.tag);
    return button;
  };
  pv::ControlButton* made[3] = {makeButton(buttons[0]), makeButton(buttons[1]), nullptr};

  if (promote) {
    // The icons are 107.52 wide in a row of 512, which leaves a margin of 64 on each side and five
    // gaps of 16.384. The centres run from 134.144 to 505.856 in steps of 123.904, evenly about
    // the panel's middle at 320.
    const double edge = (768 * 0.2) * 0.7;
    const double row = 640 * 0.8;
    const double margin = (640 - row) * 0.5;
    const double gap = (row - 4 * edge) / 5;
    const double y = 768 * 0.27;
    // Must come before the loop, as it fills the icon names used here and the links that
    // Callback_QVAN_BTN opens.
    SET_QVAN_ICON_NAME();
    for (int i = 0; i < 4; ++i) {
      pv::ControlButton* icon = PushButton::create(QVAN_ICON_NAME[i], static_cast<float>(edge / 200),
                                                   static_cast<float>(edge / 200), pv::Size(200, 200), true);
      if (!icon) continue;
      // Only the touch-down is connected, so an icon reacts as soon as it is pressed.
      PushButton::connect(icon, this,
                          {nullptr, PushButton::bind(this, &VeskoPlay::Callback_QVAN_BTN), nullptr, nullptr});
      icon->setPosition(static_cast<float>(margin + gap + edge * 0.5 + (gap + edge) * i), static_cast<float>(y));
      icon->setOpacity(255);
      // The tag carries the slot number, from which Callback_QVAN_BTN finds the link.
      panel->addChild(icon, kExitQvanIconTag + i, kExitQvanIconTag + i);
    }
  }

  // Each menu starts with the voice free, whatever the last one left behind.
  NOW_SPEAK_FLG = 0;
  if (pv::ControlButton* oppy = PushButton::create("OPPY_150x150.png", 1.0f, 1.0f, pv::Size(150, 150))) {
    PushButton::connect(oppy, this,
                        {nullptr, PushButton::bind(this, &VeskoPlay::OPPY_BTN_TOUCHI_DOWN), nullptr, nullptr});
    oppy->setPosition(static_cast<float>(640 * 0.3), static_cast<float>(768 * 0.55));
    // Stays at 0: the fades below cover only the three main buttons, so this area is never seen
    // but can be touched.
    oppy->setOpacity(0);
    panel->addChild(oppy, kExitOppyTag, kExitOppyTag);
  }

  made[2] = makeButton(buttons[2]);

  PopupWindow::slideIn(panel, PopupWindow::centre(win));
  // Starts after 0.2 s and lasts another 0.2 s, so the buttons are fully visible when the lock
  // opens at 0.4 s.
  for (int i = 0; i < 2; ++i)
    if (made[i]) made[i]->runAction(pv::Sequence::create(pv::DelayTime::create(0.2f), pv::FadeTo::create(0.2f, 255)));
  // The close button's fade-in unlocks; without it the panel keeps the same time.
  if (made[2])
    made[2]->runAction(pv::Sequence::create(pv::DelayTime::create(0.2f), pv::FadeTo::create(0.2f, 255),
                                            pv::CallFunc::create([this] { EXIT_LOCK_OFF(); })));
  else
    panel->runAction(
        pv::Sequence::create(pv::DelayTime::create(0.4f), pv::CallFunc::create([this] { EXIT_LOCK_OFF(); })));
  pv::Log("VeskoPlay::DSP_EXIT_WINDOW() by home=%d", EXIT_BY_HOME_FLG);
}

void VeskoPlay::DEL_EXIT_WINDOW() {
  EXIT_WINDOW_OPEN_FLG = 0;
  // Whoever closes it (the game end too), its buttons must not answer on the way out.
  EXIT_MENU_LOCK = 1;
  // The panel leaves to the same place it came from, beyond the right edge.
  WINDOWS.close(kExitPanelTag, OffRight(WinSize()));
}

// A menu already sliding out stays locked.
void VeskoPlay::EXIT_LOCK_OFF() {
  // If the menu is closed 0.3 s after opening, the unlock due at 0.4 s still arrives. The window
  // is no longer open by then, so the lock set by DEL_EXIT_WINDOW stays.
  if (WINDOWS.isOpen(kExitPanelTag)) EXIT_MENU_LOCK = 0;
}

// A touch-up on one of the three buttons: refused while the menu is moving, else it takes the lock.
bool VeskoPlay::TakeExitButton(VeskoPlay& play, const char* name, pv::Ref* sender) {
  pv::Log("VeskoPlay::%s()", name);
  if (play.EXIT_MENU_LOCK == 1) {
    pv::Log("VeskoPlay::%s() the menu is moving, ignored", name);
    return false;
  }
  // Taken before anything else happens, so a second finger lifting from another button is refused
  // and one menu carries out one choice.
  play.EXIT_MENU_LOCK = 1;
  PushButton::releaseLook(sender);
  play.PlayBTNPushSound();
  return true;
}

void VeskoPlay::GO_TOP_BTN_TOUCH_UP(pv::Ref* sender) {
  if (!TakeExitButton(*this, "GO_TOP_BTN_TOUCH_UP", sender)) return;
  // The menu is closed before the scene is left, so its window is no longer registered as open
  // when POPSCENE_MJ runs.
  DEL_EXIT_WINDOW();
  POPSCENE_MJ();
}

void VeskoPlay::SEISAN_BTN_TOUCH_UP(pv::Ref* sender) {
  if (!TakeExitButton(*this, "SEISAN_BTN_TOUCH_UP", sender)) return;
  // Closes the menu before the checks, so it goes away even when settling is refused.
  DEL_EXIT_WINDOW();
  if (GAME_END_FLG_MJ == 1) {
    pv::Log("VeskoPlay::SEISAN_BTN_TOUCH_UP() the game has already ended");
    return;
  }
  // Settling needs no lit lamps and no spin. The player is told the reason, since the menu has
  // just closed and nothing else would show why the game goes on.
  if (DIN_LAMP_PIKA_NUM_MJ > 0 || NOW_KAITEN_FLG != 0) {
    pv::Log("VeskoPlay::SEISAN_BTN_TOUCH_UP() lamps=%d spin=%d, not now", DIN_LAMP_PIKA_NUM_MJ, NOW_KAITEN_FLG);
    // Why settling waits: held balls or a running spin.
    DSP_TERMINAL_MESSAGE_W(0.2f, 2.5f, static_cast<float>(WinSize().height * 0.36),
                           Text(TextId::notice_title, setting_lang_type),
                           Text(TextId::settle_refused, setting_lang_type));
    return;
  }
  // The game end refuses a second ending itself, should the game have ended meanwhile.
  GAME_END_ENTAME_MODE();
}

void VeskoPlay::CLOSE_BTN_TOUCH_UP(pv::Ref* sender) {
  if (!TakeExitButton(*this, "CLOSE_BTN_TOUCH_UP", sender)) return;
  DEL_EXIT_WINDOW();
}

// The three touch-down handlers change only the button's look; the action waits for the touch-up,
// so a finger can still slide off.
void VeskoPlay::GO_TOP_BTN_TOUCHI_DOWN(pv::Ref* sender) {
  pv::Log("VeskoPlay::GO_TOP_BTN_TOUCHI_DOWN()");
  PushButton::pressLook(sender);
}
void VeskoPlay::GO_TOP_BTN_DRAG_OUT(pv::Ref* sender) {
  pv::Log("VeskoPlay::GO_TOP_BTN_DRAG_OUT()");
  PushButton::releaseLook(sender);
}
void VeskoPlay::GO_TOP_BTN_DRAG_IN(pv::Ref* sender) {
  pv::Log("VeskoPlay::GO_TOP_BTN_DRAG_IN()");
  PushButton::releaseLook(sender);
}
void VeskoPlay::SEISAN_BTN_TOUCHI_DOWN(pv::Ref* sender) {
  pv::Log("VeskoPlay::SEISAN_BTN_TOUCHI_DOWN()");
  PushButton::pressLook(sender);
}
void VeskoPlay::SEISAN_BTN_DRAG_OUT(pv::Ref* sender) {
  pv::Log("VeskoPlay::SEISAN_BTN_DRAG_OUT()");
  PushButton::releaseLook(sender);
}
void VeskoPlay::SEISAN_BTN_DRAG_IN(pv::Ref* sender) {
  pv::Log("VeskoPlay::SEISAN_BTN_DRAG_IN()");
  PushButton::releaseLook(sender);
}
void VeskoPlay::CLOSE_BTN_TOUCHI_DOWN(pv::Ref* sender) {
  pv::Log("VeskoPlay::CLOSE_BTN_TOUCHI_DOWN()");
  PushButton::pressLook(sender);
}
void VeskoPlay::CLOSE_BTN_DRAG_OUT(pv::Ref* sender) {
  pv::Log("VeskoPlay::CLOSE_BTN_DRAG_OUT()");
  PushButton::releaseLook(sender);
}
void VeskoPlay::CLOSE_BTN_DRAG_IN(pv::Ref* sender) {
  pv::Log("VeskoPlay::CLOSE_BTN_DRAG_IN()");
  PushButton::releaseLook(sender);
}

// The voice plays in Japanese only; in other languages the touch is just logged.
void VeskoPlay::OPPY_BTN_TOUCHI_DOWN(pv::Ref*) {
  if (setting_lang_type != LANG_JAPANESE) {
    pv::Log("VeskoPlay::OPPY_BTN_TOUCHI_DOWN() lang=%d, silent", setting_lang_type);
    return;
  }
  if (NOW_SPEAK_FLG == 1) return;
  // Blocks further touches for 1.5 s, a fixed time that doesn't depend on the length of the voice.
  NOW_SPEAK_FLG = 1;
  RANDOM_VOICE_IYAN();
  scheduleOnce([this](float dt) { NOW_SPEAK_FLG_OFF(dt); }, 1.5f, "NOW_SPEAK_FLG_OFF");
}

void VeskoPlay::NOW_SPEAK_FLG_OFF(float) { NOW_SPEAK_FLG = 0; }

void VeskoPlay::RANDOM_VOICE_IYAN() {
  const int n = CONTENT_DATA ? CONTENT_DATA->GET_VOICE_NUM() : 0;
  // Also guards the remainder below, as dividing by zero voices would be undefined.
  if (n <= 0) return;
  const int i = static_cast<int>(pv::Random32() % static_cast<uint32_t>(n));
  // The menu's buttons stay live while it slides out under the leaving fade.
  if (ALREADY_POP_FLG == 1) return;
  if (sound_on_flg == 1) AudioManager::getInstance()->playSe(CONTENT_DATA->GET_File_NAME_VOICE(i), false, 1.0f);
}

void VeskoPlay::Callback_QVAN_BTN(pv::Ref* sender) {
  auto* node = dynamic_cast<pv::Node*>(sender);
  // The third icon has the base tag plus 2 and gives slot 2. A sender that isn't a node gives -1
  // and is turned away with any other tag outside the four.
  const int i = node ? node->getTag() - kExitQvanIconTag : -1;
  if (i < 0 || i >= 4) {
    pv::Log("VeskoPlay::Callback_QVAN_BTN() not an icon");
    return;
  }
  // Only web pages leave the game from here.
  if (URL[i].rfind("https://", 0) != 0) {
    pv::Log("VeskoPlay::Callback_QVAN_BTN() icon %d has no web link [%s]", i, URL[i].c_str());
    return;
  }
  pv::Log("VeskoPlay::Callback_QVAN_BTN() icon %d", i);
  NetLauncher::launchUrl(URL[i]);
}

void VeskoPlay::SET_QVAN_ICON_NAME() {
  // The slots show rows 0, 6, one of 2 to 5, and 1. A draw of 3 gives row 5; the range avoids the
  // fixed rows, so no app appears twice.
  QVAN_ICON_ORDER = {0, 6, 2 + static_cast<int>(pv::Random32() & 3u), 1};
  // The tables have to be filled before the loop copies from them.
  INIT_ALL_QVAN_APP_PLAT_HOME();
  for (int i = 0; i < 4; ++i) {
    const int row = QVAN_ICON_ORDER[i];
    // Name and link are taken from the same row into the same slot, so an icon opens its own app's
    // page.
    QVAN_ICON_NAME[i] = QVAN_APP_ICON_ANDROID[row];
    URL[i] = QVAN_APP_URL_ANDROID[row];
  }
}

// The maker's promotion tables are shared with the title's windows.
void VeskoPlay::INIT_ALL_QVAN_APP_PLAT_HOME() {
  // The loops below run to this class's row counts but read the shared link tables. A table that
  // changed length would otherwise be read past its end or in part, so the build stops instead.
  static_assert(kQvanIosNum == StoreLinks::kAppleRows && kQvanAndroidNum == StoreLinks::kGoogleRows &&
                kQvanAmazonNum == StoreLinks::kAmazonRows);
  // Each table pairs row n's icon with row n's link. The tables are rewritten on every call with
  // the same values, so repeated calls do no harm.
  for (int row = 0; row < kQvanIosNum; ++row) {
    QVAN_APP_ICON_IOS[row] = IconName(row);
    QVAN_APP_URL_IOS[row] = StoreLinks::kAppleUrls[row];
  }
  for (int row = 0; row < kQvanAndroidNum; ++row) {
    QVAN_APP_ICON_ANDROID[row] = IconName(row);
    QVAN_APP_URL_ANDROID[row] = StoreLinks::kGoogleUrls[row];
  }
  for (int row = 0; row < kQvanAmazonNum; ++row) {
    QVAN_APP_ICON_AMAZON[row] = IconName(row);
    QVAN_APP_URL_AMAZON[row] = StoreLinks::kAmazonUrls[row];
  }
}
