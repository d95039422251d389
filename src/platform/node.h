#pragma once
// The scene-graph node: placement (position, anchor, size, scale, rotation), own opacity and colour,
// children ordered by local z then arrival, actions, timers and event listeners bound to it.
//
// Conventions: rotation in degrees, positive turns clockwise on screen; a child's position is measured
// from the lower-left corner of its parent's content, whatever the parent's anchor; opacity and colour
// belong to each node and are not passed to children; drawing is depth-first: children with z < 0,
// then the node itself, then children with z >= 0.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/color.h"
#include "platform/node_ref.h"
#include "platform/rect.h"
#include "platform/ref.h"
#include "platform/size.h"
#include "platform/transform.h"
#include "platform/vec2.h"

namespace pv {

class Action;
class PhysicsBody;
class Renderer;
class Scene;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // A new empty node (autoreleased).
  static Node* create();
  ~Node() override;

  // Initialisation run by create(); subclasses extend it. Returns false on failure.
  virtual bool init();

  // --- placement ---
  void setPosition(const Vec2& p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  // The point of the content (0..1 of its size) that sits on the position and that scale and rotation turn about.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  // Anchor in content units.
  Vec2 getAnchorPointInPoints() const;
  // When set, the position places the content's lower-left corner (layers and scenes).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const {
    if (sizeLate_) settleLateSize();
    return contentSize_;
  }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy);
  void setScaleX(float sx) { setScale(sx, scaleY_); }
  void setScaleY(float sy) { setScale(scaleX_, sy); }
  // The x scale (as engines do when both differ).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise on screen.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // --- appearance ---
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  // --- identity ---
  void setTag(int tag) {
    tag_ = tag;
    if (parent_) parent_->firstByTagValid_ = false;
  }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // Changes the node's z among its siblings (it then counts as the latest arrival at that z).
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZ_; }

  // --- tree ---
  void addChild(Node* child);
  void addChild(Node* child, int localZ);
  void addChild(Node* child, int localZ, int tag);
  // First child with the tag, or null.
  Node* getChildByTag(int tag) const;
  // First child with the name, or null.
  Node* getChildByName(const std::string& name) const;
  // Children in the order they were added (drawing sorts them by z then arrival).
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  void reorderChild(Node* child, int localZ);
  // Removes a child; with cleanup its actions and timers (and those of its subtree) are stopped.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  Node* getParent() const { return parent_; }
  // The scene this node belongs to, or null.
  Scene* getScene() const;

  // --- actions (see action_manager.h for the stepping rules) ---
  // Runs an action on this node; returns it.
  Action* runAction(Action* action);
  // The same, with the tag set first, so it can be stopped by tag.
  Action* runAction(Action* action, int tag);
  void stopAllActions();
  void stopAction(Action* action);
  // Stops the first running action with this tag.
  void stopActionByTag(int tag);
  // Stops every running action with this tag.
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // --- timers (see scheduler.h for the interval rule) ---
  // Repeating callback every `interval` seconds (0: every frame), replacing one with the same key.
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  // Callback every frame.
  void schedule(std::function<void(float)> callback, const std::string& key) { schedule(std::move(callback), 0, key); }
  // Repeating callback with a repeat count (fires repeat + 1 times) and a first delay.
  void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                const std::string& key);
  // One call after `delay` seconds.
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  void unscheduleAllCallbacks();
  // Called every frame after scheduleUpdate().
  virtual void update(float dt) {}

  // Pauses this node's timers, actions and event listeners (not its children's).
  virtual void pause();
  virtual void resume();
  bool isPaused() const { return paused_; }

  // --- life cycle ---
  // Called when the node joins the running scene (children first get theirs after the node).
  virtual void onEnter();
  // Called when a transition into the node's scene has finished (right after onEnter without one).
  virtual void onEnterTransitionDidFinish();
  // Called when a transition out of the node's scene starts.
  virtual void onExitTransitionDidStart();
  // Called when the node leaves the running scene; pauses its timers, actions and listeners.
  virtual void onExit();
  // Stops actions and timers of the node and its subtree.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // --- transforms ---
  // From this node's content space to its parent's (cached; recomputed after a placement change).
  const Transform& getNodeToParentTransform() const;
  Transform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
  Transform getNodeToWorldTransform() const;
  Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The content rectangle's bounds in the parent's space.
  Rect getBoundingBox() const;

  // --- drawing ---
  // Visits the subtree in drawing order, emitting draw commands.
  virtual void visit(Renderer& renderer, const Transform& parentTransform);
  // Emits this node's own draw commands; `transform` maps content space to world space.
  virtual void draw(Renderer& renderer, const Transform& transform) {}
  // Sorts the children for drawing: by local z, then arrival.
  void sortAllChildren();
  // Children in drawing order (sorted on demand).
  const std::vector<Node*>& getChildrenInDrawOrder();

  // --- physics hook ---
  // Attaches a body (retained); the scene's physics world takes it while the node is running.
  void setPhysicsBody(PhysicsBody* body);
  PhysicsBody* getPhysicsBody() const { return physicsBody_; }

  // Arrival counter for ordering siblings with equal z.
  uint64_t getOrderOfArrival() const { return arrival_; }

  // A count that moves on whenever any node's place in its parent, or its parent, changes.
  static uint64_t poseClock() { return poseClock_; }
  // True when neither this node nor any node above it has moved or changed parent since poseClock()
  // read `clock`: its world transform is then the one it had (without walking up to multiply it).
  bool worldPoseUnchangedSince(uint64_t clock) const;

 protected:
  Node();
  // Marks the cached transform stale.
  void markTransformDirty() {
    transformDirty_ = true;
    poseStamp_ = ++poseClock_;
  }
  // A node whose size is costly to measure (a label's text) may set sizeLate_ and leave the measuring
  // to measureLateSize(), which runs the first time the size is needed: runs that draw nothing rarely ask.
  virtual void measureLateSize() {}
  void settleLateSize() const;
  // Takes a child out of the children list (exit, optional cleanup, release).
  void detachChild(Node* child, size_t index, bool cleanup);

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  uint8_t opacity_ = 255;
  Color3B color_ = Color3B::WHITE;
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  int tag_ = INVALID_TAG;
  std::string name_;
  int localZ_ = 0;
  uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  bool childrenOrderDirty_ = false;
  bool running_ = false;
  bool transitionFinished_ = false;
  bool paused_ = false;
  PhysicsBody* physicsBody_ = nullptr;
  bool sizeLate_ = false;
  uint64_t poseStamp_ = 0;  // poseClock_ at this node's last move or change of parent
  static inline uint64_t poseClock_ = 0;
  // The first child with each tag, built when first asked for and kept up as children come and go.
  mutable std::unordered_map<int, Node*> firstByTag_;
  mutable bool firstByTagValid_ = false;

 private:
  friend detail::NodeLife* detail::ShareLife(Node* node);

  mutable Transform toParent_;
  mutable bool transformDirty_ = true;
  std::vector<Node*> drawOrder_;
  // Shared with the NodeRef handles pointing here (node_ref.h); null until the first one.
  detail::NodeLife* life_ = nullptr;
};

}  // namespace pv
