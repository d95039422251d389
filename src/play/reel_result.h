#pragma once
// The judged spin's result table, its stop layout and the last outcome kept with a saved game.
#include <cstdint>

#include "common/last_outcome.h"

// Cells are [reel][row]: reel 0 left, 1 centre, 2 right; row 0 top, 1 middle, 2 bottom.
// The play layer holds one and forwards its table builders and tests to it.
struct ReelResult {
  // The last outcome is kept by the game store; the result writes it at a spin's end.
  explicit ReelResult(LastOutcome& outcome) : lastOutcome(outcome) {}
  ReelResult(const ReelResult&) = delete;
  ReelResult& operator=(const ReelResult&) = delete;

  LastOutcome& lastOutcome;
  int REEL_NO_TBL[3][3] = {};       // the tiles the reels land on
  int REEL_NO_TBL_STOP[3][3] = {};  // the tiles shown when the spin has ended (the completed hit of a stop-hit)
  int REEL_NO_TBL_PTN = 0;          // result line 0..4, -1 reach or miss, -2 stop-hit
  int REEL_NO_TBL_PNO = 0;          // hit tile, the reach's drawn tile, -1 on a plain miss
  int STOP_ATARI_PTN = 0;           // line a stop-hit completes after its slide, else -1
  int STOP_ATARI_PNO = 0;           // tile a stop-hit completes after its slide, else -1
  int ATARI_PTN_BF = 0;             // drawn line kept for the bonus presentation
  int ATARI_PNO_BF = 0;             // drawn tile kept for the bonus presentation

  // Table builders; each takes its random draws in a fixed order.
  // A hit on a drawn line and tile.
  void SET_REEL_NO_TBL_ATARI();
  // A hit that first stops as a reach; the stop table holds the completed hit.
  void SET_REEL_NO_TBL_STOP_ATARI();
  // A near miss: left and right line up, the centre misses.
  void SET_REEL_NO_TBL_HAZURE_REACH();
  // A miss with no reach on any line.
  void SET_REEL_NO_TBL_HAZURE();

  // Fills the table with the hit layout of REEL_NO_TBL_PTN and REEL_NO_TBL_PNO and copies it to the stop table.
  void CALC_REEL_NO_TBL_ATARI_DEME();
  // Puts the centre column under the given top tile.
  void SET_CTR_12(int top);
  // The tile one cell up on the centre reel.
  static int GET_1CEL_UE_CTR(int tile);
  // Moves the centre and right tops on by random amounts (plain miss).
  void CHANGE_CTR_RIG();
  // Moves the right column on by one cell.
  void CHANGE_RIG_1KOMA();

  // 1 when a line holds three equal tiles.
  int CHECK_ATARI_DEME() const;
  // 1 when left and right agree on a line.
  int CHECK_REACH_DEME() const;
  // Reach pattern for the reach lamps: 1 top, 2 bottom, 3 middle with both diagonals, else 0.
  int GET_REACH_PTN() const;

  // Keeps the stop layout as the last outcome (centre reel ended).
  void SET_LAST_DEME();
  // The last outcome of a new game: White, Green, Red in the middle row.
  void INIT_DEME_DAISANGEN();

  // Top tiles of the hit layout of REEL_NO_TBL_PTN and REEL_NO_TBL_PNO, per reel (landing on a hit).
  int GET_LFT_TOP() const;
  int GET_CTR_TOP() const;
  int GET_RIG_TOP() const;
  // The top tile a reel must land on: the hit layout's on a hit, the table's otherwise.
  int LandingTopTile(int reel) const;

  // Cells the centre reel slides from to reach the hit tile (to - from, plus 16 when negative).
  static int GET_ZURASI_NUM(int from, int to);
  // Slide cells of this stop-hit; a line outside 0..4 logs and slides nothing.
  int StopHitSlideCells() const;

  // Reach test on a tile number, the same for the left and right reels.
  int CHECK_REACH_FOR_NO_LFT(int t) const;
  int CHECK_REACH_FOR_NO_RIG(int t) const;
  // Centre hit test: the hit tile, or a left-column tile in the centre cell of an agreeing line.
  int CHECK_REACH_FOR_NO_CTR_ATARI(int t) const;
  // Side hit test: only the hit tile.
  int CHECK_REACH_FOR_NO_LFT_ATARI(int t) const;
  int CHECK_REACH_FOR_NO_RIG_ATARI(int t) const;

  // Bit i set: strip sprite i fails the test and is dimmed. For the reach, the centre hit and the side hit.
  uint32_t DimMaskReach() const;
  uint32_t DimMaskCtrAtari() const;
  uint32_t DimMaskSideAtari() const;

 private:
  // Fills the three columns from their top tiles by the column rule.
  void SetColumns(int x, int z, int y);
  // Fills the table with the hit layout of line p and tile b.
  void SetHitLayout(int p, int b);
  // Replaces the centre until no line holds three equal tiles.
  void ReplaceCentre();
  // Draws the hit line and tile and keeps the presentation copies.
  void DrawHitLine();
};
