/*
 * Checks the hall clock and the wording of the digit panel. The clock turns balls consumed into
 * seconds, adds 180 for each payout, and shows the sum as a time of day counted from 09:00 and as
 * time left until the mode's closing time. The payout seconds live only in the clock object, so
 * INIT_TIME_STAMP has to come first and drops them when called again. The panel tests cover
 * captions by language, the split of a ball difference into sign, digits and colour, and the
 * layout table of its labels.
 */
#include <gtest/gtest.h>

#include <climits>

#include "records/digit_panel_text.h"
#include "records/hall_clock.h"

namespace {

struct ClockCase {
  int mode;
  int consumed;
  int payouts;
  int lang;
  const char* time;
  const char* remain;
};

TEST(HallClock, TimeOfDayAndTimeLeft) {
  // Modes 1 to 4 close after 3, 6, 9 and 13 hours. Minutes left are rounded up without carrying
  // into the hours: 3599 s is 0 hours and 59.98 minutes, shown as 0h 60m.
  const ClockCase cases[] = {
      {1, 0, 0, 1, "AM 09:00", "残 3h 0m"},
      {1, 15429, 0, 1, "PM 12:00", "残 0h 0m"},      // 10800.3 s: closing time
      {1, 20000, 0, 2, "PM 12:00", "LIMIT 0h 0m"},   // held at closing
      {1, 15329, 0, 2, "AM 11:58", "LIMIT 0h 2m"},   // 70 s left, minutes rounded up
      {1, 10288, 0, 3, "AM 11:00", "剩餘 0h 60m"},   // 3599 s left
      {2, 19286, 0, 2, "PM 12:45", "LIMIT 2h 15m"},  // 8100 s left
      {3, 0, 2, 1, "AM 09:06", "残 8h 54m"},         // two payouts: 360 s
      {4, 0, 0, 4, "AM 09:00", "剩余 13h 0m"},
      {4, 0, 0, 9, "AM 09:00", "剩余 13h 0m"},
      {4, 90000, 0, 1, "PM 22:00", "残 0h 0m"},  // the hour is not reduced by 12
      {0, 20000, 0, 1, "PM 12:53", "残 0h 0m"},  // mode 0 runs past noon
      {0, 100000, 0, 2, "PM 28:26", "LIMIT 0h 0m"},
      {5, 20000, 0, 1, "PM 12:00", "残 0h 0m"},  // mode 5 stops at noon
  };
  for (const auto& c : cases) {
    HallClock clock;
    clock.INIT_TIME_STAMP(c.consumed);
    // A first argument of 2 books a payout; repeating the same ball count adds no ball time, so
    // only the 180 s per call build up.
    for (int i = 0; i < c.payouts; ++i) clock.UPDATE_TIME_STAMP(2, c.consumed);
    EXPECT_EQ(clock.CALC_TIME_STAMP(c.mode), c.time) << "mode " << c.mode << " consumed " << c.consumed;
    EXPECT_EQ(clock.CALC_TIME_STAMP_REMAIN(c.mode, c.lang), c.remain) << "mode " << c.mode;
  }
}

TEST(HallClock, BallsAdvanceSevenTenthsOfASecondAndPayoutsAreNotRebuilt) {
  // Fractions of a second are cut, so 2 balls (1.4 s) give 1, and a negative count gives 0. Seven
  // tenths of INT_MAX would be about 1503238552, so the last pair shows a cap, which leaves
  // headroom for adding payouts within an int.
  const int secondsFor[][2] = {{2, 1}, {10, 7}, {15429, 10800}, {-50, 0}, {INT_MAX, 1073741823}};
  for (const auto& s : secondsFor) {
    HallClock clock;
    clock.INIT_TIME_STAMP(s[0]);
    EXPECT_EQ(clock.TIME_STAMP, s[1]) << s[0];
  }
  HallClock clock;
  clock.INIT_TIME_STAMP(100);       // 70 s
  clock.UPDATE_TIME_STAMP(2, 100);  // + 180
  // The ball count is a running total that replaces the earlier one: 120 balls are 84 s, not 70 +
  // 84, and the 180 s are carried over.
  clock.UPDATE_TIME_STAMP(1, 120);  // 84 + 180
  EXPECT_EQ(clock.TIME_STAMP, 264);
  clock.INIT_TIME_STAMP(120);  // a new visit forgets the payouts
  EXPECT_EQ(clock.TIME_STAMP, 84);
}

TEST(HallClock, ClosingTestOnlyInClockModes) {
  // Zero marks a mode without a closing test. Mode 5 is among them, although its displayed time
  // stops at noon.
  const int closing[7] = {0, 10800, 21600, 32400, 46800, 0, 0};
  for (int mode = 0; mode < 7; ++mode) {
    HallClock clock;
    // Setting the seconds directly hits the limit exactly, which whole balls at 0.7 s each often
    // cannot. One second early must give 0, and the limit itself must give 1.
    clock.TIME_STAMP = closing[mode] - 1;
    EXPECT_EQ(clock.CHECK_GAME_END_TIME(mode), 0) << mode;
    clock.TIME_STAMP = closing[mode] == 0 ? 1000000 : closing[mode];
    EXPECT_EQ(clock.CHECK_GAME_END_TIME(mode), closing[mode] == 0 ? 0 : 1) << mode;
  }
}

TEST(DigitPanelText, CaptionsInFourLanguages) {
  // Japanese, English, traditional Chinese, simplified Chinese; then the English size factor.
  struct Row {
    DigitDisplay display;
    const char* text[4];
    float english;
  };
  const Row rows[] = {
      {DigitDisplay::Hits, {"当", "HIT", "命中", "命中"}, 1.0f},
      {DigitDisplay::Spins, {"回転", "CNT", "迴轉", "回转"}, 1.0f},
      {DigitDisplay::TotalSpins, {"総回転", "CNT ALL", "總迴轉", "总回转"}, 0.76f},
      {DigitDisplay::RotationRate, {"回転率", "ROLL R.", "迴轉率", "回转率"}, 0.8f},
      {DigitDisplay::HitProbability, {"確率", "RATE", "確率", "确率"}, 0.9f},
      {DigitDisplay::BallDifference, {"差玉", "BALL ", "差球", "差球"}, 0.86f},
  };
  for (const auto& r : rows) {
    for (int lang = 1; lang <= 4; ++lang) EXPECT_STREQ(DigitPanelText::CAPTION(r.display, lang), r.text[lang - 1]);
    // Language numbers outside 1 to 4 fall back to simplified Chinese, the last column.
    EXPECT_STREQ(DigitPanelText::CAPTION(r.display, 0), r.text[3]);
    EXPECT_STREQ(DigitPanelText::CAPTION(r.display, 7), r.text[3]);
    EXPECT_EQ(DigitPanelText::CAPTION_SIZE_FACTOR(r.display, 2), r.english);
    EXPECT_EQ(DigitPanelText::CAPTION_SIZE_FACTOR(r.display, 1), 1.0f);
  }
}

TEST(DigitPanelText, BallDifferenceSignNumberAndColour) {
  struct Case {
    int value;
    const char* sign;
    const char* number;
    int colour;
  };
  // Zero has a blank sign and shares colour 6 with the negatives; only positive values get 7.
  // INT_MIN has no positive counterpart in int, so its digits need a wider or unsigned type.
  const Case cases[] = {
      {0, " ", "0", 6},      {-1, "-", "1", 6},          {1, "+", "1", 7},
      {-120, "-", "120", 6}, {999999, "+", "999999", 7}, {INT_MIN, "-", "2147483648", 6},
  };
  for (const auto& c : cases) {
    auto t = DigitPanelText::SADAMA_TEXT(c.value);
    EXPECT_EQ(t.sign, c.sign) << c.value;
    EXPECT_EQ(t.number, c.number) << c.value;
    EXPECT_EQ(t.colour, c.colour) << c.value;
  }
}

TEST(DigitPanelText, LabelTableHoldsEveryTagOnce) {
  const DigitPanelLabel* labels = DigitPanelText::LABELS();
  int live = 0, ghost = 0, caption = 0;
  for (int i = 0; i < DigitPanelText::kLabelCount; ++i) {
    for (int j = i + 1; j < DigitPanelText::kLabelCount; ++j) EXPECT_NE(labels[i].tag, labels[j].tag);
    (labels[i].kind == DigitPanelLabel::Live ? live : labels[i].kind == DigitPanelLabel::Ghost ? ghost : caption)++;
    // A live label lies exactly on its ghost, ten tags above it.
    if (labels[i].kind == DigitPanelLabel::Live) {
      // Stops the test before labels[i - 1] would read in front of the table. Each live label must
      // directly follow its ghost, so the order of the table matters as well as the tags.
      ASSERT_GT(i, 0);
      EXPECT_EQ(labels[i - 1].tag, labels[i].tag - 10);
      EXPECT_EQ(labels[i - 1].xW, labels[i].xW);
      EXPECT_EQ(labels[i - 1].sizeH, labels[i].sizeH);
    }
  }
  EXPECT_EQ(live, 9);
  EXPECT_EQ(ghost, 9);
  EXPECT_EQ(caption, 6);
}

}  // namespace
