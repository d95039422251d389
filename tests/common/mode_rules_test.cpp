// Each column of the mode rules, written out per mode: the six modes, then the no-mode row that any
// other value reads (-1, 6, 7 and 1000 are probed).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/mode_rules.h"
#include "common/play_mode.h"

namespace {

// Expected values of one column: modes 0 to 5, then the no-mode row.
template <typename T>
using Column = std::array<T, 7>;

// -1 and 6 sit right next to the valid modes 0 to 5, where an off-by-one in a range check would
// show.
constexpr int kNotModes[] = {-1, 6, 7, 1000};

// Checks one field of the rules, picked by get, against its seven expected values. Callers must
// name T, since a braced list gives the compiler nothing to deduce it from. A list that is too
// short still compiles, as std::array fills the rest with zeros, so count the entries when editing
// a column.
template <typename T, typename Get>
void ExpectColumn(Get get, const Column<T>& expected) {
  // expected[6] belongs to the no-mode row, so this loop has to end at mode 5. A seventh mode
  // needs a wider Column and a new index on the line below.
  for (int mode = 0; mode < kPlayModeCount; ++mode) EXPECT_EQ(T(get(RulesOf(mode))), expected[mode]) << "mode " << mode;
  for (int value : kNotModes) EXPECT_EQ(T(get(RulesOf(value))), expected[6]) << "value " << value;
}

using Times = std::array<float, 4>;
// The expected lists below follow this order: right, centre, musicStop, musicStart.
Times TimesOf(const ReelStartTimes& t) { return {t.right, t.centre, t.musicStop, t.musicStart}; }

using Ints = std::vector<int>;
// A span has no == of its own; the copied vector compares length as well as values.
Ints IntsOf(std::span<const int> s) { return Ints(s.begin(), s.end()); }

// Compares addresses, so a row that merely holds the same values doesn't pass. No mode can stand
// in for the no-mode row: its spinLimit of 0 differs from modes 0 and 5, its reachOneIn of 7 from
// modes 1 to 4.
TEST(ModeRules, EveryValueOutsideTheModesReadsTheNoModeRow) {
  for (int value : kNotModes) {
    EXPECT_EQ(&RulesOf(value), &NoModeRules()) << value;
    EXPECT_EQ(ModeSlot(value), kNoModeSlot) << value;
  }
  for (int mode = 0; mode < kPlayModeCount; ++mode) {
    EXPECT_NE(&RulesOf(mode), &NoModeRules()) << mode;
    EXPECT_EQ(ModeSlot(mode), mode);
  }
  // The no-mode slot follows the last mode, so a table indexed by ModeSlot needs kPlayModeCount +
  // 1 entries.
  EXPECT_EQ(kNoModeSlot, kPlayModeCount);
}

// How a game ends.

TEST(ModeRules, SpinLimit) {
  ExpectColumn<int>([](const ModeRules& r) { return r.spinLimit; }, {50, 0, 0, 0, 0, 4, 0});
}

// Modes 1 to 4 close the hall and have a spinLimit of 0; modes 0 and 5 have a nonzero spinLimit
// instead. The no-mode row has neither.
TEST(ModeRules, ClosesHall) {
  ExpectColumn<bool>([](const ModeRules& r) { return r.closesHall; }, {false, true, true, true, true, false, false});
}

TEST(ModeRules, ClosingTime) {
  ExpectColumn<int>([](const ModeRules& r) { return r.closingTime; },
                    {43200, 43200, 54000, 64800, 79200, 43200, 43200});
}

TEST(ModeRules, ClockStopsAtClosing) {
  ExpectColumn<bool>([](const ModeRules& r) { return r.clockStopsAtClosing; },
                     {false, true, true, true, true, true, true});
}

TEST(ModeRules, CoffeeCanAtSpin) {
  ExpectColumn<int>([](const ModeRules& r) { return r.coffeeCanAtSpin; }, {7, 77, 77, 77, 0, 0, 0});
}

// The machine and its bonus.

TEST(ModeRules, BorderLine) {
  using Draw = std::array<int, 3>;
  ExpectColumn<Draw>(
      [](const ModeRules& r) {
        return Draw{r.borderLine.low, r.borderLine.span, r.borderLine.tightLow};
      },
      {Draw{16, 5, 0}, Draw{15, 7, 0}, Draw{12, 4, 20}, Draw{17, 7, 0}, Draw{15, 13, 0}, Draw{16, 5, 0},
       Draw{16, 5, 0}});
}

TEST(ModeRules, HitOdds) {
  ExpectColumn<Ints>(
      [](const ModeRules& r) { return IntsOf(r.hitOdds.odds); },
      {Ints{40}, Ints{240}, Ints{245}, Ints{241}, Ints{200, 300, 400, 500, 600}, Ints{3, 3, 4, 5, 6}, Ints{240}});
}

TEST(ModeRules, HoldOdds) {
  // Mode 4 has six hold odds but five hit odds, so one index can't serve both lists. Mode 5's list
  // is empty and has no first or last entry to read.
  ExpectColumn<Ints>([](const ModeRules& r) { return IntsOf(r.hitOdds.holdOdds); },
                     {Ints{4}, Ints{16}, Ints{16}, Ints{16}, Ints{5, 6, 8, 10, 12, 16}, Ints{}, Ints{16}});
}

TEST(ModeRules, BonusPayout) {
  ExpectColumn<int>([](const ModeRules& r) { return r.bonusPayout; }, {2300, 2300, 1900, 2400, 2400, 2300, 2300});
}

// The lottery.

TEST(ModeRules, ForcedFirstHits) {
  ExpectColumn<bool>([](const ModeRules& r) { return r.forcedFirstHits; },
                     {true, false, false, false, false, false, false});
}

TEST(ModeRules, Freeze) {
  ExpectColumn<bool>([](const ModeRules& r) { return r.freeze; }, {true, false, false, false, false, false, false});
}

TEST(ModeRules, ReachOneIn) {
  ExpectColumn<int>([](const ModeRules& r) { return r.reachOneIn; }, {7, 15, 30, 50, 0, 1, 7});
}

TEST(ModeRules, ReelSuit) {
  ExpectColumn<int>([](const ModeRules& r) { return r.reelSuit; }, {-1, 0, 1, 2, -1, -1, -1});
}

// Pace.

TEST(ModeRules, SpinStarterInterval) {
  ExpectColumn<float>([](const ModeRules& r) { return r.spinStarterInterval; },
                      {0.1f, 0.08f, 0.07f, 0.06f, 0.05f, 0.1f, 0.1f});
}

TEST(ModeRules, LampFeederInterval) {
  ExpectColumn<float>([](const ModeRules& r) { return r.lampFeederInterval; },
                      {0.5f, 0.3f, 0.2f, 0.1f, 0.05f, 0.5f, 0.5f});
}

TEST(ModeRules, PayoutInterval) {
  ExpectColumn<float>([](const ModeRules& r) { return r.payoutInterval; },
                      {0.04f, 0.03f, 0.03f, 0.03f, 0.03f, 0.04f, 0.04f});
}

TEST(ModeRules, ReelRunNormal) {
  using Run = std::tuple<float, double, std::array<int, 6>>;
  // Shared by modes 0 and 5 and the no-mode row. Tuples compare exactly and the second value is a
  // double: 0.6f widened would not equal 0.6, so the literal types matter.
  const auto slow = Run{1.5f, 0.6, {2, 4, 6, 8, 10, 5}};
  ExpectColumn<Run>(
      [](const ModeRules& r) {
        // std::copy writes as many numbers as firstCells holds, so cells must not be shorter than
        // it.
        std::array<int, 6> cells;
        std::copy(std::begin(r.reelNormal.firstCells), std::end(r.reelNormal.firstCells), cells.begin());
        return Run{r.reelNormal.wait, r.reelNormal.baseTime, cells};
      },
      {slow, Run{0.2f, 0.14, {2, 3, 4, 6, 5, 4}}, Run{0.2f, 0.12, {2, 2, 2, 4, 4, 3}},
       Run{0.15f, 0.1, {1, 1, 1, 2, 3, 3}}, Run{0.1f, 0.08, {1, 1, 1, 1, 1, 1}}, slow, slow});
}

TEST(ModeRules, ReelRunLong) {
  using Run = std::pair<float, double>;
  ExpectColumn<Run>(
      [](const ModeRules& r) {
        return Run{r.reelLong.wait, r.reelLong.baseTime};
      },
      {Run{2.4f, 0.6}, Run{1.0f, 0.16}, Run{1.0f, 0.16}, Run{0.5f, 0.08}, Run{0.5f, 0.08}, Run{2.4f, 0.6},
       Run{2.4f, 0.6}});
}

TEST(ModeRules, ReelStartNormal) {
  ExpectColumn<Times>(
      [](const ModeRules& r) { return TimesOf(r.reelStartNormal); },
      {Times{1.0f, 2.0f, 0, 0}, Times{0.4f, 0.8f, 0, 0}, Times{0.3f, 0.6f, 0, 0}, Times{0.2f, 0.4f, 0, 0},
       Times{0.1f, 0.2f, 0, 0}, Times{1.0f, 2.0f, 0, 0}, Times{1.0f, 2.0f, 0, 0}});
}

TEST(ModeRules, ReelStartLong) {
  // Unlike the normal start, whose music times are 0, each row here has musicStart a little after
  // musicStop, for example 6.6 after 6.5. In both tables centre is twice right.
  ExpectColumn<Times>([](const ModeRules& r) { return TimesOf(r.reelStartLong); },
                      {Times{1.0f, 2.0f, 6.5f, 6.6f}, Times{0.2f, 0.4f, 1.3f, 1.4f}, Times{0.2f, 0.4f, 1.3f, 1.4f},
                       Times{0.1f, 0.2f, 0.65f, 0.7f}, Times{0.1f, 0.2f, 0.65f, 0.7f}, Times{1.0f, 2.0f, 6.5f, 6.6f},
                       Times{1.0f, 2.0f, 6.5f, 6.6f}});
}

// The bonus's show.

TEST(ModeRules, WhiteFlashOneIn) {
  ExpectColumn<int>([](const ModeRules& r) { return r.whiteFlashOneIn; }, {7, 4, 4, 4, 20, 7, 4});
}

TEST(ModeRules, BonusWomenVary) {
  ExpectColumn<bool>([](const ModeRules& r) { return r.bonusWomenVary; }, {true, true, true, true, true, false, true});
}

TEST(ModeRules, RoundSpotAnimations) {
  ExpectColumn<bool>([](const ModeRules& r) { return r.roundSpotAnimations; },
                     {true, false, false, false, false, true, true});
}

TEST(ModeRules, BonusSong) {
  using P = BonusSongPick;
  using Song = std::tuple<P, int, int>;
  // Read as first song and count, modes 0 to 3 follow on without a gap: 0 to 3, 4 to 6, 7 to 9, 10
  // to 12. Mode 4 spans 0 to 16. The no-mode row is a range of no songs, so a draw from it has
  // nothing to pick.
  ExpectColumn<Song>(
      [](const ModeRules& r) {
        return Song{r.songPick, r.songFirst, r.songCount};
      },
      {Song{P::kRangeOnceOneIsOpen, 0, 4}, Song{P::kRange, 4, 3}, Song{P::kRange, 7, 3}, Song{P::kRange, 10, 3},
       Song{P::kRange, 0, 17}, Song{P::kOpenedSongs, 0, 0}, Song{P::kRange, 0, 0}});
}

TEST(ModeRules, LateEndMusicAfter) {
  ExpectColumn<int>([](const ModeRules& r) { return r.lateEndMusicAfter; }, {0, 0, 0, 0, 43200, 0, 0});
}

// Prizes and money.

TEST(ModeRules, Capsules) {
  using C = CapsuleDrops;
  ExpectColumn<C>([](const ModeRules& r) { return r.capsules; },
                  {C::kAnimalsOrTiles, C::kTiles, C::kTiles, C::kTiles, C::kNone, C::kNone, C::kNone});
}

TEST(ModeRules, CollectedSuit) {
  // Not the numbering of reelSuit: modes 1 to 3 have 1, 2, 3 here but 0, 1, 2 there, and mode 0
  // has 0 here but -1 there. Neither field can replace the other.
  ExpectColumn<int>([](const ModeRules& r) { return r.collectedSuit; }, {0, 1, 2, 3, -1, -1, -1});
}

TEST(ModeRules, MoneyFactor) {
  // The factor shows in money_test.cpp: 1000 balls in language 2 make 37 in mode 0 and 370 in mode
  // 4.
  ExpectColumn<int>([](const ModeRules& r) { return r.moneyFactor; }, {1, 1, 1, 1, 10, 1, 1});
}

// Looks and texts.

TEST(ModeRules, Gold) {
  ExpectColumn<bool>([](const ModeRules& r) { return r.gold; }, {false, false, false, false, true, false, false});
}

TEST(ModeRules, TopBarPicture) {
  ExpectColumn<std::string>(
      [](const ModeRules& r) { return r.topBarPicture; },
      {"NEW_TOP_BASE_BLUE.png", "NEW_TOP_BASE_PURPLE.png", "NEW_TOP_BASE_RED.png", "NEW_TOP_BASE_GREEN.png",
       "NEW_TOP_BASE_GOLD.png", "NEW_TOP_BASE_YELLOW.png", "NEW_TOP_BASE_BLUE.png"});
}

TEST(ModeRules, PanelPicture) {
  // The names for modes 3 and 4 end in GREEN_METAL and GOLD2, so they can't be derived from the
  // colour in topBarPicture.
  ExpectColumn<std::string>([](const ModeRules& r) { return r.panelPicture; },
                            {"BASE_UI_PNL_BTM_BLUE.png", "BASE_UI_PNL_BTM_PURPLE.png", "BASE_UI_PNL_BTM_RED.png",
                             "BASE_UI_PNL_BTM_GREEN_METAL.png", "BASE_UI_PNL_BTM_GOLD2.png",
                             "BASE_UI_PNL_BTM_YELLOW.png", "BASE_UI_PNL_BTM_BLUE.png"});
}

TEST(ModeRules, SheetTitleRow) {
  // The no-mode row shares title row 5 with mode 5, although its picture names are those of mode
  // 0.
  ExpectColumn<int>([](const ModeRules& r) { return r.sheetTitleRow; }, {0, 1, 2, 3, 4, 5, 5});
}

TEST(ModeRules, SheetModeLine) {
  using L = SheetModeLine;
  ExpectColumn<L>([](const ModeRules& r) { return r.sheetModeLine; },
                  {L::kDarknessCuts, L::kNone, L::kNone, L::kNone, L::kNone, L::kContinueRate, L::kNone});
}

}  // namespace
