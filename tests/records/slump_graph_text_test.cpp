/*
 * Builds the labels and result-sheet rows of a slump graph and compares each whole string, so
 * sign, blanks, brackets, currency and rounding are checked together. Every test walks its own
 * table and shares no state with the others. Most rows pass a ball count, a language number and a
 * mode number, and the builder under test derives the money from the balls. The last test checks
 * the continuation rate as a bare number, the same rate that the mode row prints to one decimal.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/slump_graph_text.h"

namespace {

using Live = SlumpGraphText::Live;
using Sheet = SlumpGraphText::Sheet;

struct LiveCase {
  Live which;
  int balls, lang, mode;
  const char* text;
};

// Money worked by hand: yen x4, dollars x0.03786 and yuan x0.2526 in float, cut toward zero, x10 in mode 4.
TEST(SlumpGraphText, LiveLabelsSignBothValuesByTheBalls) {
  // The sign is printed twice, before the balls and before the money, and zero balls put a blank
  // in both places. Mode 4 multiplies after the cut, so its money always ends in 0: 3785.9998
  // becomes 3785 and then 37850, not 37859.
  const LiveCase cases[] = {
      {Live::kMax, 100, 1, 0, "最大：+100個(+400円)"},
      {Live::kMax, 100, 1, 4, "最大：+100個(+4000円)"},
      {Live::kMax, 10, 2, 0, "ＭＡＸ：+10pt(+$0)"},  // 0.3786 dollars cut to 0
      {Live::kMin, -1000, 2, 0, "ＭＩＮ：-1000pt(-$37)"},
      {Live::kMin, 0, 1, 0, "最低： 0個( 0円)"},
      {Live::kNow, 1000, 3, 0, "現在：+1000個(+252元)"},
      {Live::kNow, -1000, 4, 0, "现在：-1000個(-252元)"},
      {Live::kNow, -1000, 0, 0, "现在：-1000個(-252元)"},  // unknown language reads as simplified Chinese
      {Live::kMax, 0, 9, 0, "最大： 0個( 0元)"},
      {Live::kNow, 100000, 2, 4, "ＮＯＷ：+100000pt(+$37850)"},  // 3785.9998 in float, then x10
      {Live::kNow, -999999, 1, 4, "現在：-999999個(-39999960円)"},
  };
  for (const auto& c : cases) EXPECT_EQ(SlumpGraphText::LIVE_VALUE_TEXT(c.which, c.balls, c.lang, c.mode), c.text);
}

struct SheetCase {
  Sheet which;
  int balls, lang, mode;
  const char* text;
};

TEST(SlumpGraphText, SheetRowsPutTheMoneyFirst) {
  // A zero balance keeps a blank where the sign would stand, giving two spaces after the colon,
  // while a zero maximum or minimum has just one. The bracketed ball count has no blank at zero in
  // any of these rows.
  const SheetCase cases[] = {
      {Sheet::kBalance, 0, 1, 0, "収支：  0円(0個)"},
      {Sheet::kBalance, -850, 1, 0, "収支： -3400円(-850個)"},
      {Sheet::kBalance, 2500, 2, 0, "SCORE： +$94(+2500pt)"},  // 94.65
      {Sheet::kMax, 100, 1, 4, "最大： +4000円(+100個)"},
      {Sheet::kMax, 0, 2, 4, "ＭＡＸ： $0(0pt)"},
      {Sheet::kMax, 1000, 4, 0, "最大： +252元(+1000個)"},
      {Sheet::kMin, -10673, 3, 0, "最低： -2696元(-10673個)"},  // the float product rounds up to 2696.0
      {Sheet::kMin, 0, 7, 0, "最低： 0元(0個)"},
      {Sheet::kBalance, 1000, 4, 0, "比分： +252元(+1000個)"},
  };
  for (const auto& c : cases) EXPECT_EQ(SlumpGraphText::SHEET_VALUE_TEXT(c.which, c.balls, c.lang, c.mode), c.text);
}

TEST(SlumpGraphText, SheetTitlesAndOtherRows) {
  // Several builders share this table, so each result is stored as a string while the table is
  // built and all calls run before the first comparison. Edge cases among the rows: chains of 0
  // and 1 both read as none, 17.96 rounds to 18.0, and machine 5 does not print its 99.
  struct Case {
    std::string got;
    const char* text;
  } cases[] = {
      {SlumpGraphText::SHEET_TITLE_TEXT(0, 2), "【Result:Low Speed mode】"},
      {SlumpGraphText::SHEET_TITLE_TEXT(3, 3), "【索子模式結果】"},
      {SlumpGraphText::SHEET_TITLE_TEXT(5, 4), "【四旋转模式结果】"},
      {SlumpGraphText::SHEET_TITLE_TEXT(9, 1), "【保留4回転モード結果】"},
      {SlumpGraphText::SHEET_HITS_TEXT(7, 4), "命中： 7回"},
      {SlumpGraphText::SHEET_HITS_TEXT(12, 2), "HIT： 12"},
      {SlumpGraphText::SHEET_RATE_TEXT(17.96f, 400, 1), "回転率：18.0  総回転数：400回"},
      {SlumpGraphText::SHEET_RATE_TEXT(5.0f, 12, 4), "回转率：5.0  总回转数：12回"},
      {SlumpGraphText::SHEET_MACHINE_TEXT(5, 99, 4, 2), "[SPEC]HIT RATE:1/4 x4"},
      {SlumpGraphText::SHEET_MACHINE_TEXT(1, 319, 4, 1), "SPEC確率 通常:1/319 保留連:1/4 x4回"},
      {SlumpGraphText::SHEET_MACHINE_TEXT(4, 99, 6, 3), "SPEC 命中率:1/99 連莊概率:1/6 x4回"},
      {SlumpGraphText::SHEET_CHAIN_TEXT(0, 1), "最大保留連: なし"},
      {SlumpGraphText::SHEET_CHAIN_TEXT(1, 2), "MAX C. HIT: NONE(Once Only)"},
      {SlumpGraphText::SHEET_CHAIN_TEXT(2, 3), "最大連莊: 2連莊"},
      {SlumpGraphText::SHEET_CHAIN_TEXT(5, 4), "最大连庄: 5连庄"},
      {SlumpGraphText::SHEET_MODE_TEXT(0, 3, 4, 2), "Darkness cut： 3"},
      {SlumpGraphText::SHEET_MODE_TEXT(5, 0, 4, 1), "SPEC 保留連継続率: 68.4 ％"},       // 1 - 81/256
      {SlumpGraphText::SHEET_MODE_TEXT(5, 0, 3, 2), "[SPEC]Persistence rate: 80.2 ％"},  // 1 - 16/81
      {SlumpGraphText::SHEET_MODE_TEXT(2, 3, 4, 1), ""},
      {SlumpGraphText::SHEET_HALL_TEXT("ミカド会館"), "ホール名:ミカド会館"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.text);
}

TEST(SlumpGraphText, ContinuationRateStaysFiniteForAnyStoredOdds) {
  // The rate is 100 * (1 - (1 - 1/odds)^4), so odds of 4 give 100 * (1 - 81/256) = 68.359375. Odds
  // of 0 would divide by zero and -3 would give a negative rate, so both must come out as 0.
  const struct {
    int odds;
    float rate;
  } cases[] = {{4, 68.359375f}, {1, 100.0f}, {0, 0.0f}, {-3, 0.0f}};
  // NaN equals nothing, so this comparison also fails on a rate that is not a number.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SlumpGraphText::HORYU_CONTINUE_RATE(c.odds), c.rate) << c.odds;
}

}  // namespace
