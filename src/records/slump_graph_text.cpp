#include "records/slump_graph_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "common/mode_rules.h"
#include "common/money.h"
#include "common/play_mode.h"

namespace {

// Row of a four-way table: Japanese, English, traditional Chinese, every other value.
int LangRow(int languageType) {
  switch (languageType) {
    case LANG_JAPANESE: return 0;
    case LANG_ENGLISH: return 1;
    case LANG_TRADITIONAL_CHINESE: return 2;
    default: return 3;
  }
}

// Zero, below zero, above zero.
int SignCol(int balls) { return balls == 0 ? 0 : (balls < 0 ? 1 : 2); }

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
  char buf[256];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

long long Magnitude(long long v) { return v < 0 ? -v : v; }

// Balls first, then money; both print as long long, whatever the mode.
const char* const kLive[4][3][3] = {
    {{"最大： %lld個( %lld円)", "最大：-%lld個(-%lld円)", "最大：+%lld個(+%lld円)"},
     {"最低： %lld個( %lld円)", "最低：-%lld個(-%lld円)", "最低：+%lld個(+%lld円)"},
     {"現在： %lld個( %lld円)", "現在：-%lld個(-%lld円)", "現在：+%lld個(+%lld円)"}},
    {{"ＭＡＸ： %lldpt( $%lld)", "ＭＡＸ：-%lldpt(-$%lld)", "ＭＡＸ：+%lldpt(+$%lld)"},
     {"ＭＩＮ： %lldpt( $%lld)", "ＭＩＮ：-%lldpt(-$%lld)", "ＭＩＮ：+%lldpt(+$%lld)"},
     {"ＮＯＷ： %lldpt( $%lld)", "ＮＯＷ：-%lldpt(-$%lld)", "ＮＯＷ：+%lldpt(+$%lld)"}},
    {{"最大： %lld個( %lld元)", "最大：-%lld個(-%lld元)", "最大：+%lld個(+%lld元)"},
     {"最低： %lld個( %lld元)", "最低：-%lld個(-%lld元)", "最低：+%lld個(+%lld元)"},
     {"現在： %lld個( %lld元)", "現在：-%lld個(-%lld元)", "現在：+%lld個(+%lld元)"}},
    {{"最大： %lld個( %lld元)", "最大：-%lld個(-%lld元)", "最大：+%lld個(+%lld元)"},
     {"最低： %lld個( %lld元)", "最低：-%lld個(-%lld元)", "最低：+%lld個(+%lld元)"},
     {"现在： %lld個( %lld元)", "现在：-%lld個(-%lld元)", "现在：+%lld個(+%lld元)"}},
};

// Money first, then balls; Chinese shares one table.
const char* const kSheet[3][3][3] = {
    {{"収支：  %lld円(%lld個)", "収支： -%lld円(-%lld個)", "収支： +%lld円(+%lld個)"},
     {"最大： %lld円(%lld個)", "最大： -%lld円(-%lld個)", "最大： +%lld円(+%lld個)"},
     {"最低： %lld円(%lld個)", "最低： -%lld円(-%lld個)", "最低： +%lld円(+%lld個)"}},
    {{"SCORE：  $%lld(%lldpt)", "SCORE： -$%lld(-%lldpt)", "SCORE： +$%lld(+%lldpt)"},
     {"ＭＡＸ： $%lld(%lldpt)", "ＭＡＸ： -$%lld(-%lldpt)", "ＭＡＸ： +$%lld(+%lldpt)"},
     {"ＭＩＮ： $%lld(%lldpt)", "ＭＩＮ： -$%lld(-%lldpt)", "ＭＩＮ： +$%lld(+%lldpt)"}},
    {{"比分：  %lld元(%lld個)", "比分： -%lld元(-%lld個)", "比分： +%lld元(+%lld個)"},
     {"最大： %lld元(%lld個)", "最大： -%lld元(-%lld個)", "最大： +%lld元(+%lld個)"},
     {"最低： %lld元(%lld個)", "最低： -%lld元(-%lld個)", "最低： +%lld元(+%lld個)"}},
};

const char* const kTitle[6][4] = {
    {"【エンタメモード結果】", "【Result:Low Speed mode】", "【低速模式結果】", "【低速模式结果】"},
    {"【ピンズモード結果】", "【Result:Circle mode】", "【筒子模式結果】", "【筒子模式结果】"},
    {"【マンズモード結果】", "【Result:Character mode】", "【萬子模式結果】", "【萬子模式结果】"},
    {"【ソウズモード結果】", "【Result:Bamboo mode】", "【索子模式結果】", "【索子模式结果】"},
    {"【スペシャルモード結果】", "【Result:Special mode】", "【特殊模式結果】", "【特殊模式结果】"},
    {"【保留4回転モード結果】", "【Result:Short mode】", "【四旋轉模式結果】", "【四旋转模式结果】"},
};

const char* const kHits[4] = {"当たり： %d回", "HIT： %d", "命中： %d回", "命中： %d回"};
const char* const kRate[4] = {"回転率：%2.1f  総回転数：%d回", "ROLL RATE：%2.1f  CNT ALL：%d",
                              "迴轉率：%2.1f  總迴轉數：%d回", "回转率：%2.1f  总回转数：%d回"};
const char* const kMachineShort[4] = {"SPEC 保留連確率:1/%d x4回", "[SPEC]HIT RATE:1/%d x4", "SPEC 連莊概率:1/%d x4回",
                                      "SPEC 连庄概率:1/%d x4回"};
const char* const kMachine[4] = {"SPEC確率 通常:1/%d 保留連:1/%d x4回", "[SPEC]HIT RATE:1/%d C. HIT RATE:1/%d x4",
                                 "SPEC 命中率:1/%d 連莊概率:1/%d x4回", "SPEC 命中率:1/%d 连庄概率:1/%d x4回"};
const char* const kChainCount[4] = {"最大保留連: %d連チャン", "MAX C. HIT: %d", "最大連莊: %d連莊", "最大连庄: %d连庄"};
const char* const kChainOnce[4] = {"最大保留連: なし(単発のみ)", "MAX C. HIT: NONE(Once Only)", "最大連莊: 無(単発)",
                                   "最大连庄: 無(単発)"};
const char* const kChainNone[4] = {"最大保留連: なし", "MAX C. HIT: NONE", "最大連莊: 無", "最大连庄: 無"};
const char* const kYamiCut[4] = {"闇を切り裂いた数： %d回", "Darkness cut： %d", "黑暗切數： %d回", "黑暗切数： %d回"};
const char* const kContinue[4] = {"SPEC 保留連継続率: %2.1f ％", "[SPEC]Persistence rate: %2.1f ％",
                                  "SPEC 連莊持久化率: %2.1f ％", "SPEC 连庄持久化率: %2.1f ％"};

}  // namespace

