// Songs and animals in the store: which songs count as unlocked and which one a short game may pick,
// the unlock and collect writes as the collection reads them, the bonus and freeze songs each mode
// chooses, and the bonus song's restart after the collection with a damaged stored number.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "collection/zukan_probe.h"
#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/random.h"
#include "prizes/prizes_fixture.h"

namespace {

class SongFlagsTest : public PrizesFixture {
 protected:
  void SetSong(int song, int value) {
    store_->setIntegerForKey(StoredKeys::name(StoreKey::SYS_SONG_OPEN_FLG, song), value);
  }
  int Song(int song) const { return store_->getIntegerForKey(StoredKeys::name(StoreKey::SYS_SONG_OPEN_FLG, song), 0); }
  int Stored(const char* key) const { return store_->getIntegerForKey(key, -99); }
};

TEST_F(SongFlagsTest, OnlyAStoredOneUnlocksAndOnlyBonusSongsArePicked) {
  struct Case {
    const char* what;
    std::map<int, int> stored;  // song -> stored flag
    int count;
    std::set<int> picks;  // empty: always -1
  };
  const Case cases[] = {
      {"nothing stored", {}, 0, {}},
      {"only song 5", {{5, 1}}, 1, {5}},
      {"a flag of 2 is locked", {{5, 2}, {6, -1}}, 0, {}},
      {"freeze songs count but are never picked", {{13, 1}, {14, 1}, {15, 1}, {16, 1}}, 4, {}},
      {"mixed", {{0, 1}, {12, 1}, {16, 1}, {7, 2}}, 3, {0, 12}},
  };
  PlayProbe* play = Start(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int s = 0; s < PlayProbe::kSongNum; ++s) SetSong(s, 0);
    for (const auto& [song, flag] : c.stored) SetSong(song, flag);
    play->READ_ALL_SONG_OPEN_FLG();
    EXPECT_EQ(play->SONG_OPEN_NUM, c.count);
    std::set<int> seen;
    pv::SeedRandom(11);
    for (int i = 0; i < 200; ++i) seen.insert(play->SELECT_OPEN_SONG_RANDOM_NO());
    EXPECT_EQ(seen, c.picks.empty() ? std::set<int>{-1} : c.picks);
  }
}

TEST_F(SongFlagsTest, UnlocksAndCollectsAreFlushedAndReadByTheCollection) {
  PlayProbe* play = Start(0);
  const int flushes = store_->flushCount();
  play->SAVE_SONG_OPEN_FLG(3);
  play->SAVE_SONG_OPEN_FLG(16);
  EXPECT_EQ(play->SONG_OPEN_NUM, 2);
  play->SAVE_SONG_OPEN_FLG(3);  // already open: no change
  EXPECT_EQ(play->SONG_OPEN_NUM, 2);
  play->SAVE_GACHA_CHARA_FLG(17);
  play->SAVE_GACHA_CHARA_FLG(0);
  EXPECT_EQ(store_->flushCount(), flushes + 5);
  EXPECT_EQ(play->SYS_GET_GACHA_CHARA_FLG[17], 1);
  EXPECT_EQ(play->SYS_GET_GACHA_CHARA_FLG[0], 1);

  // Numbers outside the tables write nothing.
  for (int bad : {-1, 17, 24, 1000}) {
    play->SAVE_SONG_OPEN_FLG(bad);
    if (bad >= 24 || bad < 0) play->SAVE_GACHA_CHARA_FLG(bad);
  }
  EXPECT_EQ(store_->flushCount(), flushes + 5);
  EXPECT_FALSE(store_->has("SYS_SONG_OPEN_FLG_17"));
  EXPECT_FALSE(store_->has("SYS_GET_GACHA_CHARA_FLG_24"));
  EXPECT_FALSE(store_->has("SYS_SONG_OPEN_FLG_-1"));

  ZukanProbe* zukan = ZukanProbe::create();
  zukan->retain();
  zukan->READ_GACHA_CHARA_FLG();
  zukan->READ_ALL_SONG_OPEN_FLG();
  for (int a = 0; a < 24; ++a) EXPECT_EQ(zukan->SYS_GET_GACHA_CHARA_FLG[a], a == 0 || a == 17 ? 1 : 0) << a;
  for (int s = 0; s < 17; ++s) EXPECT_EQ(zukan->SYS_SONG_OPEN_FLG[s], s == 3 || s == 16 ? 1 : 0) << s;
  zukan->release();
}

