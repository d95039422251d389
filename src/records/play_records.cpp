/*
 * Carries a game through its life: a visit resumes the stored game of the mode or starts a new
 * one, charges and payouts then move the ball difference, and a save or the game end writes the
 * result. The resume flag of the mode links these steps: a save sets it, the game end clears it,
 * and the next start reads it to choose its path. During a payout the difference exists twice, as
 * the real value and as a running counter, and BONUS_PAYOUT_NOW_FLG tells which one is shown.
 */
#include "records/play_records.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/mode_rules.h"
#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/random.h"
#include "records/system_error.h"

namespace {

const StoreKey kDemeKeys[3][3] = {
    {StoreKey::SYS_DATA_BF_DEME_LFT0, StoreKey::SYS_DATA_BF_DEME_LFT1, StoreKey::SYS_DATA_BF_DEME_LFT2},
    {StoreKey::SYS_DATA_BF_DEME_CTR0, StoreKey::SYS_DATA_BF_DEME_CTR1, StoreKey::SYS_DATA_BF_DEME_CTR2},
    {StoreKey::SYS_DATA_BF_DEME_RIG0, StoreKey::SYS_DATA_BF_DEME_RIG1, StoreKey::SYS_DATA_BF_DEME_RIG2},
};

// Clamps instead of wrapping: a charge of 10 on a difference of INT_MIN + 4 ends at INT_MIN.
int Saturate(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool WithinBalls(long long v) { return std::llabs(v) <= kBallLimit; }

// The first counter of a stored game that no read can use, or empty.
std::string UnreadableCounter(const pv::KeyValueStore& store, int m) {
  // These keys and kDemeKeys are the ones RESTORE_SYSTEM_DATA_MJ loads; a counter added there
  // belongs here too, or a damaged value would come back unnoticed as its default.
  const StoreKey counters[] = {
      StoreKey::SYS_DATA_ATARI_NUM,         StoreKey::SYS_DATA_K_NUM,
      StoreKey::SYS_DATA_TTL_K_NUM,         StoreKey::SYS_DATA_SADAMA_NUM,
      StoreKey::SYS_DATA_SADAMA_SYOUHI_NUM, StoreKey::SYS_DATA_HORYU_NUM,
      StoreKey::PIN_MAN_SOU_TYPE_BF,        StoreKey::SYS_DATA_HORYU_REN_NUM,
      StoreKey::SYS_DATA_HORYU_REN_NUM_MAX, StoreKey::SYS_DATA_YAMI_CUT_NUM,
  };
  for (StoreKey key : counters) {
    const std::string name = StoredKeys::name(key, m);
    if (store.holdsUnreadable(name, true)) return name;
  }
  for (const auto& reel : kDemeKeys)
    for (StoreKey key : reel) {
      const std::string name = StoredKeys::name(key, m);
      if (store.holdsUnreadable(name, true)) return name;
    }
  return "";
}

}  // namespace

void PlayRecords::newGameOutcome() {
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row)
      LAST_DEME[reel][row] = static_cast<int>(StoredKeys::info(kDemeKeys[reel][row]).defaultValue);
  PIN_MAN_SOU_TYPE_BF = 0;
}

