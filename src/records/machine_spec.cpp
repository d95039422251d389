/*
 * Draws the border line and hit odds of a game's machine from the rules of its mode, keeps them in
 * the members and writes them to the store under per-mode keys. The arithmetic sits in static
 * functions that take their random values as arguments, so equal inputs give equal results. Either
 * a draw or a restore has to come before the first spin is charged, since the charge is spread
 * around the border line it leaves.
 */
#include "records/machine_spec.h"

#include "common/mode_rules.h"
#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A new game draws only the values its mode uses.
bool DrawsTwoOdds(const HitOddsDraw& d) { return !d.holdOdds.empty() && (d.odds.size() > 1 || d.holdOdds.size() > 1); }

}  // namespace

int MachineSpec::DRAW_BORDER_LINE_BASE(int mode, uint32_t r, uint32_t r1, uint32_t r2) {
  const BorderLineDraw& d = RulesOf(mode).borderLine;
  const uint32_t span = static_cast<uint32_t>(d.span);
  // One range, drawn from r alone: with low 10 and span 5, r = 12 gives 10 + 12 % 5 = 12.
  if (d.tightLow == 0) return d.low + static_cast<int>(r % span);
  return ((r1 & 1) ? d.tightLow : d.low) + static_cast<int>(r2 % span);
}

void MachineSpec::DRAW_ATARI_KAKURITSU(int mode, uint32_t r, uint32_t r1, uint32_t r2, int& odds, int& holdOdds) {
  const HitOddsDraw& d = RulesOf(mode).hitOdds;
  if (d.holdOdds.empty()) {
    // Without hold odds the hold spins keep the normal odds.
    odds = holdOdds = d.odds[r % d.odds.size()];
    return;
  }
  odds = d.odds[r1 % d.odds.size()];
  holdOdds = d.holdOdds[r2 % d.holdOdds.size()];
}

int MachineSpec::COUNT_TAMA_NUM_FOR(int borderLineNum, uint32_t r1, uint32_t r2) {
  int bl = borderLineNum;
  // Also below 1: the remainder by it must stay defined.
  if (bl > 100 || bl < 1) {
    pv::Log("VeskoPlay::CALC_COUNT_TAMA_NUM() BORDER_LINE_NUM=[%d] ボーダーラインガード起動 ", bl);
    bl = 14;
  }
  // m is 0 to bl - 1, so a border line of 17 charges 1 to 33 balls, 17 on average and never 0.
  const int m = static_cast<int>(r2 % static_cast<uint32_t>(bl));
  return (r1 & 1) == 0 ? bl + m : bl - m;
}

void MachineSpec::SET_BORDER_LINE_DATA(pv::KeyValueStore& store, int mode) {
  // Draw only the values the mode uses.
  uint32_t r = 0, r1 = 0, r2 = 0;
  if (RulesOf(mode).borderLine.tightLow != 0) {
    r1 = pv::Random32();
    r2 = pv::Random32();
  } else {
    r = pv::Random32();
  }
  BORDER_LINE_BASE = DRAW_BORDER_LINE_BASE(mode, r, r1, r2);
  // The division truncates: a base of 14 gives 250 / 14 = 17.
  BORDER_LINE_NUM = 250 / BORDER_LINE_BASE;
  StoredKeys::writeInt(store, StoreKey::SYS_BORDER_LINE_NUM, BORDER_LINE_NUM, mode);
  StoredKeys::writeInt(store, StoreKey::SYS_BORDER_LINE_BASE, BORDER_LINE_BASE, mode);
  store.flush();
}

void MachineSpec::RESTORE_BORDER_LINE_DATA(pv::KeyValueStore& store, int mode) {
  BORDER_LINE_NUM = StoredKeys::readInt(store, StoreKey::SYS_BORDER_LINE_NUM, mode);
  BORDER_LINE_BASE = StoredKeys::readInt(store, StoreKey::SYS_BORDER_LINE_BASE, mode);
}

void MachineSpec::SET_MACHINE_ATARI_KAKURITSU_DATA(pv::KeyValueStore& store, int mode) {
  uint32_t r = 0, r1 = 0, r2 = 0;
  const HitOddsDraw& d = RulesOf(mode).hitOdds;
  // Two lists of one entry each take no random value: the zeros left in r1 and r2 already pick
  // index 0.
  if (DrawsTwoOdds(d)) {
    r1 = pv::Random32();
    r2 = pv::Random32();
  } else if (d.holdOdds.empty()) {
    r = pv::Random32();
  }
  DRAW_ATARI_KAKURITSU(mode, r, r1, r2, SYS_MACHINE_SPEC_ATARI_KAKURITSU, SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU);
  StoredKeys::writeInt(store, StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU, SYS_MACHINE_SPEC_ATARI_KAKURITSU, mode);
  StoredKeys::writeInt(store, StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU,
                       mode);
  store.flush();
}

void MachineSpec::RESTORE_MACHINE_ATARI_KAKURITSU_DATA(pv::KeyValueStore& store, int mode) {
  SYS_MACHINE_SPEC_ATARI_KAKURITSU = StoredKeys::readInt(store, StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU, mode);
  SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU =
      StoredKeys::readInt(store, StoreKey::SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, mode);
}

int MachineSpec::BONUS_DEDAMA_DATA(int mode) {
  BONUS_DEDAMA_UNIT = 5;
  BONUS_TTL_DEDAMA = RulesOf(mode).bonusPayout;
  // 2300 balls in units of 5 make 460 payout balls.
  BONUS_TAMA_NUM = BONUS_TTL_DEDAMA / BONUS_DEDAMA_UNIT;
  return BONUS_TAMA_NUM;
}

int MachineSpec::CALC_COUNT_TAMA_NUM(int) const {
  const uint32_t r1 = pv::Random32();
  const uint32_t r2 = pv::Random32();
  return COUNT_TAMA_NUM_FOR(BORDER_LINE_NUM, r1, r2);
}