TEST_F(SongFlagsTest, BonusSongByModeIsUnlockedPlayedAndStored) {
  struct Case {
    int mode;
    std::set<int> open;     // unlocked before the first bonus
    int first;              // the first bonus's song, or -1 when any allowed one may come
    std::set<int> allowed;  // songs of every later bonus
  };
  const Case cases[] = {
      {0, {}, 0, {0, 1, 2, 3}},  // nothing open: song 0, which then opens the four
      {0, {9}, -1, {0, 1, 2, 3}},
      {1, {}, -1, {4, 5, 6}},
      {2, {}, -1, {7, 8, 9}},
      {3, {}, -1, {10, 11, 12}},
      {4, {}, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {5, {}, 0, {0}},  // a short game with nothing open falls back to song 0
      {5, {4, 9, 14}, -1, {4, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    for (int s : c.open) SetSong(s, 1);
    PlayProbe* play = Start(c.mode);
    pv::SeedRandom(3);
    std::set<int> seen;
    for (int i = 0; i < 120; ++i) {
      play->BONUS_BGM_START_REAL(0);
      const int song = Stored("PLAYING_BGM_NO");
      if (i == 0 && c.first >= 0) {
        EXPECT_EQ(song, c.first);
      }
      if (i > 0 || c.first < 0) seen.insert(song);
      ASSERT_TRUE(song >= 0 && song < 17) << song;
      EXPECT_EQ(Song(song), 1) << song;
      EXPECT_EQ(audio_->currentMusic(), play->CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(song));
    }
    EXPECT_EQ(seen, c.allowed);
    EXPECT_EQ(Stored("NOW_ON_BONUS_FLG"), 1);
    EXPECT_EQ(play->NOW_ON_BONUS_FLG, 1);
  }
}

TEST_F(SongFlagsTest, MusicOffOrTheCollectionOpenChangeWhatIsPlayedAndStored) {
  PlayProbe* play = Start(1);
  play->BGM_STOP();
  // Music off: the song still opens, but nothing plays and nothing about it is stored.
  play->bgm_on_flg = 0;
  pv::SeedRandom(1);
  play->BONUS_BGM_START_REAL(0);
  int open = 0;
  for (int s = 4; s <= 6; ++s) open += Song(s);
  EXPECT_EQ(open, 1);
  EXPECT_EQ(audio_->currentMusic(), "");
  EXPECT_FALSE(store_->has("PLAYING_BGM_NO"));
  // The freeze song is not even opened with the music off.
  play->PlayFreezeInaSound(0);
  for (int s = 13; s <= 16; ++s) EXPECT_EQ(Song(s), 0) << s;

  // Music on while the collection is pushed: stored for the return, not played.
  play->bgm_on_flg = 1;
  play->PUSH_ZUKAN_GO_NOW_FLG = 1;
  play->BONUS_BGM_START_REAL(0);
  const int song = Stored("PLAYING_BGM_NO");
  EXPECT_GE(song, 4);
  EXPECT_LE(song, 6);
  EXPECT_EQ(audio_->currentMusic(), "");
  EXPECT_EQ(Stored("NOW_ON_BONUS_FLG"), 1);

  // Leaving the scene: refused outright.
  play->PUSH_ZUKAN_GO_NOW_FLG = 0;
  play->ALREADY_POP_FLG = 1;
  store_->setIntegerForKey("PLAYING_BGM_NO", 99);
  play->BONUS_BGM_START_REAL(0);
  play->PlayFreezeInaSound(0);
  EXPECT_EQ(Stored("PLAYING_BGM_NO"), 99);
  EXPECT_EQ(audio_->currentMusic(), "");
}

TEST_F(SongFlagsTest, FreezeSongOpensUpWithTheSuitModes) {
  struct Case {
    int pin, man, sou;
    std::set<int> allowed;
  };
  const Case cases[] = {
      {1, 1, 1, {13}},     {1, 0, 0, {13}},  // the circles lock alone decides
      {0, 1, 1, {13, 14}}, {0, 0, 1, {13, 14, 15}}, {0, 0, 0, {13, 14, 15, 16}},
  };
  PlayProbe* play = Start(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "locks " << c.pin << c.man << c.sou);
    play->MODE_1_PIN_LOCK = c.pin;
    play->MODE_2_MAN_LOCK = c.man;
    play->MODE_3_SOU_LOCK = c.sou;
    play->NOW_ON_BONUS_FLG = 1;
    pv::SeedRandom(8);
    std::set<int> seen;
    for (int i = 0; i < 80; ++i) {
      play->PlayFreezeInaSound(0);
      const int song = Stored("PLAYING_BGM_NO");
      seen.insert(song);
      EXPECT_EQ(Song(song), 1);
      EXPECT_EQ(audio_->currentMusic(), play->CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(song));
    }
    EXPECT_EQ(seen, c.allowed);
    EXPECT_EQ(Stored("NOW_ON_BONUS_FLG"), 1);
  }
}

TEST_F(SongFlagsTest, ReturnFromTheCollectionRestartsOnlyASongOfTheTable) {
  struct Case {
    int stored;
    bool restarts;
  };
  const Case cases[] = {{5, true}, {0, true}, {16, true}, {17, false}, {-1, false}, {1000000, false}};
  PlayProbe* play = Start(0);
  auto* events = pv::Director::getInstance()->getEventDispatcher();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored);
    play->BGM_STOP();
    log_.Clear();
    store_->setIntegerForKey("NOW_ON_BONUS_FLG", 1);
    store_->setIntegerForKey("PLAYING_BGM_NO", c.stored);
    events->dispatchCustomEvent(PlayProbe::kZukanEndEvent);
    if (c.restarts) {
      EXPECT_EQ(audio_->currentMusic(), play->CONTENT_DATA->GET_File_NAME_CD_SONG_MP3(c.stored));
      EXPECT_EQ(log_.Count("no restart"), 0);
    } else {
      EXPECT_EQ(audio_->currentMusic(), "");
      EXPECT_EQ(log_.Count("BONUS_BGM_RESTART(" + std::to_string(c.stored) + ") no such song"), 1);
    }
    EXPECT_EQ(Stored("PLAYING_BGM_NO"), c.stored);
    EXPECT_EQ(Song(16), 0) << "a restart unlocks nothing";
  }
}

}  // namespace
