// Lamps, spin start, the centre reel's end, the stop-hit slide, a hit through its bonus, and the
// modes' end rules. The reels are held at the spin start and their ends called here, so these tests
// see the spin cycle itself whatever the reels do.
#include <cstring>

#include "platform/sprite.h"
#include "platform/texture_cache.h"
#include "play_scene_fixture.h"

namespace {

// Compared as a prefix of the current music's name.
constexpr const char* kReelMusic = "BGM096-100811-teamwokimeyou-mp3.ogg";

class SpinCycleTest : public PlaySceneTest {
 protected:
  // Removes the three reel start timers and the two for the long reach's music. The spin start
  // schedules them, so this has to run after it and before they fire.
  void HoldReels() {
    for (const char* key :
         {"REEL_LFT_START", "REEL_RIG_START", "REEL_CTR_START", "BGM_LONGREACH_STOP", "BGM_LONGREACH_START"})
      play->unschedule(key);
  }

  // One lamp lit, the spin starter's next tick, and the reels held.
  void StartOneSpin() {
    play->DIN_LAMP_PIKA_NUM_MJ = 1;
    // Stops at the first frame with the flag up, so HoldReels gets in before the reels start. The
    // bound of 60 frames keeps a spin that never starts from looping on.
    for (int i = 0; i < 60 && play->NOW_KAITEN_FLG == 0; ++i) frames(1);
    ASSERT_EQ(play->NOW_KAITEN_FLG, 1);
    HoldReels();
  }

  // What the reels do at the centre's last cell.
  void LandCentre() {
    // -2 marks a stop hit, whose centre first stops as a reach and then slides; the slide's end
    // runs the centre reel's end by itself. Calling REEL_CTR_END here would skip the slide.
    if (play->REEL_NO_TBL_PTN == -2)
      play->STOP_KARA_ATARI();
    else
      play->REEL_CTR_END();
  }

  // Plays on as a player would until the spin ends: the handle held, a tap on the reels whenever the
  // freeze waits for one.
  void PlayUntilSpinEnds() {
    const pv::Vec2 reels(320, 700);
    // At most 5400 frames, so a spin that hangs fails the caller's check instead of running for
    // ever.
    for (int i = 0; i < 45 * 120 && play->NOW_KAITEN_FLG == 1; ++i) {
      if (play->YAMI_TOUCH_STAND_BY_FLG == 1 || play->HANDLE_IN_TOUCH_STAND_BY_FLG == 1) {
        touchBegan(reels);
        touchEnded(reels);
      } else if (play->HANDLE_STATE == 0) {
        // No touchEnded follows, so the handle stays held. Only state 0 is touched again: 1 and 3
        // are already on, and -1 belongs to an ended game.
        touchBegan(HandlePoint());
      }
      frames(1);
    }
  }