// Decides between resume and new game, then resets what both paths share. The stored flag asks for
// a resume; a reached spin limit or an unreadable counter overrules it. Only the member is cleared
// in those cases, and the stored flag is left as it is here.
void PlayRecords::SYS_RENEW_INIT_ALL_DATA(pv::KeyValueStore& store, int requested) {
  if (!IsPlayMode(requested)) {
    pv::Log("VeskoPlay::SYS_RENEW_INIT_ALL_DATA() mode=[%d] unknown, playing mode 0", requested);
    requested = PLAY_MODE_ENTAME;
  }
  DIN_GAME_MODE = requested;
  const int m = requested;

  INIT_START_GAME_DATA(store, m);
  CHUDAN_FLG_MJ[m] = StoredKeys::readInt(store, StoreKey::CHUDAN_FLG_MJ, m);
  const int k = StoredKeys::readInt(store, StoreKey::SYS_DATA_K_NUM, m);
  // A game stored at or past its spin limit had already ended.
  const int limit = RulesOf(m).spinLimit;
  // A limit of 0 means the mode has none. With a limit of 100, a stored count of 100 starts a new
  // game and 99 resumes.
  if (limit > 0 && k >= limit) {
    CHUDAN_FLG_MJ[m] = 0;
  }

  // A save has already credited a running bonus and counted its hit, so neither path starts inside
  // one.
  BONUS_SPIN_OPEN_FLG = 0;
  BONUS_HIT_COUNTED_FLG = 0;
  BONUS_PAYOUT_NOW_FLG = 0;
  FREEZE_NOW_FLG = 0;
  GAME_END_RECORDED_FLG = 0;
  if (CHUDAN_FLG_MJ[m] == 1) {
    const std::string damaged = UnreadableCounter(store, m);
    if (!damaged.empty()) {
      // Resumed, it would come back with that counter at its default: a game that never was.
      const std::string copy = store.keepCopy("unreadable");
      pv::Log(
          "PlayRecords: the stored game of mode %d is not resumed: its counter %s is unreadable; the store was "
          "copied to %s and a new game starts",
          m, damaged.c_str(), copy.empty() ? "nowhere" : copy.c_str());
      CHUDAN_FLG_MJ[m] = 0;
    }
  }
  if (CHUDAN_FLG_MJ[m] == 0) {
    startNewGame(store, m);
  } else {
    BONUS_NOW_FLG = 0;
    GAME_END_FLG_MJ = 0;
    FREEZE_STATE = 0;
    FREEZE_AUTO_HANDLE_DISABLE_FLG = 0;
    BONUS_TAMA_NUM = 0;
    RESTORE_SYSTEM_DATA_MJ(store);
    RESTORE_BORDER_LINE_DATA(store, m);
    RESTORE_MACHINE_ATARI_KAKURITSU_DATA(store, m);
  }

  const int e = StoredKeys::readInt(store, StoreKey::SYSTEM_ERROR_NO);
  if (e != 0) pv::Log("VeskoPlay::SYS_RENEW_INIT_ALL_DATA() SYSTEM_ERROR_NO=[%d] !!!!!!", e);

  NOW_GACHA_CAPLULE_IS_OPEN_FLG = 0;
  EXIT_BY_HOME_FLG = 0;
  EXIT_WINDOW_OPEN_FLG = 0;
  WINDOW_OPEN_FLG = 0;
  BONUS_DOT_WOMAN_TYPE = 1;
  PUSH_ZUKAN_GO_NOW_FLG = 0;

  // Has to follow both paths above: each sets BONUS_TAMA_NUM to 0, and this sets it to the mode's
  // payout balls.
  BONUS_DEDAMA_DATA(m);
  SYS_DATA_SADAMA_NUM_BONUS[m] = 0;
  READ_ALL_GACHA_FLG(store);
  // Needs the consumption that the resume has loaded or the new game has zeroed.
  INIT_TIME_STAMP(SYS_DATA_SADAMA_SYOUHI_NUM[m]);

  NAME_SYS_OPEN_GACHA_ANIMAL_NUM = StoredKeys::readInt(store, StoreKey::NAME_SYS_OPEN_GACHA_ANIMAL_NUM);
  ZUKAN_FUNC_OPEN_FLG = StoredKeys::readInt(store, StoreKey::ZUKAN_FUNC_OPEN_FLG);
}

