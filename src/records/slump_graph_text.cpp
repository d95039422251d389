/*
 * Builds the strings for the live labels and the result sheet from numbers handed in by the
 * caller; nothing is stored between calls. Signed values pick a text by row and by SignCol, then
 * print magnitudes, so a plus or minus can only come from the chosen text. Formatted texts pass
 * through Format, and Text supplies the wording for the language.
 */
#include "records/slump_graph_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "common/mode_rules.h"
#include "common/money.h"
#include "common/play_mode.h"
#include "content/texts.h"

namespace {

// Zero, below zero, above zero.
int SignCol(int balls) { return balls == 0 ? 0 : (balls < 0 ? 1 : 2); }

// The attribute lets the compiler check literal formats only. Formats fetched through Text are
// known at run time, so their placeholders must match the arguments in order and type in each
// language.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
  char buf[256];
  va_list args;
  va_start(args, fmt);
  // Output longer than 255 bytes is cut and still terminated, so buf can be returned as a string.
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

// Callers pass an int that is widened first, so negating the lowest int does not overflow.
long long Magnitude(long long v) { return v < 0 ? -v : v; }

using T = TextId;

// Balls first, then money; both print as long long, whatever the mode. By value, then sign.
const TextId kLive[3][3] = {
    {T::slump_live_max_zero, T::slump_live_max_minus, T::slump_live_max_plus},
    {T::slump_live_min_zero, T::slump_live_min_minus, T::slump_live_min_plus},
    {T::slump_live_now_zero, T::slump_live_now_minus, T::slump_live_now_plus},
};

// Money first, then balls.
const TextId kSheet[3][3] = {
    {T::slump_sheet_balance_zero, T::slump_sheet_balance_minus, T::slump_sheet_balance_plus},
    {T::slump_sheet_max_zero, T::slump_sheet_max_minus, T::slump_sheet_max_plus},
    {T::slump_sheet_min_zero, T::slump_sheet_min_minus, T::slump_sheet_min_plus},
};

// Indexed by sheetTitleRow, which must stay within 0 to 5.
const TextId kTitle[6] = {T::slump_title_entame, T::slump_title_pin, T::slump_title_man,
                          T::slump_title_sou,    T::slump_title_spe, T::slump_title_horyu};

}  // namespace

// The enum value is the table row, so Live and kLive must keep the same order. For -12 balls,
// SignCol gives column 1 and the arguments are 12 and the money's magnitude.
std::string SlumpGraphText::LIVE_VALUE_TEXT(Live which, int balls, int languageType, int mode) {
  const char* fmt = Text(kLive[static_cast<int>(which)][SignCol(balls)], languageType);
  return Format(fmt, Magnitude(balls), Magnitude(MoneyForBalls(balls, languageType, mode)));
}

// The arguments run the other way round from LIVE_VALUE_TEXT, so texts of the two tables cannot be
// swapped. The sign column follows the balls, not the money.
std::string SlumpGraphText::SHEET_VALUE_TEXT(Sheet which, int balls, int languageType, int mode) {
  const char* fmt = Text(kSheet[static_cast<int>(which)][SignCol(balls)], languageType);
  return Format(fmt, Magnitude(MoneyForBalls(balls, languageType, mode)), Magnitude(balls));
}

std::string SlumpGraphText::SHEET_TITLE_TEXT(int mode, int languageType) {
  return Text(kTitle[RulesOf(mode).sheetTitleRow], languageType);
}

std::string SlumpGraphText::SHEET_HITS_TEXT(int hits, int languageType) {
  return Format(Text(T::slump_hits, languageType), hits);
}

std::string SlumpGraphText::SHEET_RATE_TEXT(float rate, int totalSpins, int languageType) {
  return Format(Text(T::slump_rate, languageType), static_cast<double>(rate), totalSpins);
}

std::string SlumpGraphText::SHEET_MACHINE_TEXT(int mode, int odds, int horyuOdds, int languageType) {
  // One odds for all spins: only the hold odds are shown.
  if (RulesOf(mode).hitOdds.holdOdds.empty()) return Format(Text(T::slump_machine_short, languageType), horyuOdds);
  return Format(Text(T::slump_machine, languageType), odds, horyuOdds);
}

std::string SlumpGraphText::SHEET_CHAIN_TEXT(int chain, int languageType) {
  if (chain > 1) return Format(Text(T::slump_chain_count, languageType), chain);
  // Zero, and anything below it, falls to the "none" wording.
  return Text(chain == 1 ? T::slump_chain_once : T::slump_chain_none, languageType);
}

std::string SlumpGraphText::SHEET_MODE_TEXT(int mode, int yamiCut, int horyuOdds, int languageType) {
  switch (RulesOf(mode).sheetModeLine) {
    case SheetModeLine::kDarknessCuts: return Format(Text(T::slump_yami_cut, languageType), yamiCut);
    case SheetModeLine::kContinueRate:
      return Format(Text(T::slump_continue_rate, languageType), static_cast<double>(HORYU_CONTINUE_RATE(horyuOdds)));
    case SheetModeLine::kNone: break;
  }
  // The empty string tells the result sheet to leave the row out.
  return "";
}

std::string SlumpGraphText::SHEET_HALL_TEXT(const char* hallName) {
  // A null name prints as an empty one, since %s must not receive null.
  return Format("ホール名:%s", hallName ? hallName : "");
}

float SlumpGraphText::HORYU_CONTINUE_RATE(int horyuOdds) {
  if (horyuOdds < 1) return 0.0f;
  const float a = static_cast<float>(std::pow(static_cast<double>(horyuOdds) - 1.0, 4.0));
  const float b = static_cast<float>(std::pow(static_cast<double>(horyuOdds), 4.0));
  return (1.0f - a / b) * 100.0f;
}
