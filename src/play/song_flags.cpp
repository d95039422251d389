/*
 * Keeps the unlock flags of songs and animals in the store. A save checks the index, writes 1 and
 * flushes at once; saving a song also recounts the open ones, while animal flags are mirrored in
 * memory.
 */
#include "play/vesko_play.h"

#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/store.h"

void VeskoPlay::READ_ALL_SONG_OPEN_FLG() {
  const int songs = CONTENT_DATA ? CONTENT_DATA->GET_SONG_NUM() : kSongNum;
  int open = 0;
  // Both bounds are needed: the catalogue may list fewer or more songs than kSongNum.
  for (int i = 0; i < songs && i < kSongNum; ++i)
    if (StoredKeys::readInt(store(), StoreKey::SYS_SONG_OPEN_FLG, i) == 1) ++open;
  SONG_OPEN_NUM = open;
  pv::Log("VeskoPlay::READ_ALL_SONG_OPEN_FLG() SONG_OPEN_NUM=%d", SONG_OPEN_NUM);
}

int VeskoPlay::SELECT_OPEN_SONG_RANDOM_NO() {
  // The freeze songs (13 to 16) are not among the picks.
  int list[13];
  int n = 0;
  for (int i = 0; i < 13; ++i)
    if (StoredKeys::readInt(store(), StoreKey::SYS_SONG_OPEN_FLG, i) == 1) list[n++] = i;
  // The early return also keeps the remainder below from dividing by zero.
  if (n == 0) return -1;
  // With songs 2, 5 and 9 open n is 3, so a random value of 7 picks list[1], song 5.
  return list[pv::Random32() % static_cast<uint32_t>(n)];
}

void VeskoPlay::SAVE_SONG_OPEN_FLG(int song) {
  if (song < 0 || song >= kSongNum) {
    pv::Log("VeskoPlay::SAVE_SONG_OPEN_FLG(%d) no such song", song);
    return;
  }
  StoredKeys::writeInt(store(), StoreKey::SYS_SONG_OPEN_FLG, 1, song);
  store().flush();
  READ_ALL_SONG_OPEN_FLG();
}

void VeskoPlay::SAVE_GACHA_CHARA_FLG(int animal) {
  if (animal < 0 || animal >= kAnimalNum) {
    pv::Log("VeskoPlay::SAVE_GACHA_CHARA_FLG(%d) no such animal", animal);
    return;
  }
  SYS_GET_GACHA_CHARA_FLG[animal] = 1;
  StoredKeys::writeInt(store(), StoreKey::SYS_GET_GACHA_CHARA_FLG, 1, animal);
  store().flush();
}

void VeskoPlay::READ_GACHA_CHARA_FLG() {
  for (int i = 0; i < kAnimalNum; ++i)
    SYS_GET_GACHA_CHARA_FLG[i] = StoredKeys::readInt(store(), StoreKey::SYS_GET_GACHA_CHARA_FLG, i);
}