// The counters are reset in memory only and reach the store with the next save; the machine draws
// at the end write and flush their own keys.
void PlayRecords::startNewGame(pv::KeyValueStore& store, int m) {
  SYS_DATA_ATARI_NUM[m] = 0;
  SYS_DATA_K_NUM[m] = 0;
  SYS_DATA_TTL_K_NUM[m] = 0;
  SYS_DATA_SADAMA_NUM[m] = 0;
  SYS_DATA_SADAMA_SYOUHI_NUM[m] = 0;
  KAITEN_RITSU[m] = 0.0f;
  ATARI_KAKURITSU_BUNSHI[m] = 0;
  ATARI_KAKURITSU[m] = 0.0f;
  SYS_INIT_GRAPH_DATA();

  DIN_LAMP_PIKA_NUM_MJ = 0;
  SYS_DATA_HORYU_NUM[m] = 0;
  BONUS_NOW_FLG = 0;
  GAME_END_FLG_MJ = 0;
  newGameOutcome();
  SYS_DATA_HORYU_REN_NUM[m] = 0;
  SYS_DATA_HORYU_REN_NUM_MAX[m] = 0;
  SYS_DATA_YAMI_CUT_NUM[m] = 0;
  FREEZE_STATE = 0;
  FREEZE_AUTO_HANDLE_DISABLE_FLG = 0;
  BONUS_TAMA_NUM = 0;
  LAMP_NO_CNTDOWN_FLG = 0;

  SET_BORDER_LINE_DATA(store, m);
  SET_MACHINE_ATARI_KAKURITSU_DATA(store, m);
  pv::Log("VeskoPlay::SYS_RENEW_INIT_ALL_DATA() mode=%d new game BORDER_LINE_BASE=%d ODDS=1/%d HORYU=1/%d", m,
          BORDER_LINE_BASE, SYS_MACHINE_SPEC_ATARI_KAKURITSU, SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU);
}

// Builds the state a resume should find and writes that. The steps follow the order of play: the
// hit is counted, the bonus credited, the spins since the bonus zeroed. A refused credit still
// stores its error number, since the copy works on the same store.
int PlayRecords::SAVE_SYSTEM_DATA_MJ(pv::KeyValueStore& store, int kind) {
  const int m = mode();
  // Settle a copy: the running game goes on untouched, so a bonus is paid once, by its payout.
  PlayRecords settled = *this;
  const bool bonusSpin = settled.BONUS_SPIN_OPEN_FLG == 1;
  if (bonusSpin && settled.BONUS_HIT_COUNTED_FLG == 0) {
    settled.SYS_RENEW_ATARI_NUM(m);
    settled.SYS_UPDATE_HORYU_REN(m);
  }
  settled.BONUS_CHUDAN_FLOW(store);
  // BONUS_CHUDAN_FLOW returns early once the payout is credited, yet the spin stays open until
  // SYS_BONUS_SPIN_END, so the spins are zeroed here too.
  if (bonusSpin) settled.SYS_INIT_KAITEN_NUM(m);
  // A running spin is spun again after the resume, unless it is the spin of a bonus.
  SYS_DATA_HORYU_NUM[m] = DIN_LAMP_PIKA_NUM_MJ + (NOW_KAITEN_FLG == 1 && !bonusSpin ? 1 : 0);
  // The copy was taken before this count was set. Four lamps and a running spin make 5, which
  // RESTORE_SYSTEM_DATA_MJ turns back into four lamps and a spin that uses none.
  settled.SYS_DATA_HORYU_NUM[m] = SYS_DATA_HORYU_NUM[m];
  settled.writeGame(store, kind == kSaveAsPlayGoesOn);
  pv::Log("VeskoPlay::SAVE_SYSTEM_DATA_MJ(%d) mode=%d sadama=%d k=%d ttl=%d atari=%d horyu=%d", kind, m,
          settled.SYS_DATA_SADAMA_NUM[m], settled.SYS_DATA_K_NUM[m], settled.SYS_DATA_TTL_K_NUM[m],
          settled.SYS_DATA_ATARI_NUM[m], settled.SYS_DATA_HORYU_NUM[m]);
  return 0;
}