std::string SlumpGraphText::LIVE_VALUE_TEXT(Live which, int balls, int languageType, int mode) {
  const char* fmt = kLive[LangRow(languageType)][static_cast<int>(which)][SignCol(balls)];
  return Format(fmt, Magnitude(balls), Magnitude(MoneyForBalls(balls, languageType, mode)));
}

std::string SlumpGraphText::SHEET_VALUE_TEXT(Sheet which, int balls, int languageType, int mode) {
  const int row = LangRow(languageType) > 2 ? 2 : LangRow(languageType);
  const char* fmt = kSheet[row][static_cast<int>(which)][SignCol(balls)];
  return Format(fmt, Magnitude(MoneyForBalls(balls, languageType, mode)), Magnitude(balls));
}

std::string SlumpGraphText::SHEET_TITLE_TEXT(int mode, int languageType) {
  return kTitle[RulesOf(mode).sheetTitleRow][LangRow(languageType)];
}

std::string SlumpGraphText::SHEET_HITS_TEXT(int hits, int languageType) {
  return Format(kHits[LangRow(languageType)], hits);
}

std::string SlumpGraphText::SHEET_RATE_TEXT(float rate, int totalSpins, int languageType) {
  return Format(kRate[LangRow(languageType)], static_cast<double>(rate), totalSpins);
}

std::string SlumpGraphText::SHEET_MACHINE_TEXT(int mode, int odds, int horyuOdds, int languageType) {
  // One odds for all spins: only the hold odds are shown.
  if (RulesOf(mode).hitOdds.holdOdds.empty()) return Format(kMachineShort[LangRow(languageType)], horyuOdds);
  return Format(kMachine[LangRow(languageType)], odds, horyuOdds);
}

std::string SlumpGraphText::SHEET_CHAIN_TEXT(int chain, int languageType) {
  const int l = LangRow(languageType);
  if (chain > 1) return Format(kChainCount[l], chain);
  return chain == 1 ? kChainOnce[l] : kChainNone[l];
}

std::string SlumpGraphText::SHEET_MODE_TEXT(int mode, int yamiCut, int horyuOdds, int languageType) {
  const int l = LangRow(languageType);
  switch (RulesOf(mode).sheetModeLine) {
    case SheetModeLine::kDarknessCuts: return Format(kYamiCut[l], yamiCut);
    case SheetModeLine::kContinueRate: return Format(kContinue[l], static_cast<double>(HORYU_CONTINUE_RATE(horyuOdds)));
    case SheetModeLine::kNone: break;
  }
  return "";
}

std::string SlumpGraphText::SHEET_HALL_TEXT(const char* hallName) {
  return Format("ホール名:%s", hallName ? hallName : "");
}

float SlumpGraphText::HORYU_CONTINUE_RATE(int horyuOdds) {
  if (horyuOdds < 1) return 0.0f;
  const float a = static_cast<float>(std::pow(static_cast<double>(horyuOdds) - 1.0, 4.0));
  const float b = static_cast<float>(std::pow(static_cast<double>(horyuOdds), 4.0));
  return (1.0f - a / b) * 100.0f;
}
