#pragma once
// A scene's default camera. It draws nothing; it exists so that a scene's first child is its camera
// and a layer added to a scene is its second child.
#include "platform/node.h"

namespace pv {

class Camera : public Node {
 public:
  static Camera* create();

 private:
  Camera() = default;
};

}  // namespace pv
