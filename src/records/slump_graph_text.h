#pragma once
// The slump graph's texts: the live value labels of the big view and the rows of the result sheet,
// in the player's language. Money comes from MoneyForBalls and is printed as long long.
#include <string>

class SlumpGraphText {
 public:
  // The three live values of the big view.
  enum class Live { kMax, kMin, kNow };
  // The three signed rows of the result sheet.
  enum class Sheet { kBalance, kMax, kMin };

  // "最大：+12個(+48円)" and the like: balls first, money in brackets, both with the ball's sign.
  static std::string LIVE_VALUE_TEXT(Live which, int balls, int languageType, int mode);
  // "収支： +48円(+12個)" and the like: money first, balls in brackets.
  static std::string SHEET_VALUE_TEXT(Sheet which, int balls, int languageType, int mode);
  // The sheet's title with the mode's name.
  static std::string SHEET_TITLE_TEXT(int mode, int languageType);
  static std::string SHEET_HITS_TEXT(int hits, int languageType);
  // Rotation rate and total spins.
  static std::string SHEET_RATE_TEXT(float rate, int totalSpins, int languageType);
  // The machine's odds: the hold-chain odds only in the short mode.
  static std::string SHEET_MACHINE_TEXT(int mode, int odds, int horyuOdds, int languageType);
  // Longest hold chain: none, once only, or the count.
  static std::string SHEET_CHAIN_TEXT(int chain, int languageType);
  // Darkness cuts in mode 0, the continuation rate in the short mode, empty in the others.
  static std::string SHEET_MODE_TEXT(int mode, int yamiCut, int horyuOdds, int languageType);
  // "ホール名:%s".
  static std::string SHEET_HALL_TEXT(const char* hallName);

  // The chance in percent that one of four hold spins at odds 1/H hits; 0 for odds below 1.
  static float HORYU_CONTINUE_RATE(int horyuOdds);
};
