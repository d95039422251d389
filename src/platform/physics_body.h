#pragma once
// The physics body attached to a node. This base keeps the owner link; the physics backend derives
// from it (shapes, mass, bitmasks) and moves the node after each step.
#include "platform/ref.h"

namespace pv {

class Node;

class PhysicsBody : public Ref {
 public:
  ~PhysicsBody() override;

  // The node the body is attached to, or null.
  Node* getNode() const { return node_; }
  // Set by Node::setPhysicsBody; the backend may react to the change.
  virtual void setNode(Node* node) { node_ = node; }

 protected:
  PhysicsBody() = default;
  Node* node_ = nullptr;
};

}  // namespace pv
