/*
 * Keeps a tree of reference-counted nodes, each with a position, size, draw order, tags and an
 * optional physics body. A parent holds a reference to each child, while parent_ is a plain back
 * pointer that is cleared when the two part. Entering and leaving a running tree passes through
 * the on... hooks, which also pause or resume the actions and timers that the director's managers
 * hold for the node. Those managers know a node by its address, so the destructor must remove it
 * from them. For drawing, visit carries the combined transform down the tree and goes through the
 * children in sorted order.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>

#include "platform/action.h"
#include "platform/action_manager.h"
#include "platform/create_helper.h"
#include "platform/director.h"
#include "platform/event_dispatcher.h"
#include "platform/log.h"
#include "platform/physics_body.h"
#include "platform/physics_world.h"
#include "platform/scene.h"
#include "platform/scheduler.h"

namespace pv {
namespace {
// Shared by all nodes and raised on each add or z change, so later arrivals draw above earlier
// ones at the same z.
uint64_t g_arrival = 0;

Scheduler* Sched() { return Director::getInstance()->getScheduler(); }
ActionManager* Actions() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node::Node() = default;

Node* Node::create() {
  Node* n = new Node();
  return FinishCreate(n, n->init());
}

bool Node::init() { return true; }

// Makes the life record on first demand and adds a share, which the holder gives back through
// DropLife. The record can outlast the node, and a holder then reads alive as false instead of
// touching the deleted node.
detail::NodeLife* detail::ShareLife(Node* node) {
  if (!node->life_) node->life_ = new NodeLife();
  ++node->life_->shares;
  return node->life_;
}

void detail::DropLife(NodeLife* life) {
  if (life && --life->shares == 0) delete life;
}

Node::~Node() {
  if (life_) {
    life_->alive = false;
    detail::DropLife(life_);
  }
  // A child may survive through references held elsewhere, so its back pointer is cleared before
  // the parent's reference goes.
  for (Node* c : children_) {
    c->parent_ = nullptr;
    c->markTransformDirty();
    c->release();
  }
  children_.clear();
  firstByTagValid_ = false;
  Director* d = Director::getInstance();
  d->getActionManager()->removeAllActionsFromTarget(this);
  d->getScheduler()->unscheduleAllForTarget(this);
  d->getEventDispatcher()->removeEventListenersForTarget(this);
  if (physicsBody_) {
    // The body may outlive this node too and must not keep pointing at it.
    physicsBody_->setNode(nullptr);
    physicsBody_->release();
  }
}

void Node::setPosition(const Vec2& p) {
  position_ = p;
  markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
  const Size& size = getContentSize();
  return {anchor_.x * size.width, anchor_.y * size.height};
}

void Node::settleLateSize() const {
  Node* self = const_cast<Node*>(this);
  // Cleared before measuring, because measureLateSize may call setContentSize, which would see the
  // flag and start settling again.
  self->sizeLate_ = false;
  self->measureLateSize();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchor_ = ignore;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (sizeLate_) settleLateSize();  // a size set now outlasts one measured for an earlier change
  contentSize_ = size;
  markTransformDirty();
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markTransformDirty();
}

void Node::setLocalZOrder(int z) {
  localZ_ = z;
  // A fresh arrival number is taken even when z stays the same, so setting the same z again lifts
  // the node above its equals.
  arrival_ = ++g_arrival;
  if (parent_) parent_->childrenOrderDirty_ = true;
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->localZ_, child->tag_);
}

void Node::addChild(Node* child, int localZ) {
  if (child) addChild(child, localZ, child->tag_);
}

void Node::addChild(Node* child, int localZ, int tag) {
  if (!child || child == this) {
    Log("Node: addChild of %s refused", child ? "itself" : "a null child");
    return;
  }
  if (child->parent_) {
    Log("Node: addChild of a node that already has a parent (tag %d)", child->tag_);
    return;
  }
  child->retain();
  child->parent_ = this;
  child->localZ_ = localZ;
  child->tag_ = tag;
  child->arrival_ = ++g_arrival;
  child->markTransformDirty();
  children_.push_back(child);
  // emplace leaves an existing entry alone, so the earliest child with this tag remains the one
  // found.
  if (firstByTagValid_) firstByTag_.emplace(tag, child);
  childrenOrderDirty_ = true;
  // A child added to a running parent has missed the parent's own hooks and gets them here. The
  // second one waits if the parent's transition has not finished, and then comes from
  // onEnterTransitionDidFinish.
  if (running_) {
    child->onEnter();
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

// The first look-up builds a map from tag to child and later ones reuse it until it is marked
// invalid. With duplicate tags the child added first wins.
Node* Node::getChildByTag(int tag) const {
  if (!firstByTagValid_) {
    firstByTag_.clear();
    for (Node* c : children_) firstByTag_.emplace(c->tag_, c);
    firstByTagValid_ = true;
  }
  auto it = firstByTag_.find(tag);
  return it == firstByTag_.end() ? nullptr : it->second;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

void Node::reorderChild(Node* child, int localZ) {
  if (!child || child->parent_ != this) return;
  child->setLocalZOrder(localZ);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
  // Keep the child alive until it has fully left, even if an exit hook drops other references.
  child->retain();
  // The exit hooks run while the child is still linked, since onExit climbs through parent_ to
  // find the scene whose physics world holds the body.
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The exit hooks may have changed the list; find the child again.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    it = children_.erase(it);
    if (firstByTagValid_) {
      // The next child with the same tag, if any, is now the first.
      auto first = firstByTag_.find(child->tag_);
      // The map changes only if it pointed at this child. With A and B both tagged 5, removing A
      // makes 5 find B, while removing B leaves A in place. Searching onward from the erased spot
      // is enough, as the first match had no equal before it.
      if (first != firstByTag_.end() && first->second == child) {
        auto next = std::find_if(it, children_.end(), [child](const Node* c) { return c->tag_ == child->tag_; });
        if (next == children_.end())
          firstByTag_.erase(first);
        else
          first->second = *next;
      }
    }
    child->parent_ = nullptr;
    child->markTransformDirty();
    childrenOrderDirty_ = true;
    // Gives back the reference taken by addChild; the release at the end drops the temporary one
    // from the top of this method.
    child->release();
  }
  (void)index;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  Node* c = getChildByTag(tag);
  if (!c) {
    Log("Node: removeChildByTag: no child with tag %d", tag);
    return;
  }
  removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Exit hooks may change children_, so the loop walks a copy and holds a reference to each entry.
  // The parent check skips children that have left in the meantime.
  std::vector<Node*> copy = children_;
  for (Node* c : copy) c->retain();
  for (Node* c : copy) {
    if (c->parent_ == this) removeChild(c, cleanup);
    c->release();
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Scene* Node::getScene() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (auto* s = dynamic_cast<const Scene*>(n)) return const_cast<Scene*>(s);
  }
  return nullptr;
}

Action* Node::runAction(Action* action) {
  if (!action) {
    Log("Node: runAction with a null action");
    return nullptr;
  }
  // On a node that is not running the action is added paused, and it starts when onEnter calls
  // resume. Scheduled callbacks follow the same rule.
  Actions()->addAction(action, this, !running_ || paused_);
  return action;
}

Action* Node::runAction(Action* action, int tag) {
  if (action) action->setTag(tag);
  return runAction(action);
}

void Node::stopAllActions() { Actions()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Actions()->removeAction(action); }
void Node::stopActionByTag(int tag) { Actions()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { Actions()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return Actions()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return Actions()->getNumberOfRunningActionsInTarget(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  Sched()->schedule(std::move(callback), this, interval, Scheduler::REPEAT_FOREVER, 0, !running_ || paused_, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  Sched()->schedule(std::move(callback), this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  // No interval and no repeats: the callback runs once, after the delay.
  Sched()->schedule(std::move(callback), this, 0, 0, delay, !running_ || paused_, key);
}

void Node::unschedule(const std::string& key) { Sched()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return Sched()->isScheduled(key, this); }

void Node::scheduleUpdate() {
  Sched()->scheduleUpdate([this](float dt) { update(dt); }, this, 0, !running_ || paused_);
}

void Node::unscheduleUpdate() { Sched()->unscheduleUpdate(this); }
void Node::unscheduleAllCallbacks() { Sched()->unscheduleAllForTarget(this); }

// Affects this node's own timers and actions; its children keep running.
void Node::pause() {
  paused_ = true;
  Sched()->pauseTarget(this);
  Actions()->pauseTarget(this);
}

void Node::resume() {
  paused_ = false;
  Sched()->resumeTarget(this);
  Actions()->resumeTarget(this);
}

void Node::onEnter() {
  transitionFinished_ = false;
  running_ = true;
  // Clears paused_ as well, so a pause made before entering does not last past this point.
  resume();
  if (physicsBody_) {
    if (Scene* s = getScene())
      if (PhysicsWorld* w = s->getPhysicsWorld()) w->addBody(physicsBody_);
  }
  std::vector<Node*> copy = children_;
  for (Node* c : copy) c->retain();
  for (Node* c : copy) {
    // A hook of an earlier sibling may have removed this child or already entered it, so both are
    // checked to avoid entering it twice.
    if (c->parent_ == this && !c->running_) c->onEnter();
    c->release();
  }
}

void Node::onEnterTransitionDidFinish() {
  // Set before the children are told, so a child added by one of their hooks gets both enter hooks
  // from addChild.
  transitionFinished_ = true;
  std::vector<Node*> copy = children_;
  for (Node* c : copy) c->retain();
  for (Node* c : copy) {
    if (c->parent_ == this) c->onEnterTransitionDidFinish();
    c->release();
  }
}

void Node::onExitTransitionDidStart() {
  std::vector<Node*> copy = children_;
  for (Node* c : copy) c->retain();
  for (Node* c : copy) {
    if (c->parent_ == this) c->onExitTransitionDidStart();
    c->release();
  }
}

void Node::onExit() {
  if (physicsBody_) {
    if (Scene* s = getScene())
      if (PhysicsWorld* w = s->getPhysicsWorld()) w->removeBody(physicsBody_);
  }
  // Timers and actions stop before the children's exit hooks run, and running_ is already false by
  // then, so a child added from such a hook is not entered.
  pause();
  running_ = false;
  std::vector<Node*> copy = children_;
  for (Node* c : copy) c->retain();
  for (Node* c : copy) {
    if (c->parent_ == this && c->running_) c->onExit();
    c->release();
  }
}

// Drops the actions and timers of the whole subtree. Children stay attached, and a copied child is
// cleaned even if another's cleanup detached it.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<Node*> copy = children_;
  for (Node* c : copy) c->retain();
  for (Node* c : copy) {
    c->cleanup();
    c->release();
  }
}

const Transform& Node::getNodeToParentTransform() const {
  if (transformDirty_) {
    float rad = rotation_ * static_cast<float>(M_PI) / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Clockwise on screen with y up: x' = x cos + y sin, y' = -x sin + y cos.
    Transform t(cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0);
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Shifting by the anchor cancels the anchor offset below at scale 1 without rotation, which
    // puts the lower-left corner on the position.
    if (ignoreAnchor_) {
      x += ap.x;
      y += ap.y;
    }
    // Chosen so that the anchor point lands on the position. For a 100 by 40 node with a middle
    // anchor, scale 2, no rotation and position (200, 100), the anchor is (50, 20) and the offset
    // is (200 - 100, 100 - 40) = (100, 60).
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    toParent_ = t;
    transformDirty_ = false;
  }
  return toParent_;
}

// A move of any ancestor moves this node in the world, so the whole chain is checked. A stamp
// equal to the clock counts as unchanged.
bool Node::worldPoseUnchangedSince(uint64_t clock) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->poseStamp_ > clock) return false;
  return true;
}

Transform Node::getNodeToWorldTransform() const {
  Transform t = getNodeToParentTransform();
  // Each parent is multiplied on the left, so a point goes through the innermost transform first.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
  const Size& size = getContentSize();
  return getNodeToParentTransform().applyRect(Rect(0, 0, size.width, size.height));
}

void Node::sortAllChildren() {
  if (!childrenOrderDirty_ && drawOrder_.size() == children_.size()) return;
  drawOrder_ = children_;
  // Arrival numbers differ between siblings, so the order is definite although std::sort is not
  // stable. Given (z 0, arrival 7), (z -1, arrival 9) and (z 0, arrival 3), the order becomes
  // arrivals 9, 3, 7.
  std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
    if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
    return a->arrival_ < b->arrival_;
  });
  childrenOrderDirty_ = false;
}

const std::vector<Node*>& Node::getChildrenInDrawOrder() {
  sortAllChildren();
  return drawOrder_;
}

void Node::visit(Renderer& renderer, const Transform& parentTransform) {
  // Hides the whole subtree, since the children are visited from here.
  if (!visible_) return;
  Transform world = parentTransform * getNodeToParentTransform();
  sortAllChildren();
  size_t i = 0, n = drawOrder_.size();
  // Children with a negative z are drawn first and lie behind this node's own drawing; those at 0
  // and above follow in front of it.
  for (; i < n && drawOrder_[i]->localZ_ < 0; ++i) drawOrder_[i]->visit(renderer, world);
  draw(renderer, world);
  for (; i < n; ++i) drawOrder_[i]->visit(renderer, world);
}

void Node::setPhysicsBody(PhysicsBody* body) {
  // Without this check, setting the same body again could release its last reference before it is
  // retained.
  if (body == physicsBody_) return;
  // Stays null while the node is not running; onEnter adds the body to the world later.
  PhysicsWorld* world = nullptr;
  if (running_)
    if (Scene* s = getScene()) world = s->getPhysicsWorld();
  if (physicsBody_) {
    if (world) world->removeBody(physicsBody_);
    physicsBody_->setNode(nullptr);
    physicsBody_->release();
    physicsBody_ = nullptr;
  }
  if (body) {
    body->retain();
    physicsBody_ = body;
    body->setNode(this);
    if (world) world->addBody(body);
  }
}

}  // namespace pv
