#pragma once
// The rules that differ between play modes, one row per mode and one more for any value that is not
// a playable mode (a damaged store, a mode added without a row). Code asks RulesOf(mode) instead of
// switching on the mode.
#include <span>

// Reel start and long-reach music times of a spin, in seconds after its start (the left reel starts at 0).
struct ReelStartTimes {
  float right;
  float centre;
  float musicStop;   // long reach only
  float musicStart;  // long reach only
};

// A plain spin's reel run: the wait after the reels stop, the base time of a cell and the cells of
// the first six of its twelve steps (the last six mirror them).
struct ReelRunNormal {
  float wait;
  double baseTime;
  int firstCells[6];
};

// A long reach's reel run: the wait after the reels stop and the base time of a cell.
struct ReelRunLong {
  float wait;
  double baseTime;
};

// The border line (spins per 250 balls) a new game draws: low + r % span; a machine with a tight
// low draws two values, the first choosing between tight and loose.
struct BorderLineDraw {
  int low;
  int span;
  int tightLow;  // 0: a single draw
};

// The hit odds a new game draws. One value in each list is fixed and draws nothing; two lists draw
// one value each; an empty hold list makes the hold spins share the one drawn odds.
struct HitOddsDraw {
  std::span<const int> odds;
  std::span<const int> holdOdds;
};

// The song a bonus plays.
enum class BonusSongPick {
  kRange,               // first + r % count; a count of 0 plays `first` without a draw
  kRangeOnceOneIsOpen,  // as kRange once a song is open, else `first` without a draw
  kOpenedSongs,         // one of the songs the player has opened
};

// What a bonus may drop as a capsule at its seventh round.
enum class CapsuleDrops { kNone, kTiles, kAnimalsOrTiles };

// The extra line of the result sheet.
enum class SheetModeLine { kNone, kDarknessCuts, kContinueRate };

struct ModeRules {
  // How a game ends.
  int spinLimit;             // spins without a bonus that end the game; 0: none
  bool closesHall;           // the game ends when the hall clock reaches closingTime
  int closingTime;           // seconds after midnight; also what the clock's texts count towards
  bool clockStopsAtClosing;  // the clock text never passes closingTime
  int coffeeCanAtSpin;       // spins without a bonus that bring the coffee can once there is a bonus; 0: never

  // The machine a new game draws, and its bonus.
  BorderLineDraw borderLine;
  HitOddsDraw hitOdds;
  int bonusPayout;  // balls paid by one bonus

  // The lottery of each spin.
  bool forcedFirstHits;  // until the first game is settled, every spin hits until the first bonus
  bool freeze;           // a hit may bring the freeze (the darkness and its doubled bonus)
  int reachOneIn;        // a miss shows a reach 1 in N; 0: never, 1: always (neither draws)
  int reelSuit;          // the suit every spin shows; -1: drawn each spin (and kept by a resumed game)

  // Pace.
  float spinStarterInterval;  // seconds between the spin starter's ticks
  float lampFeederInterval;   // seconds between the lamp feeder's ticks
  float payoutInterval;       // seconds between payout balls
  ReelRunNormal reelNormal;
  ReelRunLong reelLong;
  ReelStartTimes reelStartNormal;
  ReelStartTimes reelStartLong;

  // The bonus's show.
  int whiteFlashOneIn;       // the hit flash is white 1 in N
  bool bonusWomenVary;       // other dot women may show once the player has seen a few bonuses
  bool roundSpotAnimations;  // every third round shows the spot animation
  BonusSongPick songPick;
  int songFirst;
  int songCount;
  int lateEndMusicAfter;  // seconds since the hall opened after which the game end plays the late music; 0: never

  // Prizes and money.
  CapsuleDrops capsules;
  int collectedSuit;  // the tile suit its capsules collect (0 circles, 1 characters, 2 bamboos, 3 honours); -1: none
  int moneyFactor;    // money per ball, times the language's rate

  // Looks and texts.
  bool gold;  // gold handle and balls, magenta title
  const char* topBarPicture;
  const char* panelPicture;
  int sheetTitleRow;  // the result sheet's title among the mode titles
  SheetModeLine sheetModeLine;
};

// The rules of a mode; any value that is not a playable mode gets the no-mode row.
const ModeRules& RulesOf(int mode);
// The row for values that are not a playable mode.
const ModeRules& NoModeRules();
