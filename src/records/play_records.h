#pragma once
// The play scene's game store: counters, machine, history, clock, records and collection flags of
// the current game, with the operations that start, save, resume and settle it. The play layer
// derives from it (or holds it) and draws what these operations compute.
#include <string>

#include "common/freeze_state.h"
#include "common/last_outcome.h"
#include "common/play_mode.h"
#include "platform/store.h"
#include "records/collection_flags.h"
#include "records/game_counters.h"
#include "records/hall_clock.h"
#include "records/machine_spec.h"
#include "records/mode_records.h"
#include "records/slump_history.h"

class PlayRecords : public GameCounters,
                    public ModeRecords,
                    public MachineSpec,
                    public SlumpHistory,
                    public HallClock,
                    public CollectionFlags,
                    public LastOutcome,
                    public FreezeState {
 public:
  // Mode and spin state, as the play layer keeps it.
  int DIN_GAME_MODE = 0;
  int DIN_LAMP_PIKA_NUM_MJ = 0;  // lit hold lamps
  int LAMP_NO_CNTDOWN_FLG = 0;   // 1 = the next spin start uses no lamp
  int NOW_KAITEN_FLG = 0;        // a spin is running
  int GAME_END_FLG_MJ = 0;
  int GAME_END_RECORDED_FLG = 0;  // this game's settlement has run; a second one is refused

  // Bonus and freeze state.
  int BONUS_NOW_FLG = 0;          // from a hit's stop until its payout is credited
  int BONUS_SPIN_OPEN_FLG = 0;    // a hit has stopped and the return to normal play has not run
  int BONUS_HIT_COUNTED_FLG = 0;  // the win call has counted that hit
  int BONUS_PAYOUT_NOW_FLG = 0;   // a payout's running counter stands for the difference
  int FREEZE_NOW_FLG = 0;         // the freeze presentation runs; its extra credit is still due
  int FREEZE_AUTO_HANDLE_DISABLE_FLG = 0;

  // Scene flags the game start resets.
  int NOW_GACHA_CAPLULE_IS_OPEN_FLG = 0;
  int EXIT_BY_HOME_FLG = 0;
  int EXIT_WINDOW_OPEN_FLG = 0;
  int WINDOW_OPEN_FLG = 0;
  int BONUS_DOT_WOMAN_TYPE = 1;
  int PUSH_ZUKAN_GO_NOW_FLG = 0;
  int NAME_SYS_OPEN_GACHA_ANIMAL_NUM = 0;
  int ZUKAN_FUNC_OPEN_FLG = 0;

  // Starts a new game or resumes the stored one of the mode; once per visit, before the screen.
  void SYS_RENEW_INIT_ALL_DATA(pv::KeyValueStore& store, int mode);
  // Saves the game for resume. The store gets the settled state (a running bonus credited, a hit
  // of the running spin counted, its spins since the bonus at 0) while this object keeps the
  // running game as it is, whatever the kind. The result carries nothing.
  int SAVE_SYSTEM_DATA_MJ(pv::KeyValueStore& store, int kind);
  // The kind of the saves made while play goes on; only these use the store's quick commit.
  static constexpr int kSaveAsPlayGoesOn = 3;
  // Loads the stored game of DIN_GAME_MODE.
  void RESTORE_SYSTEM_DATA_MJ(pv::KeyValueStore& store);
  // Discards the stored game (no flush of its own).
  void INIT_SYSTEM_DATA_MJ(pv::KeyValueStore& store);

  // Charges (kind 1) or pays out (other kinds) n balls, steps the clock and takes one graph sample;
  // the caller redraws the graph. A charge during a payout also comes off its running counter.
  void SYS_UPDATE_SADAMA_DATA(pv::KeyValueStore& store, int mode, int n, int kind);
  // One launch: the charge of a stored spin; the caller shows SYS_DATA_SADAMA_NUM.
  void SYS_RENEW_SADAMA_NUM(pv::KeyValueStore& store, int mode);
  // The difference as the player sees it: the running counter during a payout.
  int SHOWN_SADAMA_NUM(int mode) const;

  // The centre reel stopped on a hit.
  void SYS_BONUS_SPIN_START();
  // The win call counts the hit (then SYS_UPDATE_HORYU_REN the hold chain, as before).
  void SYS_RENEW_ATARI_NUM(int mode);
  // A payout starts: the bonus counter starts from the difference; until the payout's end a charge
  // comes off both.
  void SYS_BONUS_PAYOUT_START();
  // The last payout ball is out: the counter becomes the difference (error 1 when out of range),
  // then extra balls (0 to 99) are paid; the caller shows the difference.
  void SYS_BONUS_PAYOUT_END(pv::KeyValueStore& store, int extra);
  void SYS_BONUS_PAYOUT_END(pv::KeyValueStore& store);
  // The freeze's own extra bonus (error 4 when out of range); clears FREEZE_NOW_FLG.
  void SYS_ADD_FREEZE_DEDAMA(pv::KeyValueStore& store);
  // Back to normal play after a bonus: spins since the bonus at 0.
  void SYS_BONUS_SPIN_END();
  // Credits a running bonus cut short (error 2 or 3 when out of range).
  void BONUS_CHUDAN_FLOW(pv::KeyValueStore& store);

  // The game has ended: records, ranking and the cleared resume flag, flushed. False when the
  // records were refused (error 8).
  bool SYS_GAME_END_DATA(pv::KeyValueStore& store);
  // The settlement of the current game's records, once per game: false when refused (error 8 or
  // already settled).
  bool SAVE_GAME_END_MEMORY_DATA(pv::KeyValueStore& store);

 private:
  // The new-game last outcome: middle row White, Green, Red, suit 0, as the store's defaults.
  void newGameOutcome();
  int mode() const { return ModeSlot(DIN_GAME_MODE); }
  void startNewGame(pv::KeyValueStore& store, int m);
  void writeGame(pv::KeyValueStore& store, bool quick) const;
  // The stored game's counters as one log field list, the same for a save and a resume.
  std::string resumeCounters() const;
};