void PlayRecords::writeGame(pv::KeyValueStore& store, bool quick) const {
  const int m = mode();
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_ATARI_NUM, SYS_DATA_ATARI_NUM[m], m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_K_NUM, SYS_DATA_K_NUM[m], m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_TTL_K_NUM, SYS_DATA_TTL_K_NUM[m], m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_SADAMA_NUM, SYS_DATA_SADAMA_NUM[m], m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_SADAMA_SYOUHI_NUM, SYS_DATA_SADAMA_SYOUHI_NUM[m], m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_HORYU_NUM, SYS_DATA_HORYU_NUM[m], m);
  StoredKeys::writeInt(store, StoreKey::PIN_MAN_SOU_TYPE_BF, PIN_MAN_SOU_TYPE_BF, m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_HORYU_REN_NUM, SYS_DATA_HORYU_REN_NUM[m], m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_HORYU_REN_NUM_MAX, SYS_DATA_HORYU_REN_NUM_MAX[m], m);
  StoredKeys::writeInt(store, StoreKey::SYS_DATA_YAMI_CUT_NUM, SYS_DATA_YAMI_CUT_NUM[m], m);
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row) StoredKeys::writeInt(store, kDemeKeys[reel][row], LAST_DEME[reel][row], m);
  StoredKeys::writeInt(store, StoreKey::CHUDAN_FLG_MJ, 1, m);
  // Both lines carry what a resume reads, so a kill between them leaves one of two known saves.
  // The counters and the graph are committed together, in one transaction.
  const std::string counters = resumeCounters();
  pv::Log("PlayRecords: saving %s", counters.c_str());
  WRITE_GRAPH_DATA_MJ(store, m);
  if (quick ? store.flushQuick() : store.flush()) {
    pv::Log("PlayRecords: saved %s", counters.c_str());
    pv::FlushLog();
  } else
    pv::Log("PlayRecords: save not stored, its writes stay pending: %s", counters.c_str());
}

std::string PlayRecords::resumeCounters() const {
  const int m = mode();
  // Twenty values of at most 11 characters and 82 characters of labels make 302 plus the
  // terminator, so 320 holds them; a longer list would be cut by snprintf.
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "mode=%d atari=%d k=%d ttl=%d sadama=%d syouhi=%d horyu=%d suit=%d ren=%d renmax=%d yami=%d "
                "deme=%d,%d,%d,%d,%d,%d,%d,%d,%d",
                m, SYS_DATA_ATARI_NUM[m], SYS_DATA_K_NUM[m], SYS_DATA_TTL_K_NUM[m], SYS_DATA_SADAMA_NUM[m],
                SYS_DATA_SADAMA_SYOUHI_NUM[m], SYS_DATA_HORYU_NUM[m], PIN_MAN_SOU_TYPE_BF, SYS_DATA_HORYU_REN_NUM[m],
                SYS_DATA_HORYU_REN_NUM_MAX[m], SYS_DATA_YAMI_CUT_NUM[m], LAST_DEME[0][0], LAST_DEME[0][1],
                LAST_DEME[0][2], LAST_DEME[1][0], LAST_DEME[1][1], LAST_DEME[1][2], LAST_DEME[2][0], LAST_DEME[2][1],
                LAST_DEME[2][2]);
  return buf;
}

