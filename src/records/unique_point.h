#pragma once
// One kept point of the slump graph's thinned history.
struct UniquePoint {
  int x = 0;  // sample number within the game (0 = the new game's first sample)
  int y = 0;  // ball difference at that sample
  bool operator==(const UniquePoint&) const = default;
};
