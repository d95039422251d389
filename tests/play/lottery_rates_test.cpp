// Many judged spins per mode, without reels or drawing: the hit and reach rates agree with the machine
// drawn for the game. The counters move as the game moves them: each spin is counted, and a hit is
// counted and clears the spins since the bonus, so the hold spins after it happen as in play.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/stored_keys.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/store.h"
#include "play/play_probe.h"

namespace {

// Checks below; each may fail by chance with at most kFailure / (2 x kChecks) per side.
constexpr int kChecks = 24;
constexpr double kFailure = 1e-6;

struct Tally {
  long spins = 0, hits = 0, stopHits = 0, misses = 0, reaches = 0, forced = 0;
};

// Freedman's bound on a count of n Bernoulli(p) outcomes, each drawn afresh whatever came before:
// |count - n p| stays within the returned width but with the chance kFailure / kChecks.
double Width(long n, double p) {
  const double L = std::log(2.0 * kChecks / kFailure);
  const double v = static_cast<double>(n) * p * (1.0 - p);
  return (2.0 * L / 3.0 + std::sqrt(4.0 * L * L / 9.0 + 8.0 * L * v)) / 2.0;
}

void ExpectRate(const char* what, long count, long n, double p) {
  const double expected = static_cast<double>(n) * p;
  EXPECT_LE(std::fabs(static_cast<double>(count) - expected), Width(n, p))
      << what << ": " << count << " of " << n << ", expected " << expected;
}

class LotteryRatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::SetLogQuiet(true);
    pv::SetLogSink([](const std::string&) {});
    pv::Director::getInstance()->reset();
    store_ = std::make_shared<pv::MemoryStore>();
    pv::KeyValueStore::setInstance(store_);
    // One settled entertainment game: no hit is forced.
    StoredKeys::writeInt(*store_, StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, 1, 0);
    play_ = PlayProbe::create();
    play_->retain();
    play_->USER_DEFAULT = store_.get();
  }
  void TearDown() override {
    play_->release();
    pv::Director::getInstance()->reset();
    pv::KeyValueStore::setInstance(nullptr);
    pv::SetLogSink({});
    pv::SetLogQuiet(false);
  }

  // Plays n spins of a new game of the mode; tallies [0] outside and [1] inside the hold spins.
  void Play(int mode, long n, Tally (&t)[2]) {
    PlayProbe& p = *play_;
    p.DIN_GAME_MODE = mode;
    p.SYS_RENEW_INIT_ALL_DATA(mode);
    for (long i = 0; i < n; ++i) {
      const LotteryInput in = p.MakeLotteryInput();
      Tally& c = t[SpinLottery::IsHoldSpin(in) ? 1 : 0];
      const SpinKind kind = p.JudgeSpin(in, p.Result());
      ++c.spins;
      c.forced += p.KYOUSEI_ATARI_FLG;
      p.CountSpin();
      if (kind == SpinKind::kHit || kind == SpinKind::kStopHit) {
        ++c.hits;
        c.stopHits += kind == SpinKind::kStopHit;
        // What the end of the bonus leaves: the hit counted, the spins since it at 0.
        p.SYS_BONUS_SPIN_START();
        p.SYS_RENEW_ATARI_NUM(mode);
        p.SYS_UPDATE_HORYU_REN(mode);
        p.SYS_INIT_KAITEN_NUM(mode);
        p.SYS_BONUS_SPIN_END();
        p.FREEZE_STATE = 0;
      } else {
        ++c.misses;
        c.reaches += kind == SpinKind::kReach;
      }
    }
  }

  std::shared_ptr<pv::MemoryStore> store_;
  PlayProbe* play_ = nullptr;
};

TEST_F(LotteryRatesTest, HitAndReachRatesFollowTheMachinesOdds) {
  struct Case {
    int mode;
    long spins;
    int reachOneIn;  // 0 never, 1 always
  };
  const Case cases[] = {{0, 400000, 7},   {1, 2400000, 15}, {2, 2400000, 30},
                        {3, 2400000, 50}, {4, 2400000, 0},  {5, 200000, 1}};
  pv::SeedRandom(424242);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    Tally t[2];
    Play(c.mode, c.spins, t);
    const Tally& normal = t[0];
    const Tally& hold = t[1];
    const double odds = 1.0 / play_->SYS_MACHINE_SPEC_ATARI_KAKURITSU;
    const double holdOdds = 1.0 / play_->SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU;

    EXPECT_EQ(normal.forced + hold.forced, 0);
    ExpectRate("hits", normal.hits, normal.spins, odds);
    ExpectRate("hold hits", hold.hits, hold.spins, holdOdds);
    ExpectRate("stop-hits among hits", normal.stopHits + hold.stopHits, normal.hits + hold.hits, 0.5);
    EXPECT_EQ(hold.reaches, hold.misses) << "every hold miss shows a reach";
    switch (c.reachOneIn) {
      case 0: EXPECT_EQ(normal.reaches, 0); break;
      case 1: EXPECT_EQ(normal.reaches, normal.misses); break;
      default: ExpectRate("reaches among misses", normal.reaches, normal.misses, 1.0 / c.reachOneIn); break;
    }
    // Four hold spins follow each hit that is not itself followed by a hold hit.
    EXPECT_GT(hold.spins, 0);
    EXPECT_LE(hold.spins, 4 * (normal.hits + hold.hits));
  }
}

}  // namespace
