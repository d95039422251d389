#pragma once
// The result tables and the lottery outside the play layer, each with a record of its own to write,
// as the layer binds them to its game store's.
#include "common/freeze_state.h"
#include "common/last_outcome.h"
#include "play/reel_result.h"
#include "play/spin_lottery.h"

struct StandaloneResult : LastOutcome, ReelResult {
  StandaloneResult() : ReelResult(static_cast<LastOutcome&>(*this)) {}
};

struct StandaloneLottery : FreezeState, SpinLottery {
  StandaloneLottery() : SpinLottery(static_cast<FreezeState&>(*this)) {}
};
