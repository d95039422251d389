/*
 * Keeps the listeners and the touches that are down, and runs callbacks synchronously for touch,
 * key and custom events. Each dispatch takes a sorted snapshot from orderedListeners(), retains
 * its entries and rechecks every listener just before calling it, so callbacks may add or remove
 * listeners or dispatch further events. While dispatching_ is above zero, removal only nulls a
 * slot in listeners_, and compact() closes the gaps once the outermost dispatch has finished.
 * Touch events take their own route through dispatchTouch(), because who gets a move, end or
 * cancel depends on which listener claimed the finger at its start.
 */
#include "platform/event_dispatcher.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/director.h"
#include "platform/event.h"
#include "platform/event_listener_custom.h"
#include "platform/event_listener_keyboard.h"
#include "platform/event_listener_touch_one_by_one.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/touch.h"

namespace pv {
namespace {

// Where a node is drawn within its tree, as a path from the root: at each level the place of the next
// node among its parent's children in drawing order, the parent itself drawn after its children of
// negative z and before the others; last the node's own place among its children. Paths compare as
// the drawing order does (without numbering every node of a tree full of payout balls).
size_t LeadingNegatives(Node* node) {
  // Counting can stop at the first child that is not negative, since drawing order puts the
  // negative ones in front. The count is also the place of the parent itself among its children.
  const auto& kids = node->getChildrenInDrawOrder();
  size_t i = 0;
  while (i < kids.size() && kids[i]->getLocalZOrder() < 0) ++i;
  return i;
}

// Example: a root with children of z -1, 0 and 2 has one leading negative, so the children get
// places 0, 2 and 3 and the root takes 1. With rootIndex 0 the root's path is {0, 1} and that of
// its childless z 0 child is {0, 2, 0}, which compares greater because it is drawn later.
std::vector<size_t> DrawPath(const Node* node, size_t rootIndex) {
  std::vector<size_t> path{LeadingNegatives(const_cast<Node*>(node))};
  for (const Node* n = node; n->getParent(); n = n->getParent()) {
    Node* parent = n->getParent();
    const auto& kids = parent->getChildrenInDrawOrder();
    const size_t at = static_cast<size_t>(std::find(kids.begin(), kids.end(), n) - kids.begin());
    // Children from the first non-negative one on move up by one, which leaves a free place for
    // the parent.
    path.push_back(at < LeadingNegatives(parent) ? at : at + 1);
  }
  // The path was gathered from the node upwards, so the root index goes in last and the reversal
  // brings it to the front.
  path.push_back(rootIndex);
  std::reverse(path.begin(), path.end());
  return path;
}

// The root a node hangs from.
const Node* RootOf(const Node* n) {
  while (n->getParent()) n = n->getParent();
  return n;
}

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// The node is stored without being retained, so the binding has to be removed before the node is
// destroyed: sorting follows node_ up to its root.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  // One listener can hold only one slot, because node_, fixedPriority_ and order_ live in the
  // listener itself.
  if (listener->registered_ || !listener->checkAvailable()) {
    Log("EventDispatcher: listener refused (already added or without callback)");
    return;
  }
  listener->retain();
  listener->registered_ = true;
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->order_ = nextOrder_++;
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener) return;
  // Priority 0 is refused because it is the value scene-graph listeners carry.
  if (listener->registered_ || !listener->checkAvailable() || priority == 0) {
    Log("EventDispatcher: fixed-priority listener refused");
    return;
  }
  listener->retain();
  listener->registered_ = true;
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->order_ = nextOrder_++;
  listeners_.push_back(listener);
}

// The dispatcher holds the lasting reference. With an empty callback the listener is refused but
// still returned, and then only the autorelease pool keeps it. Priority 1 places it after the
// scene-graph listeners.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
  EventListenerCustom* l = EventListenerCustom::create(eventName, std::move(callback));
  addEventListenerWithFixedPriority(l, 1);
  return l;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  // Cleared first, so a dispatch in progress that still has this listener in its snapshot skips it
  // in dispatchable().
  listener->registered_ = false;
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  // Erasing here would shift the slots while a dispatch is under way, so the slot is only emptied;
  // this is why loops over listeners_ test for null.
  if (dispatching_) {
    *it = nullptr;  // compacted after dispatch
  } else {
    listeners_.erase(it);
  }
  listener->node_ = nullptr;
  // Must stay last, since it may destroy the listener.
  listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  // Matches are collected first because removeEventListener() may erase from listeners_, which
  // would invalidate the loop over it.
  std::vector<EventListener*> doomed;
  for (EventListener* l : listeners_)
    if (l && l->node_ == node) doomed.push_back(l);
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  std::vector<EventListener*> doomed;
  for (EventListener* l : listeners_)
    if (l && l->type_ == EventListener::Type::CUSTOM && l->id_ == eventName) doomed.push_back(l);
  for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> all;
  for (EventListener* l : listeners_)
    if (l) all.push_back(l);
  for (EventListener* l : all) removeEventListener(l);
  // Touches still down are dropped without an ended or cancelled event, so later moves for those
  // ids find nothing and are ignored.
  for (Touch* t : touches_) t->release();
  touches_.clear();
}

