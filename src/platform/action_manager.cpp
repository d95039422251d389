/*
 * Keeps one entry per node that has actions and steps them all in update(). Removal only empties a
 * slot; compact() drops empty slots and entries, at once outside a step and otherwise when the
 * outermost update() ends. Indexes and Entry pointers therefore stay valid while callbacks add or
 * remove actions. Actions added during a step also go into fresh_, which is worked through after
 * the ordinary pass.
 */
#include "platform/action_manager.h"

#include <algorithm>

#include "platform/action.h"
#include "platform/log.h"
#include "platform/node.h"

namespace pv {
namespace {
// One value shared by all managers; ActionInstant::step sets it around its callback and addAction
// reads it as the new action's credit.
double g_leftover = 0;
}  // namespace

double ActionManager::getCallbackLeftover() { return g_leftover; }
void ActionManager::setCallbackLeftover(double leftover) { g_leftover = leftover; }

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

// The paused argument counts only for a new entry; an existing one keeps its own flag. The node is
// held as a plain pointer and is not retained.
ActionManager::Entry* ActionManager::findOrAdd(Node* target, bool paused) {
  if (Entry* e = find(target)) return e;
  auto e = std::make_unique<Entry>();
  e->target = target;
  e->paused = paused;
  Entry* raw = e.get();
  entries_.push_back(std::move(e));
  byTarget_[target] = raw;
  return raw;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  // An action stores one target and one progress, so it cannot run twice at the same time.
  if (action->isManaged()) {
    Log("ActionManager: action already running");
    return;
  }
  Entry* e = findOrAdd(target, paused);
  action->retain();
  action->setManaged(true);
  e->actions.push_back(action);
  action->startWithTarget(target);
  if (updating_) {
    // Started from a callback inside the action step: it begins at the callback's moment.
    action->retain();
    // The queue holds its own reference, so the pointer stays valid even if the action is removed
    // before its turn.
    fresh_.push_back({action, g_leftover});
  }
}

// The slot is cleared and the managed flag dropped before stop() runs. An action that ended by
// itself still has a target and is stopped here to unbind it. The release comes last because it
// may delete the action.
void ActionManager::detach(Entry* e, size_t index) {
  Action* a = e->actions[index];
  if (!a) return;
  e->actions[index] = nullptr;
  a->setManaged(false);
  if (!a->isDone() || a->getTarget()) a->stop();
  a->release();
}

void ActionManager::removeAllActions() {
  for (auto& e : entries_)
    for (size_t i = 0; i < e->actions.size(); ++i) detach(e.get(), i);
  if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* e = find(target);
  if (!e) return;
  for (size_t i = 0; i < e->actions.size(); ++i) detach(e, i);
  if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
  if (!action || !action->isManaged()) return;
  for (auto& e : entries_) {
    for (size_t i = 0; i < e->actions.size(); ++i) {
      if (e->actions[i] == action) {
        detach(e.get(), i);
        if (!updating_) compact();
        return;
      }
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* e = find(target);
  if (!e) return;
  for (size_t i = 0; i < e->actions.size(); ++i) {
    if (e->actions[i] && e->actions[i]->getTag() == tag) {
      detach(e, i);
      break;
    }
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  Entry* e = find(target);
  if (!e) return;
  for (size_t i = 0; i < e->actions.size(); ++i)
    if (e->actions[i] && e->actions[i]->getTag() == tag) detach(e, i);
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Entry* e = find(target);
  if (!e) return nullptr;
  for (Action* a : e->actions)
    if (a && a->getTag() == tag) return a;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Entry* e = find(target);
  if (!e) return 0;
  return static_cast<size_t>(
      std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Entry* e = find(target);
  return e && e->paused;
}

// The extra reference keeps the action alive if its own callback removes it. In that case
// isManaged() is already false and the detach is skipped.
void ActionManager::stepAction(Entry* e, Action* action, double dt) {
  action->retain();
  action->step(dt);
  if (action->isManaged() && action->isDone()) {
    for (size_t i = 0; i < e->actions.size(); ++i) {
      if (e->actions[i] == action) {
        detach(e, i);
        break;
      }
    }
  }
  action->release();
}

void ActionManager::update(float dt) {
  bool outer = !updating_;
  updating_ = true;
  double saved = g_leftover;
  g_leftover = 0;
  // Actions that were running when the frame began, in start order.
  size_t entryCount = entries_.size();
  // Entries added by callbacks lie beyond entryCount and wait for the fresh pass.
  for (size_t i = 0; i < entryCount; ++i) {
    Entry* e = entries_[i].get();
    if (e->paused || e->actions.empty()) continue;
    Node* target = e->target;
    target->retain();
    // Taken when this node's turn comes, so it can include actions added by an earlier node's
    // callback. Those must be skipped below, or they would be stepped twice in this frame.
    size_t n = e->actions.size();
    for (size_t j = 0; j < n && j < e->actions.size(); ++j) {
      Action* a = e->actions[j];
      // Checked again for each action because a callback may have removed an action or paused the
      // node.
      if (!a || e->paused) continue;
      // Skip actions queued as fresh this frame; they get their own credit below.
      if (std::any_of(fresh_.begin() + static_cast<long>(freshHead_), fresh_.end(),
                      [a](const Fresh& f) { return f.action == a; }))
        continue;
      stepAction(e, a, dt);
    }
    target->release();
  }
  // Actions started from callbacks during this step, with the time left after their callback.
  while (freshHead_ < fresh_.size()) {
    // Copied out, since a callback may grow the queue and move its storage. With 0.04 s left at
    // the callback, the new action is stepped by 0.04 s.
    Fresh f = fresh_[freshHead_++];
    Action* a = f.action;
    if (a->isManaged()) {
      Node* target = a->getTarget();
      Entry* e = target ? find(target) : nullptr;
      // A paused action loses its credit and starts with a full step after it is resumed.
      if (e && !e->paused) {
        target->retain();
        stepAction(e, a, f.credit);
        target->release();
      }
    }
    a->release();
  }
  fresh_.clear();
  freshHead_ = 0;
  g_leftover = saved;
  if (outer) {
    updating_ = false;
    compact();
  }
}

void ActionManager::compact() {
  for (auto& e : entries_) {
    e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
  }
  for (size_t i = 0; i < entries_.size();) {
    if (entries_[i]->actions.empty()) {
      // The map key is read from the entry, so it has to go before the entry is erased.
      byTarget_.erase(entries_[i]->target);
      entries_.erase(entries_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace pv
