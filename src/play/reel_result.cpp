/*
 * Builds the 3 x 3 tile table of a spin as a hit, a stop-hit, a reach or a plain miss, and answers
 * questions about it for landing, sliding and dimming. Every builder starts from the layout of a
 * drawn line and tile and then spoils it as far as its outcome needs. The landing table and the
 * stop table differ only after a stop-hit, whose slide leads from one to the other. The line field
 * also steers the landing: 0 to 4 means the hit layout, a negative value means the table as it
 * stands.
 */
#include "play/reel_result.h"

#include <cstring>

#include "platform/log.h"
#include "platform/random.h"
#include "play/reel_tile.h"

using reel::WrapTile;

// The left column counts up going down the rows, the centre and right count down. Tops 5, 5, 5
// give 5 6 7 on the left and 5 4 3 on the other two.
void ReelResult::SetColumns(int x, int z, int y) {
  for (int row = 0; row < 3; ++row) {
    REEL_NO_TBL[0][row] = WrapTile(x + row);
    REEL_NO_TBL[1][row] = WrapTile(z - row);
    REEL_NO_TBL[2][row] = WrapTile(y - row);
  }
}

// Each top is offset so that tile b falls on line p. For p = 3 and b = 8 the tops are 6, 9 and 8,
// which puts 8 in the left bottom, centre middle and right top cells.
void ReelResult::SetHitLayout(int p, int b) {
  switch (p) {
    case 0: SetColumns(b, b, b); break;
    case 1: SetColumns(b - 1, b + 1, b + 1); break;
    case 2: SetColumns(b - 2, b + 2, b + 2); break;
    case 3: SetColumns(b - 2, b + 1, b); break;
    case 4: SetColumns(b, b + 1, b + 2); break;
    default:
      pv::Log("VeskoPlay::CALC_REEL_NO_TBL_ATARI_DEME line %d outside 0..4, top row used", p);
      SetColumns(b, b, b);
      break;
  }
}

void ReelResult::CALC_REEL_NO_TBL_ATARI_DEME() {
  SetHitLayout(REEL_NO_TBL_PTN, REEL_NO_TBL_PNO);
  std::memcpy(REEL_NO_TBL_STOP, REEL_NO_TBL, sizeof REEL_NO_TBL);
}

void ReelResult::SET_CTR_12(int top) {
  for (int row = 0; row < 3; ++row) REEL_NO_TBL[1][row] = WrapTile(top - row);
}

int ReelResult::GET_1CEL_UE_CTR(int tile) { return tile == 1 ? 16 : WrapTile(tile - 1); }

// Each move is 1 to 15 cells, less than a full turn, so neither reel keeps its old top. One
// subtraction is enough: 16 + 15 = 31 becomes 15. The centre is drawn before the right, and the
// left stays.
void ReelResult::CHANGE_CTR_RIG() {
  int z = REEL_NO_TBL[1][0] + static_cast<int>(pv::Random32() % 15u) + 1;
  int y = REEL_NO_TBL[2][0] + static_cast<int>(pv::Random32() % 15u) + 1;
  if (z > 16) z -= 16;
  if (y > 16) y -= 16;
  SetColumns(REEL_NO_TBL[0][0], z, y);
}

void ReelResult::CHANGE_RIG_1KOMA() {
  const int y = REEL_NO_TBL[2][0] == 16 ? 1 : WrapTile(REEL_NO_TBL[2][0] + 1);
  for (int row = 0; row < 3; ++row) REEL_NO_TBL[2][row] = WrapTile(y - row);
}

int ReelResult::CHECK_ATARI_DEME() const {
  const auto& L = REEL_NO_TBL[0];
  const auto& C = REEL_NO_TBL[1];
  const auto& R = REEL_NO_TBL[2];
  if (L[0] == C[0] && C[0] == R[0]) return 1;
  if (L[1] == C[1] && C[1] == R[1]) return 1;
  if (L[2] == C[2] && C[2] == R[2]) return 1;
  if (L[2] == C[1] && C[1] == R[0]) return 1;
  if (L[0] == C[1] && C[1] == R[2]) return 1;
  return 0;
}

