#pragma once
// The last finished spin's layout and suit, saved with a game. The game store owns it; the result
// tables write it through a reference, so there is one copy.

struct LastOutcome {
  int LAST_DEME[3][3] = {};     // layout of the last finished spin, [reel][row]
  int PIN_MAN_SOU_TYPE_BF = 0;  // suit of the last spin
};
