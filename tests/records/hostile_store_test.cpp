/*
 * Fills a key-value store with one extreme number under the schema's names, then plays on top of
 * it to show that loading, counting, saving and reloading cope with it. The first test drives
 * PlayRecords directly and hands it the store, while the second goes through a play layer started
 * by the stage fixture. Both repeat for modes 0 to 5 with a new MemoryStore each time, and the
 * store must be filled before the start, because that is when the saved values are picked up. Both
 * end by starting again on the store the first game wrote to.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/money.h"
#include "common/stored_keys.h"
#include "platform/log.h"
#include "platform/random.h"
#include "records/digit_panel_text.h"
#include "records/play_records.h"
#include "records/system_error.h"
#include "records/play_stage_fixture.h"

namespace {

// Writes one value under every key of the schema at every index it can take (the long per-mode
// lists only for the mode played, the only one read).
void FillEveryKey(pv::KeyValueStore& store, int mode, bool asDouble, int intValue, double doubleValue) {
  for (const auto& k : StoredKeys::all()) {
    // With one index, a0 walks the whole list and b runs once. With two, a is pinned to the mode
    // and b does the walking: for mode 3 and a count of 6, the names are (3,0) to (3,5). With
    // none, a single pass writes (0,0).
    const int firsts = k.indices == 1 ? k.indexCount : 1;
    const int seconds = k.indices == 2 ? k.indexCount : 1;
    for (int a0 = 0; a0 < firsts; ++a0)
      for (int b = 0; b < seconds; ++b) {
        const int a = k.indices == 2 ? mode : a0;
        const std::string name = StoredKeys::name(k.key, a, b);
        // The written type follows the row, not the key, so a key normally read as an integer may
        // hold a double and the reverse.
        if (asDouble)
          store.setDoubleForKey(name, doubleValue);
        else
          store.setIntegerForKey(name, intValue);
      }
  }
}

// One row of the value table; asDouble decides which of the two numbers reaches the store.
struct Hostile {
  const char* name;
  bool asDouble;
  // Also passed to the money conversions, so the double rows call them with 0.
  int i;
  double d;
};

class HostileStoreTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileStoreTest, EveryModeStartsPlaysSavesAndSettles) {
  pv::SetLogQuiet(true);
  // A fixed seed keeps the random draws the same from run to run.
  pv::SeedRandom(99);
  const Hostile h = GetParam();
  for (int mode = 0; mode < 6; ++mode) {
    pv::MemoryStore store;
    FillEveryKey(store, mode, h.asDouble, h.i, h.d);
    PlayRecords r;
    r.SYS_RENEW_INIT_ALL_DATA(store, mode);
    const int m = mode;
    // These bounds are checked before any play, so loading alone has to bring the values into
    // range: a stored 2147483647 must come out as at most 4 lamps here.
    EXPECT_GE(r.DIN_LAMP_PIKA_NUM_MJ, 0);
    EXPECT_LE(r.DIN_LAMP_PIKA_NUM_MJ, 4);
    EXPECT_GE(r.BORDER_LINE_NUM, 1);
    EXPECT_LE(r.BORDER_LINE_NUM, 100);
    EXPECT_GE(r.SYS_MACHINE_SPEC_ATARI_KAKURITSU, 1);
    EXPECT_GE(r.SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU, 1);
    EXPECT_LE(std::abs(r.SYS_DATA_SADAMA_NUM[m]), kBallLimit);
    EXPECT_GE(r.PIN_MAN_SOU_TYPE_BF, 0);
    EXPECT_LE(r.PIN_MAN_SOU_TYPE_BF, 2);
    EXPECT_LT(r.VC_100.size(), 100u);
    EXPECT_LE(r.VC_T.size(), static_cast<size_t>(StoredKeys::kMaxThinnedPoints));
    EXPECT_TRUE(std::isfinite(r.KAITEN_RITSU[m]));
    for (const auto& row : r.LAST_DEME)
      for (int tile : row) EXPECT_TRUE(tile >= 1 && tile <= 17);

    // A stretch of play: launches, spins, a bonus, texts, a save, the game end.
    for (int i = 0; i < 150; ++i) r.SYS_RENEW_SADAMA_NUM(store, m);
    for (int i = 0; i < 5; ++i) {
      r.SYS_RENEW_KAITEN_NUM(m);
      r.SYS_RENEW_TTL_KAITEN_NUM(m);
      r.SYS_CALC_KAITEN_RITSU(m);
    }
    r.SYS_BONUS_SPIN_START();
    r.SYS_RENEW_ATARI_NUM(m);
    r.SYS_UPDATE_HORYU_REN(m);
    r.SYS_BONUS_PAYOUT_START();
    r.SYS_BONUS_COUNT_UP_SADAMA_NUM(m, 5);
    // Saves between payout start and payout end, while the bonus is still open.
    r.SAVE_SYSTEM_DATA_MJ(store, 1);
    r.SYS_BONUS_PAYOUT_END(store);
    r.SYS_BONUS_SPIN_END();
    EXPECT_FALSE(r.CALC_TIME_STAMP(m).empty());
    EXPECT_FALSE(r.CALC_TIME_STAMP_REMAIN(m, StoredKeys::readInt(store, StoreKey::setting_lang_type)).empty());
    EXPECT_FALSE(DigitPanelText::KAITEN_RITSU_TEXT(r.KAITEN_RITSU[m]).empty());
    EXPECT_FALSE(DigitPanelText::SADAMA_TEXT(r.SYS_DATA_SADAMA_NUM[m]).number.empty());
    (void)MoneyForBalls(r.SYS_DATA_SADAMA_NUM[m], h.i, m);
    (void)MoneyForBallsDouble(StoredKeys::readDouble(store, StoreKey::SYS_P_DATA_RUIKEI_SADAMA, m), h.i, m);
    r.SYS_GAME_END_DATA(store);
    // The flag held the row's value after the fill, so the game end must leave it at 0 whatever
    // was there.
    EXPECT_EQ(store.getIntegerForKey(StoredKeys::name(StoreKey::CHUDAN_FLG_MJ, m), 1), 0);

    // The saved game resumes cleanly.
    PlayRecords again;
    again.SYS_RENEW_INIT_ALL_DATA(store, mode);
    EXPECT_LT(again.VC_100.size(), 100u);
  }
}

// The same store under a whole play layer: start, a stretch of play with the panel refreshed, the
// freeze's hiding, the three ways of saving, and another start on what was saved.
class HostilePlayLayerTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostilePlayLayerTest, EveryModeStartsOnTheLayerAndSavesCleanly) {
  PlayStage stage;
  const Hostile h = GetParam();
  for (int mode = 0; mode < 6; ++mode) {
    SCOPED_TRACE(mode);
    // The stage is shared by all six modes, so each gets its own store before the fill; otherwise
    // saves from the previous mode would remain.
    stage.useStore(std::make_shared<pv::MemoryStore>());
    FillEveryKey(*stage.store, mode, h.asDouble, h.i, h.d);
    PlayProbe* p = stage.startPlay(mode);
    // An ASSERT leaves the test body at once, so a failed start also skips the remaining modes.
    ASSERT_TRUE(p);
    const int m = p->DIN_GAME_MODE;
    EXPECT_EQ(m, mode);
    stage.frames(60);
    for (int i = 0; i < 120; ++i) p->SYS_RENEW_SADAMA_NUM(m);
    for (int i = 0; i < 6; ++i) {
      p->SYS_RENEW_KAITEN_NUM(m);
      p->SYS_RENEW_TTL_KAITEN_NUM(m);
      p->SYS_RENEW_KAITEN_RITSU(m);
    }
    p->SYS_BONUS_SPIN_START();
    p->SYS_RENEW_ATARI_NUM(m);
    p->SYS_UPDATE_HORYU_REN(m);
    p->SYS_BONUS_PAYOUT_START();
    // No payout end or spin end follows, so both saves below happen in mid-bonus.
    for (int i = 0; i < 10; ++i) p->SYS_BONUS_COUNT_UP_SADAMA_NUM(m);
    p->SYS_INIT_DISP_ALL(m);
    p->FREEZE_ALL_TOUMEI();
    p->FREEZE_ALL_FUTOUMEI();
    EXPECT_FALSE(p->CALC_TIME_STAMP().empty());
    EXPECT_FALSE(p->CALC_TIME_STAMP_REMAIN().empty());
    // The number stays within the ghost's six digits plus the counter's own growth.
    EXPECT_LE(PlayStage::Text(p, 54527).size(), 7u);
    p->VPLAY_BG_JOB();
    p->ZUKAN_FUNC_OPEN_FLG = 1;
    p->PUSHSCENE_ZUKAN();

    // Starts on the same store without refilling it, so it reads what the saves above left there.
    PlayProbe* again = stage.startPlay(mode);
    ASSERT_TRUE(again);
    EXPECT_GE(again->DIN_LAMP_PIKA_NUM_MJ, 0);
    EXPECT_LE(again->DIN_LAMP_PIKA_NUM_MJ, 4);
    stage.frames(60);
    again->POPSCENE_MJ();
    stage.frames(90);
  }
}

// The last argument turns each row's name into the test's suffix, so names must be unique and use
// only letters, digits and underscores. The row called inf holds minus infinity.
INSTANTIATE_TEST_SUITE_P(Values, HostilePlayLayerTest,
                         ::testing::Values(Hostile{"zero", false, 0, 0}, Hostile{"minus_one", false, -1, 0},
                                           Hostile{"int_min", false, INT_MIN, 0}, Hostile{"int_max", false, INT_MAX, 0},
                                           Hostile{"huge", false, 1000000000, 0}, Hostile{"nan", true, 0, NAN},
                                           Hostile{"inf", true, 0, -INFINITY}, Hostile{"huge_double", true, 0, 1e300}),
                         [](const auto& info) { return std::string(info.param.name); });

// Repeats the eight rows above; a value added to one list does not reach the other test.
INSTANTIATE_TEST_SUITE_P(Values, HostileStoreTest,
                         ::testing::Values(Hostile{"zero", false, 0, 0}, Hostile{"minus_one", false, -1, 0},
                                           Hostile{"int_min", false, INT_MIN, 0}, Hostile{"int_max", false, INT_MAX, 0},
                                           Hostile{"huge", false, 1000000000, 0}, Hostile{"nan", true, 0, NAN},
                                           Hostile{"inf", true, 0, -INFINITY}, Hostile{"huge_double", true, 0, 1e300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
