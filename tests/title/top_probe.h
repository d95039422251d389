#pragma once
// The title layer with the inner state the tests read and set. Tests make this type in place of the
// title so that they reach its protected members without a cast.
#include "platform/create_helper.h"
#include "title/vesko_top.h"

class TopProbe : public Vesko_Top {
 public:
  static pv::Scene* createScene() { return pv::SceneWithLayer<TopProbe>(); }
  static TopProbe* create() {
    auto* layer = new TopProbe();
    return pv::FinishCreate(layer, layer->init());
  }

  // Settings and locks.
  using Vesko_Top::BGM_VOLUME;
  using Vesko_Top::MODE_2_MAN_LOCK;
  using Vesko_Top::MODE_3_SOU_LOCK;
  using Vesko_Top::MODE_5_SHORT_LOCK;
  using Vesko_Top::SE_VOLUME;
  using Vesko_Top::setting_lang_type;
  using Vesko_Top::SWITCH_ON_FULL_AUTO_FLG;
  // Touch, the screen and the windows' flags.
  using Vesko_Top::DISP_ENABLE_FLG;
  using Vesko_Top::HI_SIM_WIN_OPEN_FLG;
  using Vesko_Top::NOW_ALLREADDY_GAME_START_FLG;
  using Vesko_Top::NOW_DSP_APL_FIN_FLG;
  using Vesko_Top::POP_JIKKI_WIN_OPEN_FLG;
  using Vesko_Top::START_BTN_POS;
  using Vesko_Top::START_BTN_SP;
  using Vesko_Top::START_MENU_LOCK;
  using Vesko_Top::START_WIN_OPEN_FLG;
  using Vesko_Top::TOUCH_TAGS;
  using Vesko_Top::WIN_OPEN_FLG;
  using Vesko_Top::WINDOWS;
  // The windows.
  using Vesko_Top::DSP_APL_FIN_WINDOW;
  using Vesko_Top::DSP_DATA_WINDOW;
  using Vesko_Top::DSP_HELP_WINDOW;
  using Vesko_Top::DSP_HI_SIM_WINDOW;
  using Vesko_Top::DSP_QVAN_WINDOW;
  using Vesko_Top::DSP_REVIEW_KOTEI_WINDOW;
  using Vesko_Top::DSP_REVIEW_WINDOW;
  using Vesko_Top::DSP_SETTING_WINDOW;
  using Vesko_Top::QVAN_PICK_NO;
  using Vesko_Top::QVAN_PICK_URL;
  using Vesko_Top::SET_QVAN_ICON_NAME;

 protected:
  TopProbe() = default;
};
