#pragma once
// The last finished spin's layout and suit, saved with a game. Shared by the result tables and the
// game store, so the play layer that holds both keeps one copy.

struct LastOutcome {
  int LAST_DEME[3][3] = {};     // layout of the last finished spin, [reel][row]
  int PIN_MAN_SOU_TYPE_BF = 0;  // suit of the last spin
};
