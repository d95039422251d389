#pragma once
// The freeze's state, drawn by the lottery and run by the bonus. Shared by both, so the play layer
// keeps one copy.

struct FreezeState {
  int FREEZE_STATE = 0;  // 0 none, 1 this bonus turns into the freeze, 2 freeze running
};