void PlayRecords::RESTORE_SYSTEM_DATA_MJ(pv::KeyValueStore& store) {
  const int m = mode();
  SYS_DATA_ATARI_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_ATARI_NUM, m);
  SYS_DATA_K_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_K_NUM, m);
  SYS_DATA_TTL_K_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_TTL_K_NUM, m);
  SYS_DATA_SADAMA_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_SADAMA_NUM, m);
  SYS_DATA_SADAMA_SYOUHI_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_SADAMA_SYOUHI_NUM, m);
  SYS_DATA_HORYU_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_HORYU_NUM, m);
  // Only four lamps can be lit, so 5 needs the flag. A smaller count needs none: 3 lamps and a
  // running spin are stored as 4, and the repeated spin takes one, leaving 3.
  if (SYS_DATA_HORYU_NUM[m] == 5) {
    DIN_LAMP_PIKA_NUM_MJ = 4;
    LAMP_NO_CNTDOWN_FLG = 1;
    pv::Log("VeskoPlay::RESTORE_SYSTEM_DATA_MJ() HORYU=5: 4 lamps, the next spin uses none");
  } else {
    DIN_LAMP_PIKA_NUM_MJ = SYS_DATA_HORYU_NUM[m];
    LAMP_NO_CNTDOWN_FLG = 0;
    pv::Log("VeskoPlay::RESTORE_SYSTEM_DATA_MJ() HORYU=%d lamps", DIN_LAMP_PIKA_NUM_MJ);
  }
  PIN_MAN_SOU_TYPE_BF = StoredKeys::readInt(store, StoreKey::PIN_MAN_SOU_TYPE_BF, m);
  SYS_DATA_HORYU_REN_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_HORYU_REN_NUM, m);
  SYS_DATA_HORYU_REN_NUM_MAX[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_HORYU_REN_NUM_MAX, m);
  SYS_DATA_YAMI_CUT_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_DATA_YAMI_CUT_NUM, m);
  for (int reel = 0; reel < 3; ++reel)
    for (int row = 0; row < 3; ++row) LAST_DEME[reel][row] = StoredKeys::readInt(store, kDemeKeys[reel][row], m);
  pv::Log("PlayRecords: resumed %s", resumeCounters().c_str());
  // The rates are not stored; they are worked out from the counters just loaded.
  SYS_CALC_KAITEN_RITSU(m);
  SYS_CALC_ATARI_KAKURITSU(m);
  pv::Log("VeskoPlay::RESTORE_SYSTEM_DATA_MJ() mode=%d deme=%d,%d,%d suit=%d atari=%d k=%d ttl=%d sadama=%d syouhi=%d",
          m, LAST_DEME[0][1], LAST_DEME[1][1], LAST_DEME[2][1], PIN_MAN_SOU_TYPE_BF, SYS_DATA_ATARI_NUM[m],
          SYS_DATA_K_NUM[m], SYS_DATA_TTL_K_NUM[m], SYS_DATA_SADAMA_NUM[m], SYS_DATA_SADAMA_SYOUHI_NUM[m]);
  RESTORE_GRAPH_DATA_MJ(store, m);
}

// Only the flag goes; the old counters stay in the store but are not resumed, as the next start
// takes the new-game path.
void PlayRecords::INIT_SYSTEM_DATA_MJ(pv::KeyValueStore& store) {
  StoredKeys::writeInt(store, StoreKey::CHUDAN_FLG_MJ, 0, mode());
}

// A charge lowers the difference and raises the consumption; a payout raises the difference only.
// With a difference of 100 and 500 consumed, a charge of 17 leaves 83 and 517. A refused amount
// changes neither number, but the clock step and the graph sample at the end still happen, as they
// do for n = 0.
void PlayRecords::SYS_UPDATE_SADAMA_DATA(pv::KeyValueStore& store, int requested, int n, int kind) {
  const int m = ModeSlot(requested);
  if (kind == 1) {
    if (!WithinBalls(n)) {
      pv::Log("VeskoPlay::SYS_UPDATE_SADAMA_DATA()  KON_TAMA=[%d] SYSTEM ERROR 5!!!!!!!!!", n);
      STORE_SYSTEM_ERROR_NO(store, SYSTEM_ERROR_CHARGE_AMOUNT);
    } else {
      SYS_DATA_SADAMA_NUM[m] = Saturate(static_cast<long long>(SYS_DATA_SADAMA_NUM[m]) - n);
      SYS_DATA_SADAMA_SYOUHI_NUM[m] = Saturate(static_cast<long long>(SYS_DATA_SADAMA_SYOUHI_NUM[m]) + n);
      // The lamp feeder goes on charging while a payout runs; its end copies the counter over the
      // difference, so the charge must be in both.
      if (BONUS_PAYOUT_NOW_FLG == 1)
        SYS_DATA_SADAMA_NUM_BONUS[m] = Saturate(static_cast<long long>(SYS_DATA_SADAMA_NUM_BONUS[m]) - n);
    }
  } else if (!WithinBalls(n)) {
    pv::Log("VeskoPlay::SYS_UPDATE_SADAMA_DATA()  KON_TAMA=[%d] SYSTEM ERROR 6!!!!!!!!!", n);
    STORE_SYSTEM_ERROR_NO(store, SYSTEM_ERROR_PAYOUT_AMOUNT);
  } else {
    SYS_DATA_SADAMA_NUM[m] = Saturate(static_cast<long long>(SYS_DATA_SADAMA_NUM[m]) + n);
  }
  UPDATE_TIME_STAMP(kind, SYS_DATA_SADAMA_SYOUHI_NUM[m]);
  SYS_ADD_GRAPH_SAMPLE(SYS_DATA_SADAMA_NUM[m]);
}