size_t EventDispatcher::listenerCount() const {
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](auto* l) { return l != nullptr; }));
}

void EventDispatcher::compact() {
  // Nested dispatches raise the counter further, so only the outermost one gets past this test.
  if (dispatching_) return;
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

// Evaluated right before each call and not when the list is built, because an earlier callback may
// have removed or disabled the listener, or paused its node.
bool EventDispatcher::dispatchable(EventListener* l) const {
  if (!l->registered_ || !l->enabled_) return false;
  if (l->node_) return l->node_->isRunning() && !l->node_->isPaused();
  return true;
}

// Builds a fresh list of non-owning pointers: negative priorities, then scene graph, then positive
// ones. The id matters only for custom listeners. Listeners added after this point miss the
// current event.
std::vector<EventListener*> EventDispatcher::orderedListeners(int type, const std::string& id) {
  std::vector<EventListener*> fixedBefore, graph, fixedAfter;
  for (EventListener* l : listeners_) {
    if (!l || static_cast<int>(l->type_) != type) continue;
    if (l->type_ == EventListener::Type::CUSTOM && l->id_ != id) continue;
    if (l->node_)
      graph.push_back(l);
    else if (l->fixedPriority_ < 0)
      fixedBefore.push_back(l);
    else
      fixedAfter.push_back(l);
  }
  // order_ settles equal priorities, so listeners added earlier run earlier and the result does
  // not depend on std::sort, which is not stable.
  auto byFixed = [](EventListener* a, EventListener* b) {
    if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
    return a->order_ < b->order_;
  };
  std::sort(fixedBefore.begin(), fixedBefore.end(), byFixed);
  std::sort(fixedAfter.begin(), fixedAfter.end(), byFixed);
  if (!graph.empty()) {
    // Topmost-drawn first: the running scene's tree, then the other trees in the order their first
    // listener was added.
    std::vector<const Node*> roots;
    if (Scene* running = Director::getInstance()->getRunningScene()) roots.push_back(running);
    std::vector<std::pair<std::vector<size_t>, EventListener*>> keyed;
    keyed.reserve(graph.size());
    for (EventListener* l : graph) {
      const Node* root = RootOf(l->node_);
      size_t r = static_cast<size_t>(std::find(roots.begin(), roots.end(), root) - roots.begin());
      if (r == roots.size()) roots.push_back(root);
      // The path is computed once per listener, so the comparisons in the sort need no further
      // tree walks.
      keyed.emplace_back(DrawPath(l->node_, r), l);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      // Descending order calls what is drawn later first. Equal paths mean the same node, whose
      // listeners then run in the order they were added.
      if (a.first != b.first) return a.first > b.first;
      return a.second->order_ < b.second->order_;
    });
    for (size_t i = 0; i < keyed.size(); ++i) graph[i] = keyed[i].second;
  }
  std::vector<EventListener*> out;
  out.reserve(fixedBefore.size() + graph.size() + fixedAfter.size());
  out.insert(out.end(), fixedBefore.begin(), fixedBefore.end());
  out.insert(out.end(), graph.begin(), graph.end());
  out.insert(out.end(), fixedAfter.begin(), fixedAfter.end());
  return out;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  EventCustom ev(eventName, userData);
  dispatchEvent(&ev);
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!event) return;
  if (event->getType() == Event::Type::TOUCH) {
    // Disabling stops delivery only: the dispatchTouch... methods below go on updating touches_ as
    // fingers come and go.
    if (enabled_) dispatchTouch(event);
    return;
  }
  if (event->getType() == Event::Type::KEYBOARD && !enabled_) return;
  std::string id;
  int type;
  if (event->getType() == Event::Type::CUSTOM) {
    id = static_cast<EventCustom*>(event)->getEventName();
    type = static_cast<int>(EventListener::Type::CUSTOM);
  } else {
    type = static_cast<int>(EventListener::Type::KEYBOARD);
  }
  std::vector<EventListener*> list = orderedListeners(type, id);
  // Keeps every listener in the snapshot alive until the end, even if a callback removes it and
  // the dispatcher gives up its own reference.
  for (EventListener* l : list) l->retain();
  ++dispatching_;
  for (EventListener* l : list) {
    if (event->isStopped() || !dispatchable(l)) continue;
    event->setCurrentTarget(l->node_);
    if (l->type_ == EventListener::Type::CUSTOM) {
      auto* c = static_cast<EventListenerCustom*>(l);
      // The callback is copied so that it stays valid while it runs, even if it replaces the
      // listener's own function.
      auto fn = c->onCustomEvent;
      if (fn) fn(static_cast<EventCustom*>(event));
    } else {
      auto* k = static_cast<EventListenerKeyboard*>(l);
      auto* ke = static_cast<EventKeyboard*>(event);
      auto fn = ke->isPressed() ? k->onKeyPressed : k->onKeyReleased;
      if (fn) fn(ke->getKeyCode(), event);
    }
  }
  --dispatching_;
  for (EventListener* l : list) l->release();
  compact();
}