// By the column rule, the right top less the left top decides it: 0 agrees on the top row, 2 on
// the middle row and both diagonals, 4 on the bottom row.
int ReelResult::CHECK_REACH_DEME() const {
  const auto& L = REEL_NO_TBL[0];
  const auto& R = REEL_NO_TBL[2];
  if (L[0] == R[0] || L[1] == R[1] || L[2] == R[2] || L[2] == R[0] || L[0] == R[2]) return 1;
  return 0;
}

int ReelResult::GET_REACH_PTN() const {
  const auto& L = REEL_NO_TBL[0];
  const auto& R = REEL_NO_TBL[2];
  if (L[0] == R[0]) return 1;
  if (L[2] == R[2]) return 2;
  // The middle row and the two diagonals agree together, so they form one pattern.
  if (L[2] == R[0] && L[0] == R[2] && L[1] == R[1]) return 3;
  return 0;
}

// The line is drawn before the tile, and the tile is 1 to 16. The copies are taken here because
// the reach and stop-hit builders overwrite the line afterwards.
void ReelResult::DrawHitLine() {
  REEL_NO_TBL_PTN = static_cast<int>(pv::Random32() % 5u);
  REEL_NO_TBL_PNO = static_cast<int>(pv::Random32() & 15u) + 1;
  ATARI_PTN_BF = REEL_NO_TBL_PTN;
  ATARI_PNO_BF = REEL_NO_TBL_PNO;
}

void ReelResult::ReplaceCentre() {
  SET_CTR_12(static_cast<int>(pv::Random32() & 15u) + 1);
  // Three lines can share the centre cell; moving it up a cell a pass clears all three.
  for (int pass = 0; pass < 3; ++pass) {
    // Worst case: left 5 6 7, right 7 6 5 and centre middle 7. The passes bring the middle to 6, 5
    // and then 4, which is on no line; fewer passes could leave a hit standing.
    if (CHECK_ATARI_DEME() == 1) SET_CTR_12(GET_1CEL_UE_CTR(REEL_NO_TBL[1][0]));
  }
}

void ReelResult::SET_REEL_NO_TBL_ATARI() {
  DrawHitLine();
  CALC_REEL_NO_TBL_ATARI_DEME();
  pv::Log("VeskoPlay::SET_REEL_NO_TBL_ATARI ptn=[%d] pno=[%d]", REEL_NO_TBL_PTN, REEL_NO_TBL_PNO);
}

void ReelResult::SET_REEL_NO_TBL_STOP_ATARI() {
  DrawHitLine();
  STOP_ATARI_PTN = REEL_NO_TBL_PTN;
  STOP_ATARI_PNO = REEL_NO_TBL_PNO;
  // The completed hit must reach the stop table before the centre is replaced, and the line must
  // still be the drawn one here.
  CALC_REEL_NO_TBL_ATARI_DEME();
  // The reels land on the reach; the slide brings the centre to the stop table.
  ReplaceCentre();
  // A negative line makes LandingTopTile read the table with its replaced centre. The tile is
  // kept, since the slide is measured to it.
  REEL_NO_TBL_PTN = -2;
  pv::Log("VeskoPlay::SET_REEL_NO_TBL_STOP_ATARI ptn=[%d] pno=[%d]", STOP_ATARI_PTN, STOP_ATARI_PNO);
}

void ReelResult::SET_REEL_NO_TBL_HAZURE_REACH() {
  SET_REEL_NO_TBL_ATARI();
  ReplaceCentre();
  REEL_NO_TBL_PTN = -1;
  // The hit builder left a completed hit in the stop table, so the miss has to be copied over it.
  std::memcpy(REEL_NO_TBL_STOP, REEL_NO_TBL, sizeof REEL_NO_TBL);
  pv::Log("VeskoPlay::SET_REEL_NO_TBL_HAZURE_REACH pno=[%d]", REEL_NO_TBL_PNO);
}

