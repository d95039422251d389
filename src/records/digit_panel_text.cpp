/*
 * Holds the digit panel's build table and turns counter values into its texts. LABELS hands the
 * static table to the play layer, which makes one label per entry. A ghost and its live label
 * share font, size and position, so lit digits line up with the dim ones, and a caption is lifted
 * by 0.15 of its own size. The formatting functions keep no state; the counter methods write their
 * results to the live labels.
 */
#include "records/digit_panel_text.h"

#include <cstdio>
#include <cstdlib>

#include "common/play_mode.h"
#include "content/texts.h"

namespace {

using D = DigitDisplay;
using L = DigitPanelLabel;

// clang-format off
const DigitPanelLabel kLabels[DigitPanelText::kLabelCount] = {
  {54510, D::Hits, L::Ghost, "000", 0, 0.34f, 8, 0.34f, 0, 0},
  {54520, D::Hits, L::Live, "0", 0, 0.34f, 2, 0.34f, 0, 0},
  {54500, D::Hits, L::Caption, nullptr, -1, 0.2f, -1, 0.2f, 0, 0.15f * 0.2f},
  {54511, D::Spins, L::Ghost, "0000", 0, 0.36f, 8, 0.86f, 0, 0},
  {54521, D::Spins, L::Live, "0", 0, 0.36f, 4, 0.86f, 0, 0},
  {54501, D::Spins, L::Caption, nullptr, -1, 0.2f, -1, 0.7f, 0, 0.15f * 0.2f},
  {54512, D::TotalSpins, L::Ghost, "00000", 0, 0.3f, 8, 0.86f, 1, 0},
  {54522, D::TotalSpins, L::Live, "0", 0, 0.3f, 4, 0.86f, 1, 0},
  {54502, D::TotalSpins, L::Caption, nullptr, -1, 0.15f, -1, 0.71f, 1, 0.15f * 0.15f},
  {54513, D::RotationRate, L::Ghost, "00.0", 0, 0.26f, 8, 0.84f, 2, 0},
  {54523, D::RotationRate, L::Live, "0.0", 0, 0.26f, 5, 0.84f, 2, 0},
  {54503, D::RotationRate, L::Caption, nullptr, -1, 0.15f, -1, 0.71f, 2, 0.15f * 0.15f},
  {54514, D::HitProbability, L::Ghost, "000", 0, 0.3f, 8, 0.37f, 1, 0},
  {54524, D::HitProbability, L::Live, "000", 0, 0.3f, 9, 0.37f, 1, 0},
  {54515, D::HitProbability, L::Ghost, "/", 1, 0.34f, 8, 0.284f, 1, 0},
  {54525, D::HitProbability, L::Live, "/", 1, 0.34f, 9, 0.284f, 1, 0},
  {54516, D::HitProbability, L::Ghost, "0", 0, 0.3f, 8, 0.248f, 1, 0},
  {54526, D::HitProbability, L::Live, "0", 0, 0.3f, 9, 0.248f, 1, 0},
  {54504, D::HitProbability, L::Caption, nullptr, -1, 0.16f, -1, 0.2f, 1, 0.15f * 0.16f},
  {54517, D::BallDifference, L::Ghost, "000000", 0, 0.24f, 8, 0.37f, 2, 0},
  {54527, D::BallDifference, L::Live, "0", 0, 0.24f, 7, 0.37f, 2, 0},
  {54518, D::BallDifference, L::Ghost, "+", 1, 0.38f, 8, 0.228f, 2, -0.15f * 0.38f},
  {54528, D::BallDifference, L::Live, " ", 1, 0.38f, 7, 0.228f, 2, -0.15f * 0.38f},
  {54505, D::BallDifference, L::Caption, nullptr, -1, 0.16f, -1, 0.2f, 2, 0.15f * 0.16f},
};

// Indexed by DigitDisplay's integer value, so the order must follow the enum; kEnglishFactor
// depends on the same order.
const TextId kCaptions[6] = {
  TextId::digit_caption_hits, TextId::digit_caption_spins, TextId::digit_caption_total_spins,
  TextId::digit_caption_rotation_rate, TextId::digit_caption_hit_probability, TextId::digit_caption_ball_difference,
};
const float kEnglishFactor[6] = {1.0f, 1.0f, 0.76f, 0.8f, 0.9f, 0.86f};
// clang-format on

}  // namespace

const DigitPanelLabel* DigitPanelText::LABELS() { return kLabels; }

const char* DigitPanelText::CAPTION(DigitDisplay display, int languageType) {
  return Text(kCaptions[static_cast<int>(display)], languageType);
}

// The English caption for total spins, for example, is drawn at 0.76 of its table size; other
// languages keep 1.
float DigitPanelText::CAPTION_SIZE_FACTOR(DigitDisplay display, int languageType) {
  return languageType == LANG_ENGLISH ? kEnglishFactor[static_cast<int>(display)] : 1.0f;
}

std::string DigitPanelText::COUNT_TEXT(int value) { return std::to_string(value); }

std::string DigitPanelText::KAITEN_RITSU_TEXT(float rate) {
  char buf[64];
  // One decimal: 17.86 becomes 17.9 and 5 becomes 5.0.
  std::snprintf(buf, sizeof buf, "%2.1f", static_cast<double>(rate));
  return buf;
}

std::string DigitPanelText::ATARI_KAKURITSU_TEXT(float denominator) {
  char buf[64];
  // Pads to three places, the width of the ghost "000": 99 gets one leading space. Larger numbers
  // are not cut; 1234 prints in full.
  std::snprintf(buf, sizeof buf, "%3.0f", static_cast<double>(denominator));
  return buf;
}

DigitPanelText::Sadama DigitPanelText::SADAMA_TEXT(int value) {
  // Widened so that the magnitude of the most negative int stays printable.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  // Zero gets a blank sign and shares the colour entry of negative values: 0 gives " ", "0" and
  // kColourMinus, while 300 gives "+", "300" and kColourPlus.
  const char* sign = value == 0 ? " " : (value < 0 ? "-" : "+");
  return Sadama{sign, std::to_string(magnitude), value > 0 ? kColourPlus : kColourMinus};
}
