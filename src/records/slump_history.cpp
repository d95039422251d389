/*
 * Keeps a game's ball-difference curve small enough to store while it grows. Samples collect in
 * VC_100 until kBlock of them are there; then the block's telling points move to VC_T, with x
 * numbers taken from SADAMA_100_CNT, and the block is cut from VC_100. The length is renewed after
 * each sample from both vectors. Saving writes counters, sizes and elements as integers under a
 * mode; restoring reads them back and repairs the block count and length, so that later blocks
 * continue after the kept points.
 */
#include "records/slump_history.h"

#include <cstdlib>

#include "common/stored_keys.h"
#include "platform/log.h"

namespace {
// Blocks beyond this would make sample numbers overflow.
constexpr int kMaxBlocks = 20000000;
}  // namespace

void SlumpHistory::SYS_INIT_GRAPH_DATA() {
  VC_100.assign(1, 0);
  VC_T.clear();
  SADAMA_100_CNT = 0;
  LATEST_H_CNT_SZ = 1;
}

void SlumpHistory::SYS_ADD_GRAPH_SAMPLE(int sadama) {
  VC_100.push_back(sadama);
  // The test is >= and not ==, so an open block restored longer than kBlock is still thinned, one
  // block per added sample.
  if (static_cast<int>(VC_100.size()) >= kBlock) thinBlock();
  renewLength();
}

void SlumpHistory::thinBlock() {
  // With two blocks completed the base is 200, so i = 5 becomes x 205.
  const long long base = static_cast<long long>(kBlock) * SADAMA_100_CNT;
  const std::vector<int>& v = VC_100;
  for (int i = 0; i < kBlock; ++i) {
    if (i == 0 || i == kBlock - 1) {
      VC_T.push_back({static_cast<int>(base + i), v[i]});
    } else if (std::llabs(static_cast<long long>(v[i]) - v[i - 1]) > kJumpKept) {
      VC_T.push_back({static_cast<int>(base + i - 1), v[i - 1]});
      VC_T.push_back({static_cast<int>(base + i), v[i]});
    }
  }
  // v refers to VC_100 itself, so the erase must wait until the loop has read the block.
  VC_100.erase(VC_100.begin(), VC_100.begin() + kBlock);
  if (SADAMA_100_CNT < kMaxBlocks) ++SADAMA_100_CNT;
  capThinned();
}

void SlumpHistory::capThinned() {
  if (static_cast<int>(VC_T.size()) <= StoredKeys::kMaxThinnedPoints) return;
  // Keep the ends and every other point between: the curve's shape at half the resolution.
  std::vector<UniquePoint> kept;
  kept.reserve(VC_T.size() / 2 + 2);
  // The loop stops short of the last point, which is then added once: of 6 points, 0, 2, 4 and 5
  // stay. The last one must survive because renewLength reads its x.
  for (size_t i = 0; i + 1 < VC_T.size(); i += 2) kept.push_back(VC_T[i]);
  kept.push_back(VC_T.back());
  pv::Log("SlumpHistory::capThinned %zu points halved to %zu", VC_T.size(), kept.size());
  VC_T.swap(kept);
}

void SlumpHistory::renewLength() {
  // With a last kept x of 299 and 40 open samples the length is 339.
  LATEST_H_CNT_SZ = static_cast<int>(VC_100.size()) + (VC_T.empty() ? 0 : VC_T.back().x);
}

void SlumpHistory::SAVE_GRAPH_DATA_MJ(pv::KeyValueStore& store, int mode) const {
  WRITE_GRAPH_DATA_MJ(store, mode);
  store.flush();
}

void SlumpHistory::WRITE_GRAPH_DATA_MJ(pv::KeyValueStore& store, int mode) const {
  StoredKeys::writeInt(store, StoreKey::SADAMA_100_CNT, SADAMA_100_CNT, mode);
  StoredKeys::writeInt(store, StoreKey::LATEST_H_CNT_SZ, LATEST_H_CNT_SZ, mode);
  // The sizes tell the restore how many indexed elements to read, so elements of a longer, earlier
  // save are ignored.
  StoredKeys::writeInt(store, StoreKey::VC_T_SIZE, static_cast<int>(VC_T.size()), mode);
  for (size_t i = 0; i < VC_T.size(); ++i) {
    StoredKeys::writeInt(store, StoreKey::VC_T_POINT, VC_T[i].x, mode, static_cast<int>(i));
    StoredKeys::writeInt(store, StoreKey::VC_T_SDATA, VC_T[i].y, mode, static_cast<int>(i));
  }
  StoredKeys::writeInt(store, StoreKey::VC_100_SIZE, static_cast<int>(VC_100.size()), mode);
  for (size_t j = 0; j < VC_100.size(); ++j)
    StoredKeys::writeInt(store, StoreKey::VC_100_SDATA, VC_100[j], mode, static_cast<int>(j));
}

void SlumpHistory::RESTORE_GRAPH_DATA_MJ(pv::KeyValueStore& store, int mode) {
  VC_T.clear();
  VC_100.clear();
  SADAMA_100_CNT = StoredKeys::readInt(store, StoreKey::SADAMA_100_CNT, mode);
  LATEST_H_CNT_SZ = StoredKeys::readInt(store, StoreKey::LATEST_H_CNT_SZ, mode);
  const int tSize = StoredKeys::readInt(store, StoreKey::VC_T_SIZE, mode);
  int dropped = 0;
  for (int i = 0; i < tSize; ++i) {
    UniquePoint p{StoredKeys::readInt(store, StoreKey::VC_T_POINT, mode, i),
                  StoredKeys::readInt(store, StoreKey::VC_T_SDATA, mode, i)};
    // The drawing walks x forward; a point that goes back is damage.
    if (!VC_T.empty() && p.x < VC_T.back().x) {
      ++dropped;
      continue;
    }
    VC_T.push_back(p);
  }
  if (dropped > 0) pv::Log("SlumpHistory::RESTORE_GRAPH_DATA_MJ dropped %d points going back", dropped);
  const int size100 = StoredKeys::readInt(store, StoreKey::VC_100_SIZE, mode);
  for (int j = 0; j < size100; ++j) VC_100.push_back(StoredKeys::readInt(store, StoreKey::VC_100_SDATA, mode, j));
  // New blocks must number after the last kept point.
  if (!VC_T.empty()) {
    // A last x of 299 gives 2 + 1 = 3, so the next block starts at 300. A lower count would number
    // it back into kept points.
    int least = VC_T.back().x / kBlock + 1;
    if (SADAMA_100_CNT < least) {
      pv::Log("SlumpHistory::RESTORE_GRAPH_DATA_MJ SADAMA_100_CNT=[%d] raised to %d", SADAMA_100_CNT, least);
      SADAMA_100_CNT = least;
    }
  }
  // When both vectors come back empty, the length stays as it was read.
  if (!VC_T.empty() || !VC_100.empty()) {
    int before = LATEST_H_CNT_SZ;
    renewLength();
    if (before != LATEST_H_CNT_SZ)
      pv::Log("SlumpHistory::RESTORE_GRAPH_DATA_MJ LATEST_H_CNT_SZ=[%d] recomputed as %d", before, LATEST_H_CNT_SZ);
  }
}
