/*
 * Starting an effect turns the target's grid on at the requested size, and each update then
 * rewrites the tiles' offset, scale, pivot or alpha. Both effects go through the pointer that
 * startWithTarget stores, and their updates do nothing when it is null or the grid is inactive.
 * The shaky effect turns the grid off in stop(); the fade has no stop of its own.
 */
#include "platform/grid_actions.h"

#include <algorithm>
#include <cmath>

#include "platform/create_helper.h"
#include "platform/log.h"
#include "platform/node_grid.h"
#include "platform/random.h"

namespace pv {

void GridAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  grid_ = dynamic_cast<NodeGrid*>(target);
  if (!grid_) {
    Log("GridAction: the target is not a NodeGrid; the tile effect only waits");
    return;
  }
  grid_->setGrid(static_cast<int>(gridSize_.width), static_cast<int>(gridSize_.height));
}

ShakyTiles3D* ShakyTiles3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
  auto* a = new ShakyTiles3D();
  a->initWithDuration(duration);
  a->gridSize_ = gridSize;
  a->range_ = range;
  a->shakeZ_ = shakeZ;
  return FinishCreate(a, true);
}

void ShakyTiles3D::update(float) {
  NodeGrid* g = grid();
  if (!g || !g->isGridActive()) return;
  float r = static_cast<float>(range_);
  for (int y = 0; y < g->getGridRows(); ++y)
    for (int x = 0; x < g->getGridCols(); ++x) {
      NodeGrid::Tile& t = g->tile(x, y);
      // Assigned, not added, so the shakes of earlier frames do not build up.
      t.offset = Vec2(EngineRandomMinus1To1() * r, EngineRandomMinus1To1() * r);
      // Depth shake seen from the front: the tile nears or recedes a little.
      float z = shakeZ_ ? 1 + EngineRandomMinus1To1() * 0.04f * r / 4 : 1;
      // At a range of 4 the factor stays between 0.96 and 1.04; both axes share it, so the tile
      // keeps its proportions.
      t.scaleX = t.scaleY = z;
    }
}

void ShakyTiles3D::stop() {
  if (NodeGrid* g = grid()) g->stopGrid();
  GridAction::stop();
}

FadeOutUpTiles* FadeOutUpTiles::create(float duration, const Size& gridSize) {
  auto* a = new FadeOutUpTiles();
  a->initWithDuration(duration);
  a->gridSize_ = gridSize;
  return FinishCreate(a, true);
}

void FadeOutUpTiles::update(float t) {
  NodeGrid* g = grid();
  if (!g || !g->isGridActive()) return;
  int rows = g->getGridRows();
  for (int y = 0; y < rows; ++y) {
    // Row y starts going halfway through the rows above it; every row is gone at t = 1.
    float p = std::clamp((t - 0.5f * y / rows) / 0.5f, 0.0f, 1.0f);
    // With 4 rows, row 2 starts at t = 0.25 and is gone at t = 0.75, where p = (0.75 - 0.25) / 0.5
    // = 1.
    for (int x = 0; x < g->getGridCols(); ++x) {
      NodeGrid::Tile& tile = g->tile(x, y);
      tile.pivot = Vec2(0.5f, 1);
      tile.scaleX = 1 - p * 0.3f;
      tile.scaleY = 1 - p;
      tile.alpha = 1 - p;
    }
  }
}

}  // namespace pv
