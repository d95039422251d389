#pragma once
// Play modes and language types shared by every scene.

// The play mode: the suffix of every per-mode stored key and the index of every per-mode array.
enum PlayMode : int {
  PLAY_MODE_ENTAME = 0,  // entertainment: ends after 50 spins without a bonus
  PLAY_MODE_PIN = 1,     // circles: the hall closes at 12:00
  PLAY_MODE_MAN = 2,     // characters: closes at 15:00
  PLAY_MODE_SOU = 3,     // bamboos: closes at 18:00
  PLAY_MODE_SPE = 4,     // special: closes at 22:00, ten times the money per ball
  PLAY_MODE_HORYU = 5,   // short: ends after 4 spins without a bonus
};

// Modes a player can choose.
constexpr int kPlayModeCount = 6;
// Entries of every per-mode array: one per mode and the no-mode slot.
constexpr int kPlayModeSlots = 7;
// The array entry of any value that is not a playable mode; no game is ever played in it.
constexpr int kNoModeSlot = kPlayModeSlots - 1;
static_assert(kNoModeSlot == kPlayModeCount, "one slot per mode and one for no mode");

// True for the six playable modes.
constexpr bool IsPlayMode(int mode) { return mode >= 0 && mode < kPlayModeCount; }

// The player's language, stored under "setting_lang_type"; any other value reads as simplified Chinese.
enum LanguageType : int {
  LANG_JAPANESE = 1,
  LANG_ENGLISH = 2,
  LANG_TRADITIONAL_CHINESE = 3,
  LANG_SIMPLIFIED_CHINESE = 4,
};

// The array entry for a mode; any other value falls on the no-mode slot.
constexpr int ModeSlot(int mode) { return IsPlayMode(mode) ? mode : kNoModeSlot; }

// The language type to use for a device answer or a stored value: 1 to 4 as they are, anything else
// (a failed device look-up gives 0) simplified Chinese, as every language choice reads it.
constexpr int LanguageTypeOf(int value) {
  return value >= LANG_JAPANESE && value <= LANG_SIMPLIFIED_CHINESE ? value : LANG_SIMPLIFIED_CHINESE;
}
