#pragma once
// Texts, colours and layout of the digit panel's six displays; the play layer draws the labels.
#include <string>

// The six displays of the panel.
enum class DigitDisplay : int { Hits, Spins, TotalSpins, RotationRate, HitProbability, BallDifference };

// One label of the panel, in build order.
struct DigitPanelLabel {
  enum Kind { Ghost, Live, Caption };
  int tag;  // also the z-order
  DigitDisplay display;
  Kind kind;
  const char* buildText;  // text at build; nullptr for captions (by language)
  int font;               // 0 "fonts/7barPBd.TTF", 1 "fonts/Let_s_go_Digital_Regular.ttf", -1 the system font
  float sizeH;            // font size as a fraction of the top-bar button height H
  int colour;             // entry of the colour table; -1 white
  float xW;               // x of the bottom-right corner as a fraction of the window width
  int row;                // 0 upper, 1 middle, 2 lower
  float yOffsetH;         // added to the row's y, as a fraction of H
};

class DigitPanelText {
 public:
  static constexpr int kLabelCount = 24;
  // Live-label tags that the counter operations write.
  static constexpr int kTagHits = 54520, kTagSpins = 54521, kTagTotalSpins = 54522, kTagRate = 54523,
                       kTagProbDenominator = 54524, kTagProbSlash = 54525, kTagProbNumerator = 54526,
                       kTagSadamaNumber = 54527, kTagSadamaSign = 54528;
  // Colour-table entries of the live labels.
  static constexpr int kColourHits = 2, kColourSpins = 4, kColourRate = 5, kColourMinus = 6, kColourPlus = 7,
                       kColourGhost = 8, kColourProbability = 9;

  // The 24 labels in build order.
  static const DigitPanelLabel* LABELS();
  // A display's caption in the player's language.
  static const char* CAPTION(DigitDisplay display, int languageType);
  // Factor on the caption's size (English captions are shrunk to fit).
  static float CAPTION_SIZE_FACTOR(DigitDisplay display, int languageType);

  // "%d": hits, spins, total spins and the probability's numerator.
  static std::string COUNT_TEXT(int value);
  // "%2.1f" of the rotation rate.
  static std::string KAITEN_RITSU_TEXT(float rate);
  // "%3.0f" of the probability's denominator.
  static std::string ATARI_KAKURITSU_TEXT(float denominator);

  // The ball difference as the panel shows it: a sign label, a number label and their colour entry.
  struct Sadama {
    std::string sign;
    std::string number;
    int colour;
  };
  static Sadama SADAMA_TEXT(int value);
};