  bool LampLit(int i) {
    auto* lamp = dynamic_cast<pv::Sprite*>(play->getChildByTag(PlayProbe::kHoldLampTag + i));
    // Compares texture pointers, so it relies on the cache giving one texture per name. A missing
    // child, or one that is no sprite, casts to null and counts as unlit.
    return lamp && lamp->getTexture() == director->getTextureCache()->addImage("LAMP_IMG_RIDER_ON.png");
  }
};

TEST_F(SpinCycleTest, LampFeederLaunchesOnlyWhileTheHandleIsOn) {
  struct Case {
    int handle;
    int launches;
  };
  for (const Case c : {Case{1, 4}, Case{3, 4}, Case{0, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.handle);
    Start(0);
    play->NOW_KAITEN_FLG = 1;  // no spin uses the lamps
    play->HANDLE_STATE = c.handle;
    int launches = 0;
    for (int i = 0; i < 45 * 4; ++i) {
      const int before = Consumed();
      frames(1);
      // Counts frames in which the total moved, not balls, so the number of balls in one launch
      // does not matter.
      if (Consumed() != before) ++launches;
    }
    EXPECT_EQ(launches, c.launches) << "at most four lamps";
    EXPECT_EQ(play->DIN_LAMP_PIKA_NUM_MJ, c.launches);
    EXPECT_EQ(play->SYS_DATA_SADAMA_NUM[0], -Consumed()) << "each launch is charged to the difference";
    if (c.launches == 0) continue;
    play->RENEW_LANP_CNTDOWN_MJ();
    seconds(1.0);
    EXPECT_EQ(play->DIN_LAMP_PIKA_NUM_MJ, 4) << "a used lamp is filled again";
  }
}

TEST_F(SpinCycleTest, LampsShowTheStoredSpins) {
  Start(1);
  // Each push stores one spin, so three light lamps 0 to 2. Taking one spin then darkens the
  // highest lit lamp, and i < 3 becomes i < 2.
  for (int i = 0; i < 3; ++i) play->POCHI_BTN_PushDown_MJ();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LampLit(i), i < 3) << i;
  play->RENEW_LANP_CNTDOWN_MJ();
  play->RENEW_LANP_FLOW_MJ();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LampLit(i), i < 2) << i;

