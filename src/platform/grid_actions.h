#pragma once
// Tile effects on a NodeGrid: shaky tiles and tiles that fade out upwards. Grouped in one file
// because they share the grid set-up of GridAction. On a node that is not a NodeGrid they only
// take their time (logged once per action).
#include "platform/action.h"
#include "platform/size.h"

namespace pv {

class NodeGrid;

// Base of the tile effects: turns the target's grid on at start.
class GridAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  const Size& getGridSize() const { return gridSize_; }

 protected:
  NodeGrid* grid() const { return grid_; }
  Size gridSize_;
  NodeGrid* grid_ = nullptr;
};

// Every tile jumps about by up to `range` units each frame; shakeZ also jitters their size. The grid
// is turned off at the end.
class ShakyTiles3D : public GridAction {
 public:
  static ShakyTiles3D* create(float duration, const Size& gridSize, int range, bool shakeZ);
  void update(float t) override;
  void stop() override;

 protected:
  int range_ = 0;
  bool shakeZ_ = false;
};

// The tiles shrink towards their top edge and fade, the bottom row first, until all are gone.
class FadeOutUpTiles : public GridAction {
 public:
  static FadeOutUpTiles* create(float duration, const Size& gridSize);
  void update(float t) override;
};

}  // namespace pv
