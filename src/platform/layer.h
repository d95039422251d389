#pragma once
// A full-window node that scenes hold; its position places its lower-left corner.
#include "platform/node.h"

namespace pv {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

 protected:
  Layer();
};

}  // namespace pv