  // A game saved with four lamps and a running spin runs that spin again without a lamp.
  play->DIN_LAMP_PIKA_NUM_MJ = 4;
  // The flag spares one countdown and is used up by it: the first pair of calls leaves 4 lamps,
  // the second, with nothing set in between, goes to 3.
  play->LAMP_NO_CNTDOWN_FLG = 1;
  play->RENEW_LANP_CNTDOWN_MJ();
  play->RENEW_LANP_FLOW_MJ();
  EXPECT_EQ(play->DIN_LAMP_PIKA_NUM_MJ, 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(LampLit(i)) << i;
  play->RENEW_LANP_CNTDOWN_MJ();
  play->RENEW_LANP_FLOW_MJ();
  EXPECT_EQ(play->DIN_LAMP_PIKA_NUM_MJ, 3);
  EXPECT_FALSE(LampLit(3));
}

TEST_F(SpinCycleTest, SpinStarterWaitsForALampAndAFreeMachine) {
  struct Case {
    const char* what;
    int lamps, running, ended, leaving;
  };
  // Each row has a single obstacle, with lamps in store wherever the lamp is not the point, so a
  // failing row names the check that let the spin through.
  const Case cases[] = {
      {"no lamp", 0, 0, 0, 0},
      {"a spin runs", 2, 1, 0, 0},
      {"the game has ended", 2, 0, 1, 0},
      {"the scene is being left", 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(4);
    play->DIN_LAMP_PIKA_NUM_MJ = c.lamps;
    play->NOW_KAITEN_FLG = c.running;
    play->GAME_END_FLG_MJ = c.ended;
    play->ALREADY_POP_FLG = c.leaving;
    log.Clear();
    seconds(2.0);
    EXPECT_EQ(log.Count("EVENT_RAZOV_MAIN_MJ()"), 0);
    EXPECT_EQ(play->DIN_LAMP_PIKA_NUM_MJ, c.lamps);
  }
}

TEST_F(SpinCycleTest, SpinStartUsesALampPlaysTheReelMusicAndStartsTheReels) {
  Start(2);
  play->DIN_LAMP_PIKA_NUM_MJ = 2;
  for (int i = 0; i < 60 && play->NOW_KAITEN_FLG == 0; ++i) frames(1);
  ASSERT_EQ(play->NOW_KAITEN_FLG, 1);
  EXPECT_EQ(play->DIN_LAMP_PIKA_NUM_MJ, 1);
  // rfind from position 0 is a starts-with test, so whatever the name carries after the .ogg is
  // let through.
  EXPECT_EQ(audio->currentMusic().rfind(kReelMusic, 0), 0u) << audio->currentMusic();
  for (const char* key : {"REEL_LFT_START", "REEL_RIG_START", "REEL_CTR_START"}) EXPECT_TRUE(play->isScheduled(key));
  // The lottery may or may not have drawn a long reach, so the timer is compared with the flag and
  // not with a fixed value.
  EXPECT_EQ(play->isScheduled("BGM_LONGREACH_START"), play->LONG_REEL_FLG == 1);
  EXPECT_EQ(play->PIN_MAN_SOU_TYPE, 1) << "mode 2 shows characters";
  EXPECT_EQ(play->PIN_MAN_SOU_TYPE_BF, 1);
}

TEST_F(SpinCycleTest, FirstEntertainmentGameForcesItsFirstHitOnly) {
  Start(0);
  StartOneSpin();
  EXPECT_EQ(play->KYOUSEI_ATARI_FLG, 1);
  EXPECT_EQ(play->SPIN_KIND, SpinKind::kStopHit);
  EXPECT_EQ(play->FREEZE_STATE, 1);
  play->BONUS_TAMA_NUM = 20;  // short payouts
  LandCentre();
  PlayUntilSpinEnds();
  EXPECT_EQ(play->NOW_KAITEN_FLG, 0);
  EXPECT_EQ(log.Count("DEL_FREEZE_PI_HANDLE_IN()"), 1) << "the freeze ran";
  EXPECT_EQ(log.Count("BONUS_MAIN_END()"), 1);
  EXPECT_EQ(play->SYS_DATA_ATARI_NUM[0], 1);
  EXPECT_EQ(play->SYS_DATA_TTL_K_NUM[0], 1);
  EXPECT_EQ(play->SYS_DATA_K_NUM[0], 0);
  EXPECT_EQ(play->FREEZE_STATE, 0);
  // With one hit on the count the forcing must be over. The judgements are called directly, so a
  // hit drawn by the odds plays no bonus and only the forcing flag matters.
  for (int i = 0; i < 200; ++i) {
    play->JUDGE_ATARI_HAZURE_MJ();
    ASSERT_EQ(play->KYOUSEI_ATARI_FLG, 0) << "judgement " << i;
  }
}

TEST_F(SpinCycleTest, StopHitStopsAsAReachAndSlidesIntoItsHit) {
  Start(1);
  play->NOW_KAITEN_FLG = 1;
  play->ATARI_FLG = 1;
  play->REEL_NO_TBL_PTN = -2;
  play->STOP_ATARI_PTN = 1;
  play->REEL_NO_TBL_PNO = 5;
  play->REEL_NO_TBL[1][1] = 2;
  const int from = play->CTR.REEL_OFST;
  const int ttl = play->SYS_DATA_TTL_K_NUM[1];
  play->STOP_KARA_ATARI();
  EXPECT_EQ(play->SYS_DATA_TTL_K_NUM[1], ttl) << "the reach stop counts nothing yet";
  seconds(4.0);
  EXPECT_EQ(play->ZURASI_NUM_TTL, 3);
  // ZURASI_NUM has run down to 0 while ZURASI_NUM_TTL keeps the slide's length.
  EXPECT_EQ(play->ZURASI_NUM, 0);
  // Offsets go round a ring of 16 cells. Adding 16 first keeps the remainder from going negative
  // when the reel passes the end: from 14 to 1 gives (1 - 14 + 16) % 16 = 3.
  EXPECT_EQ((play->CTR.REEL_OFST - from + 16) % 16, 3) << "three cells down";
  EXPECT_EQ(play->SYS_DATA_TTL_K_NUM[1], ttl + 1) << "the slide's end ends the centre reel";
  EXPECT_EQ(std::memcmp(play->LAST_DEME, play->REEL_NO_TBL_STOP, sizeof play->LAST_DEME), 0);
}

TEST_F(SpinCycleTest, HitIsCountedOnceAtTheWinCallAndEndsItsSpinWithTheBonus) {
  Start(3);
  play->HANDLE_STATE = 1;                       // a held handle keeps the payout going
  play->unschedule("LOOP_COUNTUP_LANP_IF_ON");  // and launches nothing, so the difference shows the payout
  play->BONUS_TAMA_NUM = 20;                    // a short payout
  play->NOW_KAITEN_FLG = 1;
  play->ATARI_FLG = 1;
  play->SET_REEL_NO_TBL_ATARI();
  const int difference = play->SYS_DATA_SADAMA_NUM[3];
  play->REEL_CTR_END();
  EXPECT_EQ(play->SYS_DATA_TTL_K_NUM[3], 1);
  EXPECT_EQ(play->BONUS_NOW_FLG, 1);
  EXPECT_EQ(std::memcmp(play->LAST_DEME, play->REEL_NO_TBL_STOP, sizeof play->LAST_DEME), 0);

  // Saved before the win call: the store gets the hit counted and the bonus's balls; the game runs on as it was.
  play->SAVE_SYSTEM_DATA_MJ(1);
  // The store has the hit while the count in memory is still 0. The save must not change the
  // running game, or the win call would count the same hit again.
  EXPECT_EQ(StoredKeys::readInt(*store, StoreKey::SYS_DATA_ATARI_NUM, 3), 1);
  EXPECT_EQ(StoredKeys::readInt(*store, StoreKey::SYS_DATA_K_NUM, 3), 0);
  EXPECT_EQ(StoredKeys::readInt(*store, StoreKey::SYS_DATA_SADAMA_NUM, 3), difference + play->BONUS_TTL_DEDAMA);
  EXPECT_EQ(play->SYS_DATA_ATARI_NUM[3], 0);
  EXPECT_EQ(play->BONUS_NOW_FLG, 1);

  // The two waits put the checks at 1.4 and 1.6 s, either side of the win call at 1.5.
  seconds(1.4);
  EXPECT_EQ(play->SYS_DATA_ATARI_NUM[3], 0) << "not counted at the reel stop";
  seconds(0.2);
  EXPECT_EQ(play->SYS_DATA_ATARI_NUM[3], 1) << "the win call counts the hit";

  // The spin runs through the whole bonus and ends with its end, once.
  for (int i = 0; i < 45 * 60 && log.Count("BONUS_MAIN_END()") == 0; ++i) {
    ASSERT_EQ(play->NOW_KAITEN_FLG, 1) << "frame " << i;
    frames(1);
  }
  ASSERT_EQ(log.Count("BONUS_MAIN_END()"), 1);
  EXPECT_EQ(log.Count("BONUS_MAIN_END_ENSHUTSU()"), 1);
  EXPECT_EQ(play->NOW_KAITEN_FLG, 0);
  seconds(2.0);
  EXPECT_EQ(log.Count("BONUS_MAIN_END()"), 1);
  EXPECT_EQ(log.Count("game ends"), 0);
  EXPECT_EQ(play->SYS_DATA_ATARI_NUM[3], 1) << "counted once";
  EXPECT_EQ(play->SYS_DATA_TTL_K_NUM[3], 1);
  EXPECT_EQ(play->SYS_DATA_K_NUM[3], 0);
  EXPECT_EQ(play->BONUS_NOW_FLG, 0);
  EXPECT_EQ(play->BONUS_SPIN_OPEN_FLG, 0);
  // The payout's balls and its extra of under 100.
  const int paid = play->SYS_DATA_SADAMA_NUM[3] - difference;
  // Were the unit 10, the amount paid would have to lie from 200 to 299. This works only because
  // no launch is charged to the difference meanwhile.
  EXPECT_GE(paid, 20 * play->BONUS_DEDAMA_UNIT);
  EXPECT_LT(paid, 20 * play->BONUS_DEDAMA_UNIT + 100);
}

TEST_F(SpinCycleTest, MissThatReachesTheLimitEndsTheGameAtOnce) {
  struct Case {
    int mode, spinsBefore;
    bool endsAtOnce;
  };
  // The spin in hand is counted before the limit is tested: 49 + 1 = 50 ends mode 0 and 3 + 1 = 4
  // ends mode 5, while one fewer does not. Mode 1 reaches 50 and plays on.
  for (const Case c :
       {Case{0, 49, true}, Case{0, 48, false}, Case{5, 3, true}, Case{5, 2, false}, Case{1, 49, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " after " << c.spinsBefore);
    Start(c.mode);
    play->NOW_KAITEN_FLG = 1;
    play->ATARI_FLG = 0;
    // Much longer than the two frames checked below, which tells an immediate end from a delayed
    // one; the 1.6 seconds after that cover it.
    play->REEL_END_WAIT = 1.5f;
    play->SYS_DATA_K_NUM[c.mode] = c.spinsBefore;
    play->SET_REEL_NO_TBL_HAZURE();
    play->REEL_CTR_END();
    EXPECT_EQ(play->SYS_DATA_K_NUM[c.mode], c.spinsBefore + 1);
    frames(2);
    EXPECT_EQ(play->GAME_END_FLG_MJ, c.endsAtOnce ? 1 : 0);
    EXPECT_EQ(play->NOW_KAITEN_FLG, c.endsAtOnce ? 0 : 1) << "other misses wait the mode's end delay";
    seconds(1.6);
    EXPECT_EQ(play->NOW_KAITEN_FLG, 0);
  }
}

TEST_F(SpinCycleTest, EachModeEndsByItsOwnRule) {
  struct Case {
    int mode, spins, clock;
    bool ends;
  };
  // Modes 0 and 5 go by spins: a clock of 999999 ends nothing at 49 or 3, and a clock of 0 does
  // not hold back 50 or 4. Modes 1 to 4 go by the clock, with one row just below the limit and one
  // on it. 51 and 7 show that a count past the limit ends the game too.
  const Case cases[] = {
      {0, 49, 999999, false}, {0, 50, 0, true},      {0, 51, 0, true},     {5, 3, 999999, false}, {5, 4, 0, true},
      {5, 7, 0, true},        {1, 99, 10799, false}, {1, 0, 10800, true},  {2, 0, 21599, false},  {2, 0, 21600, true},
      {3, 0, 32399, false},   {3, 0, 32400, true},   {4, 0, 46799, false}, {4, 0, 46800, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " spins " << c.spins << " clock " << c.clock);
    Start(c.mode);
    play->NOW_KAITEN_FLG = 1;
    play->SYS_DATA_K_NUM[c.mode] = c.spins;
    play->TIME_STAMP = c.clock;
    play->ALL_REEL_STOP_MJ(0);
    EXPECT_EQ(play->NOW_KAITEN_FLG, 0);
    EXPECT_EQ(play->GAME_END_FLG_MJ, c.ends ? 1 : 0);
    EXPECT_EQ(log.Count("game ends"), c.ends ? 1 : 0);
    if (!c.ends) {
      log.Clear();
      continue;
    }
    log.Clear();
    EXPECT_EQ(play->HANDLE_STATE, -1);
    EXPECT_EQ(StoredKeys::readInt(*store, StoreKey::CHUDAN_FLG_MJ, c.mode), 0);
    // The machine stops: lamps still lit start nothing, the handle launches nothing.
    play->DIN_LAMP_PIKA_NUM_MJ = 2;
    const int consumed = Consumed();
    // The ended state has to outlast this touch: if HANDLE_STATE went back to on, balls would be
    // launched again.
    touchBegan(HandlePoint());
    seconds(1.0);
    EXPECT_EQ(play->NOW_KAITEN_FLG, 0);
    EXPECT_EQ(Consumed(), consumed);
    EXPECT_EQ(play->HANDLE_STATE, -1);
    touchEnded(HandlePoint());
  }
}

}  // namespace
