#pragma once
// Steps running actions once per frame.
//
// Rules: actions of one node step in the order they were started, nodes in the order they first got
// an action. An action started outside the action step begins at the next step with that step's full
// time. An action started inside the step (from a completion callback) begins with the time left in
// the frame after the callback's moment and is stepped in the same frame, so chains of short actions
// never lose time at their boundaries. A zero-length action ends on its first step. Targets are
// retained while they are stepped, so a callback may remove its own node.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pv {

class Action;
class Node;

class ActionManager {
 public:
  ~ActionManager();

  // Starts an action on a node (retained until it ends or is stopped). Paused targets keep it waiting.
  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  // Stops the first action of the node with the tag.
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Advances every running action of unpaused targets by dt.
  void update(float dt);

  // Inside a completion callback: the time from the callback's moment to the end of the frame being
  // stepped. Zero outside the action step.
  static double getCallbackLeftover();
  // Set by instant actions around their work.
  static void setCallbackLeftover(double leftover);

 private:
  struct Entry {
    Node* target = nullptr;
    std::vector<Action*> actions;  // retained; null once removed
    bool paused = false;
    bool removed = false;
  };
  struct Fresh {
    Action* action;
    double credit;
  };
  Entry* find(const Node* target) const;
  Entry* findOrAdd(Node* target, bool paused);
  void detach(Entry* e, size_t index);
  void stepAction(Entry* e, Action* action, double dt);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> byTarget_;
  // Queued in order; entries before freshHead_ are done. Kept as one buffer reused every frame.
  std::vector<Fresh> fresh_;
  size_t freshHead_ = 0;
  bool updating_ = false;
};

}  // namespace pv
