// The game end; the result screen's dimmer, big graph and buttons are not built yet.
#include "play/vesko_play.h"

#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/store.h"

void VeskoPlay::GAME_END_ENTAME_MODE() {
  pv::Log("VeskoPlay::GAME_END_ENTAME_MODE() mode=%d", DIN_GAME_MODE);
  GAME_END_FLG_MJ = 1;
  if (EXIT_WINDOW_OPEN_FLG == 1) DEL_EXIT_WINDOW();
  if (HANDLE_STATE == 1) HANDLE_OFF_ANIMATION();
  HANDLE_STATE = -1;
  BGM_STOP();
  GAME_END_BGM_START(0);
  DSP_GAME_RESULT();
  SAVE_GAME_END_MEMORY_DATA();
  const int m = ModeSlot(DIN_GAME_MODE);
  CHUDAN_FLG_MJ[m] = 0;
  StoredKeys::writeInt(store(), StoreKey::CHUDAN_FLG_MJ, 0, m);
  store().flush();
}

void VeskoPlay::DSP_GAME_RESULT() { pv::Log("VeskoPlay::DSP_GAME_RESULT() not built yet"); }

void VeskoPlay::MakeGameEndBtn() { pv::Log("VeskoPlay::MakeGameEndBtn() not built yet"); }