void PlayRecords::SYS_RENEW_SADAMA_NUM(pv::KeyValueStore& store, int requested) {
  SYS_UPDATE_SADAMA_DATA(store, requested, CALC_COUNT_TAMA_NUM(requested), 1);
}

// Two flags with different ends: BONUS_NOW_FLG falls when the payout is credited,
// BONUS_SPIN_OPEN_FLG when normal play returns. A save needs both to know what is still to be
// settled.
void PlayRecords::SYS_BONUS_SPIN_START() {
  BONUS_NOW_FLG = 1;
  BONUS_SPIN_OPEN_FLG = 1;
  BONUS_HIT_COUNTED_FLG = 0;
}

// Hides the GameCounters version so that counting a hit also marks it as counted, and a later save
// does not count it again.
void PlayRecords::SYS_RENEW_ATARI_NUM(int requested) {
  GameCounters::SYS_RENEW_ATARI_NUM(requested);
  BONUS_HIT_COUNTED_FLG = 1;
}

int PlayRecords::SHOWN_SADAMA_NUM(int requested) const {
  const int m = ModeSlot(requested);
  return BONUS_PAYOUT_NOW_FLG == 1 ? SYS_DATA_SADAMA_NUM_BONUS[m] : SYS_DATA_SADAMA_NUM[m];
}

// The difference itself stays without the payout until the end, so a save in between can credit
// the whole bonus on it.
void PlayRecords::SYS_BONUS_PAYOUT_START() {
  SYS_DATA_SADAMA_NUM_BONUS[mode()] = SYS_DATA_SADAMA_NUM[mode()];
  BONUS_PAYOUT_NOW_FLG = 1;
}

// With a difference of 500, a charge of 17 and 2300 balls paid, the counter ends at 2783 and the
// difference at 483; the counter replaces it, and 40 extra balls make 2823. When the counter is
// out of range the difference keeps its own value, and the extra is still paid.
void PlayRecords::SYS_BONUS_PAYOUT_END(pv::KeyValueStore& store, int extra) {
  const int m = mode();
  if (WithinBalls(SYS_DATA_SADAMA_NUM_BONUS[m])) {
    SYS_DATA_SADAMA_NUM[m] = SYS_DATA_SADAMA_NUM_BONUS[m];
  } else {
    pv::Log("VeskoPlay::RAZOV_TAMA_A_CTRL() LOOPEND SYS_DATA_SADAMA_NUM_BONUS=[%d] SYSTEM ERROR 1 !!!!!!!!!",
            SYS_DATA_SADAMA_NUM_BONUS[m]);
    STORE_SYSTEM_ERROR_NO(store, SYSTEM_ERROR_PAYOUT_COPY);
  }
  BONUS_PAYOUT_NOW_FLG = 0;
  SYS_UPDATE_SADAMA_DATA(store, m, extra, 2);
  BONUS_NOW_FLG = 0;
  pv::Log("VeskoPlay::SYS_BONUS_PAYOUT_END() mode=%d extra=%d difference=%d", m, extra, SYS_DATA_SADAMA_NUM[m]);
}

void PlayRecords::SYS_BONUS_PAYOUT_END(pv::KeyValueStore& store) {
  SYS_BONUS_PAYOUT_END(store, static_cast<int>(pv::Random32() % 100));
}

