#pragma once
// The slump graph's history: an open block of up to 100 samples and the thinned points of every
// completed block, so a long game keeps a small history.
#include <vector>

#include "platform/store.h"
#include "records/unique_point.h"

struct SlumpHistory {
  // A jump larger than this between two samples keeps both of its ends.
  static constexpr int kJumpKept = 1000;
  // Samples per block.
  static constexpr int kBlock = 100;

  std::vector<int> VC_100;        // the open block
  std::vector<UniquePoint> VC_T;  // thinned points of the completed blocks, x never decreasing
  int SADAMA_100_CNT = 0;         // completed blocks
  int LATEST_H_CNT_SZ = 0;        // the history's length, the drawing's x scale

  // A new game's history: the single sample 0.
  void SYS_INIT_GRAPH_DATA();
  // Appends one sample of the ball difference, thinning the block when it completes.
  void SYS_ADD_GRAPH_SAMPLE(int sadama);
  // Writes the history of a mode and flushes.
  void SAVE_GRAPH_DATA_MJ(pv::KeyValueStore& store, int mode) const;
  // Writes it without a flush, for a caller that commits it with more.
  void WRITE_GRAPH_DATA_MJ(pv::KeyValueStore& store, int mode) const;
  // Reads it back, dropping what a damaged store could make unbounded or out of order.
  void RESTORE_GRAPH_DATA_MJ(pv::KeyValueStore& store, int mode);

 private:
  void thinBlock();
  void capThinned();
  void renewLength();
};