void ReelResult::SET_REEL_NO_TBL_HAZURE() {
  // Drawn locally rather than through DrawHitLine, so the copies kept for the bonus presentation
  // are not touched.
  const int p = static_cast<int>(pv::Random32() % 5u);
  const int b = static_cast<int>(pv::Random32() & 15u) + 1;
  SetHitLayout(p, b);
  REEL_NO_TBL_PTN = -1;
  REEL_NO_TBL_PNO = -1;
  CHANGE_CTR_RIG();
  // Agreement needs (right top - left top) mod 16 to be 0, 2 or 4; one cell makes it odd.
  if (CHECK_REACH_DEME() == 1) CHANGE_RIG_1KOMA();
  std::memcpy(REEL_NO_TBL_STOP, REEL_NO_TBL, sizeof REEL_NO_TBL);
}

void ReelResult::SET_LAST_DEME() { std::memcpy(lastOutcome.LAST_DEME, REEL_NO_TBL_STOP, sizeof lastOutcome.LAST_DEME); }

void ReelResult::INIT_DEME_DAISANGEN() {
  // The right top is 17, as the store's default has it; only the middle row is ever shown.
  static const int kNewGame[3][3] = {{13, 14, 15}, {16, 15, 14}, {17, 16, 15}};
  std::memcpy(lastOutcome.LAST_DEME, kNewGame, sizeof lastOutcome.LAST_DEME);
  std::memcpy(REEL_NO_TBL_STOP, kNewGame, sizeof REEL_NO_TBL_STOP);
  lastOutcome.PIN_MAN_SOU_TYPE_BF = 0;
}

// The three top getters repeat the offsets of SetHitLayout, with the default covering the lines
// whose offset is 0. Change them together, or a hit lands on other tiles than the table holds.
int ReelResult::GET_LFT_TOP() const {
  const int b = REEL_NO_TBL_PNO;
  switch (REEL_NO_TBL_PTN) {
    case 1: return WrapTile(b - 1);
    case 2:
    case 3: return WrapTile(b - 2);
    default: return WrapTile(b);
  }
}

int ReelResult::GET_CTR_TOP() const {
  const int b = REEL_NO_TBL_PNO;
  switch (REEL_NO_TBL_PTN) {
    case 1:
    case 3:
    case 4: return WrapTile(b + 1);
    case 2: return WrapTile(b + 2);
    default: return WrapTile(b);
  }
}

int ReelResult::GET_RIG_TOP() const {
  const int b = REEL_NO_TBL_PNO;
  switch (REEL_NO_TBL_PTN) {
    case 1: return WrapTile(b + 1);
    case 2:
    case 4: return WrapTile(b + 2);
    default: return WrapTile(b);
  }
}

int ReelResult::LandingTopTile(int reel) const {
  if (reel < 0 || reel > 2) reel = 0;
  const bool hit = REEL_NO_TBL_PTN >= 0 && REEL_NO_TBL_PTN <= 4;
  if (!hit) return WrapTile(REEL_NO_TBL[reel][0]);
  if (reel == 0) return GET_LFT_TOP();
  return reel == 1 ? GET_CTR_TOP() : GET_RIG_TOP();
}

// Only one turn is added, so both tiles should be within 1 to 16: from 14 to 3 gives -11 + 16 = 5
// cells.
int ReelResult::GET_ZURASI_NUM(int from, int to) {
  int d = to - from;
  if (d < 0) d += 16;
  return d;
}

int ReelResult::StopHitSlideCells() const {
  int d;
  switch (STOP_ATARI_PTN) {
    case 0: d = REEL_NO_TBL[1][0]; break;
    case 2: d = REEL_NO_TBL[1][2]; break;
    case 1:
    case 3:
    case 4: d = REEL_NO_TBL[1][1]; break;
    default: pv::Log("VeskoPlay::STOP_KARA_ATARI_REEL_MOVE ロジックエラー"); return 0;
  }
  // Stored tiles may be anything; keep the slide within one turn of the strip.
  return GET_ZURASI_NUM(WrapTile(d), WrapTile(REEL_NO_TBL_PNO)) % 16;
}