void EventDispatcher::dispatchTouch(Event* event) {
  auto* te = static_cast<EventTouch*>(event);
  Touch* touch = te->getTouch();
  int id = touch->getId();
  std::vector<EventListener*> list = orderedListeners(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE), "");
  for (EventListener* l : list) l->retain();
  // A callback may begin a touch with the same id or remove all listeners, and both release the
  // reference held by touches_.
  touch->retain();
  ++dispatching_;
  for (EventListener* base : list) {
    auto* l = static_cast<EventListenerTouchOneByOne*>(base);
    auto& claimed = l->claimedTouchIds();
    bool has = std::find(claimed.begin(), claimed.end(), id) != claimed.end();
    if (te->getPhase() == EventTouch::Phase::BEGAN) {
      // A finger that starts again cannot still belong to its earlier touch, so an old claim on
      // the id goes before the listener is asked anew.
      if (has) claimed.erase(std::remove(claimed.begin(), claimed.end(), id), claimed.end());
      if (!dispatchable(l)) continue;
      event->setCurrentTarget(l->node_);
      auto fn = l->onTouchBegan;
      // Returning true records the claim that later phases look up. A swallowing claimant ends the
      // loop, so listeners after it never learn of this touch; without swallowing, several
      // listeners can claim the same finger.
      if (fn && fn(touch, event)) {
        l->claimedTouchIds().push_back(id);
        if (l->isSwallowTouches()) break;
      }
      if (event->isStopped()) break;
      continue;
    }
    if (!has) continue;
    bool ends = te->getPhase() == EventTouch::Phase::ENDED || te->getPhase() == EventTouch::Phase::CANCELLED;
    // The claim is dropped before the dispatchable() test, so a listener whose node is paused
    // loses it too, though its callback is not called.
    if (ends) claimed.erase(std::remove(claimed.begin(), claimed.end(), id), claimed.end());
    if (!dispatchable(l)) continue;
    event->setCurrentTarget(l->node_);
    std::function<void(Touch*, Event*)> fn;
    switch (te->getPhase()) {
      case EventTouch::Phase::MOVED: fn = l->onTouchMoved; break;
      case EventTouch::Phase::ENDED: fn = l->onTouchEnded; break;
      case EventTouch::Phase::CANCELLED: fn = l->onTouchCancelled; break;
      default: break;
    }
    if (fn) fn(touch, event);
    if (l->isSwallowTouches() || event->isStopped()) break;
  }
  --dispatching_;
  touch->release();
  for (EventListener* l : list) l->release();
  compact();
}

void EventDispatcher::dispatchTouchBegan(int id, float x, float y) {
  // A touch still held under this id is replaced by a new one without an ended or cancelled event
  // of its own.
  for (Touch*& t : touches_) {
    if (t->getId() == id) {
      t->release();
      t = nullptr;
    }
  }
  touches_.erase(std::remove(touches_.begin(), touches_.end(), nullptr), touches_.end());
  Touch* t = Touch::create(id, Vec2(x, y));
  t->retain();
  touches_.push_back(t);
  EventTouch ev(EventTouch::Phase::BEGAN, t);
  dispatchEvent(&ev);
}

void EventDispatcher::dispatchTouchMoved(int id, float x, float y) {
  for (Touch* t : touches_) {
    if (t->getId() != id) continue;
    t->setLocation(Vec2(x, y));
    EventTouch ev(EventTouch::Phase::MOVED, t);
    dispatchEvent(&ev);
    // Returning at once matters, because the callbacks may have changed touches_ and the loop
    // could not safely go on.
    return;
  }
}

void EventDispatcher::dispatchTouchEnded(int id, float x, float y) {
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch* t = touches_[i];
    if (t->getId() != id) continue;
    // Taken out before dispatch, so callbacks can begin a new touch with this id. The reference
    // that touches_ held passes to this function, which releases it after delivery.
    touches_.erase(touches_.begin() + static_cast<long>(i));
    t->setLocation(Vec2(x, y));
    EventTouch ev(EventTouch::Phase::ENDED, t);
    dispatchEvent(&ev);
    t->release();
    return;
  }
}

// Works like the ended case, but the touch keeps its last known location.
void EventDispatcher::dispatchTouchCancelled(int id) {
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch* t = touches_[i];
    if (t->getId() != id) continue;
    touches_.erase(touches_.begin() + static_cast<long>(i));
    EventTouch ev(EventTouch::Phase::CANCELLED, t);
    dispatchEvent(&ev);
    t->release();
    return;
  }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  EventKeyboard ev(key, pressed);
  dispatchEvent(&ev);
}

}  // namespace pv
