#pragma once
// The freeze's state, drawn by the lottery and run by the bonus. The game store owns it; the lottery
// writes it through a reference, so there is one copy.

struct FreezeState {
  int FREEZE_STATE = 0;  // 0 none, 1 this bonus turns into the freeze, 2 freeze running
};
