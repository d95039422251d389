#include "common/money.h"

#include <cmath>

#include "common/mode_rules.h"
#include "common/play_mode.h"

namespace {

// Keeps the later x10 and the cast to a whole number inside long long.
constexpr double kMoneyLimit = 9.0e17;

long long CutTowardZero(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > kMoneyLimit) v = kMoneyLimit;
  if (v < -kMoneyLimit) v = -kMoneyLimit;
  return static_cast<long long>(v);
}

}  // namespace

float MoneyRate(int languageType) {
  if (languageType == LANG_JAPANESE) return 4.0f;
  if (languageType == LANG_ENGLISH) return 0.03786f;
  return 0.2526f;
}

long long MoneyForBalls(int balls, int languageType, int mode) {
  // The product must stay single precision: 100000 balls are 3785 dollars, not 3786.
  volatile float product = static_cast<float>(balls) * MoneyRate(languageType);
  long long amount = CutTowardZero(product);
  return amount * RulesOf(mode).moneyFactor;
}

long long MoneyForBallsDouble(double balls, int languageType, int mode) {
  long long amount = CutTowardZero(static_cast<double>(MoneyRate(languageType)) * balls);
  return amount * RulesOf(mode).moneyFactor;
}