void PlayRecords::SYS_ADD_FREEZE_DEDAMA(pv::KeyValueStore& store) {
  const int m = mode();
  const long long sum = static_cast<long long>(SYS_DATA_SADAMA_NUM[m]) + BONUS_TTL_DEDAMA;
  if (WithinBalls(sum)) {
    SYS_DATA_SADAMA_NUM[m] = static_cast<int>(sum);
  } else {
    pv::Log("VeskoPlay::RAZOV_TAMA_A_CTRL() LOOPEND SYS_DATA_SADAMA_NUM_BONUS=[%d] SYSTEM ERROR 4!!!!!!!!!",
            SYS_DATA_SADAMA_NUM_BONUS[m]);
    STORE_SYSTEM_ERROR_NO(store, SYSTEM_ERROR_FREEZE_CREDIT);
  }
  // Falls even when the credit is refused, so BONUS_CHUDAN_FLOW will not double its credit
  // afterwards.
  FREEZE_NOW_FLG = 0;
}

void PlayRecords::SYS_BONUS_SPIN_END() {
  SYS_INIT_KAITEN_NUM(mode());
  BONUS_SPIN_OPEN_FLG = 0;
}

// Ends a bonus at once: whatever the payout counter had reached is dropped and the full credit
// goes on the difference. Clearing BONUS_NOW_FLG makes a second call do nothing.
void PlayRecords::BONUS_CHUDAN_FLOW(pv::KeyValueStore& store) {
  if (BONUS_NOW_FLG == 0) {
    pv::Log("VeskoPlay::BONUS_CHUDAN_FLOW() ボーナス中ではないので何もしない");
    return;
  }
  const int m = mode();
  BONUS_NOW_FLG = 0;
  BONUS_PAYOUT_NOW_FLG = 0;
  SYS_INIT_KAITEN_NUM(m);
  // Doubled only until the freeze has paid its own extra bonus: two bonuses in all, never three.
  const bool doubled = RulesOf(m).freeze && FREEZE_STATE == 2 && FREEZE_NOW_FLG == 1;
  const long long credit = (doubled ? 2LL : 1LL) * BONUS_TTL_DEDAMA;
  // For a difference of 1000 and a bonus of 2300 this gives 3300, or 5600 when doubled.
  const long long sum = SYS_DATA_SADAMA_NUM[m] + credit;
  if (WithinBalls(sum)) {
    SYS_DATA_SADAMA_NUM[m] = static_cast<int>(sum);
  } else {
    const int code = doubled ? SYSTEM_ERROR_CUT_DOUBLE : SYSTEM_ERROR_CUT_SINGLE;
    pv::Log("VeskoPlay::BONUS_CHUDAN_FLOW() SYS_DATA_SADAMA_NUM=[%d] SYSTEM ERROR %d!!!!!!!!!", SYS_DATA_SADAMA_NUM[m],
            code);
    STORE_SYSTEM_ERROR_NO(store, code);
  }
  // Pays 0 balls: it is called for the payout step of the clock and a graph sample at the new
  // difference.
  SYS_UPDATE_SADAMA_DATA(store, m, 0, 2);
}

bool PlayRecords::SAVE_GAME_END_MEMORY_DATA(pv::KeyValueStore& store) {
  const int m = mode();
  // A game end reached twice (settle and spin end together) must not count the game twice.
  if (GAME_END_RECORDED_FLG == 1) {
    pv::Log("VeskoPlay::SAVE_GAME_END_MEMORY_DATA() already settled: records left as they are");
    return false;
  }
  // Set before the settlement, so a game refused for its range is not tried again.
  GAME_END_RECORDED_FLG = 1;
  return ModeRecords::SAVE_GAME_END_MEMORY_DATA(store, m, SYS_DATA_SADAMA_NUM[m], SYS_DATA_ATARI_NUM[m],
                                                SYS_DATA_HORYU_REN_NUM_MAX[m]);
}

// Records and cleared flag share one flush. The flag is cleared even when the records are refused,
// because the game has ended and must not be resumed.
bool PlayRecords::SYS_GAME_END_DATA(pv::KeyValueStore& store) {
  const int m = mode();
  GAME_END_FLG_MJ = 1;
  const bool recorded = SAVE_GAME_END_MEMORY_DATA(store);
  CHUDAN_FLG_MJ[m] = 0;
  StoredKeys::writeInt(store, StoreKey::CHUDAN_FLG_MJ, 0, m);
  store.flush();
  return recorded;
}
