// The back key opens the exit menu, or closes it when it is shown and has finished arriving.
#include "play/vesko_play.h"

#include "platform/log.h"

void VeskoPlay::onKeyReleased(pv::KeyCode key, pv::Event* event) {
  if (key != pv::KeyCode::BACK) {
    pv::Log("VeskoPlay::onKeyReleased() key %d ignored", static_cast<int>(key));
    return;
  }
  // Tested before the end of the game, so an open menu can still be closed once the game has
  // ended.
  if (EXIT_WINDOW_OPEN_FLG == 1) {
    if (EXIT_MENU_LOCK == 1) {
      pv::Log("VeskoPlay::onKeyReleased() back: the exit menu is moving, ignored");
      return;
    }
    pv::Log("VeskoPlay::onKeyReleased() back: closes the exit menu");
    // Locked before the closing starts, so a second press meets the test above and is ignored
    // while the lock holds.
    EXIT_MENU_LOCK = 1;
    PlayBTNPushSound();
    DEL_EXIT_WINDOW();
    return;
  }
  if (GAME_END_FLG_MJ == 1) {
    pv::Log("VeskoPlay::onKeyReleased() back: the game has ended, ignored");
    return;
  }
  // The tests above catch only the value 1; this one also turns away any other non-zero value, and
  // a freeze.
  if (EXIT_WINDOW_OPEN_FLG != 0 || GAME_END_FLG_MJ != 0 || FREEZE_AUTO_HANDLE_DISABLE_FLG != 0) {
    pv::Log("VeskoPlay::onKeyReleased() back: window=%d game_end=%d freeze=%d, ignored", EXIT_WINDOW_OPEN_FLG,
            GAME_END_FLG_MJ, FREEZE_AUTO_HANDLE_DISABLE_FLG);
    return;
  }
  pv::Log("VeskoPlay::onKeyReleased() back: opens the exit menu");
  EXIT_BY_HOME_FLG = 1;
  DSP_EXIT_WINDOW();
}
