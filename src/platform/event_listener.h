#pragma once
// Base of event listeners. A listener is bound either to a node (scene-graph priority: dispatched while
// the node runs and is not paused, topmost-drawn first) or to a fixed priority (lower first; negative
// before the scene graph, positive after).
#include <string>

#include "platform/ref.h"

namespace pv {

class Node;

class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

  Type getType() const { return type_; }
  // Name for custom listeners ("" for the others).
  const std::string& getListenerID() const { return id_; }
  // A disabled listener is skipped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  Node* getSceneGraphNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  // True while the dispatcher holds it.
  bool isRegistered() const { return registered_; }
  // Checks that the listener has what it needs to be added.
  virtual bool checkAvailable() const { return true; }

 protected:
  friend class EventDispatcher;
  EventListener(Type type, const std::string& id) : type_(type), id_(id) {}
  Type type_;
  std::string id_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  uint64_t order_ = 0;
};

}  // namespace pv
