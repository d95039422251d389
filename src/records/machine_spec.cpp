#include "records/machine_spec.h"

#include "common/play_mode.h"
#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/random.h"

int MachineSpec::DRAW_BORDER_LINE_BASE(int mode, uint32_t r, uint32_t r1, uint32_t r2) {
  switch (mode) {
    case PLAY_MODE_PIN: return 15 + static_cast<int>(r % 7);
    // The characters machine is either tight or loose, never average.
    case PLAY_MODE_MAN: return (r1 & 1) ? 20 + static_cast<int>(r2 & 3) : 12 + static_cast<int>(r2 & 3);
    case PLAY_MODE_SOU: return 17 + static_cast<int>(r % 7);
    case PLAY_MODE_SPE: return 15 + static_cast<int>(r % 13);
    default: return 16 + static_cast<int>(r % 5);
  }
}

void MachineSpec::DRAW_ATARI_KAKURITSU(int mode, uint32_t r, uint32_t r1, uint32_t r2, int& odds, int& holdOdds) {
  static const int kSpecial[5] = {200, 300, 400, 500, 600};
  static const int kSpecialHold[6] = {5, 6, 8, 10, 12, 16};
  static const int kShort[5] = {3, 3, 4, 5, 6};
  switch (mode) {
    case PLAY_MODE_ENTAME:
      odds = 40;
      holdOdds = 4;
      return;
    case PLAY_MODE_PIN:
      odds = 240;
      holdOdds = 16;
      return;
    case PLAY_MODE_MAN:
      odds = 245;
      holdOdds = 16;
      return;
    case PLAY_MODE_SOU:
      odds = 241;
      holdOdds = 16;
      return;
    case PLAY_MODE_SPE:
      odds = kSpecial[r1 % 5];
      holdOdds = kSpecialHold[r2 % 6];
      return;
    case PLAY_MODE_HORYU: odds = holdOdds = kShort[r % 5]; return;
    default:
      odds = 240;
      holdOdds = 16;
      return;
  }
}

int MachineSpec::COUNT_TAMA_NUM_FOR(int borderLineNum, uint32_t r1, uint32_t r2) {
  int bl = borderLineNum;
  // Also below 1: the remainder by it must stay defined.
  if (bl > 100 || bl < 1) {
    pv::Log("VeskoPlay::CALC_COUNT_TAMA_NUM() BORDER_LINE_NUM=[%d] ボーダーラインガード起動 ", bl);
    bl = 14;
  }
  const int m = static_cast<int>(r2 % static_cast<uint32_t>(bl));
  return (r1 & 1) == 0 ? bl + m : bl - m;
}

void MachineSpec::SET_BORDER_LINE_DATA(pv::KeyValueStore& store, int mode) {
  // Draw only the values the mode uses.
  uint32_t r = 0, r1 = 0, r2 = 0;
  if (mode == PLAY_MODE_MAN) {
    r1 = pv::Random32();
    r2 = pv::Random32();
  } else {
    r = pv::Random32();
  }
  BORDER_LINE_BASE = DRAW_BORDER_LINE_BASE(mode, r, r1, r2);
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
  if (mode == PLAY_MODE_SPE) {
    r1 = pv::Random32();
    r2 = pv::Random32();
  } else if (mode == PLAY_MODE_HORYU) {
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
  switch (mode) {
    case PLAY_MODE_MAN: BONUS_TTL_DEDAMA = 1900; break;
    case PLAY_MODE_SOU:
    case PLAY_MODE_SPE: BONUS_TTL_DEDAMA = 2400; break;
    default: BONUS_TTL_DEDAMA = 2300; break;
  }
  BONUS_TAMA_NUM = BONUS_TTL_DEDAMA / BONUS_DEDAMA_UNIT;
  return BONUS_TAMA_NUM;
}

int MachineSpec::CALC_COUNT_TAMA_NUM(int) const {
  const uint32_t r1 = pv::Random32();
  const uint32_t r2 = pv::Random32();
  return COUNT_TAMA_NUM_FOR(BORDER_LINE_NUM, r1, r2);
}
