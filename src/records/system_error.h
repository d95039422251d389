#pragma once
// Refused ball updates: the code is stored under "SYSTEM_ERROR_NO" and logged at the next game start.
#include "platform/store.h"

// Codes of refused ball updates (7 is not used).
enum SystemErrorNo : int {
  SYSTEM_ERROR_PAYOUT_COPY = 1,    // the bonus counter was out of range at the end of a payout
  SYSTEM_ERROR_CUT_DOUBLE = 2,     // a cut-short frozen bonus would leave the range
  SYSTEM_ERROR_CUT_SINGLE = 3,     // a cut-short bonus would leave the range
  SYSTEM_ERROR_FREEZE_CREDIT = 4,  // the freeze's extra credit would leave the range
  SYSTEM_ERROR_CHARGE_AMOUNT = 5,  // a charge amount out of range
  SYSTEM_ERROR_PAYOUT_AMOUNT = 6,  // a payout amount out of range
  SYSTEM_ERROR_SETTLEMENT = 8,     // the difference was out of range at settlement
};

// The magnitude every ball value must keep.
constexpr int kBallLimit = 999999;

// Stores the code and flushes at once, so it survives whatever follows.
void STORE_SYSTEM_ERROR_NO(pv::KeyValueStore& store, int code);
