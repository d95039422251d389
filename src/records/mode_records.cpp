/*
 * Settles a finished game into the records of its mode: best values, running totals, number of
 * games and a ranking of ball differences. The stored values are read again first, then raised and
 * written back key by key without a flush, so the caller decides when they are committed. The
 * range check comes before the first record is written, so a refused game leaves no half-written
 * settlement.
 */
#include "records/mode_records.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/stored_keys.h"
#include "platform/log.h"
#include "records/system_error.h"

ModeRecords::ModeRecords() {
  // Zero would outrank a first game that ends at a loss, such as -1200, so an unset best starts at
  // kNoRecord.
  std::fill(std::begin(SYS_P_DATA_MAX_SADAMA), std::end(SYS_P_DATA_MAX_SADAMA), kNoRecord);
  for (auto& row : SYS_P_DATA_SADAMA_BEST) std::fill(std::begin(row), std::end(row), kNoRecord);
}

void ModeRecords::INIT_START_GAME_DATA(pv::KeyValueStore& store, int mode) {
  const int m = ModeSlot(mode);
  SYS_P_DATA_MAX_SADAMA[m] = StoredKeys::readInt(store, StoreKey::SYS_P_DATA_MAX_SADAMA, mode);
  SYS_P_DATA_MAX_ATARI[m] = StoredKeys::readInt(store, StoreKey::SYS_P_DATA_MAX_ATARI, mode);
  SYS_P_DATA_MAX_HORYU[m] = StoredKeys::readInt(store, StoreKey::SYS_P_DATA_MAX_HORYU, mode);
  SYS_P_DATA_RUIKEI_ATARI[m] = StoredKeys::readDouble(store, StoreKey::SYS_P_DATA_RUIKEI_ATARI, mode);
  SYS_P_DATA_RUIKEI_SADAMA[m] = StoredKeys::readDouble(store, StoreKey::SYS_P_DATA_RUIKEI_SADAMA, mode);
  SYS_P_DATA_TOTAL_PLAY_NUM[m] = StoredKeys::readInt(store, StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, mode);
}

void ModeRecords::RANK_IN_SADAMA_BEST(int* slots, int n, int d) {
  if (n <= 0) return;
  int values[kRankSlots + 1];
  // values has kRankSlots + 1 places; a larger n would write past its end.
  n = std::min(n, kRankSlots);
  std::copy(slots, slots + n, values);
  values[n] = d;
  // Eleven values at most: an insertion sort, which also keeps GCC's bounds check quiet about
  // std::sort's sixteen-element threshold on so small an array.
  for (int i = 1; i <= n; ++i)
    for (int j = i; j > 0 && values[j - 1] < values[j]; --j) std::swap(values[j - 1], values[j]);
  // With slots 500 and 100 and d = 300, the sorted values are 500, 300, 100, and the first two go
  // back.
  std::copy(values, values + n, slots);
}

bool ModeRecords::SAVE_GAME_END_MEMORY_DATA(pv::KeyValueStore& store, int mode, int sadama, int atari, int horyuMax) {
  const int m = ModeSlot(mode);
  INIT_START_GAME_DATA(store, mode);
  // The ranking grows by a slot per settled game up to ten: after 3 games the fourth is ranked
  // over 4 slots. The count is still the old one here; it is raised further down.
  const int n = SYS_P_DATA_TOTAL_PLAY_NUM[m] > 9 ? kRankSlots : SYS_P_DATA_TOTAL_PLAY_NUM[m] + 1;
  int* best = SYS_P_DATA_SADAMA_BEST[m];
  for (int i = 0; i < n; ++i) best[i] = StoredKeys::readInt(store, StoreKey::SYS_P_DATA_SADAMA_BEST, mode, i);

  // Widened before abs, because the absolute value of INT_MIN does not fit an int.
  if (std::abs(static_cast<long long>(sadama)) > kBallLimit) {
    pv::Log("VeskoPlay::SYS_UPDATE_SADAMA_DATA()  KON_TAMA=[%d] SYSTEM ERROR 8!!!!!!!!!", sadama);
    STORE_SYSTEM_ERROR_NO(store, SYSTEM_ERROR_SETTLEMENT);
    return false;
  }
  if (sadama > SYS_P_DATA_MAX_SADAMA[m]) {
    SYS_P_DATA_MAX_SADAMA[m] = sadama;
    StoredKeys::writeInt(store, StoreKey::SYS_P_DATA_MAX_SADAMA, sadama, mode);
  }
  if (atari > SYS_P_DATA_MAX_ATARI[m]) {
    SYS_P_DATA_MAX_ATARI[m] = atari;
    StoredKeys::writeInt(store, StoreKey::SYS_P_DATA_MAX_ATARI, atari, mode);
  }
  if (horyuMax > SYS_P_DATA_MAX_HORYU[m]) {
    SYS_P_DATA_MAX_HORYU[m] = horyuMax;
    StoredKeys::writeInt(store, StoreKey::SYS_P_DATA_MAX_HORYU, horyuMax, mode);
  }
  SYS_P_DATA_RUIKEI_ATARI[m] += static_cast<double>(atari);
  // A double holds whole numbers exactly up to 2^53, so the totals may pass the range of an int.
  SYS_P_DATA_RUIKEI_SADAMA[m] += static_cast<double>(sadama);
  StoredKeys::writeDouble(store, StoreKey::SYS_P_DATA_RUIKEI_ATARI, SYS_P_DATA_RUIKEI_ATARI[m], mode);
  StoredKeys::writeDouble(store, StoreKey::SYS_P_DATA_RUIKEI_SADAMA, SYS_P_DATA_RUIKEI_SADAMA[m], mode);
  SYS_P_DATA_TOTAL_PLAY_NUM[m] += 1;
  StoredKeys::writeInt(store, StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, SYS_P_DATA_TOTAL_PLAY_NUM[m], mode);

  RANK_IN_SADAMA_BEST(best, n, sadama);
  std::string ranking;
  for (int i = 0; i < n; ++i) {
    StoredKeys::writeInt(store, StoreKey::SYS_P_DATA_SADAMA_BEST, best[i], mode, i);
    ranking += " " + std::to_string(best[i]);
  }
  pv::Log("VeskoPlay::SAVE_GAME_END_MEMORY_DATA() mode=%d plays=%d max=%d atari=%d horyu=%d ruikei=%.0f/%.0f best:%s",
          mode, SYS_P_DATA_TOTAL_PLAY_NUM[m], SYS_P_DATA_MAX_SADAMA[m], SYS_P_DATA_MAX_ATARI[m],
          SYS_P_DATA_MAX_HORYU[m], SYS_P_DATA_RUIKEI_ATARI[m], SYS_P_DATA_RUIKEI_SADAMA[m], ranking.c_str());
  // No flush here: the caller commits these records with the cleared resume flag, so a kill can never
  // leave a counted game that still resumes.
  return true;
}
