#pragma once
// The windows of one scene's layer, kept so that none can be stranded on screen:
// - one window at a time: a window opens only while no other is up or still sliding out;
// - a window holds the nodes it put up and its closing removes exactly those, never "whatever
//   node has the tag now";
// - the scene hears `idle` (to turn its touch back on) only when the last window has gone.
// Each window keeps its own flags; its two closing steps run when its dimmer and its panel go.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vec2.h"

namespace pv {
class Node;
}  // namespace pv

class WindowSet {
 public:
  // The steps a window's closing runs: when its dimmer is gone, and when its panel is gone.
  struct Steps {
    std::function<void()> dimmerGone;
    std::function<void()> panelGone;
  };

  // `owner` names the scene in log lines; `idle` runs whenever the last window has gone.
  WindowSet(std::string owner, std::function<void()> idle);
  ~WindowSet();
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;

  // True when no window is up or closing; otherwise a log line naming the refused window and the
  // one in the way, and false.
  bool mayOpen(const char* name) const;
  // Holds a new window's dimmer and panel (either may be null) until its closing removes them.
  void opened(int id, const char* name, pv::Node* dimmer, pv::Node* panel, Steps steps = {});
  // A further node of an open window, removed with its panel; `drop` removes it now.
  void attach(int id, pv::Node* node);
  void drop(int id, pv::Node* node);
  // The animated close of an open window: the dimmer fades out in 0.3 s, the panel moves to `to` in
  // 0.3 s (ease-in rate 2); each is removed, and its step run, at the end of its animation. False,
  // with nothing changed, when the window is not open (never opened, or already closing).
  bool close(int id, const pv::Vec2& to);
  // Removes an open or closing window at once, running the steps it has not run yet.
  void removeNow(int id);

  bool isOpen(int id) const;     // up and not closing
  bool isClosing(int id) const;  // sliding out
  bool isUp(int id) const { return isOpen(id) || isClosing(id); }
  bool busy() const { return !windows_.empty(); }
  int count() const { return static_cast<int>(windows_.size()); }
  // The window's panel while it is held, else null.
  pv::Node* panel(int id) const;
  // Every node the set holds (for checks that nothing else is on screen under a window's tags).
  std::vector<pv::Node*> heldNodes() const;
  // The longest a closing takes, in seconds.
  static constexpr float kCloseTime = 0.3f;

 private:
  struct Window {
    int id = 0;
    std::string name;
    unsigned serial = 0;
    bool closing = false;
    pv::Node* dimmer = nullptr;
    pv::Node* panel = nullptr;
    std::vector<pv::Node*> extras;
    Steps steps;
  };
  Window* find(int id) const;
  Window* findSerial(unsigned serial) const;
  void removeDimmer(Window& w);
  void removePanel(Window& w);
  // Drops a window whose nodes are all gone, and tells the scene when none is left.
  void settle(unsigned serial);

  std::string owner_;
  std::function<void()> idle_;
  std::vector<std::unique_ptr<Window>> windows_;
  unsigned nextSerial_ = 1;
};
