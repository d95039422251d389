// The bonus's outer frame: from the hit to the payout's start, and from its end back to normal play.
#include "common/mode_rules.h"
#include "common/stored_keys.h"
#include "content/texts.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/store.h"
#include "play/vesko_play.h"

// Runs the bonus as a chain of named one-shot timers, so the hit returns at once and the sounds,
// tiles and lamps follow seconds later. BONUS_MAIN_START draws the woman and a course, and the
// course fixes the second at which music and payout effects begin. BONUS_MAIN_END_ENSHUTSU undoes
// what the timed steps switched on and clears the bonus flag, then BONUS_MAIN_END closes the spin
// data five seconds later.
void VeskoPlay::BONUS_MAIN_START() {
  const int m = ModeSlot(DIN_GAME_MODE);
  LAMP_IMG_PTN_HEIKOU = 0;
  LAMP_IMG_PTN_ZIGZAG = 0;

  if (!RulesOf(DIN_GAME_MODE).bonusWomenVary) {
    BONUS_DOT_WOMAN_TYPE = 1;
    pv::Log("VeskoPlay::BONUS_MAIN_START() short mode: woman 1");
  } else {
    BONUS_DOT_WOMAN_TYPE = 1;
    // The other women show only to players who have seen a few bonuses of the mode.
    if (SYS_DATA_ATARI_NUM[m] > 2 && SYS_P_DATA_TOTAL_PLAY_NUM[m] > 2) {
      // r runs from 0 to 9: 0 and 1 give woman 2, 2 gives woman 3, and 3 to 9 keep woman 1, so
      // about 20, 10 and 70 percent.
      const uint32_t r = pv::Random32() % 10u;
      BONUS_DOT_WOMAN_TYPE = r <= 1 ? 2 : r == 2 ? 3 : 1;
    }
  }

  LAMP_DISAPEAR_ANIMATION_HIT(3.0f);

  const int course = static_cast<int>(pv::Random32() & 1u) + 1;
  // x is the second at which the music starts. Course 1 moves the tiles at 4 and starts the music
  // at 5, course 2 at 7 and 8.
  const float x = course == 1 ? 5.0f : 8.0f;
  pv::Log("VeskoPlay::BONUS_MAIN_START() woman=%d course=%d", BONUS_DOT_WOMAN_TYPE, course);
  if (course == 1)
    scheduleOnce([this](float dt) { FANFARE_1_SE_START(dt); }, 2.0f, "FANFARE_1_SE_START");
  else
    scheduleOnce([this](float dt) { FANFARE_2_SE_START(dt); }, 2.0f, "FANFARE_2_SE_START");
  scheduleOnce([this](float dt) { LAMP_DISAPEAR_ANIMATION_DELAY(dt); }, x - 1, "LAMP_DISAPEAR_ANIMATION_DELAY");

  // Must come before BONUS_ENSHUTSU_START, whose blink needs the rectangle made here. The 5 second
  // fade is no longer than the shorter course's wait.
  DARK_UI_STANBY(5.0f);

  scheduleOnce([this](float dt) { BONUS_BGM_START_REAL(dt); }, x, "BONUS_BGM_START_REAL");
  scheduleOnce([this](float dt) { BONUS_PI_MOVE_START(dt); }, x - 1, "BONUS_PI_MOVE_START");
  scheduleOnce([this](float dt) { BONUS_ENSHUTSU_START(dt); }, x, "BONUS_ENSHUTSU_START");
  scheduleOnce([this](float dt) { BONUS_ROUND_SPOT_ANIMATION_START_RON(dt); }, 1.5f,
               "BONUS_ROUND_SPOT_ANIMATION_START_RON");
}

void VeskoPlay::BONUS_PI_MOVE_START(float dt) {
  pv::Log("VeskoPlay::BONUS_PI_MOVE_START()");
  PAI_ZENTOUMEI_ALL();
  MAKE_MJ_PI_FOR_ARATI_NARABI(ATARI_PTN_BF, ATARI_PNO_BF, PIN_MAN_SOU_TYPE);
  ANIM_MJ_PI_FOR_ARATI_NARABI();
  CHG_HANDLE_QVAN_PI(3);
}

void VeskoPlay::BONUS_ENSHUTSU_START(float dt) {
  pv::Log("VeskoPlay::BONUS_ENSHUTSU_START()");
  DSP_DOLL_BAKO_ANIMATION();
  MAKE_AB_DATA_ALL();
  ChipMunk_TamaControll();
  BLINK_UI_START(0.2f);
  HANDLE_GIRAGIRA_START();
  const uint32_t kind = pv::Random32() & 1u;
  static const float kSteps[5] = {0.05f, 0.1f, 0.2f, 0.3f, 0.4f};
  const float step = kSteps[pv::Random32() % 5u];
  if (kind == 0)
    RAZOV_TOP_LMP_RELAY_START(1, step);
  else
    RAZOV_TOP_LMP_RELAY_START_OUFUKU(1, step);
}

void VeskoPlay::BONUS_MAIN_END_ENSHUTSU() {
  pv::Log("VeskoPlay::BONUS_MAIN_END_ENSHUTSU()");
  DEL_MJ_PI_FOR_ARATI_NARABI();
  PAI_FUTOUMEI_ALL();
  PAI_HANTOUMEI_ALL_ATARI();
  // Four seconds of waiting and one of fading end together with the 5 second timer for
  // BONUS_MAIN_END.
  DSP_KELVARINE(4, 1);
  BLINK_UI_STOP();
  BONUS_ROUND_X_ANIMATION_START(17);
  HANDLE_GIRAGIRA_STOP();
  CHG_HANDLE_PI_QVAN(3);
  LAMP_DANCE_STOP();
  BGM_STOP();
  NOW_ON_BONUS_FLG = 0;
  // Stored now, not in BONUS_MAIN_END, so that closing the game during the wait does not leave a
  // finished bonus marked as running.
  StoredKeys::writeInt(store(), StoreKey::NOW_ON_BONUS_FLG, 0);
  store().flush();
  BONUS_END_BGM_START();
  DEL_DOLL_BAKO_ANIMATION();
  RAZOV_TOP_LMP_RELAY_STOP();
  if (FREEZE_STATE == 2) FREEZE_STATE = 0;
  scheduleOnce([this](float dt) { BONUS_MAIN_END(dt); }, 5.0f, "BONUS_MAIN_END");
}

void VeskoPlay::BONUS_MAIN_END(float dt) {
  pv::Log("VeskoPlay::BONUS_MAIN_END()");
  LAMP_DISAPEAR_ANIMATION(1);
  ALL_REEL_STOP_MJ_BONUS_END(1);
  RAZOV_TAMA_DELETE();
  SYS_BONUS_SPIN_END();
  SYS_INIT_KAITEN_NUM(DIN_GAME_MODE);
  DELETE_AB_DATA_ALL();
  if (ALREADY_TAP_BIG_GRAPH_CHANGE_FLG == 0) {
    DSP_TERMINAL_MESSAGE_W(0.1f, 3, 0.76f * WIN_SIZE.height, "↑", Text(TextId::wide_graph_hint, setting_lang_type));
  }
}
