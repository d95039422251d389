#pragma once
// A node whose subtree can be shown cut into a grid of tiles that move, shrink and fade one by one
// (the tile effects). While a grid is on, the subtree is drawn off screen by the software renderer
// and each tile shows its part of that picture.
#include <memory>
#include <vector>

#include "platform/node.h"
#include "platform/renderer.h"

namespace pv {

class SoftwareCanvas;
class Texture2D;

class NodeGrid : public Node {
 public:
  // How one tile is shown: moved by an offset, scaled about a pivot (0..1 of the tile), faded.
  struct Tile {
    Vec2 offset;
    float scaleX = 1, scaleY = 1;
    Vec2 pivot{0.5f, 0.5f};
    float alpha = 1;
  };

  static NodeGrid* create();
  ~NodeGrid() override;

  // Turns the grid on with cols x rows tiles over the window, all in place.
  void setGrid(int cols, int rows);
  // Turns the grid off: the subtree draws as usual again.
  void stopGrid();
  bool isGridActive() const { return cols_ > 0 && rows_ > 0; }
  int getGridCols() const { return cols_; }
  int getGridRows() const { return rows_; }
  // The tile at column c (from the left), row r (from the bottom).
  Tile& tile(int c, int r) { return tiles_[static_cast<size_t>(r) * cols_ + c]; }

  void visit(Renderer& renderer, const Transform& parentTransform) override;

 protected:
  NodeGrid() = default;

  int cols_ = 0, rows_ = 0;
  std::vector<Tile> tiles_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  Texture2D* picture_ = nullptr;
  Renderer inner_;
};

}  // namespace pv