// Passes a tile that stands at both ends of an agreeing line, whatever the centre shows.
int ReelResult::CHECK_REACH_FOR_NO_LFT(int t) const {
  const auto& L = REEL_NO_TBL[0];
  const auto& R = REEL_NO_TBL[2];
  if (t != L[0] && t != L[1] && t != L[2]) return 0;
  if (L[0] == R[0] && R[0] == t) return 1;
  if (L[1] == R[1] && R[1] == t) return 1;
  if (L[2] == R[2] && R[2] == t) return 1;
  if (L[2] == R[0] && R[0] == t) return 1;
  if (L[0] == R[2] && R[2] == t) return 1;
  return 0;
}

int ReelResult::CHECK_REACH_FOR_NO_RIG(int t) const { return CHECK_REACH_FOR_NO_LFT(t); }

int ReelResult::CHECK_REACH_FOR_NO_CTR_ATARI(int t) const {
  // The hit tile passes before any line is looked at, so the logs below are written only for other
  // tiles.
  if (t == REEL_NO_TBL_PNO) return 1;
  const auto& L = REEL_NO_TBL[0];
  const auto& C = REEL_NO_TBL[1];
  const auto& R = REEL_NO_TBL[2];
  if (t != L[0] && t != L[1] && t != L[2]) return 0;
  if (L[0] == R[0] && t == C[0]) {
    pv::Log("VeskoPlay::CHECK_REACH_FOR_NO_CTR <<上段当たり 出目 >> pno=[%d]", t);
    return 1;
  }
  if (L[1] == R[1] && t == C[1]) {
    pv::Log("VeskoPlay::CHECK_REACH_FOR_NO_CTR <<中段当たり 出目 >> pno=[%d]", t);
    return 1;
  }
  if (L[2] == R[2] && t == C[2]) {
    pv::Log("VeskoPlay::CHECK_REACH_FOR_NO_CTR <<下段当たり 出目 >> pno=[%d]", t);
    return 1;
  }
  // Both diagonals run through the centre's middle cell, whichever rows their ends are in.
  if (L[2] == R[0] && t == C[1]) {
    pv::Log("VeskoPlay::CHECK_REACH_FOR_NO_CTR <<右上り当たり 出目 >> pno=[%d]", t);
    return 1;
  }
  if (L[0] == R[2] && t == C[1]) {
    pv::Log("VeskoPlay::CHECK_REACH_FOR_NO_CTR <<右下り当たり 出目 >> pno=[%d]", t);
    return 1;
  }
  return 0;
}

int ReelResult::CHECK_REACH_FOR_NO_LFT_ATARI(int t) const { return t == REEL_NO_TBL_PNO ? 1 : 0; }

int ReelResult::CHECK_REACH_FOR_NO_RIG_ATARI(int t) const { return t == REEL_NO_TBL_PNO ? 1 : 0; }

// The right reel's test forwards to the left's, so one mask suits both sides. When no line agrees,
// every test fails and all 19 bits are set, 0x7FFFF.
uint32_t ReelResult::DimMaskReach() const {
  uint32_t mask = 0;
  for (int i = 0; i < 19; ++i)
    if (CHECK_REACH_FOR_NO_LFT(reel::TileOfSprite(i)) == 0) mask |= 1u << i;
  return mask;
}

uint32_t ReelResult::DimMaskCtrAtari() const {
  uint32_t mask = 0;
  for (int i = 0; i < 19; ++i)
    if (CHECK_REACH_FOR_NO_CTR_ATARI(reel::TileOfSprite(i)) == 0) mask |= 1u << i;
  return mask;
}

// Left and right make the same comparison with the hit tile, so the left's test stands for both.
uint32_t ReelResult::DimMaskSideAtari() const {
  uint32_t mask = 0;
  for (int i = 0; i < 19; ++i)
    if (CHECK_REACH_FOR_NO_LFT_ATARI(reel::TileOfSprite(i)) == 0) mask |= 1u << i;
  return mask;
}
