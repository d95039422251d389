#include "play/vesko_play.h"

#include "content/texts.h"
#include "platform/director.h"
#include "platform/log.h"

void VeskoPlay::VPLAY_BG_JOB() {
  pv::Log("VeskoPlay::VPLAY_BG_JOB() handle=%d game_end=%d", HANDLE_STATE, GAME_END_FLG_MJ);
  // Only a held or full-auto handle is released: the freeze's disabled handle (-1) stays disabled.
  if (HANDLE_STATE == 1 || HANDLE_STATE == 3) HANDLE_OFF_ANIMATION();
  // The store gets the settled game (a running bonus paid); the game in memory goes on as it was.
  if (GAME_END_FLG_MJ == 0) SAVE_SYSTEM_DATA_MJ(1);
}

void VeskoPlay::SAVE_AS_PLAY_GOES_ON(bool payoutEnd) {
  if (GAME_END_FLG_MJ == 1 || ALREADY_POP_FLG == 1 || POPSCENE_END_FLG == 1 || PUSH_ZUKAN_GO_NOW_FLG == 1) return;
  const double now = pv::Director::getInstance()->getTotalTime();
  if (!payoutEnd && now - LAST_SAVE_TIME < kSaveEverySeconds) return;
  SAVE_SYSTEM_DATA_MJ(kSaveAsPlayGoesOn);
}

void VeskoPlay::VPLAY_FG_JOB() { pv::Log("VeskoPlay::VPLAY_FG_JOB()"); }

void VeskoPlay::RCV_TwitterResponceAndroid(int code) {
  WINDOW_OPEN_FLG = 0;
  const float y = pv::Director::getInstance()->getVisibleSize().height * 0.36f;
  if (code == 1) {
    pv::Log("VeskoPlay::RCV_TwitterResponceAndroid(%d) posted", code);
    if (setting_lang_type == LANG_JAPANESE) DSP_TERMINAL_MESSAGE_W(0.2f, 2.5f, y, "【御礼】", "ツイートありがとう！");
  } else if (code == -1) {
    pv::Log("VeskoPlay::RCV_TwitterResponceAndroid(%d) no share client", code);
    DSP_TERMINAL_MESSAGE_W(0.2f, 2.5f, y, Text(TextId::share_client_missing_title, setting_lang_type),
                           Text(TextId::share_client_missing, setting_lang_type));
  } else {
    pv::Log("VeskoPlay::RCV_TwitterResponceAndroid(%d) cancelled", code);
  }
}
