#pragma once
// An off-screen picture of a fixed size that nodes can be drawn into: begin (or beginWithClear),
// render nodes, end. It shows itself through a sprite child; a target cleared to transparent and not
// drawn into since is skipped when the scene is drawn, so clearing one every frame costs little.
// Drawing goes through the software renderer and works with and without a window.
#include <memory>

#include "platform/color.h"
#include "platform/node.h"
#include "platform/renderer.h"

namespace pv {

class SoftwareCanvas;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
 public:
  // A transparent target of w x h pixels (whole numbers; at least 1); its anchor is the centre.
  static RenderTexture* create(int width, int height);
  ~RenderTexture() override;

  // Starts collecting drawing over the current picture.
  void begin();
  // Starts collecting drawing over a picture filled with a colour (0..1 channels).
  void beginWithClear(float r, float g, float b, float a);
  // Draws a node and its subtree into the target; its position counts from the target's lower left.
  void render(Node* node);
  // Puts what was collected into the picture.
  void end();
  // Fills the picture with a colour at once.
  void clear(float r, float g, float b, float a);

  Sprite* getSprite() const { return sprite_; }
  Texture2D* getTexture() const { return texture_; }
  // True while the picture is known to be fully transparent.
  bool isBlank() const { return blank_; }
  // Number of times the picture's pixels were rewritten (tests).
  int getPixelWrites() const { return writes_; }

  void visit(Renderer& renderer, const Transform& parentTransform) override;

 protected:
  RenderTexture();
  bool initWithSize(int width, int height);
  void fill(const Color4B& c);

  int width_ = 0, height_ = 0;
  Texture2D* texture_ = nullptr;
  Sprite* sprite_ = nullptr;
  std::unique_ptr<SoftwareCanvas> canvas_;
  Renderer pending_;
  bool drawing_ = false;
  bool clearPending_ = false;
  Color4B clearColor_;
  bool blank_ = true;
  int writes_ = 0;
};

}  // namespace pv
